// The eight-group multiplexer dialog: group selection, the electrode parameters of a group, the
// group set on an in-memory instrument, and the channel-set file written, read back and read
// from damaged files.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "macro/Mplexer.h"
#include "macro/MplxrZe.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "platform/headless/HeadlessUi.h"
#include "tests/TestEnvironment.h"
#include "tests/app/AppTestSupport.h"
#include "tests/setup/InstrumentLine.h"

namespace {

namespace fs = std::filesystem;
using plat::HeadlessDialogScript;
using plat::MessageResult;
using Frame = InstrumentLine::Frame;

// Takes the channel's number from 1, as the tests name channels; 0 would wrap to a huge index.
int Channel(int k)
{
    return kIdcMuxChannel[static_cast<std::size_t>(k - 1)];
}

plat::FileDialogResult Chosen(const fs::path& path)
{
    plat::FileDialogResult result;
    result.paths = {path};
    return result;
}

// A file that cannot be opened gives an empty vector, so the callers' size checks fail on it.
std::vector<std::uint8_t> Bytes(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), {});
}

// Each test has a dialog and a temporary folder of its own. It sets the dialog's members, queues
// the answers for file dialogs and message boxes, plays a script with Run, and then reads the
// results from the members.
class MplxrZeTest : public testing::Test {
protected:
    // The script must be registered under the dialog's id before DoModal plays it. A dialog opened
    // from within needs its own script registered before this call.
    int Run(HeadlessDialogScript script)
    {
        TestDialogs().Script(kIddMplxrZe, std::move(script));
        return dialog.DoModal();
    }
    std::vector<std::string> BoxTexts() const
    {
        std::vector<std::string> texts;
        for (const plat::MessageRequest& box : TestUi().Messages()) {
            texts.push_back(box.text);
        }
        return texts;
    }

    apptest::TempFolder m_folder;
    CMplxrZe dialog;
};

// Group box 2 counts from 0 and covers channels 2 x 8 + 1 = 17 to 24. The first click selects
// them, the second clears them, and after the third, clearing channel 20 alone leaves the group
// box checked.
TEST_F(MplxrZeTest, AGroupBoxSelectsItsEightChannelsAndStaysCheckedUntilTheFlagsAreReadAgain)
{
    dialog.m_number = 1;
    HeadlessDialogScript script;
    script.Click(kIdcGroupFirst + 2);
    for (int k = 17; k <= 24; ++k) {
        script.ExpectCheck(Channel(k), 1);
    }
    script.ExpectCheck(Channel(16), 0).ExpectCheck(Channel(25), 0);
    script.Click(kIdcGroupFirst + 2).ExpectCheck(Channel(17), 0).ExpectCheck(Channel(24), 0);
    script.Click(kIdcGroupFirst + 2).Click(Channel(20)).ExpectCheck(kIdcGroupFirst + 2, 1).PressOk();
    EXPECT_EQ(Run(script), plat::kIdOk);
    EXPECT_EQ(dialog.m_channels[19], 0);
    EXPECT_EQ(dialog.m_channels[16], 1);
    EXPECT_EQ(dialog.m_groups[2], 1);

    // Opened again: the group flag follows the channels that are still selected.
    CMplxrZe again;
    // Index 40 is channel 41, and 40 / 8 = 5 gives the box at kIdcGroupFirst + 5; one selected
    // channel is enough to check it.
    again.m_channels[40] = 1;
    again.m_number = 1;
    TestDialogs().Script(kIddMplxrZe,
                         HeadlessDialogScript()
                             .ExpectCheck(kIdcGroupFirst + 5, 1)
                             .ExpectCheck(kIdcGroupFirst, 0)
                             .PressOk());
    EXPECT_EQ(again.DoModal(), plat::kIdOk);
}

