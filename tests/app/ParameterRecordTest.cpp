/*
 * Pins down the parameter record of a document: where its fields lie, what crosses between the
 * setup (m_params) and the data header (m_dataParams), and which values SetDefaultParameters
 * writes for a technique. The copy tests fill both records with distinct words and compare them
 * after each direction. The defaults tests set the technique before the call, and the line
 * frequency where it matters, because the defaults are chosen from them. Copies and defaults also
 * work through globals such as g_refElectrode, g_rdeDuringRun and g_lineFrequency, so part of the
 * state lies outside the document.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <bit>
#include <memory>

#include "app/DocGlobals.h"
#include "app/ExperimentParams.h"
#include "app/IzDoc.h"
#include "app/SettingsGlobals.h"
#include "app/TechniqueIds.h"
#include "tests/app/AppTestSupport.h"

namespace {

// GoogleTest builds a new fixture for every test, so the calibration helper runs again before each
// test body creates its documents.
class ParameterRecord : public testing::Test {
protected:
    ParameterRecord() { apptest::QuickCalibration(); }
};

// Adds nothing to the base fixture; the separate type gives the default-value tests a suite name
// of their own.
class Defaults : public ParameterRecord {
};

// Every 32-bit word of the record gets a value of its own, so a field copied into the wrong
// place or not at all shows.
ExperimentParams Numbered(std::uint32_t seed)
{
    // bit_cast needs source and target of equal size, so the record must divide into whole words.
    // With seed 1000 the first word is 1000 and the word at index 86 is 1086.
    static_assert(sizeof(ExperimentParams) % sizeof(std::uint32_t) == 0);
    std::array<std::uint32_t, sizeof(ExperimentParams) / 4> words{};
    for (std::size_t i = 0; i < words.size(); ++i) {
        words[i] = seed + static_cast<std::uint32_t>(i);  // small numbers: valid ints, tiny denormal floats
    }
    return std::bit_cast<ExperimentParams>(words);
}

// The record is measured in four stretches of 86, 78, 106 and 56 words, together 326 words or 1304
// bytes. A field added or widened inside a stretch changes its length.
TEST_F(ParameterRecord, FieldsKeepTheirOrderAndWidth)
{
    EXPECT_EQ(offsetof(ExperimentParams, polarographicMode), 0u);
    EXPECT_EQ(offsetof(ExperimentParams, technique), 4u * 86);
    EXPECT_EQ(offsetof(ExperimentParams, initE) - offsetof(ExperimentParams, technique), 4u * 78);
    EXPECT_EQ(offsetof(ExperimentParams, segmentFlags) - offsetof(ExperimentParams, initE), 4u * 106);
    EXPECT_EQ(sizeof(ExperimentParams) - offsetof(ExperimentParams, segmentFlags), 4u * 56);
}

TEST_F(ParameterRecord, SetupToHeaderToSetupKeepsTheSetup)
{
    const auto doc = std::make_unique<CIzDoc>();
    // The seeds give ranges that do not overlap, 1000 to 1325 and 5000 to 5325, so a word tells
    // which record it came from.
    const ExperimentParams setup = Numbered(1000);
    const ExperimentParams header = Numbered(5000);
    doc->m_params = setup;
    doc->m_dataParams = header;
    doc->m_paramText[3] = "note";
    doc->m_paramText8 = "instrument";
    g_refElectrode = "Ag/AgCl";
    g_rdeDuringRun = 1;
    doc->m_xRaw[0] = 1.5f;
    doc->m_yRaw.back() = 2.5f;  // beyond any point count: the whole capacity moves

    doc->CopyParamsToHeader();
    EXPECT_EQ(doc->m_dataParams.technique, setup.technique);
    EXPECT_EQ(doc->m_dataParams.levelT, setup.levelT);
    // The six fields from here to runStatusValue keep the header's values; rdeDuringRun after them
    // is taken from the global, not from the setup record.
    EXPECT_EQ(doc->m_dataParams.extraPointCount, header.extraPointCount);
    EXPECT_EQ(doc->m_dataParams.reservedFloat, header.reservedFloat);
    EXPECT_EQ(doc->m_dataParams.instrumentCode, header.instrumentCode);
    EXPECT_EQ(doc->m_dataParams.electrodeSequence, header.electrodeSequence);
    EXPECT_EQ(doc->m_dataParams.programVersion, header.programVersion);
    EXPECT_EQ(doc->m_dataParams.runStatusValue, header.runStatusValue);
    EXPECT_EQ(doc->m_dataParams.rdeDuringRun, 1);
    EXPECT_EQ(doc->m_dataText[3], "note");
    EXPECT_EQ(doc->m_dataText8, "instrument");
    EXPECT_EQ(doc->m_dataRefElectrode, "Ag/AgCl");
    EXPECT_EQ(doc->m_xDisp[0], 1.5f);
    EXPECT_EQ(doc->m_yDisp.back(), 2.5f);

    // Header and globals now differ, so the checks below pass only if the way back restores both
    // globals from the header.
    doc->m_dataParams.rdeDuringRun = 0;
    g_refElectrode.clear();
    doc->CopyHeaderToParams();
    ExperimentParams expected = setup;
    // Only these two fields come back with the header's values. The other four that the header
    // kept, such as programVersion, must not overwrite the setup, which the comparison of the
    // whole record enforces.
    expected.extraPointCount = header.extraPointCount;
    expected.reservedFloat = header.reservedFloat;
    EXPECT_TRUE(doc->m_params == expected);
    EXPECT_EQ(g_rdeDuringRun, 0);
    EXPECT_EQ(g_refElectrode, "Ag/AgCl");
    EXPECT_EQ(doc->m_xRaw, doc->m_xDisp);
    EXPECT_EQ(doc->m_yRaw, doc->m_yDisp);
}

TEST_F(ParameterRecord, HoldTimesTravelThroughTheHeader)
{
    const auto doc = std::make_unique<CIzDoc>();
    doc->m_params.highEHoldTime = 3.5f;
    doc->m_params.lowEHoldTime = 1.25f;
    doc->CopyParamsToHeader();
    // Zeroed so that the values seen at the end can only have come from the header.
    doc->m_params.highEHoldTime = 0.0f;
    doc->m_params.lowEHoldTime = 0.0f;
    doc->CopyHeaderToParams();
    EXPECT_EQ(doc->m_params.highEHoldTime, 3.5f);
    EXPECT_EQ(doc->m_params.lowEHoldTime, 1.25f);
}

std::unique_ptr<CIzDoc> DocumentWith(std::int32_t technique, std::int32_t lineFrequency)
{
    // Frequency and technique must both be in place before SetDefaultParameters. The frequency is
    // a global and keeps this value after the return.
    g_lineFrequency = lineFrequency;
    auto doc = std::make_unique<CIzDoc>();
    doc->m_params.technique = technique;
    doc->SetDefaultParameters();
    return doc;
}

TEST_F(Defaults, DpvFollowsTheLineFrequency)
{
    // One period at 60 Hz is about 0.0167 s: the sample takes one, the pulse three (0.05 s), and
    // incrTime equals pulse less sample, 0.0333 s.
    const auto at60 = DocumentWith(TechId::DPV, 60);
    EXPECT_FLOAT_EQ(at60->m_params.pulseWidth, 0.05f);
    EXPECT_FLOAT_EQ(at60->m_params.sampleWidth, 0.0167f);
    EXPECT_FLOAT_EQ(at60->m_params.amplitude, 0.05f);
    EXPECT_FLOAT_EQ(at60->m_params.pulsePeriod, 0.5f);
    EXPECT_FLOAT_EQ(at60->m_params.incrTime, 0.0333333f);

    // The odd values 0 and 400 get the same times as 50 Hz.
    for (std::int32_t other : {50, 0, 400}) {
        const auto at50 = DocumentWith(TechId::DPV, other);
        EXPECT_FLOAT_EQ(at50->m_params.pulseWidth, 0.06f) << other;
        EXPECT_FLOAT_EQ(at50->m_params.sampleWidth, 0.02f) << other;
        EXPECT_FLOAT_EQ(at50->m_params.incrTime, 0.04f) << other;
    }
}

TEST_F(Defaults, SwitchingFromDpvToNpvFallsBackToTheCommonAmplitude)
{
    // The DPV amplitude of 0.05 must not survive the second call, which has to start from the
    // common values again.
    const auto doc = DocumentWith(TechId::DPV, 60);
    doc->m_params.technique = TechId::NPV;
    doc->SetDefaultParameters();
    EXPECT_FLOAT_EQ(doc->m_params.amplitude, 0.025f);
    EXPECT_EQ(doc->m_params.peakShape, 2);
}

TEST_F(Defaults, TechniqueWithoutARowGetsTheCommonValues)
{
    const auto swg = DocumentWith(TechId::SWG, 60);
    const auto unknown = DocumentWith(77, 60);
    for (const auto* doc : {swg.get(), unknown.get()}) {
        EXPECT_FLOAT_EQ(doc->m_params.scanRate, 0.1f);
        EXPECT_FLOAT_EQ(doc->m_params.segments, 1.0f);
        EXPECT_FLOAT_EQ(doc->m_params.runTime, 400.0f);
        EXPECT_EQ(doc->m_params.peakShape, 0);
        EXPECT_EQ(doc->m_params.sensIndex, 3);
    }
    EXPECT_EQ(unknown->m_params.technique, 77);
}

TEST_F(Defaults, OnlyPsaSetsTheStrippingFlagAndNoneTouchesTheId)
{
    for (std::int32_t id = 0; id < TechId::Count; ++id) {
        g_lineFrequency = 60;
        const auto doc = std::make_unique<CIzDoc>();
        doc->m_params.technique = id;
        // Both flags start at 1, so a 0 afterwards is a value the defaults wrote.
        doc->m_params.polarographicMode = 1;
        doc->m_params.strippingMode = 1;
        doc->SetDefaultParameters();
        EXPECT_EQ(doc->m_params.technique, id);
        EXPECT_EQ(doc->m_params.polarographicMode, 1) << id;
        EXPECT_EQ(doc->m_params.strippingMode, id == TechId::PSA ? 1 : 0) << id;
    }
}

TEST_F(Defaults, TechniqueRowsSetTheirValues)
{
    const auto imp = DocumentWith(TechId::IMP, 60);
    EXPECT_EQ(imp->m_params.cycleCounts, (std::array<float, 5>{10, 5, 2, 1, 1}));
    EXPECT_FLOAT_EQ(imp->m_params.highFreq, 100000.0f);
    const auto cp = DocumentWith(TechId::CP, 60);
    EXPECT_EQ(cp->m_params.levelT, (std::array<float, 6>{10, 10, 0, 0, 0.1f, 0.1f}));
    // Built by hand because polarographicMode has to be set before the call for SCV to get peak
    // shape 2.
    const auto scp = std::make_unique<CIzDoc>();
    scp->m_params.technique = TechId::SCV;
    scp->m_params.polarographicMode = 1;
    scp->SetDefaultParameters();
    EXPECT_EQ(scp->m_params.peakShape, 2);
    const auto smpl = DocumentWith(TechId::SMPL, 60);
    EXPECT_EQ(smpl->m_internalDummyCell, 1);
    EXPECT_FLOAT_EQ(smpl->m_params.frequency, 976562.5f);
    g_smoothAfterRun = 1;
    const auto step = DocumentWith(TechId::STEP, 60);
    EXPECT_EQ(g_smoothAfterRun, 0);
    const auto spc = DocumentWith(TechId::SPC, 60);
    EXPECT_EQ(g_probeOption, 0);
    const auto ssf = DocumentWith(TechId::SSF, 60);
    EXPECT_FLOAT_EQ(ssf->m_params.sampleInterval, 0.001f);
    EXPECT_FLOAT_EQ(ssf->m_params.runTime, 0.002f);
}

TEST_F(Defaults, HeaderTakesTheListedFieldsOnly)
{
    const auto doc = std::make_unique<CIzDoc>();
    // Values planted in the header show which fields the defaults pass on: those outside the list
    // keep them, while segmentFlags is cleared.
    doc->m_dataParams.technique = TechId::OCPT;
    doc->m_dataParams.runYear = 2024;
    doc->m_dataParams.sweepSegments = 9.0f;
    doc->m_dataParams.impBias = 4;
    doc->m_dataParams.segmentFlags.fill(5);
    doc->m_params.technique = TechId::IMPT;
    doc->m_params.filterSetting = {1, 2, 3, 4};  // the common defaults clear them first
    doc->SetDefaultParameters();
    EXPECT_EQ(doc->m_dataParams.filterSetting, doc->m_params.filterSetting);
    EXPECT_EQ(doc->m_dataParams.technique, TechId::OCPT);
    EXPECT_EQ(doc->m_dataParams.runYear, 2024);
    EXPECT_FLOAT_EQ(doc->m_dataParams.sweepSegments, 9.0f);
    EXPECT_EQ(doc->m_dataParams.impBias, 4);
    EXPECT_EQ(doc->m_dataParams.segmentFlags, (std::array<std::int32_t, 12>{}));
    EXPECT_FLOAT_EQ(doc->m_dataParams.runTime, 1500.0f);
    EXPECT_FLOAT_EQ(doc->m_dataParams.frequency, 1000.0f);
}

}  // namespace
