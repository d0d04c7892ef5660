// Probe approach curves (probe approach and probe scan curves): Sim > CV Simulate computes a
// theoretical approach curve from closed-form expressions, and Sim > CV Fitting fits one to the
// present data by shifting the distance axis. Both store their curve as unsaved present data.

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "app/DocGlobals.h"
#include "app/IzDoc.h"
#include "app/TechniqueIds.h"
#include "platform/UiServices.h"
#include "sim/PacFit.h"
#include "view/ViewHooks.h"

namespace {

constexpr std::size_t kSimulatedPoints = 1000;
constexpr float kPi = 3.1415927f;
// Distances the theory is not taken below (normalised to the tip radius).
constexpr float kInsulatorFloor = 0.001f;
constexpr float kConductorFloor = 0.01f;
// A search whose error keeps falling would otherwise shift the distances for ever.
constexpr int kMaxSearchPasses = 100000;

// The conductor's coefficients k1..k4 are linear in RG over four ranges.
struct ConductorRange {
    float upperRg;
    float startRg;
    float width;
    std::array<float, 4> base;
    std::array<float, 4> slope;
};

constexpr std::array kConductorRanges{
    ConductorRange{1.5f, 1.1f, 0.4f, {0.5882629f, 0.6007009f, 0.3872741f, -0.869822f},
                   {0.048573077f, 0.067037165f, -0.029090494f, -0.627043f}},
    ConductorRange{2.0f, 1.5f, 0.5f, {0.636836f, 0.6677381f, 0.3581836f, -1.496865f},
                   {0.03182441f, 0.029660344f, -0.036366493f, -0.24782598f}},
    ConductorRange{5.1f, 2.0f, 3.1f, {0.6686604f, 0.6973984f, 0.3218171f, -1.744691f},
                   {0.051689625f, 0.053881586f, -0.05530709f, 0.123780966f}},
    ConductorRange{10.0f, 5.1f, 4.9f, {0.72035f, 0.75128f, 0.26651f, -1.62091f},
                   {0.024643183f, 0.0070142746f, -0.031205803f, -0.062176943f}},
};

float ConductorCurrent(float distance, float rg)
{
    std::array<float, 4> k{};  // an RG above 10 leaves them 0
    for (const ConductorRange& range : kConductorRanges) {
        if (rg <= range.upperRg) {
            const float t = (rg - range.startRg) / range.width;
            for (std::size_t j = 0; j < k.size(); ++j) k[j] = range.base[j] + range.slope[j] * t;
            break;
        }
    }
    return k[0] + k[1] / distance + k[2] * std::exp(k[3] / distance);
}

// The theory of one substrate with the tip's RG, and the floor of the distances it is taken at.
struct ApproachTheory {
    bool conductor;
    float rg;
    float insulatorC;

