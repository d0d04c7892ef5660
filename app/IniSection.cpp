/*
 * Forwards reads and writes of one profile section to the application object. That object is
 * looked up on every call and not kept, so a section can be constructed before the application is
 * registered.
 */
#include "app/IniSection.h"

#include "app/IzApp.h"

CIniSection::CIniSection(std::string sectionName) : m_sectionName(std::move(sectionName))
{
}

int CIniSection::GetInt(const std::string& key, int defaultValue) const
{
    const CIzApp* app = TheIzApp();
    return app == nullptr ? defaultValue : app->GetProfileInt(m_sectionName, key, defaultValue);
}

int CIniSection::WriteInt(const std::string& key, int value) const
{
    CIzApp* app = TheIzApp();
    return app == nullptr ? 0 : app->WriteProfileInt(m_sectionName, key, value);
}

// The application also cuts the default to its limit; without an application the default comes
// back whole.
std::string CIniSection::GetString(const std::string& key, const std::string& defaultValue) const
{
    const CIzApp* app = TheIzApp();
    return app == nullptr ? defaultValue : app->GetLibraryProfileString(m_sectionName, key, defaultValue);
}

int CIniSection::WriteString(const std::string& key, const std::string& text) const
{
    CIzApp* app = TheIzApp();
    return app == nullptr ? 0 : app->WriteProfileString(m_sectionName, key, text);
}
