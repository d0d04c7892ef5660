/*
 * Drives printing, print preview and the clipboard copy of a CV view through headless backends and
 * reads back what was drawn. A print or preview call adds a job with recorded pages to
 * TestPrinting(), while Paint() returns the recording of a screen paint, so the tests can compare
 * page and screen text. Answers to dialogs and message boxes are queued before the call that asks
 * for them. The view, the document and global flags such as g_barRefreshPending and
 * g_clipboardCopyPending carry state from one call to the next, so the order of the calls within a
 * test matters.
 */
#include <optional>
#include <string>
#include <vector>

#include "platform/PrintServices.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessPrinting.h"
#include "platform/headless/HeadlessUi.h"
#include "tests/view/IzViewTestKit.h"

namespace {

const std::string kLandscapeMessage =
    "The print orientation should be landscape.\nPlease use Print Setup command to set it properly.";

// The border case between portrait and landscape. Pixels and millimetres are both changed, so the
// page keeps the same resolution in both directions.
plat::DeviceCaps SquarePage()
{
    plat::DeviceCaps page = plat::HeadlessPrinting::PortraitA4();
    page.heightPixels = page.widthPixels;
    page.heightMillimetres = page.widthMillimetres;
    return page;
}

// A CV document with a header line and a note, the Header switch on for the screen only, and the
// frame's bar refresh counted (it clears the pending flag as the frame does).
class ViewPrint : public ViewTest {
protected:
    ViewPrint()
    {
        SetCv();
        doc->m_dataText[2] = "Header of the data";
        doc->m_dataText[3] = "Note on the page";
        g_plotOptions[1] = 0;  // Printer "Header"
        g_plotOptions[7] = 1;  // Screen "Header"
        g_viewHooks.refreshBars = [this] {
            ++barRefreshes;
            g_barRefreshPending = 0;
        };
    }

    // Both helpers call back(), so a job, and for LastPage a page in it, must exist before they
    // are used.
    const plat::HeadlessPrinting::Job& LastJob() const { return TestPrinting().Jobs().back(); }
    const plat::RecordingDrawContext& LastPage() const { return *LastJob().pages.back(); }

