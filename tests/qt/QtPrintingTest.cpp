/*
 * Prints one page to a temporary PDF and checks twice that it is landscape: in the device caps the
 * drawing code sees, and in the page size written to the file.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "platform/DrawContext.h"
#include "platform/qt/QtPrinting.h"
#include "tests/qt/QtTestApp.h"

namespace {

// Reads in binary so that the bytes stay as written; a file that can't be opened gives an empty
// string, which then fails the page size search.
std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(QtPrinting, OnePageToPdfIsLandscapeByDefault)
{
    TestQtApp();
    plat::QtPrinting::SetLandscapeDefault();
    EXPECT_TRUE(plat::QtPrinting::IsLandscape());
    // The process id keeps test programs running at the same time from sharing a file.
    const std::filesystem::path pdf =
        std::filesystem::temp_directory_path() / ("izlab-print-" + std::to_string(::getpid()) + ".pdf");
    plat::DeviceCaps seen;
    int pages = 0;
    const bool printed = plat::QtPrinting::PrintToPdf(pdf, 1, [&](plat::DrawContext& dc, int page) {
        seen = dc.Caps();
        // Pages are numbered from 0, so a single page leaves 1 here.
        pages = page + 1;
        dc.Rectangle({100, 100, seen.widthPixels - 100, seen.heightPixels - 100});
        dc.TextOut({200, 200}, "Cyclic Voltammetry");
    });
    ASSERT_TRUE(printed);
    EXPECT_EQ(pages, 1);
    EXPECT_TRUE(seen.printing);
    EXPECT_GT(seen.widthPixels, seen.heightPixels) << "the page the code draws on is landscape";
    EXPECT_GT(seen.widthMillimetres, seen.heightMillimetres);

    const std::string content = ReadText(pdf);
    std::filesystem::remove(pdf);
    // Captures width and height: "/MediaBox [0 0 842 595]" gives 842 and 595, which is landscape.
    const std::regex mediaBox(R"(/MediaBox\s*\[\s*0\s+0\s+([0-9.]+)\s+([0-9.]+)\s*\])");
    std::smatch match;
    ASSERT_TRUE(std::regex_search(content, match, mediaBox)) << "no page size in the PDF";
    EXPECT_GT(std::stod(match[1]), std::stod(match[2])) << "page " << match[1] << " x " << match[2];
    EXPECT_EQ(std::distance(std::sregex_iterator(content.begin(), content.end(), mediaBox), std::sregex_iterator()), 1);
}

}  // namespace
