/*
 * Decides whether each plot axis runs backwards by combining the user's invert options with two
 * global display conventions. Special plots return the option unchanged; otherwise the technique
 * in the data header selects the rule, and in some cases the plot kind or channel refines it. The
 * document overloads gather the display state and pass it on to the same rules, so both entries
 * agree.
 */
#include "view/AxisDirection.h"

#include "app/DocGlobals.h"
#include "app/IzDoc.h"
#include "app/TechniqueIds.h"
#include "plot/PlotGlobals.h"

namespace {

// Turns 0 into 1 and any other value into 0. Options that are not negated are returned as they
// are.
std::int32_t Negated(std::int32_t option)
{
    return option == 0 ? 1 : 0;
}

// Fourier spectra and analysis, peak-parameter and semilog plots follow the check boxes alone.
bool FollowsCheckBoxesOnly(const AxisDirectionInputs& doc, const ExperimentParams& setup)
{
    return setup.procFourier || doc.analysisPlot || doc.peakParamPlot || doc.semilogPlot;
}

// With the global at 1 and X Invert at 0 the result is 1, so the axis runs right to left; ticking
// X Invert turns it back to 0.
std::int32_t PotentialRule(std::int32_t xInvert)
{
    return g_potentialAxisLeft == 1 ? Negated(xInvert) : xInvert;
}

// Works the other way round from PotentialRule: here the value 1 keeps the option and any other
// value negates it.
std::int32_t CurrentRule(std::int32_t yInvert)
{
    return g_currentAxisUp == 1 ? yInvert : Negated(yInvert);
}

// A field added to AxisDirectionInputs must also be copied here, or the document overloads will
// see its default of 0.
AxisDirectionInputs InputsOf(const CIzDoc& doc)
{
    AxisDirectionInputs inputs;
    inputs.axisOptions = doc.m_axisOptions;
    inputs.analysisPlot = doc.m_analysisPlot;
    inputs.peakParamPlot = doc.m_peakParamPlot;
    inputs.semilogPlot = doc.m_semilogPlot;
    inputs.graphData = doc.m_graphData;
    return inputs;
}

}  // namespace

std::int32_t IsXReversed(const AxisDirectionInputs& doc, const ExperimentParams& setup, const ExperimentParams& data)
{
    const std::int32_t xInvert = doc.axisOptions[0];
    if (FollowsCheckBoxesOnly(doc, setup)) {
        return xInvert;
    }
    switch (data.technique) {
    case TechId::CV:
    case TechId::LSV:
        // With the time display on, X does not show potential, so the convention is left out.
        return g_cvTimeDisplay ? xInvert : PotentialRule(xInvert);
    case TechId::SCV: case TechId::DPV: case TechId::NPV: case TechId::SWV: case TechId::ACV:
    case TechId::SHACV: case TechId::HMV: case TechId::DNPV: case TechId::IMPE:
        return PotentialRule(xInvert);
    case TechId::TAFEL:
        return doc.graphData == 1 ? xInvert : PotentialRule(xInvert);
    case TechId::TPA:
        return data.incrE == 0.0f ? xInvert : PotentialRule(xInvert);
    case TechId::SSF:
        if (data.dualChannelData) {
            return xInvert;
        }
        // Even plot kinds other than 14 take the potential convention: kind 2 does, kinds 3 and 14
        // do not.
        if (data.plotKind % 2 == 0 && data.plotKind != 14 && g_potentialAxisLeft == 1) {
            return Negated(xInvert);
        }
        return xInvert;
    case TechId::SISECM: {
        if (g_cvTimeDisplay) {
            return xInvert;
        }
        const bool potentialScan = (data.plotKind == 0 && data.secmScanDir == 0) ||
                                   (data.plotKind == 1 && data.plotData2 == 0);
        return g_potentialAxisLeft == 1 && potentialScan ? Negated(xInvert) : xInvert;
    }
    case TechId::FTACV:
        return data.plotKind == 15 ? xInvert : PotentialRule(xInvert);
    default:
        return xInvert;
    }
}

std::int32_t IsYReversed(const AxisDirectionInputs& doc, const ExperimentParams& setup, const ExperimentParams& data)
{
    const std::int32_t yInvert = doc.axisOptions[1];
    if (FollowsCheckBoxesOnly(doc, setup)) {
        return yInvert;
    }
    switch (data.technique) {
    case TechId::CV: case TechId::LSV: case TechId::SCV: case TechId::CA: case TechId::DPV: case TechId::NPV:
    case TechId::SWV: case TechId::ACV: case TechId::SHACV: case TechId::IT: case TechId::BE: case TechId::HMV:
    case TechId::CP: case TechId::PSA: case TechId::DPA: case TechId::TPA: case TechId::DDPA: case TechId::CPCR:
    case TechId::DNPV: case TechId::OCPT: case TechId::SSF: case TechId::QCM: case TechId::ISTEP: case TechId::IPAD:
    case TechId::ECN: case TechId::SMPL: case TechId::SISECM: case TechId::FTACV: case TechId::CPWA:
        return CurrentRule(yInvert);
    case TechId::PAC:
    case TechId::PSC: {
        if (setup.srcSimulation || setup.srcFitted) {
            return yInvert;
        }
        // The present data decides which channel is shown, while the set-up supplies that
        // channel's sign flag.
        const bool secondChannel = data.dualChannelData && data.plotData2 == 1;
        const std::int32_t sign = secondChannel ? setup.reservedInts[12] : setup.reservedInts[11];
        // A nonzero flag flips the finished rule: with g_currentAxisUp 1 and Y Invert 0 the rule
        // gives 0 and the flag makes it 1.
        return sign == 0 ? CurrentRule(yInvert) : Negated(CurrentRule(yInvert));
    }
    default:
        return yInvert;
    }
}

std::int32_t IsXReversed(const CIzDoc& doc)
{
    return IsXReversed(InputsOf(doc), doc.m_params, doc.m_dataParams);
}

std::int32_t IsYReversed(const CIzDoc& doc)
{
    return IsYReversed(InputsOf(doc), doc.m_params, doc.m_dataParams);
}
