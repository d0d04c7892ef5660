// DataProc > Data Point Modifying from its dialog to the view's drag: the command shows the chosen
// data set and the view's drag writes the moved point back.

#include <cmath>

#include "app/ProcOptions.h"
#include "app/TechniqueIds.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "res/DataProcTemplates.h"
#include "tests/view/MouseToolsKit.h"

namespace {

using PointModifyingDrag = MouseTools;

TEST_F(PointModifyingDrag, ImaginaryImpedancePointDraggedAfterTheCommandIsStoredNegative)
{
    // Frequencies 10^(i/5) Hz; Z' = 100 + i ohm, Z'' = -(1 + i) ohm.
    constexpr int n = 20;
    ExperimentParams& setup = doc->m_params;
    setup.technique = TechId::IMP;
    setup.pointCount = n;
    for (int i = 0; i < n; ++i) {
        const float f = std::pow(10.0f, static_cast<float>(i) / 5.0f);
        doc->m_xRaw[static_cast<std::size_t>(i)] = f;
        doc->m_xRaw[static_cast<std::size_t>(n + i)] = f;
        doc->m_yRaw[static_cast<std::size_t>(i)] = 100.0f + static_cast<float>(i);
        doc->m_yRaw[static_cast<std::size_t>(n + i)] = -(1.0f + static_cast<float>(i));
    }
    doc->CopyParamsToHeader();
    g_paintTechnique = TechId::IMP;
    view->m_graphOrgX = 0;
    view->m_graphOrgY = 10000;
    view->m_graphExtX = 10000;
    view->m_graphExtY = 10000;

    doc->m_procOptions[ProcOption::PointModifying] = 1;
    TestDialogs().Script(kIddModifyCC, plat::HeadlessDialogScript().Choose(kIdcDataSet, 1).PressOk());
    doc->OnDataPointModifying();
    ASSERT_EQ(doc->m_pickState[1], 1);
    ASSERT_EQ(doc->m_dataParams.displayFrom, n);

    // The view shows log10 f from 0 to 3.8 and log10 -Z'' from 0 to 1.3.
    view->m_xMin = 0.0f;
    view->m_xMax = 4.0f;
    view->m_yMin = -0.5f;
    view->m_yMax = 2.0f;
    const float realBefore = doc->m_yRaw[10];
    const int x = view->DataToLogicalX(doc->m_xDisp[static_cast<std::size_t>(n + 10)]);
    const int y = view->DataToLogicalY(doc->m_yDisp[static_cast<std::size_t>(n + 10)]);
    Drag({x, y}, {x, y + 400});

    EXPECT_EQ(view->m_dragIndex, n + 10);
    const float shown = doc->m_yDisp[static_cast<std::size_t>(n + 10)];
    EXPECT_GT(shown, std::log10(11.0f));
    EXPECT_NEAR(doc->m_yRaw[static_cast<std::size_t>(n + 10)], -std::pow(10.0f, shown), 1e-4f * std::pow(10.0f, shown));
    EXPECT_EQ(doc->m_yRaw[10], realBefore) << "the real part stays";
    EXPECT_EQ(doc->m_params.procPointsModified, 1);
    EXPECT_EQ(doc->m_pickState[1], 1) << "the mode stays on for the next point";
}

}  // namespace
