#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/DocGlobals.h"
#include "app/IzDoc.h"
#include "app/SettingsGlobals.h"
#include "platform/RecordingDrawContext.h"
#include "platform/VirtualClock.h"
#include "platform/headless/HeadlessPrinting.h"
#include "tests/TestEnvironment.h"
#include "view/IzView.h"
#include "view/ViewGlobals.h"
#include "view/ViewHooks.h"

// A document with a view on it, the view's hooks recorded, and helpers to put synthetic present
// data in place and paint them on a recording context.
class ViewTest : public testing::Test {
protected:
    static constexpr int kWidth = 1000;
    static constexpr int kHeight = 700;

    ViewTest()
    {
        TestClock().SetNanosecondsPerTickRead(100000);
        doc = std::make_unique<CIzDoc>();
        view = std::make_unique<CIzView>(*doc);
        view->OnSize(kWidth, kHeight);
        g_viewHooks.updateAllViews = [this](CIzDoc&) { ++updates; };
    }

    // Present data of `technique` from the given raw points; the set-up and the header agree.
    void SetPresentData(int technique, const std::vector<float>& x, const std::vector<float>& y,
                        const std::function<void(ExperimentParams&)>& adjust = {})
    {
        ExperimentParams& setup = doc->m_params;
        setup.technique = technique;
        setup.pointCount = static_cast<std::int32_t>(x.size());
        setup.segmentCount = static_cast<std::int32_t>(x.size());
        setup.segments = 1.0f;
        setup.segmentFrom = 1;
        setup.segmentTo = 1;
        setup.peakWidth = 0.05f;
        setup.peakParamB = 100.0f;
        setup.peakParamC = 1e-12f;
        if (adjust) {
            adjust(setup);
        }
        for (std::size_t i = 0; i < x.size(); ++i) {
            doc->m_xRaw[i] = x[i];
            doc->m_yRaw[i] = y[i];
        }
        doc->m_paramText[0] = technique == 0 ? "CV" : "TECH";
        doc->CopyParamsToHeader();
        doc->PreparePlotData();
        doc->m_titleText = "Run Unsaved";
        doc->m_plotReady = 1;
        g_paintTechnique = technique;
    }

    // One sweep from 0.5 to -0.5 V with a peak at 0.1 V.
    void SetCv()
    {
        std::vector<float> x(200);
        std::vector<float> y(x.size());
        for (std::size_t i = 0; i < x.size(); ++i) {
            x[i] = 0.5f - 0.005f * static_cast<float>(i);
            y[i] = 1e-6f * std::exp(-std::pow((x[i] - 0.1f) / 0.05f, 2.0f));
        }
        SetCvData(x, y);
    }

    // CV present data between 0.5 and -0.5 V, starting at 0.5 V in the negative direction.
    void SetCvData(const std::vector<float>& x, const std::vector<float>& y)
    {
        SetPresentData(0, x, y, [](ExperimentParams& setup) {
            setup.initE = 0.5f;
            setup.highE = 0.5f;
            setup.lowE = -0.5f;
            setup.sampleIntervalUsed = 0.005f;
            setup.initPolarity = 0.0f;
        });
    }

    // A paint on a fresh recording context of the view's size.
    plat::RecordingDrawContext& Paint(bool printing = false)
    {
        plat::DeviceCaps caps;
        caps.widthPixels = printing ? 3300 : kWidth;
        caps.heightPixels = printing ? 2550 : kHeight;
        caps.printing = printing;
        contexts.push_back(std::make_unique<plat::RecordingDrawContext>(caps));
        view->m_printing = printing ? 1 : 0;
        view->OnDraw(*contexts.back());
        return *contexts.back();
    }

    // File > Print on the headless printer: the one page it drew.
    const plat::RecordingDrawContext& PrintedPage()
    {
        view->OnFilePrint(true, nullptr);
        return *TestPrinting().Jobs().back().pages.back();
    }

    static std::vector<std::string> Texts(const plat::RecordingDrawContext& dc)
    {
        std::vector<std::string> texts;
        for (const plat::RecordedOp& op : dc.Ops()) {
            if (op.kind == plat::RecordedKind::Text) {
                texts.push_back(dc.Text(op));
            }
        }
        return texts;
    }

    static bool HasText(const plat::RecordingDrawContext& dc, const std::string& text)
    {
        for (const std::string& t : Texts(dc)) {
            if (t == text) {
                return true;
            }
        }
        return false;
    }

    // The first text op that writes `text`; null when none does.
    static const plat::RecordedOp* TextOp(const plat::RecordingDrawContext& dc, const std::string& text)
    {
        for (const plat::RecordedOp& op : dc.Ops()) {
            if (op.kind == plat::RecordedKind::Text && dc.Text(op) == text) {
                return &op;
            }
        }
        return nullptr;
    }

    // Texts that begin with `prefix`.
    static std::vector<std::string> TextsStarting(const plat::RecordingDrawContext& dc, const std::string& prefix)
    {
        std::vector<std::string> found;
        for (const std::string& t : Texts(dc)) {
            if (t.rfind(prefix, 0) == 0) {
                found.push_back(t);
            }
        }
        return found;
    }

    std::unique_ptr<CIzDoc> doc;
    std::unique_ptr<CIzView> view;
    std::vector<std::unique_ptr<plat::RecordingDrawContext>> contexts;
    int updates = 0;
};
