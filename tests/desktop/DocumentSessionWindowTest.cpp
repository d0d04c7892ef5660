// Documents opened, made, saved and closed in any order, across two sessions of the program with
// one profile, as a user does it from the menus of the real window.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "res/CommandIds.h"
#include "tests/desktop/ProgramWindowFixture.h"

namespace {

class DocumentSessionWindowTest : public ProgramWindowFixture {
protected:
    Step DocumentCount(std::size_t count)
    {
        return {"see " + std::to_string(count) + " documents",
                [this, count] { return MainWindow().DocumentWindows().size() == count && NothingModalShown(); },
                {}};
    }

    Step ActiveTitled(std::string title)
    {
        return {"see the document " + title + " in front",
                [this, title] { return DocumentWindow() != nullptr && DocumentWindow()->Title() == title; }, {}};
    }

    // File > New, then File > Open of the file: two more documents.
    std::vector<Step> NewThenOpen(const std::string& file, std::size_t documentsBefore)
    {
        return {
            Menu(kIdFileNew, "File > New"),
            DocumentCount(documentsBefore + 1),
            Menu(kIdFileOpen, "File > Open"),
            ChooseFile(file),
            DocumentCount(documentsBefore + 2),
        };
    }

    // Whatever the program asks on the way out is answered with its default button, until the
    // main window has gone.
    Step ProgramClosed()
    {
        return {"see the program close", [this] {
                    if (plat::QtUserInput::MessageBoxText())
                        plat::QtUserInput::AnswerMessageBox();
                    return !plat::QtUserInput::IsOnScreen(MainWindow());
                },
                {}};
    }

