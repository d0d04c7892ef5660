/*
 * Holds the Data List and Text File Format dialogs as constant tables and returns references to
 * those single instances. The tables fix the kinds, ids, labels, styles and order of the controls.
 * They hold no initial values and no links between controls, such as between CV Selected Segments
 * and its From and To fields.
 */
#include "res/ListingTemplates.h"

namespace {

using plat::ControlKind;
using plat::ControlTemplate;

// The two style bits are combined with |, so the listing can span many lines and be viewed but not
// edited. OK is the sole button.
const plat::DialogTemplate kDataList{
    kIddDataList,
    "Data List",
    {
        ControlTemplate{ControlKind::Edit, kIdcDataListText, "", plat::kMultiLine | plat::kReadOnly},
        ControlTemplate{ControlKind::DefaultButton, plat::kIdOk, "OK"},
    },
};

// Lies outside the range 1001 to 1023 of the dialog's other controls, so it can't clash with them.
constexpr int kSeparatorGroup = 2001;

// The kGroupStart on Comma opens the set of four exclusive separator buttons, and the next one, on
// Number of Significant Figures, ends it, so a further separator has to stand between the two. The
// later buttons spell out kStyleNone because the group argument comes after the styles.
const plat::DialogTemplate kTextFormat{
    kIddTextFormat,
    "Text File Format",
    {
        ControlTemplate{ControlKind::CheckBox, kIdcTextMemo, "&Memo", plat::kGroupStart},
        ControlTemplate{ControlKind::CheckBox, kIdcTextParameters, "&Parameters"},
        ControlTemplate{ControlKind::CheckBox, kIdcTextResults, "&Results"},
        ControlTemplate{ControlKind::CheckBox, kIdcTextNumericData, "&Numeric Data"},
        ControlTemplate{ControlKind::GroupBox, kSeparatorGroup, "X Y Separator"},
        ControlTemplate{ControlKind::RadioButton, kIdcTextSeparatorComma, "&Comma", plat::kGroupStart,
                        kSeparatorGroup},
        ControlTemplate{ControlKind::RadioButton, kIdcTextSeparatorTab, "&TAB", plat::kStyleNone, kSeparatorGroup},
        ControlTemplate{ControlKind::RadioButton, kIdcTextSeparatorSpace, "&Space", plat::kStyleNone,
                        kSeparatorGroup},
        ControlTemplate{ControlKind::RadioButton, kIdcTextSeparatorLinefeed, "&Linefeed", plat::kStyleNone,
                        kSeparatorGroup},
        ControlTemplate{ControlKind::Edit, kIdcTextSigFigures, "Number of Significant Figures", plat::kGroupStart},
        ControlTemplate{ControlKind::Edit, kIdcTextPointInterval, "Data Point Interval"},
        ControlTemplate{ControlKind::CheckBox, kIdcTextDigiSim, "DigiSim Format for CV and LSV Data"},
        ControlTemplate{ControlKind::CheckBox, kIdcTextExcel3D, "Excel 3D Format for SECM Data"},
        ControlTemplate{ControlKind::CheckBox, kIdcTextNanoscope, "Nanoscope Header for SECM data"},
        ControlTemplate{ControlKind::CheckBox, kIdcTextBatteryCP, "CP for Battery Test"},
        ControlTemplate{ControlKind::Edit, kIdcTextCompareLimit, "Compare with previous point:"},
        ControlTemplate{ControlKind::CheckBox, kIdcTextImpThreeColumn, "3 column impedance data"},
        ControlTemplate{ControlKind::CheckBox, kIdcTextSegmentSeparator, "Segment Separator"},
        ControlTemplate{ControlKind::CheckBox, kIdcTextSelectedSegments, "CV Selected Segments"},
        ControlTemplate{ControlKind::Edit, kIdcTextFromSegment, "From"},
        ControlTemplate{ControlKind::Edit, kIdcTextToSegment, "To"},
        ControlTemplate{ControlKind::CheckBox, kIdcTextCharge, "Charge"},
        ControlTemplate{ControlKind::CheckBox, kIdcTextChargeReset, "Charge Reset Every Segment"},
        ControlTemplate{ControlKind::CheckBox, kIdcTextTime, "Time"},
        ControlTemplate{ControlKind::DefaultButton, plat::kIdOk, "OK", plat::kGroupStart},
        ControlTemplate{ControlKind::PushButton, plat::kIdCancel, "Cancel"},
    },
};

}  // namespace

const plat::DialogTemplate& DataListTemplate()
{
    return kDataList;
}

const plat::DialogTemplate& TextFormatTemplate()
{
    return kTextFormat;
}
