#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <string>

#include "app/IzDoc.h"
#include "platform/PrintServices.h"
#include "platform/RecordingDrawContext.h"
#include "platform/VirtualClock.h"
#include "platform/headless/HeadlessPrinting.h"
#include "platform/headless/HeadlessUi.h"
#include "platform/qt/QtImageCanvas.h"
#include "platform/qt/QtPrintServices.h"
#include "platform/qt/QtPrinting.h"
#include "platform/qt/QtUserInput.h"
#include "tests/TestEnvironment.h"
#include "tests/qt/QtTestApp.h"
#include "view/IzView.h"
#include "view/ViewGlobals.h"
#include "view/ViewHooks.h"

namespace {

std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A CV document of one cycle between -0.2 and 0.6 V with a peak on the way up.
std::unique_ptr<CIzDoc> CvDocument()
{
    auto doc = std::make_unique<CIzDoc>();
    constexpr int kPoints = 1600;
    ExperimentParams& setup = doc->m_params;
    setup.technique = 0;
    setup.pointCount = kPoints;
    setup.initE = -0.2f;
    setup.highE = 0.6f;
    setup.lowE = -0.2f;
    setup.initPolarity = 1.0f;
    setup.segmentFrom = 1;
    setup.segmentTo = 2;
    setup.sampleIntervalUsed = 0.001f;
    for (int i = 0; i < kPoints; ++i) {
        const float e = i < 800 ? -0.2f + 0.001f * static_cast<float>(i) : 0.6f - 0.001f * static_cast<float>(i - 800);
        const float peak = 1e-5f / (1.0f + (e - 0.2f) * (e - 0.2f) * 400.0f);
        doc->m_xRaw[static_cast<std::size_t>(i)] = e;
        doc->m_yRaw[static_cast<std::size_t>(i)] = i < 800 ? peak : -0.6f * peak;
    }
    doc->m_paramText[0] = "CV";
    doc->CopyParamsToHeader();
    doc->PreparePlotData();
    doc->m_plotReady = 1;
    return doc;
}

std::filesystem::path TempPdf(const std::string& name)
{
    return std::filesystem::temp_directory_path() / ("izlab-" + name + "-" + std::to_string(::getpid()) + ".pdf");
}

TEST(ViewPrintPdf, TheViewPrintsOnOneLandscapePage)
{
    TestQtApp();
    TestClock().SetNanosecondsPerTickRead(100000);
    plat::QtPrinting::SetLandscapeDefault();
    const auto doc = CvDocument();
    CIzView view(*doc);
    g_paintTechnique = doc->m_params.technique;

    const std::filesystem::path blank = TempPdf("blank");
    ASSERT_TRUE(plat::QtPrinting::PrintToPdf(blank, 1, [](plat::DrawContext&, int) {}));
    const std::filesystem::path pdf = TempPdf("view");
    int pages = 0;
    plat::DeviceCaps page;
    const bool printed = plat::QtPrinting::PrintToPdf(pdf, 1, [&](plat::DrawContext& dc, int index) {
        pages = index + 1;
        page = dc.Caps();
        view.m_printing = 1;
        view.m_landscape = plat::QtPrinting::IsLandscape() ? 1 : 0;
        view.OnSize(page.widthPixels, page.heightPixels);
        view.OnDraw(dc);
        view.m_printing = 0;
    });
    ASSERT_TRUE(printed);
    EXPECT_EQ(pages, 1);
    EXPECT_GT(page.widthPixels, page.heightPixels);

    const std::string content = ReadText(pdf);
    const std::string empty = ReadText(blank);
    std::filesystem::remove(pdf);
    std::filesystem::remove(blank);
    const std::regex mediaBox(R"(/MediaBox\s*\[\s*0\s+0\s+([0-9.]+)\s+([0-9.]+)\s*\])");
    std::smatch match;
    ASSERT_TRUE(std::regex_search(content, match, mediaBox)) << "no page size in the PDF";
    EXPECT_GT(std::stod(match[1]), std::stod(match[2])) << "page " << match[1] << " x " << match[2];
    EXPECT_EQ(std::distance(std::sregex_iterator(content.begin(), content.end(), mediaBox), std::sregex_iterator()), 1);
    // Axes, titles, curve and panel text: far more than an empty page holds (fonts included).
    EXPECT_GT(content.size(), empty.size() + 4000) << "the view drew nothing";
}

// The Qt printers in place of the headless ones for one test.
class QtPrinters {
public:
    QtPrinters() { plat::InstallPrinting(&m_printing); }
    ~QtPrinters() { plat::InstallPrinting(&TestPrinting()); }
    QtPrinters(const QtPrinters&) = delete;
    QtPrinters& operator=(const QtPrinters&) = delete;

private:
    plat::QtPrintServices m_printing;
};

TEST(ViewPrintPdf, FilePrintToThePdfPrinterChosenDrawsThePrinterMapping)
{
    TestQtApp();
    TestClock().SetNanosecondsPerTickRead(100000);
    const QtPrinters printers;
    plat::QtPrinting::SetLandscapeDefault();
    const std::filesystem::path pdf = TempPdf("file-print");
    plat::QtPrinting::UsePdfFile(pdf);
    const auto doc = CvDocument();
    CIzView view(*doc);
    g_paintTechnique = doc->m_params.technique;
    view.OnSize(800, 600);

    view.OnFilePrint(false, nullptr);
    const std::string content = ReadText(pdf);
    std::filesystem::remove(pdf);
    EXPECT_EQ(view.m_printing, 0);
    EXPECT_EQ(view.m_landscape, 1);
    EXPECT_EQ(view.m_fontScale, 20);
    const std::regex mediaBox(R"(/MediaBox\s*\[\s*0\s+0\s+([0-9.]+)\s+([0-9.]+)\s*\])");
    std::smatch match;
    ASSERT_TRUE(std::regex_search(content, match, mediaBox)) << "no page in the PDF";
    EXPECT_EQ(std::distance(std::sregex_iterator(content.begin(), content.end(), mediaBox), std::sregex_iterator()), 1);
    const double pageAspect = std::stod(match[1]) / std::stod(match[2]);
    EXPECT_GT(pageAspect, 1.0);
    // The paint covers the printable area inside the sheet's margins.
    EXPECT_NEAR(static_cast<double>(view.m_deviceWidth) / view.m_deviceHeight, pageAspect, 0.03);

    // The same paint on a recording of the printer's size maps the plot box alike.
    const int printedOrgX = view.m_graphOrgX;
    const int printedExtX = view.m_graphExtX;
    const int printedExtY = view.m_graphExtY;
    plat::DeviceCaps page;
    page.widthPixels = view.m_deviceWidth;
    page.heightPixels = view.m_deviceHeight;
    page.printing = true;
    plat::RecordingDrawContext recording(page);
    view.m_printing = 1;
    view.OnDraw(recording);
    view.m_printing = 0;
    EXPECT_EQ(view.m_graphOrgX, printedOrgX);
    EXPECT_EQ(view.m_graphExtX, printedExtX);
    EXPECT_EQ(view.m_graphExtY, printedExtY);
}

TEST(ViewPrintPdf, APrinterThatCannotBeOpenedIsReported)
{
    TestQtApp();
    const QtPrinters printers;
    plat::QtPrinting::UsePdfFile(std::filesystem::temp_directory_path() / "izlab-no-such-folder" / "page.pdf");
    const auto doc = CvDocument();
    CIzView view(*doc);
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    view.OnFilePrint(false, nullptr);
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages()[0].text, "The printer could not be opened.");
    EXPECT_EQ(view.m_printing, 0);
}

