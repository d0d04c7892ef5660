/*
 * Declares the accessor of the firmware dialog's template with the ids that reach its controls.
 */
#pragma once

#include "platform/DialogTemplate.h"

// The firmware download dialog.
inline constexpr int kIddFirmwareDownload = 474;
inline constexpr int kIdcFirmwareUpdate = 1228;
inline constexpr int kIdcFirmwareFileName = 349;
inline constexpr int kIdcFirmwareProgress = 1229;
inline constexpr int kIdcFirmwareBrowse = 1230;

const plat::DialogTemplate& FirmwareDialogTemplate();
