/*
 * Forwards the print service calls to the static functions of QtPrinting, so the object itself
 * holds no state.
 */
#include "platform/qt/QtPrintServices.h"

#include "platform/qt/QtPrinting.h"

namespace plat {

bool QtPrintServices::PrintSetup(const Window* owner)
{
    return QtPrinting::PrintSetup(owner);
}

bool QtPrintServices::ChoosePrinter(bool askUser, const Window* owner)
{
    // The dialog is skipped only when the caller allows it and a printer is already set.
    if (!askUser && QtPrinting::HasPrinter())
        return true;
    return QtPrinting::AskForPrinter(owner);
}

bool QtPrintServices::Print(const std::string& jobName, const PrintRender& render)
{
    return QtPrinting::Print(jobName, render);
}

bool QtPrintServices::Preview(const PrintRender& render, const std::function<void()>& opened, const Window* owner)
{
    return QtPrinting::Preview(render, opened, owner);
}

}  // namespace plat
