#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <limits>
#include <memory>
#include <random>

#include "app/DocGlobals.h"
#include "app/IzDoc.h"
#include "app/SettingsGlobals.h"
#include "probe/PositionerState.h"
#include "platform/headless/HeadlessUi.h"
#include "tests/TestEnvironment.h"
#include "tests/app/AppTestSupport.h"

namespace {

using apptest::Int32At;
using apptest::PutInt32At;
using apptest::ReadBytes;
using apptest::WriteBytes;

void PutFloatAt(std::vector<std::uint8_t>& bytes, std::size_t offset, float value)
{
    PutInt32At(bytes, offset, std::bit_cast<std::int32_t>(value));
}

float FloatAt(const std::vector<std::uint8_t>& bytes, std::size_t offset)
{
    return std::bit_cast<float>(Int32At(bytes, offset));
}

class SettingsFile : public testing::Test {
protected:
    SettingsFile()
    {
        apptest::QuickCalibration();
        apptest::UseProgramFolder(folder);
    }

    std::filesystem::path SettingsPath() const { return folder.Path() / "izlab.cfg"; }

    // Values other than the initial ones in every kind of field.
    static void ChangeSettings(CIzDoc& doc)
    {
        g_plotOptions[9] = 0;
        g_textSigFigures = 7;
        g_comPort = 5;
        g_lineFrequency = 50;
        g_lengthSetting = 2;
        g_muxChannels[63] = 1;
        g_curveColors[3] = MakeColorRef(1, 2, 3);
        g_customColors[15] = MakeColorRef(9, 8, 7);
        g_fontSizes[6] = 20;
        g_xScale = 2.5f;
        g_plotFonts[2].height = -30;
        g_plotFonts[2].weight = 700;
        g_fileFolder = "/data/runs";
        g_macroText = "beep\r\nrun\r\n";
        g_refElectrode = "Ag/AgCl (3 M KCl) \xc2\xb0";
        g_firmwarePath = "/fw/zov.hex";
        doc.m_simMechanism = "E";
        doc.m_simOptions2[3] = 9;
        doc.m_simValues[64] = 2e-5f;
        doc.m_params.electrodeArea = 0.0707f;
        doc.m_simSpecies = {u'A', u'B', u'C', u'D', u'E', u'F', u'G'};
    }

