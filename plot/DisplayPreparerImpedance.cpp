// Display transforms of impedance over frequency, time, potential and distance. Each plot kind is a
// row of a table: the values it shows for one point, the values of a fitted curve, and its range.
#include <algorithm>
#include <array>
#include <cmath>

#include "app/TechniqueIds.h"
#include "plot/DisplayPreparer.h"

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;
constexpr float kHuge = 1e20f;
constexpr float kTiny = 1e-20f;
constexpr float kLogOfNothing = -20.0f;

// The quantities of one point, each rounded to single precision before use.
struct ImpedancePoint {
    ImpedancePoint(float real, float imaginary, float angularFrequency)
        : zr(real), zi(imaginary), omega(angularFrequency)
    {
        phase = -std::atan2(zi, zr);
        square = zr * zr + zi * zi;
        magnitude = std::sqrt(square);
        yr = zr / square;
        yi = -zi / square;
        admittance = std::sqrt(yr * yr + yi * yi);
    }
    float zr;
    float zi;
    float omega;
    float phase = 0.0f;       // radians, positive for a capacitive impedance
    float square = 0.0f;      // |Z|²
    float magnitude = 0.0f;   // |Z|
    float yr = 0.0f;          // admittance components
    float yi = 0.0f;
    float admittance = 0.0f;  // |Y|
};

float Degrees(float radians)
{
    return radians * 180.0f / kPi;
}

float LogMagnitude(const ImpedancePoint& p)
{
    return std::log10(std::sqrt(p.square <= 0.0f ? kTiny : p.square));
}

// log10 |v| with an exact zero replaced by a floor first.
float LogOfComponent(float value, float floor)
{
    return std::log10(std::fabs(value == 0.0f ? floor : value));
}

// ---------------------------------------------------------------------------------------------
// Impedance over frequency: every kind gives one or two curves of (X, Y) per point.

struct Curve {
    float x;
    float y;
};
using Curves = std::array<Curve, 2>;
using ScanValues = Curves (*)(const ImpedancePoint& p, float logFrequency);

struct ScanKind {
    ScanValues measured;
    ScanValues fitted;
    std::size_t curves;        // curves of the measured data, in blocks 0 and 1
    bool twoPlot;              // the curves go to the upper and lower plot
};

Curves Nyquist(const ImpedancePoint& p, float) { return {{{p.zr, -p.zi}}}; }
Curves Bode(const ImpedancePoint& p, float f) { return {{{f, LogMagnitude(p)}, {f, Degrees(p.phase)}}}; }
Curves LogZ(const ImpedancePoint& p, float f) { return {{{f, LogMagnitude(p)}}}; }
Curves Phase(const ImpedancePoint& p, float f) { return {{{f, Degrees(p.phase)}}}; }
Curves LogComponents(const ImpedancePoint& p, float f)
{
    return {{{f, LogOfComponent(p.zi, kTiny)}, {f, LogOfComponent(p.zr, kTiny)}}};
}
Curves LogY(const ImpedancePoint& p, float f)
{
    return {{{f, p.admittance == 0.0f ? kLogOfNothing : std::log10(p.admittance)}}};
}
// The fitted admittance is tested on the product of its components.
Curves FittedLogY(const ImpedancePoint& p, float f)
{
    const float yr = p.zr / p.square;
    const float yi = p.zi / p.square;
    return {{{f, yr * yi != 0.0f ? std::log10(std::sqrt(yr * yr + yi * yi)) : kLogOfNothing}}};
}
Curves Admittance(const ImpedancePoint& p, float)
{
    return p.square != 0.0f ? Curves{{{p.yr, p.yi}}} : Curves{{{kHuge, kHuge}}};
}
Curves Warburg(const ImpedancePoint& p, float)
{
    const float x = 1.0f / std::sqrt(p.omega);
    return {{{x, p.zi}, {x, p.zr}}};
}
Curves RealAgainstOmegaZi(const ImpedancePoint& p, float) { return {{{p.omega * p.zi, p.zr}}}; }
Curves RealAgainstZiOverOmega(const ImpedancePoint& p, float) { return {{{p.zi / p.omega, p.zr}}}; }
Curves CotPhase(const ImpedancePoint& p, float)
{
    return {{{std::sqrt(p.omega), p.zi == 0.0f ? kHuge : p.zr / p.zi}}};
}
Curves InverseOmegaComponents(const ImpedancePoint& p, float)
{
    return {{{p.zr == 0.0f ? kHuge : 1.0f / (p.zr * p.omega), p.zi == 0.0f ? kHuge : 1.0f / (p.zi * p.omega)}}};
}
Curves AdmittanceOverOmega(const ImpedancePoint& p, float)
{
    return p.square != 0.0f ? Curves{{{p.yr / p.omega, p.yi / p.omega}}} : Curves{{{kHuge, kHuge}}};
}