    // The recent-file entries of the File menu as shown.
    std::vector<std::string> RecentFileEntries()
    {
        std::vector<std::string> entries;
        for (const plat::MenuItem& popup : MainWindow().MenuBarItems()) {
            if (popup.text != "&File")
                continue;
            for (const plat::MenuItem& item : popup.items) {
                if (item.kind == plat::MenuItem::Kind::Command && item.text.starts_with("&1 "))
                    entries.push_back(item.text);
            }
        }
        return entries;
    }
};

TEST_F(DocumentSessionWindowTest, SaveOpenNewOpenExitThenAgainInTheNextSession)
{
    StartProgram({"--cell=resistor", "--time-scale=50"});
    const std::string saved = (Folder() / "first.bin").string();
    std::optional<std::string> failure = Perform(Joined({
        {WindowReady()},
        SetCvParameters("0.1", "0.1", "-0.1", "0.1"),
        {
            Menu(kIdRunExperiment, "Control > Run Experiment"),
            RunEnded(),
            Menu(kIdFileSaveAs, "File > Save As"),
            ChooseFile(saved),
            ActiveTitled("first.bin"),
            Menu(kIdFileOpen, "File > Open"),
            ChooseFile(saved),
            DocumentCount(2),
        },
        NewThenOpen(saved, 2),
    }));
    ASSERT_FALSE(failure) << *failure;
    EXPECT_EQ(RecentFileEntries(), std::vector<std::string>{"&1 " + saved});
    failure = Perform({Menu(kIdAppExit, "File > Exit"), ProgramClosed()});
    ASSERT_FALSE(failure) << *failure;

    // The next session lists the file and opens it from the list, in place of the empty document
    // the program started with.
    RestartProgram();
    failure = Perform(Joined({
        {WindowReady(), Menu(kIdFileRecentFile, "the first recent file"), DocumentCount(1)},
        NewThenOpen(saved, 1),
    }));
    ASSERT_FALSE(failure) << *failure;
    EXPECT_EQ(RecentFileEntries(), std::vector<std::string>{"&1 " + saved});
    failure = Perform({Menu(kIdAppExit, "File > Exit"), ProgramClosed()});
    ASSERT_FALSE(failure) << *failure;
    EXPECT_TRUE(MainWindow().DocumentWindows().empty());
}

// File > Exit over two runs not saved: each prompt comes with its document in front; Cancel keeps
// the program and both documents, and asks nothing more; Yes to both closes the program.
TEST_F(DocumentSessionWindowTest, CancelAtTheUnsavedDataPromptStopsTheExit)
{
    StartProgram({"--cell=resistor", "--time-scale=50"});
    CIzDoc* first = nullptr;
    CIzDoc* second = nullptr;
    const auto promptOver = [this](CIzDoc** document) {
        return Step{"see the unsaved-data prompt with its document in front", [this, document] {
                        return plat::QtUserInput::MessageBoxText() ==
                                   std::optional<std::string>("Present data has not been saved! Close without saving?!") &&
                               Document() == *document;
                    },
                    {}};
    };
    std::optional<std::string> failure = Perform(Joined({
        {WindowReady()},
        SetCvParameters("0.1", "0.1", "-0.1", "0.1"),
        {Menu(kIdRunExperiment, "Control > Run Experiment"), RunEnded(),
         {"note the first document", {}, [this, &first] { first = Document(); return true; }},
         Menu(kIdFileNew, "File > New"), DocumentCount(2)},
        SetCvParameters("0.1", "0.1", "-0.1", "0.1"),
        {Menu(kIdRunExperiment, "Control > Run Experiment"), RunEnded(),
         {"note the second document", {}, [this, &second] { second = Document(); return true; }},
         Menu(kIdAppExit, "File > Exit"), promptOver(&first),
         {"answer Cancel", {}, [] { return plat::QtUserInput::ClickMessageBoxButton("Cancel"); }},
         DocumentCount(2)},
    }));
    ASSERT_FALSE(failure) << *failure;
    EXPECT_TRUE(plat::QtUserInput::IsOnScreen(MainWindow()));
    ASSERT_NE(first, second);

    failure = Perform({
        Menu(kIdAppExit, "File > Exit"),
        promptOver(&first),
        {"answer Yes", {}, [] { return plat::QtUserInput::ClickMessageBoxButton("Yes"); }},
        promptOver(&second),
        {"answer Yes again", {}, [] { return plat::QtUserInput::ClickMessageBoxButton("Yes"); }},
        {"see the program close", [this] { return !plat::QtUserInput::IsOnScreen(MainWindow()); }, {}},
    });
    ASSERT_FALSE(failure) << *failure;
    EXPECT_TRUE(MainWindow().DocumentWindows().empty());
}

// Ctrl+Tab and Ctrl+Shift+Tab, typed as on the keyboard, step through the documents in the order
// of their tabs, from the last on to the first and from the first back to the last; Ctrl+Page Down
// follows the same order.
TEST_F(DocumentSessionWindowTest, CtrlTabStepsThroughTheTabsAndWrapsAround)
{
    StartProgram({"--cell=resistor"});
    std::vector<plat::QtDocumentWindow*> windows;
    std::optional<std::string> failure = Perform({
        WindowReady(),
        Menu(kIdFileNew, "File > New"),
        DocumentCount(2),
        Menu(kIdFileNew, "File > New"),
        DocumentCount(3),
        {"see the last document in front", {}, [this, &windows] {
             windows = MainWindow().DocumentWindows();
             return DocumentWindow() == windows.back();
         }},
    });
    ASSERT_FALSE(failure) << *failure;

    const plat::KeyChord ctrlTab{plat::Key::Tab, true, false, false};
    const plat::KeyChord ctrlShiftTab{plat::Key::Tab, true, true, false};
    const plat::KeyChord ctrlPageDown{plat::Key::PageDown, true, false, false};
    const struct {
        plat::KeyChord chord;
        const char* name;
        std::size_t front;
    } kSteps[] = {
        {ctrlTab, "Ctrl+Tab", 0},      {ctrlTab, "Ctrl+Tab", 1},           {ctrlShiftTab, "Ctrl+Shift+Tab", 0},
        {ctrlShiftTab, "Ctrl+Shift+Tab", 2}, {ctrlPageDown, "Ctrl+Page Down", 0}, {ctrlTab, "Ctrl+Tab", 1},
    };
    std::vector<Step> steps;
    for (const auto& step : kSteps) {
        steps.push_back({std::string("type ") + step.name, [this] { return NothingModalShown(); },
                         [this, chord = step.chord] { return plat::QtUserInput::TypeKeyChord(MainWindow(), chord); }});
        steps.push_back({"see document " + std::to_string(step.front + 1) + " in front after " + step.name,
                         [this, &windows, front = step.front] { return DocumentWindow() == windows[front]; }, {}});
    }
    failure = Perform(std::move(steps));
    ASSERT_FALSE(failure) << *failure;
}

}  // namespace
