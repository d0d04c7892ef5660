#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/ReplacingFile.h"

// The text report of the data file report and the time dependence: every line goes to the file
// (Windows-1252, CR LF) and to the text the viewer shows, so both hold the same report.
class AnalysisReportFile {
public:
    // The report's file: the name + ".txt", or "temp.txt" for an empty name; a name without a
    // folder lies in g_fileFolder, the folder of the data files last chosen.
    static std::filesystem::path PathFor(const std::string& reportName);
    // The questions before a report, each false when the user answered No: an empty name (the
    // report still goes to "temp.txt"), asked before the data files are chosen; and a named report
    // whose file exists, asked after they were chosen, so that it names the file to be written.
    static bool ConfirmUnnamed(const std::string& reportName);
    static bool ConfirmReplace(const std::string& reportName);
    // "%.4e" padded with spaces to 16 characters.
    static std::string FormatValue(float value);

    // Creates (or empties) the report file; false, after the "Can not open file for write." box,
    // when it cannot be created.
    bool Create(const std::string& reportName);
    // The same at a path of the caller's.
    bool CreateAt(const std::filesystem::path& path);
    void WriteLine(const std::string& line);
    // Puts the written report in place of the file and gives the whole report. A write that
    // failed (a full disk) is reported in a box "Error" naming the file and its cause; the file
    // on disk is then left as it was.
    const std::string& Close();

private:
    std::unique_ptr<plat::ReplacingFile> m_file;
    std::FILE* m_stream = nullptr;
    std::filesystem::path m_path;
    std::string m_reportText;
};
