// File > Retrieve, File > Delete and the text copy of Save through a real document.
#include <gtest/gtest.h>

#include <bit>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/DocCommandTarget.h"
#include "app/DocGlobals.h"
#include "app/DocHooks.h"
#include "app/FrameGlobals.h"
#include "app/IzDoc.h"
#include "files/FileHooks.h"
#include "files/RunJournalReader.h"
#include "platform/headless/HeadlessUi.h"
#include "res/CommandIds.h"
#include "tests/TestEnvironment.h"
#include "tests/app/AppTestSupport.h"
#include "tests/app/RetrieveTestSupport.h"
#include "view/ViewHooks.h"

namespace {

using retrievetest::DocumentState;

// Goes to the RetrieveTest base. The largest journals here hold 5 points, or 2 planes of 4 points,
// so no test needs room for more than 8 values.
constexpr std::int32_t kSmallCapacity = 64;

// A run journal written word by word: magic, date, technique, the header and the points.
class JournalFile {
public:
    // Builds the opening words and a zeroed header, so a journal without a call to Points is a
    // header with no data. Points appends behind the header and so can follow at once, while Set
    // and SetInt may be called at any time.
    explicit JournalFile(std::int32_t technique)
    {
        // The six words after the magic run from the year down to the seconds. The first retrieve
        // test finds 2026 and 30 again in runYear and runSecond.
        for (const std::int32_t word : {CRunJournalReader::kMagic, 2026, 12, 14, 20, 15, 30, technique}) Int(word);
        // The size counts from the start of the file, so the eight words above are part of the
        // header. This has to come before the Set calls, because at() throws for an offset beyond
        // the vector.
        m_words.resize(CRunJournalReader::kHeaderBytes / 4, 0);
        // A sweep from 0 V up to 0.04 V in steps of 10 mV.
        Set(316, 1e-6f);   // sensitivity
        Set(304, 1.0f);    // segments
        // 0.04 is four steps of 0.01, so the sweep has exactly the five points that Points(5, 1)
        // writes: 0, 0.01, 0.02, 0.03 and 0.04.
        Set(284, 0.04f);   // highE
        Set(296, 0.01f);   // incrE
        Set(300, 1.0f);    // initPolarity
        Set(308, 0.01f);   // sampleIntervalUsed
        Set(292, 0.1f);    // scanRate
    }
    // The offset is in bytes from the start of the file, magic included: 316 / 4 is word 79. It
    // should be a multiple of 4, since the division silently rounds down and 318 would overwrite
    // the same word.
    void Set(std::size_t offset, float value) { m_words.at(offset / 4) = std::bit_cast<std::uint32_t>(value); }
    void SetInt(std::size_t offset, std::int32_t value) { m_words.at(offset / 4) = std::bit_cast<std::uint32_t>(value); }
    void Int(std::int32_t value) { m_words.push_back(std::bit_cast<std::uint32_t>(value)); }
    void Float(float value) { m_words.push_back(std::bit_cast<std::uint32_t>(value)); }
    // Writes one record per point, x first and then one y for each plane. The y value tells where
    // it came from: plane 2, point 3 gives 1e-6 * 203. The plane count has to agree with the e2On
    // word of the header.
    void Points(std::int32_t count, std::int32_t planes)
    {
        for (std::int32_t k = 0; k < count; ++k) {
            Float(0.01f * static_cast<float>(k));
            for (std::int32_t q = 1; q <= planes; ++q) Float(1e-6f * static_cast<float>(100 * q + k));
        }
    }
    // Cuts the file after `bytes` bytes, to play a journal that was not written to its end. The
    // default is larger than any content, so min() picks the full size.
    void Write(const std::filesystem::path& path, std::size_t bytes = SIZE_MAX) const
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(m_words.data()),
                   static_cast<std::streamsize>(std::min(bytes, 4 * m_words.size())));
    }

private:
    // The file image in 32-bit words. Floats are kept as their bit patterns, so the index of a
    // value is its byte offset divided by 4.
    std::vector<std::uint32_t> m_words;
};

