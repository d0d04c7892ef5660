// The keys of the accelerator table typed into the real window, each reaching its command as the
// menus do; and the dialogs those keys open while the pointer rests over the plot (where the
// read-out holds the mouse) answer the user's clicks.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "res/CommandIds.h"
#include "res/MenuTable.h"
#include "tests/desktop/ProgramWindowFixture.h"

namespace {

using plat::Key;
using plat::KeyChord;

constexpr KeyChord Ctrl(Key key) { return {key, true, false, false}; }
constexpr KeyChord Shift(Key key) { return {key, false, true, false}; }
constexpr KeyChord Alt(Key key) { return {key, false, false, true}; }
constexpr KeyChord Plain(Key key) { return {key, false, false, false}; }

class KeyboardShortcutsWindowTest : public ProgramWindowFixture {
protected:
    // A cyclic voltammogram run, so that the plot and the read-out are there.
    void StartWithARun()
    {
        StartProgram({"--cell=resistor", "--time-scale=50"});
        const std::optional<std::string> failure = Perform(Joined({
            {WindowReady()},
            SetCvParameters("0.1", "0.1", "-0.1", "0.1"),
            {Menu(kIdRunExperiment, "Control > Run Experiment"), RunEnded()},
        }));
        ASSERT_FALSE(failure) << *failure;
    }

    Step TypeKeys(KeyChord chord, std::string name)
    {
        return {"type " + name, [this] { return NothingModalShown() && !plat::QtUserInput::ModalWindowShown(); },
                [this, chord] { return plat::QtUserInput::TypeKeyChord(MainWindow(), chord); }};
    }

    // The key reached the command's entry (or, for a command the program has no handler for, none).
    Step Reached(std::optional<plat::CommandId> command, std::string name)
    {
        return {"see " + name + " reach " + (command ? "command " + std::to_string(*command) : "no command"),
                [this, command] { return plat::QtUserInput::ShortcutCommand(MainWindow()) == command; }, {}};
    }

    Step ModalShown(std::string what)
    {
        return {"see " + what, [] { return plat::QtUserInput::ModalWindowShown(); }, {}};
    }

    // A click on the button, and the window it closed gone.
    std::vector<Step> ClickToClose(std::string button)
    {
        return {{"click " + button, {}, [button] { return plat::QtUserInput::ClickButtonInModalWindow(button); }},
                {"see the click close the window", [] { return !plat::QtUserInput::ModalWindowShown(); }, {}}};
    }

    Step DocumentCount(std::size_t count)
    {
        return {"see " + std::to_string(count) + " documents",
                [this, count] { return MainWindow().DocumentWindows().size() == count; }, {}};
    }

    Step InFront(std::size_t index)
    {
        return {"see document " + std::to_string(index + 1) + " in front", [this, index] {
                    const std::vector<plat::QtDocumentWindow*> windows = MainWindow().DocumentWindows();
                    return index < windows.size() && DocumentWindow() == windows[index];
                },
                {}};
    }