// Kind 4 (the interactive 3-D plot) leaves the data.
constexpr std::array<ScanKind, 14> kScanKinds{{
    {Nyquist, Nyquist, 1, false},
    {Bode, Bode, 2, true},
    {LogZ, LogZ, 1, false},
    {Phase, Phase, 1, false},
    {nullptr, nullptr, 0, false},
    {LogComponents, LogComponents, 2, false},
    {LogY, FittedLogY, 1, false},
    {Admittance, Admittance, 1, false},
    {Warburg, Warburg, 2, false},
    {RealAgainstOmegaZi, RealAgainstOmegaZi, 1, false},
    {RealAgainstZiOverOmega, RealAgainstZiOverOmega, 1, false},
    {CotPhase, CotPhase, 1, false},
    {InverseOmegaComponents, InverseOmegaComponents, 1, false},
    {AdmittanceOverOmega, AdmittanceOverOmega, 1, false},
}};

// ---------------------------------------------------------------------------------------------
// Impedance at one frequency over time, potential or distance: one or two values of Y per point.

struct Capacitances {
    float series;
    float parallel;
};

// The series and parallel capacitance, and the squares the parallel quantities are made of.
Capacitances EquivalentCapacitances(const ImpedancePoint& p)
{
    const float zi = p.zi == 0.0f ? kTiny : p.zi;
    const float series = -1.0f / (p.omega * zi);
    const float q = p.omega * p.zr * series;
    const float q2 = q * q;
    return {series, series / (q2 + 1.0f)};
}

float ParallelResistance(const ImpedancePoint& p)
{
    const Capacitances c = EquivalentCapacitances(p);
    const float q = p.omega * p.zr * c.series;
    const float d = q * q;
    return p.zr * (d + 1.0f) / d;
}

// One or two values of Y for a point; the second goes to block 1.
using Values = std::array<float, 2>;
struct TimeSettings {
    float magnitudeFloor;  // |Z| of a zero impedance before its logarithm
    float componentFloor;  // a zero component before its logarithm
    float area;            // capacitances are divided by it (1 without the density flag)
};
using TimeValues = Values (*)(const ImpedancePoint& p, const TimeSettings& settings);

struct TimeKind {
    TimeValues values;
    bool twoCurves;  // Y of block 1 as well, against the same X; range 0..2n
};

Values LogMagnitudeOver(const ImpedancePoint& p, const TimeSettings& s)
{
    return {std::log10(p.magnitude <= 0.0f ? s.magnitudeFloor : p.magnitude), 0.0f};
}
Values PhaseOf(const ImpedancePoint& p, const TimeSettings&) { return {Degrees(p.phase), 0.0f}; }
Values MagnitudeOf(const ImpedancePoint& p, const TimeSettings&) { return {p.magnitude, 0.0f}; }
Values RealOf(const ImpedancePoint& p, const TimeSettings&) { return {p.zr, 0.0f}; }
Values ImaginaryOf(const ImpedancePoint& p, const TimeSettings&) { return {p.zi, 0.0f}; }
Values Components(const ImpedancePoint& p, const TimeSettings&) { return {p.zi, p.zr}; }
Values LogComponentsOver(const ImpedancePoint& p, const TimeSettings& s)
{
    return {LogOfComponent(p.zi, s.componentFloor), LogOfComponent(p.zr, s.componentFloor)};
}
Values LogAdmittanceOf(const ImpedancePoint& p, const TimeSettings&)
{
    return {std::log10(p.admittance == 0.0f ? kTiny : p.admittance), 0.0f};
}
Values AdmittanceOf(const ImpedancePoint& p, const TimeSettings&) { return {p.admittance, 0.0f}; }
Values AdmittanceRealOf(const ImpedancePoint& p, const TimeSettings&) { return {p.yr, 0.0f}; }
Values AdmittanceImaginaryOf(const ImpedancePoint& p, const TimeSettings&) { return {p.yi, 0.0f}; }
Values AdmittanceComponents(const ImpedancePoint& p, const TimeSettings&) { return {p.yi, p.yr}; }
Values LogAdmittanceComponents(const ImpedancePoint& p, const TimeSettings&)
{
    return {LogOfComponent(p.yi, kTiny), LogOfComponent(p.yr, kTiny)};
}
Values SeriesCapacitanceOf(const ImpedancePoint& p, const TimeSettings& s)
{
    return {EquivalentCapacitances(p).series / s.area, 0.0f};
}
Values ParallelResistanceOf(const ImpedancePoint& p, const TimeSettings&) { return {ParallelResistance(p), 0.0f}; }
Values ParallelCapacitanceOf(const ImpedancePoint& p, const TimeSettings& s)
{
    return {EquivalentCapacitances(p).parallel / s.area, 0.0f};
}
// Mott-Schottky: 1 / C², the capacitance divided by the area first.
Values MottSchottkySeries(const ImpedancePoint& p, const TimeSettings& s)
{
    const float c = EquivalentCapacitances(p).series / s.area;
    return {1.0f / (c * c), 0.0f};
}
Values MottSchottkyParallel(const ImpedancePoint& p, const TimeSettings& s)
{
    const float c = EquivalentCapacitances(p).parallel / s.area;
    return {1.0f / (c * c), 0.0f};
}

