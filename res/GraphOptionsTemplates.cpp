/*
 * Builds the eight Graph Options dialogs as constant templates out of shared pieces. Small helpers
 * make single controls, block functions return lists of them, and Make joins the common block, the
 * optional reference and cursor block, the technique's own controls and the two buttons. The
 * templates are built once during static initialization and afterwards only read through the
 * accessors at the end. An accessor must therefore not be used by a static initializer of another
 * source file, which may run earlier.
 */
#include "res/GraphOptionsTemplates.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using plat::ControlKind;
using plat::ControlTemplate;
using plat::DialogTemplate;
using Controls = std::vector<ControlTemplate>;

// Group boxes (no code addresses them; ids only tie their controls to them).
constexpr int kScreenGroup = 2200;
// The group box ids 2200 to 2207 stay clear of the control ids in the header, so a box and a
// control in one dialog can't share a number.
constexpr int kPrinterGroup = 2201;
constexpr int kGridGroup = 2202;
constexpr int kCursorGroup = 2203;
constexpr int kImpedance3dGroup = 2204;
constexpr int kInteractive3dGroup = 2205;
constexpr int kZDataGroup = 2206;
constexpr int kChannelGroup = 2207;

// Takes the group box before the style, the reverse of the order in ControlTemplate, so a box can
// be named without spelling out a style. Box 0 stands for no group box.
ControlTemplate Check(int id, std::string text, int groupBox = 0, unsigned style = plat::kStyleNone)
{
    return {ControlKind::CheckBox, id, std::move(text), style, groupBox};
}

// Has no group box argument, so it suits only edits that stand outside a box.
ControlTemplate Edit(int id, std::string label, unsigned style = plat::kStyleNone)
{
    return {ControlKind::Edit, id, std::move(label), style};
}

// Each list made here opens its own group and stands outside the group boxes. Without items the
// template carries an empty list, as it does for the data lists.
ControlTemplate DropList(int id, std::string label, std::vector<std::string> items = {})
{
    return {ControlKind::ComboDropList, id, std::move(label), plat::kGroupStart, 0, std::move(items)};
}

ControlTemplate Group(int id, std::string caption)
{
    return {ControlKind::GroupBox, id, std::move(caption), plat::kGroupStart};
}

// The first radio of a set is given kGroupStart and the others keep the default, which marks where
// one set of choices begins.
ControlTemplate Radio(int id, std::string text, int groupBox, unsigned style = plat::kStyleNone)
{
    return {ControlKind::RadioButton, id, std::move(text), style, groupBox};
}

// Takes the second list by value, so its controls can be moved out, and adds them in their own
// order behind those already there.
void Append(Controls& controls, Controls more)
{
    for (ControlTemplate& control : more) {
        controls.push_back(std::move(control));
    }
}

// Expects five ids in the order header, axis, baseline, parameters, results, and doesn't check the
// length. They come as a list because they can't be counted up from a first id: the screen ones
// are 242, 241, 267, 243 and 244.
Controls PanelSwitches(int group, const std::string& caption, std::vector<int> ids)
{
    return {
        Group(group, caption),
        Check(ids[0], "H&eader", group, plat::kGroupStart),
        Check(ids[1], "A&xis", group),
        Check(ids[2], "&Baseline", group),
        Check(ids[3], "Para&m", group),
        Check(ids[4], "&Result", group),
    };
}

