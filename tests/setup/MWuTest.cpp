/*
 * Runs the technique chooser through headless scripts and checks its list, its tree, the technique
 * it returns and the settings it keeps. The script is queued first and DoModal then plays its
 * steps in order, with lambdas for what the script has no step for, such as walking the tree. The
 * chooser takes its view mode and expanded categories from globals, and these are also what passes
 * from one chooser to the next. The later tests start an application around it, because there the
 * same globals are saved to and loaded from a profile, and help has a file to open.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/HelpBook.h"
#include "app/IniSection.h"
#include "app/IzApp.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "platform/headless/HeadlessUi.h"
#include "res/TechniqueChooserTemplate.h"
#include "setup/MWu.h"
#include "setup/SetupGlobals.h"
#include "techdlg/TechniqueHelp.h"
#include "tests/TestEnvironment.h"
#include "tests/app/AppTestSupport.h"

namespace {

using plat::HeadlessDialogScript;

// Returns the direct children in tree order, so comparing the result with a list checks the order
// as well as the names.
std::vector<std::string> ChildTexts(const plat::Dialog& dialog, plat::TreeItem parent)
{
    std::vector<std::string> texts;
    for (const plat::TreeItem item : dialog.TreeChildren(kIdcChooserTree, parent)) {
        texts.push_back(dialog.TreeNodeAt(kIdcChooserTree, item).text);
    }
    return texts;
}

// Returns the first child with this text. A missing one is recorded as a failure but does not stop
// the test, so the caller goes on with the root item.
plat::TreeItem ChildNamed(const plat::Dialog& dialog, plat::TreeItem parent, const std::string& text)
{
    for (const plat::TreeItem item : dialog.TreeChildren(kIdcChooserTree, parent)) {
        if (dialog.TreeNodeAt(kIdcChooserTree, item).text == text) {
            return item;
        }
    }
    ADD_FAILURE() << "no tree item " << text;
    return plat::kTreeRoot;
}

TEST(TechniqueChooser, OffersFiveTechniquesInThreeCategories)
{
    CMWu chooser;
    // The rows hold techniques 0, 1, 6, 7 and 26 in that order, so 6 has to come up as row 2.
    chooser.m_technique = 6;
    TestDialogs().Script(
        kIddTechniqueChooser,
        HeadlessDialogScript()
            .ExpectItems(kIdcChooserList,
                         {"CV - Cyclic Voltammetry", "LSV - Linear Sweep Voltammetry",
                          "DPV - Differential Pulse Voltammetry", "NPV - Normal Pulse Voltammetry",
                          "OCPT - Open Circuit Potential - Time"})
            .ExpectSelection(kIdcChooserList, 2)
            .ExpectVisible(kIdcPolarographicMode, false)
            .ExpectVisible(kIdcChooserTree, false)
            .ExpectFocus(kIdcChooserList)
            .ExpectCheck(kIdcUseAsDefault, 0)
            .Run([](plat::Dialog& dialog) {
                // The tree is filled and has its selection even while the list is the visible
                // view.
                EXPECT_EQ(ChildTexts(dialog, plat::kTreeRoot),
                          (std::vector<std::string>{"Potential Sweep", "Potential Step/Pulse", "Time-Based"}));
                const plat::TreeItem pulse = ChildNamed(dialog, plat::kTreeRoot, "Potential Step/Pulse");
                EXPECT_EQ(ChildTexts(dialog, pulse), (std::vector<std::string>{"DPV - Differential Pulse Voltammetry",
                                                                               "NPV - Normal Pulse Voltammetry"}));
                const plat::TreeItem selected = dialog.SelectedTreeItem(kIdcChooserTree);
                // A technique's node carries its code and a category's node carries kNone, which
                // is what tells the two apart when a node is selected.
                EXPECT_EQ(dialog.TreeNodeAt(kIdcChooserTree, selected).data, 6);
                EXPECT_EQ(dialog.TreeNodeAt(kIdcChooserTree, pulse).data, CMWu::kNone);
            })
            .ExpectText(kIdcChooserName, "DPV - Differential Pulse Voltammetry")
            .PressOk());
    EXPECT_EQ(chooser.DoModal(), plat::kIdOk);
    EXPECT_EQ(chooser.m_technique, 6);
    EXPECT_GT(chooser.CurrentLayout().listHeight, 0);
}

// Pressing OK on a category shows a message and leaves the dialog open; the script goes on in the
// same dialog, picks a technique and presses OK again.
TEST(TechniqueChooser, ACategoryIsNoTechnique)
{
    g_viewAsTree = 1;
    CMWu treeChooser;
    // Answers the message box that the first OK brings up.
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    TestDialogs().Script(kIddTechniqueChooser,
                         HeadlessDialogScript()
                             .ExpectVisible(kIdcChooserTree)
                             .ExpectFocus(kIdcChooserTree)
                             .Run([](plat::Dialog& dialog) {
                                 const plat::TreeItem sweep = ChildNamed(dialog, plat::kTreeRoot, "Potential Sweep");
                                 // Selecting a category also clears the hidden list's selection
                                 // and the name, so no earlier technique can be accepted by
                                 // mistake.
                                 EXPECT_TRUE(dialog.UserSelectTreeItem(kIdcChooserTree, sweep));
                             })
                             .ExpectSelection(kIdcChooserList, -1)
                             .ExpectText(kIdcChooserName, "")
                             .PressOk()
                             .Run([](plat::Dialog& dialog) {
                                 // This category has a single technique, the one in list row 4, so
                                 // its first child gives 26.
                                 const plat::TreeItem time = ChildNamed(dialog, plat::kTreeRoot, "Time-Based");
                                 EXPECT_TRUE(dialog.UserSelectTreeItem(
                                     kIdcChooserTree, dialog.TreeChildren(kIdcChooserTree, time).front()));
                             })
                             .ExpectSelection(kIdcChooserList, 4)
                             .PressOk());
    EXPECT_EQ(treeChooser.DoModal(), plat::kIdOk);
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages()[0].text, "Please select a technique.");
    EXPECT_EQ(treeChooser.m_technique, 26);
}

TEST(TechniqueChooser, DoubleClicksChooseOrExpand)
{
    g_viewAsTree = 1;
    CMWu chooser;
    TestDialogs().Script(kIddTechniqueChooser,
                         HeadlessDialogScript()
                             .Run([](plat::Dialog& dialog) {
                                 const plat::TreeItem sweep = ChildNamed(dialog, plat::kTreeRoot, "Potential Sweep");
                                 // On a category a double click expands the node and the dialog
                                 // stays open. On a technique it ends the dialog as OK does, which
                                 // is why this script has no PressOk.
                                 EXPECT_TRUE(dialog.UserDoubleClick(kIdcChooserTree, sweep));
                                 EXPECT_TRUE(dialog.TreeNodeAt(kIdcChooserTree, sweep).expanded);
                                 EXPECT_FALSE(dialog.IsEnded());
                                 const plat::TreeItem lsv = dialog.TreeChildren(kIdcChooserTree, sweep).back();
                                 EXPECT_TRUE(dialog.UserDoubleClick(kIdcChooserTree, lsv));
                             }));
    EXPECT_EQ(chooser.DoModal(), plat::kIdOk);
    EXPECT_EQ(chooser.m_technique, 1);
    // The key is the category's name without its spaces.
    EXPECT_EQ(g_categoryExpanded["PotentialSweep"], 1);
    EXPECT_EQ(g_categoryExpanded["Time-Based"], 0);
    // Uses count because operator[] would insert the missing key. A category with no offered
    // technique gets no entry.
    EXPECT_EQ(g_categoryExpanded.count("Specialty"), 0u);

    g_viewAsTree = 0;
    CMWu again;
    TestDialogs().Script(kIddTechniqueChooser, HeadlessDialogScript()
                                                   .Run([](plat::Dialog& dialog) {
                                                       const plat::TreeItem sweep =
                                                           ChildNamed(dialog, plat::kTreeRoot, "Potential Sweep");
                                                       // The second chooser is a new object, so the
                                                       // expanded state can only have come through
                                                       // g_categoryExpanded.
                                                       EXPECT_TRUE(dialog.TreeNodeAt(kIdcChooserTree, sweep).expanded);
                                                   })
                                                   .DoubleClick(kIdcChooserList, 3));
    // A double click in the list also ends with OK; row 3 is technique 7.
    EXPECT_EQ(again.DoModal(), plat::kIdOk);
    EXPECT_EQ(again.m_technique, 7);
}

TEST(TechniqueChooser, CheckBoxesChangeTheSettingsOnlyOnOk)
{
    {
        // The view switches as soon as its box is clicked, but the settings wait for OK, so Cancel
        // leaves the globals as they were. The chooser is destroyed before they are read, which
        // would also show a write from its destructor.
        CMWu chooser;
        TestDialogs().Script(kIddTechniqueChooser, HeadlessDialogScript()
                                                       .Choose(kIdcChooserList, 1)
                                                       .Click(kIdcViewAsTree)
                                                       .ExpectVisible(kIdcChooserTree)
                                                       .Click(kIdcRunPromptAfterParams)
                                                       .Click(kIdcUseAsDefault)
                                                       .PressCancel());
        EXPECT_EQ(chooser.DoModal(), plat::kIdCancel);
    }
    EXPECT_EQ(g_viewAsTree, 0);
    EXPECT_EQ(g_runNow, 0);
    EXPECT_EQ(g_defaultTechnique, 0);
    {
        CMWu chooser;
        TestDialogs().Script(kIddTechniqueChooser, HeadlessDialogScript()
                                                       .Choose(kIdcChooserList, 1)
                                                       .Click(kIdcViewAsTree)
                                                       .Click(kIdcRunPromptAfterParams)
                                                       .Click(kIdcShowOnStartup)
                                                       .Click(kIdcShowForNewDocuments)
                                                       .Click(kIdcAlwaysConfirmParameters)
                                                       .Click(kIdcUseAsDefault)
                                                       .PressOk());
        EXPECT_EQ(chooser.DoModal(), plat::kIdOk);
    }
    EXPECT_EQ(g_viewAsTree, 1);
    EXPECT_EQ(CMWu::GetRunNow(), 1);
    EXPECT_EQ(CMWu::GetShowOnStartup(), 1);
    EXPECT_EQ(CMWu::GetShowOnNewDocument(), 1);
    EXPECT_EQ(CMWu::GetAlwaysShowParams(), 1);
    EXPECT_EQ(g_defaultTechnique, 1);
    EXPECT_EQ(CMWu::GetDefaultTechnique(), 1);
    // A stored default that the chooser does not offer is read back as technique 0.
    g_defaultTechnique = 15;
    EXPECT_EQ(CMWu::GetDefaultTechnique(), 0);
}

// Checks the lookups without opening the dialog, with techniques that are not offered among the
// inputs.
TEST(TechniqueChooser, OfferedTechniquesRowsAndHelpContexts)
{
    CMWu probe;
    for (const int technique : {0, 1, 6, 7, 26}) {
        probe.m_technique = technique;
        EXPECT_EQ(probe.IsTechniqueOffered(), 1);
    }
    // 65537 is 0x10001, whose low 16 bits are 1, an offered technique: a code cut to 16 bits would
    // pass wrongly.
    for (const int technique : {2, 3, 15, 27, 44, 65537, -1}) {
        probe.m_technique = technique;
        EXPECT_EQ(probe.IsTechniqueOffered(), 0);
    }
    EXPECT_EQ(CMWu::RowOfTechnique(26), 4);
    // Without a row of its own a technique gets row 0, so a caller that needs to know the
    // difference must ask IsTechniqueOffered first.
    EXPECT_EQ(CMWu::RowOfTechnique(15), 0);
    EXPECT_EQ(CMWu::TechniqueOfRow(3), 7);
    EXPECT_EQ(CMWu::TechniqueOfRow(CMWu::kNone), CMWu::kNone);
    EXPECT_EQ(CMWu::HelpContextOf(0), 0x20000 + 144);
    EXPECT_EQ(CMWu::HelpContextOf(44), 0x20000 + 888);
    // Codes without a topic, whether inside the range of techniques or just past it, give the bare
    // base. No selection at all has a topic of its own, 263.
    EXPECT_EQ(CMWu::HelpContextOf(31), 0x20000);
    EXPECT_EQ(CMWu::HelpContextOf(45), 0x20000);
    EXPECT_EQ(CMWu::HelpContextOf(CMWu::kNone), 0x20000 + 263);
    EXPECT_EQ(CMWu::CategoryKey(CMWu::CategoryOf(43)), "Galvanostatic(controlledcurrent)");
    // Techniques that are not offered still have a category, and 31 ends up in Other.
    EXPECT_EQ(CMWu::CategoryKey(CMWu::CategoryOf(31)), "Other");
    EXPECT_EQ(CMWu::CategoryKey(CMWu::CategoryOf(44)), "AlternatingCurrent(AC)");
}

// Pins the arithmetic of the layout with plain numbers, so no dialog is needed. The three calls
// vary the height, then the counts of rows and categories.
TEST(TechniqueChooser, SizingFollowsRowsAndCategories)
{
    const CMWu::Layout three = CMWu::ComputeLayout(300, 120, 236, 5, 3, 90, 10);
    EXPECT_EQ(three.dialogHeight, 121 + 46 - 32);
    EXPECT_EQ(three.listHeight, 54 - 25);
    EXPECT_EQ(three.columnWidth, 230);
    // The same 54 as in the list height, plus 50. In the taller case below it is 181 plus 50, and
    // the dialog height there builds on that 231.
    EXPECT_EQ(three.polarographicY, 104);
    EXPECT_EQ(three.viewAsTreeX, 115);
    const CMWu::Layout tall = CMWu::ComputeLayout(300, 400, 236, 5, 3, 90, 10);
    EXPECT_EQ(tall.polarographicY, 181 + 50);
    EXPECT_EQ(tall.dialogHeight, 231 + 10 + 4);
    const CMWu::Layout many = CMWu::ComputeLayout(300, 120, 236, 40, 7, 90, 10);
    // 17 less than the 230 of the five-row case, at the same list width of 236.
    EXPECT_EQ(many.columnWidth, 213);
    // The height follows the 40 rows plus one: 120 x 41 / 26.5 is 185.66, cut to 185, less 25
    // gives 160. The cut must come before the subtraction, as it does here.
    EXPECT_EQ(many.listHeight, static_cast<int>(120.0 * 41 / 26.5) - 25);
}

// No application is started in this test and no help file is written, so the button has to be
// disabled.
TEST(TechniqueChooser, WithoutAHelpFileTechHelpIsDisabled)
{
    CMWu chooser;
    TestDialogs().Script(kIddTechniqueChooser, HeadlessDialogScript().ExpectEnabled(kIdcTechniqueHelp, false).PressCancel());
    chooser.DoModal();
    EXPECT_TRUE(TestUi().HelpRequests().empty());
}

// Runs the chooser inside an application whose files lie in a temporary folder. Tests call Start
// and Exit themselves, not through SetUp, so that one test can start twice on the same folder and
// see what was kept.
class ChooserWithApplication : public testing::Test {
protected:
    ChooserWithApplication() { apptest::QuickCalibration(); }

    void Start()
    {
        app = std::make_unique<CIzApp>(host, folder.Path() / "izlab");
        // A failed assertion returns from Start alone: the settings are then not loaded, but the
        // calling test continues.
        ASSERT_TRUE(app->InitInstance({}));
        CMWu::LoadSettings();
    }
    // The settings are saved while the application still exists, and the documents go before it
    // does. The globals are reset last, so after the next Start their values must come from the
    // profile.
    void Exit()
    {
        CMWu::SaveSettings();
        app->ExitInstance();
        host.documents.clear();
        app.reset();
        ResetSetupGlobals();
    }

    // Members are destroyed in reverse order, so the folder and the host outlive the application
    // that was given them.
    apptest::TempFolder folder;
    apptest::FakeHost host;
    std::unique_ptr<CIzApp> app;
};

TEST_F(ChooserWithApplication, ProfileRoundTrip)
{
    Start();
    g_showOnStartup = 1;
    g_runNow = 1;
    g_viewAsTree = 1;
    g_defaultTechnique = 7;
    g_categoryExpanded["PotentialSweep"] = 1;
    // A collapsed category is stored as well, as 0, and not left out.
    g_categoryExpanded["Time-Based"] = 0;
    Exit();
    {
        Start();
        CIniSection profile("CMWu");
        // Every key is followed by a bar, the last one too; the loading code relies on that
        // closing bar.
        EXPECT_EQ(profile.GetString("Categories", ""), "PotentialSweep|Time-Based|");
        // The fallback of -1 tells a missing entry from a stored 0.
        EXPECT_EQ(profile.GetInt("ExpandCategoryPotentialSweep", -1), 1);
        EXPECT_EQ(profile.GetInt("ExpandCategoryTime-Based", -1), 0);
        EXPECT_EQ(profile.GetInt("ShowOnNewDocument", -1), 0);
    }
    EXPECT_EQ(CMWu::GetShowOnStartup(), 1);
    EXPECT_EQ(CMWu::GetRunNow(), 1);
    EXPECT_EQ(g_viewAsTree, 1);
    EXPECT_EQ(CMWu::GetDefaultTechnique(), 7);
    CMWu chooser;
    chooser.m_technique = 0;
    TestDialogs().Script(kIddTechniqueChooser,
                         HeadlessDialogScript()
                             .ExpectVisible(kIdcChooserTree)
                             .Run([](plat::Dialog& dialog) {
                                 const plat::TreeItem sweep = ChildNamed(dialog, plat::kTreeRoot, "Potential Sweep");
                                 const plat::TreeItem time = ChildNamed(dialog, plat::kTreeRoot, "Time-Based");
                                 // The saved states reach the nodes of a new chooser: 1 opens the
                                 // category, 0 keeps it closed.
                                 EXPECT_TRUE(dialog.TreeNodeAt(kIdcChooserTree, sweep).expanded);
                                 EXPECT_FALSE(dialog.TreeNodeAt(kIdcChooserTree, time).expanded);
                             })
                             .PressCancel());
    chooser.DoModal();
    Exit();
}

// Of the four pieces in the string just Specialty survives. The empty one and a=b are dropped, and
// Other is dropped because no bar closes it, although its own entry says 1.
TEST_F(ChooserWithApplication, CategoriesStringEndsAtItsLastBarAndDropsDamagedKeys)
{
    Start();
    CIniSection profile("CMWu");
    profile.WriteString("Categories", "Specialty||a=b|Other");
    profile.WriteInt("ExpandCategorySpecialty", 1);
    profile.WriteInt("ExpandCategoryOther", 1);
    // Start has already loaded once, so the globals are emptied to make the second load show the
    // edited string alone.
    ResetSetupGlobals();
    CMWu::LoadSettings();
    // The size has to be checked first, because operator[] on the next line would add a missing
    // key.
    EXPECT_EQ(g_categoryExpanded.size(), 1u);
    EXPECT_EQ(g_categoryExpanded["Specialty"], 1);
    Exit();
}

TEST_F(ChooserWithApplication, TechHelpOpensTheTopicOfTheSelection)
{
    std::string helpError;
    // The help file is written before Start, under the name the application is expected to open;
    // in this test the button is enabled.
    ASSERT_TRUE(HelpBook().Write(folder.Path() / "izlab.html", helpError)) << helpError;
    Start();
    CMWu chooser;
    TestDialogs().Script(kIddTechniqueChooser, HeadlessDialogScript()
                                                   .ExpectEnabled(kIdcTechniqueHelp)
                                                   .Click(kIdcTechniqueHelp)
                                                   .Choose(kIdcChooserList, 2)
                                                   .Click(plat::kIdHelp)
                                                   .PressCancel());
    chooser.DoModal();
    // The script clicks help twice but three requests are expected. The first is the topic of
    // technique 0, the row selected at the start, and the last has the offset 263 that
    // HelpContextOf gives for no selection.
    ASSERT_EQ(TestUi().HelpRequests().size(), 3u);
    EXPECT_EQ(TestUi().HelpRequests()[0].topic, 0x20000 + 144);
    EXPECT_EQ(TestUi().HelpRequests()[1].topic, 0x20000 + 148);
    EXPECT_EQ(TestUi().HelpRequests()[2].topic, kTechniqueHelpBase + 263);
    // Compares the name alone, since the folder is a temporary one.
    EXPECT_EQ(TestUi().HelpRequests()[0].helpFile.filename(), "izlab.html");
    Exit();
}

}  // namespace
