/*
 * Defines the two serial link dialogs as constant tables and returns shared references to them.
 */
#include "res/LinkDialogTemplates.h"

namespace {

using plat::ControlKind;
using plat::ControlTemplate;
using plat::DialogTemplate;

const DialogTemplate kAutoScanProgress{
    kIddAutoScanProgress,
    "Connecting to instrument...",
    {
        ControlTemplate{ControlKind::ProgressBar, kIdcAutoScanProgressBar, ""},
    },
};

// The Cancel id belongs to the Auto Scan button, so a Cancel result asks for a scan and doesn't
// mean that the user gave up; OK goes with Set Model.
const DialogTemplate kAutoScan{
    kIddAutoScan,
    "Auto Scan?",
    {
        ControlTemplate{ControlKind::Edit, kIdcAutoScanModel, "Model"},
        ControlTemplate{ControlKind::DefaultButton, plat::kIdOk, "Set Model"},
        ControlTemplate{ControlKind::PushButton, plat::kIdCancel, "&Auto Scan"},
    },
};

}  // namespace

const plat::DialogTemplate& AutoScanProgressTemplate()
{
    return kAutoScanProgress;
}

const plat::DialogTemplate& AutoScanTemplate()
{
    return kAutoScan;
}
