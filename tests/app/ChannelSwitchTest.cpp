// Channel > Ch 1 .. Ch 8 and All Ch: the channel's set-up and points become the current set-up and
// the present data; the counts of a channel never reach past its arrays.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/DocCommandTarget.h"
#include "app/FrameGlobals.h"
#include "app/IzDoc.h"
#include "res/CommandIds.h"
#include "tests/app/AppTestSupport.h"
#include "view/ViewGlobals.h"

namespace {

// Gives each test a document with its own program folder. The calibration and the folder are set
// up before the document is created.
class ChannelSwitch : public testing::Test {
protected:
    ChannelSwitch()
    {
        apptest::QuickCalibration();
        apptest::UseProgramFolder(m_folder);
        m_doc = std::make_unique<CIzDoc>();
    }

    // Channel c with n points (x = k, y = 10 k) and a recognisable set-up.
    void FillChannel(std::int32_t c, std::int32_t n, std::int32_t sensIndex)
    {
        const std::size_t k = static_cast<std::size_t>(c - 1);
        ExperimentParams& set = m_doc->m_channelParams.setups[k];
        set.technique = 0;
        set.initE = 0.1f * static_cast<float>(c);
        set.pointCount = n;
        set.sensIndex = sensIndex;
        m_doc->m_channelParams.titles[k] = "channel " + std::to_string(c);
        m_doc->m_channelParams.texts[2][k] = "header " + std::to_string(c);
        m_doc->m_channelParams.graphData[k] = 2;
        for (std::int32_t i = 0; i < n; ++i) {
            m_doc->m_channelArrays.x[k].push_back(static_cast<float>(i));
            m_doc->m_channelArrays.y[k].push_back(10.0f * static_cast<float>(i));
        }
    }

