#include "plot/DisplayPreparer.h"

#include <algorithm>

#include "app/TechniqueIds.h"
#include "plot/PlotGlobals.h"

CDisplayPreparer::CDisplayPreparer(PlotDataContext& context)
    : m_ctx(context), m_setup(context.params), m_header(context.dataParams)
{
}

CDisplayPreparer::Group CDisplayPreparer::GroupOf(std::int32_t technique, std::int32_t secmMode)
{
    switch (technique) {
    case TechId::CV:
    case TechId::LSV:
    case TechId::SCV:
    case TechId::TAFEL:
    case TechId::SWV:
    case TechId::DPA:
    case TechId::TPA:
    case TechId::DDPA: return Group::Sweep;
    case TechId::PSC: return secmMode == 3 ? Group::Impedance : Group::Step;
    case TechId::CA:
    case TechId::CC:
    case TechId::IT:
    case TechId::BE:
    case TechId::PAC:
    case TechId::SSF:
    case TechId::QCM:
    case TechId::SSTEP:
    case TechId::SISECM:
    case TechId::LVDT:
    case TechId::ZCCC: return Group::Step;
    case TechId::ACV:
    case TechId::SHACV:
    case TechId::ECN:
    case TechId::FTACV: return Group::Spectral;
    case TechId::IMP:
    case TechId::IMPT:
    case TechId::IMPE: return Group::Impedance;
    case TechId::CP:
    case TechId::PSA:
    case TechId::CPCR:
    case TechId::OCPT:
    case TechId::ISTEP:
    case TechId::CPWA: return Group::Potentiometric;
    default: return Group::None;
    }
}

void CDisplayPreparer::Prepare()
{
    m_capacity = std::min({m_ctx.xRaw.size(), m_ctx.yRaw.size(), m_ctx.xDisp.size(), m_ctx.yDisp.size(),
                           m_ctx.auxRaw.size()});
    // Mass factor of the microbalance: a frequency change times it is a mass change.
    const float f0 = m_setup.scaleFactorA;
    const float gramPerHertz = 2.0f * f0 * f0 / 181093.0f;
    m_massFactor = -1.0f / gramPerHertz;

    RefreshHeader();
    m_n = static_cast<std::size_t>(std::clamp<std::int64_t>(m_setup.pointCount, 0, static_cast<std::int64_t>(m_capacity)));
    SetRange(0, m_n);

    const std::int32_t technique = m_setup.technique;
    CopyRawBlock(0);
    const float timeStep = m_setup.sampleIntervalUsed / m_setup.scanRate;
    if ((technique == TechId::CV || technique == TechId::LSV) && g_cvTimeDisplay) {
        for (std::size_t i = 0; i < m_n; ++i) m_ctx.xDisp[i] = timeStep * static_cast<float>(i + 1);
    }
    if (technique != TechId::QCM && (m_header.dualChannelData || m_header.auxInputOn || m_header.qcmOn)) {
        CopyRawBlock(1);
        if (g_cvTimeDisplay) {
            for (std::size_t i = 0; i < Fit(1); ++i) m_ctx.xDisp[m_n + i] = timeStep * static_cast<float>(i + 1);
        }
    }
    if (technique == TechId::LVDT || technique == TechId::ZCCC) CopyRawBlock(1);
    if (m_setup.procFourier) return;

    switch (GroupOf(technique, m_setup.secmMode)) {
    case Group::Sweep:
        switch (technique) {
        case TechId::TAFEL: PrepareTafel(); break;
        case TechId::SWV: PrepareSquareWave(); break;
        case TechId::DPA: PrepareDifferentialPulseAmperometry(); break;
        case TechId::TPA: PrepareTriplePulseAmperometry(); break;
        case TechId::DDPA: PrepareDoubleDifferentialPulseAmperometry(); break;
        default: PrepareSweep(); break;
        }
        break;
    case Group::Step: PrepareStepGroup(technique); break;
    case Group::Spectral:
    case Group::Impedance:
    case Group::Potentiometric:
        // A.C., spectral, impedance and potentiometric displays keep the plain copy.
        break;
    case Group::None:
        SecondChannelSelection();
        DensityOverDisplayRangeFromRaw();
        break;
    }
    // The view draws the range: it never reaches past the arrays.
    const auto limit = static_cast<std::int32_t>(m_capacity);
    m_header.displayTo = std::clamp(m_header.displayTo, 0, limit);
    m_header.displayFrom = std::clamp(m_header.displayFrom, 0, m_header.displayTo);
}

