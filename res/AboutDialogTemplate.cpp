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
        ControlTemplate{ControlKind::Label, -1, "Electrochemical instrument control and data analysis"},
        ControlTemplate{ControlKind::Label, -1, "Support: see the documentation that came with the program"},
        ControlTemplate{ControlKind::DefaultButton, plat::kIdOk, "OK"},
    },
};

}  // namespace

const plat::DialogTemplate& AboutDialogTemplate()
{
    return kAbout;
}
