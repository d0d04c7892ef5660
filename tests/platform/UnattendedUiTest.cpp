// The boxes of a macro named on the command line: questions never wait, and with nobody there no
// box or waiting dialog is shown and an error ends the program.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/Dialog.h"
#include "platform/UnattendedUi.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "platform/headless/HeadlessUi.h"
#include "tests/TestEnvironment.h"

namespace {

using plat::Attendance;
using plat::MessageButtons;
using plat::MessageIcon;
using plat::MessageResult;

// Both dialogs below are built from this template, so they share the number 930 under which a
// script is queued, and the title that the console text is searched for.
const plat::DialogTemplate kAskingTemplate{930, "Series Name", {{plat::ControlKind::DefaultButton, plat::kIdOk, "OK"}}};

// Leaves WaitsForPerson as the base class has it; with nobody there, DoModal is expected to give
// kIdCancel.
class AskingDialog : public plat::Dialog {
public:
    AskingDialog() : plat::Dialog(kAskingTemplate) {}
};

// A dialog that closes itself, as a count-down does.
class SelfEndingDialog : public plat::Dialog {
public:
    SelfEndingDialog() : plat::Dialog(kAskingTemplate) {}
    // The one difference from AskingDialog, so a different outcome with nobody there can only come
    // from this answer.
    bool WaitsForPerson() const override { return false; }
};

class UnattendedBoxes : public testing::Test {
protected:
    // Goes through the free function rather than a UI object, so whichever UnattendedUi is alive
    // in the test decides what happens to the box.
    MessageResult Show(const std::string& caption, const std::string& text, MessageIcon icon, MessageButtons buttons)
    {
        return plat::ShowMessage(caption, text, icon, buttons);
    }

    std::ostringstream m_console;
    // Counts calls of the callback handed to UnattendedUi. The callback only counts, so a test
    // runs on after an error and can check how often the end was asked for.
    int m_ends = 0;
};

struct QuestionCase {
    MessageButtons buttons;
    MessageResult keepingAnswer;
};

class UnattendedQuestion : public UnattendedBoxes, public testing::WithParamInterface<QuestionCase> {};

TEST_P(UnattendedQuestion, TakesTheAnswerThatKeepsTheDataAndSaysSoWhetherOrNotSomeoneLooks)
{
    for (const Attendance attendance : {Attendance::Looking, Attendance::Absent}) {
        // Without this the second pass would find the first pass's text and succeed even if
        // nothing was written.
        m_console.str("");
        // Lives for one pass only, so the first attendance is over before the next begins.
        const plat::UnattendedUi ui(attendance, m_console, [this] { ++m_ends; });
        EXPECT_EQ(Show("Warning", "Present data will be overridden!", MessageIcon::Warning, GetParam().buttons),
                  GetParam().keepingAnswer);
        EXPECT_NE(m_console.str().find("Warning: Present data will be overridden!"), std::string::npos) << m_console.str();
    }
    EXPECT_TRUE(TestUi().Messages().empty()) << "no question reaches the desktop";
    EXPECT_EQ(m_ends, 0);
}

// Cancel is expected wherever the set offers it; YesNo has none and gives No, AbortRetryIgnore
// gives Abort.
INSTANTIATE_TEST_SUITE_P(EveryButtonSet, UnattendedQuestion,
                         testing::Values(QuestionCase{MessageButtons::OkCancel, MessageResult::Cancel},
                                         QuestionCase{MessageButtons::YesNoCancel, MessageResult::Cancel},
                                         QuestionCase{MessageButtons::YesNo, MessageResult::No},
                                         QuestionCase{MessageButtons::RetryCancel, MessageResult::Cancel},
                                         QuestionCase{MessageButtons::AbortRetryIgnore, MessageResult::Abort}));

TEST_F(UnattendedBoxes, SomeoneLookingSeesErrorsAndNotes)
{
    // The box does reach the headless desktop here, so its answer is queued before the box is
    // shown.
    TestUi().QueueMessageResult(MessageResult::Ok);
    const plat::UnattendedUi ui(Attendance::Looking, m_console, [this] { ++m_ends; });
    Show("Error", "No multiplexer found.", MessageIcon::Warning, MessageButtons::Ok);
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages()[0].text, "No multiplexer found.");
    EXPECT_EQ(m_ends, 0);
}

