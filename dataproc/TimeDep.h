#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "dataproc/TimeDepFile.h"
#include "platform/Dialog.h"

// Analysis > Time Dependence: one species followed through a series of data files, one point per
// file (its signed peak height, or the concentration from the calibration line) at the file's run
// time, reported as text or plotted; Combine joins numbered time-based data files into one.
class CTimeDep : public plat::Dialog, public TimeDepFile {
public:
    static constexpr std::int32_t kMaxResults = 1024;
    static constexpr std::int32_t kMaxCombinedPoints = 65534;

    CTimeDep();

    void OnRead();
    void OnSave();
    void OnReport();
    void OnPlot();
    void OnFolderBrowse();
    void OnCombine();
    // Adds the point of one data file when its window holds a peak; false (after message 4) when
    // the results are full.
    bool ProcessDataFile(const std::filesystem::path& path);
    // Orders the points by time stamp and makes the stamps times since the earliest one.
    void SortByTime();

    std::string m_browseFolder;
    std::int32_t m_plotWanted = 0;
    std::vector<std::int64_t> m_timeStamps;
    std::vector<float> m_times;
    std::vector<float> m_values;
    std::int32_t m_resultCount = 0;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(plat::DataExchange& exchange) override;
    bool OnCommand(int id, plat::Notification notification) override;

private:
    bool CheckLine() const;
    // The data-file dialog and the points of the chosen files in time order, as concentrations in
    // Conc. mode; false when no file was chosen.
    bool CollectPoints();
    std::string ValueTitle() const;
    void ShowError(int code) const;
};

// The base name of a numbered series: the path with its file name cut at the first '.'.
std::string TimeDepBaseName(const std::string& path);