    // The pointer comes to rest over the middle of the plot; the read-out takes the mouse. The user
    // waits for the document in front again: just after a dialog closes the area may have none active.
    Step PointerOverThePlot()
    {
        return {"rest the pointer over the plot", [this] { return DocumentWindow() != nullptr && View() != nullptr; },
                [this] {
                    plat::QtUserInput::MoveInView(*DocumentWindow(), DeviceOf(5000, 5000));
                    return View()->HasCapture();
                }};
    }
};

struct KeyCase {
    KeyChord chord;
    const char* name;
    std::optional<plat::CommandId> reaches;  // none: the program has no handler, the entry stays disabled
};

// In an order that leaves the window as it was after each key; together the whole table.
const KeyCase kKeys[] = {
    {Shift(Key::F1), "Shift+F1", kIdContextHelp},
    {Plain(Key::F1), "F1", kIdHelp},
    {Ctrl(Key::N), "Ctrl+N", kIdFileNew},
    {Ctrl(Key::PageDown), "Ctrl+Page Down", kIdNextWindow},
    {Ctrl(Key::PageUp), "Ctrl+Page Up", kIdPreviousWindow},
    {Ctrl(Key::W), "Ctrl+W", kIdFileClose},
    {Ctrl(Key::O), "Ctrl+O", kIdFileOpen},
    {Ctrl(Key::S), "Ctrl+S", kIdFileSave},
    {Ctrl(Key::P), "Ctrl+P", kIdFilePrint},
    {Ctrl(Key::C), "Ctrl+C", std::nullopt},
    {Ctrl(Key::Insert), "Ctrl+Insert", std::nullopt},
    {Shift(Key::Delete), "Shift+Delete", std::nullopt},
    {Ctrl(Key::X), "Ctrl+X", std::nullopt},
    {Ctrl(Key::V), "Ctrl+V", std::nullopt},
    {Shift(Key::Insert), "Shift+Insert", std::nullopt},
    {Alt(Key::Backspace), "Alt+Backspace", std::nullopt},
    {Ctrl(Key::Z), "Ctrl+Z", std::nullopt},
    {Plain(Key::F6), "F6", std::nullopt},
    {Shift(Key::F6), "Shift+F6", std::nullopt},
};

TEST(KeyboardShortcutsTable, TheCasesBelowCoverEveryKeyOfTheTable)
{
    const plat::CommandTable table = BuildCommandTable();
    const plat::AcceleratorTable* keys = table.FindAccelerators(kAcceleratorsMain);
    ASSERT_NE(keys, nullptr);
    ASSERT_EQ(keys->entries.size(), std::size(kKeys));
    for (const plat::Accelerator& entry : keys->entries) {
        const auto found = std::find_if(std::begin(kKeys), std::end(kKeys),
                                        [&entry](const KeyCase& key) { return key.chord == entry.chord; });
        ASSERT_NE(found, std::end(kKeys)) << "command " << entry.command;
        // A key whose command has no handler stays with it in the table all the same.
        EXPECT_TRUE(!found->reaches || *found->reaches == entry.command) << found->name;
    }
}

// Each key of the table typed as on the keyboard reaches its command, and the command does what
// its menu entry does; a key of a command the program does not handle reaches nothing.
TEST_F(KeyboardShortcutsWindowTest, EveryKeyOfTheTableReachesItsCommand)
{
    StartWithARun();
    std::vector<Step> steps;
    for (const KeyCase& key : kKeys) {
        steps.push_back(TypeKeys(key.chord, key.name));
        steps.push_back(Reached(key.reaches, key.name));
        const plat::CommandId command = key.reaches.value_or(0);
        if (command == kIdContextHelp) {
            steps.push_back({"see the help pointer and leave it", [] { return plat::QtUserInput::HelpPointerShown(); },
                             [] {
                                 plat::QtUserInput::LeaveHelpPointer();
                                 return true;
                             }});
        } else if (command == kIdHelp) {
            // The help file is not beside this test's program: the box says so.
            steps.push_back(ModalShown("the box about the help"));
            steps.push_back({"answer the box", {}, [] { return plat::QtUserInput::AnswerMessageBox(); }});
        } else if (command == kIdFileNew) {
            steps.push_back(DocumentCount(2));
            steps.push_back(InFront(1));
        } else if (command == kIdNextWindow) {
            steps.push_back(InFront(0));
        } else if (command == kIdPreviousWindow) {
            steps.push_back(InFront(1));
        } else if (command == kIdFileClose) {
            steps.push_back(DocumentCount(1));
            steps.push_back(InFront(0));
        } else if (command == kIdFileOpen || command == kIdFileSave || command == kIdFilePrint) {
            steps.push_back(ModalShown("the dialog of " + std::string(key.name)));
            for (Step& step : ClickToClose("Cancel"))
                steps.push_back(std::move(step));
        }
    }
    const std::optional<std::string> failure = Perform(std::move(steps));
    ASSERT_FALSE(failure) << *failure << "; see " << SaveScreenshot("izlab-keys-failed.png");
    EXPECT_EQ(MainWindow().DocumentWindows().size(), 1u);
    EXPECT_GT(Document()->m_params.pointCount, 0);
}

// With the pointer resting over the plot the read-out holds the mouse; a dialog that a key opens
// takes it back, so that a click on its Cancel button closes it, and the read-out takes the mouse
// again once the pointer moves over the plot.
TEST_F(KeyboardShortcutsWindowTest, DialogsOpenedWithThePointerOverThePlotTakeTheClicks)
{
    StartWithARun();
    const struct {
        KeyChord chord;
        const char* name;
        const char* button;
    } kDialogKeys[] = {
        {Ctrl(Key::O), "Ctrl+O", "Cancel"},
        {Ctrl(Key::S), "Ctrl+S", "Cancel"},
        {Ctrl(Key::P), "Ctrl+P", "Cancel"},
        {Plain(Key::F1), "F1", "OK"},
    };
    std::vector<Step> steps;
    for (const auto& key : kDialogKeys) {
        steps.push_back(PointerOverThePlot());
        steps.push_back(TypeKeys(key.chord, key.name));
        steps.push_back(ModalShown(std::string("the window of ") + key.name));
        for (Step& step : ClickToClose(key.button))
            steps.push_back(std::move(step));
    }
    steps.push_back(PointerOverThePlot());
    const std::optional<std::string> failure = Perform(std::move(steps));
    ASSERT_FALSE(failure) << *failure << "; see " << SaveScreenshot("izlab-pointer-over-plot-failed.png");
    EXPECT_TRUE(View()->HasCapture());
}

}  // namespace