struct BoxCase {
    const char* caption;
    MessageIcon icon;
    bool error;
};

class UnattendedBox : public UnattendedBoxes, public testing::WithParamInterface<BoxCase> {};

TEST_P(UnattendedBox, WithNobodyThereGoesToTheConsoleAndAnErrorEndsTheProgram)
{
    const plat::UnattendedUi ui(Attendance::Absent, m_console, [this] { ++m_ends; });
    EXPECT_EQ(Show(GetParam().caption, "Can not open file for write.\nThe folder does not exist.", GetParam().icon,
                   MessageButtons::Ok),
              MessageResult::Ok);
    // Compared whole: the caption keeps its leading blanks, the text its inner line break, and one
    // newline ends the entry.
    EXPECT_EQ(m_console.str(), std::string(GetParam().caption) + ": Can not open file for write.\nThe folder does not exist.\n");
    EXPECT_TRUE(TestUi().Messages().empty());
    EXPECT_EQ(m_ends, GetParam().error ? 1 : 0);
}

// Either the caption or the icon can make a box an error: "    ERROR" with no icon counts despite
// blanks and capitals, and "Notice" counts through its Error icon.
INSTANTIATE_TEST_SUITE_P(Kinds, UnattendedBox,
                         testing::Values(BoxCase{"Error", MessageIcon::None, true},
                                         BoxCase{"    ERROR", MessageIcon::None, true},
                                         BoxCase{"Warning", MessageIcon::Warning, true},
                                         BoxCase{"Notice", MessageIcon::Error, true},
                                         BoxCase{"Inform", MessageIcon::None, false},
                                         BoxCase{"Information", MessageIcon::Information, false}));

TEST_F(UnattendedBoxes, WithNobodyThereAWaitingDialogIsCancelledAndASelfEndingOneRuns)
{
    // Meant for the self-ending dialog, but AskingDialog has the same number: if it were run, the
    // script would press OK, so the kIdCancel below shows that it was not.
    TestDialogs().Script(930, plat::HeadlessDialogScript().PressOk());
    const plat::UnattendedUi ui(Attendance::Absent, m_console, [this] { ++m_ends; });
    AskingDialog asking;
    EXPECT_EQ(asking.DoModal(), plat::kIdCancel);
    EXPECT_NE(m_console.str().find("Series Name: not shown"), std::string::npos) << m_console.str();
    plat::FileDialogRequest saveAs;
    saveAs.title = "Save As";
    EXPECT_FALSE(plat::Ui().ChooseSaveFile(saveAs));
    EXPECT_TRUE(TestUi().SaveFileRequests().empty());
    SelfEndingDialog selfEnding;
    EXPECT_EQ(selfEnding.DoModal(), plat::kIdOk) << "the scripted run of the self-ending dialog";
    // Neither the cancelled dialog nor the refused file choice counts as an error.
    EXPECT_EQ(m_ends, 0);
}

TEST_F(UnattendedBoxes, TheDesktopAnswersAgainOnceTheMacroIsOver)
{
    {
        // The inner block ends this object's life; the checks after it depend on that.
        const plat::UnattendedUi ui(Attendance::Absent, m_console, [this] { ++m_ends; });
        EXPECT_EQ(plat::UnattendedUi::Current(), Attendance::Absent);
        plat::UnattendedUi::Note("Macro ended: its run did not take place.");
    }
    EXPECT_EQ(plat::UnattendedUi::Current(), Attendance::Present);
    plat::UnattendedUi::Note("not written");
    EXPECT_EQ(m_console.str(), "Macro ended: its run did not take place.\n");
    // Yes differs from the Cancel that an unattended YesNoCancel question gets, so receiving it
    // proves that the desktop answered.
    TestUi().QueueMessageResult(MessageResult::Yes);
    EXPECT_EQ(Show("Are you sure??", "Close without saving?!", MessageIcon::Error, MessageButtons::YesNoCancel),
              MessageResult::Yes);
}

}  // namespace
