// Exports of the numeric data section that do not list points one by one: the scanning-probe
// image, the harmonic analysis of Fourier-transform A.C. voltammetry and the step-end summary.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "app/DocGlobals.h"
#include "dataproc/DataEngine.h"
#include "files/ListData.h"
#include "platform/Saturate.h"

namespace {

constexpr const char* kNanoscopeHeader[] = {
    "Data_File",
    "z_average[0] =  0",
    "z_average[1] =  0",
    "z_average[2] =  0",
    "z_average[3] =  0",
    "number_of_samples =     200",
    "scan_size =",
    "z_scale =",
    "z_angstroms/d-a =       1.0000000E+000",
    "z_angstroms/volt =      3.500000E+001",
    "xy_angstroms/volt =     7.500000E+001",
    "setpoint = 1.000000E+000",
    "bias_voltage = 1.500000E+000",
    "time =  Thu Jan 28 10:05:00 1992",
    "label = Cr Image",
    "z_nanoamps/lsb =        0.000000E+000",
    "z_angstroms/logI =      1.000000E+000",
    "current-image = 0",
    "log_input =     0",
    " ",
};

int ImageSteps(float distance, float increment)
{
    return plat::SaturateToInt(std::fabs(distance) / increment + 0.001);
}

int RowsOf(std::span<const float> plane)
{
    return static_cast<int>(plane.size() / CListData::kImageColumns);
}

}  // namespace

void CListData::WriteImageExport()
{
    if (m_excel3D != 0 && ToFile()) {
        WriteExcel3D();
        return;
    }
    if (m_nanoscopeHeader != 0 && ToFile()) {
        for (const char* line : kNanoscopeHeader) EmitText(line);
    }
    const ExperimentParams& d = m_data;
    const bool dual = d.dualChannelData != 0;
    std::vector<const char*> titles;
    if (d.secmMode >= 0 && d.secmMode <= 2) {
        titles = dual ? std::vector<const char*>{"X (um)", "Y (um)", "Z1", "Z2"}
                      : std::vector<const char*>{"X (um)", "Y (um)", "Z"};
    } else if (d.secmMode == 3) {
        titles = {"X/um", "Y/um", "Z'/ohm", "Z\"/ohm"};
        if (m_impThreeColumn == 0) titles.insert(titles.end(), {"Z/ohm", "Phase/deg"});
    }
    if (!titles.empty()) {
        m_line.clear();
        for (std::size_t k = 0; k < titles.size(); ++k) {
            if (k > 0) AppendSeparator();
            m_line += titles[k];
        }
        EmitLine();
    }
    WriteImageRows();
}

void CListData::WriteImageRows()
{
    const ExperimentParams& d = m_data;
    const int p = m_pointInterval;
    const std::span<const float> first = m_secmImage[0];
    const std::span<const float> second = m_secmImage[1];
    const bool impedance = d.secmMode == 3 && d.secmLongMove == 0;
    const bool twoPlanes = impedance || d.dualChannelData != 0;
    // Columns and rows bounded by the planes: a header may claim a larger image than was kept.
    const int rows = twoPlanes ? std::min(RowsOf(first), RowsOf(second)) : RowsOf(first);
    const int nx = ImageSteps(d.xDistance, d.incrDist);
    const int ny = ImageSteps(d.yDistance, d.incrDist);
    const int columnEnd = std::min(d.secmLongMove == 0 ? nx : d.dataSetsA, kImageColumns);
    const int rowEnd = std::min(d.secmLongMove == 0 ? d.dataSetsB : ny, rows);
    for (int y = 0; y < rowEnd; y += p) {
        for (int x = 0; x < columnEnd; x += p) {
            const auto index = static_cast<std::size_t>(y * kImageColumns + x);
            m_line.clear();
            AppendFixed(static_cast<float>(x) * d.incrDist, 4, true);
            AppendFixed(static_cast<float>(y) * d.incrDist, 4, false);
            if (impedance) {
                const float re = first[index];
                const float im = second[index];
                AppendE(re, false);
                AppendE(im, false);
                if (m_impThreeColumn == 0) {
                    AppendE(std::sqrt(re * re + im * im), false);
                    AppendFixed(static_cast<float>(std::atan2(im, re) * 180.0 / std::numbers::pi), 1, false);
                }
            } else if (d.secmLongMove != 0 || (d.secmMode >= 0 && d.secmMode <= 2)) {
                AppendE(first[index], false);
                if (d.dualChannelData != 0) AppendE(second[index], false);
            }
            EmitLine();
        }
    }
}

// The Excel 3D matrix goes straight to the file, one line per image column.
void CListData::WriteExcel3D()
{
    const ExperimentParams& d = m_data;
    const int nx = ImageSteps(d.xDistance, d.incrDist);
    const int ny = ImageSteps(d.yDistance, d.incrDist);
    const int width = std::min(d.secmLongMove == 0 ? nx : d.dataSetsA, kImageColumns);
    const int depth = d.secmLongMove == 0 ? d.dataSetsB : ny;
    WriteExcelPlane(m_secmImage[0], width, depth);
    if (d.dualChannelData == 0) return;
    WriteToFile("\nChannel 2:\n\n");
    WriteExcelPlane(m_secmImage[1], width, depth);
}

void CListData::WriteExcelPlane(std::span<const float> plane, int width, int depth)
{
    const int p = m_pointInterval;
    depth = std::min(depth, RowsOf(plane));
    const float increment = m_data.incrDist;
    std::string line = "\t";
    for (int g = 0; g < depth; g += p) {
        line += FormatFixed(static_cast<float>(g) * increment, 4);
        if (g < depth - p) line += '\t';
    }
    WriteToFile(line + "\n");
    for (int r = 0; r < width; r += p) {
        line = FormatFixed(static_cast<float>(r) * increment, 4);
        line += '\t';
        for (int g = 0; g < depth; g += p) {
            line += FormatExp(plane[static_cast<std::size_t>(g * kImageColumns + r)], m_sigFigures - 1);
            if (g < depth - p) line += '\t';
        }
        WriteToFile(line + "\n");
    }
}

