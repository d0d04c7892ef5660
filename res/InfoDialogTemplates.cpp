/*
 * Defines the read-only Data Information and Clock dialogs as constant tables and returns
 * references to them, so callers share one instance of each.
 */
#include "res/InfoDialogTemplates.h"

namespace {

using plat::ControlKind;
using plat::ControlTemplate;

// Gives the display fields their common form, a read-only edit box, whose text the user can read
// but not type over.
ControlTemplate Field(int id, const char* label)
{
    return {ControlKind::Edit, id, label, plat::kReadOnly};
}

const plat::DialogTemplate kDataInfo{
    kIddDataInfo,
    "Data Information",
    {
        Field(kIdcInfoFileName, "Filename:"),
        Field(kIdcInfoSource, "Source:"),
        Field(kIdcInfoModel, "Model:"),
        Field(kIdcInfoDate, "Date:"),
        Field(kIdcInfoTime, "Time:"),
        Field(kIdcInfoRomVersion, "ROM Vers:"),
        Field(kIdcInfoProgramVersion, "Prog Vers:"),
        Field(kIdcInfoSerialNumber, "Serial #: "),
        ControlTemplate{ControlKind::ListBox, kIdcInfoProcessing, "Data Proc Performed:", plat::kMultiSelect},
        Field(kIdcInfoHeader, "Header:"),
        Field(kIdcInfoNote, "Note:"),
        ControlTemplate{ControlKind::DefaultButton, plat::kIdOk, "OK", plat::kGroupStart},
    },
};

// Uses the same date and time ids as kDataInfo, so code that fills those two fields by id fits
// both dialogs.
const plat::DialogTemplate kClock{
    kIddClock,
    "Clock",
    {
        Field(kIdcInfoDate, "Date:"),
        Field(kIdcInfoTime, "Time:"),
        ControlTemplate{ControlKind::DefaultButton, plat::kIdOk, "OK", plat::kGroupStart},
    },
};

}  // namespace

const plat::DialogTemplate& DataInfoTemplate()
{
    return kDataInfo;
}

const plat::DialogTemplate& ClockTemplate()
{
    return kClock;
}