TEST(ViewPrintPdf, PreviewOpensAndClosesWithoutChangingTheDocument)
{
    TestQtApp();
    TestClock().SetNanosecondsPerTickRead(100000);
    const QtPrinters printers;
    plat::QtPrinting::SetLandscapeDefault();
    // The session's printer of its own: without one the print dialog would wait for a user.
    plat::QtPrinting::UsePdfFile(TempPdf("preview"));
    const auto doc = CvDocument();
    CIzView view(*doc);
    g_paintTechnique = doc->m_params.technique;
    view.OnSize(800, 600);
    // What a screen paint settles in the document is not the preview's doing.
    plat::RecordingDrawContext screen(plat::DeviceCaps{800, 600});
    view.OnDraw(screen);
    const ExperimentParams setup = doc->m_params;
    const ExperimentParams header = doc->m_dataParams;
    const std::vector<float> x(doc->m_xDisp.begin(), doc->m_xDisp.begin() + 1600);
    const std::vector<float> y(doc->m_yDisp.begin(), doc->m_yDisp.begin() + 1600);

    int printingWhileOpen = -1;
    g_viewHooks.refreshBars = [&] {
        printingWhileOpen = view.m_printing;
        g_barRefreshPending = 0;
        plat::QtUserInput::ClosePrintPreview();
    };
    view.OnFilePrintPreview(nullptr);
    EXPECT_EQ(printingWhileOpen, 1);
    EXPECT_GT(view.m_deviceWidth, 800) << "the preview drew the printer's page";
    EXPECT_EQ(view.m_printing, 0);
    EXPECT_EQ(g_barRefreshPending, 1);
    EXPECT_TRUE(TestUi().Messages().empty());
    EXPECT_TRUE(doc->m_params == setup);
    EXPECT_TRUE(doc->m_dataParams == header);
    EXPECT_EQ(std::vector<float>(doc->m_xDisp.begin(), doc->m_xDisp.begin() + 1600), x);
    EXPECT_EQ(std::vector<float>(doc->m_yDisp.begin(), doc->m_yDisp.begin() + 1600), y);
}

// The view's paint on a picture of the client area's size, as the window paints it.
plat::RgbImage PaintPicture(CIzView& view, int width, int height)
{
    plat::QtImageCanvas canvas(width, height);
    view.OnSize(width, height);
    view.OnDraw(canvas.Context());
    return canvas.Picture();
}

TEST(ViewClipboard, CopyIsThePaintsPictureWithoutTheFitAnnotation)
{
    TestQtApp();
    TestClock().SetNanosecondsPerTickRead(100000);
    const auto doc = CvDocument();
    doc->m_fitState.counter = 1;
    doc->m_fitState.bestError = 0.0125;
    CIzView view(*doc);
    g_paintTechnique = doc->m_params.technique;
    const plat::RgbImage annotated = PaintPicture(view, 640, 480);

    g_clipboardCopyPending = 1;
    const plat::RgbImage copiedPaint = PaintPicture(view, 640, 480);
    EXPECT_EQ(g_clipboardCopyPending, 0);
    ASSERT_EQ(TestUi().ClipboardImages().size(), 1u);
    const plat::RgbImage& copied = TestUi().ClipboardImages()[0];
    EXPECT_EQ(copied.Width(), 640);
    EXPECT_EQ(copied.Height(), 480);
    EXPECT_TRUE(copied == copiedPaint) << "pixel for pixel the view's image";
    EXPECT_FALSE(copied == annotated) << "the fit annotation is not in the copy";
}

}  // namespace
