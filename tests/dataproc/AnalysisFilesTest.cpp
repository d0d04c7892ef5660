// The four analysis settings files: layouts, round trips, and damaged or foreign files.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <string>

#include "dataproc/Calib.h"
#include "dataproc/Report.h"
#include "dataproc/Stdadd.h"
#include "dataproc/TimeDep.h"
#include "res/AnalysisTemplates.h"
#include "tests/app/AppTestSupport.h"
#include "tests/dataproc/AnalysisTestKit.h"

namespace {

using namespace analysistest;
namespace fs = std::filesystem;

// Describes one file format for the typed tests: the identifier in the first four bytes, the size
// with all texts empty, the start of five reserved integers and the place of the first text count.
// From 148 to 192 lie 44 bytes, so an empty file ends in eleven zero counts.
struct CalibTraits {
    using Dialog = CCalib;
    static constexpr const char* kExtension = ".cal";
    static constexpr std::int32_t kId = 100;
    static constexpr std::size_t kEmptySize = 192;
    static constexpr std::size_t kReservedOffset = 8;
    static constexpr std::size_t kFirstTextOffset = 148;
    static constexpr int kNote = kIdcNote;
    static constexpr int kName = kIdcXAxisTitle;
    static constexpr const char* kNotThisFile = "Not a calib data file.";
    static constexpr const char* kNeedsExtension = "File must have a .cal extension.";
};

// Sizes and offsets equal those of the calibration file, so the layout cannot tell the two apart;
// the identifier and the extension do.
struct StdaddTraits {
    using Dialog = CStdadd;
    static constexpr const char* kExtension = ".sa";
    static constexpr std::int32_t kId = 101;
    static constexpr std::size_t kEmptySize = 192;
    static constexpr std::size_t kReservedOffset = 8;
    static constexpr std::size_t kFirstTextOffset = 148;
    static constexpr int kNote = kIdcNote;
    static constexpr int kName = kIdcYAxisUnit;
    static constexpr const char* kNotThisFile = "Not a standard addition data file.";
    static constexpr const char* kNeedsExtension = "File must have a .sa extension.";
};

// The reserved integers start at 24 here, and the 52 bytes from 128 to 180 hold thirteen zero
// counts when the texts are empty.
struct ReportTraits {
    using Dialog = CReport;
    static constexpr const char* kExtension = ".rep";
    static constexpr std::int32_t kId = 102;
    static constexpr std::size_t kEmptySize = 180;
    static constexpr std::size_t kReservedOffset = 24;
    static constexpr std::size_t kFirstTextOffset = 128;
    static constexpr int kNote = kIdcReportNote;
    static constexpr int kName = kIdcSpeciesName + 3;
    static constexpr const char* kNotThisFile = "Not a report file.";
    static constexpr const char* kNeedsExtension = "File must have a .rep extension.";
};

// The shortest layout of the four: 40 bytes from 76 to 116, thus ten text counts.
struct TimeDepTraits {
    using Dialog = CTimeDep;
    static constexpr const char* kExtension = ".td";
    static constexpr std::int32_t kId = 103;
    static constexpr std::size_t kEmptySize = 116;
    static constexpr std::size_t kReservedOffset = 20;
    static constexpr std::size_t kFirstTextOffset = 76;
    static constexpr int kNote = kIdcTimeNote;
    static constexpr int kName = kIdcTimeReportName;
    static constexpr const char* kNotThisFile = "Not a time dependence file.";
    static constexpr const char* kNeedsExtension = "File must have a .td extension.";
};

// Gives each test a new folder and an initialised dialog. The base class depends on the type
// parameter, which is why the tests reach its members through this->.
template <class Traits>
class AnalysisFile : public testing::Test {
protected:
    using Dialog = typename Traits::Dialog;

    AnalysisFile() { dialog.Initialise(); }

    fs::path Path(const std::string& stem) const { return folder.Path() / (stem + Traits::kExtension); }

    // Saves `d` under `stem` (the extension added by the dialog); the file's bytes.
    Bytes Save(Dialog& d, const std::string& stem)
    {
        // The dialog gets the bare stem while the bytes are read from the path with the extension,
        // so a save that did not add it would fail here. The stem must be new within the test,
        // because an existing file brings up the replace question, and a box counts as a failure.
        ChooseFile(false, folder.Path() / stem);
        const Shown shown = WithBoxes(0, [&] { d.OnSave(); });
        EXPECT_EQ(shown.count, 0u) << shown.lastText;
        return apptest::ReadBytes(Path(stem));
    }

