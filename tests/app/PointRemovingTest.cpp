// DataProc > Data Point Removing through the real document and its dialog.
#include <gtest/gtest.h>

#include <string>

#include "app/DocCommandTarget.h"
#include "app/ProcOptions.h"
#include "res/CommandIds.h"
#include "res/DataProcTemplates.h"
#include "tests/app/DataProcTestSupport.h"

namespace dataproctest {
namespace {

class PointRemoving : public DataProcCommand {
protected:
    void Remove(int begin, int end, int override)
    {
        // The check box shows the stored choice; a click turns it.
        doc->m_procOptions[ProcOption::PointRemoving] = 1 - override;
        Dialogs().Script(kIddRemove, HeadlessDialogScript()
                                         .SetText(kIdcRemoveBegin, std::to_string(begin))
                                         .SetText(kIdcRemoveEnd, std::to_string(end))
                                         .Click(kIdcOverride)
                                         .PressOk());
        DocCommandTarget target(*doc);
        ASSERT_TRUE(target.OnCommand(kIdPointRemoving));
    }

    // Point i of block k holds X = 1000 k + i.
    void SquareWave(std::int32_t n)
    {
        SetTimeBase(TechId::SWV, n, 1.0f, [](double t) { return t; });
        for (std::int32_t k = 0; k < 3; ++k) {
            for (std::int32_t i = 0; i < n; ++i) {
                X(k * n + i) = static_cast<float>(1000 * k + i);
                Y(k * n + i) = -X(k * n + i);
            }
        }
        doc->m_dataParams.displayTo = n;
        doc->m_xDisp = doc->m_xRaw;
        doc->m_yDisp = doc->m_yRaw;
    }
};

TEST_F(PointRemoving, BeginAndEndCutWithAndWithoutOverride)
{
    for (const int override : {1, 0}) {
        SCOPED_TRACE(override);
        doc = std::make_unique<CIzDoc>();
        SetTimeBase(TechId::IT, 100, 0.1f, [](double t) { return t; });
        doc->m_xDisp = doc->m_xRaw;
        const std::string title = doc->m_titleText;
        Remove(25, 24, override);
        const ExperimentParams& changed = override != 0 ? doc->m_params : doc->m_dataParams;
        const DataArray& x = override != 0 ? doc->m_xRaw : doc->m_xDisp;
        EXPECT_EQ(changed.pointCount, 51);
        EXPECT_FLOAT_EQ(x[0], 2.5f);
        EXPECT_FLOAT_EQ(x[50], 7.5f);
        EXPECT_EQ(doc->m_procOptions[ProcOption::PointRemoving], override);
        if (override != 0) {
            EXPECT_EQ(doc->m_titleText, "Data Removing Unsaved");
            EXPECT_EQ(doc->m_params.procPointsRemoved, 1);
            EXPECT_EQ(doc->m_dataSaved, 0);
            EXPECT_EQ(doc->m_dataParams.displayTo, 51);  // rebuilt from the raw data
        } else {
            EXPECT_EQ(doc->m_params.pointCount, 100);
            EXPECT_FLOAT_EQ(X(0), 0.0f);
            EXPECT_EQ(doc->m_titleText, title);
            EXPECT_EQ(doc->m_params.procPointsRemoved, 0);
        }
        EXPECT_EQ(redraws, 1);
        redraws = 0;
    }
}

TEST_F(PointRemoving, HalfThePointsOrMoreIsRefused)
{
    SetTimeBase(TechId::IT, 100, 0.1f, [](double t) { return t; });
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    Remove(25, 25, 1);
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages()[0].text, "No more than 1/2 data points can be removed at a time.");
    EXPECT_EQ(doc->m_params.pointCount, 100);
    EXPECT_FLOAT_EQ(X(0), 0.0f);
    EXPECT_EQ(doc->m_params.procPointsRemoved, 0);
    EXPECT_EQ(redraws, 0);
}

TEST_F(PointRemoving, EveryBlockOfSquareWaveKeepsItsFirstPoints)
{
    SquareWave(100);
    Remove(0, 10, 1);
    EXPECT_EQ(doc->m_params.pointCount, 90);
    for (std::int32_t k = 0; k < 3; ++k) {
        for (const std::int32_t i : {0, 45, 89}) {
            EXPECT_FLOAT_EQ(X(k * 90 + i), static_cast<float>(1000 * k + i)) << k << " " << i;
            EXPECT_FLOAT_EQ(Y(k * 90 + i), -static_cast<float>(1000 * k + i));
        }
    }
}

TEST_F(PointRemoving, SquareWaveRangeWidensByPlotKind)
{
    struct Case {
        std::int32_t plotKind;
        int begin, end, override;
        std::int32_t displayTo;  // of the header the removal worked on
    };
    const Case cases[] = {
        {0, 0, 10, 0, 90},  {4, 0, 10, 0, 180}, {5, 0, 10, 0, 270}, {6, 10, 0, 0, 270},
        {4, 10, 0, 1, 90},  // the raw data widen only after an ending cut
        {4, 5, 5, 1, 180},
    };
    for (const Case& c : cases) {
        doc = std::make_unique<CIzDoc>();
        SquareWave(100);
        doc->m_params.plotKind = c.plotKind;
        Remove(c.begin, c.end, c.override);
        const ExperimentParams& h = c.override != 0 ? doc->m_params : doc->m_dataParams;
        EXPECT_EQ(h.displayTo, c.displayTo) << c.plotKind << " " << c.begin << " " << c.end;
    }
}

TEST_F(PointRemoving, CyclicVoltammetryKeepsItsBeginningField)
{
    for (const std::int32_t technique : {TechId::CV, TechId::IT}) {
        doc->m_params.technique = technique;
        Dialogs().Script(kIddRemove, HeadlessDialogScript()
                                         .ExpectEnabled(kIdcRemoveBegin, technique != TechId::CV)
                                         .ExpectText(kIdcRemoveBegin, "0")
                                         .PressCancel());
        doc->OnDataPointRemoving();
    }
}

TEST_F(PointRemoving, CountsOutsideTheirRangeAreRefusedByTheDialog)
{
    SetTimeBase(TechId::IT, 100, 0.1f, [](double t) { return t; });
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    Dialogs().Script(kIddRemove,
                     HeadlessDialogScript().SetText(kIdcRemoveEnd, "4097").PressOk().ExpectEnabled(kIdcRemoveEnd).PressCancel());
    doc->OnDataPointRemoving();
    EXPECT_EQ(doc->m_params.pointCount, 100);
}

}  // namespace
}  // namespace dataproctest