// The layout every class shares: display switches, grid and inversion, frozen ranges, titles,
// scales, header, note and the electrode area.
Controls CommonControls()
{
    // The finished list has 35 controls: 6 for each of the two panels, counting the group box, and
    // 23 from the last block.
    Controls controls = PanelSwitches(kScreenGroup, "Screen",
                                      {kIdcScreenHeader, kIdcScreenAxis, kIdcScreenBaseline, kIdcScreenParameters,
                                       kIdcScreenResults});
    Append(controls, PanelSwitches(kPrinterGroup, "Printer",
                                   {kIdcPrinterHeader, kIdcPrinterAxis, kIdcPrinterBaseline, kIdcPrinterParameters,
                                    kIdcPrinterResults}));
    // "X &Freeze:" passes box 0 with kGroupStart, which leaves the grid group before the frozen
    // ranges begin. An edit with an empty label relies on the check box before it for its caption,
    // as kIdcXMin does on "X &Freeze:", so these pairs must stay in order.
    Append(controls, {
                         Group(kGridGroup, "Grid and Inv"),
                         Check(kIdcXGrid, "X &Grid", kGridGroup, plat::kGroupStart),
                         Check(kIdcYGrid, "Y &Grid", kGridGroup),
                         Check(kIdcXInvert, "X &Invert", kGridGroup),
                         Check(kIdcYInvert, "Y &Invert", kGridGroup),
                         Check(kIdcXFreeze, "X &Freeze:", 0, plat::kGroupStart),
                         Edit(kIdcXMin, ""),
                         Edit(kIdcXMax, "T&o:"),
                         Check(kIdcYFreeze, "Y &Freeze:"),
                         Edit(kIdcYMin, ""),
                         Edit(kIdcYMax, "T&o:"),
                         Check(kIdcXTitleOn, "X &Title:"),
                         Edit(kIdcXTitle, ""),
                         Edit(kIdcXUnit, "Unit:"),
                         Check(kIdcYTitleOn, "Y &Title:"),
                         Edit(kIdcYTitle, ""),
                         Edit(kIdcYUnit, "Unit:"),
                         Edit(kIdcXScale, "X &Scale:"),
                         Edit(kIdcYScale, "Y &Scale:"),
                         Edit(kIdcHeader, "Hea&der:"),
                         Edit(kIdcNote, "&Note:"),
                         Edit(kIdcElectrodeArea, "Electr&ode Area:"),
                         Check(kIdcCurrentDensity, "C&urrent Density"),
                     });
    return controls;
}

// Reference electrode, the run's Y freeze (not in COptionZe) and the cursor lock: every class but
// COptionSECM.
enum class Reference { None, WithRunFreeze, WithoutRunFreeze };

Controls ReferenceAndCursor(Reference reference)
{
    Controls controls{
        Check(kIdcEVsReference, "E &vs Reference Electrode", 0, plat::kGroupStart),
        Edit(kIdcRefElectrode, "Ref. Ele&ctrode:"),
    };
    // Make skips the call for Reference::None, so only the two other values arrive here: 6
    // controls with the run freeze, 5 without.
    if (reference == Reference::WithRunFreeze) {
        controls.push_back(Check(kIdcYFreezeDuringRun, "Y Freeze during Run"));
    }
    // The cursor radios use ids 201 and 202, which the "Z Data" radios of COptionSECM use too, so
    // this block must stay out of that dialog.
    Append(controls, {
                         Group(kCursorGroup, "Cursor Lock to Data Points"),
                         Radio(kIdcCursorLock, "Lock", kCursorGroup, plat::kGroupStart),
                         Radio(kIdcCursorFree, "Free", kCursorGroup),
                     });
    return controls;
}

// Takes ids 273 and 274. Since 273 is also the phase edit of COptionAC, this range can't be added
// to that dialog without a new id for one of them.
Controls SegmentRange()
{
    return {
        Edit(kIdcSegmentFrom, "Segments:", plat::kGroupStart),
        Edit(kIdcSegmentTo, "T&o:"),
    };
}

// Separate from SegmentRange because the Tafel dialog takes the range without these two switches.
Controls SweepSwitches()
{
    return {
        Check(kIdcApplyToOverlay, "Apply to Overlay", 0, plat::kGroupStart),
        Check(kIdcCvTimeDisplay, "CV Time Display"),
    };
}

DialogTemplate Make(int id, Controls specific, Reference reference = Reference::WithRunFreeze)
{
    Controls controls = CommonControls();
    if (reference != Reference::None) {
        Append(controls, ReferenceAndCursor(reference));
    }
    // The technique's controls go behind the shared blocks and ahead of the buttons, so OK and
    // Cancel end the list in each dialog. The list is moved, as Make owns its copy.
    Append(controls, std::move(specific));
    controls.push_back({ControlKind::DefaultButton, plat::kIdOk, "OK", plat::kGroupStart});
    controls.push_back({ControlKind::PushButton, plat::kIdCancel, "Cancel"});
    return {id, "Graph Options", std::move(controls)};
}

