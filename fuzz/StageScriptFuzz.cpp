// A stage script file of any content, counted (".mcr") or plain text (".txt") as the first input
// byte says: read by the stage script dialog's Read, checked and run by its Run against the
// simulated stepper stage in virtual time, Stop Macro clicked after as many message pumps as the
// second byte says, then saved by its Save. The saved file must read back as the text it saved.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzedUser.h"
#include "link/ModelCatalog.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "probe/MotorMacroFile.h"
#include "probe/Motmacro.h"
#include "res/ProbeTemplates.h"
#include "tests/support/StageLine.h"

namespace {

namespace fs = std::filesystem;

void ExpectReadBack(const fs::path& saved, const std::string& text)
{
    if (!fs::exists(saved)) return;
    const std::optional<std::string> readBack = MotorMacroFile::Read(saved, true);
    if (readBack != MotorMacroFile::Clipped(text)) {
        std::fprintf(stderr, "the saved script reads back as %s\n", readBack ? readBack->c_str() : "nothing");
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::FreshProcess process;
    fuzz::InputBytes input(data, size);
    const bool counted = (input.Byte() & 1) != 0;
    const int pumpsBeforeStop = 1 + input.Byte() * 16;
    const fs::path folder = fuzz::ScratchFolder();
    const fs::path script = folder / (counted ? "script.mcr" : "script.txt");
    const fs::path saved = folder / "saved.mcr";
    fs::remove(saved);
    fuzz::WriteInputTo(script, input.Rest().data(), input.Rest().size());
    fuzz::ChoosingUi ui(script, saved);
    plat::InstallUi(&ui);
    plat::HeadlessDialogBackend dialogs;
    dialogs.CloseUnscripted();
    plat::InstallDialogBackend(&dialogs);
    std::string text;
    {
        const StageLine stage(StageLine::DefaultOptions(), ModelCatalog::kStageModel);
        plat::HeadlessDialogScript steps;
        fuzz::ClickIfUsable(steps, kIdcScriptRead);
        steps.Run([&text, pumpsBeforeStop](plat::Dialog& dialog) {
            text = dialog.Text(kIdcMotorScript);
            fuzz::AfterPumps(pumpsBeforeStop, &dialog, [&dialog] { dialog.UserClick(kIdcScriptStop); });
        });
        fuzz::ClickIfUsable(steps, kIdcScriptRun);
        fuzz::ClickIfUsable(steps, kIdcScriptSave);
        steps.Run(fuzz::FuzzedUser::Close);
        dialogs.Script(kIddMotmacro, std::move(steps));
        CMotmacro dialog;
        dialog.DoModal();
    }
    plat::InstallDialogBackend(nullptr);
    plat::InstallUi(nullptr);
    ExpectReadBack(saved, text);
    return 0;
}
