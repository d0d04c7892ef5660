// The channel journal of the eight-channel instrument: header text, header table and points.
#include "files/ChannelJournalReader.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string_view>

#include "files/JournalHeaderRun.h"
#include "files/JournalPlanes.h"
#include "platform/CodePage.h"
#include "platform/Saturate.h"

namespace {

using P = ExperimentParams;

// The header after the text, from its reserved first word to the data section (340 bytes).
constexpr HeaderRun kChannelHeader[] = {
    Reserved(0, 1),
    Int(4, [](P& p) { return &p.runYear; }),
    Int(8, [](P& p) { return &p.runMonth; }),
    Int(12, [](P& p) { return &p.runDay; }),
    Int(16, [](P& p) { return &p.runHour; }),
    Int(20, [](P& p) { return &p.runMinute; }),
    Int(24, [](P& p) { return &p.runSecond; }),
    Int(28, [](P& p) { return &p.instrumentCode; }),
    Int(32, [](P& p) { return &p.programVersion; }),
    Reserved(36, 11),
    Int(80, [](P& p) { return &p.technique; }),
    Int(84, [](P& p) { return &p.sensIndex; }),
    Int(88, [](P& p) { return &p.currentSwitchMode; }),
    Reserved(92, 11),
    Float(136, [](P& p) { return &p.initE; }),
    Float(140, [](P& p) { return &p.finalE; }),
    Float(144, [](P& p) { return p.levelE.data(); }, 6),
    Float(168, [](P& p) { return p.stepInitE.data(); }, 6),
    Float(192, [](P& p) { return &p.sampleIntervalUsed; }),
    Float(196, [](P& p) { return &p.sampleInterval; }),  // of the hold phases
    Float(200, [](P& p) { return &p.runTime; }),
    Float(204, [](P& p) { return &p.current1; }),
    Float(208, [](P& p) { return &p.current2; }),
    Float(212, [](P& p) { return &p.highE; }),
    Float(216, [](P& p) { return &p.lowE; }),
    Float(220, [](P& p) { return &p.scanRate; }),
    Float(224, [](P& p) { return &p.highEHoldTime; }),
    Float(228, [](P& p) { return &p.lowEHoldTime; }),
    Float(232, [](P& p) { return p.levelT.data(); }, 6),
    Float(256, [](P& p) { return p.stepFinalE.data(); }, 6),
    Float(280, [](P& p) { return &p.initPolarity; }),
    Float(284, [](P& p) { return &p.segments; }),
    Float(288, [](P& p) { return p.reservedFloats1.data(); }, 3),
    Reserved(300, 10),
};
static_assert(HeaderRunsAreContiguous(kChannelHeader, 0, 340), "the channel header covers 340 bytes without a gap");

float Doubled(float interval, std::int32_t times)
{
    for (std::int32_t k = 0; k < times; ++k) interval *= 2.0f;
    return interval;
}

}  // namespace

CChannelJournalReader::CChannelJournalReader(std::istream& file, std::int32_t capacity)
    : m_file(file), m_capacity(capacity > 0 ? static_cast<std::size_t>(capacity) : 0)
{
}

bool CChannelJournalReader::ReadWord(std::int32_t& word)
{
    char bytes[4];
    if (!m_file.read(bytes, sizeof bytes)) return false;
    std::uint32_t value = 0;
    for (int k = 3; k >= 0; --k) value = (value << 8) | static_cast<unsigned char>(bytes[k]);
    word = std::bit_cast<std::int32_t>(value);
    return true;
}

bool CChannelJournalReader::ReadFloat(float& value)
{
    std::int32_t word = 0;
    if (!ReadWord(word)) return false;
    value = std::bit_cast<float>(word);
    return true;
}

std::string CChannelJournalReader::ReadText()
{
    std::int32_t length = 0;
    if (!ReadWord(length) || length <= 0) return {};
    const auto total = static_cast<std::size_t>(length);
    std::string bytes(std::min(total, kTextBytes), '\0');
    m_file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(m_file.gcount(), 0)));
    if (total > kTextBytes) m_file.ignore(static_cast<std::streamsize>(total - kTextBytes));
    std::u16string text;
    for (std::size_t k = 0; k + 1 < bytes.size(); k += 2) {
        const auto unit = static_cast<char16_t>(static_cast<unsigned char>(bytes[k]) |
                                                (static_cast<unsigned char>(bytes[k + 1]) << 8));
        if (unit == 0) break;
        text.push_back(unit);
    }
    return plat::Utf16ToUtf8(text);
}

void CChannelJournalReader::ReadHeader(ExperimentParams& setup)
{
    auto read = [this](std::int32_t& word) { return ReadWord(word); };
    ReadHeaderRuns(kChannelHeader, read, setup);
}

bool CChannelJournalReader::HasHoldPhases(const ExperimentParams& setup)
{
    const std::int64_t high = plat::SaturateToInt(setup.highEHoldTime / setup.sampleIntervalUsed);
    const std::int64_t low = plat::SaturateToInt(setup.lowEHoldTime / setup.sampleInterval);
    return high + low > 0;
}

// Every technique reads pairs; technique 43 adds a tag per point and, with hold phases, thins the
// hold part in a region of its own and puts it behind the main part at the end.
void CChannelJournalReader::ReadData(ChannelJournal& journal)
{
    using enum CJournalPlanes::Reduction;
    ExperimentParams& setup = journal.setup;
    const bool tagged = setup.technique == kTaggedTechnique;
    const bool split = tagged && HasHoldPhases(setup);
    const std::size_t mainCapacity = split ? m_capacity / 2 : m_capacity;
    journal.x.assign(m_capacity, 0.0f);
    journal.y.assign(m_capacity, 0.0f);
    journal.tags.assign(tagged ? m_capacity : 0, 0);
    std::vector<float> holdX(m_capacity - mainCapacity);
    std::vector<float> holdY(holdX.size());
    std::vector<std::int32_t> holdTags(holdX.size());
    CJournalPlanes main(Thin, mainCapacity, journal.x, {journal.y}, journal.tags);
    CJournalPlanes hold(Thin, holdX.size(), holdX, {holdY}, holdTags);
    for (;;) {
        float x = 0.0f;
        float y = 0.0f;
        std::int32_t tag = 0;
        if (!ReadFloat(x) || !ReadFloat(y) || (tagged && !ReadWord(tag))) break;
        (split && tag != 0 && tag != 1 ? hold : main).Offer(x, {&y, 1}, tag);
    }
    const auto behindMain = static_cast<std::ptrdiff_t>(main.Count());
    std::copy_n(holdX.begin(), hold.Count(), journal.x.begin() + behindMain);
    std::copy_n(holdY.begin(), hold.Count(), journal.y.begin() + behindMain);
    if (tagged) std::copy_n(holdTags.begin(), hold.Count(), journal.tags.begin() + behindMain);
    // What the compactions left behind the kept points goes.
    const auto used = behindMain + static_cast<std::ptrdiff_t>(hold.Count());
    std::fill(journal.x.begin() + used, journal.x.end(), 0.0f);
    std::fill(journal.y.begin() + used, journal.y.end(), 0.0f);
    if (tagged) std::fill(journal.tags.begin() + used, journal.tags.end(), 0);
    setup.pointCount = static_cast<std::int32_t>(main.Count());
    setup.extraPointCount = static_cast<std::int32_t>(hold.Count());
    setup.sampleIntervalUsed = Doubled(setup.sampleIntervalUsed, main.Compactions());
    setup.sampleInterval = Doubled(setup.sampleInterval, hold.Compactions());
}