    ApproachTheory(bool conductorSubstrate, float tipRg)
        : conductor(conductorSubstrate), rg(tipRg), insulatorC(2.08f / std::pow(tipRg, 0.358f))
    {
    }
    float Floor() const { return conductor ? kConductorFloor : kInsulatorFloor; }
    float At(float distance) const
    {
        return conductor ? ConductorCurrent(distance, rg) : CIzDoc::PacInsulatorCurrent(distance, rg, insulatorC);
    }
    float AtLeastFloor(float distance) const { return At(std::max(distance, Floor())); }
};

// The measured curve in the first half as normalised distance from the point nearest the
// substrate and absolute current; a copy of it in the second half.
void PrepareApproachFit(DataArray& x, DataArray& y, std::size_t n, float radius, bool simulated)
{
    if (simulated) {
        if (y[n - 1] < 0.001f) {
            for (std::size_t i = 0; i < n; ++i) x[i] /= radius;
        }
        const float first = x[0];
        for (std::size_t i = 0; i < n; ++i) x[i] -= first;
    } else if (x[1] > x[0]) {
        for (std::size_t i = 0; i < n; ++i) {
            x[n + i] = x[n - 1 - i];
            y[n + i] = std::fabs(y[n - 1 - i]);
        }
        const float last = x[n];
        for (std::size_t i = 0; i < n; ++i) {
            x[i] = (last - x[n + i]) / radius;
            y[i] = y[n + i];
        }
    } else {
        const float first = x[0];
        for (std::size_t i = 0; i < n; ++i) {
            x[i] = (first - x[i]) / radius;
            y[i] = std::fabs(y[i]);
        }
    }
    std::copy_n(x.begin(), n, x.begin() + static_cast<std::ptrdiff_t>(n));
    std::copy_n(y.begin(), n, y.begin() + static_cast<std::ptrdiff_t>(n));
}

// Shifts the distances (measured data only) until the normalised curve meets the theory inside
// the window; returns r/q of the last pass, the factor that brings the theory to amperes.
float SearchApproachOffset(DataArray& x, DataArray& y, DataArray& theoretical, std::size_t n,
                           const ApproachTheory& theory, bool measured)
{
    std::size_t window = n - 1;
    for (std::size_t i = 0; i < n; ++i) {
        if (x[i] >= 5.0f) {
            window = i;
            break;
        }
    }
    double previousError = 1e20;
    float step = 1.0f;
    float direction = 1.0f;
    float scale = 1.0f;
    for (int pass = 0; pass < kMaxSearchPasses; ++pass) {
        const float q = theory.AtLeastFloor(x[window]);
        const float r = y[n + window];
        scale = q != 0.0f ? r / q : 0.0f;
        const float normalise = r != 0.0f ? q / r : 0.0f;
        double error = 0.0;
        for (std::size_t i = 0; i < n; ++i) y[i] = y[n + i] * normalise;
        for (std::size_t i = 0; i < window; ++i) {
            theoretical[i] = theory.AtLeastFloor(x[i]);
            const double difference = static_cast<double>(theoretical[i]) - y[i];
            error += difference * difference;
        }
        if (previousError <= error) {
            direction = -direction;
            step *= 0.5f;
        }
        if (step < 0.0001f) break;
        if (measured) {
            for (std::size_t i = 0; i < n; ++i) x[i] += direction * step;
        }
        if (theory.conductor) {
            if (x[0] < kConductorFloor) {
                const float lift = x[0] - kConductorFloor;
                for (std::size_t i = 0; i < n; ++i) x[i] -= lift;
            }
            if (x[0] > 10.0f) break;
        }
        previousError = error;
    }
    return scale;
}

}  // namespace

float CIzDoc::PacInsulatorCurrent(float distance, float rg, float c)
{
    // The tip on the substrate: the log terms grow without bound and the current goes to 0.
    if (distance == 0.0f) return 0.0f;
    const float numerator = c * (distance - 0.145f / rg) + 1.585f;
    const float denominator = c * (distance + 0.0023f * rg) + 1.57f + std::log(rg) / distance +
                              (2.0f / (kPi * rg)) * std::log(1.0f + kPi * rg / (2.0f * distance));
    return numerator / denominator;
}

bool CIzDoc::EditApproachCurveSettings()
{
    CPacFit dialog;
    dialog.m_dimensionless = m_simOptions[2];
    dialog.m_tipRadius = m_params.secmParam;
    dialog.m_rg = m_pacRg;
    dialog.m_currentInf = m_pacCurrentInf;
    dialog.m_substrate = m_pacSubstrate;
    if (dialog.DoModal() != plat::kIdOk) return false;
    m_simOptions[2] = dialog.m_dimensionless;
    m_params.secmParam = dialog.m_tipRadius;
    m_pacRg = dialog.m_rg;
    m_pacCurrentInf = dialog.m_currentInf;
    m_pacSubstrate = dialog.m_substrate;
    return true;
}

