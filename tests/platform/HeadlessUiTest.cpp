/*
 * Tests the scripted desktop that stands in for real dialogs. A test queues answers first, then
 * asks through plat::Ui() or the object itself, and finally reads back the logged requests. Tests
 * that provoke failures or leave answers unused work on their own HeadlessUi, apart from the
 * shared one returned by TestUi(). The last test removes the installed desktop and checks the
 * fallback that then answers.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/NullUiServices.h"
#include "platform/UiServices.h"
#include "platform/headless/HeadlessFrame.h"
#include "platform/headless/HeadlessUi.h"
#include "platform/headless/UnscriptedRequest.h"
#include "tests/TestEnvironment.h"

namespace {

TEST(HeadlessUi, AnswersFromTheScriptAndLogsEveryDetailOfTheBox)
{
    plat::HeadlessUi& ui = TestUi();
    // Answers are handed out in the order queued: Yes goes to the first box, Ok to the second.
    ui.QueueMessageResult(plat::MessageResult::Yes);
    ui.QueueMessageResult(plat::MessageResult::Ok);
    // The frame only supplies an address, so that the logged owner pointer can be compared below.
    const plat::HeadlessFrame mainFrame;
    const plat::Window* owner = &mainFrame;

    plat::MessageRequest question;
    question.caption = "Warning";
    question.text = "Save data?";
    question.icon = plat::MessageIcon::Question;
    question.buttons = plat::MessageButtons::YesNoCancel;
    question.defaultButton = 2;
    question.owner = owner;
    EXPECT_EQ(plat::Ui().ShowMessage(question), plat::MessageResult::Yes);
    // The free function is called without buttons or owner here; the log must then show a plain Ok
    // box.
    EXPECT_EQ(plat::ShowMessage("Error", "Link Failed.", plat::MessageIcon::Warning), plat::MessageResult::Ok);

    // ASSERT rather than EXPECT, because indexing a shorter log below would be undefined
    // behaviour.
    ASSERT_EQ(ui.Messages().size(), 2u);
    const plat::MessageRequest& first = ui.Messages()[0];
    EXPECT_EQ(first.caption, "Warning");
    EXPECT_EQ(first.text, "Save data?");
    EXPECT_EQ(first.icon, plat::MessageIcon::Question);
    EXPECT_EQ(first.buttons, plat::MessageButtons::YesNoCancel);
    EXPECT_EQ(first.defaultButton, 2);
    EXPECT_EQ(first.owner, owner);
    EXPECT_EQ(ui.Messages()[1].buttons, plat::MessageButtons::Ok);
    EXPECT_TRUE(ui.Failures().empty());
}

TEST(HeadlessUi, FileDialogsAnswerPathsFilterIndexOrCancel)
{
    plat::HeadlessUi& ui = TestUi();
    // The second name contains a '|', which is legal in a POSIX file name. The paths travel as
    // separate elements, so it must come back whole and not be split in two.
    ui.QueueOpenFiles(plat::FileDialogResult{{"/data/a.bin", "/data/b|c.bin"}, 1});
    // An empty optional scripts a cancelled dialog. That is an answer too, unlike an empty queue,
    // which makes the request throw.
    ui.QueueSaveFile(std::nullopt);

    plat::FileDialogRequest open;
    open.title = "Open";
    open.multiSelect = true;
    open.filters = {{"Data Files (*.bin)", {"*.bin"}}, {"All Files (*.*)", {"*"}}};
    const auto chosen = plat::Ui().ChooseOpenFiles(open);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->paths.size(), 2u);
    EXPECT_EQ(chosen->paths[1].filename(), "b|c.bin");
    EXPECT_EQ(chosen->filterIndex, 1);

    plat::FileDialogRequest save;
    save.title = "Save As";
    EXPECT_FALSE(plat::Ui().ChooseSaveFile(save));
    ASSERT_EQ(ui.OpenFileRequests().size(), 1u);
    EXPECT_TRUE(ui.OpenFileRequests()[0].multiSelect);
    EXPECT_EQ(ui.OpenFileRequests()[0].filters.size(), 2u);
    EXPECT_EQ(ui.SaveFileRequests()[0].title, "Save As");
}

TEST(HeadlessUi, ColourFontHelpBeepAndCursorAreLogged)
{
    plat::HeadlessUi& ui = TestUi();
    ui.QueueColour(plat::Rgb{255, 0, 0});
    plat::FontChoice arial;
    arial.faceName = "Arial";
    ui.QueueFont(arial);

    std::array<plat::Rgb, 16> custom{};
    // The expected colour needs its own parentheses: the preprocessor does not treat braces as
    // grouping, so its commas would otherwise split the macro argument.
    EXPECT_EQ(plat::Ui().ChooseColour(plat::Rgb{0, 0, 255}, custom, nullptr), (plat::Rgb{255, 0, 0}));
    EXPECT_EQ(plat::Ui().ChooseFont(plat::FontChoice{}, nullptr)->faceName, "Arial");
    plat::Ui().RequestHelp("/opt/izlab/izlab.chm", 98375);
    plat::Ui().Beep(plat::BeepKind::Warning);
    // Two changes in a row show that the log keeps the whole sequence, not just the final shape.
    plat::Ui().SetCursor(plat::CursorShape::Wait);
    plat::Ui().SetCursor(plat::CursorShape::Arrow);

    EXPECT_EQ(ui.ColourRequests()[0].initial, (plat::Rgb{0, 0, 255}));
    EXPECT_EQ(ui.FontRequests().size(), 1u);
    ASSERT_EQ(ui.HelpRequests().size(), 1u);
    EXPECT_EQ(ui.HelpRequests()[0].topic, 98375);
    EXPECT_EQ(ui.Beeps(), (std::vector<plat::BeepKind>{plat::BeepKind::Warning}));
    EXPECT_EQ(ui.Cursors(), (std::vector<plat::CursorShape>{plat::CursorShape::Wait, plat::CursorShape::Arrow}));
}

// A private desktop: these requests are meant to fail, which must not fail the test itself.
TEST(HeadlessUi, UnscriptedRequestsThrowAndAreRecordedWithCaptionAndText)
{
    plat::HeadlessUi ui;
    // A try block instead of EXPECT_THROW, because the message of the exception is examined as
    // well.
    try {
        ui.ShowMessage(plat::MessageRequest{"Error", "No data available.", plat::MessageIcon::Warning,
                                            plat::MessageButtons::Ok, 0, nullptr});
        // Reached only if ShowMessage returned; FAIL also leaves the test function at once.
        FAIL() << "no exception";
    } catch (const plat::UnscriptedRequest& failure) {
        const std::string message = failure.what();
        EXPECT_NE(message.find("\"Error\""), std::string::npos);
        EXPECT_NE(message.find("No data available."), std::string::npos);
    }
    plat::FileDialogRequest open;
    open.title = "Open";
    EXPECT_THROW(ui.ChooseOpenFiles(open), plat::UnscriptedRequest);
    EXPECT_THROW(ui.ChooseSaveFile(open), plat::UnscriptedRequest);
    std::array<plat::Rgb, 16> custom{};
    EXPECT_THROW(ui.ChooseColour({}, custom, nullptr), plat::UnscriptedRequest);
    EXPECT_THROW(ui.ChooseFont({}, nullptr), plat::UnscriptedRequest);
    // Recorded as well, for code that swallows exceptions.
    EXPECT_EQ(ui.Failures().size(), 5u);
    // The box was logged although the call threw. The five failures above are this box plus the
    // open, save, colour and font requests.
    EXPECT_EQ(ui.Messages().size(), 1u);
}

TEST(HeadlessUi, LeftOverScriptsAreReportedPerKindAndResetForgetsThem)
{
    plat::HeadlessUi ui;
    ui.QueueMessageResult(plat::MessageResult::Ok);
    ui.QueueMessageResult(plat::MessageResult::No);
    // A scripted cancel counts as left over just like a real colour.
    ui.QueueColour(std::nullopt);
    // One entry per kind, not per answer: the two message results share the first entry, which
    // carries the count 2, and the colour makes the second.
    const auto leftOver = ui.UnconsumedScripts();
    ASSERT_EQ(leftOver.size(), 2u);
    EXPECT_NE(leftOver[0].find("2 scripted message box"), std::string::npos);
    EXPECT_NE(leftOver[1].find("colour"), std::string::npos);
    ui.Reset();
    EXPECT_TRUE(ui.UnconsumedScripts().empty());
}

// Pairs a button set with the answer expected when nobody is there to press a button.
struct CautiousCase {
    plat::MessageButtons buttons;
    plat::MessageResult answer;
};

TEST(HeadlessUi, WithoutAnInstalledDesktopEveryQuestionGetsTheCautiousAnswer)
{
    // Installing null does not leave Ui() without a target: it then refers to a NullUiServices,
    // which the cast below confirms.
    plat::InstallUi(nullptr);
    EXPECT_NE(dynamic_cast<plat::NullUiServices*>(&plat::Ui()), nullptr);
    // The expected answer is Cancel wherever that button exists, otherwise No or Abort. Ok is
    // returned only where it is the sole button, so an overwrite question is not accepted by
    // default.
    const CautiousCase cases[] = {
        {plat::MessageButtons::Ok, plat::MessageResult::Ok},
        {plat::MessageButtons::OkCancel, plat::MessageResult::Cancel},
        {plat::MessageButtons::YesNo, plat::MessageResult::No},
        {plat::MessageButtons::YesNoCancel, plat::MessageResult::Cancel},
        {plat::MessageButtons::RetryCancel, plat::MessageResult::Cancel},
        {plat::MessageButtons::AbortRetryIgnore, plat::MessageResult::Abort},
    };
    for (const CautiousCase& c : cases) {
        EXPECT_EQ(plat::ShowMessage("Warning", "Overwrite?", plat::MessageIcon::Question, c.buttons), c.answer);
    }
    // Choosers have no cautious value to offer, so they report a cancel through an empty optional.
    plat::FileDialogRequest request;
    EXPECT_FALSE(plat::Ui().ChooseOpenFiles(request));
    EXPECT_FALSE(plat::Ui().ChooseSaveFile(request));
    std::array<plat::Rgb, 16> custom{};
    EXPECT_FALSE(plat::Ui().ChooseColour({}, custom, nullptr));
    EXPECT_FALSE(plat::Ui().ChooseFont({}, nullptr));
}

}  // namespace
