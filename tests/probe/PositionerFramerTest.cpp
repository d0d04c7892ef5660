// The frame of a positioner command, as the simulated stage parses it and as the bytes go out.
#include <gtest/gtest.h>

#include <vector>

#include "link/ModelCatalog.h"
#include "probe/PositionerCommands.h"
#include "probe/PositionerLink.h"
#include "tests/probe/ProbePanelFixture.h"
#include "tests/support/StageLine.h"

namespace {

// Drives the link without a dialog, so the bytes on the line come from one command and its
// handshake alone.
class Framer : public testing::Test {
protected:
    CPositionerLink link{ModelCatalog::kStepperPiezoModel, PositionerCommands::StepperPiezoStage()};

    // The bytes written after the handshake's sync and model code.
    static std::vector<std::uint8_t> AfterHandshake(const std::vector<std::uint8_t>& written)
    {
        // The size check keeps begin() + 2 inside the vector when the handshake broke off early.
        return written.size() > 2 ? std::vector<std::uint8_t>(written.begin() + 2, written.end())
                                  : std::vector<std::uint8_t>{};
    }
};

// A frame is the code, the count and the members, each a 16-bit word with its low byte first.
TEST_F(Framer, CommandsGoOutWithTheirTableCountAndTheLowWordsOfTheirMembers)
{
    struct Case {
        const char* what;
        unsigned code;
        std::vector<std::int32_t> members;
        std::vector<std::uint8_t> bytes;
        std::vector<int> parsedWords;
    };
    // A code missing from the table goes out as its bare code word, and its members are dropped.
    // Wide members lose their upper half: 70000 - 65536 = 4464, sent as 0x70 0x11; 65536 becomes 0
    // and -1 becomes 65535.
    const Case cases[] = {
        {"listed code", 134, {2}, {134, 0, 1, 0, 2, 0}, {2}},
        {"count 0", 137, {}, {137, 0, 0, 0}, {}},
        {"unlisted code", 55, {7, 8}, {55, 0}, {}},
        {"wide and negative members",
         133,
         {1, 70000, -1, -2, 65536, 15},
         {133, 0, 6, 0, 1, 0, 0x70, 0x11, 0xFF, 0xFF, 0xFE, 0xFF, 0, 0, 15, 0},
         {1, 4464, 65535, 65534, 0, 15}},
    };
    for (const Case& c : cases) {
        // A new line per case starts with empty transcripts, while the same link object serves all
        // cases.
        StageLine line;
        link.SendProbeCommand(c.code, c.members);
        EXPECT_EQ(link.m_linkOk, 1) << c.what;
        EXPECT_EQ(AfterHandshake(line.Transcript()), c.bytes) << c.what;
        ASSERT_EQ(line.stage.Transcript().size(), 1u) << c.what;
        EXPECT_EQ(line.stage.Transcript()[0].code, static_cast<int>(c.code)) << c.what;
        EXPECT_EQ(line.stage.Transcript()[0].words, c.parsedWords) << c.what;
    }
}

// Neither the model code nor the frame may follow an unanswered sync byte.
TEST_F(Framer, AnUnansweredHandshakeSendsOnlyItsSyncByte)
{
    SimStage::Options options = StageLine::DefaultOptions();
    options.noHandshake = true;
    StageLine line(options);
    link.SendProbeCommand(134, std::vector<std::int32_t>{1});
    EXPECT_EQ(link.m_linkOk, 0);
    EXPECT_EQ(line.Transcript(), std::vector<std::uint8_t>{ModelCatalog::kSyncByte});
    EXPECT_TRUE(line.stage.Transcript().empty());
}

TEST_F(Framer, TheEscapeByteTravelsAloneAndStopsAMove)
{
    StageLine line;
    // 100000 does not fit into one word and is passed as its low and high halves.
    link.SendProbeCommand(133, std::vector<std::int32_t>{1, 100000 & 0xFFFF, 100000 >> 16, 1000, 0, 15});
    // Drops the handshake and the move, so the transcript checked below holds the escape byte
    // alone.
    line.ClearTranscript();
    link.WriteEscape();
    EXPECT_EQ(line.Transcript(), std::vector<std::uint8_t>{ModelCatalog::kEscape});
    EXPECT_EQ(line.stage.Escapes(), 1);
    // With the move given up, the stage has no event left to wait for.
    EXPECT_FALSE(line.stage.NextEventTime().has_value());
}

class PanelFramer : public ProbePanel {};

// The panel's first read goes unanswered: one "Link failed." and nothing more is tried.
TEST_F(PanelFramer, AnUnansweredHandshakeIsReportedOnce)
{
    SimStage::Options options = StageLine::DefaultOptions();
    options.noHandshake = true;
    Start(options);
    Run(plat::HeadlessDialogScript().PressCancel());
    EXPECT_EQ(panel.m_linkOk, 0);
    EXPECT_EQ(ui.Texts(), std::vector<std::string>{"Link failed."});
    // A single sync byte for the whole life of the panel: closing it with Cancel does not try the
    // link again.
    EXPECT_EQ(line->Transcript(), std::vector<std::uint8_t>{ModelCatalog::kSyncByte});
}

}  // namespace