// The parameter button at index 1 opens group 2, whose electrodes 1 to 8 are channels 9 to 16, at
// indexes 8 to 15.
TEST_F(MplxrZeTest, GroupParametersEditTheChannelsOfTheGroup)
{
    dialog.m_number = 1;
    dialog.m_potential[8] = 0.25f;   // channel 9: electrode 1 of group 2
    dialog.m_potential[15] = -0.5f;  // channel 16: electrode 8
    dialog.m_scan[8] = 1;
    dialog.m_sensitivity[8] = 3;
    // The first OK is refused because electrode 2 holds 2.5, and the dialog stays open for the
    // rest of the script. The second OK takes 1.5 there and also 3.2 for electrode 1, to which the
    // limit of 2 does not apply.
    TestDialogs().Script(kIddMpZePar, HeadlessDialogScript()
                                          .ExpectText(kIdcElectrode[0].potential, "0.25")
                                          .ExpectText(kIdcElectrode[7].potential, "-0.5")
                                          .ExpectSelection(kIdcElectrode[0].sensitivity, 3)
                                          .ExpectItems(kIdcElectrode[1].sensitivity,
                                                       {"1.e-003", "1.e-004", "1.e-005", "1.e-006", "1.e-007",
                                                        "1.e-008", "1.e-009"})
                                          .SetText(kIdcElectrode[1].potential, "2.5")
                                          .PressOk()
                                          .SetText(kIdcElectrode[1].potential, "1.5")
                                          .SetText(kIdcElectrode[0].potential, "3.2")
                                          .Click(kIdcElectrode[1].on)
                                          .PressOk());
    TestUi().QueueMessageResult(MessageResult::Ok);
    EXPECT_EQ(Run(HeadlessDialogScript().Click(kIdcGroupParam[1]).PressOk()), plat::kIdOk);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Enter a number between -2 and 2."});
    EXPECT_FLOAT_EQ(dialog.m_potential[9], 1.5f);
    EXPECT_FLOAT_EQ(dialog.m_potential[8], 3.2f);
    EXPECT_EQ(dialog.m_on[9], 1);
    EXPECT_EQ(dialog.m_scan[8], 1) << "electrode 1 has no Scan box";
    EXPECT_EQ(dialog.m_sensitivity[8], 3);
}

// Groups are entered from 1 but sent from 0: 1 goes out as 0 and 8 as 7. Set sends at once, so a
// later Cancel does not take the command back.
TEST_F(MplxrZeTest, TheGroupSetSendsTheGroupIndex)
{
    InstrumentLine line;
    line.ReplyAfter(109, 2, {1});
    dialog.m_modelNumber = 100;
    EXPECT_EQ(Run(HeadlessDialogScript()
                      .SetText(kIdcImmediateNumber, "1")
                      .Click(kIdcImmediateSet)
                      .SetText(kIdcImmediateNumber, "8")
                      .Click(kIdcImmediateSet)
                      .PressCancel()),
              plat::kIdCancel);
    EXPECT_EQ(line.Frames(), (std::vector<Frame>{{109, {1, 0}}, {109, {1, 7}}}));
    const std::vector<std::uint8_t>& sent = line.Transcript();
    ASSERT_GE(sent.size(), 6u);
    // The last frame byte by byte: 109 is 0x6D, and each of the three 16-bit words goes low byte
    // first.
    EXPECT_EQ(std::vector<std::uint8_t>(sent.end() - 6, sent.end()),
              (std::vector<std::uint8_t>{0x6D, 0x00, 0x01, 0x00, 0x07, 0x00}));
}

TEST_F(MplxrZeTest, AnInstrumentThatDoesNotAnswerIsALinkFailure)
{
    InstrumentLine line;
    line.answering = false;
    TestUi().QueueMessageResult(MessageResult::Ok);
    EXPECT_EQ(Run(HeadlessDialogScript().SetText(kIdcImmediateNumber, "2").Click(kIdcImmediateSet).PressCancel()),
              plat::kIdCancel);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Link Failed."});
}

