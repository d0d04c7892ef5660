// Present, overlay and parallel plots through a real document: the file choice, the replot lists,
// Replot and the Manage dialog. The view's drawing is stood in for by DrawLikeTheView, which
// reports every file it would draw as the view does.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/DocCommandTarget.h"
#include "app/DocGlobals.h"
#include "app/IzDoc.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "platform/headless/HeadlessUi.h"
#include "res/CommandIds.h"
#include "res/PlotDialogTemplates.h"
#include "tests/TestEnvironment.h"
#include "tests/app/AppTestSupport.h"
#include "view/ViewHooks.h"

namespace {

namespace fs = std::filesystem;
using plat::HeadlessDialogScript;
using Paths = std::vector<fs::path>;

// These select the branch in DrawLikeTheView and are not values of m_displayMode, where overlay is
// 1 and parallel is 2.
constexpr std::int32_t kOverlay = 0;
constexpr std::int32_t kParallel = 1;

// A CV of n points as a document's present data.
void MakeCv(CIzDoc& doc, std::int32_t n, float scale)
{
    // X climbs by 0.01 a point and y by scale, so 20 points end at x = 0.19 and y = 19 * scale.
    // Files use 1e-6 and the present data 2e-6, which keeps the two curves apart.
    ExperimentParams& p = doc.m_params;
    p.technique = 0;
    p.pointCount = n;
    p.initE = 0.0f, p.highE = 1.0f, p.lowE = -1.0f, p.initPolarity = 1.0f;
    p.sampleIntervalUsed = 0.01f;
    p.segments = 1.0f;
    p.segmentFrom = p.segmentTo = 1;
    for (std::int32_t i = 0; i < n; ++i) {
        doc.m_xRaw[static_cast<std::size_t>(i)] = 0.01f * static_cast<float>(i);
        doc.m_yRaw[static_cast<std::size_t>(i)] = scale * static_cast<float>(i);
    }
    // Comes last, so that the header is taken from the finished parameters.
    doc.CopyParamsToHeader();
}

// Sends menu commands to a real document while the headless UI supplies the answers. A test sets
// up present data and files, queues the dialog results, runs the command and then looks at three
// things: the saved selection in m_overlayFolder, the replot lists, and the number of redraws
// asked for. Replot lists grow when files are drawn, so tests that need them filled call
// DrawLikeTheView or assign them directly.
class OverlayPlots : public testing::Test {
protected:
    OverlayPlots()
    {
        apptest::QuickCalibration();
        apptest::UseProgramFolder(folder);
        // Global flag, set to a known value because an earlier test may have changed it.
        g_overrideWarning = 0;
        // Stands where a view would be told to repaint and merely counts the requests, so a test
        // can tell "drawn once" from "left alone".
        g_viewHooks.updateAllViews = [this](CIzDoc&) { ++redraws; };
        doc = std::make_unique<CIzDoc>();
    }

    // A data file of a CV at the path (its folder made when needed).
    fs::path DataFile(const fs::path& relative)
    {
        const fs::path path = folder.Path() / relative;
        fs::create_directories(path.parent_path());
        CIzDoc source;
        MakeCv(source, 20, 1e-6f);
        // Auto-saving with the full path as base lets the file be written without a save dialog.
        source.m_autoSaving = 1;
        source.m_autoSaveBase = path.string();
        EXPECT_TRUE(source.WriteDataFile());
        // Confirms that the file landed at exactly this path, since the tests later compare and
        // reopen it by name.
        EXPECT_TRUE(fs::exists(path)) << path;
        return path;
    }

    void WithPresentData()
    {
        // Gives the document 20 points and a path, but writes no file: present.bin exists as a
        // name only. The Manage dialog shows that name in its first row.
        MakeCv(*doc, 20, 2e-6f);
        doc->m_dataFilePath = (folder.Path() / "present.bin").string();
    }

    static void Choose(const Paths& paths)
    {
        // Queues one answer for the open-file dialog, so it has to run before the command that
        // opens it. The paths need not exist for the queue itself; a cancelled dialog is queued as
        // std::nullopt instead.
        plat::FileDialogResult result;
        result.paths = paths;
        TestUi().QueueOpenFiles(result);
    }

    void Command(plat::CommandId id)
    {
        DocCommandTarget target(*doc);
        // ASSERT leaves this helper, not the calling test, so the checks after a refused command
        // still run.
        ASSERT_TRUE(target.OnCommand(id));
    }

