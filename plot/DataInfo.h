#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/Dialog.h"

// "7-Mar-2024": the day without a leading zero, the month's abbreviation (none for a month
// outside 1..12) and the year.
std::string DayMonthYearText(int day, int month, int year);
// "09 : 05 : 03".
std::string ClockText(int hour, int minute, int second);

// View > Data Information: what is known about the present data, read only.
class CDataInfo : public plat::Dialog {
public:
    static constexpr std::size_t kProcessingCount = 18;

    CDataInfo();

    std::int32_t m_srcExperiment = 0;
    std::int32_t m_srcInternalDummy = 0;
    std::int32_t m_srcSimulation = 0;
    std::int32_t m_srcFitted = 0;
    // The processing-history flags in the order of their fields, procSmoothed to procYMath.
    std::array<std::int32_t, kProcessingCount> m_procFlags{};
    std::int32_t m_runYear = 0;
    std::int32_t m_runMonth = 0;
    std::int32_t m_runDay = 0;
    std::int32_t m_runHour = 0;
    std::int32_t m_runMinute = 0;
    std::int32_t m_runSecond = 0;
    std::int32_t m_romVersion = 0;
    std::int32_t m_programVersion = 0;
    std::int32_t m_model = 0;
    std::int32_t m_edition = 0;
    std::string m_fileName;
    std::string m_header;
    std::string m_note;
    std::string m_serialNumber;

    // Selects the entries whose flags are set and clears the others.
    void MarkProcessing();

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, plat::Notification notification) override;

private:
    std::string SourceText() const;
};