const DialogTemplate kOptionAC = Make(kIddOptionAC, {
                                                        DropList(kIdcDataList, "D&ata:"),
                                                        Edit(kIdcAcPhase, "&Phase:", plat::kGroupStart),
                                                        DropList(kIdcDataList2, "Data &2:"),
                                                    });

// "Projections Only" opens a new group inside the same box, which keeps it apart from the Nyquist
// and Bode pair.
const DialogTemplate kOptionCC = Make(kIddOptionCC, {
                                                        DropList(kIdcDataList, "D&ata:"),
                                                        DropList(kIdcDataList2, "Data &2:"),
                                                        Group(kImpedance3dGroup, "3D Options"),
                                                        Radio(kIdcNyquist, "Nyquist", kImpedance3dGroup,
                                                              plat::kGroupStart),
                                                        Radio(kIdcBode, "Bode", kImpedance3dGroup),
                                                        Check(kIdcProjectionsOnly, "Projections Only",
                                                              kImpedance3dGroup, plat::kGroupStart),
                                                    });

// The two CV dialogs differ only in the last control: ids 273, 274, 450 and 1528 for both, then
// 266 when withDataList is true.
Controls CvControls(bool withDataList)
{
    Controls controls = SegmentRange();
    Append(controls, SweepSwitches());
    if (withDataList) {
        controls.push_back(DropList(kIdcDataList, "D&ata:"));
    }
    return controls;
}

const DialogTemplate kOptionCV = Make(kIddOptionCV, CvControls(false));
const DialogTemplate kOptCV2 = Make(kIddOptCV2, CvControls(true));
// With no controls of its own this dialog shows the shared layout alone: 35 common controls, 6 for
// reference and cursor, and 2 buttons, 43 in all.
const DialogTemplate kOptionGE = Make(kIddOptionGE, {});

Controls TafelControls()
{
    // The data list has to come last here, because SegmentRange opens the group of the two segment
    // edits and the list then starts the next one.
    Controls controls = SegmentRange();
    controls.push_back(DropList(kIdcDataList, "D&ata:"));
    return controls;
}

const DialogTemplate kOptTafel = Make(kIddOptTafel, TafelControls());

Controls SecmControls()
{
    // The Z Scale edit and the axes list are written out as plain entries because Edit and
    // DropList can't place a control in a group box. The five mouse hints share kIdStatic, so an
    // id can't single one of them out.
    return {
        Check(kIdcZInvert, "Z &Invert", 0, plat::kGroupStart),
        Check(kIdcZFreeze, "Z &Freeze"),
        Edit(kIdcZMin, ""),
        Edit(kIdcZMax, "To:"),
        DropList(kIdcDataList, "&Plot:"),
        DropList(kIdcDataList2, "D&ata:"),
        Edit(kIdcOverlayDelay, "Overlay Delay (ms):", plat::kGroupStart),
        Group(kInteractive3dGroup, "Interactive 3D Options "),
        Check(kIdcView3dColor, "Color", kInteractive3dGroup, plat::kGroupStart),
        Check(kIdcView3dGridlines, "Gridlines", kInteractive3dGroup),
        Check(kIdcView3dYScale, "Y Scale", kInteractive3dGroup),
        Check(kIdcView3dTriangulate, "Triangulate", kInteractive3dGroup),
        Check(kIdcView3dSmoothing, "Smoothing", kInteractive3dGroup),
        Check(kIdcView3dGlasses, "3D Glasses", kInteractive3dGroup),
        {ControlKind::Edit, kIdcView3dZScale, "Z Scale:", plat::kStyleNone, kInteractive3dGroup},
        {ControlKind::ComboDropList, kIdcView3dAxes, "Axes:", plat::kGroupStart, kInteractive3dGroup,
         {"Outer", "Closest", "Furthest", "Static", "All", "None"}},
        {ControlKind::Label, plat::kIdStatic, "Mouse clicks:"},
        {ControlKind::Label, plat::kIdStatic, "Left-drag rotate"},
        {ControlKind::Label, plat::kIdStatic, "Mid-drag move"},
        {ControlKind::Label, plat::kIdStatic, "Right-drag zoom"},
        {ControlKind::Label, plat::kIdStatic, "Wheel zoom"},
        Group(kZDataGroup, "Z Data"),
        Radio(kIdcSecmCurrent, "Current", kZDataGroup, plat::kGroupStart),
        Radio(kIdcSecmDistance, "Distance", kZDataGroup),
    };
}