    // What the view does at each drawing of an overlay or parallel plot: the saved selection into
    // the working list, then per file the path in m_currentFolder and the report to the list.
    void DrawLikeTheView(std::int32_t kind)
    {
        // Filled afresh from the saved selection, so that a second call goes through the same
        // files again.
        doc->m_overlayNames = doc->m_overlayFolder;
        for (std::int32_t i = 0; i < doc->m_fileListCount; ++i) {
            doc->TakeNextSelectedFile();
            kind == kOverlay ? doc->AddToOverlayList() : doc->AddToParallelList();
        }
    }

    // The replot lists hold paths and the selections hold strings in a deque. Both overloads give
    // a plain vector of strings, so one kind of expected value serves for either.
    static std::vector<std::string> Strings(const std::vector<fs::path>& paths)
    {
        std::vector<std::string> texts;
        for (const fs::path& path : paths) texts.push_back(path.string());
        return texts;
    }
    static std::vector<std::string> Strings(const std::deque<std::string>& list) { return {list.begin(), list.end()}; }

    apptest::TempFolder folder;
    std::unique_ptr<CIzDoc> doc;
    int redraws = 0;
};

TEST_F(OverlayPlots, PresentDataPlotShowsThePresentDataAlone)
{
    WithPresentData();
    // Mode and semilog flag start away from zero, so the zeros below are the work of the command.
    doc->m_displayMode = 1;
    doc->m_semilogPlot = 1;
    Command(kIdPresentDataPlot);
    EXPECT_EQ(doc->m_displayMode, 0);
    EXPECT_EQ(doc->m_semilogPlot, 0);
    EXPECT_EQ(redraws, 1);
}

TEST_F(OverlayPlots, PresentDataPlotWithAnEmptyDisplayRangeSaysSo)
{
    // The document is fresh and has no points. The command still leaves overlay mode, but shows a
    // message instead of asking for a redraw.
    doc->m_displayMode = 1;
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    Command(kIdPresentDataPlot);
    EXPECT_EQ(TestUi().Messages().at(0).text, "No data available.");
    EXPECT_EQ(doc->m_displayMode, 0);
    EXPECT_EQ(redraws, 0);
}

TEST_F(OverlayPlots, NewOverlayWithPresentDataDrawsTheChosenFile)
{
    WithPresentData();
    const fs::path a = DataFile("a.bin");
    // Both lists start with an old entry. A new overlay empties both, and does so without a
    // question: no message answer is queued here.
    doc->m_overlayFileList = {"old.bin"};
    doc->m_parallelFileList = {"old.bin"};
    Choose({a});
    Command(kIdNewOverlayPlots);
    const plat::FileDialogRequest& request = TestUi().OpenFileRequests().at(0);
    EXPECT_EQ(request.title, "Overlay Data Display");
    EXPECT_EQ(request.fileName, "*.bin");
    ASSERT_EQ(request.filters.size(), 1u);
    EXPECT_EQ(request.filters[0].patterns, std::vector<std::string>{"*.bin"});
    EXPECT_TRUE(request.multiSelect);
    EXPECT_EQ(doc->m_displayMode, 1);
    EXPECT_EQ(redraws, 1);
    // Counts the chosen files; the present data is not among them.
    EXPECT_EQ(doc->m_fileListCount, 1);
    EXPECT_EQ(Strings(doc->m_overlayFolder), std::vector<std::string>{a.string()});
    // Still empty after the command, because the chosen file enters the list when it is drawn, as
    // the next step shows.
    EXPECT_TRUE(doc->m_overlayFileList.empty());
    EXPECT_TRUE(doc->m_parallelFileList.empty());
    DrawLikeTheView(kOverlay);
    EXPECT_EQ(Strings(doc->m_overlayFileList), std::vector<std::string>{a.string()});
    // Once the list has grown, the document counts as unsaved.
    EXPECT_EQ(doc->m_dataSaved, 0);
}

TEST_F(OverlayPlots, WithoutPresentDataOneFileIsRefused)
{
    const fs::path a = DataFile("a.bin");
    // The old entry shows that the list is emptied even though the command is then refused.
    doc->m_overlayFileList = {"old.bin"};
    Choose({a});
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    Command(kIdNewOverlayPlots);
    const plat::MessageRequest& box = TestUi().Messages().at(0);
    EXPECT_EQ(box.text, "Error: Overlay/Parallel Plot requires 2 or more data files.");
    EXPECT_EQ(box.icon, plat::MessageIcon::Error);
    // The refusal comes before any change of mode, so the plot stays as it was.
    EXPECT_EQ(doc->m_displayMode, 0);
    EXPECT_EQ(redraws, 0);
    EXPECT_TRUE(doc->m_overlayFileList.empty());
}

TEST_F(OverlayPlots, WithoutPresentDataTheFirstOfTwoFilesBecomesThePresentData)
{
    const fs::path a = DataFile("a.bin");
    const fs::path b = DataFile("b.bin");
    Choose({a, b});
    Command(kIdNewOverlayPlots);
    EXPECT_EQ(doc->m_dataFilePath, a.string());
    EXPECT_EQ(doc->m_params.pointCount, 20);
    EXPECT_EQ(doc->m_titleText, "a.bin");
    // Two files were chosen, but a.bin moved into the document itself, which leaves b.bin as the
    // single overlay file.
    EXPECT_EQ(doc->m_fileListCount, 1);
    EXPECT_EQ(Strings(doc->m_overlayFolder), std::vector<std::string>{b.string()});
    EXPECT_EQ(doc->m_displayMode, 1);
    EXPECT_TRUE(TestUi().Messages().empty());
}

TEST_F(OverlayPlots, NewParallelEmptiesOnlyItsOwnList)
{
    WithPresentData();
    const fs::path a = DataFile("a.bin");
    // This entry has to survive, in contrast to a new overlay, which empties the parallel list
    // too.
    doc->m_overlayFileList = {"over.bin"};
    Choose({a});
    Command(kIdNewParallelPlots);
    EXPECT_EQ(TestUi().OpenFileRequests().at(0).title, "Parallel Data Display");
    EXPECT_EQ(Strings(doc->m_overlayFileList), std::vector<std::string>{"over.bin"});
    EXPECT_EQ(doc->m_displayMode, 2);
    DrawLikeTheView(kParallel);
    EXPECT_EQ(Strings(doc->m_parallelFileList), std::vector<std::string>{a.string()});
}

TEST_F(OverlayPlots, NewParallelAsksOnlyInParallelModeOrWithAList)
{
    struct Case {
        const char* name;
        std::int32_t mode;
        bool listed;
        plat::MessageResult answer;
        bool goesOn;
    };
    // The question depends on parallel mode or a filled parallel list; overlay mode with an empty
    // list goes straight to the file dialog. No and Cancel both stop the command.
    const Case cases[] = {
        {"overlay mode, empty list", 1, false, plat::MessageResult::Ok, true},
        {"parallel mode, No", 2, false, plat::MessageResult::No, false},
        {"listed file, Cancel", 0, true, plat::MessageResult::Cancel, false},
        {"listed file, Yes", 0, true, plat::MessageResult::Yes, true},
    };
    const fs::path a = DataFile("a.bin");
    for (const Case& c : cases) {
        // Clears the boxes and file requests recorded by the previous case, since the counts below
        // are per case.
        TestUi().Reset();
        doc = std::make_unique<CIzDoc>();
        WithPresentData();
        doc->m_displayMode = c.mode;
        if (c.listed) doc->m_parallelFileList = {"p.bin"};
        const bool asks = c.mode == 2 || c.listed;
        if (asks) TestUi().QueueMessageResult(c.answer);
        // A file answer is queued just for cases that get as far as the file dialog.
        if (c.goesOn) Choose({a});
        Command(kIdNewParallelPlots);
        ASSERT_EQ(TestUi().Messages().size(), asks ? 1u : 0u) << c.name;
        if (asks) {
            const plat::MessageRequest& box = TestUi().Messages().at(0);
            // The question is 34 characters long; whatever text follows it is left unchecked.
            EXPECT_EQ(box.text.substr(0, 34), "Overwrite existing parallel plots?") << c.name;
            EXPECT_EQ(box.icon, plat::MessageIcon::Warning);
            EXPECT_EQ(box.buttons, plat::MessageButtons::YesNoCancel);
            EXPECT_EQ(box.defaultButton, 1);
        }
        EXPECT_EQ(TestUi().OpenFileRequests().size(), c.goesOn ? 1u : 0u) << c.name;
        // A refused case keeps the mode it started with, for example 2 after No in parallel mode.
        EXPECT_EQ(doc->m_displayMode, c.goesOn ? 2 : c.mode) << c.name;
    }
}

TEST_F(OverlayPlots, ReplotListHoldsAFileOnceAndTellsLetterCaseApart)
{
    WithPresentData();
    const fs::path lower = DataFile("d/a.bin");
    const fs::path upper = DataFile("d/A.bin");
    // Three choices drawn twice make six reports to the list, yet two entries remain: the repeated
    // path counts once, and a.bin and A.bin count as different files.
    Choose({lower, lower, upper});
    Command(kIdNewOverlayPlots);
    DrawLikeTheView(kOverlay);
    DrawLikeTheView(kOverlay);
    EXPECT_EQ(Strings(doc->m_overlayFileList), (std::vector<std::string>{lower.string(), upper.string()}));
}

TEST_F(OverlayPlots, AddDataAppendsTheNewSelectionToTheSavedOne)
{
    WithPresentData();
    const Paths first = {DataFile("d/a.bin"), DataFile("d/b.bin")};
    // A name may hold '|': the selection is a list of paths, not one joined text.
    const Paths added = {DataFile("e/x|1.bin"), DataFile("e/y.bin")};
    Choose(first);
    Command(kIdNewOverlayPlots);
    DrawLikeTheView(kOverlay);
    // Set by hand after the drawing cleared it, so that the check further down shows whether
    // adding files alone changes it.
    doc->m_dataSaved = 1;

    // An empty answer is a cancelled dialog: the count stays at 2 and no second redraw is asked
    // for.
    TestUi().QueueOpenFiles(std::nullopt);
    Command(kIdAddDataToOverlay);
    EXPECT_EQ(doc->m_fileListCount, 2);
    EXPECT_EQ(redraws, 1);

    Choose(added);
    Command(kIdAddDataToOverlay);
    EXPECT_EQ(TestUi().OpenFileRequests().back().title, "Add Data to Overlay");
    // The saved files come first and the added ones follow in the order chosen, giving 2 + 2 = 4.
    const std::vector<std::string> all = {first[0].string(), first[1].string(), added[0].string(), added[1].string()};
    EXPECT_EQ(Strings(doc->m_overlayFolder), all);
    EXPECT_EQ(Strings(doc->m_overlayNames), all);
    EXPECT_EQ(doc->m_fileListCount, 4);
    EXPECT_EQ(doc->m_displayMode, 1);
    EXPECT_EQ(doc->m_overlayFileList.size(), 2u);  // only drawing adds to it
    // The replot list still holds its two entries at this point, so there is nothing new to save.
    EXPECT_EQ(doc->m_dataSaved, 1);
    DrawLikeTheView(kOverlay);
    EXPECT_EQ(Strings(doc->m_overlayFileList), all);
}

TEST_F(OverlayPlots, ReplotDropsMissingFilesAndListsThemInListOrder)
{
    WithPresentData();
    const fs::path a = DataFile("a.bin");
    const fs::path b = DataFile("b.bin");
    const fs::path gone1 = folder.Path() / "gone1.bin";
    const fs::path gone2 = folder.Path() / "gone2.bin";
    // Present and missing files alternate, so the test shows that both the kept files and the
    // reported ones stay in list order.
    doc->m_overlayFileList = {a, gone1, b, gone2};
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    Command(kIdReplotOverlay);
    const plat::MessageRequest& box = TestUi().Messages().at(0);
    EXPECT_EQ(box.text, "The following files could not be found:\n\n" + gone1.string() + "\n" + gone2.string() +
                            "\n\nPress Ctrl+C to copy this information.");
    EXPECT_EQ(box.icon, plat::MessageIcon::Warning);
    EXPECT_EQ(Strings(doc->m_overlayFileList), (std::vector<std::string>{a.string(), b.string()}));
    EXPECT_EQ(Strings(doc->m_overlayFolder), (std::vector<std::string>{a.string(), b.string()}));
    EXPECT_EQ(doc->m_fileListCount, 2);
    // Dropping the two missing entries changed the list, so the document is unsaved.
    EXPECT_EQ(doc->m_dataSaved, 0);
    EXPECT_EQ(doc->m_displayMode, 1);
    EXPECT_EQ(redraws, 1);
}

TEST_F(OverlayPlots, ReplotWithEveryFileMissingChangesNothingOnScreen)
{
    WithPresentData();
    doc->m_parallelFileList = {folder.Path() / "gone.bin"};
    // An arbitrary marker: had the command stored a new selection, the count would no longer be 7.
    doc->m_fileListCount = 7;
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    Command(kIdReplotParallel);
    EXPECT_EQ(TestUi().Messages().size(), 1u);
    // The missing entry is dropped from the list even though nothing is drawn.
    EXPECT_TRUE(doc->m_parallelFileList.empty());
    EXPECT_EQ(doc->m_fileListCount, 7);
    EXPECT_EQ(doc->m_displayMode, 0);
    EXPECT_EQ(redraws, 0);
}

// Runs the Manage dialog from a script over three listed files. Row 0 of the list box is the
// present data, which cannot be selected, moved or removed, so file i starts in row i + 1. The
// dialog works on its own rows: OK stores them in the document, Cancel leaves the document's list
// as it was.
class ManageDialog : public OverlayPlots {
protected:
    void SetUp() override
    {
        WithPresentData();
        files = {DataFile("a.bin"), DataFile("b.bin"), DataFile("c.bin")};
        doc->m_overlayFileList = files;
        // Starts as saved, so that a test can see whether the dialog marked the list as changed.
        doc->m_dataSaved = 1;
    }