TEST_F(MplxrZeTest, SaveThenReadRestoresEveryChannel)
{
    // The flags repeat every 3, 2 and 5 channels and the sensitivity every 8, so that mixed-up
    // fields or shifted channels show in the comparison. The sensitivity runs from -1 at k = 0 to
    // 6 at k = 7.
    for (std::size_t k = 0; k < kMuxChannels; ++k) {
        dialog.m_channels[k] = k % 3 == 0 ? 1 : 0;
        dialog.m_on[k] = k % 2 == 0 ? 1 : 0;
        dialog.m_scan[k] = k % 5 == 0 ? 1 : 0;
        dialog.m_sensitivity[k] = static_cast<std::int32_t>(k % 8) - 1;
        dialog.m_potential[k] = 0.01f * static_cast<float>(k);
    }
    dialog.m_groupParam = 1;
    dialog.m_number = 1;
    // Named without an extension: the save adds .mpl.
    const fs::path file = m_folder.Path() / "set";
    TestUi().QueueSaveFile(Chosen(file));
    EXPECT_EQ(Run(HeadlessDialogScript().Click(kIdcMplSave).PressCancel()), plat::kIdCancel);
    const std::vector<std::uint8_t> bytes = Bytes(m_folder.Path() / "set.mpl");
    ASSERT_EQ(bytes.size(), CMplxrZe::kFileBytes);
    // Channel 7 at offset 20 x 6: selected, on, scan, sensitivity, potential.
    std::int32_t words[4];
    float potential = 0.0f;
    std::memcpy(words, &bytes[120], sizeof words);
    std::memcpy(&potential, &bytes[136], sizeof potential);
    // Channel 7 has index 6: 6 % 3 and 6 % 2 are 0 and give 1, 6 % 5 is 1 and gives 0, and 6 % 8 -
    // 1 is 5. The potential follows these four 4-byte words, at 120 + 16 = 136.
    EXPECT_EQ(words[0], 1);
    EXPECT_EQ(words[1], 1);
    EXPECT_EQ(words[2], 0);
    EXPECT_EQ(words[3], 5);
    EXPECT_FLOAT_EQ(potential, 0.06f);

    CMplxrZe reader;
    reader.m_number = 1;
    reader.m_prompt = 1;
    TestUi().QueueOpenFiles(Chosen(m_folder.Path() / "set.mpl"));
    TestDialogs().Script(kIddMplxrZe, HeadlessDialogScript()
                                          .Click(kIdcMplRead)
                                          .ExpectCheck(Channel(64), 1)
                                          .ExpectCheck(Channel(2), 0)
                                          .ExpectCheck(kIdcGroupParamFlag, 1)
                                          .ExpectCheck(kIdcPromptNone + 1, 1)
                                          .PressOk());
    EXPECT_EQ(reader.DoModal(), plat::kIdOk);
    EXPECT_EQ(reader.m_channels, dialog.m_channels);
    EXPECT_EQ(reader.m_on, dialog.m_on);
    EXPECT_EQ(reader.m_scan, dialog.m_scan);
    EXPECT_EQ(reader.m_sensitivity, dialog.m_sensitivity);
    // Exact equality holds even for floats, because the file keeps their bytes and not a rounded
    // decimal text.
    EXPECT_EQ(reader.m_potential, dialog.m_potential);
    EXPECT_EQ(reader.m_groupParam, 1);
}