    apptest::TempFolder folder;
};

TEST_F(SettingsFile, FirstDocumentWritesTheInitialValuesAtTheirOffsets)
{
    { const auto doc = std::make_unique<CIzDoc>(); }
    const std::vector<std::uint8_t> bytes = ReadBytes(SettingsPath());
    ASSERT_GE(bytes.size(), 1204u);
    EXPECT_EQ(Int32At(bytes, 0), 62080);
    EXPECT_EQ(Int32At(bytes, 4), 39);
    EXPECT_EQ(Int32At(bytes, 8), 1);
    EXPECT_EQ(Int32At(bytes, 44), 1);
    EXPECT_EQ(Int32At(bytes, 48), 1);
    EXPECT_EQ(Int32At(bytes, 64), 0);
    EXPECT_EQ(Int32At(bytes, 88), 1);
    EXPECT_EQ(Int32At(bytes, 128), 0);
    EXPECT_EQ(Int32At(bytes, 144), 1);
    EXPECT_EQ(Int32At(bytes, 184), 1);
    EXPECT_EQ(Int32At(bytes, 188), 1);  // simulation options 1, 0, 0
    EXPECT_EQ(Int32At(bytes, 192), 0);
    EXPECT_EQ(Int32At(bytes, 216), 1);
    EXPECT_EQ(Int32At(bytes, 484), 1);
    EXPECT_EQ(Int32At(bytes, 488), 1);
    EXPECT_EQ(Int32At(bytes, 532), 1);
    EXPECT_EQ(Int32At(bytes, 536), 60);
    EXPECT_EQ(Int32At(bytes, 540), 0);
    EXPECT_EQ(Int32At(bytes, 548), 4);
    EXPECT_EQ(Int32At(bytes, 552), 1);
    EXPECT_EQ(Int32At(bytes, 596), 1);
    EXPECT_EQ(Int32At(bytes, 640), 1);
    const std::int32_t fontSizes[] = {11, 16, 12, 8, 8, 12, 6};
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(Int32At(bytes, 644 + 4 * i), fontSizes[i]);
    }
    EXPECT_EQ(Int32At(bytes, 672), 1);
    EXPECT_EQ(Int32At(bytes, 684), 2);  // simulation options 0, 0, 2, 1
    EXPECT_EQ(Int32At(bytes, 688), 1);
    EXPECT_EQ(Int32At(bytes, 692), 1);
    EXPECT_EQ(Int32At(bytes, 704), 1);  // the constructor sets the fast port
    EXPECT_EQ(Int32At(bytes, 712), 1);
    EXPECT_EQ(Int32At(bytes, 728), 1);
    EXPECT_EQ(FloatAt(bytes, 744), 1.0f);
    EXPECT_EQ(FloatAt(bytes, 752), 25.0f);
    EXPECT_EQ(FloatAt(bytes, 756), 1.0f);
    EXPECT_EQ(FloatAt(bytes, 764), 1.0f);
    EXPECT_EQ(FloatAt(bytes, 768), 8000000.0f);
    EXPECT_EQ(FloatAt(bytes, 812 + 8), 0.5f);   // reaction 0: 0, 0, 0.5
    EXPECT_EQ(FloatAt(bytes, 980 + 4), 1e-5f);  // species 0: 0, 1e-5
    EXPECT_EQ(static_cast<std::uint32_t>(Int32At(bytes, 1060)), 0x000000FFu);  // red
    EXPECT_EQ(static_cast<std::uint32_t>(Int32At(bytes, 1100)), 0x00FFFFFFu);
    EXPECT_EQ(static_cast<std::uint32_t>(Int32At(bytes, 1104)), 0x00008040u);
    EXPECT_EQ(static_cast<std::uint32_t>(Int32At(bytes, 1200)), 0x00FFFFFFu);
    // Font record 0: height -15, then the first 12 bytes of "Arial Narrow".
    EXPECT_EQ(Int32At(bytes, 1204), -15);
    EXPECT_EQ(bytes[1220], 0x90);  // low bytes of the weight 400
    EXPECT_EQ(bytes[1221], 0x01);
    EXPECT_EQ(Int32At(bytes, 1222), 12);
    EXPECT_EQ(bytes[1226], 'A');
    EXPECT_EQ(bytes[1227], 0);
    EXPECT_EQ(bytes[1228], 'r');
}

TEST_F(SettingsFile, SecondDocumentReadsTheFileBackUnchanged)
{
    {
        const auto doc = std::make_unique<CIzDoc>();
        ChangeSettings(*doc);
    }
    const std::vector<std::uint8_t> written = ReadBytes(SettingsPath());
    ResetDocGlobals();  // a new process
    apptest::UseProgramFolder(folder);
    g_macroText = "example";
    {
        const auto doc = std::make_unique<CIzDoc>();
        EXPECT_EQ(g_comPort, 5);
        EXPECT_EQ(g_lineFrequency, 50);
        EXPECT_EQ(g_lengthSetting, 2);
        EXPECT_EQ(g_maxPoints, 1048576);
        EXPECT_EQ(g_plotOptions[9], 0);
        EXPECT_EQ(g_muxChannels[63], 1);
        EXPECT_EQ(g_curveColors[3], MakeColorRef(1, 2, 3));
        EXPECT_EQ(g_customColors[15], MakeColorRef(9, 8, 7));
        EXPECT_EQ(g_fontSizes[6], 20);
        EXPECT_EQ(g_xScale, 2.5f);
        EXPECT_EQ(g_plotFonts[2].height, -30);
        EXPECT_EQ(g_fileFolder, "/data/runs");
        EXPECT_EQ(g_macroText, "beep\r\nrun\r\n");
        EXPECT_EQ(g_refElectrode, "Ag/AgCl (3 M KCl) \xc2\xb0");
        EXPECT_EQ(g_firmwarePath, "/fw/zov.hex");
        EXPECT_EQ(doc->m_simMechanism, "E");
        EXPECT_EQ(doc->m_simOptions2[3], 9);
        EXPECT_EQ(doc->m_simValues[64], 2e-5f);
        EXPECT_EQ(doc->m_params.electrodeArea, 0.0707f);
        // The file keeps five species letters.
        EXPECT_EQ(std::u16string(doc->m_simSpecies.data(), 7), (std::u16string{u'A', u'B', u'C', u'D', u'E', 0, 0}));
    }
    EXPECT_EQ(ReadBytes(SettingsPath()), written);
}

