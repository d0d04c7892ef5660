/*
 * Builds the parameter dialogs of the sweep techniques for several instrument series as plain
 * data. Small helpers make single controls, a function per technique puts them into a list with
 * flags for the fields that vary, and Join adds electrode or channel blocks behind them. Make then
 * closes the list with the buttons and attaches dialog number and caption. Each accessor keeps its
 * result in a function-local static, so a template is built on the first request and the same
 * object is returned afterwards. The control numbers and their order are the contract with the
 * code that fills and reads the dialogs.
 */
#include "res/OtherSeriesSweepTemplates.h"

#include <string>
#include <vector>

#include "res/ElectrodeBlockControls.h"
#include "res/TechniqueDialogTemplatesZoA.h"

namespace {

using plat::ControlKind;
using plat::ControlTemplate;
using plat::DialogTemplate;
using Controls = std::vector<ControlTemplate>;

// The label is taken by value and moved into the control. groupBox is the number of the
// surrounding group box, as Electrode2 passes it; 0 is for a control that stands outside one.
ControlTemplate Number(int id, std::string label, int groupBox = 0)
{
    return {ControlKind::Edit, id, std::move(label), plat::kStyleNone, groupBox};
}

// Puts no entries into the template, so whoever opens the dialog has to supply them; ListOf is the
// form that brings its own.
ControlTemplate List(int id, std::string label, int groupBox = 0)
{
    return {ControlKind::ComboDropList, id, std::move(label), plat::kStyleNone, groupBox};
}

// A list whose entries the template itself carries.
ControlTemplate ListOf(int id, std::string label, std::vector<std::string> items)
{
    // The initialisers are positional, so the style and the group box 0 have to be spelled out to
    // reach the entries behind them.
    return {ControlKind::ComboDropList, id, std::move(label), plat::kStyleNone, 0, std::move(items)};
}

// The polarity list is sorted; its two names already are.
ControlTemplate SortedList(int id, std::string label)
{
    return {ControlKind::ComboDropList, id, std::move(label), plat::kSorted};
}

ControlTemplate Check(int id, std::string label, int groupBox = 0)
{
    return {ControlKind::CheckBox, id, std::move(label), plat::kStyleNone, groupBox};
}

ControlTemplate Group(int id, std::string label)
{
    return {ControlKind::GroupBox, id, std::move(label)};
}

// Takes the first list by value, so a caller can move a list in and have it extended without
// copying its controls, while the second is copied and left untouched. The result keeps the order
// first, then second, which is how blocks end up behind the technique fields.
Controls Join(Controls first, const Controls& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Every technique dialog ends with OK, Cancel and Help; OK starts a group so that a radio group
// before it ends there.
DialogTemplate Make(int id, std::string caption, Controls controls)
{
    // The buttons are added here and nowhere else, so the lists passed in must hold only the
    // technique's own controls. A control appended after this point would fall behind Help and
    // into the group that OK opens.
    controls.push_back({ControlKind::DefaultButton, plat::kIdOk, "OK", plat::kGroupStart});
    controls.push_back({ControlKind::PushButton, plat::kIdCancel, "Cancel"});
    controls.push_back({ControlKind::PushButton, plat::kIdHelp, "&Help"});
    return {id, std::move(caption), std::move(controls)};
}

// "Electrode 2" with its "On" box, potential and sensitivity, and the "Scan" box where it has one.
Controls Electrode2(bool scanBox)
{
    // The same number serves as the identity of the group box and as the groupBox of the controls
    // inside it, which is what ties them together.
    const int g = kIdcElectrode2Group;
    Controls controls{Group(g, "Electrode 2"), Check(521, "On", g)};
    // The box goes in between "On" and the potential, not at the end: with it the block has five
    // controls counting the group box, without it four.
    if (scanBox) {
        controls.push_back(Check(538, "Scan", g));
    }
    controls.push_back(Number(522, "Potential (V)", g));
    controls.push_back(List(510, "Sensitivity (A/V)", g));
    return controls;
}

// ---- Staircase voltammetry ----
const char* const kScvCaption = "Staircase Voltammetry Parameters";

// With sweepSegments the list has eight fields and "Sweep Segments" is the fourth; without it the
// other seven keep their relative order.
Controls ScvControls(bool sweepSegments)
{
    Controls controls{Number(134, "&Init E (V)"), Number(135, "&Final E (V)"), Number(153, "Incr &E (V)")};
    if (sweepSegments) {
        controls.push_back(Number(128, "S&weep Segments"));
    }
    return Join(std::move(controls), {
                                         Number(156, "Step &Period (sec)"),
                                         Number(155, "&Sampling Width (sec)"),
                                         Number(139, "&Quiet Time (sec)"),
                                         List(321, "&Sensitivity (A/V)"),
                                     });
}

// ---- A.C. voltammetry and its second harmonic ----
struct AcOptions {
    // Callers set these options with designated initialisers, which must follow the order of
    // declaration, so reordering the fields stops such calls from compiling. The label is a bare
    // pointer that is copied into a string while the controls are built; the second harmonic
    // dialogs that replace it move the access key from S to P.
    const char* samplePeriodLabel = "&Sample Period (sec)";
    // The defaults describe the common full form, so AcvControls({}) gives the list with both
    // "Bias DC Current" and "Auto Sensitivity Scale", and a dialog that lacks one has to switch it
    // off by name.
    bool autoSens = true;
    bool biasDcCurrent = true;
    // Off by default; AcvKaaTemplate and AcvKaBTemplate are the two that turn it on.
    bool qcm = false;
};

// Eight fields are fixed and the optional ones follow in the order bias, auto sensitivity, QCM.
// The defaults therefore give ten controls, {.qcm = true} gives eleven, and switching off both
// defaults leaves the eight.
Controls AcvControls(const AcOptions& options)
{
    Controls controls{
        Number(134, "&Init E (V)"),   Number(135, "&Final E (V)"),     Number(153, "Incr &E (V)"),
        Number(154, "&Amplitude (V)"), Number(157, "&Frequency (Hz)"), Number(156, options.samplePeriodLabel),
        Number(139, "&Quiet Time (sec)"), List(321, "&Sensitivity (A/V)"),
    };
    if (options.biasDcCurrent) {
        controls.push_back(List(1338, "Bias DC Current"));
    }
    if (options.autoSens) {
        controls.push_back(Check(523, "&Auto Sensitivity Scale"));
    }
    if (options.qcm) {
        controls.push_back(Check(1113, "QCM On"));
    }
    return controls;
}

// ---- Hydrodynamic modulation voltammetry ----
const char* const kHmvCaption = "Hydrodynamic Modulation Voltammetry Parameters";
// Uses numbers that other techniques here label differently: 155 is a sampling width in
// ScvControls but a rotation rate here, and 154 is in volts in AcvControls but in rpm here. Code
// shared between dialogs cannot infer the quantity or its unit from the number alone.
Controls HmvControls()
{
    return {
        Number(134, "&Init E (V)"),
        Number(135, "&Final E (V)"),
        Number(153, "Incr &E (V)"),
        Number(155, "&Rotation Rate (rpm)"),
        Number(154, "Modul &Amplitude (rpm)"),
        Number(157, "Modul &Frequency (Hz)"),
        Number(465, "&Number of cycles"),
        Number(139, "&Quiet Time (sec)"),
        List(321, "&Sensitivity (A/V)"),
    };
}

// ---- Tafel plot ----
const char* const kTafelCaption = "Tafel Plot Parameters";
// The flag adds the sensitivity list and its "Auto Sens" box as a pair, so a dialog has eight
// fields or six and never just one of the two.
Controls TafelControls(bool sensitivity)
{
    Controls controls{
        Number(134, "&Init E (V)"),
        Number(135, "&Final E (V)"),
        Number(128, "&Sweep Segment"),
        Number(278, "&Hold Time at Final E (s)"),
        Number(137, "Scan &Rate (V/s)"),
        Number(139, "&Quiet Time (sec)"),
    };
    if (sensitivity) {
        controls.push_back(List(321, "&Sensitivity (A/V)"));
        controls.push_back(Check(523, "&Auto Sens"));
    }
    return controls;
}

// ---- Multi-electrode and eight-channel series ----
const char* const kCvCaption = "Cyclic Voltammetry Parameters";
const char* const kLsvCaption = "Linear Sweep Voltammetry Parameters";
const char* const kAcvCaption = "AC Voltammetry Parameters";

struct CvOptions {
    bool finalE = false;          // "Final E" with "Enable Final E"
    // CvWaTemplate is the one dialog that clears this; its list then has no control 139.
    bool quietTime = true;
    bool completeCycles = false;
    // Cleared when the caller adds its own list 321, as CvWaTemplate does. Leaving it set there
    // would put two controls with the same number into one dialog.
    bool sensitivity = true;      // 321 among the technique fields (the block dialogs put it there too)
};

// Seven fields are common to all forms. The defaults add quiet time and sensitivity for nine
// controls, and .finalE = true makes that eleven.
Controls CvControls(const CvOptions& options)
{
    Controls controls{Number(134, "&Init E (V)"), Number(149, "&High E (V)"), Number(150, "&Low E (V)")};
    if (options.finalE) {
        // The field and the box that enables it are added together, directly behind "Low E", so
        // that the potentials stay next to each other.
        controls.push_back(Number(135, "&Final E (V)"));
        controls.push_back(Check(1461, "Enable Final E"));
    }
    controls.push_back(SortedList(436, "Initial Scan &Polarity"));
    controls.push_back(Number(137, "Scan &Rate (V/s)"));
    controls.push_back(Number(128, "S&weep Segments"));
    controls.push_back(Number(138, "Sa&mple Interval (V)"));
    if (options.quietTime) {
        controls.push_back(Number(139, "&Quiet Time (sec)"));
    }
    if (options.sensitivity) {
        controls.push_back(List(321, "&Sensitivity (A/V)"));
    }
    if (options.completeCycles) {
        controls.push_back(Check(1069, "Scan Complete Cycles"));
    }
    return controls;
}

// Leaves out the sensitivity list on purpose of its callers: the Ze, ZeA and Zu forms append a
// plain list 321, the Wa form one with ready entries. A new caller has to add its own as well.
Controls LsvControls(bool quietTime)
{
    Controls controls{Number(134, "&Init E (V)"), Number(135, "&Final E (V)"), Number(137, "Scan &Rate (V/s)"),
                      Number(138, "Sa&mple Interval (V)")};
    if (quietTime) {
        controls.push_back(Number(139, "&Quiet Time (sec)"));
    }
    return controls;
}

// The Wa scales, index k for 10^(1-k) A/V.
std::vector<std::string> WaSensitivities(int count)
{
    // The two entries with a non-negative exponent are written out, so the loop needs to handle
    // only the negative ones. A count below two still yields both.
    std::vector<std::string> entries{"1.e+001", "1.e+000"};
    // Each pass adds one entry until the count is reached. For a count of 10 the exponents run
    // from 1 to 8, and the last entry, index 9, is "1.e-008", in line with 10^(1-9).
    for (int exponent = 1; static_cast<int>(entries.size()) < count; ++exponent) {
        // The fixed two zeros give a three-digit exponent only up to 9, which limits count to 11;
        // the callers ask for 10 and 11.
        entries.push_back("1.e-00" + std::to_string(exponent));
    }
    return entries;
}

// The block forms; built on demand, since other files' tables ask for the templates while the
// program starts.
ElectrodeBlockLayout ZeLayout(int allPotentialId)
{
    // Members that are not named keep the defaults of ElectrodeBlockLayout. The number is a
    // parameter because the dialogs differ in it: CvZeTemplate passes 534, LsvZeTemplate 541.
    return {.allPotentialId = allPotentialId};
}
ElectrodeBlockLayout ZeALayout(int allPotentialId)
{
    // The Ze form plus the independent cell option; here too the caller chooses 534 or 541.
    return {.allPotentialId = allPotentialId, .independentCell = true};
}
ElectrodeBlockLayout ZuLayout()
{
    // Takes no number, so allPotentialId stays at its default. SsfZuTemplate repeats these three
    // settings with its own scan label, so a change to the Zu form has to be made in both places.
    return {.fullRows = 3, .groupRow = false, .independentCell = true};
}

// ---- Fourier-transform A.C. voltammetry ----
const char* const kFtacvCaption = "FT AC Voltammetry Parameters";
// The entries are taken by value and moved into list 321. An empty vector is valid and leaves that
// list without entries in the template, which is how the two dialogs with an electrode block call
// it.
Controls FtacvControls(std::vector<std::string> sensitivities)
{
    return {
        Number(134, "&Init E (V)"),
        Number(135, "&Final E (V)"),
        Number(157, "&Frequency (Hz)"),
        Number(154, "&Amplitude (V)"),
        List(1629, "&Total Data Points"),
        List(1630, "&Data Points Per Sine"),
        Number(128, "S&weep Segments"),
        Number(139, "&Quiet Time (sec)"),
        ListOf(321, "&Sensitivity (A/V)", std::move(sensitivities)),
    };
}

// The ladder by which the openers of the block-less dialog turn its index into a sensitivity.
std::vector<std::string> DecadesFrom1e1To1e12()
{
    // Position carries the meaning: index i holds 10^-(i+1), so index 0 is "1.e-001" and index 11
    // is "1.e-012". Inserting or sorting entries would change what a stored index selects.
    std::vector<std::string> entries;
    for (int exponent = 1; exponent <= 12; ++exponent) {
        // One zero fewer from 10 on keeps the exponent at three digits: 9 gives "1.e-009" and 10
        // gives "1.e-010".
        entries.push_back((exponent < 10 ? "1.e-00" : "1.e-0") + std::to_string(exponent));
    }
    return entries;
}

// ---- Sweep-step functions: sequence 2k-1 is the k-th sweep, 2k the k-th step ----
struct SsfSequenceIds {
    // One entry serves two sequences: the first three numbers belong to a sweep, the last two to
    // the step that follows it.
    int initE, finalE, scanRate, stepE, stepTime;
};
// Looked up, not calculated, because the numbers follow no single rule. In the first row "Step E"
// is 1076 and "Step Time" 1072, while from the third row on the potentials and times run in
// sequence. The rows are positional, so their order must match the fields of the struct.
constexpr SsfSequenceIds kSsfSequenceIds[6] = {
    {1070, 1071, 351, 1076, 1072}, {1073, 1074, 352, 1077, 1075}, {1078, 1079, 353, 1080, 1081},
    {1082, 1083, 354, 1084, 1085}, {1086, 1087, 355, 1088, 1089}, {1090, 1091, 356, 1092, 1093},
};
// Indexed from zero, so the even positions hold sweeps and the odd ones steps: index 4 is
// "Sequence 5: Sweep".
const char* const kSsfGroupCaptions[12] = {
    "Sequence 1: Sweep", "Sequence 2: Step",  "Sequence 3: Sweep",  "Sequence 4: Step",
    "Sequence 5: Sweep", "Sequence 6: Step",  "Sequence 7 Sweep",   "Sequence 8: Step",
    "Sequence 9: Sweep", "Sequence 10: Step", "Sequence 11: Sweep", "Sequence 12: Step",
};
// Each of the six passes adds seven controls, two group boxes and five fields, which makes 42; the
// five general fields bring the list to 47.
Controls SsfControls()
{
    Controls controls;
    // k starts at 0 here, whereas the heading counts from 1: k = 0 builds sequences 1 and 2, k = 5
    // builds 11 and 12.
    for (int k = 0; k < 6; ++k) {
        const SsfSequenceIds& ids = kSsfSequenceIds[k];
        // Group boxes are numbered consecutively from kIdcSsfSequenceGroup1. The last pass uses
        // that number plus 10 and plus 11, so twelve numbers in a row have to stay free for them.
        const int sweepGroup = kIdcSsfSequenceGroup1 + 2 * k;
        const int stepGroup = sweepGroup + 1;
        controls.push_back(Group(sweepGroup, kSsfGroupCaptions[2 * k]));
        controls.push_back(Number(ids.initE, "Init E (V)", sweepGroup));
        controls.push_back(Number(ids.finalE, "Final E (V)", sweepGroup));
        controls.push_back(Number(ids.scanRate, "Scan Rate (V/s)", sweepGroup));
        controls.push_back(Group(stepGroup, kSsfGroupCaptions[2 * k + 1]));
        controls.push_back(Number(ids.stepE, "Step E (V)", stepGroup));
        controls.push_back(Number(ids.stepTime, "Step Time (s)", stepGroup));
    }
    // These fields apply to the whole run and are given no group box. Their "Init E" is 134,
    // separate from the "Init E" of each sweep.
    return Join(std::move(controls), {
                                         Number(134, "Init E (V)"),
                                         Number(1094, "Sweep S.I. (V)"),
                                         Number(1095, "Step S.I. (s)"),
                                         Number(139, "Quiet Time (S)"),
                                         List(321, "Sensitivity (A/V)"),
                                     });
}

}  // namespace

// ---- Staircase voltammetry ----
const DialogTemplate& ScvZiTemplate()
{
    // Initialised on the first call, once even if several threads arrive together, and alive until
    // the program ends, so callers may keep the reference. The captions and tables it draws on are
    // constants that need no start-up code; turning one into a std::string would make an early
    // call depend on initialisation order.
    static const DialogTemplate shown = Make(kIddScvZi, kScvCaption, ScvControls(true));
    return shown;
}
const DialogTemplate& ScvKiTemplate()
{
    // Without "Sweep Segments", as in ScvKoTemplate, so code serving all the staircase dialogs
    // cannot count on control 128.
    static const DialogTemplate shown = Make(kIddScvKi, kScvCaption, ScvControls(false));
    return shown;
}
const DialogTemplate& ScvKiATemplate()
{
    static const DialogTemplate shown = Make(kIddScvKiA, kScvCaption, ScvControls(true));
    return shown;
}
const DialogTemplate& ScvKiCTemplate()
{
    static const DialogTemplate shown = Make(kIddScvKiC, kScvCaption, ScvControls(true));
    return shown;
}
const DialogTemplate& ScvKoTemplate()
{
    static const DialogTemplate shown = Make(kIddScvKo, kScvCaption, ScvControls(false));
    return shown;
}
const DialogTemplate& ScvKoBTemplate()
{
    // Eight technique fields, the five controls of the second electrode and three buttons make
    // sixteen controls in all.
    static const DialogTemplate shown = Make(kIddScvKoB, kScvCaption, Join(ScvControls(true), Electrode2(true)));
    return shown;
}
const DialogTemplate& ScvKoCTemplate()
{
    static const DialogTemplate shown = Make(kIddScvKoC, kScvCaption, Join(ScvControls(true), Electrode2(true)));
    return shown;
}

// ---- A.C. voltammetry and A.C. amperometry ----
const DialogTemplate& AcvKaaTemplate()
{
    static const DialogTemplate shown = Make(kIddAcvKaa, "AC Voltammetry Parameters", AcvControls({.qcm = true}));
    return shown;
}
const DialogTemplate& AcvKaBTemplate()
{
    static const DialogTemplate shown = Make(kIddAcvKaB, "AC Voltammetry Parameters", AcvControls({.qcm = true}));
    return shown;
}
const DialogTemplate& AcvKiTemplate()
{
    // Only the bias list is dropped; "Auto Sensitivity Scale" stays because its default is on.
    static const DialogTemplate shown =
        Make(kIddAcvKi, "A.C. Voltammetry Parameters", AcvControls({.biasDcCurrent = false}));
    return shown;
}
const DialogTemplate& AcvKiBTemplate()
{
    static const DialogTemplate shown = Make(kIddAcvKiB, "A.C. Voltammetry Parameters", AcvControls({}));
    return shown;
}
const DialogTemplate& AcvKiCTemplate()
{
    static const DialogTemplate shown = Make(kIddAcvKiC, "AC Voltammetry Parameters", AcvControls({}));
    return shown;
}
const DialogTemplate& AcvKoTemplate()
{
    static const DialogTemplate shown =
        Make(kIddAcvKo, "A.C. Voltammetry Parameters", AcvControls({.biasDcCurrent = false}));
    return shown;
}
const DialogTemplate& AcvWedTemplate()
{
    // The second electrode has its own sensitivity list, 510, next to the main one, 321, so the
    // two can be read separately.
    static const DialogTemplate shown =
        Make(kIddAcvWed, "AC Voltammetry Parameters", Join(AcvControls({}), Electrode2(true)));
    return shown;
}
const DialogTemplate& ActbTemplate()
{
    // Written out because a run at one potential needs neither "Final E" nor "Incr E", which
    // AcvControls puts in unconditionally. Control 138 is an interval in seconds here but in volts
    // in CvControls and LsvControls.
    static const DialogTemplate shown = Make(kIddActb, "AC Amperometry Parameters",
                                             {
                                                 Number(134, "&Init E (V)"),
                                                 Number(154, "&Amplitude (V)"),
                                                 Number(157, "&Frequency (Hz)"),
                                                 Number(138, "S&ample Interval (sec)"),
                                                 Number(158, "Run &Time (sec)"),
                                                 Number(139, "&Quiet Time (sec)"),
                                                 List(321, "&Sensitivity (A/V)"),
                                             });
    return shown;
}

// ---- Second harmonic A.C. voltammetry ----
const DialogTemplate& ShacvKiTemplate()
{
    // Both defaults are switched off, leaving the eight fixed fields with the changed period
    // label. ShacvKoTemplate passes the same options, whereas the KiB and KiC forms use the
    // defaults.
    static const DialogTemplate shown =
        Make(kIddShacvKi, "2nd Harmonic A.C. Voltammetry Parameters",
             AcvControls({.samplePeriodLabel = "Sample &Period (sec)", .autoSens = false, .biasDcCurrent = false}));
    return shown;
}
const DialogTemplate& ShacvKiBTemplate()
{
    static const DialogTemplate shown = Make(kIddShacvKiB, "2nd Harmonic A.C. Voltammetry Parameters", AcvControls({}));
    return shown;
}
const DialogTemplate& ShacvKiCTemplate()
{
    static const DialogTemplate shown =
        Make(kIddShacvKiC, "Second Harmonic A.C. Voltammetry Parameters", AcvControls({}));
    return shown;
}
const DialogTemplate& ShacvKoTemplate()
{
    static const DialogTemplate shown =
        Make(kIddShacvKo, "2nd Harmonic A.C. Voltammetry Parameters",
             AcvControls({.samplePeriodLabel = "Sample &Period (sec)", .autoSens = false, .biasDcCurrent = false}));
    return shown;
}

// ---- Hydrodynamic modulation voltammetry ----
const DialogTemplate& HmvKiTemplate()
{
    // The four dialogs of this technique share fields and caption and differ only in their number,
    // so an edit to HmvControls reaches all of them.
    static const DialogTemplate shown = Make(kIddHmvKi, kHmvCaption, HmvControls());
    return shown;
}
const DialogTemplate& HmvKiCTemplate()
{
    static const DialogTemplate shown = Make(kIddHmvKiC, kHmvCaption, HmvControls());
    return shown;
}
const DialogTemplate& HmvKoTemplate()
{
    static const DialogTemplate shown = Make(kIddHmvKo, kHmvCaption, HmvControls());
    return shown;
}
const DialogTemplate& HmvZaBTemplate()
{
    static const DialogTemplate shown = Make(kIddHmvZaB, kHmvCaption, HmvControls());
    return shown;
}

// ---- Tafel plot ----
const DialogTemplate& TafelZiTemplate()
{
    static const DialogTemplate shown = Make(kIddTafelZi, kTafelCaption, TafelControls(true));
    return shown;
}
const DialogTemplate& TafelKiTemplate()
{
    // The one Tafel dialog without the sensitivity pair, so controls 321 and 523 do not exist in
    // it.
    static const DialogTemplate shown = Make(kIddTafelKi, kTafelCaption, TafelControls(false));
    return shown;
}
const DialogTemplate& TafelKiATemplate()
{
    static const DialogTemplate shown = Make(kIddTafelKiA, kTafelCaption, TafelControls(true));
    return shown;
}
const DialogTemplate& TafelKiCTemplate()
{
    static const DialogTemplate shown = Make(kIddTafelKiC, kTafelCaption, TafelControls(true));
    return shown;
}

// ---- Multi-electrode and eight-channel series ----
const DialogTemplate& CvZeTemplate()
{
    // The only dialog to ask for "Scan Complete Cycles", and it has no "Final E"; the ZeA and Zu
    // forms are the other way round.
    static const DialogTemplate shown =
        Make(kIddCvZe, kCvCaption, Join(CvControls({.completeCycles = true}), ElectrodeBlockControls(ZeLayout(534))));
    return shown;
}
const DialogTemplate& CvZeATemplate()
{
    static const DialogTemplate shown =
        Make(kIddCvZeA, kCvCaption, Join(CvControls({.finalE = true}), ElectrodeBlockControls(ZeALayout(534))));
    return shown;
}
const DialogTemplate& CvZuTemplate()
{
    static const DialogTemplate shown =
        Make(kIddCvZu, kCvCaption, Join(CvControls({.finalE = true}), ElectrodeBlockControls(ZuLayout())));
    return shown;
}
const DialogTemplate& CvWaTemplate()
{
    // Quiet time and the plain sensitivity list are left out first, then a list 321 with ten
    // entries, 1.e+001 to 1.e-008, is added, and the channel groups come last.
    static const DialogTemplate shown =
        Make(kIddCvWa, kCvCaption,
             Join(Join(CvControls({.quietTime = false, .sensitivity = false}),
                       {ListOf(321, "&Sensitivity (A/V)", WaSensitivities(10))}),
                  ChannelGroupControls()));
    return shown;
}
const DialogTemplate& LsvZeTemplate()
{
    // The inner Join adds the sensitivity list before the outer one adds the block, so 321 stays
    // among the technique fields as it does in the CV dialogs.
    static const DialogTemplate shown =
        Make(kIddLsvZe, kLsvCaption,
             Join(Join(LsvControls(true), {List(321, "&Sensitivity (A/V)")}),
                  ElectrodeBlockControls(ZeLayout(541))));
    return shown;
}
const DialogTemplate& LsvZeATemplate()
{
    static const DialogTemplate shown =
        Make(kIddLsvZeA, kLsvCaption,
             Join(Join(LsvControls(true), {List(321, "&Sensitivity (A/V)")}),
                  ElectrodeBlockControls(ZeALayout(541))));
    return shown;
}
const DialogTemplate& LsvZuTemplate()
{
    static const DialogTemplate shown = Make(
        kIddLsvZu, kLsvCaption,
        Join(Join(LsvControls(true), {List(321, "&Sensitivity (A/V)")}), ElectrodeBlockControls(ZuLayout())));
    return shown;
}
const DialogTemplate& LsvWaTemplate()
{
    // One entry more than in CvWaTemplate: eleven, ending at 1.e-009. The shared indexes 0 to 9
    // mean the same in both.
    static const DialogTemplate shown =
        Make(kIddLsvWa, kLsvCaption,
             Join(Join(LsvControls(false), {ListOf(321, "&Sensitivity (A/V)", WaSensitivities(11))}),
                  ChannelGroupControls()));
    return shown;
}
const DialogTemplate& AcvZeATemplate()
{
    // Only the eight fixed A.C. fields precede the block; neither the bias list nor the automatic
    // scale box is part of this dialog.
    static const DialogTemplate shown =
        Make(kIddAcvZeA, kAcvCaption,
             Join(AcvControls({.autoSens = false, .biasDcCurrent = false}), ElectrodeBlockControls(ZeALayout(534))));
    return shown;
}
const DialogTemplate& AcvZuTemplate()
{
    static const DialogTemplate shown =
        Make(kIddAcvZu, kAcvCaption,
             Join(AcvControls({.autoSens = false, .biasDcCurrent = false}), ElectrodeBlockControls(ZuLayout())));
    return shown;
}

// ---- Fourier-transform A.C. voltammetry ----
const DialogTemplate& FtAcvTemplate()
{
    // Has no electrode block and is the one FT dialog whose sensitivity list carries its entries.
    static const DialogTemplate shown = Make(kIddFtAcv, kFtacvCaption, FtacvControls(DecadesFrom1e1To1e12()));
    return shown;
}
const DialogTemplate& FtacvZeBTemplate()
{
    // Uses the ZeA layout, and so has the independent cell option, with 541 where CvZeATemplate
    // passes 534.
    static const DialogTemplate shown =
        Make(kIddFtacvZeB, kFtacvCaption, Join(FtacvControls({}), ElectrodeBlockControls(ZeALayout(541))));
    return shown;
}
const DialogTemplate& FtacvZuTemplate()
{
    static const DialogTemplate shown = Make(kIddFtacvZu, "Fourier Transform AC Voltammetry Paramaters",
                                             Join(FtacvControls({}), ElectrodeBlockControls(ZuLayout())));
    return shown;
}

// ---- Sweep-step functions ----
const DialogTemplate& SsfZeTemplate()
{
    // The layout is spelled out because ZeLayout has no parameter for the scan label, which reads
    // "SSF" in these dialogs.
    static const DialogTemplate shown =
        Make(kIddSsfZe, "Parameters for Sweep-Step Functions",
             Join(SsfControls(), ElectrodeBlockControls({.scanLabel = "SSF", .allPotentialId = 541, .modeBox = ""})));
    return shown;
}
const DialogTemplate& SsfZeATemplate()
{
    // Matches ZeALayout(534) apart from the scan label.
    static const DialogTemplate shown = Make(
        kIddSsfZeA, "Sweep-Step Functions Parameters",
        Join(SsfControls(), ElectrodeBlockControls({.scanLabel = "SSF", .allPotentialId = 534, .independentCell = true})));
    return shown;
}
const DialogTemplate& SsfZuTemplate()
{
    static const DialogTemplate shown =
        Make(kIddSsfZu, "Sweep-Step Functions Parameters",
             Join(SsfControls(),
                  ElectrodeBlockControls({.fullRows = 3, .scanLabel = "SSF", .groupRow = false, .independentCell = true})));
    return shown;
}
const DialogTemplate& SsfKoATemplate()
{
    // Adds the second electrode without its "Scan" box: 47 controls from SsfControls, four from
    // the block and three buttons make 54.
    static const DialogTemplate shown =
        Make(kIddSsfKoA, "Sweep-Step Function Parameters", Join(SsfControls(), Electrode2(false)));
    return shown;
}
