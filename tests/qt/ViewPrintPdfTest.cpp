#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <string>

#include "app/IzDoc.h"
#include "platform/VirtualClock.h"
#include "platform/qt/QtPrinting.h"
#include "tests/TestEnvironment.h"
#include "tests/qt/QtTestApp.h"
#include "view/IzView.h"
#include "view/ViewGlobals.h"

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

}  // namespace