TEST_F(SettingsFile, ReadAdjustmentsAndRanges)
{
    { const auto doc = std::make_unique<CIzDoc>(); }
    std::vector<std::uint8_t> bytes = ReadBytes(SettingsPath());
    PutInt32At(bytes, 552, 5000);  // point interval
    PutInt32At(bytes, 704, 2);     // port speed
    PutInt32At(bytes, 220, 1);     // four-electrode switch
    PutInt32At(bytes, 532, 13);    // no such port
    PutInt32At(bytes, 544, 9);     // no such separator
    PutInt32At(bytes, 556, 99);    // no such symbol
    WriteBytes(SettingsPath(), bytes);
    ResetDocGlobals();  // a new process
    apptest::UseProgramFolder(folder);
    const auto doc = std::make_unique<CIzDoc>();
    EXPECT_EQ(g_textPointInterval, 1);
    EXPECT_EQ(g_comFast, 0);
    EXPECT_EQ(g_fourElectrode, 0);
    EXPECT_EQ(g_comPort, 1);
    EXPECT_EQ(g_textSeparator, 0);
    EXPECT_EQ(g_curveSymbol[0], 0);
}

// Display values that would make a paint draw lines a screen wide, divide by nothing or turn
// text by millions of degrees keep the nearest value the dialogs offer.
TEST_F(SettingsFile, DisplayValuesOutsideTheirRangesKeepTheNearestValidOne)
{
    { const auto doc = std::make_unique<CIzDoc>(); }
    std::vector<std::uint8_t> bytes = ReadBytes(SettingsPath());
    PutInt32At(bytes, 596, 1 << 30);    // curve 0 size
    PutInt32At(bytes, 600, -7);         // curve 1 size
    PutInt32At(bytes, 636, 77);         // grid style
    PutInt32At(bytes, 640, 978583552);  // axis thickness
    PutInt32At(bytes, 644, -3);         // axis label points
    PutInt32At(bytes, 672, 5);          // title rotation
    PutInt32At(bytes, 692, 0);          // panes
    PutFloatAt(bytes, 744, std::numeric_limits<float>::infinity());
    PutFloatAt(bytes, 748, -2.0f);
    PutInt32At(bytes, 1204, -2000000000);  // font 0 height
    WriteBytes(SettingsPath(), bytes);
    ResetDocGlobals();  // a new process
    apptest::UseProgramFolder(folder);
    const auto doc = std::make_unique<CIzDoc>();
    EXPECT_EQ(g_curveSymbolSize[0], 20);
    EXPECT_EQ(g_curveSymbolSize[1], 1);
    EXPECT_EQ(g_gridStyle, 5);
    EXPECT_EQ(g_axisThickness, 10);
    EXPECT_EQ(g_fontSizes[0], 1);
    EXPECT_EQ(g_yTitleRotation, 1);
    EXPECT_EQ(g_graphPanes, 1);
    EXPECT_EQ(g_xScale, 1.0f);
    EXPECT_EQ(g_yScale, 0.01f);
    EXPECT_EQ(g_plotFonts[0].height, -2000);
}

TEST_F(SettingsFile, StoredFaceIsHalfTheNameAndTheRestComesFromTheSlot)
{
    {
        const auto doc = std::make_unique<CIzDoc>();
        g_plotFonts[0].SetFace(u"Courier New");
    }
    ResetDocGlobals();  // a new process
    apptest::UseProgramFolder(folder);
    const auto doc = std::make_unique<CIzDoc>();
    // Eleven bytes of "Courier New" over the default "Arial Narrow", ended after character 11.
    EXPECT_EQ(g_plotFonts[0].Face(), u"CourieNarro");
}

