#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/qt/QtApplication.h"
#include "platform/qt/QtUserInput.h"
#include "techdlg/TechniqueClassList.h"
#include "tests/support/DialogLayoutCheck.h"

// How a technique dialog looks in the real window (the checks of DialogLayoutCheck.h), opened as
// its class opens it, on a 1280 x 1024 screen. Returns one line per problem; a family's Qt test
// runs it over its class entries (the backends installed).
inline std::vector<std::string> CheckTechniqueLayout(const TechniqueClassEntry& entry, const plat::QtUserInput& user)
{
    const std::unique_ptr<plat::Dialog> dialog = entry.create();
    dialog->Create();
    plat::QtApplication::ProcessEvents();
    std::vector<std::string> problems =
        dialog_layout::CheckDialogLayout(*dialog, user, std::string(entry.className), 1280, 1024);
    dialog->DestroyWindow();
    plat::QtApplication::ProcessEvents();
    return problems;
}
