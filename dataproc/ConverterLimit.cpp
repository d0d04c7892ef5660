/*
 * Turns one peak's sampled value back into a current and tests it against the overflow voltage
 * times the sensitivity.
 */
#include "dataproc/ConverterLimit.h"

#include <cmath>
#include <cstddef>

#include "app/ExperimentParams.h"
#include "dataproc/DataEngine.h"

namespace {

constexpr float kOverflowVolts = 2.4f;
constexpr std::size_t kPeakSampleRow = 10;

}  // namespace

bool PeakAtConverterLimit(const CDataEngine& engine, int peak, const ExperimentParams& header)
{
    // Written as a negated comparison so that a NaN sensitivity returns false as well as a zero or
    // negative one.
    if (!(header.sensitivity > 0.0f) || peak < 0 || peak >= CDataEngine::kMaxPeaks)
        return false;
    const float shown = engine.m_peaks[kPeakSampleRow][static_cast<std::size_t>(peak)];
    const float measured = header.currentDensity != 0 && header.electrodeArea > 0.0f ? shown * header.electrodeArea : shown;
    return std::fabs(measured) >= kOverflowVolts * header.sensitivity;
}
