/*
 * Builds one constant dialog template for fitting probe approach curves and returns it by
 * reference, so each call yields the same object.
 */
#include "res/PacFitTemplate.h"

namespace {

using plat::ControlKind;
using plat::ControlTemplate;

constexpr int kSubstrateGroup = 2300;  // no code addresses it

// Insulator opens a run with kGroupStart and Conductor continues it without the flag, which makes
// the two radio buttons one choice. Both name kSubstrateGroup as their parent, so that id has to
// match the group box listed before them.
const plat::DialogTemplate kPacFit{
    kIddPacFit,
    "Probe Approach Curve Simulation and Fitting",
    {
        ControlTemplate{ControlKind::CheckBox, kIdcPacDimensionless, "Dimensionless Current", plat::kGroupStart},
        ControlTemplate{ControlKind::Edit, kIdcPacTipRadius, "Tip Radius (um): ", plat::kGroupStart},
        ControlTemplate{ControlKind::Edit, kIdcPacRg, "Tip RG Ratio: "},
        ControlTemplate{ControlKind::Edit, kIdcPacCurrentInf, "Current at Infinit Dist io (A) :  "},
        ControlTemplate{ControlKind::GroupBox, kSubstrateGroup, "Substrate", plat::kGroupStart},
        ControlTemplate{ControlKind::RadioButton, kIdcPacInsulator, "Insulator", plat::kGroupStart, kSubstrateGroup},
        ControlTemplate{ControlKind::RadioButton, kIdcPacConductor, "Conductor", plat::kStyleNone, kSubstrateGroup},
        ControlTemplate{ControlKind::DefaultButton, plat::kIdOk, "OK", plat::kGroupStart},
        ControlTemplate{ControlKind::PushButton, plat::kIdCancel, "Cancel"},
    },
};

}  // namespace

const plat::DialogTemplate& PacFitTemplate()
{
    return kPacFit;
}
