// The X-Y Plot dialog: its parser, its plot buttons and the X-Y data file it reads and writes.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "app/DocGlobals.h"
#include "files/DocFile.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "platform/headless/HeadlessUi.h"
#include "plot/XYPlot.h"
#include "res/PlotDialogTemplates.h"
#include "tests/TestEnvironment.h"
#include "tests/app/AppTestSupport.h"

namespace {

namespace fs = std::filesystem;
using plat::HeadlessDialogScript;
using Bytes = std::vector<std::uint8_t>;

Bytes ReadBytes(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const Bytes& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Little-endian fields of an X-Y file written by hand.
struct XyBytes {
    Bytes bytes;
    int width = 4;

    void U16(std::uint32_t v)
    {
        bytes.push_back(static_cast<std::uint8_t>(v & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
    }
    void U32(std::uint32_t v)
    {
        U16(v & 0xFFFF);
        U16(v >> 16);
    }
    void Count(std::int32_t v) { width == 4 ? U32(static_cast<std::uint32_t>(v)) : U16(static_cast<std::uint32_t>(v)); }
    void F32(float v)
    {
        std::uint32_t u = 0;
        std::memcpy(&u, &v, 4);
        U32(u);
    }
    void Text(const std::string& text)
    {
        Count(static_cast<std::int32_t>(text.size()));
        bytes.insert(bytes.end(), text.begin(), text.end());
    }

    // A whole file of the version with the points and texts.
    static Bytes File(std::uint16_t version, const std::vector<std::pair<float, float>>& points,
                      const std::vector<std::string>& texts)
    {
        XyBytes b;
        b.width = version >= 13 ? 4 : 2;
        b.U16(62080);
        b.U16(version);
        b.Count(static_cast<std::int32_t>(points.size()));
        for (const auto& [x, y] : points) b.F32(x), b.F32(y);
        for (const std::string& text : texts) b.Text(text);
        b.U16(1);
        for (int k = 0; k < 5; ++k) b.U16(0);
        for (int k = 0; k < 10; ++k) b.Count(0);
        for (int k = 0; k < 10; ++k) b.U32(0);
        return b.bytes;
    }
};

const std::vector<std::string> kTexts = {"1,2\n3,4\n5,6", "E", "V", "i", "A", "Header", "Note"};

class XYPlotDialog : public testing::Test {
protected:
    XYPlotDialog() { dialog.m_signature = 62080; }

    std::vector<std::pair<float, float>> Points() const
    {
        std::vector<std::pair<float, float>> points;
        for (std::int32_t i = 0; i < dialog.m_pointCount; ++i) {
            points.emplace_back(dialog.m_xValues[static_cast<std::size_t>(i)], dialog.m_yValues[static_cast<std::size_t>(i)]);
        }
        return points;
    }

    std::int32_t Parse(const std::string& text)
    {
        dialog.m_workText = text;
        return dialog.ParseData();
    }

    static void ChooseSave(const fs::path& path)
    {
        plat::FileDialogResult result;
        result.paths = {path};
        TestUi().QueueSaveFile(result);
    }

    apptest::TempFolder folder;  // memory-backed: the mutation test writes thousands of files
    const fs::path& dir = folder.Path();
    CXYPlot dialog;
};

TEST_F(XYPlotDialog, ParserTakesEverySeparatorAndDropsWhatIsNoNumber)
{
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::pair<float, float>> points;
    };
    const Case cases[] = {
        {"comma, TAB, blank, comma and blank", "1,2\n3\t4\n5 6\n7, 8", {{1, 2}, {3, 4}, {5, 6}, {7, 8}}},
        {"units and blanks dropped", "1.5 V, 2.0e-6 A", {{1.5f, 2e-6f}}},
        {"carriage-return line ends", "1,2\r\n3,4\r\n", {{1, 2}, {3, 4}}},
        {"empty lines skipped", "\n1,2\n\n3,4", {{1, 2}, {3, 4}}},
        {"a number's tail that is no number", "1.2.3,-4e", {{1.2f, -4.0f}}},
        {"empty text", "", {}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(Parse(c.text), 1) << c.name;
        EXPECT_EQ(Points(), c.points) << c.name;
    }
    EXPECT_TRUE(TestUi().Messages().empty());
}

TEST_F(XYPlotDialog, ParserNamesTheLineItCannotRead)
{
    struct Case {
        const char* name;
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {"leading comma", "1,2\n\n,5", "Error in line 3: ,5\nBoth X and Y data should appear in the line."},
        {"letters only", "abc def", "Error in line 1: abc def\nBoth X and Y data should appear in the line."},
        {"no separator", "1,2\n12", "Error in line 2: 12\nBoth X and Y data should appear in the line."},
        {"empty Y", "1,\n", "Error in line 1: 1,\nBoth X and Y data should appear in the line."},
    };
    for (const Case& c : cases) {
        TestUi().Reset();
        TestUi().QueueMessageResult(plat::MessageResult::Ok);
        EXPECT_EQ(Parse(c.text), 0) << c.name;
        ASSERT_EQ(TestUi().Messages().size(), 1u) << c.name;
        EXPECT_EQ(TestUi().Messages()[0].caption, "XY Plot Error");
        EXPECT_EQ(TestUi().Messages()[0].icon, plat::MessageIcon::Warning);
        EXPECT_EQ(TestUi().Messages()[0].text, c.message) << c.name;
    }
}

TEST_F(XYPlotDialog, SavingThreePointsWritesTheLayoutOfVersion100)
{
    const fs::path path = dir / "three.xy";
    ChooseSave(path);
    TestDialogs().Script(kIddXYPlot, HeadlessDialogScript()
                                         .SetText(kIdcPlotFrom, "1,2\n3,4\n5,6")
                                         .SetText(kIdcXYXTitle, "E")
                                         .SetText(kIdcXYXUnit, "V")
                                         .SetText(kIdcXYHeader, "Head")
                                         .Click(kIdcXYSave)
                                         .PressCancel());
    dialog.DoModal();
    const Bytes bytes = ReadBytes(path);
    const std::size_t textBytes = std::string("1,2\n3,4\n5,6").size() + 1 + 1 + 4;
    ASSERT_EQ(bytes.size(), 4 + 4 + 24 + 7 * 4 + textBytes + 2 + 10 + 40 + 40);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 8), (Bytes{0x80, 0xF2, 0x64, 0x00, 3, 0, 0, 0}));
    EXPECT_EQ(TestUi().SaveFileRequests().at(0).filters.at(0).patterns, std::vector<std::string>{"*.xy"});
}

TEST_F(XYPlotDialog, SaveReplacesALongerFileWhole)
{
    const fs::path path = dir / "old.xy";
    WriteBytes(path, Bytes(5000, 0xAA));
    ChooseSave(path);
    TestDialogs().Script(kIddXYPlot,
                         HeadlessDialogScript().SetText(kIdcPlotFrom, "1,2\n3,4").Click(kIdcXYSave).PressCancel());
    dialog.DoModal();
    EXPECT_EQ(ReadBytes(path).size(), 4 + 4 + 16 + 7 * 4 + 7 + 2 + 10 + 40 + 40u);
}

TEST_F(XYPlotDialog, SaveNameRules)
{
    struct Case {
        const char* name;
        std::string chosen;
        std::string message;
    };
    WriteBytes(dir / "taken.xy", {});
    const Case cases[] = {
        {"no extension, new file", "fresh", ""},
        {"no extension, existing file", "taken", "File exists, please select from list directory."},
        {"another extension", "data.txt", "File must have a .xy extension."},
        {"upper-case extension", "UP.XY", ""},
    };
    for (const Case& c : cases) {
        TestUi().Reset();
        ChooseSave(dir / c.chosen);
        if (!c.message.empty()) TestUi().QueueMessageResult(plat::MessageResult::Ok);
        TestDialogs().Script(kIddXYPlot,
                             HeadlessDialogScript().SetText(kIdcPlotFrom, "1,2\n3,4").Click(kIdcXYSave).PressCancel());
        CXYPlot d;
        d.m_signature = 62080;
        d.DoModal();
        if (c.message.empty()) {
            EXPECT_TRUE(TestUi().Messages().empty()) << c.name;
        } else {
            ASSERT_EQ(TestUi().Messages().size(), 1u) << c.name;
            EXPECT_EQ(TestUi().Messages()[0].text, c.message) << c.name;
        }
    }
    EXPECT_TRUE(fs::exists(dir / "fresh.xy"));
    EXPECT_TRUE(fs::exists(dir / "UP.XY"));
    EXPECT_FALSE(fs::exists(dir / "data.txt"));
}

TEST_F(XYPlotDialog, SaveWithoutPointsSaysSo)
{
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    TestDialogs().Script(kIddXYPlot, HeadlessDialogScript().Click(kIdcXYSave).PressCancel());
    dialog.DoModal();
    EXPECT_EQ(TestUi().Messages().at(0).text, "No data found.");
    EXPECT_TRUE(TestUi().SaveFileRequests().empty());
}

TEST_F(XYPlotDialog, AVersion12FileReadsWithShortCountsAndSavesBackAsVersion100)
{
    const fs::path old = dir / "old.xy";
    WriteBytes(old, XyBytes::File(12, {{1, 10}, {2, 20}}, kTexts));
    ASSERT_EQ(dialog.ReadXYFile(old.string()), 1);
    EXPECT_EQ(dialog.m_version, 12);
    EXPECT_EQ(Points(), (std::vector<std::pair<float, float>>{{1, 10}, {2, 20}}));
    EXPECT_EQ(dialog.Text(kIdcPlotFrom), kTexts[0]);
    EXPECT_EQ(dialog.Text(kIdcXYYUnit), "A");
    EXPECT_EQ(dialog.Text(kIdcXYNote), "Note");
    EXPECT_EQ(dialog.m_linearFit, 1);

    const fs::path again = dir / "again.xy";
    ASSERT_EQ(dialog.WriteXYFile(again.string()), 1);
    const Bytes expected = XyBytes::File(100, {{1, 10}, {2, 20}}, kTexts);
    EXPECT_EQ(ReadBytes(again), expected);
}

TEST_F(XYPlotDialog, ReadRefusesWhatTheDialogCannotHoldAndKeepsItsContent)
{
    const fs::path path = dir / "bad.xy";
    std::vector<std::pair<float, float>> many(1025, {1.0f, 2.0f});
    Bytes cut = XyBytes::File(100, {{1, 2}}, kTexts);
    cut.resize(cut.size() - 1);
    Bytes negative = XyBytes::File(100, {}, kTexts);
    negative[4] = negative[5] = negative[6] = negative[7] = 0xFF;
    std::vector<std::string> longText = kTexts;
    longText[5] = std::string(4096, 'h');
    Bytes signature = XyBytes::File(100, {{1, 2}}, kTexts);
    signature[0] = 0;
    const std::pair<const char*, Bytes> cases[] = {
        {"1025 points", XyBytes::File(100, many, kTexts)},
        {"negative count", negative},
        {"text of 4096 bytes", XyBytes::File(100, {{1, 2}}, longText)},
        {"cut short", cut},
        {"other signature", signature},
        {"empty", {}},
    };
    for (const auto& [name, bytes] : cases) {
        TestUi().Reset();
        dialog.m_pointCount = 2;
        dialog.m_xValues[0] = 7.0f;
        dialog.SetText(kIdcXYHeader, "kept");
        WriteBytes(path, bytes);
        TestUi().QueueMessageResult(plat::MessageResult::Ok);
        EXPECT_EQ(dialog.ReadXYFile(path.string()), 0) << name;
        ASSERT_EQ(TestUi().Messages().size(), 1u) << name;
        EXPECT_EQ(TestUi().Messages()[0].text, "Not a xy data file.") << name;
        EXPECT_EQ(dialog.m_pointCount, 2) << name;
        EXPECT_EQ(dialog.m_xValues[0], 7.0f) << name;
        EXPECT_EQ(dialog.Text(kIdcXYHeader), "kept") << name;
    }
}

TEST_F(XYPlotDialog, ReadChecksTheExtensionAndTheOpen)
{
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    EXPECT_EQ(dialog.ReadXYFile((dir / "a.bin").string()), 0);
    EXPECT_EQ(TestUi().Messages().at(0).text, "Not a xy data file.");
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    EXPECT_EQ(dialog.ReadXYFile((dir / "missing.xy").string()), 0);
    EXPECT_EQ(TestUi().Messages().at(1).text, "Can not open file for read.");
    EXPECT_EQ(TestUi().Messages().at(1).caption, "Error");
}

TEST_F(XYPlotDialog, PlotButtonsCloseOnlyWithPoints)
{
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    TestDialogs().Script(kIddXYPlot, HeadlessDialogScript()
                                         .Click(kIdcXYPlot)
                                         .SetText(kIdcPlotFrom, "1,2\n2,5")
                                         .Click(kIdcXYOverlayPlot));
    EXPECT_EQ(dialog.DoModal(), plat::kIdOk);
    EXPECT_EQ(TestUi().Messages().at(0).text, "Present data not available.");
    EXPECT_EQ(dialog.m_plotRequested, 1);
    EXPECT_EQ(dialog.m_overlay, 1);
    EXPECT_EQ(dialog.m_parallel, 0);
    EXPECT_EQ(dialog.m_dataText, "1,2\n2,5");
    EXPECT_EQ(dialog.m_pointCount, 2);
}

TEST_F(XYPlotDialog, FieldLimitsAreTheDialogsOwn)
{
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    TestDialogs().Script(kIddXYPlot, HeadlessDialogScript()
                                         .Run([](plat::Dialog& d) { d.SetText(kIdcXYXUnit, std::string(21, 'u')); })
                                         .PressOk()
                                         .ExpectFocus(kIdcXYXUnit)
                                         .PressCancel());
    EXPECT_EQ(dialog.DoModal(), plat::kIdCancel);
    EXPECT_EQ(TestUi().Messages().at(0).text, "Enter no more than 20 characters.");
}

// Random mutations of a written file: both readers never crash nor read beyond their arrays (the
// sanitizer build watches); a refusal shows its message and leaves the dialog as it was.
TEST_F(XYPlotDialog, MutatedFilesAreReadWholeOrRefusedWithTheDialogUnchanged)
{
    g_maxPoints = 8;
    const fs::path path = dir / "mutated.xy";
    const Bytes seeds[] = {XyBytes::File(100, {{1, 2}, {3, 4}, {5, 6}}, kTexts), XyBytes::File(12, {{1, 2}}, kTexts)};
    std::mt19937 random(62080);
    int refused = 0;
    for (int round = 0; round < 2000; ++round) {
        Bytes bytes = seeds[round % 2];
        for (int k = 0, edits = 1 + static_cast<int>(random() % 6); k < edits && !bytes.empty(); ++k) {
            const std::size_t at = random() % bytes.size();
            switch (random() % 4) {
            case 0: bytes[at] = static_cast<std::uint8_t>(random()); break;
            case 1: bytes[at] ^= static_cast<std::uint8_t>(1u << (random() % 8)); break;
            case 2: bytes[at] = 0xFF; break;
            default: bytes.resize(at); break;
            }
        }
        WriteBytes(path, bytes);
        TestUi().Reset();
        for (int k = 0; k < 2; ++k) TestUi().QueueMessageResult(plat::MessageResult::Ok);
        CXYPlot d;
        d.m_signature = 62080;
        d.m_pointCount = 1;
        d.SetText(kIdcXYNote, "kept");
        if (d.ReadXYFile(path.string()) == 0) {
            ++refused;
            ASSERT_EQ(TestUi().Messages().at(0).text, "Not a xy data file.") << round;
            ASSERT_EQ(d.m_pointCount, 1) << round;
            ASSERT_EQ(d.Text(kIdcXYNote), "kept") << round;
        } else {
            ASSERT_LE(d.m_pointCount, CXYPlot::kMaxPoints) << round;
        }
        CDocFile file;
        ASSERT_TRUE(file.OpenForReading(path.string()));
        const std::size_t shown = TestUi().Messages().size();
        if (file.ReadXYFile() == 0) {
            ASSERT_GT(TestUi().Messages().size(), shown) << round;
        } else {
            ASSERT_LE(file.m_fields.pointCount, g_maxPoints) << round;
        }
    }
    EXPECT_GT(refused, 500);
}

}  // namespace
