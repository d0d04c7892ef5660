/*
 * Looks up a warning text by code in the caller's table and shows it in a box over the main
 * window.
 */
#include "series/SeriesWarning.h"

#include <string>

#include "app/MainFrame.h"
#include "app/MainFrameHost.h"
#include "platform/Frame.h"
#include "platform/UiServices.h"

namespace series {

namespace {

// Null while there is no main frame.
const plat::Window* MainWindow()
{
    CMainFrame* frame = TheMainFrame();
    return frame != nullptr ? &frame->Host().Window() : nullptr;
}

}  // namespace

void ShowWarning(int code, std::span<const WarningText> texts)
{
    std::string_view text;
    plat::Ui().Beep(plat::BeepKind::Default);
    for (const WarningText& entry : texts) {
        // The first entry with the code wins; later duplicates are not reached.
        if (entry.code == code) {
            text = entry.text;
            break;
        }
    }
    ShowWarningBox(text);
}

void ShowWarningBox(std::string_view text)
{
    plat::ShowMessage("Warning", std::string(text), plat::MessageIcon::Warning, plat::MessageButtons::Ok, MainWindow());
}

}  // namespace series