// The queued answers are used in click order. Saving set.txt fails on its extension, and old
// becomes old.mpl, which exists. Reading set.txt fails on its name before the missing file
// matters, while none.MPL passes the name check in upper case and fails only when opened.
TEST_F(MplxrZeTest, FileNamesAreCheckedBeforeAnythingIsWrittenOrRead)
{
    dialog.m_number = 1;
    std::ofstream(m_folder.Path() / "old.mpl") << "x";
    TestUi().QueueSaveFile(Chosen(m_folder.Path() / "set.txt"));
    TestUi().QueueSaveFile(Chosen(m_folder.Path() / "old"));
    TestUi().QueueOpenFiles(Chosen(m_folder.Path() / "set.txt"));
    TestUi().QueueOpenFiles(Chosen(m_folder.Path() / "none.MPL"));
    for (int box = 0; box < 4; ++box) {
        TestUi().QueueMessageResult(MessageResult::Ok);
    }
    EXPECT_EQ(Run(HeadlessDialogScript()
                      .Click(kIdcMplSave)
                      .Click(kIdcMplSave)
                      .Click(kIdcMplRead)
                      .Click(kIdcMplRead)
                      .PressCancel()),
              plat::kIdCancel);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"File must have a .mpl extension.",
                                                     "File exists, please select from list directory.",
                                                     "Not a multiplexer file.", "Can not open file for read."}));
    EXPECT_EQ(Bytes(m_folder.Path() / "old.mpl").size(), 1u);
}

TEST_F(MplxrZeTest, DamagedFilesReadOnlyWhatTheyHoldWithinTheDialogsValues)
{
    // The fixed seed repeats the same files on each run of one build. Lengths from 0 to twice the
    // full size allow for empty, cut and overlong files.
    std::mt19937 random(46);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<std::size_t> length(0, 2 * CMplxrZe::kFileBytes);
    for (int trial = 0; trial < 40; ++trial) {
        const fs::path path = m_folder.Path() / "damaged.mpl";
        {
            // The inner block closes the stream, so that its bytes are flushed before the dialog
            // reads the file.
            std::ofstream file(path, std::ios::binary | std::ios::trunc);
            const std::size_t size = trial == 0 ? 30 : length(random);
            for (std::size_t k = 0; k < size; ++k) {
                file.put(static_cast<char>(byte(random)));
            }
        }
        CMplxrZe reader;
        reader.m_number = 1;
        reader.m_potential[63] = 1.25f;
        TestUi().QueueOpenFiles(Chosen(path));
        TestDialogs().Script(kIddMplxrZe, HeadlessDialogScript().Click(kIdcMplRead).PressCancel());
        reader.DoModal();
        for (std::size_t k = 0; k < kMuxChannels; ++k) {
            // Random words are hardly ever 0 or 1, so these checks hold only if reading brings
            // each value into its range.
            EXPECT_TRUE(reader.m_channels[k] == 0 || reader.m_channels[k] == 1);
            EXPECT_TRUE(reader.m_on[k] == 0 || reader.m_on[k] == 1);
            EXPECT_TRUE(reader.m_scan[k] == 0 || reader.m_scan[k] == 1);
            EXPECT_GE(reader.m_sensitivity[k], -1);
            EXPECT_LE(reader.m_sensitivity[k], 6);
        }
        // Channel 2 starts at byte 20 and its sensitivity at 20 + 12 = 32, past the end at 30, so
        // no byte of the file reaches it. The 1.25 set beforehand in channel 64 must survive for
        // the same reason.
        if (trial == 0) {
            // A file of 30 bytes holds channel 1 and a part of channel 2 only.
            EXPECT_EQ(reader.m_sensitivity[1], 0);
            EXPECT_FLOAT_EQ(reader.m_potential[63], 1.25f);
        }
    }
}

// Choice 1 fills the low and the high byte alike: 1 x 256 + 1 = 0x0101. SendCommand works without
// the dialog being open and leaves the instrument's answer in m_reply.
TEST(Mplexer, TheConnectionWordHoldsTheChoiceInBothBytes)
{
    InstrumentLine line;
    line.ReplyAfter(108, 2, {1});
    CMplexer dialog;
    dialog.m_modelNumber = 100;
    dialog.m_number = 1;
    dialog.m_relay = 1;
    dialog.SendCommand(CMplexer::kRelayCommand);
    EXPECT_EQ(line.Frames(), (std::vector<Frame>{{108, {1, 0x0101}}}));
    EXPECT_EQ(dialog.m_reply, 1);
    EXPECT_EQ(dialog.m_linkOk, 1);
}

}  // namespace
