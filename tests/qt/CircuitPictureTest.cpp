/*
 * Builds one Randles circuit model and draws it through three outputs: an image canvas, a PDF page
 * and a live document window. Each test sets the model's view rectangle and printing flag first,
 * because PrepareDC works from them before elements and wires are drawn. The image test counts
 * coloured pixels, the PDF test checks the rescaled view, and the window test checks that a
 * message held during painting does not let posted tasks run. The window test needs the Qt
 * backends installed around it.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/Clock.h"
#include "platform/CommandRouter.h"
#include "platform/CommandTable.h"
#include "platform/MessagePump.h"
#include "platform/qt/QtDocumentWindow.h"
#include "platform/qt/QtImageCanvas.h"
#include "platform/qt/QtMainWindow.h"
#include "platform/qt/QtPrinting.h"
#include "tests/circuit/CircuitTestSupport.h"
#include "tests/qt/QtTestApp.h"

namespace {

// The folder follows from the running program's own path, not the working directory: /b/tests/prog
// gives /b/screenshots. It relies on Linux's /proc.
std::filesystem::path ScreenshotFolder()
{
    // The test program lives in <build>/tests; pictures go to <build>/screenshots.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "screenshots";
}

// A Randles circuit placed and wired as the editor does, then ranked.
std::unique_ptr<CCircuitModel> RandlesCircuit()
{
    // Rs lies in series with two parallel branches, Cdl in one and Rct followed by the fourth
    // element in the other. The scratch context only serves the wiring calls; the tests draw on
    // contexts of their own.
    auto model = circuit_test::NewModel();
    plat::DeviceCaps caps;
    caps.widthPixels = 1200;
    caps.heightPixels = 800;
    plat::RecordingDrawContext scratch(caps);
    using circuit_test::Place;
    const std::int32_t rs = Place(*model, 6, 1500, 5000);
    const std::int32_t cdl = Place(*model, 7, 4000, 7000);
    const std::int32_t rct = Place(*model, 6, 4000, 3000);
    const std::int32_t w = Place(*model, 9, 6500, 3000);
    std::strcpy(model->m_elements[static_cast<std::size_t>(rs)].label.data(), "Rs");
    std::strcpy(model->m_elements[static_cast<std::size_t>(cdl)].label.data(), "Cdl");
    std::strcpy(model->m_elements[static_cast<std::size_t>(rct)].label.data(), "Rct");
    model->m_elements[static_cast<std::size_t>(rs)].value[0] = 20.0f;
    model->m_elements[static_cast<std::size_t>(cdl)].value[0] = 2e-5f;
    model->m_elements[static_cast<std::size_t>(rct)].value[0] = 250.0f;
    // The fixed flag gives this value the dark red colour that the image test looks for.
    model->m_elements[static_cast<std::size_t>(rct)].fixed[0] = 1;
    // The sign picks the end of an element: a wire runs from the positive end of the first to the
    // negative end of the second. 1 and 2 are the circuit's terminals, the others the indices
    // Place returned.
    for (const auto& [a, b] : {std::pair{1, -rs}, std::pair{rs, -cdl}, std::pair{rs, -rct}, std::pair{rct, -w},
                               std::pair{cdl, -2}, std::pair{w, -2}}) {
        EXPECT_TRUE(circuit_test::Connect(*model, a, b, scratch));
    }
    model->CycleRankMode();
    model->ArrangeCircuit();
    return model;
}

void DrawCircuit(CCircuitModel& model, plat::DrawContext& dc)
{
    // A failed ASSERT leaves only this helper, so the calling test goes on to its own checks.
    ASSERT_EQ(model.PrepareDC(dc), 1);
    model.DrawElements(dc);
    model.DrawWires(dc);
    dc.Flush();
}

TEST(CircuitPicture, ARandlesCircuitOnTheScreenImage)
{
    TestQtApp();
    auto model = RandlesCircuit();
    plat::QtImageCanvas canvas(1200, 800);
    model->m_viewRect = {0, 0, 1200, 800};
    model->m_printing = 0;
    DrawCircuit(*model, canvas.Context());
    const plat::RgbImage picture = canvas.Picture();
    std::filesystem::create_directories(ScreenshotFolder());
    // Saved before the pixel checks, so the picture is there to look at when one of them fails.
    EXPECT_TRUE(canvas.SavePng(ScreenshotFolder() / "izlab-circuit-randles.png"));

    int black = 0;
    int blue = 0;
    int darkRed = 0;
    // Black must match exactly, while blue and dark red are ranges, so that smoothed edges of the
    // lettering count too.
    for (const plat::Rgb pixel : picture.Pixels()) {
        black += pixel == plat::Rgb{0, 0, 0} ? 1 : 0;
        blue += pixel.b > 150 && pixel.r < 100 && pixel.g < 100 ? 1 : 0;
        darkRed += pixel.r > 90 && pixel.r < 160 && pixel.g < 40 && pixel.b < 40 ? 1 : 0;
    }
    EXPECT_GT(black, 2000) << "symbols, wires and terminals";
    EXPECT_GT(blue, 100) << "labels and values";
    EXPECT_GT(darkRed, 20) << "the fixed value of Rct";
    // The terminals' circles sit on the middle line at both sides: a white centre in a black ring.
    for (const int centre : {36, 1158}) {
        EXPECT_EQ(picture.Pixel(centre, 400 - 1), (plat::Rgb{255, 255, 255})) << centre;
        EXPECT_EQ(picture.Pixel(centre, 400 - 6), (plat::Rgb{0, 0, 0})) << centre;
    }
}

TEST(CircuitPicture, PrintingToPdfRescalesTheViewToThePage)
{
    TestQtApp();
    auto model = RandlesCircuit();
    // The process id keeps test programs running at the same time from sharing a file.
    const std::filesystem::path pdf =
        std::filesystem::temp_directory_path() / ("izlab-circuit-" + std::to_string(::getpid()) + ".pdf");
    plat::DeviceCaps page;
    const bool printed = plat::QtPrinting::PrintToPdf(pdf, 1, [&](plat::DrawContext& dc, int) {
        page = dc.Caps();
        // The screen-sized rectangle is deliberate: PrepareDC has to replace it with one that fits
        // the page.
        model->m_viewRect = {0, 0, 1200, 800};
        model->m_printing = 1;
        DrawCircuit(*model, dc);
    });
    ASSERT_TRUE(printed);
    std::ifstream file(pdf, std::ios::binary);
    const std::string content{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::filesystem::remove(pdf);
    ASSERT_GT(page.widthMillimetres, 0);
    // The height is the page width in pixels scaled by the paper's proportions; multiplying first
    // keeps the integer division exact to the pixel. A page 2100 pixels wide on 210 x 297 mm gives
    // 2970, and a symbol scale of about 0.707.
    const int vertical = page.widthPixels * page.heightMillimetres / page.widthMillimetres;
    EXPECT_EQ(model->m_viewRect, (plat::Rect{0, 0, page.widthPixels, vertical}));
    EXPECT_FLOAT_EQ(model->m_symbolScale, static_cast<float>(page.widthPixels) / static_cast<float>(vertical));
    EXPECT_GT(content.size(), 3000u);
}

TEST(CircuitPicture, AHeldMessageIsShownInTheViewWithoutPumping)
{
    TestQtApp().InstallBackends();
    plat::CommandTable commands;
    plat::CommandRouter router;
    {
        // The inner block destroys the window before the backends are uninstalled.
        plat::QtMainWindow main(commands, router);
        main.Resize({900, 600});
        main.Show();
        plat::QtDocumentWindow& view = main.AddDocumentWindow("Impedance");
        auto model = RandlesCircuit();
        std::uint32_t held = 0;
        int pumped = 0;
        bool pumpedWhileHeld = false;
        plat::QtDocumentWindow::Handlers handlers;
        handlers.paint = [&](plat::DrawContext& dc) {
            const plat::WindowSize size = view.ClientSize();
            model->m_viewRect = {0, 0, size.width, size.height};
            model->m_printing = 0;
            if (model->PrepareDC(dc) == 0) return;
            const std::uint32_t start = plat::CurrentClock().TickCount();
            const int before = pumped;
            // Posted just before the message is held: if the hold ran the pump, the count would
            // rise before ShowTransientMessage returns.
            plat::Pump().Post([&pumped] { ++pumped; });
            model->ShowTransientMessage(5000, 9000, "Can not Allow!", dc);
            held = plat::CurrentClock().TickCount() - start;
            // Once set it stays set, so a later paint cannot hide an earlier failure.
            pumpedWhileHeld = pumpedWhileHeld || pumped != before;
        };
        view.SetHandlers(handlers);
        plat::Pump().ProcessUntilIdle();
        EXPECT_GE(held, 2000u);
        EXPECT_GE(view.PresentCount(), 1);
        EXPECT_FALSE(pumpedWhileHeld);
        EXPECT_GE(pumped, 1) << "the posted task ran after the paint";
    }
    TestQtApp().UninstallBackends();
}

}  // namespace