    // The default of one answer suits a refused file, which shows one box. A read that should
    // succeed passes 0.
    Shown Read(Dialog& d, const fs::path& path, std::size_t answers = 1)
    {
        ChooseFile(true, path);
        return WithBoxes(answers, [&] { d.OnRead(); });
    }

    apptest::TempFolder folder;
    Dialog dialog;
};

using Formats = testing::Types<CalibTraits, StdaddTraits, ReportTraits, TimeDepTraits>;
TYPED_TEST_SUITE(AnalysisFile, Formats);

TYPED_TEST(AnalysisFile, EmptyTextsGiveTheLayoutsSize)
{
    const Bytes bytes = this->Save(this->dialog, "empty");
    ASSERT_EQ(bytes.size(), TypeParam::kEmptySize);
    EXPECT_EQ(At<std::int32_t>(bytes, 0), TypeParam::kId);
    EXPECT_EQ(At<std::int32_t>(bytes, 4), 1);
    // An empty text takes four bytes, its zero count, and no characters, so the rest of the file
    // is zeros.
    for (std::size_t offset = TypeParam::kFirstTextOffset; offset < bytes.size(); offset += 4) {
        EXPECT_EQ(At<std::int32_t>(bytes, offset), 0) << offset;
    }
}

TYPED_TEST(AnalysisFile, RoundTripKeepsTextsVersionAndReservedValues)
{
    // In UTF-8 this note is 256 bytes long, so it fits the limit of 255 only when UTF-16 units are
    // counted.
    const std::string note = std::string(254, 'n') + "\xC3\xBC";  // 255 UTF-16 units, the last one non-ASCII
    const std::string name = "Species 14 chr";
    this->dialog.SetText(TypeParam::kNote, note);
    this->dialog.SetText(TypeParam::kName, name);
    Bytes bytes = this->Save(this->dialog, "round");
    // Puts 7 in place of the version 1 that a new dialog writes, and 42 in the reserved integers.
    // A second dialog then reads and saves the file, and equal bytes show that it carried these
    // values along.
    Put<std::int32_t>(bytes, 4, 7);
    for (std::size_t i = 0; i < 5; ++i) Put<std::int32_t>(bytes, TypeParam::kReservedOffset + 4 * i, 42);
    apptest::WriteBytes(this->Path("round"), bytes);

    typename TypeParam::Dialog again;
    again.Initialise();
    EXPECT_EQ(this->Read(again, this->Path("round"), 0).count, 0u);
    EXPECT_EQ(again.Text(TypeParam::kNote), note);
    EXPECT_EQ(again.Text(TypeParam::kName), name);
    EXPECT_EQ(this->Save(again, "again"), bytes);
}

TYPED_TEST(AnalysisFile, ForeignAndDamagedFilesChangeNothing)
{
    this->dialog.SetText(TypeParam::kNote, "saved");
    const Bytes good = this->Save(this->dialog, "good");
    // The dialog now differs from the good file, so a read that took over even the note before
    // failing would show. The saved bytes in before cover the remaining fields at the end of the
    // test.
    this->dialog.SetText(TypeParam::kNote, "kept");
    const Bytes before = this->Save(this->dialog, "before");

    std::vector<Bytes> damaged;
    // Cuts the valid file at every length from 0 to one byte short of complete.
    for (std::size_t length = 0; length < good.size(); ++length) damaged.emplace_back(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(length));
    // 256 is one more than a text may hold, -1 is negative, and doubling 0x7FFFFFFF to get a byte
    // size overflows 32 bits.
    for (const std::int32_t count : {256, -1, 0x7FFFFFFF}) {
        Bytes huge = good;
        Put<std::int32_t>(huge, TypeParam::kFirstTextOffset, count);
        damaged.push_back(huge);
    }
    Bytes foreign = good;
    // Everything but the identifier stays valid, so the refusal has to come from the identifier.
    // For the first three formats the new number belongs to the next one.
    Put<std::int32_t>(foreign, 0, TypeParam::kId + 1);
    damaged.push_back(foreign);
    std::mt19937 random(7);
    for (int i = 0; i < 50; ++i) {
        Bytes garbage(good.size() + static_cast<std::size_t>(i) * 37);
        for (auto& b : garbage) b = static_cast<std::uint8_t>(random());
        // Random bytes with the right identifier get past the first check, so the later ones must
        // refuse them. The fixed seed repeats the same bytes in each run, with sizes up to 1813
        // bytes above the valid one.
        Put<std::int32_t>(garbage, 0, TypeParam::kId);
        damaged.push_back(garbage);
    }
    for (const Bytes& bytes : damaged) {
        apptest::WriteBytes(this->Path("bad"), bytes);
        const Shown shown = this->Read(this->dialog, this->Path("bad"));
        EXPECT_EQ(shown.lastText, TypeParam::kNotThisFile) << bytes.size();
        EXPECT_EQ(this->dialog.Text(TypeParam::kNote), "kept") << bytes.size();
    }
    EXPECT_EQ(this->Save(this->dialog, "after"), before);
}

TYPED_TEST(AnalysisFile, OtherExtensionsAreRefused)
{
    const fs::path text = this->folder.Path() / "notes.txt";
    // The content is valid, which leaves the extension as the sole reason for the refusal.
    apptest::WriteBytes(text, this->Save(this->dialog, "valid"));
    EXPECT_EQ(this->Read(this->dialog, text).lastText, TypeParam::kNotThisFile);

    // A name that already has an extension does not get the dialog's own added; the save stops
    // with a message and writes no file.
    const fs::path other = this->folder.Path() / "other.txt2";
    ChooseFile(false, other);
    EXPECT_EQ(WithBoxes(1, [&] { this->dialog.OnSave(); }).lastText, TypeParam::kNeedsExtension);
    EXPECT_FALSE(fs::exists(other));
}

TYPED_TEST(AnalysisFile, ANameWithoutExtensionAsksBeforeReplacingItsFile)
{
    this->Save(this->dialog, "kept");
    const Bytes original = apptest::ReadBytes(this->Path("kept"));
    this->dialog.SetText(TypeParam::kNote, "changed");
    // The chosen name itself does not exist, only the one with the extension does. The dialog
    // therefore has to look for the file after adding it, and Cancel must leave the old bytes in
    // place.
    ChooseFile(false, this->folder.Path() / "kept");
    const Shown shown = WithBoxes(1, [&] { this->dialog.OnSave(); }, plat::MessageResult::Cancel);
    EXPECT_EQ(shown.lastText, "This file already exists.\n\nReplace existing file?");
    EXPECT_EQ(shown.lastCaption, "Save As");
    EXPECT_EQ(apptest::ReadBytes(this->Path("kept")), original);
}

TEST(CalibrationFile, EntriesTheDialogDoesNotShowAreCarriedThrough)
{
    apptest::TempFolder folder;
    CCalib dialog;
    dialog.Initialise();
    dialog.SetText(kIdcEntryConc, "1.5");
    dialog.SetText(kIdcUnknownPeak, "2.25");
    // Set directly because no text control is used for this entry; it has to survive both the save
    // and the read.
    dialog.m_entries[7] = {3.0f, 4.0f};
    ChooseFile(false, folder.Path() / "c.cal");
    dialog.OnSave();
    const Bytes bytes = apptest::ReadBytes(folder.Path() / "c.cal");
    EXPECT_EQ(At<float>(bytes, 48), 1.5f);
    // Entries are pairs of floats, eight bytes each, from offset 48. Entry 7 starts at 104, its
    // second value at 108, and the unknown's peak is the second value of entry 9, at 124.
    EXPECT_EQ(At<float>(bytes, 48 + 7 * 8), 3.0f);
    EXPECT_EQ(At<float>(bytes, 48 + 7 * 8 + 4), 4.0f);
    EXPECT_EQ(At<float>(bytes, 48 + 9 * 8 + 4), 2.25f);

    CCalib again;
    again.Initialise();
    ChooseFile(true, folder.Path() / "c.cal");
    again.OnRead();
    EXPECT_EQ(again.Text(kIdcEntryConc), "1.5");
    EXPECT_EQ(again.Text(kIdcUnknownPeak), "2.25");
    EXPECT_EQ(again.m_entries[7][1], 4.0f);
}

}  // namespace
