#pragma once

// Journals written byte by byte for tests and fuzz seeds: the multi-electrode run journal and the
// channel journal of the eight-channel instrument.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>

#include "files/MultiElectrodeJournalReader.h"
#include "files/RunJournalReader.h"

namespace journaltest {

// Little-endian 4-byte words appended or set at an offset.
class JournalBytes {
public:
    void Int(std::int32_t value)
    {
        m_bytes.append(4, '\0');
        Put(m_bytes.size() - 4, std::bit_cast<std::uint32_t>(value));
    }
    void Float(float value) { Int(std::bit_cast<std::int32_t>(value)); }
    void SetInt(std::size_t offset, std::int32_t value) { Put(offset, std::bit_cast<std::uint32_t>(value)); }
    void SetFloat(std::size_t offset, float value) { SetInt(offset, std::bit_cast<std::int32_t>(value)); }
    const std::string& Bytes() const { return m_bytes; }
    // The first `bytes` bytes (all by default) as the file at path.
    void Write(const std::filesystem::path& path, std::size_t bytes = std::string::npos) const
    {
        const std::string written = m_bytes.substr(0, bytes);
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(written.data(), static_cast<std::streamsize>(written.size()));
    }

protected:
    std::string m_bytes;

private:
    void Put(std::size_t at, std::uint32_t value)
    {
        for (std::size_t k = 0; k < 4; ++k) m_bytes[at + k] = static_cast<char>(value >> (8 * k));
    }
};

// A multi-electrode run journal: magic, run date and time, technique, the 740-byte header with the
// given slots switched on and the electrode sequence, then the points.
class MultiElectrodeJournal : public JournalBytes {
public:
    static constexpr std::size_t kElectrodeOn = 92;
    static constexpr std::size_t kElectrodeSequence = 260;

    MultiElectrodeJournal(std::int32_t technique, std::int32_t sequence, std::initializer_list<std::size_t> slots)
    {
        for (const std::int32_t word : {CRunJournalReader::kMagic, 2026, 12, 15, 1, 30, 0, technique}) Int(word);
        m_bytes.resize(CMultiElectrodeJournalReader::kHeaderBytes, '\0');
        for (const std::size_t slot : slots) SetInt(kElectrodeOn + 4 * (slot - 1), 1);
        SetInt(kElectrodeSequence, sequence);
        SetFloat(332, 1.0f);   // segments
        SetFloat(336, 0.01f);  // sampleIntervalUsed
        SetFloat(344, 1e-6f);  // sensitivity
    }
    // One journal point: X and its values.
    void Point(float x, std::initializer_list<float> values)
    {
        Float(x);
        for (const float value : values) Float(value);
    }
    // The point of zeros that ends a block of a sequential journal.
    void EndBlock(std::size_t values)
    {
        for (std::size_t k = 0; k <= values; ++k) Float(0.0f);
    }
};

// A channel journal: text length, the text in UTF-16LE, the 340-byte header and the points.
class ChannelJournalFile : public JournalBytes {
public:
    explicit ChannelJournalFile(std::int32_t technique, std::string_view text = "")
    {
        Int(static_cast<std::int32_t>(2 * text.size()));
        for (const char c : text) m_bytes += {c, '\0'};
        m_headerAt = m_bytes.size();
        m_bytes.append(340, '\0');
        SetHeaderInt(4, 2026);
        SetHeaderInt(28, 7);       // instrumentCode
        SetHeaderInt(80, technique);
        SetHeaderFloat(136, 0.25f);  // initE
        SetHeaderFloat(192, 0.1f);   // sampleIntervalUsed
        SetHeaderFloat(196, 0.5f);   // the hold phases' sample interval
    }
    // Offsets from the start of the header, after the text.
    void SetHeaderInt(std::size_t offset, std::int32_t value) { SetInt(m_headerAt + offset, value); }
    void SetHeaderFloat(std::size_t offset, float value) { SetFloat(m_headerAt + offset, value); }
    // Points k = 0 .. count - 1: X = k, Y = 100 + k, and with tags the tag of each point.
    void Points(std::int32_t count, std::int32_t (*tag)(std::int32_t) = nullptr)
    {
        for (std::int32_t k = 0; k < count; ++k) {
            Float(static_cast<float>(k));
            Float(static_cast<float>(100 + k));
            if (tag != nullptr) Int(tag(k));
        }
    }

private:
    std::size_t m_headerAt = 0;
};

}  // namespace journaltest
