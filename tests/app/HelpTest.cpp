/*
 * Checks the HTML help book against the program that asks for it. The first tests build a HelpBook
 * in memory and look up pages by topic number, taking the expected topics and texts from the same
 * dialog templates, menus, technique tables and macro rules that the program uses. The ShippedHelp
 * fixture then writes the book into a temporary folder and opens help through real dialogs, the
 * main frame and the About box, reading the outcome from the headless UI's recorded requests and
 * messages. EveryTopic joins the two halves: its list is checked once against the book and once
 * against the files on disk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/AboutDlg.h"
#include "app/EquationHelp.h"
#include "app/HelpBook.h"
#include "app/HelpBookText.h"
#include "app/HelpTopic.h"
#include "app/IzApp.h"
#include "app/MainFrame.h"
#include "app/TechniqueIds.h"
#include "dataproc/Calib.h"
#include "macro/MacroCheckRules.h"
#include "platform/DataExchange.h"
#include "platform/HelpPages.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessUi.h"
#include "res/AboutDialogTemplate.h"
#include "res/AnalysisTemplates.h"
#include "res/CommandIds.h"
#include "res/ContextMenuResource.h"
#include "res/DialogTemplateList.h"
#include "res/MenuTable.h"
#include "setup/MWu.h"
#include "techdlg/SweepDialogsZoA.h"
#include "techdlg/TechniqueClassList.h"
#include "tests/TestEnvironment.h"
#include "tests/app/AppTestSupport.h"
#include "tests/app/FrameTestSupport.h"
#include "tests/support/DialogRegistry.h"

namespace {

using plat::HeadlessDialogScript;

// Holds pointers to the templates rather than copies, so a caller can tell by address whether a
// dialog's template is one of these. The technique dialogs come from their class facts and are
// appended to the general list.
std::vector<const plat::DialogTemplate*> EveryDialogTemplate()
{
    std::vector<const plat::DialogTemplate*> templates = AllDialogTemplates();
    for (const TechniqueClassEntry& entry : TechniqueClasses()) {
        templates.push_back(entry.facts().dialogTemplate);
    }
    return templates;
}

// Goes by the control id, so a button with another caption still counts and a "Help" caption on
// another id does not.
bool HasHelpButton(const plat::DialogTemplate& form)
{
    for (const plat::ControlTemplate& control : form.controls) {
        if (control.id == plat::kIdHelp) {
            return true;
        }
    }
    return false;
}

// Walks submenus recursively. Items of other kinds and commands with id 0 are passed over, and the
// set folds a command found in several menus into one topic.
void CollectCommands(const std::vector<plat::MenuItem>& items, std::set<plat::CommandId>& commands)
{
    for (const plat::MenuItem& item : items) {
        if (item.kind == plat::MenuItem::Kind::Popup) {
            CollectCommands(item.items, commands);
        } else if (item.kind == plat::MenuItem::Kind::Command && item.command != 0) {
            commands.insert(item.command);
        }
    }
}

// Every topic the program can ask for, with a text its page must hold.
std::vector<std::pair<int, std::string>> EveryTopic()
{
    // Topic 0 is the contents page. In the entries below an empty text means that just the page's
    // existence is checked, since find("") matches at position 0 of whatever the page holds.
    std::vector<std::pair<int, std::string>> topics{{0, "izlab Help"}};
    for (const plat::DialogTemplate* form : EveryDialogTemplate()) {
        // Dialog and menu topics are the resource id added to one base, command topics the command
        // id added to another. The caption is escaped because the pages hold HTML, where a raw "&"
        // would not be found.
        topics.emplace_back(kResourceHelpBase + form->id, helptext::Escape(form->caption));
    }
    const plat::CommandTable table = BuildCommandTable();
    std::set<plat::CommandId> commands;
    for (const int menuId : {kMenuDocument, kMenuMainFrame, kMenuMovePopup, kMenuRankPopup, kMenuCustomizePopup}) {
        topics.emplace_back(kResourceHelpBase + menuId, "");
        if (const plat::Menu* menu = table.FindMenu(menuId)) {
            CollectCommands(menu->items, commands);
        } else {
            // A non-fatal failure, because the ASSERT macros return without a value and cannot be
            // used in a function that returns one. The remaining menus are still collected.
            ADD_FAILURE() << "menu " << menuId;
        }
    }
    CollectCommands(GraphContextMenu().items, commands);
    for (const plat::CommandId command : commands) {
        topics.emplace_back(kCommandHelpBase + command, helptext::Escape(table.StatusPrompt(command)));
    }
    // The context menu's Help without a topic of its own, and Add or Remove Buttons' help.
    topics.emplace_back(kCommandHelpBase, "");
    topics.emplace_back(kCommandHelpBase + kIdViewCustomize, "");
    for (std::int32_t technique = 0; technique < TechId::Count; ++technique) {
        // Technique ids run from 0 to Count - 1, and each contributes two topics: its help context
        // and its equations.
        topics.emplace_back(CMWu::HelpContextOf(technique), "");
        topics.emplace_back(CEquationHelp::ContextIdForTechnique(technique), "");
    }
    topics.emplace_back(CMWu::HelpContextOf(CMWu::kNone), "");
    return topics;
}

TEST(HelpBook, EveryTopicTheProgramAsksForHasAPageThatNamesIt)
{
    const HelpBook book;
    for (const auto& [topic, text] : EveryTopic()) {
        // Title and body are searched as one string, so the expected text may stand in either. The
        // null check has to be fatal, as the page is dereferenced right after it.
        const HelpBook::Page* page = book.Find(topic);
        ASSERT_NE(page, nullptr) << "topic " << topic << " " << text;
        EXPECT_NE((page->title + page->body).find(text), std::string::npos) << "topic " << topic << ": " << text;
    }
}

// The contents lists every page once, each under a title no other entry has: the technique
// dialogs of the instrument series and commands of one name in several menus are told apart.
TEST(HelpBook, TheContentsListsEachTitleOnce)
{
    const HelpBook book;
    const std::string& contents = book.Find(0)->body;
    std::map<std::string, int> entries;
    for (std::size_t at = contents.find("<li><a "); at != std::string::npos; at = contents.find("<li><a ", at + 1)) {
        // Starting at + 7 skips the opening "<li><a ", whose own '>' would otherwise be found
        // first. For <li><a href="x">Cell</a> at 0, the tag closes at 15, the title starts at 16
        // and "</a>" is at 20, so the four characters "Cell" are counted.
        const std::size_t from = contents.find('>', at + 7) + 1;
        ++entries[contents.substr(from, contents.find("</a>", from) - from)];
    }
    // Without this floor a change in the list's markup would leave the map empty and the loop
    // below would pass without checking a title.
    EXPECT_GT(entries.size(), 500u);
    for (const auto& [title, count] : entries) {
        EXPECT_EQ(count, 1) << title;
    }
    EXPECT_EQ(entries.count("Cyclic Voltammetry Parameters (CCvZoA)"), 1u);
}

TEST(HelpBook, EveryDialogWithAHelpButtonHasItsFieldsOnItsPage)
{
    const HelpBook book;
    int dialogs = 0;
    for (const plat::DialogTemplate* form : EveryDialogTemplate()) {
        if (!HasHelpButton(*form)) {
            continue;
        }
        ++dialogs;
        const HelpBook::Page* page = book.Find(kResourceHelpBase + form->id);
        ASSERT_NE(page, nullptr) << form->caption;
        for (const plat::ControlTemplate& control : form->controls) {
            if (control.kind == plat::ControlKind::Edit && !control.label.empty()) {
                // The label loses its mnemonic before it is escaped. In the other order "&Scan"
                // would become "&amp;Scan", and dropping the ampersand would then leave
                // "amp;Scan".
                EXPECT_NE(page->body.find(helptext::Escape(helptext::PlainLabel(control.label))), std::string::npos)
                    << form->caption << ": " << control.label;
            }
        }
    }
    // Keeps the test from passing on nothing should the templates or their Help buttons no longer
    // be found.
    EXPECT_GT(dialogs, 100);
}

// The ranges shown are the ones the dialogs refuse by, worded as their prompts.
TEST(HelpBook, TechniqueFieldsShowTheRangesTheirDialogsCheck)
{
    const HelpBook book;
    for (const TechniqueClassEntry& entry : TechniqueClasses()) {
        const TechniqueTableFacts facts = entry.facts();
        const HelpBook::Page* page = book.Find(kResourceHelpBase + facts.dialogTemplate->id);
        ASSERT_NE(page, nullptr) << entry.className;
        for (const TechniqueFieldFacts& field : facts.fields) {
            // Unbounded fields and fields of a kind other than Real are left out; no range text is
            // expected for them here.
            if (!field.bounded || field.kind != plat::FieldKind::Real) {
                continue;
            }
            // The bounds are narrowed to float before formatting, and the prompt is cut to its
            // middle: "Enter a number between 1 and 5." is looked for as "a number between 1 and
            // 5".
            const std::string range = helptext::WithoutEnterAndStop(plat::DataExchange::RangePrompt(
                static_cast<float>(field.minimum), static_cast<float>(field.maximum)));
            EXPECT_NE(page->body.find(range), std::string::npos) << entry.className << " " << field.controlId;
        }
    }
}

TEST(HelpBook, TheMacroPageListsEveryKeywordOfTheChecker)
{
    const HelpBook book;
    const HelpBook::Page* page = book.Find(kCommandHelpBase + kIdMacroCommand);
    ASSERT_NE(page, nullptr);
    for (const MacroCheckRow& row : MacroCheckRows()) {
        // The whole table cell is matched, so a keyword that merely occurs inside a longer one or
        // in running text does not count as listed.
        EXPECT_NE(page->body.find("<td>" + std::string(row.name) + "</td>"), std::string::npos) << row.name;
        if (row.rule == MacroCheckRule::Range) {
            EXPECT_NE(page->body.find(helptext::WithoutEnterAndStop(
                          plat::DataExchange::RangePrompt(row.minimum, row.maximum))),
                      std::string::npos)
                << row.name;
        }
    }
}

TEST(HelpBookText, EscapesAndPlainLabels)
{
    EXPECT_EQ(helptext::Escape("a<b & \"c\">"), "a&lt;b &amp; &quot;c&quot;&gt;");
    // A single ampersand marks the mnemonic and is dropped, while a doubled one stands for a
    // literal ampersand and becomes one.
    EXPECT_EQ(helptext::PlainLabel("&Scan Rate (V/s)"), "Scan Rate (V/s)");
    EXPECT_EQ(helptext::PlainLabel("Save && Exit"), "Save & Exit");
    EXPECT_EQ(helptext::WithoutEnterAndStop("Enter a number between 1 and 5."), "a number between 1 and 5");
}

TEST(HelpPages, APageIsNamedByItsTopicInTheFolderBesideTheHelpFile)
{
    const std::filesystem::path help = "/opt/izlab/bin/izlab.html";
    // Topic 0 maps to the help file itself; other topics map to a numbered page in the folder
    // named after the file's stem with "-help" added.
    EXPECT_EQ(plat::HelpTopicPage(help, 0), help);
    EXPECT_EQ(plat::HelpTopicPage(help, 131216), "/opt/izlab/bin/izlab-help/131216.html");
    EXPECT_EQ(plat::HelpPageFolder(help), "/opt/izlab/bin/izlab-help");
}

// The help written beside the program, opened through the program's own objects.
class ShippedHelp : public testing::Test {
protected:
    // The members are built before this body runs, so the program folder, the profile and the
    // written book are in place before a test opens help. The write is checked with EXPECT because
    // the ASSERT macros cannot be used in a constructor.
    ShippedHelp() : frame(frameHost)
    {
        apptest::UseProgramFolder(folder);
        app.SetupProfile();
        std::string error;
        EXPECT_TRUE(HelpBook().Write(HelpFile(), error)) << error;
        plat::InstallDialogHelpHandler(&ShowDialogHelp);
    }
    // Takes the handler out again, so that it does not stay installed for tests that run after
    // this fixture.
    ~ShippedHelp() override { plat::InstallDialogHelpHandler(nullptr); }

    std::filesystem::path HelpFile() const { return folder.Path() / "izlab.html"; }

    // The one request made, whose page must exist; no message box.
    void ExpectOpened(int topic)
    {
        // Requests accumulate, so this helper fits a test's first request alone. The fatal check
        // guards the index below, but it returns from the helper, not from the calling test.
        ASSERT_EQ(TestUi().HelpRequests().size(), 1u);
        EXPECT_EQ(TestUi().HelpRequests()[0].topic, topic);
        EXPECT_EQ(TestUi().HelpRequests()[0].helpFile, HelpFile());
        EXPECT_TRUE(std::filesystem::exists(plat::HelpTopicPage(HelpFile(), topic)));
        EXPECT_TRUE(TestUi().Messages().empty());
    }

    // Declaration order matters: app's path is built from folder, and app and frame are given
    // their hosts, so these must be constructed first and destroyed last.
    apptest::TempFolder folder;
    apptest::FakeHost appHost;
    CIzApp app{appHost, folder.Path() / "izlab"};
    apptest::FakeFrameHost frameHost;
    CMainFrame frame;
};

TEST_F(ShippedHelp, EveryTopicHasItsPageOnDisk)
{
    // The program's own idea of the help path must agree with the place the fixture wrote to;
    // otherwise the files checked below would not be the ones it opens.
    ASSERT_EQ(app.GetHelpFilePath(), HelpFile());
    for (const auto& [topic, text] : EveryTopic()) {
        EXPECT_TRUE(std::filesystem::exists(plat::HelpTopicPage(HelpFile(), topic))) << topic;
    }
}

TEST_F(ShippedHelp, ATechniqueDialogsHelpButtonOpensItsPage)
{
    CLsvZoA dialog;
    // The script is keyed by the dialog's id and must be set before DoModal, which plays it.
    // Cancel follows the Help click so that the modal call returns.
    TestDialogs().Script(608, HeadlessDialogScript().Click(plat::kIdHelp).PressCancel());
    dialog.DoModal();
    ExpectOpened(kResourceHelpBase + 608);
}

// Every dialog class with a Help button, built as the program builds it: the button opens the page
// of the dialog's own template, which names it. (Dialogs that look for the instrument when they
// open say that there is none first; the test fixtures of the registry are not the program's.)
TEST_F(ShippedHelp, EveryHelpButtonOpensThePageOfItsDialog)
{
    const HelpBook book;
    const std::vector<const plat::DialogTemplate*> programTemplates = EveryDialogTemplate();
    int pressed = 0;
    for (const DialogClass& dialogClass : AllDialogClasses()) {
        const std::unique_ptr<RegisteredDialog> made = dialogClass.make();
        plat::Dialog& dialog = made->Dialog();
        // The actuator panel closes at once when its link finds no instrument.
        if (!HasHelpButton(dialog.Template()) || dialogClass.name.ends_with("Fixture") || dialogClass.name == "CProbeZaB") {
            continue;
        }
        // Compares addresses, not contents: the dialog must use the very template object that the
        // book's topics are drawn from.
        EXPECT_NE(std::find(programTemplates.begin(), programTemplates.end(), &dialog.Template()),
                  programTemplates.end())
            << dialogClass.name << " is missing from the dialog lists";
        // Answers queued ahead for boxes a dialog may raise while opening, such as the one saying
        // that no instrument was found.
        for (int box = 0; box < 4; ++box) {
            TestUi().QueueMessageResult(plat::MessageResult::Ok);
        }
        TestDialogs().Script(dialog.Id(), HeadlessDialogScript().Click(plat::kIdHelp).PressCancel());
        dialog.DoModal();
        ++pressed;
        ASSERT_EQ(TestUi().HelpRequests().size(), 1u) << dialogClass.name;
        const int topic = TestUi().HelpRequests().back().topic;
        EXPECT_EQ(topic, kResourceHelpBase + dialog.Id()) << dialogClass.name;
        EXPECT_TRUE(std::filesystem::exists(plat::HelpTopicPage(HelpFile(), topic))) << dialogClass.name;
        // Other boxes are tolerated here; one captioned "Help" is what a missing page produces, so
        // it fails the dialog.
        for (const plat::MessageRequest& message : TestUi().Messages()) {
            EXPECT_NE(message.caption, "Help") << dialogClass.name << ": " << message.text;
        }
        const HelpBook::Page* page = book.Find(topic);
        ASSERT_NE(page, nullptr) << dialogClass.name;
        EXPECT_NE((page->title + page->body).find(helptext::Escape(dialog.Template().caption)), std::string::npos)
            << dialogClass.name;
        // Clears the recorded requests and messages, without which the next dialog would find more
        // than one request.
        TestUi().Reset();
    }
    EXPECT_GT(pressed, 100);
}

// A dialog whose class has no help of its own opens its template's topic too.
TEST_F(ShippedHelp, AnAnalysisDialogsHelpButtonOpensItsPage)
{
    CCalib dialog;
    TestDialogs().Script(CalibTemplate().id, HeadlessDialogScript().Click(plat::kIdHelp).PressCancel());
    dialog.DoModal();
    ExpectOpened(kResourceHelpBase + CalibTemplate().id);
}

TEST_F(ShippedHelp, F1AndHelpTopicsOpenTheMenusAndTheContents)
{
    frame.HtmlHelp(kResourceHelpBase + kMenuDocument, CMainFrame::kHtmlHelpContext);
    ExpectOpened(kResourceHelpBase + kMenuDocument);
    // Opens the contents, topic 0. The first request is still recorded, so this one is checked at
    // index 1 instead of through ExpectOpened.
    frame.HtmlHelp(0, 0);
    ASSERT_EQ(TestUi().HelpRequests().size(), 2u);
    EXPECT_EQ(TestUi().HelpRequests()[1].topic, 0);
}

TEST_F(ShippedHelp, ViewEquationsOpensTheTechniquesEquations)
{
    CEquationHelp help;
    help.m_technique = TechId::CV;
    help.ShowForTechnique();
    ExpectOpened(139266);
}

TEST_F(ShippedHelp, AMissingPageIsSaidAndNothingOpens)
{
    const std::filesystem::path page = plat::HelpTopicPage(HelpFile(), kResourceHelpBase + 608);
    // The fixture has already written this page, so removing it leaves the rest of the help in
    // place and tests the lookup of one page at the moment of the click.
    std::filesystem::remove(page);
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    CLsvZoA dialog;
    TestDialogs().Script(608, HeadlessDialogScript().Click(plat::kIdHelp).PressCancel());
    dialog.DoModal();
    EXPECT_TRUE(TestUi().HelpRequests().empty());
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages()[0].caption, "Help");
    EXPECT_EQ(TestUi().Messages()[0].text, plat::MissingHelpPageText(page));
}

TEST_F(ShippedHelp, AboutNamesWhereTheHelpIs)
{
    // The file exists here, so the line ends with the path; the call below, given a path that does
    // not exist, gets " (not found)" added.
    TestDialogs().Script(kIddAbout, HeadlessDialogScript()
                                        .ExpectText(kIdcAboutHelp, "Help: " + HelpFile().string())
                                        .PressOk());
    app.OnAppAbout();
    EXPECT_EQ(CAboutDlg::HelpLine("/nowhere/izlab.html"), "Help: /nowhere/izlab.html (not found)");
}

}  // namespace