    int barRefreshes = 0;
};

TEST_F(ViewPrint, FilePrintDrawsOneLandscapePageWithoutADialog)
{
    // The same view prints twice and the jobs add up, so the list holds one job after the first
    // pass and two after the second.
    for (const bool direct : {false, true}) {
        view->OnFilePrint(direct, nullptr);
        ASSERT_EQ(TestPrinting().Jobs().size(), direct ? 2u : 1u);
        EXPECT_EQ(LastJob().name, "Run Unsaved");
        ASSERT_EQ(LastJob().pages.size(), 1u);
        // Landscape A4 at 300 dots per inch: 297 mm / 25.4 * 300 gives 3508 and 210 mm / 25.4 *
        // 300 gives 2480.
        EXPECT_EQ(view->m_deviceWidth, 3508);
        EXPECT_EQ(view->m_deviceHeight, 2480);
        EXPECT_EQ(view->m_fontScale, 20);
        EXPECT_EQ(view->m_landscape, 1);
        EXPECT_EQ(view->m_printing, 0);
        // Printing only leaves the refresh pending; the hook runs in the next screen paint below.
        EXPECT_EQ(g_barRefreshPending, 1);
        EXPECT_TRUE(HasText(LastPage(), "Note on the page")) << "the footer";
        EXPECT_FALSE(HasText(LastPage(), "Header of the data")) << "the Printer switch is off";
    }
    EXPECT_TRUE(TestPrinting().Dialogs().empty());
    EXPECT_TRUE(TestDialogs().Runs().empty());
    EXPECT_TRUE(TestUi().Messages().empty());

    // The screen keeps its own switches and no footer; the pending bar refresh goes out once.
    const int refreshesBefore = barRefreshes;
    const plat::RecordingDrawContext& screen = Paint();
    EXPECT_TRUE(HasText(screen, "Header of the data"));
    EXPECT_FALSE(HasText(screen, "Note on the page"));
    EXPECT_EQ(view->m_fontScale, 25);
    // The hook cleared the flag during the paint before, so this one finds nothing pending and the
    // count rises by one, not two.
    Paint();
    EXPECT_EQ(barRefreshes, refreshesBefore + 1);
}

TEST_F(ViewPrint, PortraitOrSquarePageIsRefusedUntilPrintSetupChoosesLandscape)
{
    // The square page has width equal to height and is refused like the portrait one, so a page
    // passes only when it is wider than high.
    for (const plat::DeviceCaps& page : {plat::HeadlessPrinting::PortraitA4(), SquarePage()}) {
        // Drops the beeps and the message of the previous pass; otherwise the second pass would
        // count two messages.
        TestUi().Reset();
        TestPrinting().SetPrinter(page);
        TestUi().QueueMessageResult(plat::MessageResult::Ok);
        view->OnFilePrint(false, nullptr);
        EXPECT_EQ(view->m_landscape, 0);
        EXPECT_EQ(TestUi().Beeps(), (std::vector<plat::BeepKind>{plat::BeepKind::Default, plat::BeepKind::Default}));
        ASSERT_EQ(TestUi().Messages().size(), 1u);
        EXPECT_EQ(TestUi().Messages()[0].caption, "Error");
        EXPECT_EQ(TestUi().Messages()[0].text, kLandscapeMessage);
        EXPECT_EQ(TestUi().Messages()[0].icon, plat::MessageIcon::Warning);
        // The refused job still has a page, but nothing is drawn on it.
        EXPECT_TRUE(LastPage().Ops().empty());
        EXPECT_EQ(doc->m_printMultipleState, 0);
        EXPECT_EQ(view->m_printing, 0);
    }

    // The answer is queued first because PrintSetup takes it at once; the print after it then uses
    // the landscape page.
    TestPrinting().QueuePrintSetup(plat::HeadlessPrinting::LandscapeA4());
    ASSERT_TRUE(plat::Printing().PrintSetup(nullptr));
    view->OnFilePrint(false, nullptr);
    EXPECT_EQ(view->m_landscape, 1);
    EXPECT_FALSE(LastPage().Ops().empty());
    EXPECT_EQ(doc->m_printMultipleState, 1);
}

TEST_F(ViewPrint, WithoutAPrinterThePrintDialogAsksForOne)
{
    // The first nullopt means that no printer is set, the second that the user cancels the dialog.
    TestPrinting().SetPrinter(std::nullopt);
    TestPrinting().QueuePrintDialog(std::nullopt);
    view->OnFilePrint(false, nullptr);
    EXPECT_TRUE(TestPrinting().Jobs().empty());
    // A cancelled job leaves the view drawing for the screen.
    EXPECT_EQ(view->m_printing, 0);
    EXPECT_FALSE(HasText(Paint(), "Note on the page"));

    TestPrinting().QueuePrintDialog(plat::HeadlessPrinting::LandscapeA4());
    view->OnFilePrint(false, nullptr);
    // The cancelled dialog is recorded as well, hence two dialogs but a single job.
    EXPECT_EQ(TestPrinting().Dialogs(), (std::vector<std::string>{"Print", "Print"}));
    ASSERT_EQ(TestPrinting().Jobs().size(), 1u);
    EXPECT_TRUE(HasText(LastPage(), "Note on the page"));
}

TEST_F(ViewPrint, PreviewDrawsThePageAndRefreshesTheBarsWhileOpenAndAfter)
{
    // Keeps the value of m_printing at each refresh: 1 while the preview is open, 0 once the
    // screen is painted again.
    std::vector<int> printingWhileOpen;
    g_viewHooks.refreshBars = [&] {
        printingWhileOpen.push_back(view->m_printing);
        g_barRefreshPending = 0;
    };
    view->OnFilePrintPreview(nullptr);
    ASSERT_EQ(TestPrinting().Jobs().size(), 1u);
    EXPECT_TRUE(LastJob().preview);
    EXPECT_TRUE(HasText(LastPage(), "Note on the page"));
    EXPECT_EQ(printingWhileOpen, (std::vector<int>{1}));
    EXPECT_EQ(view->m_printing, 0);

    Paint();
    Paint();
    EXPECT_EQ(printingWhileOpen, (std::vector<int>{1, 0})) << "the first screen paint after it closed, once";
    EXPECT_TRUE(TestPrinting().Dialogs().empty());
}

// The recording has no pixels, so the copy fails; the paint still ended before the annotation.
TEST_F(ViewPrint, ClipboardCopyEndsThePaintBeforeTheFitAnnotation)
{
    doc->m_fitState.counter = 1;
    doc->m_fitState.bestError = 0.0125;
    // Shows that the annotation does appear without a copy, so its absence further down comes from
    // the copy.
    EXPECT_TRUE(HasText(Paint(), "FitError=0.0125"));

    g_clipboardCopyPending = 1;
    Paint(true);  // a page on paper leaves the copy to the screen
    EXPECT_EQ(g_clipboardCopyPending, 1);
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    const plat::RecordingDrawContext& copied = Paint();
    EXPECT_EQ(g_clipboardCopyPending, 0);
    EXPECT_FALSE(HasText(copied, "FitError=0.0125"));
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages()[0].caption, "Error");
    EXPECT_EQ(TestUi().Messages()[0].text, "The graph could not be copied to the clipboard.");
    EXPECT_EQ(TestUi().Messages()[0].icon, plat::MessageIcon::Warning);
    EXPECT_EQ(TestUi().Beeps().size(), 1u);
    EXPECT_TRUE(TestUi().ClipboardImages().empty());
}

TEST_F(ViewPrint, ClientAreaOnePixelHighCopiesNothing)
{
    view->OnSize(kWidth, 1);
    g_clipboardCopyPending = 1;
    // The paint draws nothing at this height, so the pending copy brings neither an image nor the
    // error message seen in the test above.
    EXPECT_TRUE(Paint().Ops().empty());
    EXPECT_TRUE(TestUi().Messages().empty());
    EXPECT_TRUE(TestUi().ClipboardImages().empty());
}

}  // namespace
