/*
 * Converts step periods, distances, volts and gains into the driver's integer words, and gain and
 * offset words back. The functions share no state and cut fractions off rather than round; several
 * add a small amount first so that a float just under a whole number is not cut one too low.
 * Limiting results to 16 bits is largely left to the callers.
 */
#include "probe/StepperDriver.h"

#include <cmath>

#include "platform/Saturate.h"

namespace StepperDriver {

namespace {

constexpr float kTicksPerSecond = 100000000.0f;
constexpr float kPrescaledTicks = 65536.0f;
constexpr float kPrescalerTwelveLimit = 786432.0f;  // 12 x 65536
constexpr float kFullScaleVolts = 5.0f;
constexpr float kPi = 3.1415927410125732f;
constexpr std::int32_t kDoublingType = 2;

std::int32_t Trunc(float value)
{
    return plat::SaturateToInt(value);
}

}  // namespace

// The reload is 65536 minus the count. A period of 0.0001 s is 10000 ticks, reload 55536; 0.01 s
// is 1000000 ticks, divider 15 + 1 = 16, reload 65536 - 62500 = 3036. The added 1 keeps the
// quotient below 65536. The divider is written only in the last range.
void SetStepPeriod(float periodSeconds, StepTiming& timing)
{
    const float ticks = periodSeconds * kTicksPerSecond;
    if (ticks < kPrescaledTicks) {
        timing.prescaler = 0;
        timing.reload = 65536 - Trunc(ticks);
    } else if (ticks < kPrescalerTwelveLimit) {
        timing.prescaler = 1;
        timing.reload = 65536 - Trunc(ticks / 12.0f);
    } else {
        timing.prescaler = 2;
        timing.divider = Trunc(ticks / kPrescaledTicks) + 1;
        timing.reload = 65536 - Trunc(ticks) / timing.divider;
    }
}

std::int32_t IncrementWord(float incrementUm, std::int32_t stageType)
{
    const std::int32_t word = Trunc(incrementUm * 1000.0f + 0.001f);
    return stageType == kDoublingType ? 2 * word : word;
}

std::int32_t IncrementCount(float travelUm, float incrementUm)
{
    return Trunc(std::fabs(travelUm) / incrementUm);
}

std::int32_t DacWord(float volts)
{
    return Trunc(volts / kFullScaleVolts * 65535.0f + 0.1f);
}

// Scales by 65536 where DacWord uses 65535, so 5 V gives 65536 here but 65535 there.
std::int32_t TableWord(float volts)
{
    return Trunc(volts * 65536.0f / kFullScaleVolts + 0.001f);
}

std::int32_t GainWord(float gain)
{
    return Trunc(gain * 32768.0f);
}

std::int32_t OffsetWord(float volts)
{
    const float scaled = volts * 65536.0f / kFullScaleVolts;
    // Negative offsets become 16-bit two's complement: -0.05 V is -655.36 + 65536, cut to 64880.
    // Zero takes this branch too, and the mask turns its 65536 into 0.
    return volts > 0.0f ? Trunc(scaled) : Trunc(scaled + 65536.0f) & 0xFFFF;
}

float GainOfWord(std::int32_t word)
{
    return static_cast<float>(word) / 32768.0f;
}

float OffsetOfWord(std::int32_t word)
{
    const std::int32_t signedWord = word > 32768 ? word - 65536 : word;
    return static_cast<float>(signedWord) * kFullScaleVolts / 65536.0f;
}

std::vector<std::int32_t> WaveformTable(Waveform shape, int points, float amplitude, float dacReference, float depth)
{
    const float centre = dacReference / 2.0f;
    const float half = amplitude / 2.0f;
    const int quarter = points / 4;
    const auto n = static_cast<float>(points);
    std::vector<std::int32_t> table;
    table.reserve(static_cast<std::size_t>(points));
    switch (shape) {
    case Waveform::Sine:
    case Waveform::CorrectedSine:
        for (int i = 0; i < points; ++i) {
            const auto index = static_cast<float>(i);
            float cycles = index / n;
            if (shape == Waveform::CorrectedSine) {
                // The modulation runs once per quarter of the table; depth is its size in cycles.
                const float modulation = 2.0f * kPi * index / static_cast<float>(quarter);
                cycles = index / n + depth * std::sin(modulation);
            }
            const float phase = 2.0f * kPi * cycles;
            const float sine = std::sin(phase);
            table.push_back(TableWord(sine * half + centre));
        }
        break;
    case Waveform::Triangle: {
        // Rises from the centre, falls through it to the bottom and returns, giving 4 * quarter
        // words; this equals points only for multiples of four.
        const auto q = static_cast<float>(quarter);
        for (int i = 0; i < quarter; ++i) {
            table.push_back(TableWord(centre + static_cast<float>(i) / q * half));
        }
        for (int i = 0; i < 2 * quarter; ++i) {
            table.push_back(TableWord(centre + half - static_cast<float>(i) / q * half));
        }
        for (int i = 0; i < quarter; ++i) {
            table.push_back(TableWord(centre - half + static_cast<float>(i) / q * half));
        }
        break;
    }
    }
    return table;
}

}  // namespace StepperDriver
