// The mouse tools' feedback on the view's picture in the Qt backend: drawn and erased again with
// the inverting raster op, it leaves every pixel as it was.

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>

#include "app/DocGlobals.h"
#include "app/IzDoc.h"
#include "app/SettingsGlobals.h"
#include "platform/Mapping.h"
#include "platform/MessagePump.h"
#include "platform/RgbImage.h"
#include "platform/qt/QtDocumentWindow.h"
#include "platform/qt/QtMainWindow.h"
#include "platform/CommandRouter.h"
#include "platform/CommandTable.h"
#include "tests/qt/QtTestApp.h"
#include "view/IzView.h"
#include "view/ViewGlobals.h"
#include "view/ViewHooks.h"

namespace {

class ViewFeedbackPicture : public testing::Test {
protected:
    void SetUp() override { TestQtApp().InstallBackends(); }
    void TearDown() override { TestQtApp().UninstallBackends(); }

    // A cyclic voltammogram of 200 points as present data.
    static void SetCv(CIzDoc& doc)
    {
        ExperimentParams& setup = doc.m_params;
        setup.technique = 0;
        setup.pointCount = 200;
        setup.segmentCount = 200;
        setup.segments = 1.0f;
        setup.segmentFrom = 1;
        setup.segmentTo = 1;
        setup.initE = 0.5f;
        setup.highE = 0.5f;
        setup.lowE = -0.5f;
        setup.sampleIntervalUsed = 0.005f;
        for (std::size_t i = 0; i < 200; ++i) {
            doc.m_xRaw[i] = 0.5f - 0.005f * static_cast<float>(i);
            doc.m_yRaw[i] = 1e-6f * std::sin(static_cast<float>(i) / 20.0f);
        }
        doc.m_paramText[0] = "CV";
        doc.CopyParamsToHeader();
        doc.PreparePlotData();
        doc.m_plotReady = 1;
        g_paintTechnique = 0;
    }

    static plat::Point DeviceOf(const CIzView& view, int x, int y)
    {
        plat::Mapping mapping;
        mapping.SetWindowExt({10000, 10000});
        mapping.SetViewportOrg({view.m_graphOrgX, view.m_graphOrgY});
        mapping.SetViewportExt({view.m_graphExtX, -view.m_graphExtY});
        return mapping.LogicalToDevice({x, y});
    }

    plat::CommandTable m_commands;
    plat::CommandRouter m_router;
};

TEST_F(ViewFeedbackPicture, ZoomBoxRubberLineAndCrossLeaveThePictureAsItWas)
{
    plat::QtMainWindow main(m_commands, m_router);
    main.Resize({900, 700});
    main.Show();
    plat::QtDocumentWindow& window = main.AddDocumentWindow("CV");
    CIzDoc doc;
    CIzView view(doc);
    SetCv(doc);
    plat::QtDocumentWindow::Handlers handlers;
    handlers.paint = [&view](plat::DrawContext& dc) { view.OnDraw(dc); };
    window.SetHandlers(handlers);
    view.SetSurface(&window);
    view.OnSize(window.ClientSize().width, window.ClientSize().height);
    int repaints = 0;
    g_viewHooks.updateAllViews = [&](CIzDoc&) {
        ++repaints;
        window.Invalidate();
    };
    window.Invalidate();
    plat::Pump().ProcessUntilIdle();
    plat::Pump().ProcessUntilIdle();
    const plat::RgbImage before = window.Picture();
    ASSERT_FALSE(before.Empty());
    repaints = 0;
    const auto at = [&view](int x, int y) { return DeviceOf(view, x, y); };

    doc.m_zoomMode = 1;
    view.OnMouseMove(at(3000, 3000));
    view.OnLButtonDown(at(3000, 3000));
    view.OnMouseMove(at(6000, 7000));
    view.OnMouseMove(at(7000, 8000));
    EXPECT_NE(window.Picture(), before);
    view.OnLButtonUp(at(3000, 8000));  // no width: the box is only erased
    doc.m_zoomMode = 0;

    doc.m_pickState[2] = 1;
    view.OnLButtonDown(at(4000, 4000));
    view.OnMouseMove(at(5000, 6000));
    view.OnMouseMove(at(8000, 5000));
    view.OnLButtonUp(at(4000, 5000));  // a vertical line: dropped after its rubber line is erased
    doc.m_pickState[2] = 0;

    g_graphOptionB = 1;
    for (int x = 4000; x <= 7000; x += 1000) {
        view.OnMouseMove(at(x, 5000));
    }
    EXPECT_EQ(view.m_crossHairShown, 1);
    view.OnMouseMove(at(1000, 5000));  // leaving the box erases the cross and the read-out

    EXPECT_EQ(repaints, 0);
    EXPECT_EQ(window.Picture(), before);
    g_viewHooks.updateAllViews = nullptr;
}

}  // namespace
