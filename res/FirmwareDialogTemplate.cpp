/*
 * Describes the dialog that updates the instrument's flash memory and hands it out by const
 * reference, so one description serves each caller.
 */
#include "res/FirmwareDialogTemplate.h"

namespace {

using plat::ControlKind;
using plat::ControlTemplate;

// The file name edit has an empty text of its own; the "Filename:" label captions it and uses the
// general static id.
const plat::DialogTemplate kFirmwareDownload{
    kIddFirmwareDownload,
    "Update Flash Memory in the Instrument",
    {
        ControlTemplate{ControlKind::DefaultButton, plat::kIdOk, "OK"},
        ControlTemplate{ControlKind::PushButton, kIdcFirmwareUpdate, "&Update"},
        ControlTemplate{ControlKind::Edit, kIdcFirmwareFileName, ""},
        ControlTemplate{ControlKind::ProgressBar, kIdcFirmwareProgress, ""},
        ControlTemplate{ControlKind::Label, plat::kIdStatic, "Filename:"},
        ControlTemplate{ControlKind::PushButton, kIdcFirmwareBrowse, "&Browse"},
        ControlTemplate{ControlKind::PushButton, plat::kIdHelp, "&Help"},
    },
};

}  // namespace

const plat::DialogTemplate& FirmwareDialogTemplate()
{
    return kFirmwareDownload;
}