constexpr std::array<TimeKind, 19> kTimeKinds{{
    {LogMagnitudeOver, false},
    {PhaseOf, false},
    {MagnitudeOf, false},
    {RealOf, false},
    {ImaginaryOf, false},
    {Components, true},
    {LogComponentsOver, true},
    {LogAdmittanceOf, false},
    {AdmittanceOf, false},
    {AdmittanceRealOf, false},
    {AdmittanceImaginaryOf, false},
    {AdmittanceComponents, true},
    {LogAdmittanceComponents, true},
    {RealOf, false},  // the series resistance
    {SeriesCapacitanceOf, false},
    {ParallelResistanceOf, false},
    {ParallelCapacitanceOf, false},
    {MottSchottkySeries, false},
    {MottSchottkyParallel, false},
}};

}  // namespace

void CDisplayPreparer::PrepareImpedanceGroup(std::int32_t technique)
{
    constexpr std::int32_t kLastProbeKind = 6;
    constexpr std::int32_t kLastTimeKind = 16;
    constexpr std::int32_t kLastPotentialKind = 18;
    switch (technique) {
    case TechId::IMP: PrepareImpedanceScan(); break;
    case TechId::IMPT: PrepareImpedanceAtOneFrequency(0.001f, 1e-6f, kLastTimeKind); break;
    case TechId::PSC: PrepareImpedanceAtOneFrequency(0.001f, 1e-6f, kLastProbeKind); break;
    case TechId::IMPE:
        // Loaded files take the floors of impedance over time.
        if (m_loaded)
            PrepareImpedanceAtOneFrequency(0.001f, 1e-6f, kLastPotentialKind);
        else
            PrepareImpedanceAtOneFrequency(kTiny, kTiny, kLastPotentialKind);
        break;
    default: break;
    }
}

// Z' in block 0 and Z'' in block 1 against the frequency; a fit of the present data adds the fitted
// Z' and Z'' in blocks 2 and 3, shown beside the measured curve.
void CDisplayPreparer::PrepareImpedanceScan()
{
    const std::int32_t kind = m_header.plotKind;
    if (kind < 0 || kind >= static_cast<std::int32_t>(kScanKinds.size())) return;
    const ScanKind& row = kScanKinds[static_cast<std::size_t>(kind)];
    if (!row.measured) return;
    const std::size_t n = m_n;
    const bool fitted = Rec().srcFitted && !m_loaded;
    auto& x = m_ctx.xDisp;
    auto& y = m_ctx.yDisp;
    auto place = [&](const Curves& curves, std::size_t firstBlock, std::size_t i) {
        for (std::size_t c = 0; c < row.curves; ++c) {
            x[(firstBlock + c) * n + i] = curves[c].x;
            y[(firstBlock + c) * n + i] = curves[c].y;
        }
    };
    for (std::size_t i = 0; i < n; ++i) {
        const float frequency = m_xIn[i];
        const float omega = kTwoPi * frequency;
        const float logFrequency = std::log10(frequency);
        place(row.measured(ImpedancePoint(m_yIn[i], m_yIn[n + i], omega), logFrequency), 0, i);
        if (fitted)
            place(row.fitted(ImpedancePoint(m_yIn[2 * n + i], m_yIn[3 * n + i], omega), logFrequency), row.curves, i);
    }
    if (row.twoPlot) TwoPlot();
    const std::size_t blocks = fitted ? (row.twoPlot ? 2 : 2 * row.curves) : (row.twoPlot ? 1 : row.curves);
    SetRange(0, blocks * n);
}

// Z' in block 0 and Z'' in block 1 at the set frequency; X (time, potential or distance) is kept.
void CDisplayPreparer::PrepareImpedanceAtOneFrequency(float magnitudeFloor, float componentFloor,
                                                      std::int32_t lastKind)
{
    const std::int32_t kind = m_header.plotKind;
    if (kind < 0 || kind > lastKind) return;
    const TimeKind& row = kTimeKinds[static_cast<std::size_t>(kind)];
    const std::size_t n = m_n;
    const TimeSettings settings{magnitudeFloor, componentFloor,
                                m_header.currentDensity ? m_header.electrodeArea : 1.0f};
    const float omega = kTwoPi * Rec().frequency;
    auto& x = m_ctx.xDisp;
    auto& y = m_ctx.yDisp;
    for (std::size_t i = 0; i < n; ++i) {
        const Values values = row.values(ImpedancePoint(m_yIn[i], m_yIn[n + i], omega), settings);
        y[i] = values[0];
        if (row.twoCurves) {
            x[n + i] = x[i];
            y[n + i] = values[1];
        }
    }
    if (row.twoCurves) SetRange(0, 2 * n);
}
