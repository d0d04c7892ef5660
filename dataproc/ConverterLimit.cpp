#include "dataproc/ConverterLimit.h"

#include <cmath>
#include <cstddef>

#include "dataproc/DataEngine.h"

namespace {

constexpr float kOverflowVolts = 2.4f;
constexpr std::size_t kPeakSampleRow = 10;

}  // namespace

bool PeakAtConverterLimit(const CDataEngine& engine, int peak, float sensitivity)
{
    if (!(sensitivity > 0.0f) || peak < 0 || peak >= CDataEngine::kMaxPeaks)
        return false;
    const float sample = engine.m_peaks[kPeakSampleRow][static_cast<std::size_t>(peak)];
    return std::fabs(sample) >= kOverflowVolts * sensitivity;
}
