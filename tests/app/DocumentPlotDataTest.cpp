// The document's two display preparations on its own arrays: the present data, and a file loaded
// beside them with its tags in the document's second tag array.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/IzDoc.h"
#include "app/TechniqueIds.h"

namespace {

constexpr float kDt = 0.5f;

float Share(float current)
{
    return current * kDt / 3600.0f * 1000.0f;
}

}  // namespace

TEST(DocumentPlotData, TaggedCapacityOfThePresentDataAndOfALoadedFile)
{
    auto doc = std::make_unique<CIzDoc>();
    ExperimentParams& setup = doc->m_params;
    setup.technique = TechId::CPWA;
    setup.pointCount = 4;
    setup.plotKind = 4;
    setup.sampleIntervalUsed = kDt;
    setup.current1 = 1e-3f, setup.current2 = 2e-3f;
    doc->m_pointTags = {0, 0, 1, 1};
    doc->CopyParamsToHeader();
    doc->PreparePlotData();
    EXPECT_FLOAT_EQ(doc->m_xDisp[1], 2 * Share(1e-3f));
    EXPECT_FLOAT_EQ(doc->m_xDisp[2], Share(2e-3f));

    // Another file of three points: its own header, values and tags; the present data stay.
    const ExperimentParams present = doc->m_params;
    const std::vector<float> raw(doc->m_yRaw.begin(), doc->m_yRaw.begin() + 8);
    ExperimentParams loaded = present;
    loaded.pointCount = 3;
    loaded.current2 = 4e-3f;
    doc->m_dataParams = loaded;
    doc->m_dataPointTags = {1, 0, 0};
    doc->PrepareLoadedPlotData();
    EXPECT_EQ(doc->m_dataParams.displayTo, 3);
    EXPECT_FLOAT_EQ(doc->m_xDisp[0], Share(4e-3f));
    EXPECT_FLOAT_EQ(doc->m_xDisp[2], 2 * Share(1e-3f));
    EXPECT_EQ(doc->m_params, present);
    EXPECT_EQ(std::vector<float>(doc->m_yRaw.begin(), doc->m_yRaw.begin() + 8), raw);
}
