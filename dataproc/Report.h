#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "dataproc/AnalysisFields.h"
#include "platform/BinaryExchange.h"
#include "platform/Dialog.h"

class AnalysisReportFile;

// The report settings file (".rep", id 102): the dialog's fields, its header and note and the
// values of the file that the dialog does not show.
struct ReportFile : ReportFields {
    // The one routine that moves every field of the file, in the file's order.
    void Transfer(plat::BinaryExchange& io);

    std::string m_header;
    std::string m_note;
    std::int32_t m_fileId = 102;
    std::int32_t m_version = 1;
    std::int32_t m_reservedInt = 0;
    std::int32_t m_reservedValue = 0;
};

// Analysis > Data File Report: for up to four species, the first peak in each species' potential
// window of every chosen data file, as a current or as a concentration from the species'
// calibration line, written as a text report and shown in the "Analytical Report" viewer.
class CReport : public plat::Dialog, public ReportFile {
public:
    CReport();

    void OnRead();
    void OnSave();
    void OnReport();
    // The report line of one data file; none when the file gives no result.
    void ProcessDataFile(const std::filesystem::path& path, AnalysisReportFile& report) const;

    std::string m_fileFolder;  // initial folder of the data-file and settings-save dialogs

protected:
    bool OnInitDialog() override;
    void DoDataExchange(plat::DataExchange& exchange) override;
    bool OnCommand(int id, plat::Notification notification) override;

private:
    // Conc. mode: the calibration lines and windows of the species in use, from the last one down.
    bool CheckSpecies() const;
    void WriteTrailer(AnalysisReportFile& report) const;
    void ShowError(int code) const;
};
