#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "CircuitTestSupport.h"
#include "circuit/ElementTypeTable.h"

namespace circuit_test {

// Gives the elements of slots 3 onwards the parameter counts and fixed flags a placement gives
// them, and their values as the saved values.
inline void ReadyForFit(CCircuitModel& model)
{
    for (std::int32_t k = 3; k <= model.m_elementCount; ++k) {
        CircuitElement& element = model.m_elements[static_cast<std::size_t>(k)];
        const ElementTypeDefaults& row = ElementTypeTable()[static_cast<std::size_t>(element.type - 1)];
        element.paramCount = row.paramCount;
        element.freeCount = row.freeCount;
        for (std::size_t j = 0; j < 3; ++j) element.fixed[j] = row.fixed[j];
        model.SetDefaultBounds(k);
    }
    for (std::size_t k = 0; k < CCircuitModel::kElementSlots; ++k) model.m_savedValues[k] = model.m_elements[k].value;
}

// Frequencies from 100 kHz down to 0.1 Hz (or up) at `perDecade` points per decade.
inline std::vector<float> DecadeGrid(int perDecade, bool descending, double high = 1e5, double low = 0.1)
{
    std::vector<float> grid;
    const int count = static_cast<int>(std::lround(std::log10(high / low) * perDecade)) + 1;
    for (int i = 0; i < count; ++i) grid.push_back(static_cast<float>(high * std::pow(10.0, -double(i) / perDecade)));
    if (!descending) std::reverse(grid.begin(), grid.end());
    return grid;
}

// The data of the model's own circuit at these frequencies, prepared for a fit over all points.
inline void LoadOwnSpectrum(CCircuitModel& model, const std::vector<float>& frequencies)
{
    const auto n = static_cast<std::int32_t>(frequencies.size());
    model.m_dataCount = n;
    std::copy(frequencies.begin(), frequencies.end(), model.m_dataFreq.begin());
    ASSERT_EQ(model.PrepareFitData(), 1);
    model.m_fitFirst = 0;
    model.m_fitLast = n;
    model.m_fitPointCount = n;
    model.EvaluatePoints(0, n - 1);
    std::copy_n(model.m_calcZRe.begin(), n, model.m_dataZre.begin());
    std::copy_n(model.m_calcZIm.begin(), n, model.m_dataZim.begin());
    ASSERT_EQ(model.PrepareFitData(), 1);
}

// R (slot 3) in parallel with C (slot 4) between the terminals.
inline void DrawParallelRc(CCircuitModel& model, float r, float c)
{
    CircuitBuilder build(model);
    const std::int32_t rs = build.Add(1, r);
    const std::int32_t cs = build.Add(2, c);
    build.Wire(1, -rs);
    build.Wire(1, -cs);
    build.Wire(rs, -2);
    build.Wire(cs, -2);
    ReadyForFit(model);
}

inline double Relative(double actual, double expected)
{
    return std::fabs(actual - expected) / std::fabs(expected);
}

}  // namespace circuit_test