void CListData::WriteHarmonics()
{
    const ExperimentParams& d = m_data;
    const int r0 = plat::SaturateToInt(d.runTime);
    const int total = std::clamp(plat::SaturateToInt(d.totalPoints), 0, static_cast<int>(m_capacity));
    const std::span<const float> y(m_y.data(), m_capacity);
    WriteHarmonicGroup("Absolute ACV data: E/V, i/A", y, r0, HarmonicForm::Absolute);
    WriteHarmonicGroup("DC Voltammetry data: E/V, i/A", y, r0, HarmonicForm::Direct);
    // Drift removal over the transformed points: a straight line through the means of the first
    // and of the last sine period.
    if (r0 >= 1 && total >= r0) {
        double a = 0.0;
        double b = 0.0;
        for (int k = 0; k < r0; ++k) {
            a += m_y[static_cast<std::size_t>(k)];
            b += m_y[static_cast<std::size_t>(total - r0 + k)];
        }
        a /= r0;
        b /= r0;
        const double slope = (b - a) / total;
        for (int k = 0; k < total; ++k) {
            m_y[static_cast<std::size_t>(k)] = static_cast<float>(m_y[static_cast<std::size_t>(k)] - a - k * slope);
        }
    }
    static constexpr std::array<const char*, 6> kTitles{
        "First harmonic ACV data: E/V, i/A",  "Second harmonic ACV data: E/V, i/A",
        "Third harmonic ACV data: E/V, i/A",  "Fourth harmonic ACV data: E/V, i/A",
        "Fifth harmonic ACV data: E/V, i/A",  "Sixth harmonic ACV data: E/V, i/A"};
    CDataEngine engine(static_cast<int>(m_capacity));
    if (!engine.Init()) return;
    for (int h = 1; h <= 6; ++h) {
        std::copy(m_y.data(), m_y.data() + total, engine.m_y.data());
        if (r0 >= 1) engine.BandPass(total, (total / r0) * h);
        const std::span<const float> filtered(engine.m_y.data(), m_capacity);
        WriteHarmonicGroup(kTitles[static_cast<std::size_t>(h - 1)], filtered, r0 / h, HarmonicForm::Harmonic);
    }
    engine.Release();
}

// One block of the harmonic analysis: groups of `size` points reduced to their mean potential and
// their mean absolute deviation (or their mean value); a group size of 0 writes no rows.
void CListData::WriteHarmonicGroup(const char* title, std::span<const float> values, int size, HarmonicForm form)
{
    const ExperimentParams& d = m_data;
    for (const char* text : {"", "", title, ""}) EmitText(text);
    if (size < 1) return;
    const int n = d.pointCount;
    const int groups = n / size;
    // The absolute and D.C. blocks divide the potentials by runTime, the harmonics by their size.
    const double divisor = form == HarmonicForm::Harmonic ? size : static_cast<double>(d.runTime);
    for (int k = 0; k < groups; ++k) {
        double sumX = 0.0;
        double sumY = 0.0;
        for (int j = k * size; j < k * size + size; ++j) {
            sumX += m_x[static_cast<std::size_t>(j)];
            sumY += values[static_cast<std::size_t>(j)];
        }
        float yValue = 0.0f;
        if (form == HarmonicForm::Direct) {
            yValue = static_cast<float>(sumY / divisor);
        } else {
            const double mean = sumY / size;
            double deviation = 0.0;
            for (int j = k * size; j < k * size + size; ++j) deviation += std::fabs(values[static_cast<std::size_t>(j)] - mean);
            yValue = static_cast<float>(deviation / size);
            if (d.segments == 2.0f && k > groups / 2) yValue = -yValue;
        }
        m_workX[static_cast<std::size_t>(k)] = static_cast<float>(sumX / divisor);
        m_workY[static_cast<std::size_t>(k)] = yValue;
        m_line.clear();
        AppendFixed(m_workX[static_cast<std::size_t>(k)], 3, true);
        AppendE(yValue, false);
        EmitLine();
    }
}

void CListData::WriteStepEndSummary()
{
    const ExperimentParams& d = m_data;
    const int n = d.pointCount;
    if (n < 2) return;
    const float dt = m_x[1] - m_x[0];
    std::array<std::int64_t, 12> counts{};
    for (std::size_t k = 0; k < 12; ++k) {
        const float duration = k < 6 ? d.levelT[k] : d.stepFinalE[k - 6];
        // A negative count (falling time) would move the summary backwards.
        counts[k] = std::max(plat::SaturateToInt(duration / dt + 0.001), 0);
    }
    std::int64_t pos = 0;
    for (;;) {
        bool advanced = false;
        for (std::size_t pair = 0; pair < 12; pair += 2) {
            if (counts[pair] <= 1) continue;
            advanced = true;
            pos += counts[pair];
            if (pos > n) return;
            const std::int64_t stepEnd = pos - 1;
            pos += counts[pair + 1];
            if (pos > n) return;
            m_line.clear();
            AppendE(m_x[static_cast<std::size_t>(pos - 1)], true);
            AppendE(m_y[static_cast<std::size_t>(stepEnd)], false);
            AppendE(m_y[static_cast<std::size_t>(pos - 1)], false);
            EmitLine();
        }
        // No pair with a first step of more than one point: the data would never be used up.
        if (!advanced) return;
    }
}
