#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "app/BusyLoopCalibration.h"
#include "app/DocGlobals.h"
#include "app/DocHooks.h"
#include "app/IzDoc.h"
#include "app/SettingsGlobals.h"
#include "app/TechniqueIds.h"
#include "platform/VirtualClock.h"
#include "platform/headless/HeadlessUi.h"
#include "probe/PositionerState.h"
#include "tests/TestEnvironment.h"
#include "tests/app/AppTestSupport.h"

namespace {

class Document : public testing::Test {
protected:
    Document() { apptest::QuickCalibration(); }
};

TEST_F(Document, StartsWithTheInitialValuesAndTheDefaultsOfCv)
{
    const auto doc = std::make_unique<CIzDoc>();
    EXPECT_EQ(doc->m_fitText, "old");
    EXPECT_EQ(doc->m_paramText[0], "CV");
    EXPECT_EQ(doc->m_paramText[1], "Cyclic Voltammetry");
    EXPECT_EQ(doc->m_dataSaved, 1);
    EXPECT_EQ(doc->m_showErrors, 1);
    EXPECT_EQ(doc->m_dataVersionWord, 27);
    EXPECT_EQ(doc->m_twoChannelInstrument, 0);
    EXPECT_EQ(doc->m_modelNumber, kDefaultModelNumber);
    EXPECT_EQ(doc->m_params.runResultA, kDefaultModelNumber);
    EXPECT_EQ(doc->m_dataParams.runResultB, 3);
    EXPECT_EQ(g_modelExt, 3);
    EXPECT_EQ(g_comFast, 1);
    EXPECT_EQ(doc->m_params.reservedInts[8], 1);
    EXPECT_EQ(doc->m_params.listingWordsA, (std::array<std::int32_t, 4>{0, 0, 7, 7}));
    EXPECT_FLOAT_EQ(doc->m_abortLevels[0], 0.002f);
    EXPECT_FLOAT_EQ(doc->m_abortLevels[2], 100000.0f);
    EXPECT_FLOAT_EQ(doc->m_simValues[0], 25.0f);
    EXPECT_FLOAT_EQ(doc->m_simValues[44], 0.5f);
    EXPECT_FLOAT_EQ(doc->m_simValues[64], 1e-5f);
    EXPECT_FLOAT_EQ(doc->m_fitState.simValues[31], 0.5f);
    EXPECT_DOUBLE_EQ(doc->m_fitState.bestError, 1e40);
    EXPECT_EQ(doc->m_legendOption[9], 1);
    EXPECT_EQ(doc->m_impTableCount, (std::array<std::int32_t, 2>{2, 0}));
    auto word = [](const auto& record, std::size_t index) {
        std::int32_t value = 0;
        std::memcpy(&value, record.data() + 4 * index, sizeof value);
        return value;
    };
    EXPECT_EQ(word(doc->m_impTableA[1], 4), 300);
    EXPECT_EQ(word(doc->m_impTableA[2], 4), 9600);
    EXPECT_EQ(word(doc->m_impTableA[2], 5), 5000);
    EXPECT_EQ(word(doc->m_impTableA[0], 4), 0);
    EXPECT_EQ(word(doc->m_impTableB[40], 0), 2);
    EXPECT_EQ(word(doc->m_impTableB[40], 1), 1);
    // CV's own defaults, and the header follows the set-up.
    EXPECT_FLOAT_EQ(doc->m_params.segments, 2.0f);
    EXPECT_EQ(doc->m_selectedSegment, 1);
    EXPECT_EQ(doc->m_dataParams.peakShape, 1);
    EXPECT_EQ(doc->m_dataText[0], "CV");
    EXPECT_EQ(TestUi().Cursors().back(), plat::CursorShape::Arrow);
}

TEST_F(Document, DataArraysFollowTheDataLength)
{
    g_lengthSetting = 1;
    const auto doc = std::make_unique<CIzDoc>();
    EXPECT_EQ(g_maxPoints, 524288);
    EXPECT_EQ(doc->m_xRaw.size(), 524288u);
    EXPECT_EQ(doc->m_auxDisp.size(), 524288u);
    EXPECT_EQ(doc->m_yRaw[524287], 0.0f);
}

TEST_F(Document, DataLengthOutsideTheTableKeepsThePreviousCapacity)
{
    g_lengthSetting = 7;
    const auto first = std::make_unique<CIzDoc>();
    EXPECT_EQ(g_maxPoints, 256000);
    EXPECT_EQ(first->m_xRaw.size(), 256000u);
}

TEST_F(Document, LaterDocumentsKeepTheCapacityOfTheOpenOnes)
{
    const auto first = std::make_unique<CIzDoc>();
    g_lengthSetting = 2;  // changed without the restart System Setup asks for
    const auto second = std::make_unique<CIzDoc>();
    EXPECT_EQ(g_maxPoints, 262144);
    EXPECT_EQ(second->m_xRaw.size(), first->m_xRaw.size());
}

TEST_F(Document, FirstDocumentSetsUpTheLinkOnceAndLeavesTheBusyLoopUncalibrated)
{
    int detections = 0;
    int opens = 0;
    g_docHooks.detectInstrument = [&](CIzDoc&) { ++detections; };
    g_docHooks.openComPort = [&](CIzDoc&) {
        ++opens;
        return 1;
    };
    const auto first = std::make_unique<CIzDoc>();
    EXPECT_EQ(detections, 1);
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(g_loopsCalibrated, 0);

    const auto second = std::make_unique<CIzDoc>();
    EXPECT_EQ(detections, 1);
    EXPECT_EQ(opens, 2);
    EXPECT_EQ(g_loopsCalibrated, 0);
}

TEST_F(Document, BusyLoopIsCalibratedOncePerProcess)
{
    TestClock().SetNanosecondsPerTickRead(0);  // ten million reads
    TestClock().SetNanosecondsPerBusyLoop(250);  // a machine of 4000 loops per millisecond
    CalibrateBusyLoopOnce();
    EXPECT_EQ(g_loopsPerMs, 4000);
    TestClock().SetNanosecondsPerBusyLoop(1000);
    CalibrateBusyLoopOnce();
    EXPECT_EQ(g_loopsPerMs, 4000);
}

TEST_F(Document, CalibrationSurvivesAClockThatDoesNotMove)
{
    TestClock().SetNanosecondsPerBusyLoop(0);
    CalibrateBusyLoopOnce();
    EXPECT_GE(g_loopsPerMs, 1);
}

TEST_F(Document, RetrievesTheJournalAtStartWhenAsked)
{
    int retrieves = 0;
    g_docHooks.fileRetrieve = [&](CIzDoc& doc) {
        ++retrieves;
        EXPECT_FALSE(doc.m_xRaw.empty());
    };
    { const auto doc = std::make_unique<CIzDoc>(); }
    EXPECT_EQ(retrieves, 0);
    g_saveRetrieveData = 1;
    { const auto doc = std::make_unique<CIzDoc>(); }
    EXPECT_EQ(retrieves, 1);
}

TEST_F(Document, NoNewDocumentWhileTheCircuitEditorHoldsTheView)
{
    const auto doc = std::make_unique<CIzDoc>();
    EXPECT_TRUE(doc->OnNewDocument());
    g_commandsLocked = 1;
    EXPECT_FALSE(doc->OnNewDocument());
}

TEST_F(Document, ClosingWithSavedDataAsksNothing)
{
    const auto doc = std::make_unique<CIzDoc>();
    g_overrideWarning = 1;
    EXPECT_TRUE(doc->OnCloseDocument());
    EXPECT_TRUE(TestUi().Messages().empty());
}

TEST_F(Document, ClosingWithUnsavedDataAsksWhateverTheWarningSetting)
{
    const auto doc = std::make_unique<CIzDoc>();
    doc->m_dataSaved = 0;
    for (int warning : {0, 1}) {
        g_overrideWarning = warning;
        TestUi().QueueMessageResult(plat::MessageResult::No);
        EXPECT_FALSE(doc->OnCloseDocument());
        TestUi().QueueMessageResult(plat::MessageResult::Cancel);
        EXPECT_FALSE(doc->OnCloseDocument());
        TestUi().QueueMessageResult(plat::MessageResult::Yes);
        EXPECT_TRUE(doc->OnCloseDocument());
    }
    const plat::MessageRequest& asked = TestUi().Messages().back();
    EXPECT_EQ(asked.caption, "Are you sure??");
    EXPECT_EQ(asked.text, "Present data has not been saved! Close without saving?!");
    EXPECT_EQ(asked.buttons, plat::MessageButtons::YesNoCancel);
    EXPECT_EQ(asked.icon, plat::MessageIcon::Error);
    EXPECT_EQ(asked.defaultButton, 1);
    EXPECT_EQ(TestUi().Beeps().size(), 6u);
}

TEST_F(Document, RunMacroFileRunsACheckedMacro)
{
    const auto doc = std::make_unique<CIzDoc>();
    std::filesystem::path readPath;
    std::string ranText;
    std::string checkedText;
    g_docHooks.readMacro = [&](const std::filesystem::path& path) -> std::optional<MacroFile> {
        readPath = path;
        return MacroFile{"tech: cv\r\nrun", "/data/macros"};
    };
    g_docHooks.checkMacro = [&](const MacroFile& file) {
        checkedText = file.text;
        return true;
    };
    g_docHooks.runMacro = [&](CIzDoc& running) {
        EXPECT_EQ(&running, doc.get());
        EXPECT_EQ(running.m_macroReady, 1);
        ranText = g_macroText;
    };
    g_stopRequest = 1;
    doc->m_runFailed = 1;
    doc->m_stopBatch = 1;
    doc->RunMacroFile("/data/macros/x.mcr");
    EXPECT_EQ(readPath, "/data/macros/x.mcr");
    EXPECT_EQ(checkedText, "tech: cv\r\nrun");
    EXPECT_EQ(ranText, "tech: cv\r\nrun\n");
    EXPECT_EQ(g_fileFolder, "/data/macros");
    EXPECT_EQ(g_stopRequest, 0);
    EXPECT_EQ(doc->m_runFailed, 0);
    EXPECT_EQ(doc->m_stopBatch, 0);
}

TEST_F(Document, RunMacroFileThatCannotBeReadOrFailsTheCheckRunsNothing)
{
    for (const bool read : {false, true}) {
        const auto doc = std::make_unique<CIzDoc>();
        g_macroText = "kept";
        bool ran = false;
        g_docHooks.readMacro = [read](const std::filesystem::path&) {
            return read ? std::optional<MacroFile>(MacroFile{"rnu", ""}) : std::nullopt;
        };
        g_docHooks.checkMacro = [](const MacroFile&) { return false; };
        g_docHooks.runMacro = [&](CIzDoc&) { ran = true; };
        doc->m_macroReady = 1;
        doc->RunMacroFile("bad.mcr");
        EXPECT_FALSE(ran) << read;
        EXPECT_EQ(g_macroText, "kept") << read;
        EXPECT_EQ(doc->m_macroReady, 0) << read;
    }
}

TEST_F(Document, StagePeriodFollowsTheStageType)
{
    const std::pair<std::int32_t, double> cases[] = {{0, 16000.0}, {1, 10000.0}, {2, 10000.0}, {3, 1234.0}};
    for (const auto& [kind, scale] : cases) {
        g_stageType = kind;
        g_stagePeriod = 1234.0;
        const auto doc = std::make_unique<CIzDoc>();
        EXPECT_DOUBLE_EQ(g_stagePeriod, scale) << kind;
    }
}

}  // namespace