class FileCommands : public retrievetest::RetrieveTest {
protected:
    FileCommands() : RetrieveTest(kSmallCapacity) {}

    // Sends a command through a fresh target on the present document, so `doc` must not be null.
    // The ASSERT leaves just this helper: after a failure the calling test still runs on.
    void Command(plat::CommandId id)
    {
        DocCommandTarget target(*doc);
        ASSERT_TRUE(target.OnCommand(id));
    }
};

// The whole way of a good journal: parameters, points, texts and frame technique all come from the
// file, and the data count as unsaved afterwards.
TEST_F(FileCommands, RetrieveMakesTheJournalThePresentData)
{
    JournalFile cv(0);
    cv.Points(5, 1);
    cv.Write(journal);
    Command(kIdFileRetrieve);
    EXPECT_TRUE(TestUi().Messages().empty());
    EXPECT_EQ(doc->m_params.technique, 0);
    EXPECT_EQ(doc->m_params.pointCount, 5);
    EXPECT_EQ(doc->m_dataParams.pointCount, 5);
    EXPECT_GT(doc->m_dataParams.displayTo, doc->m_dataParams.displayFrom);
    EXPECT_EQ(doc->m_params.runYear, 2026);
    EXPECT_EQ(doc->m_params.runSecond, 30);
    EXPECT_EQ(doc->m_params.highE, 0.04f);
    EXPECT_EQ(doc->m_params.segmentTo, 1);
    EXPECT_EQ(doc->m_paramText[0], "CV");
    EXPECT_EQ(doc->m_titleText, "Retrieved Data Unsaved");
    EXPECT_EQ(doc->m_dataSaved, 0);
    EXPECT_EQ(g_frameTechnique, 0);
    // Index 4 is the last of the five points. Multiplying 0.01f by 4 changes nothing but the
    // exponent, so the result equals 0.04f exactly and no tolerance is needed.
    EXPECT_EQ(doc->m_xRaw[4], 0.04f);
    EXPECT_EQ(doc->m_yRaw[4], 1e-6f * 104.0f);
}

TEST_F(FileCommands, RetrieveWithASecondChannelPutsItBehindTheFirst)
{
    JournalFile cv(0);
    // The flag is stored as an integer, hence SetInt. It announces the second y value that
    // Points(4, 2) puts into each record.
    cv.SetInt(52, 1);  // e2On
    cv.Points(4, 2);
    cv.Write(journal);
    Command(kIdFileRetrieve);
    EXPECT_EQ(doc->m_params.pointCount, 4);
    EXPECT_EQ(doc->m_params.dualChannelData, 1);
    // The planes are split up on reading: channel 2 begins at index pointCount, which is 4, with
    // its point 0 (200 + 0). The x values are repeated for it, so index 5 is its point 1 at 0.01.
    EXPECT_EQ(doc->m_yRaw[4], 1e-6f * 200.0f);
    EXPECT_EQ(doc->m_xRaw[5], 0.01f);
}

struct Refusal {
    // Becomes the end of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    std::int32_t technique;       // of the journal
    std::size_t bytes;            // written of the journal, SIZE_MAX for all
    // When false no file is written, and `bytes` has no effect.
    bool journalPresent;
    const char* message;          // empty: none
};

// Takes WithParamInterface instead of TestWithParam, because FileCommands already brings in the
// gtest base class.
class RetrieveRefusal : public FileCommands, public testing::WithParamInterface<Refusal> {};

// The title is set only once the journal gave points: a refusal never shows "Retrieval Unsaved".
TEST_P(RetrieveRefusal, NeverShowsRetrievalUnsavedAndLeavesTheDocumentAsItWas)
{
    const Refusal& refusal = GetParam();
    // The document gets data before the snapshot. With an empty one, a refusal that wiped the data
    // could pass unnoticed.
    GiveDocumentData();
    const DocumentState before(*doc);
    JournalFile journalFile(refusal.technique);
    if (refusal.journalPresent) journalFile.Write(journal, refusal.bytes);
    const std::vector<std::string> expected = ExpectMessage(refusal.message);
    Command(kIdFileRetrieve);
    EXPECT_NE(doc->m_titleText, "Retrieval Unsaved");
    EXPECT_TRUE(DocumentState(*doc) == before);
    EXPECT_EQ(MessageTexts(), expected);
}

