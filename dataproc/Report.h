#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "dataproc/ReportFile.h"
#include "platform/Dialog.h"

class AnalysisReportFile;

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
