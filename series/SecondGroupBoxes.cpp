/*
 * Composes the second group's message texts and shows them in modal-style OK boxes over the main
 * window; the invalid-technique report goes through the general notice, so both share caption and
 * icon.
 */
#include "series/SecondGroupBoxes.h"

#include "app/MainFrame.h"
#include "app/MainFrameHost.h"
#include "platform/DataExchange.h"
#include "platform/Format.h"
#include "platform/Frame.h"
#include "platform/UiServices.h"
#include "res/SupportAddress.h"

namespace series::second {

namespace {

// Null when there is no main frame; the boxes then pass that null on as their owner.
const plat::Window* MainWindow()
{
    CMainFrame* frame = TheMainFrame();
    return frame != nullptr ? &frame->Host().Window() : nullptr;
}

}  // namespace

std::string InvalidTechniqueText(std::int32_t technique)
{
    return plat::Format("Invalid technique ID = %d.", technique) + "\n\nPlease report this error to " +
           std::string(kSupportAddress) + ".";
}

void ShowInvalidTechnique(std::int32_t technique)
{
    ShowNotice(InvalidTechniqueText(technique));
}

void ShowNotice(std::string_view text)
{
    // A string_view need not end in a null character, so the text is copied into a string that
    // lives until the call returns.
    plat::ShowMessage(plat::kExchangeCaption, std::string(text), plat::MessageIcon::Warning, plat::MessageButtons::Ok,
                      MainWindow());
}

void ShowInform(std::string_view text)
{
    // The caption is a literal here, so changing kExchangeCaption leaves this box as it is.
    plat::ShowMessage("Inform", std::string(text), plat::MessageIcon::None, plat::MessageButtons::Ok, MainWindow());
}

}  // namespace series::second
