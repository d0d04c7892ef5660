#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>

#include "app/DocGlobals.h"
#include "app/IzDoc.h"
#include "app/TechniqueIds.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "platform/headless/HeadlessUi.h"
#include "tests/TestEnvironment.h"
#include "tests/app/AppTestSupport.h"
#include "view/ViewHooks.h"

namespace dataproctest {

using plat::HeadlessDialogScript;

// A document with present data, the redraws it asks for counted.
class DataProcCommand : public testing::Test {
protected:
    DataProcCommand()
    {
        apptest::QuickCalibration();
        doc = std::make_unique<CIzDoc>();
        g_viewHooks.updateAllViews = [this](CIzDoc&) { ++redraws; };
    }

    float& X(std::int64_t i) { return doc->m_xRaw[static_cast<std::size_t>(i)]; }
    float& Y(std::int64_t i) { return doc->m_yRaw[static_cast<std::size_t>(i)]; }
    float XDisp(std::int64_t i) const { return doc->m_xDisp[static_cast<std::size_t>(i)]; }
    float YDisp(std::int64_t i) const { return doc->m_yDisp[static_cast<std::size_t>(i)]; }

    // The set-up becomes the header of the data, as after a run.
    void Stamp()
    {
        doc->m_params.segmentFrom = 1;
        doc->m_params.segmentTo = 1;
        doc->CopyParamsToHeader();
        doc->m_dataParams.displayFrom = 0;
        doc->m_dataParams.displayTo = doc->m_params.pointCount;
    }

    // Linear sweep from initE in steps of `step` volts at `scanRate`; Y from `y(E)`.
    void SetLsv(std::int32_t n, float initE, float step, float scanRate, const std::function<double(double)>& y)
    {
        ExperimentParams& p = doc->m_params;
        p.technique = TechId::LSV;
        p.initE = initE;
        p.finalE = initE + step * static_cast<float>(n - 1);
        p.highE = initE + step * (static_cast<float>(n) + 0.5f);  // the display shows every point
        p.lowE = initE;
        p.initPolarity = 1.0f;
        p.sampleIntervalUsed = step;
        p.scanRate = scanRate;
        p.segments = 1.0f;
        p.pointCount = n;
        for (std::int32_t i = 0; i < n; ++i) {
            X(i) = initE + step * static_cast<float>(i);
            Y(i) = static_cast<float>(y(X(i)));
        }
        Stamp();
    }

    // A time-base technique: X is time from 0 in steps of `interval`.
    void SetTimeBase(std::int32_t technique, std::int32_t n, float interval, const std::function<double(double)>& y)
    {
        ExperimentParams& p = doc->m_params;
        p.technique = technique;
        p.sampleIntervalUsed = interval;
        p.scanRate = 0.1f;
        p.segments = 1.0f;
        p.pointCount = n;
        for (std::int32_t i = 0; i < n; ++i) {
            X(i) = interval * static_cast<float>(i);
            Y(i) = static_cast<float>(y(interval * static_cast<double>(i)));
        }
        Stamp();
    }

    static plat::HeadlessDialogBackend& Dialogs() { return TestDialogs(); }
    static plat::HeadlessUi& Ui() { return TestUi(); }

    std::unique_ptr<CIzDoc> doc;
    int redraws = 0;
};

}  // namespace dataproctest
