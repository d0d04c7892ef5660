#pragma once

#include <string>

#include "platform/Dialog.h"

// The About box: the program's version line and a notice.
class CAboutDlg : public plat::Dialog {
public:
    CAboutDlg();

    // "ZOV Version 16.08 revised on 12/14/2026" for version 1608.
    static std::string VersionLine(int programVersion);

protected:
    bool OnInitDialog() override;
};