void CIzDoc::SimulateApproachCurve()
{
    if (m_xRaw.size() < kSimulatedPoints || !EditApproachCurveSettings()) return;
    const ApproachTheory theory(m_pacSubstrate != 0, m_pacRg);
    const bool dimensionless = m_simOptions[2] != 0;
    for (std::size_t i = 0; i < kSimulatedPoints; ++i) {
        const float distance = 0.01f * static_cast<float>(theory.conductor ? i + 1 : i);
        const float current = theory.At(distance);
        m_xRaw[i] = dimensionless ? distance : distance * m_params.secmParam;
        m_yRaw[i] = dimensionless ? current : current * m_pacCurrentInf;
    }
    m_params.pointCount = static_cast<std::int32_t>(kSimulatedPoints);
    m_params.secmScanDir = 2;
    StoreApproachCurve(false);
}

void CIzDoc::FitApproachCurve()
{
    ExperimentParams& p = m_params;
    const std::int32_t n = p.pointCount;
    if (n < 10) return ErrorMessage(37);
    if (p.srcFitted != 0) return ErrorMessage(38);
    if (p.technique == TechId::PSC && p.secmScanDir != 2) return ErrorMessage(39);
    const auto count = static_cast<std::size_t>(n);
    if (2 * count > std::min(m_xRaw.size(), m_yRaw.size()) || count > m_yDisp.size()) {
        plat::ShowMessage("Error", "Too many data points for fitting.", plat::MessageIcon::Error);
        return;
    }
    if (!EditApproachCurveSettings()) return;
    const bool simulated = p.srcSimulation != 0;
    PrepareApproachFit(m_xRaw, m_yRaw, count, p.secmParam, simulated);
    const ApproachTheory theory(m_pacSubstrate != 0, m_pacRg);
    const float scale = SearchApproachOffset(m_xRaw, m_yRaw, m_yDisp, count, theory, !simulated);
    for (std::size_t i = 0; i < count; ++i) {
        // The fitted curve is taken at the same floor as the search, so it stays finite.
        m_xRaw[count + i] = m_xRaw[i];
        m_yRaw[count + i] = theory.AtLeastFloor(m_xRaw[i]);
    }
    if (m_simOptions[2] == 0) {
        for (std::size_t i = 0; i < 2 * count; ++i) {
            m_xRaw[i] *= p.secmParam;
            m_yRaw[i] *= scale;
        }
    }
    StoreApproachCurve(true);
}

void CIzDoc::StoreApproachCurve(bool fitted)
{
    ClearSimulationRequests();
    m_simRunning = 0;
    ExperimentParams& p = m_params;
    StampRunTime(p);
    p.runResultA = m_modelNumber;
    p.runResultB = g_modelExt;
    p.instrumentCode = g_instrumentCode;
    p.programVersion = g_programVersion;
    p.sampleIntervalUsed = m_xRaw[2] - m_xRaw[1];
    p.srcSimulation = fitted ? 0 : 1;
    p.srcExperiment = 0;
    p.srcInternalDummy = 0;
    p.srcFitted = fitted ? 1 : 0;
    ClearProcessingHistory(p);
    m_graphData = 0;
    m_graphWordA = 0;
    p.plotKind = 0;
    m_selectedSegment = 0;
    p.axisDivisions = {};
    p.peakShape = m_simOptions2[1] == 0 ? 1 : 0;
    p.displayFrom = 0;
    p.displayTo = p.pointCount;
    m_plotReady = 0;
    m_zoomMode = 0;
    m_zoomed = 0;
    p.procFourier = 0;
    CopyParamsToHeader();
    ShowTitle("Sim Unsaved");
    m_dataSaved = 0;
    m_displayMode = 0;
    PreparePlotData();
    plat::Ui().Beep(plat::BeepKind::Default);
    if (g_viewHooks.updateAllViews) g_viewHooks.updateAllViews(*this);
}
