#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/BarArchive.h"

// The store through which the bars keep their state in the program's INI profile, one section
// at a time. Every access goes through the running application object's profile functions;
// without an application, reads find nothing and writes fail.
class CSettingsStore_ZOV {
public:
    // Both flags are ignored: the profile is the only store.
    CSettingsStore_ZOV(bool administrator = false, bool readOnly = false);

    // Makes the section current ("Default" when empty) and probes that it can be written.
    bool CreateKey(const std::string& section);
    // Makes the section current ("Default" when empty); always true.
    bool Open(const std::string& section);
    bool IsReadOnly() const;
    const std::string& Section() const { return m_section; }

    bool Write(const std::string& name, int value);
    bool Write(const std::string& name, const std::string& text);
    bool Write(const std::string& name, const BarArchive::Bytes& bytes);
    bool WriteWord(const std::string& name, std::uint32_t word);
    bool Write(const std::string& name, const BarRect& rect);

    // Absent values leave the destination unchanged and give false.
    bool Read(const std::string& name, int& value) const;
    bool Read(const std::string& name, std::string& text) const;
    bool Read(const std::string& name, BarArchive::Bytes& bytes) const;
    bool ReadWord(const std::string& name, std::uint32_t& word) const;
    bool Read(const std::string& name, BarRect& rect) const;

    // An integer read gives this default first; only a second read with another default tells
    // a stored -30359 from an absent value.
    static constexpr int kAbsentProbeA = -30359;
    static constexpr int kAbsentProbeB = -30360;

private:
    static bool Probe(const std::string& section);

    std::string m_section;
};
