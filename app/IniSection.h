#pragma once

#include <string>

// A section of the program's INI profile. Reads and writes go through the running application
// object; without one, reads give their defaults and writes fail (0).
class CIniSection {
public:
    explicit CIniSection(std::string sectionName);

    const std::string& Name() const { return m_sectionName; }

    int GetInt(const std::string& key, int defaultValue) const;
    int WriteInt(const std::string& key, int value) const;
    // At most 4,095 characters come back.
    std::string GetString(const std::string& key, const std::string& defaultValue) const;
    int WriteString(const std::string& key, const std::string& text) const;

private:
    std::string m_sectionName;
};