    // Builds the expected rows from file indexes, with the present data put in front: {1, 2, 0}
    // stands for present, b, c, a.
    std::vector<std::string> Rows(std::initializer_list<int> order) const
    {
        std::vector<std::string> rows = {doc->m_dataFilePath};
        for (int i : order) rows.push_back(files[static_cast<std::size_t>(i)].string());
        return rows;
    }

    Paths files;
};

// The rows selected in the list box, as the user sees them.
auto SelectedRows(std::vector<int> expected)
{
    // Returned as a function because the check has to run at its place in the script, while the
    // dialog is open. The expected rows are moved into it, so they outlive this call.
    return [expected = std::move(expected)](plat::Dialog& d) {
        EXPECT_EQ(d.SelectedItems(kIdcFileListBox), expected);
    };
}

TEST_F(ManageDialog, MovesKeepTheirRefusalsAndTheMovedRowsSelected)
{
    // Selecting row 0 leaves nothing selected. Row 1 cannot move up past the present data, nor row
    // 3 down past the end. Moving rows 2 and 3 up turns a, b, c into b, c, a with rows 1 and 2
    // selected; moving down restores the order and selects 2 and 3 again. The last step moves a
    // below b, so OK stores b, a, c.
    TestDialogs().Script(kIddFileList, HeadlessDialogScript()
                                           .ExpectCaption("Manage Overlay Files")
                                           .ExpectItems(kIdcFileListBox, Rows({0, 1, 2}))
                                           .SelectItems(kIdcFileListBox, {0})
                                           .Run(SelectedRows({}))
                                           .SelectItems(kIdcFileListBox, {1})
                                           .Click(kIdcFileListMoveUp)
                                           .ExpectItems(kIdcFileListBox, Rows({0, 1, 2}))
                                           .SelectItems(kIdcFileListBox, {3})
                                           .Click(kIdcFileListMoveDown)
                                           .ExpectItems(kIdcFileListBox, Rows({0, 1, 2}))
                                           .SelectItems(kIdcFileListBox, {2, 3})
                                           .Click(kIdcFileListMoveUp)
                                           .ExpectItems(kIdcFileListBox, Rows({1, 2, 0}))
                                           .Run(SelectedRows({1, 2}))
                                           .Click(kIdcFileListMoveDown)
                                           .ExpectItems(kIdcFileListBox, Rows({0, 1, 2}))
                                           .Run(SelectedRows({2, 3}))
                                           .SelectItems(kIdcFileListBox, {1})
                                           .Click(kIdcFileListMoveDown)
                                           .PressOk());
    Command(kIdManageOverlay);
    EXPECT_EQ(Strings(doc->m_overlayFileList), (std::vector<std::string>{files[1].string(), files[0].string(), files[2].string()}));
    EXPECT_EQ(doc->m_dataSaved, 0);
    EXPECT_EQ(doc->m_displayMode, 1);
    EXPECT_EQ(redraws, 1);
}

// The steps the desktop test takes in the real window (PeakAndXYPlotsWindowTest), to the same list.
TEST_F(ManageDialog, TheWindowsStepsLeaveTheSecondAndThirdFile)
{
    // The first two moves are refused at the ends of the list. Moving rows 2 and 3 up gives b, c,
    // a, so removing row 3 takes away a and leaves b and c.
    TestDialogs().Script(kIddFileList, HeadlessDialogScript()
                                           .SelectItems(kIdcFileListBox, {0})
                                           .SelectItems(kIdcFileListBox, {1})
                                           .Click(kIdcFileListMoveUp)
                                           .SelectItems(kIdcFileListBox, {3})
                                           .Click(kIdcFileListMoveDown)
                                           .SelectItems(kIdcFileListBox, {2, 3})
                                           .Click(kIdcFileListMoveUp)
                                           .SelectItems(kIdcFileListBox, {3})
                                           .Click(kIdcFileListRemove)
                                           .PressOk());
    Command(kIdManageOverlay);
    EXPECT_EQ(doc->m_overlayFileList, (std::vector<fs::path>{files[1], files[2]}));
}

TEST_F(ManageDialog, RemovingEveryRowStoresAnEmptyListAndDrawsNothing)
{
    // Removing the three files leaves the row of the present data, which is not part of the stored
    // list.
    TestDialogs().Script(kIddFileList, HeadlessDialogScript()
                                           .SelectItems(kIdcFileListBox, {1, 2, 3})
                                           .Click(kIdcFileListRemove)
                                           .ExpectItems(kIdcFileListBox, Rows({}))
                                           .PressOk());
    Command(kIdManageOverlay);
    EXPECT_TRUE(doc->m_overlayFileList.empty());
    // Emptying the list is a change to save, but with no file left no redraw follows.
    EXPECT_EQ(doc->m_dataSaved, 0);
    EXPECT_EQ(redraws, 0);
}

TEST_F(ManageDialog, OkWithoutChangeKeepsTheSavedState)
{
    TestDialogs().Script(kIddFileList, HeadlessDialogScript().PressOk());
    Command(kIdManageOverlay);
    EXPECT_EQ(doc->m_overlayFileList, files);
    // The order was not touched, so the document stays saved, although OK still draws the overlay
    // once.
    EXPECT_EQ(doc->m_dataSaved, 1);
    EXPECT_EQ(redraws, 1);
}

TEST_F(ManageDialog, CancelKeepsTheListAndAddAppendsFullPaths)
{
    const fs::path added = DataFile("e/x.bin");
    // Queued before the command, since the Add button opens the file dialog while the script is
    // running.
    Choose({added});
    TestDialogs().Script(kIddFileList, HeadlessDialogScript()
                                           .Click(kIdcFileListAdd)
                                           .ExpectItems(kIdcFileListBox, [&] {
                                               // Called on the spot to build the expected rows: the
                                               // present data, the three files and then the added
                                               // file with its full path.
                                               auto rows = Rows({0, 1, 2});
                                               rows.push_back(added.string());
                                               return rows;
                                           }())
                                           .PressCancel());
    Command(kIdManageOverlay);
    EXPECT_EQ(TestUi().OpenFileRequests().at(0).title, "Add Files");
    // The added row was seen in the dialog, but Cancel drops it together with the dialog's other
    // rows.
    EXPECT_EQ(doc->m_overlayFileList, files);
    EXPECT_EQ(redraws, 0);
}

TEST_F(ManageDialog, ParallelListHasItsCaption)
{
    // One entry gives the parallel dialog something to list; the caption is what tells the two
    // uses of the dialog apart.
    doc->m_parallelFileList = {files[0]};
    TestDialogs().Script(kIddFileList, HeadlessDialogScript().ExpectCaption("Manage Parallel Files").PressCancel());
    Command(kIdManageParallel);
}

TEST_F(OverlayPlots, ReplotListsSurviveSaveAndLoadAndARunEmptiesThem)
{
    WithPresentData();
    // The names are deliberately out of alphabetical order and the lists differ in length, so
    // sorting or swapping them would show. The files need not exist, as loading keeps the paths as
    // written.
    doc->m_overlayFileList = {"/d/b.bin", "/d/a.bin"};
    doc->m_parallelFileList = {"/p/z.bin", "/p/y.bin", "/p/x.bin"};
    const fs::path path = folder.Path() / "lists.bin";
    doc->m_autoSaving = 1;
    doc->m_autoSaveBase = path.string();
    ASSERT_TRUE(doc->WriteDataFile());
    // A second document reads the file, so the lists it holds can have come from nowhere else.
    const auto loaded = std::make_unique<CIzDoc>();
    ASSERT_TRUE(loaded->OnOpenDocument(path.string()));
    EXPECT_EQ(loaded->m_overlayFileList, doc->m_overlayFileList);
    EXPECT_EQ(loaded->m_parallelFileList, doc->m_parallelFileList);
    // Starting a run empties both lists of the loaded document.
    loaded->OnRunExperiment();
    EXPECT_TRUE(loaded->m_overlayFileList.empty());
    EXPECT_TRUE(loaded->m_parallelFileList.empty());
}

}  // namespace