void CDisplayPreparer::RefreshHeader()
{
    ExperimentParams& h = m_header;
    const ExperimentParams& s = m_setup;
    h.technique = s.technique;
    h.plotKind = s.plotKind;
    h.axisDivisions = s.axisDivisions;
    h.plotOptionH = s.plotOptionH;
    h.plotOptionI = s.plotOptionI;
    h.plotData2 = s.plotData2;
    h.currentDensity = s.currentDensity;
    h.peakShape = s.peakShape;
    h.peakDataForm = s.peakDataForm;
    h.peakWidth = s.peakWidth;
    h.peakParamB = s.peakParamB;
    h.peakParamC = s.peakParamC;
    h.electrodeArea = s.electrodeArea;
    h.depositionCharge = s.depositionCharge;
    h.phase = s.phase;
    h.segmentFrom = s.segmentFrom;
    h.segmentTo = s.segmentTo;
    h.pointCount = s.pointCount;
    h.extraPointCount = s.extraPointCount;
    h.dataSetsA = s.dataSetsA;
    h.dataSetsB = s.dataSetsB;
    h.segmentCount = s.segmentCount;
}

std::size_t CDisplayPreparer::Fit(std::size_t block) const
{
    return Fit(block, m_n);
}

std::size_t CDisplayPreparer::Fit(std::size_t block, std::size_t count) const
{
    const std::size_t start = block * m_n;
    if (start >= m_capacity) return 0;
    return std::min(count, m_capacity - start);
}

void CDisplayPreparer::CopyRawBlock(std::size_t block)
{
    const std::size_t start = block * m_n;
    const std::size_t count = Fit(block);
    std::copy_n(m_ctx.xRaw.begin() + static_cast<std::ptrdiff_t>(start), count,
                m_ctx.xDisp.begin() + static_cast<std::ptrdiff_t>(start));
    std::copy_n(m_ctx.yRaw.begin() + static_cast<std::ptrdiff_t>(start), count,
                m_ctx.yDisp.begin() + static_cast<std::ptrdiff_t>(start));
}

void CDisplayPreparer::SetRange(std::size_t from, std::size_t to)
{
    m_header.displayFrom = static_cast<std::int32_t>(std::min(from, m_capacity));
    m_header.displayTo = static_cast<std::int32_t>(std::min(to, m_capacity));
}

void CDisplayPreparer::SecondChannelSelection()
{
    if (!m_header.dualChannelData) return;
    if (m_header.plotData2 == 1)
        SetRange(m_n, 2 * m_n);
    else if (m_header.plotData2 == 2)
        SetRange(0, 2 * m_n);
}

void CDisplayPreparer::DensityFromRaw(std::size_t from, std::size_t to)
{
    if (!m_header.currentDensity) return;
    to = std::min(to, m_capacity);
    for (std::size_t i = from; i < to; ++i) m_ctx.yDisp[i] = m_ctx.yRaw[i] / m_header.electrodeArea;
}

void CDisplayPreparer::DensityOnDisplay(std::size_t from, std::size_t to)
{
    if (!m_header.currentDensity) return;
    to = std::min(to, m_capacity);
    for (std::size_t i = from; i < to; ++i) m_ctx.yDisp[i] = m_ctx.yDisp[i] / m_header.electrodeArea;
}

void CDisplayPreparer::DensityOverDisplayRangeFromRaw()
{
    DensityFromRaw(static_cast<std::size_t>(m_header.displayFrom), static_cast<std::size_t>(m_header.displayTo));
}

void CDisplayPreparer::DensityOverDisplayRangeOnDisplay()
{
    DensityOnDisplay(static_cast<std::size_t>(m_header.displayFrom), static_cast<std::size_t>(m_header.displayTo));
}

// The charge replaces Y point by point, each partial sum kept in single precision.
void CDisplayPreparer::RunningCharge()
{
    const float dt = m_setup.sampleIntervalUsed;
    float charge = 0.0f;
    for (std::size_t i = 0; i < m_n; ++i) {
        charge = i == 0 ? m_ctx.yRaw[0] * dt : charge + m_ctx.yRaw[i] * dt;
        m_ctx.yDisp[i] = charge;
    }
}

void CDisplayPreparer::MassOfBlock1()
{
    for (std::size_t i = 0; i < Fit(1); ++i) m_ctx.yDisp[m_n + i] = m_ctx.yRaw[m_n + i] * m_massFactor;
}
