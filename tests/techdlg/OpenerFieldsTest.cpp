// The parameter record holds, under their names and widths, every field that the openers of the
// sweep and A.C. dialogs of the other series copy into the dialogs' members and back.
#include <array>
#include <cstdint>
#include <type_traits>

#include "app/ExperimentParams.h"

namespace {

using P = ExperimentParams;
using Flags8 = std::array<std::int32_t, 8>;
using Flags6 = std::array<std::int32_t, 6>;
using Gains4 = std::array<std::int32_t, 4>;
using Reals6 = std::array<float, 6>;

template <class Field, class Expected>
constexpr bool kIs = std::is_same_v<Field, Expected>;

// Potentials, rates, times and counts as entered travel as 32-bit floats.
static_assert(kIs<decltype(P::initE), float> && kIs<decltype(P::highE), float> && kIs<decltype(P::lowE), float> &&
              kIs<decltype(P::finalE), float> && kIs<decltype(P::initPolarity), float> &&
              kIs<decltype(P::scanRate), float> && kIs<decltype(P::sweepSegments), float> &&
              kIs<decltype(P::segments), float> && kIs<decltype(P::sampleInterval), float> &&
              kIs<decltype(P::quietTime), float> && kIs<decltype(P::runTime), float> &&
              kIs<decltype(P::holdTime), float> && kIs<decltype(P::incrE), float> &&
              kIs<decltype(P::pulsePeriod), float> && kIs<decltype(P::sampleWidth), float> &&
              kIs<decltype(P::amplitude), float> && kIs<decltype(P::frequency), float> &&
              kIs<decltype(P::rdeRate), float> && kIs<decltype(P::differentialE), float> &&
              kIs<decltype(P::totalPoints), float>);
// Flags and scale indexes as 32-bit integers.
static_assert(kIs<decltype(P::finalEOn), std::int32_t> && kIs<decltype(P::sensIndex), std::int32_t> &&
              kIs<decltype(P::sens2Index), std::int32_t> && kIs<decltype(P::autoSens), std::int32_t> &&
              kIs<decltype(P::completeCycles), std::int32_t> && kIs<decltype(P::auxInputOn), std::int32_t> &&
              kIs<decltype(P::qcmOn), std::int32_t> && kIs<decltype(P::channelsSwapped), std::int32_t> &&
              kIs<decltype(P::e2On), std::int32_t> && kIs<decltype(P::e2Scan), std::int32_t> &&
              kIs<decltype(P::e2OffsetScan), std::int32_t> && kIs<decltype(P::electrodeSequence), std::int32_t> &&
              kIs<decltype(P::individualCells), std::int32_t>);
// The multi-electrode and sweep-step arrays.
static_assert(kIs<decltype(P::electrodeOn), Flags8> && kIs<decltype(P::electrodeScan), Flags6> &&
              kIs<decltype(P::electrodeGain), Gains4> && kIs<decltype(P::stepInitE), Reals6> &&
              kIs<decltype(P::stepFinalE), Reals6> && kIs<decltype(P::stepRate), Reals6>);

}  // namespace
