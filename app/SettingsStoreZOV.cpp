/*
 * Keeps typed values under a section and a name in the application's profile. The application
 * object is fetched anew on each call, so the only state held is the current section, which is
 * empty until CreateKey or Open sets it; one of them has to come before the reads and writes.
 * Words and rectangles are turned into bytes by BarArchive and share the binary Read and Write.
 */
#include "app/SettingsStoreZOV.h"

#include "app/IzApp.h"

namespace {

constexpr const char* kDefaultSection = "Default";
constexpr const char* kProbeValue = "CSettingsStore_ZOV::CreateKey";
constexpr const char* kNonEmpty = "nonempty";

std::string SectionOrDefault(const std::string& section)
{
    return section.empty() ? std::string(kDefaultSection) : section;
}

}  // namespace

CSettingsStore_ZOV::CSettingsStore_ZOV(bool, bool)
{
}

// Tests writing by a real profile call, passing nullopt instead of a text under a name kept for
// this purpose.
bool CSettingsStore_ZOV::Probe(const std::string& section)
{
    CIzApp* app = TheIzApp();
    return app != nullptr && app->WriteProfileString(section, std::string(kProbeValue), std::nullopt) != 0;
}

bool CSettingsStore_ZOV::CreateKey(const std::string& section)
{
    m_section = SectionOrDefault(section);
    return Probe(m_section);
}

bool CSettingsStore_ZOV::Open(const std::string& section)
{
    m_section = SectionOrDefault(section);
    return true;
}

// Asks about the "Default" section, not the current one, and makes a write call each time although
// the method is const.
bool CSettingsStore_ZOV::IsReadOnly() const
{
    return !Probe(kDefaultSection);
}

bool CSettingsStore_ZOV::Write(const std::string& name, int value)
{
    CIzApp* app = TheIzApp();
    return app != nullptr && app->WriteProfileInt(m_section, name, value) != 0;
}

bool CSettingsStore_ZOV::Write(const std::string& name, const std::string& text)
{
    CIzApp* app = TheIzApp();
    return app != nullptr && app->WriteProfileString(m_section, name, text) != 0;
}

bool CSettingsStore_ZOV::Write(const std::string& name, const BarArchive::Bytes& bytes)
{
    CIzApp* app = TheIzApp();
    return app != nullptr && app->WriteProfileBinary(m_section, name, bytes) != 0;
}

bool CSettingsStore_ZOV::WriteWord(const std::string& name, std::uint32_t word)
{
    return Write(name, BarArchive::EncodeWord(word));
}

bool CSettingsStore_ZOV::Write(const std::string& name, const BarRect& rect)
{
    return !IsReadOnly() && Write(name, BarArchive::EncodeRect(rect));
}

bool CSettingsStore_ZOV::Read(const std::string& name, int& value) const
{
    const CIzApp* app = TheIzApp();
    if (app == nullptr) {
        return false;
    }
    int read = app->GetProfileInt(m_section, name, kAbsentProbeA);
    if (read == kAbsentProbeA) {
        // A stored -30359 comes back again here and is accepted, while an absent value follows the
        // changed default to -30360.
        read = app->GetProfileInt(m_section, name, kAbsentProbeB);
        if (read == kAbsentProbeB) {
            return false;
        }
    }
    value = read;
    return true;
}

bool CSettingsStore_ZOV::Read(const std::string& name, std::string& text) const
{
    const CIzApp* app = TheIzApp();
    if (app == nullptr) {
        return false;
    }
    std::string read = app->GetLibraryProfileString(m_section, name, "");
    // An empty result may be a stored empty text or an absent entry; only the absent one turns
    // into the second default.
    if (read.empty() && app->GetLibraryProfileString(m_section, name, kNonEmpty) == kNonEmpty) {
        return false;
    }
    text = std::move(read);
    return true;
}

bool CSettingsStore_ZOV::Read(const std::string& name, BarArchive::Bytes& bytes) const
{
    const CIzApp* app = TheIzApp();
    if (app == nullptr) {
        return false;
    }
    auto read = app->GetProfileBinary(m_section, name);
    if (!read) {
        return false;
    }
    bytes = std::move(*read);
    return true;
}

bool CSettingsStore_ZOV::ReadWord(const std::string& name, std::uint32_t& word) const
{
    BarArchive::Bytes bytes;
    if (!Read(name, bytes)) {
        return false;
    }
    // Bytes that do not decode count as absent, and word keeps its old value.
    const auto decoded = BarArchive::DecodeWord(bytes);
    if (!decoded) {
        return false;
    }
    word = *decoded;
    return true;
}

bool CSettingsStore_ZOV::Read(const std::string& name, BarRect& rect) const
{
    BarArchive::Bytes bytes;
    if (!Read(name, bytes)) {
        return false;
    }
    const auto decoded = BarArchive::DecodeRect(bytes);
    if (!decoded) {
        return false;
    }
    rect = *decoded;
    return true;
}
