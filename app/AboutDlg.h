#pragma once

#include <filesystem>
#include <string>

#include "platform/Dialog.h"

// The About box: the program's version line, a notice and where its help is.
class CAboutDlg : public plat::Dialog {
public:
    CAboutDlg();

    // "ZOV Version 16.08 revised on 12/14/2026" for version 1608.
    static std::string VersionLine(int programVersion);
    // "Help: /opt/izlab/bin/izlab.html", with " (not found)" when the file is not there.
    static std::string HelpLine(const std::filesystem::path& helpFile);

protected:
    bool OnInitDialog() override;
};
