// A macro file of any content: read by the Macro Command editor's Read as the user picks it,
// checked by its Test and run by its Run when the check passes; then the same text run without the
// check. Both runs go line by line against an instrument that never answers, and a stop request
// ends them after a bounded number of lines, as a user's Stop Run would.

#include "app/DocGlobals.h"
#include "app/IzDoc.h"
#include "app/ProgramHooks.h"
#include "fuzz/FuzzSupport.h"
#include "link/LinkGlobals.h"
#include "macro/Macro.h"
#include "platform/FakeSerialDevice.h"
#include "platform/MessagePump.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "res/MacroDialogTemplate.h"

namespace {

constexpr int kLinesBeforeStop = 2000;

void RunBounded(CIzDoc& doc, void (CIzDoc::*run)())
{
    // Every macro line pumps the messages once.
    fuzz::StopMacroAfterPumps(doc, kLinesBeforeStop);
    (doc.*run)();
    while (plat::Pump().PumpPending() > 0) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz::WithInputFile(data, size, ".mcr", [](const std::filesystem::path& path) {
        InstallProgramHooks();
        fuzz::ChoosingUi ui(path);
        plat::InstallUi(&ui);
        plat::HeadlessDialogBackend dialogs;
        plat::HeadlessDialogScript script;
        script.Click(kIdcMacroRead).Click(kIdcMacroTest);
        dialogs.Script(kIddMacroCommand, fuzz::ClickThenCancel(script, kIdcMacroRun));
        plat::InstallDialogBackend(&dialogs);
        plat::FakeSerialDevice silentInstrument;
        g_hComPort = &silentInstrument;
        {
            CIzDoc doc;
            RunBounded(doc, &CIzDoc::OnControlMacroCommand);
            CMacro file;
            if (file.ReadMacroFile(path, "mcr")) {
                g_macroText = file.m_text + "\n";
                RunBounded(doc, &CIzDoc::RunMacro);
            }
        }
        ResetLinkGlobals();
        plat::InstallDialogBackend(nullptr);
        plat::InstallUi(nullptr);
    });
}
