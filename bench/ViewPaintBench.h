#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>

#include "platform/qt/QtApplication.h"
#include "platform/qt/QtImageCanvas.h"
#include "view/IzView.h"

namespace benchview {

inline constexpr int kWidth = 1920;
inline constexpr int kHeight = 1080;

// The Qt backends for the view's paints, offscreen when there is no display.
class QtBenchApplication {
private:
    struct OffscreenWithoutDisplay {
        OffscreenWithoutDisplay()
        {
            if (std::getenv("DISPLAY") == nullptr)
                setenv("QT_QPA_PLATFORM", "offscreen", 0);
        }
    };

    OffscreenWithoutDisplay m_platform;  // chosen before the application starts
    int m_argc = 1;
    char m_name[6] = "izlab";
    char* m_argv[2] = {m_name, nullptr};
    plat::QtApplication m_application{m_argc, m_argv};
};

// One whole repaint of the view into a 1920 x 1080 image through the QPainter context.
inline void PaintOnce(CIzView& view)
{
    plat::QtImageCanvas canvas(kWidth, kHeight);
    view.OnDraw(canvas.Context());
    canvas.Context().Flush();
    benchmark::DoNotOptimize(canvas.Width());
}

// Whole repaints of the view, `beforePaint` (when given) done before each one and timed with it.
inline void PaintRepeatedly(benchmark::State& state, CIzView& view, const std::function<void()>& beforePaint = {})
{
    view.OnSize(kWidth, kHeight);
    for (auto _ : state) {
        if (beforePaint)
            beforePaint();
        PaintOnce(view);
    }
}

}  // namespace benchview
