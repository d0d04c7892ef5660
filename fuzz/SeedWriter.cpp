// Writes the seed inputs of the fuzz targets with the program's own writers: data files of several
// techniques, a settings file, profiles in both encodings, a text file, a firmware image and
// numbers. Usage: izlab_fuzz_seeds <corpus folder>; each target gets a folder of its name.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/DocGlobals.h"
#include "files/DocFile.h"
#include "fuzz/FuzzSupport.h"
#include "platform/IniProfile.h"
#include "plot/XYPlot.h"
#include "res/SpecialPlotTemplates.h"
#include "tests/link/HexTestSupport.h"

namespace {

namespace fs = std::filesystem;

void WriteText(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

void WriteDataFiles(const fs::path& folder)
{
    g_maxPoints = 256;
    for (int technique : {0, 1, 4, 6, 8, 11, 14, 27, 29, 31, 39, 43}) {
        CDocFile file;
        file.m_reading = 0;
        file.m_signature = g_fileSignature;
        file.m_fields.technique = technique;
        file.m_fields.pointCount = 40;
        file.m_fields.segmentCount = 20;
        file.m_fields.segments = 2.0f;
        file.m_fields.segmentFrom = 1;
        file.m_fields.segmentTo = 2;
        file.m_fields.extraPointCount = 5;
        file.m_fields.srcSimulation = technique % 3 == 0 ? 1 : 0;
        file.m_fields.dualChannelData = technique % 2;
        file.m_fields.stepRate = {0, 1, 0, 1, 0, 1};
        for (std::size_t i = 0; i < 80; ++i) {
            file.m_xData[i] = 0.01f * static_cast<float>(i);
            file.m_yData[i] = 1e-6f * static_cast<float>(i % 17);
        }
        file.m_noteCount = 1;
        file.m_noteText[0] = "note";
        file.m_overlayFiles = {"a.bin"};
        file.WriteFile((folder / ("technique" + std::to_string(technique) + ".bin")).string());
    }
}

void WriteSettingsFile(const fs::path& folder)
{
    CIzDoc doc;
    doc.m_settingsPath = folder / "izlab.cfg";
    doc.WriteSettingsFile(1);
}

void WriteProfiles(const fs::path& folder)
{
    for (const auto encoding : {plat::IniProfile::Encoding::Utf8, plat::IniProfile::Encoding::Utf16Le}) {
        plat::IniProfile profile(folder / (encoding == plat::IniProfile::Encoding::Utf8 ? "utf8.ini" : "utf16.ini"),
                                 encoding);
        profile.WriteInt("CIzApp", "ProgramVersion", 1608);
        profile.WriteString("CIzApp", "Folder", "/home/user/Daten \xC3\xA4\xE2\x82\xAC");
        profile.WriteBinary("Bars", "State", {1, 2, 3, 0xFF});
    }
}

// X-Y files as the X-Y Plot dialog saves them.
void WriteXYFiles(const fs::path& folder)
{
    CXYPlot dialog;
    dialog.m_signature = g_fileSignature;
    dialog.SetText(kIdcXYXTitle, "Potential");
    dialog.SetText(kIdcXYHeader, "Header");
    dialog.m_workText = "1,2\n3,4\n5,6.5";
    dialog.ParseData();
    dialog.WriteXYFile((folder / "three.xy").string());
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    const fs::path corpus = argv[1];
    for (const char* target : {"data_file", "settings_file", "profile", "text_import", "hex_file", "number_parse", "xy_file"}) {
        fs::create_directories(corpus / target);
    }
    const fuzz::FreshProcess process;
    WriteDataFiles(corpus / "data_file");
    WriteSettingsFile(corpus / "settings_file");
    WriteProfiles(corpus / "profile");
    WriteXYFiles(corpus / "xy_file");
    WriteText(corpus / "text_import" / "columns.txt", "Potential/V, Current/A\r\n0.1, 1e-6\r\n0.2, 2.5e-6\r\n0.3");
    WriteText(corpus / "hex_file" / "image.hex", hextest::Image(8));
    const std::vector<std::string> numbers = {"2.5", " -1.5e-3 V", "1e308", "0x10", "12abc", "-2147483648", "."};
    for (std::size_t k = 0; k < numbers.size(); ++k) {
        WriteText(corpus / "number_parse" / ("n" + std::to_string(k)), numbers[k]);
    }
    return 0;
}
