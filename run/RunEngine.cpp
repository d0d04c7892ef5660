// The run engine object: construction with its defaults, the data buffers and the journal header.

#include "run/RunEngine.h"

#include <bit>
#include <ctime>
#include <new>

#include "app/DocGlobals.h"

namespace {

// Start values of the word-block slots that do not start at 0.
struct FloatDefault {
    std::size_t slot;
    float value;
};
// Kept apart from the float defaults because the same number has different bits as an integer and
// as a float; an entry must sit in the table of the type its slot is read as.
struct IntDefault {
    std::size_t slot;
    std::int32_t value;
};

// One DAC step is 5/32768 V, about 0.153 mV. The overflow level of 2.4 lies below the full scale
// of 2.5, at 96 % of it.
constexpr FloatDefault kFloatDefaults[] = {
    {RunSlot::kAbortHigh, 2.0f},       {RunSlot::kAbortLow, 0.0f},
    {RunSlot::kAbortCharge, 100000.0f}, {RunSlot::kAbortChange, 0.0f},
    {RunSlot::kAbortWindow, 10.0f},    {RunSlot::kQuietAbort, 0.0f},
    {RunSlot::kLoopConstant, 3e-6f},   {83, 0.0006f},
    {84, 0.5001f},                     {85, 0.0019999f},
    {86, 500.0f},                      {RunSlot::kDacVoltsPerLsb, 5.0f / 32768.0f},
    {RunSlot::kAdcFullScale, 2.5f},    {RunSlot::kOverflowLevel, 2.4f},
    {RunSlot::kHalfRange1, -9.0f},     {RunSlot::kHalfRange2, -9.0f},
    {RunSlot::kExpectedDuration, 100.0f}, {RunSlot::kLastRemaining, 1000000.0f},
};

constexpr IntDefault kIntDefaults[] = {
    {RunSlot::kBottomLine, 10000}, {RunSlot::kTimerDivider, 1}, {RunSlot::kInputWord, 1},
    {172, 1}, {RunSlot::kAdcSamples, 1}, {175, 1}, {176, 1}, {177, 1}, {178, 1}, {179, 1}, {180, 1},
};

// Keeps the bit pattern instead of converting the value, so 1 stays 0x00000001 while the float
// overload turns 1.0f into 0x3F800000. The argument's type picks the overload, so changing a
// member's type changes the stored word.
std::uint32_t Bits(std::int32_t value)
{
    return std::bit_cast<std::uint32_t>(value);
}

std::uint32_t Bits(float value)
{
    return std::bit_cast<std::uint32_t>(value);
}

// Writes words from a 1-based header position, as the journal format counts them.
class HeaderWriter {
public:
    // Holds only a reference, so the array must outlive the writer.
    explicit HeaderWriter(std::array<std::uint32_t, RunJournal::kHeaderWords>& words) : m_words(words) {}
    template <typename T>
    void At(std::size_t position, T value)
    {
        // Position 1 is words[0]. Position 0 wraps to a huge index, and at() throws
        // std::out_of_range for it as for any position past the end.
        m_words.at(position - 1) = Bits(value);
    }
    // The position counts from 1 but `first` from 0: Run(104, m_precondE, 0, 3) puts elements 0 to
    // 2 at positions 104 to 106.
    template <typename T, std::size_t N>
    void Run(std::size_t position, const std::array<T, N>& values, std::size_t first, std::size_t count)
    {
        for (std::size_t k = 0; k < count; ++k) {
            At(position + k, values.at(first + k));
        }
    }

private:
    std::array<std::uint32_t, RunJournal::kHeaderWords>& m_words;
};

}  // namespace

// The buffers take their size from g_maxPoints as it stands at this moment; a later change of it
// does not resize them.
CRunEngine::CRunEngine()
{
    ConstructWordBlock();
    AllocateBuffers();
}

CRunEngine::~CRunEngine()
{
    m_journal.Close();
}

void CRunEngine::ConstructWordBlock()
{
    for (const FloatDefault& entry : kFloatDefaults) {
        m_word.SetF(entry.slot, entry.value);
    }
    for (const IntDefault& entry : kIntDefaults) {
        m_word.SetI(entry.slot, entry.value);
    }
}

void CRunEngine::AllocateBuffers()
{
    // A negative limit becomes 0 here, since the cast below would turn it into an enormous size.
    m_dataLength = g_maxPoints > 0 ? g_maxPoints : 0;
    const auto points = static_cast<std::size_t>(m_dataLength);
    // A buffer that cannot be had stays empty; the run then refuses with "Not enough memory".
    try {
        m_xData.assign(points, 0.0f);
        m_yData.assign(points, 0.0f);
        m_auxData.assign(points, 0.0f);
    } catch (const std::bad_alloc&) {
        // All three are emptied even if only the last one failed, so the buffers are either all
        // sized or all empty. m_dataLength keeps its value, so the vectors' sizes, not that
        // member, show the failure.
        m_xData.clear();
        m_yData.clear();
        m_auxData.clear();
        // clear() alone keeps the capacity; this asks for the memory already obtained to be given
        // back.
        m_xData.shrink_to_fit();
        m_yData.shrink_to_fit();
        m_auxData.shrink_to_fit();
    }
}

// Does nothing while no journal is open, so callers need not test for it.
void CRunEngine::WriteJournalWord(std::int32_t value)
{
    if (m_journalOpen != 0) {
        m_journal.WriteWord(Bits(value));
    }
}

