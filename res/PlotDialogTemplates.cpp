/*
 * Defines five constant dialog templates for choosing and entering plot data, each reached through
 * an accessor. The control lists pass through WithClosingButtons, which appends the same three
 * buttons to each. Several dialogs reuse the ids kIdcPlotFrom, kIdcPlotTo and kIdcPlotLinearFit,
 * so what a field means depends on the dialog that shows it. The templates are built by code that
 * runs at program start, so a static initializer in another source file must not call the
 * accessors.
 */
#include "res/PlotDialogTemplates.h"

namespace {

using plat::ControlKind;
using plat::ControlTemplate;

constexpr int kTypeGroup = 2230;  // no code addresses the group boxes
constexpr int kWindowGroup = 2231;

// With the default style a button joins the group of the control before it. Pass kGroupStart for
// the first button of a new row.
ControlTemplate Button(int id, const char* label, unsigned style = plat::kStyleNone)
{
    return {ControlKind::PushButton, id, label, style};
}

// OK, Cancel and Help close every one of these dialogs.
std::vector<ControlTemplate> WithClosingButtons(std::vector<ControlTemplate> controls)
{
    // The list arrives by value, so appending changes a private copy. OK carries kGroupStart to
    // end whatever group the dialog's own controls left open; Cancel and Help then join OK.
    controls.push_back({ControlKind::DefaultButton, plat::kIdOk, "OK", plat::kGroupStart});
    controls.push_back(Button(plat::kIdCancel, "Cancel"));
    controls.push_back(Button(plat::kIdHelp, "&Help"));
    return controls;
}

// With kMultiSelect several files can be selected at once, so code behind Remove and the move
// buttons has to expect more than one selected row. Add opens the button group that the next three
// continue.
const plat::DialogTemplate kFileList{
    kIddFileList,
    "Dialog",
    WithClosingButtons({
        ControlTemplate{ControlKind::ListBox, kIdcFileListBox, "", plat::kMultiSelect | plat::kGroupStart},
        Button(kIdcFileListAdd, "Add", plat::kGroupStart),
        Button(kIdcFileListMoveUp, "Move &Up"),
        Button(kIdcFileListMoveDown, "Move &Down"),
        Button(kIdcFileListRemove, "Remove"),
    }),
};

// The radio ids are written as numbers and have to stay the unbroken run from kIdcPlotTypeFirst
// (201) to kIdcPlotTypeLast (205). A sixth plot type needs a new button and a new last id
// together. The first field takes r as its shortcut, which leaves f to "Select &Files".
const plat::DialogTemplate kPeakParameterPlot{
    kIddPeakParameterPlot,
    "Peak Parameters Plot",
    WithClosingButtons({
        ControlTemplate{ControlKind::CheckBox, kIdcPlotLinearFit, "&Linear Curve Fitting", plat::kGroupStart},
        ControlTemplate{ControlKind::Edit, kIdcPlotFrom, "Ep F&rom (V) ......", plat::kGroupStart},
        ControlTemplate{ControlKind::Edit, kIdcPlotTo, "Ep &To (V) ........."},
        ControlTemplate{ControlKind::GroupBox, kTypeGroup, "Type of Plot", plat::kGroupStart},
        ControlTemplate{ControlKind::RadioButton, 201, "ip vs S&can Rate", plat::kGroupStart, kTypeGroup},
        ControlTemplate{ControlKind::RadioButton, 202, "ip vs &Sqrt (Scan Rate)", plat::kStyleNone, kTypeGroup},
        ControlTemplate{ControlKind::RadioButton, 203, "&Ep vs log (Scan Rate)", plat::kStyleNone, kTypeGroup},
        ControlTemplate{ControlKind::RadioButton, 204, "Le&vich Plot (i-sqrt(rpm)", plat::kStyleNone, kTypeGroup},
        ControlTemplate{ControlKind::RadioButton, 205, "&Koutecky-Levich Plot", plat::kStyleNone, kTypeGroup},
        ControlTemplate{ControlKind::CheckBox, kIdcPlotTwoE, "Use current at two Es", plat::kGroupStart},
        Button(kIdcPlotSelectFiles, "Select &Files", plat::kGroupStart),
    }),
};

// Here the two potential fields sit inside the window group box, so they pass kWindowGroup; the
// second needs an explicit kStyleNone just to reach that last argument.
const plat::DialogTemplate kSemilogPlot{
    kIddSemilogPlot,
    "Current-Potential Semilog Plot",
    WithClosingButtons({
        ControlTemplate{ControlKind::CheckBox, kIdcPlotLinearFit, "&Linear Curve Fitting", plat::kGroupStart},
        ControlTemplate{ControlKind::GroupBox, kWindowGroup, "Potential Window", plat::kGroupStart},
        ControlTemplate{ControlKind::Edit, kIdcPlotFrom, "E &From (V) ........", plat::kGroupStart, kWindowGroup},
        ControlTemplate{ControlKind::Edit, kIdcPlotTo, "E &To (V) ...........", plat::kStyleNone, kWindowGroup},
    }),
};

// The shared ids do not hold the two ends of a range here: kIdcPlotFrom takes the potential at
// zero current and kIdcPlotTo the width of the window. Code that treats them as a lower and an
// upper limit would be wrong for this dialog.
const plat::DialogTemplate kPolarizationPlot{
    kIddPolarizationPlot,
    "Polarization Resistance Plot",
    WithClosingButtons({
        ControlTemplate{ControlKind::Edit, kIdcPlotFrom, "E (V, i=0) ..........", plat::kGroupStart},
        ControlTemplate{ControlKind::Edit, kIdcPlotTo, "Window (V) ......."},
    }),
};

// kIdcPlotFrom is the multi-line data editor here, not a single number. kWantReturn lets Enter
// start a new line in it; without the flag Enter would go to the default OK button. The two unit
// fields use different shortcut letters, u and t.
const plat::DialogTemplate kXYPlot{
    kIddXYPlot,
    "X-Y Plot",
    WithClosingButtons({
        ControlTemplate{ControlKind::Edit, kIdcXYHeader, "&Header:", plat::kGroupStart},
        ControlTemplate{ControlKind::Edit, kIdcXYNote, "&Note:"},
        ControlTemplate{ControlKind::Edit, kIdcXYXTitle, "&X Axis Title:"},
        ControlTemplate{ControlKind::Edit, kIdcXYXUnit, "&Unit:"},
        ControlTemplate{ControlKind::Edit, kIdcXYYTitle, "&Y Axis Title:"},
        ControlTemplate{ControlKind::Edit, kIdcXYYUnit, "Uni&t:"},
        ControlTemplate{ControlKind::Edit, kIdcPlotFrom, "X, Y Data Array &Editor:", plat::kMultiLine | plat::kWantReturn},
        ControlTemplate{ControlKind::CheckBox, kIdcPlotLinearFit, "&Linear Curve Fitting", plat::kGroupStart},
        Button(kIdcXYRead, "&Read", plat::kGroupStart),
        Button(kIdcXYSave, "&Save"),
        Button(kIdcXYOverlayPlot, "&Overlay Plot"),
        Button(kIdcXYParallelPlot, "P&arallel Plot"),
        Button(kIdcXYPlot, "&Plot"),
    }),
};

}  // namespace

// Returns the shared constant without copying it, as do the accessors below.
const plat::DialogTemplate& FileListTemplate()
{
    return kFileList;
}

const plat::DialogTemplate& PeakParameterPlotTemplate()
{
    return kPeakParameterPlot;
}

const plat::DialogTemplate& SemilogPlotTemplate()
{
    return kSemilogPlot;
}

const plat::DialogTemplate& PolarizationPlotTemplate()
{
    return kPolarizationPlot;
}

const plat::DialogTemplate& XYPlotTemplate()
{
    return kXYPlot;
}
