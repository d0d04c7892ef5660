/*
 * Builds the About box's template once, at start-up, and hands out a reference to it; the labels
 * with empty text have ids of their own, through which they can be reached.
 */
#include "res/AboutDialogTemplate.h"

namespace {

using plat::ControlKind;
using plat::ControlTemplate;

const plat::DialogTemplate kAbout{
    kIddAbout,
    "About ZOV",
    {
        ControlTemplate{ControlKind::Label, kIdcAboutVersion, ""},
        ControlTemplate{ControlKind::Label, kIdcAboutNotice, ""},
        ControlTemplate{ControlKind::Label, -1, "izlab: electrochemical instrument control and data analysis"},
        ControlTemplate{ControlKind::Label, kIdcAboutHelp, ""},
        ControlTemplate{ControlKind::DefaultButton, plat::kIdOk, "OK"},
    },
};

}  // namespace

const plat::DialogTemplate& AboutDialogTemplate()
{
    return kAbout;
}