void CRunEngine::WriteJournalWord(float value)
{
    if (m_journalOpen != 0) {
        m_journal.WriteWord(Bits(value));
    }
}

// The array starts zeroed, so positions not written below, such as 13, 16 or 52 to 67, read as 0.
// Words carry no type: positions 8 to 51 hold integers and 68 to 158 floats, and a reader of the
// journal must know which is which.
std::array<std::uint32_t, RunJournal::kHeaderWords> CRunEngine::JournalHeader() const
{
    std::array<std::uint32_t, RunJournal::kHeaderWords> words{};
    HeaderWriter header(words);

    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    header.At(1, RunJournal::kSignature);
    // tm_year counts from 1900 and tm_mon from 0, so 100 and 0 become year 2000, month 1.
    header.At(2, std::int32_t{local.tm_year + 1900});
    header.At(3, std::int32_t{local.tm_mon + 1});
    header.At(4, std::int32_t{local.tm_mday});
    header.At(5, std::int32_t{local.tm_hour});
    header.At(6, std::int32_t{local.tm_min});
    header.At(7, std::int32_t{local.tm_sec});

    header.At(8, m_technique);
    header.At(9, m_polarographicMode);
    header.At(10, m_depositionEOn);
    header.At(11, m_precondOn);
    header.At(12, m_autoSens);
    header.At(14, m_e2On);
    header.At(15, m_i2On);
    header.At(17, m_e2Scan);
    header.At(18, m_e2OffsetScan);
    header.At(19, m_setupWordA);
    header.At(20, m_setupWordB);
    header.At(22, m_completeCycles);
    header.At(23, m_finalEOn);
    header.At(26, m_initEMode);
    header.At(27, m_quietEOn);
    header.At(38, m_sensIndex);
    header.At(39, m_registerIndex);
    header.At(40, m_registerValue);
    header.At(41, m_filter2Setting);
    header.Run(42, m_filterSpare, 0, 2);
    header.At(44, m_pointCount);
    header.At(45, m_sens2Index);
    header.At(46, m_currentSwitchMode);
    header.At(47, m_segmentCount);
    header.At(49, m_secmLongMove);
    header.At(50, m_secmMode);
    header.At(51, m_setupWordC);

    header.At(68, m_initE);
    header.At(69, 0.0f);
    // The order fixes the positions: entry k lands at 70 + k, so m_scanRate (k = 4) is word 74 and
    // m_phase word 88. An entry inserted in the middle would shift all those after it.
    const std::array<float, 19> sweep{m_differentialE, m_finalE,       m_highE,          m_lowE,
                                      m_scanRate,      m_incrE,        m_initPolarity,   m_segments,
                                      m_sampleIntervalUsed, m_sampleInterval, m_sensitivity, m_quietTime,
                                      m_pulseWidth,    m_sampleWidth,  m_runTime,        m_pulsePeriod,
                                      m_amplitude,     m_frequency,    m_phase};
    header.Run(70, sweep, 0, sweep.size());
    header.At(89, m_depositionE);
    header.At(90, m_depositionTime);
    header.At(91, m_lowFreq);
    header.At(92, m_highFreq);
    header.At(93, m_impParamA);
    header.At(94, m_measTime);
    header.Run(95, m_cycleCounts, 0, 5);
    // The resistance counts only with compensation on; otherwise 0 is stored, whatever the slot
    // holds.
    header.At(100, m_irCompOn != 0 ? m_word.F(RunSlot::kIrResistance) : 0.0f);
    header.At(101, m_rdeRate);
    header.At(102, m_current1);
    header.At(103, m_endCurrentRatio);
    header.Run(104, m_precondE, 0, 3);
    header.Run(107, m_precondT, 0, 3);
    header.At(110, m_preelectrolysisE);
    header.At(111, m_holdTime);
    header.At(112, 0.0f);
    header.At(113, m_sweepSegments);
    header.At(114, m_current2);
    // The step table is not contiguous in the header: potentials 0 to 5 go to words 120, 115 and
    // 121 to 124, times 0 to 5 to words 117, 118 and 125 to 128.
    header.At(115, m_word.F(RunSlot::kStepE + 1));
    header.At(116, m_sensitivity2);
    header.At(117, m_word.F(RunSlot::kStepT));
    header.At(118, m_word.F(RunSlot::kStepT + 1));
    header.At(119, m_quietE);
    header.At(120, m_word.F(RunSlot::kStepE));
    for (std::size_t k = 0; k < 4; ++k) {
        header.At(121 + k, m_word.F(RunSlot::kStepE + 2 + k));
        header.At(125 + k, m_word.F(RunSlot::kStepT + 2 + k));
    }
    header.At(129, m_pulseWidth2);
    const std::array<float, 8> probe{m_probeE, m_substrateE, m_incrDist, m_incrTime,
                                     m_xDistance, m_yDistance, m_maxIncr, m_secmParam};
    header.Run(130, probe, 0, probe.size());
    header.At(138, 0.0f);
    header.At(139, 0.0f);
    // Three blocks of six, one per quantity: k = 5 fills words 145, 151 and 157, right up to the
    // open circuit potential at 158.
    for (std::size_t k = 0; k < 6; ++k) {
        header.At(140 + k, m_word.F(RunSlot::kSweepInitE + k));
        header.At(146 + k, m_word.F(RunSlot::kSweepFinalE + k));
        header.At(152 + k, m_word.F(RunSlot::kSweepRate + k));
    }
    header.At(158, m_measuredOcp);
    return words;
}