TEST_F(SettingsFile, FileOfAnotherFormatIsIgnoredThenRewrittenWithTheSessionsSettings)
{
    { const auto doc = std::make_unique<CIzDoc>(); }
    std::vector<std::uint8_t> bytes = ReadBytes(SettingsPath());
    PutInt32At(bytes, 532, 7);
    for (const auto& [offset, value] : {std::pair{0, 62081}, std::pair{4, 40}}) {
        std::vector<std::uint8_t> other = bytes;
        PutInt32At(other, static_cast<std::size_t>(offset), value);
        WriteBytes(SettingsPath(), other);
        ResetDocGlobals();  // a new process
        apptest::UseProgramFolder(folder);
        {
            const auto doc = std::make_unique<CIzDoc>();
            EXPECT_EQ(g_comPort, 1);
            // Changed in the session, then kept for the next one.
            g_comPort = 3;
        }
        const std::vector<std::uint8_t> rewritten = ReadBytes(SettingsPath());
        ASSERT_GE(rewritten.size(), 536u);
        EXPECT_EQ(Int32At(rewritten, 0), 62080);
        EXPECT_EQ(Int32At(rewritten, 4), 39);
        EXPECT_EQ(Int32At(rewritten, 532), 3);
        ResetDocGlobals();
        apptest::UseProgramFolder(folder);
        { const auto doc = std::make_unique<CIzDoc>(); }
        EXPECT_EQ(g_comPort, 3);
    }
}

TEST_F(SettingsFile, FailedWriteWhenTheDocumentGoesIsReported)
{
    auto doc = std::make_unique<CIzDoc>();
    // The file's place is taken by a folder, which cannot be written as a file.
    std::filesystem::remove(SettingsPath());
    std::filesystem::create_directory(SettingsPath());
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    doc.reset();
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages()[0].text, "Can not open file for write.");
}

TEST_F(SettingsFile, UnwritableFolderIsReported)
{
    g_programFiles = ProgramFiles(folder.Path(), "izlab", folder.Path() / "missing");
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    { const auto doc = std::make_unique<CIzDoc>(); }
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages()[0].text, "Can not open file for write.");
}

TEST_F(SettingsFile, PositionerFileKeepsItsValues)
{
    const auto doc = std::make_unique<CIzDoc>();
    g_positionerValues.intsA[17] = 5;
    g_stagePosition = {1.5, -2.0, 300.25};
    g_positionerValues.intsC[6] = 9;
    doc->WriteProbeSettings(1);
    const std::vector<std::uint8_t> bytes = ReadBytes(folder.Path() / "secm.cfg");
    ASSERT_EQ(bytes.size(), 252u);
    EXPECT_EQ(Int32At(bytes, 0), 6);
    EXPECT_EQ(std::bit_cast<double>(std::array<std::uint8_t, 8>{bytes[100], bytes[101], bytes[102], bytes[103], bytes[104],
                                                                  bytes[105], bytes[106], bytes[107]}),
              1.5);

    g_positionerValues = PositionerValues{};
    g_stagePosition.fill(0.0);
    doc->ReadProbeSettings();
    EXPECT_EQ(g_positionerValues.intsA[17], 5);
    EXPECT_EQ(g_stagePosition[2], 300.25);
    EXPECT_EQ(g_positionerValues.intsC[6], 9);

    // Another signature or a short file changes nothing.
    std::vector<std::uint8_t> other = bytes;
    PutInt32At(other, 0, 7);
    WriteBytes(folder.Path() / "secm.cfg", other);
    g_stagePosition.fill(0.0);
    doc->ReadProbeSettings();
    EXPECT_EQ(g_stagePosition[2], 0.0);
    WriteBytes(folder.Path() / "secm.cfg", std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 200));
    doc->ReadProbeSettings();
    EXPECT_EQ(g_stagePosition[2], 0.0);

    // A rewrite goes over the file found last without cutting it.
    WriteBytes(folder.Path() / "secm.cfg", bytes);
    doc->ReadProbeSettings();
    g_stagePosition[0] = 7.0;
    doc->WriteProbeSettings(0);
    EXPECT_EQ(ReadBytes(folder.Path() / "secm.cfg").size(), 252u);
    g_stagePosition[0] = 0.0;
    doc->ReadProbeSettings();
    EXPECT_EQ(g_stagePosition[0], 7.0);
}