// No row has points, as the test body does not call Points. A missing file and a bare header give
// the same message; 20 bytes end after five of the eight opening words and are passed over
// silently.
INSTANTIATE_TEST_SUITE_P(
    Journals, RetrieveRefusal,
    testing::Values(Refusal{"NoJournal", 0, SIZE_MAX, false, "No experimental data retrieved."},
                    Refusal{"HeaderOnly", 0, SIZE_MAX, true, "No experimental data retrieved."},
                    Refusal{"ShorterThanItsStart", 0, 20, true, ""},
                    Refusal{"TechniqueNotOffered", 8, SIZE_MAX, true, "Invalid technique for this model."}),
    [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

TEST_F(FileCommands, RetrieveDoesNothingForTheSweepGenerator)
{
    JournalFile cv(0);
    cv.Points(5, 1);
    cv.Write(journal);
    // Set in the document, not in the journal. The journal is a good one with 5 points, so the
    // document's own technique is what stops the command.
    doc->m_params.technique = 35;
    const DocumentState before(*doc);
    Command(kIdFileRetrieve);
    EXPECT_TRUE(DocumentState(*doc) == before);
    EXPECT_TRUE(TestUi().Messages().empty());
}

TEST_F(FileCommands, RetrieveCancelledOverUnsavedDataChangesNothing)
{
    JournalFile cv(0);
    cv.Points(5, 1);
    cv.Write(journal);
    // Points together with m_dataSaved 0 are what makes the command ask first. The count differs
    // from the journal's 5, so an unwanted retrieval would show in the comparison.
    doc->m_params.pointCount = 4;
    doc->m_dataSaved = 0;
    const DocumentState before(*doc);
    TestUi().QueueMessageResult(plat::MessageResult::Cancel);
    Command(kIdFileRetrieve);
    // Proves that the question was really asked; otherwise an unchanged document could have some
    // other cause.
    ASSERT_EQ(MessageTexts(), std::vector<std::string>{"Present data will be overridden!"});
    EXPECT_TRUE(DocumentState(*doc) == before);
}

TEST_F(FileCommands, ANewDocumentStartsWithTheJournalWhenSetupKeepsIt)
{
    JournalFile cv(0);
    cv.Points(5, 1);
    cv.Write(journal);
    InstallFileHooks();
    // The retrieval happens inside the CIzDoc constructor, with no command sent. Journal, hooks
    // and this setting must therefore all be in place before `created` is built.
    g_saveRetrieveData = 1;
    doc.reset();
    CIzDoc created;
    EXPECT_EQ(created.m_params.pointCount, 5);
    EXPECT_EQ(created.m_titleText, "Retrieved Data Unsaved");
    EXPECT_EQ(created.m_dataSaved, 0);
    ResetDocHooks();
}

// Three real files and a dialog answer naming them in the order a, b, c. Both the confirmation
// text and the test of a broken-off deletion depend on that order.
class DeleteFiles : public FileCommands {
protected:
    DeleteFiles()
    {
        for (const char* name : {"a.bin", "b.bin", "c.bin"}) {
            // The stream is a temporary, so the file is written and closed by the end of the
            // statement.
            std::ofstream(folder.Path() / name) << name;
            chosen.paths.push_back(folder.Path() / name);
        }
    }
    bool Exists(const char* name) const { return std::filesystem::exists(folder.Path() / name); }

    plat::FileDialogResult chosen;
};

TEST_F(DeleteFiles, ConfirmationListsTheChosenFilesAndYesRemovesThem)
{
    TestUi().QueueOpenFiles(chosen);
    TestUi().QueueMessageResult(plat::MessageResult::Yes);
    Command(kIdFileDelete);
    ASSERT_EQ(TestUi().OpenFileRequests().size(), 1u);
    EXPECT_EQ(TestUi().OpenFileRequests()[0].title, "File Deletion");
    EXPECT_EQ(TestUi().OpenFileRequests()[0].fileName, "*.bin");
    EXPECT_EQ(TestUi().OpenFileRequests()[0].filters.size(), 10u);
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages()[0].caption, "Warning");
    // The first file is given with its full path, the others by name alone, separated by bars.
    EXPECT_EQ(TestUi().Messages()[0].text,
              "3 files: \n" + (folder.Path() / "a.bin").string() + "|b.bin|c.bin\nwill be deleted. Are you sure?");
    EXPECT_FALSE(Exists("a.bin") || Exists("b.bin") || Exists("c.bin"));
}

TEST_F(DeleteFiles, NoKeepsEveryFile)
{
    TestUi().QueueOpenFiles(chosen);
    TestUi().QueueMessageResult(plat::MessageResult::No);
    Command(kIdFileDelete);
    EXPECT_TRUE(Exists("a.bin") && Exists("b.bin") && Exists("c.bin"));
}

// The file disappears before the command, yet the dialog answer still lists it. The first queued
// answer goes to the confirmation, the second to the error message.
TEST_F(DeleteFiles, AFileGoneAfterTheChoiceStopsTheLoopWithAMessage)
{
    std::filesystem::remove(folder.Path() / "b.bin");
    TestUi().QueueOpenFiles(chosen);
    TestUi().QueueMessageResult(plat::MessageResult::Yes);
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    Command(kIdFileDelete);
    ASSERT_EQ(TestUi().Messages().size(), 2u);
    EXPECT_NE(TestUi().Messages()[1].text.find((folder.Path() / "b.bin").string()), std::string::npos);
    // a.bin comes before the missing file and is gone; c.bin comes after it and stays. Deletions
    // already made are not undone.
    EXPECT_FALSE(Exists("a.bin"));
    EXPECT_TRUE(Exists("c.bin"));
}

class SaveWithTextCopy : public FileCommands {
protected:
    SaveWithTextCopy()
    {
        g_saveTextAsWell = 1;
        // Both parameter sets get the same three points, so the document and its data header agree
        // when the files are written.
        for (ExperimentParams* p : {&doc->m_params, &doc->m_dataParams}) {
            p->technique = 0;
            p->pointCount = 3;
            p->sampleIntervalUsed = 0.01f;
            p->segments = 1.0f;
        }
        doc->m_paramText[1] = "Cyclic Voltammetry";
        doc->m_dataFilePath = (folder.Path() / "old.bin").string();
    }
};

TEST_F(SaveWithTextCopy, ASuccessfulSaveAsWritesTheDataFileAndTheListing)
{
    plat::FileDialogResult chosen;
    // The chosen name has no extension; the save adds .bin for the data and .txt for the listing.
    chosen.paths = {folder.Path() / "run1"};
    TestUi().QueueSaveFile(chosen);
    Command(kIdFileSaveAs);
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "run1.bin"));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "run1.txt"));
}

TEST_F(SaveWithTextCopy, ASavedNameIsShownAtOnce)
{
    int redraws = 0;
    g_viewHooks.updateAllViews = [&](CIzDoc&) { ++redraws; };
    plat::FileDialogResult chosen;
    chosen.paths = {folder.Path() / "run1"};
    TestUi().QueueSaveFile(chosen);
    Command(kIdFileSaveAs);
    // At least one redraw is asked for, without fixing how many. The count then starts again at
    // zero, so that the cancelled save is judged by itself.
    EXPECT_GE(redraws, 1);
    redraws = 0;
    TestUi().QueueSaveFile(std::nullopt);
    Command(kIdFileSaveAs);
    EXPECT_EQ(redraws, 0);
}

TEST_F(SaveWithTextCopy, ACancelledSaveAsWritesNothing)
{
    TestUi().QueueSaveFile(std::nullopt);
    Command(kIdFileSaveAs);
    // The two names a wrongly written listing could get: one made from the document's present path
    // old.bin, the other from the empty answer of the dialog.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "old.txt"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / ".txt"));
}

}  // namespace