    // Declared before the document, so the folder still exists while the document is destroyed.
    apptest::TempFolder m_folder;
    std::unique_ptr<CIzDoc> m_doc;
};

TEST_F(ChannelSwitch, SelectingAChannelLoadsItsSetAndPoints)
{
    FillChannel(3, 5, 7);
    m_doc->m_displayMode = 2;
    // The command numbers of the channels are consecutive, so the first one plus 2 selects channel
    // 3. Sensitivity index 7 then gives 1e-6, and point 4 has y = 40.
    DocCommandTarget(*m_doc).OnCommand(kIdChannelFirst + 2);
    EXPECT_EQ(g_currentChannel, 3);
    EXPECT_EQ(m_doc->m_displayMode, 0);
    EXPECT_EQ(m_doc->m_params.pointCount, 5);
    EXPECT_FLOAT_EQ(m_doc->m_params.initE, 0.3f);
    EXPECT_EQ(m_doc->m_yRaw[4], 40.0f);
    EXPECT_EQ(m_doc->m_titleText, "channel 3");
    EXPECT_EQ(m_doc->m_paramText[2], "header 3");
    EXPECT_EQ(m_doc->m_params.plotKind, 2);
    EXPECT_FLOAT_EQ(m_doc->m_params.sensitivity, 1e-6f);
    EXPECT_FLOAT_EQ(m_doc->m_dataParams.sensitivity, 1e-6f);
    EXPECT_EQ(m_doc->m_dataParams.pointCount, 5);

    // Selecting the same channel again through its own handler must not change the set-up a second
    // time.
    const ExperimentParams once = m_doc->m_params;
    m_doc->OnChannel3();
    EXPECT_TRUE(m_doc->m_params == once);
}

TEST_F(ChannelSwitch, SensitivityFollowsTheIndexTable)
{
    // From index 1 on, the tested values follow 10 to the power 1 - index: index 4 gives 0.001 and
    // index 10 gives 1e-9. Index 0 is 5, and numbers outside the table, 11 and -1, fall back to
    // 0.001.
    const std::pair<std::int32_t, float> cases[] = {{0, 5.0f}, {1, 1.0f}, {4, 0.001f}, {10, 1e-9f}, {11, 0.001f}, {-1, 0.001f}};
    for (const auto& [index, value] : cases) {
        m_doc->m_channelParams.setups[1].sensIndex = index;
        m_doc->LoadChannelSet(1);
        EXPECT_FLOAT_EQ(m_doc->m_params.sensitivity, value) << index;
    }
}

TEST_F(ChannelSwitch, AllChannelsAndBack)
{
    FillChannel(5, 3, 4);
    // The index counts from 0: 4 means channel 5, and 8 means all channels.
    m_doc->SelectChannelByIndex(8);
    EXPECT_EQ(g_allChannelsShown, 1);
    EXPECT_EQ(m_doc->m_displayMode, 4);
    m_doc->SelectChannelByIndex(4);
    EXPECT_EQ(g_allChannelsShown, 0);
    EXPECT_EQ(m_doc->m_displayMode, 0);
    EXPECT_EQ(g_currentChannel, 5);
    // Indexes outside 0 to 8 are ignored, so channel 5 stays current.
    m_doc->SelectChannelByIndex(9);
    m_doc->SelectChannelByIndex(-1);
    EXPECT_EQ(g_currentChannel, 5);
}

TEST_F(ChannelSwitch, ChannelWithoutPointsLeavesThePresentArrays)
{
    // A marker in the present data: selecting an empty channel sets the count to 0 but does not
    // overwrite the array.
    m_doc->m_xRaw[0] = 42.0f;
    m_doc->m_params.pointCount = 1;
    m_doc->OnChannel6();
    EXPECT_EQ(m_doc->m_params.pointCount, 0);
    EXPECT_EQ(m_doc->m_xRaw[0], 42.0f);
}

TEST_F(ChannelSwitch, CountsAreBoundedByTheChannelArrays)
{
    FillChannel(2, 4, 4);
    // The claimed count is far above the four points stored. It is cut to 4, which keeps the copy
    // inside the channel's arrays, and the extra count becomes 0.
    m_doc->m_channelParams.setups[1].pointCount = 1000000;
    m_doc->m_channelParams.setups[1].extraPointCount = 7;
    m_doc->OnChannel2();
    EXPECT_EQ(m_doc->m_params.pointCount, 4);
    EXPECT_EQ(m_doc->m_params.extraPointCount, 0);
    EXPECT_EQ(m_doc->m_xRaw[3], 3.0f);
}

TEST_F(ChannelSwitch, ShowChannelDataCopiesWithoutSwitching)
{
    FillChannel(4, 3, 4);
    g_currentChannel = 4;
    // Takes the channel number counted from 1, unlike LoadChannelSet and SelectChannelByIndex,
    // which count from 0.
    m_doc->ShowChannelData(4);
    EXPECT_EQ(m_doc->m_params.pointCount, 3);
    EXPECT_EQ(m_doc->m_yRaw[2], 20.0f);
    EXPECT_EQ(g_currentChannel, 4);
}

TEST_F(ChannelSwitch, MacroParametersWriteTheCurrentChannelsCopy)
{
    // Channel 2 owns slot 1, so the macro values must arrive there, while slot 0 keeps its highE
    // of 0.
    g_currentChannel = 2;
    m_doc->m_macroLine = "eh:0.7";
    m_doc->ExecuteMacroLine();
    m_doc->m_macroLine = "eh2:0.7";
    m_doc->ExecuteMacroLine();
    m_doc->m_macroLine = "tech:lsv";
    m_doc->ExecuteMacroLine();
    EXPECT_FLOAT_EQ(m_doc->m_channelParams.setups[1].highE, 0.7f);
    EXPECT_EQ(m_doc->m_channelParams.setups[1].technique, 1);
    EXPECT_EQ(m_doc->m_channelParams.setups[0].highE, 0.0f);
}

}  // namespace