// Reference::None drops the reference electrode and the run freeze along with the cursor radios,
// which leaves 35 + 24 + 2 = 61 controls.
const DialogTemplate kOptionSECM = Make(kIddOptionSECM, SecmControls(), Reference::None);

Controls EightChannelControls()
{
    // Adds "CV Time Display" by itself instead of calling SweepSwitches, which would bring "Apply
    // to Overlay" too.
    Controls controls{
        Edit(kIdcSegmentFrom, "CV Data Display Segments:", plat::kGroupStart),
        Edit(kIdcSegmentTo, "T&o:"),
        DropList(kIdcDataList, "D&ata:"),
        Edit(kIdcEightChannelPhase, "&Phase:", plat::kGroupStart),
        Check(kIdcCvTimeDisplay, "CV Time Display", 0, plat::kGroupStart),
        Group(kChannelGroup, "Channel"),
    };
    // The ids count up from kIdcChannel1: channel 0 is "Ch 1" at 4301 and channel 7 is "Ch 8" at
    // 4308. A ninth channel would get 4309, the id of "CH 1-4".
    for (int channel = 0; channel < 8; ++channel) {
        controls.push_back(Check(kIdcChannel1 + channel, "Ch " + std::to_string(channel + 1), kChannelGroup,
                                 channel == 0 ? plat::kGroupStart : plat::kStyleNone));
    }
    // The three range boxes continue the group of the channel boxes. "Parallel" then opens the
    // radio pair, and the kGroupStart on the next check box closes it.
    Append(controls, {
                         Check(kIdcChannels1To4, "CH 1-4", kChannelGroup),
                         Check(kIdcChannels5To8, "CH 5-8", kChannelGroup),
                         Check(kIdcAllChannels, "All CH", kChannelGroup),
                         Radio(kIdcChannelsParallel, "Parallel", kChannelGroup, plat::kGroupStart),
                         Radio(kIdcChannelsOverlay, "Overlay", kChannelGroup),
                         Check(kIdcSameChannelDisplay, "Same channel display for different files", kChannelGroup,
                               plat::kGroupStart),
                         Check(kIdcSaveSelectedChannels, "Save files with sellected channels", kChannelGroup),
                     });
    return controls;
}

// Comes to 35 + 5 + 21 + 2 = 63 controls, with 5 instead of 6 from the reference block.
const DialogTemplate kOptionZe = Make(kIddOptionZe, EightChannelControls(), Reference::WithoutRunFreeze);

}  // namespace

// Each accessor returns the same constant object on each call, so a caller may hold the reference
// but must copy the template to vary it.
const plat::DialogTemplate& OptionACTemplate() { return kOptionAC; }
const plat::DialogTemplate& OptionCCTemplate() { return kOptionCC; }
const plat::DialogTemplate& OptionCVTemplate() { return kOptionCV; }
const plat::DialogTemplate& OptCV2Template() { return kOptCV2; }
const plat::DialogTemplate& OptionGETemplate() { return kOptionGE; }
const plat::DialogTemplate& OptTafelTemplate() { return kOptTafel; }
const plat::DialogTemplate& OptionSECMTemplate() { return kOptionSECM; }
const plat::DialogTemplate& OptionZeTemplate() { return kOptionZe; }