// Damaged files of every kind: nothing crashes and every setting keeps its value.
class SettingsFuzz : public SettingsFile {
protected:
    void SetUp() override
    {
        doc = std::make_unique<CIzDoc>();
        defaults = ReadBytes(SettingsPath());
        ChangeSettings(*doc);
        doc->WriteSettingsFile(1);
        rich = ReadBytes(SettingsPath());
        RestoreDefaults();
        ASSERT_EQ(ReadAndDump(defaults), defaults);
    }

    void RestoreDefaults()
    {
        WriteBytes(SettingsPath(), defaults);
        doc->ReadSettingsFile();
        // Empty strings in a file leave the texts as they are.
        for (std::string* text : {&g_fileFolder, &g_macroText, &g_refElectrode, &g_firmwarePath, &doc->m_simMechanism}) {
            text->clear();
        }
    }

    // Reads the file, then writes what the settings are now.
    std::vector<std::uint8_t> ReadAndDump(const std::vector<std::uint8_t>& file)
    {
        WriteBytes(SettingsPath(), file);
        doc->ReadSettingsFile();
        doc->WriteSettingsFile(1);
        return ReadBytes(SettingsPath());
    }

    std::unique_ptr<CIzDoc> doc;
    std::vector<std::uint8_t> defaults;
    std::vector<std::uint8_t> rich;
};

TEST_F(SettingsFuzz, TruncatedFileChangesNothing)
{
    ASSERT_GT(rich.size(), 1300u);
    for (std::size_t length = 0; length < rich.size(); ++length) {
        const std::vector<std::uint8_t> cut(rich.begin(), rich.begin() + static_cast<std::ptrdiff_t>(length));
        ASSERT_EQ(ReadAndDump(cut), defaults) << "length " << length;
    }
    EXPECT_EQ(ReadAndDump(rich), rich);
}

TEST_F(SettingsFuzz, HugeAndNegativeCountsChangeNothing)
{
    const std::size_t firstFaceCount = 1204 + 18;
    const std::size_t fileFolderCount = rich.size() - (4 + 10 * 2 + 4 + 2 * 11 + 4 + 2 + 4 + 2 * 19 + 4 + 2 * 11);
    ASSERT_EQ(Int32At(rich, fileFolderCount), 20);
    const std::pair<std::size_t, std::int32_t> cases[] = {
        {firstFaceCount, 32},        {firstFaceCount, -1},         {firstFaceCount, 0x7FFFFFFF},
        {fileFolderCount, 262144},   {fileFolderCount, 0x7FFFFFFF}, {fileFolderCount, 1000},
    };
    for (const auto& [offset, value] : cases) {
        std::vector<std::uint8_t> damaged = rich;
        PutInt32At(damaged, offset, value);
        EXPECT_EQ(ReadAndDump(damaged), defaults) << offset << " " << value;
    }
}

TEST_F(SettingsFuzz, GarbageNeverCrashes)
{
    std::mt19937 random(1234);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 300; ++round) {
        std::vector<std::uint8_t> damaged = rich;
        const int flips = 1 + round % 20;
        for (int i = 0; i < flips; ++i) {
            // Keep the signature and version so that the reader goes past them.
            const std::size_t at = 8 + static_cast<std::size_t>(random()) % (damaged.size() - 8);
            damaged[at] = static_cast<std::uint8_t>(byte(random));
        }
        if (round % 3 == 0) {
            damaged.resize(static_cast<std::size_t>(random()) % damaged.size());
        }
        WriteBytes(SettingsPath(), damaged);
        doc->ReadSettingsFile();
        EXPECT_GE(g_comPort, 1);
        EXPECT_LE(g_comPort, 12);
        EXPECT_GE(g_textPointInterval, 1);
        EXPECT_LE(g_textPointInterval, 1000);
        for (const LogFontRecord& font : g_plotFonts) {
            EXPECT_LT(font.Face().size(), LogFontRecord::kFaceCapacity);
        }
    }
    // Pure noise is not ours at all.
    std::vector<std::uint8_t> noise(5000);
    for (std::uint8_t& b : noise) {
        b = static_cast<std::uint8_t>(byte(random));
    }
    RestoreDefaults();
    EXPECT_EQ(ReadAndDump(noise), defaults);
}

}  // namespace
