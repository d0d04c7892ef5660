#pragma once

#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/AppHost.h"
#include "app/DocGlobals.h"
#include "app/IzDoc.h"
#include "app/ProgramFiles.h"
#include "platform/VirtualClock.h"
#include "tests/TestEnvironment.h"

namespace apptest {

// A fresh folder per use, removed with everything in it afterwards.
class TempFolder {
public:
    TempFolder()
    {
        static std::atomic<int> counter{0};
        m_path = Base() / ("izlab-app-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
    }
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    // Memory-backed when the system has it: the fuzz tests write thousands of small files.
    static std::filesystem::path Base()
    {
        const std::filesystem::path shared = "/dev/shm";
        return ::access(shared.c_str(), W_OK) == 0 ? shared : std::filesystem::temp_directory_path();
    }

    std::filesystem::path m_path;
};

// Every tick read costs 0.1 ms of virtual time, so that the busy-loop calibration of a new
// document counts a thousand reads instead of its limit of ten million.
// A document holding 100 plotted points of a CV at 0.1 V/s, as the command rules see present data.
inline std::unique_ptr<CIzDoc> PlottedCvDocument()
{
    auto doc = std::make_unique<CIzDoc>();
    doc->m_params.technique = 0;
    doc->m_params.scanRate = 0.1f;
    doc->m_params.pointCount = 100;
    doc->m_dataParams.pointCount = 100;
    doc->m_plotReady = 1;
    return doc;
}

inline void QuickCalibration()
{
    TestClock().SetNanosecondsPerTickRead(100000);
}

// The program's files in a folder of their own, named after an executable "izlab" there.
inline void UseProgramFolder(const TempFolder& folder)
{
    g_programFiles = ProgramFiles(folder.Path(), "izlab", folder.Path());
}

inline std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::int32_t Int32At(const std::vector<std::uint8_t>& bytes, std::size_t offset)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(bytes.at(offset)) |
                                     (static_cast<std::uint32_t>(bytes.at(offset + 1)) << 8) |
                                     (static_cast<std::uint32_t>(bytes.at(offset + 2)) << 16) |
                                     (static_cast<std::uint32_t>(bytes.at(offset + 3)) << 24));
}

inline void PutInt32At(std::vector<std::uint8_t>& bytes, std::size_t offset, std::int32_t value)
{
    const auto word = static_cast<std::uint32_t>(value);
    for (std::size_t i = 0; i < 4; ++i) {
        bytes.at(offset + i) = static_cast<std::uint8_t>(word >> (8 * i));
    }
}

// A window layer without windows: documents live in a list, the last one is active.
class FakeHost : public AppHost {
public:
    bool CreateMainFrame() override { return frameCreates; }
    void ShowMainFrame() override { ++shows; }
    void RestoreBarState() override { ++barRestores; }
    void SetLandscapePrintDefault() override {}
    CIzDoc* NewDocument() override
    {
        documents.push_back(std::make_unique<CIzDoc>());
        return documents.back().get();
    }
    CIzDoc* OpenDocumentFile(const std::filesystem::path& path) override
    {
        openedFiles.push_back(path);
        if (path.filename().string().find("missing") != std::string::npos) {
            return nullptr;
        }
        return NewDocument();
    }
    CIzDoc* ActiveDocument() override { return documents.empty() ? nullptr : documents.back().get(); }
    bool ChooserShowsOnStartup() override { return chooserOnStartup; }
    void ChooseTechnique(CIzDoc&) override { ++chooserRuns; }

    bool frameCreates = true;
    bool chooserOnStartup = false;
    int shows = 0;
    int barRestores = 0;
    int chooserRuns = 0;
    std::vector<std::filesystem::path> openedFiles;
    std::vector<std::unique_ptr<CIzDoc>> documents;
};

}  // namespace apptest
