/*
 * Holds two constant templates that share the title "Peak Definition" and returns each through its
 * own accessor. They also share most control ids, with labels that give the same id another
 * meaning in each dialog. Code that reads a control therefore has to know which of the two dialogs
 * is open.
 */
#include "res/PeakDefinitionTemplates.h"

namespace {

using plat::ControlKind;
using plat::ControlTemplate;

// Both templates use this id for their report box. That works because a group id has to be unique
// just within one dialog.
constexpr int kReportGroup = 2210;  // no code addresses the group boxes
constexpr int kShapeGroup = 2211;

// Controls stand in groups opened by kGroupStart: the four report boxes, the range field, the
// three shapes and the closing buttons. Adding the flag to Diffusive or Sigmoidal would split the
// shapes into separate choices. An ampersand marks the shortcut letter, and the letters a, p, h,
// c, r, g, d and s are all different here.
const plat::DialogTemplate kPeakGE{
    kIddPeakGE,
    "Peak Definition",
    {
        ControlTemplate{ControlKind::GroupBox, kReportGroup, "Report Option", plat::kGroupStart},
        ControlTemplate{ControlKind::CheckBox, kIdcReportArea, "Peak &area", plat::kGroupStart, kReportGroup},
        ControlTemplate{ControlKind::CheckBox, kIdcReportPotential, "Peak or wave &potential", plat::kStyleNone,
                        kReportGroup},
        ControlTemplate{ControlKind::CheckBox, kIdcReportHalfPeak, "&Half peak potential", plat::kStyleNone,
                        kReportGroup},
        ControlTemplate{ControlKind::CheckBox, kIdcReportCurrent, "Peak or wave &current", plat::kStyleNone,
                        kReportGroup},
        ControlTemplate{ControlKind::Edit, kIdcPeakSearchRange,
                        "Peak or wave search potential &range (V) ....................", plat::kGroupStart},
        ControlTemplate{ControlKind::GroupBox, kShapeGroup, "Peak Shape", plat::kGroupStart},
        ControlTemplate{ControlKind::RadioButton, kIdcPeakGaussian, "&Gaussian", plat::kGroupStart, kShapeGroup},
        ControlTemplate{ControlKind::RadioButton, kIdcPeakDiffusive, "&Diffusive", plat::kStyleNone, kShapeGroup},
        ControlTemplate{ControlKind::RadioButton, kIdcPeakSigmoidal, "&Sigmoidal", plat::kStyleNone, kShapeGroup},
        ControlTemplate{ControlKind::DefaultButton, plat::kIdOk, "OK", plat::kGroupStart},
        ControlTemplate{ControlKind::PushButton, plat::kIdCancel, "Cancel"},
    },
};

// The half peak box reports a width here, where the same id reports a potential in kPeakGE, and it
// comes after the current box instead of before it. Match these boxes by id, not by position.
// There are no shape buttons, so code must not look for kIdcPeakGaussian and its neighbours in
// this dialog.
const plat::DialogTemplate kPeakIt{
    kIddPeakIt,
    "Peak Definition",
    {
        ControlTemplate{ControlKind::GroupBox, kReportGroup, "Report Option", plat::kGroupStart},
        ControlTemplate{ControlKind::CheckBox, kIdcReportArea, "Peak &area", plat::kGroupStart, kReportGroup},
        ControlTemplate{ControlKind::CheckBox, kIdcReportPotential, "Retention Time", plat::kStyleNone,
                        kReportGroup},
        ControlTemplate{ControlKind::CheckBox, kIdcReportCurrent, "Peak &current", plat::kStyleNone, kReportGroup},
        ControlTemplate{ControlKind::CheckBox, kIdcReportHalfPeak, "&Half peak width", plat::kStyleNone,
                        kReportGroup},
        ControlTemplate{ControlKind::Edit, kIdcPeakSearchRange, "Minimum Half Peak Width (s) .......",
                        plat::kGroupStart},
        ControlTemplate{ControlKind::Edit, kIdcPeakMaxHalfWidth, "Maximum Half Peak Width (s) ......"},
        ControlTemplate{ControlKind::ComboDropList, kIdcPeakThreshold, "Peak Current Threshold (A) ........"},
        ControlTemplate{ControlKind::ComboDropList, kIdcPeakPolarity, "Peak Current Polarity ......................."},
        ControlTemplate{ControlKind::DefaultButton, plat::kIdOk, "OK", plat::kGroupStart},
        ControlTemplate{ControlKind::PushButton, plat::kIdCancel, "Cancel"},
    },
};

}  // namespace

// The reference points to an object with static storage, so it stays valid after the call and the
// caller must not free it.
const plat::DialogTemplate& PeakGETemplate()
{
    return kPeakGE;
}

const plat::DialogTemplate& PeakItTemplate()
{
    return kPeakIt;
}
