/*
 * Builds the constant dialog templates for the filters, step functions, preconditioning, electrode
 * rotation, stripping, and the fan and discharge options, and hands them out by reference. Small
 * helpers each return a run of controls that can be shared between dialogs, and Compose joins
 * those runs, in the order given, into one template with an id and a caption. Control ids repeat
 * from dialog to dialog, so an id has a meaning only together with its dialog. The texts for the
 * filter combos are kept apart from the templates and are fetched through FilterListItems.
 */
#include "res/ControlDialogTemplates.h"

#include <array>
#include <initializer_list>
#include <vector>

namespace {

using plat::ControlKind;
using plat::ControlTemplate;
using Controls = std::vector<ControlTemplate>;

// Group boxes: no code addresses them; their ids only tie their controls to them.
constexpr int kFirstStepGroup = 2401;
// The group numbers 2401 to 2408 lie above the highest control id in the header, 1369, so a group
// box cannot be mistaken for a control declared there.
constexpr int kSecondStepGroup = 2402;
constexpr int kThirdStepGroup = 2403;
constexpr int kCutoffGroup = 2404;
constexpr int kDepositionGroup = 2405;
constexpr int kQuietGroup = 2406;
constexpr int kFanGroup = 2407;
constexpr int kDischargeGroup = 2408;

// All four lists start with "Automatic" at index 0 and "None" at index 1; the cutoffs begin at
// index 2 and fall by a factor of ten per entry. A position is only meaningful with its list:
// index 2 is "32K Hz" here, "150K Hz" in list B, "150 Hz" in list C and "320K Hz" in list D.
const std::array<std::string, 9> kListA{"Automatic", "None",  "32K Hz",  "3200 Hz", "320 Hz",
                                        "32 Hz",     "3.2 Hz", "0.32 Hz", "0.032 Hz"};
// Same length and layout as list A, so an index that is valid in one is valid in the other but
// names a different cutoff: index 4 is "320 Hz" there and "1500 Hz" here.
const std::array<std::string, 9> kListB{"Automatic", "None",  "150K Hz", "15K Hz", "1500 Hz",
                                        "150 Hz",    "15 Hz", "1.5 Hz",  "0.15 Hz"};
// The shortest list, with indexes 0 to 4 only. An index kept from one of the longer lists can lie
// outside this one.
const std::array<std::string, 5> kListC{"Automatic", "None", "150 Hz", "15 Hz", "1.5 Hz"};
// Starts one decade above list A, so equal texts sit one place later: "3200 Hz" is index 3 in list
// A and index 4 here. The last index is 7, not 8.
const std::array<std::string, 8> kListD{"Automatic", "None",   "320K Hz", "32K Hz",
                                        "3200 Hz",   "320 Hz", "32 Hz",   "3.2 Hz"};

// The closing row of every dialog in this file, passed to Compose as the last part so that the
// buttons follow all other controls.
Controls Buttons()
{
    // OK carries kGroupStart, so the row opens a group of its own instead of continuing the group
    // of the part before it, which may be a pair of radio buttons.
    return {
        ControlTemplate{ControlKind::DefaultButton, plat::kIdOk, "OK", plat::kGroupStart},
        ControlTemplate{ControlKind::PushButton, plat::kIdCancel, "Cancel"},
        ControlTemplate{ControlKind::PushButton, plat::kIdHelp, "&Help"},
    };
}

// Flattens the parts into one control list and keeps their order, both between the parts and
// within each. An empty part adds nothing, which is how StripCore's optional boxes can be left
// out. Ids are not checked for duplicates, so the caller must keep them unique within the dialog.
plat::DialogTemplate Compose(int id, std::string caption, std::initializer_list<Controls> parts)
{
    // The elements of an initializer_list are const, so the controls are copied out of the parts
    // rather than moved.
    Controls controls;
    for (const Controls& part : parts) {
        controls.insert(controls.end(), part.begin(), part.end());
    }
    // The caption and the joined list are owned by this function and not used again, so both can
    // be moved into the template.
    return plat::DialogTemplate{id, std::move(caption), std::move(controls)};
}

// One filter: the read-only box of the effective filter and the "Selection:" combo (filled at
// initialisation).
Controls Filter(std::string label, int boxId, int comboId)
{
    // Only the box starts a group; the combo follows in the same one, so each filter forms a unit.
    // The filter's name goes on the box, while every combo has the same "Selection:" text and is
    // told apart by its id alone.
    return {
        ControlTemplate{ControlKind::Edit, boxId, std::move(label), plat::kGroupStart | plat::kDisabled | plat::kReadOnly},
        ControlTemplate{ControlKind::ComboDropList, comboId, "Selection:"},
    };
}

// Two filters at two controls each and three buttons make seven controls. The combo id is the box
// id plus 3 in both pairs: 315 with 318, 316 with 319.
const plat::DialogTemplate kFilterZo = Compose(kIddFilterZo, "Filter Setting",
                                               {Filter("i/E Conv &1 Filter:", 315, 318),
                                                Filter("i/E Conv &2 Filter:", 316, 319), Buttons()});
// The notch check box belongs to no filter pair, so it is given as a part of one control with its
// own kGroupStart; without that it would continue the Signal Filter group.
const plat::DialogTemplate kFilterKaA = Compose(
    kIddFilterKaA, "Filter Setting",
    {Filter("&i/E Conv Filter:", 315, 318), Filter("&Signal Filter:", 316, 319),
     {ControlTemplate{ControlKind::CheckBox, kIdcLineNotch, "Line Freq Notch Filter", plat::kGroupStart}}, Buttons()});
// The first pair uses 1217 and 1216, with the box numbered above its combo, so the "box plus 3"
// relation of 316 and 319 must not be assumed for it.
const plat::DialogTemplate kFilterZi = Compose(kIddFilterZi, "Filter Settting",
                                               {Filter("i/E Conv &1 Filter:", 1217, 1216),
                                                Filter("&Signal Filter:", 316, 319), Buttons()});
// Three pairs in a regular pattern: boxes 314 to 316 and combos 317 to 319, each combo 3 above its
// box.
const plat::DialogTemplate kFilterKi = Compose(kIddFilterKi, "Filter Selection",
                                               {Filter("&Potential Filter:", 314, 317),
                                                Filter("&i/E Conv Filter:", 315, 318),
                                                Filter("&Signal Filter:", 316, 319), Buttons()});
// Uses the same ids as kFilterKi, but 316 and 319 stand for the second i/E converter filter here
// and for the signal filter there. Code shared by the two dialogs has to know which one is open.
const plat::DialogTemplate kFilterKo = Compose(kIddFilterKo, "Filter Selection",
                                               {Filter("&Potential Filter:", 314, 317),
                                                Filter("i/E Conv &1 Filter:", 315, 318),
                                                Filter("i/E Conv &2 Filter:", 316, 319), Buttons()});
// Five filters, thirteen controls with the buttons. The last two pairs are numbered side by side,
// 320 with 321 and 322 with 323, so the distance from box to combo changes from 3 to 1 after the
// third pair.
const plat::DialogTemplate kFilterKoB = Compose(
    kIddFilterKoB, "Filter Selection",
    {Filter("&Potential Filter:", 314, 317), Filter("&i/E Conv Filter:", 315, 318), Filter("&Signal Filter:", 316, 319),
     Filter("&2nd i/E Filter:", 320, 321), Filter("2nd Signal &Filter:", 322, 323), Buttons()});
// Has the same filter pairs as kFilterZo and differs from it in the dialog id and the caption.
const plat::DialogTemplate kFilterZa = Compose(kIddFilterZa, "Filter Selection",
                                               {Filter("i/E Conv &1 Filter:", 315, 318),
                                                Filter("i/E Conv &2 Filter:", 316, 319), Buttons()});
// Differs from kFilterZa in the dialog id alone, so a change to the controls of one normally
// belongs in both.
const plat::DialogTemplate kFilterZaB = Compose(kIddFilterZaB, "Filter Selection",
                                                {Filter("i/E Conv &1 Filter:", 315, 318),
                                                 Filter("i/E Conv &2 Filter:", 316, 319), Buttons()});
// The ids follow the position in the dialog, not the kind of filter: 314 is the i/E converter box
// here but the potential box in kFilterKi, and 320 is the second signal filter here but the second
// i/E filter in kFilterKoB.
const plat::DialogTemplate kFilterZaC = Compose(
    kIddFilterZaC, "Filter Selection",
    {Filter("&i/E Conv Filter:", 314, 317), Filter("&Signal Filter:", 315, 318), Filter("&2nd i/E Filter:", 316, 319),
     Filter("2nd Signal &Filter:", 320, 321), Buttons()});
// One pair serves filters 1 to 8 together, so there is a single combo, 317, to read.
const plat::DialogTemplate kFltZeA = Compose(kIddFltZeA, "Filter Setting", {Filter("Filter 1-8:", 314, 317), Buttons()});

// Has no filter pairs, so FilterListItems plays no part in it. The check box and the first radio
// button both start a group, which keeps the two cutoff choices, 201 and 202, apart from the check
// box. The inner braces make one Controls part and the outer ones the list of parts.
const plat::DialogTemplate kFilterZe = Compose(
    kIddFilterZe, "Filter Setting",
    {{
         ControlTemplate{ControlKind::GroupBox, kCutoffGroup, "Cutoff Frequency Setting", plat::kGroupStart},
         ControlTemplate{ControlKind::CheckBox, kIdcFilterAutomatic, "Automatic Setting", plat::kGroupStart, kCutoffGroup},
         ControlTemplate{ControlKind::RadioButton, kIdcFilter1600Hz, "1600 Hz", plat::kGroupStart, kCutoffGroup},
         ControlTemplate{ControlKind::RadioButton, kIdcFilter16Hz, "16 Hz", plat::kStyleNone, kCutoffGroup},
     },
     Buttons()});

// The E1 and E2 fields are labelled for a potential or a current, so one number box serves both
// modes and its unit depends on the "Galvanostatic Mode" box. The dialog has its own Run button,
// kIdcStepRun, apart from OK.
const plat::DialogTemplate kStep = Compose(
    kIddStep, "Step Functions",
    {{
         ControlTemplate{ControlKind::Edit, kIdcStepStartE, "Start &E (V) ...................", plat::kGroupStart},
         ControlTemplate{ControlKind::Edit, kIdcStepDuration, "&Duration (s) ................."},
         ControlTemplate{ControlKind::Edit, kIdcStepE1, "Step E&1 (V) / i1 (A) ..."},
         ControlTemplate{ControlKind::Edit, kIdcStepT1, "Step &Time 1 (s) ..........."},
         ControlTemplate{ControlKind::Edit, kIdcStepE2, "Step E&2 (V) / i2 (A) ...."},
         ControlTemplate{ControlKind::Edit, kIdcStepT2, "Step &Time 2 (s) ............"},
         ControlTemplate{ControlKind::Edit, kIdcStepSegments, "Step &Segment ............."},
         ControlTemplate{ControlKind::CheckBox, kIdcStepGalvanostatic, "Galvanostatic Mode", plat::kGroupStart},
         ControlTemplate{ControlKind::PushButton, kIdcStepRun, "&Run", plat::kGroupStart},
     },
     Buttons()});

// The three preconditioning steps, each a potential and a time in its group.
Controls PrecondSteps()
{
    // The six underlined letters, P, T, O, I, N and M, are all different, and none is the E of the
    // enable box or the H of Help, so each shortcut reaches one control in both preconditioning
    // dialogs. The time fields name kStyleNone only because the group id comes after the style.
    return {
        ControlTemplate{ControlKind::GroupBox, kFirstStepGroup, "First step", plat::kGroupStart},
        ControlTemplate{ControlKind::Edit, kIdcPrecondE1, "&Potential (V) .......", plat::kGroupStart, kFirstStepGroup},
        ControlTemplate{ControlKind::Edit, kIdcPrecondT1, "&Time (s) ..............", plat::kStyleNone, kFirstStepGroup},
        ControlTemplate{ControlKind::GroupBox, kSecondStepGroup, "Second step", plat::kGroupStart},
        ControlTemplate{ControlKind::Edit, kIdcPrecondE2, "P&otential (V) .......", plat::kGroupStart, kSecondStepGroup},
        ControlTemplate{ControlKind::Edit, kIdcPrecondT2, "T&ime (s) ..............", plat::kStyleNone, kSecondStepGroup},
        ControlTemplate{ControlKind::GroupBox, kThirdStepGroup, "Third step", plat::kGroupStart},
        ControlTemplate{ControlKind::Edit, kIdcPrecondE3, "Pote&ntial (V) .......", plat::kGroupStart, kThirdStepGroup},
        ControlTemplate{ControlKind::Edit, kIdcPrecondT3, "Ti&me (s) ..............", plat::kStyleNone, kThirdStepGroup},
    };
}

// The two boxes that both preconditioning dialogs open with. Each starts its own group, so they
// are independent switches.
Controls PrecondSwitches()
{
    return {
        ControlTemplate{ControlKind::CheckBox, kIdcPrecondEnable, "&Enable Preconditioning", plat::kGroupStart},
        ControlTemplate{ControlKind::CheckBox, kIdcPrecondElectrode2, "Electrode 2", plat::kGroupStart},
    };
}

// The stir and purge boxes are written out in place because kPreconZo does not have them; code
// that serves both dialogs must allow for 453 and 454 being absent.
const plat::DialogTemplate kPreCond = Compose(
    kIddPreCond, "Preconditioning before Run",
    {PrecondSwitches(), PrecondSteps(),
     {
         ControlTemplate{ControlKind::CheckBox, kIdcPrecondStir, "Stir On", plat::kGroupStart},
         ControlTemplate{ControlKind::CheckBox, kIdcPrecondPurge, "Purge On"},
     },
     Buttons()});
const plat::DialogTemplate kPreconZo = Compose(kIddPreconZo, "Preconditioning before Run",
                                               {PrecondSwitches(), PrecondSteps(), Buttons()});

// The three boxes after "Rotate during Deposition Time" carry no kGroupStart and so stay in its
// group. They are check boxes, so any combination of the four phases can be chosen.
const plat::DialogTemplate kRde = Compose(
    kIddRde, "Rotating Disk Electrode Control",
    {{
         ControlTemplate{ControlKind::Edit, kIdcRdeRate, "Rotation &Speed (rpm)...", plat::kGroupStart},
         ControlTemplate{ControlKind::CheckBox, kIdcRdeDuringDeposition, "Rotate during &Deposition Time",
                         plat::kGroupStart},
         ControlTemplate{ControlKind::CheckBox, kIdcRdeDuringQuiet, "Rotate during &Quiet Time"},
         ControlTemplate{ControlKind::CheckBox, kIdcRdeDuringRun, "Rotate during &Run"},
         ControlTemplate{ControlKind::CheckBox, kIdcRdeBetweenRuns, "Rotate &between Run"},
     },
     Buttons()});

// Returns the ten controls common to both stripping dialogs, followed by the given boxes, which
// may be empty.
Controls StripCore(Controls boxes)
{
    // Each radio pair needs its own kGroupStart on the first button: 201 and 202 choose the
    // deposition potential, 203 and 204 the quiet potential, and the two choices must not exclude
    // each other.
    Controls controls{
        ControlTemplate{ControlKind::CheckBox, kIdcStripOn, "Stripping &Mode Enabled", plat::kGroupStart},
        ControlTemplate{ControlKind::Edit, kIdcStripDepositionE, "Deposition &E (V).....................",
                        plat::kGroupStart},
        ControlTemplate{ControlKind::Edit, kIdcStripDepositionTime, "Deposition &Time (sec)........."},
        ControlTemplate{ControlKind::Edit, kIdcStripQuietE, "Quiet E (V) ..............................."},
        ControlTemplate{ControlKind::GroupBox, kDepositionGroup, "Deposition Potential", plat::kGroupStart},
        ControlTemplate{ControlKind::RadioButton, kIdcStripDepositionInitE, "&Initial E", plat::kGroupStart,
                        kDepositionGroup},
        ControlTemplate{ControlKind::RadioButton, kIdcStripDepositionOwnE, "&Deposition E", plat::kStyleNone,
                        kDepositionGroup},
        ControlTemplate{ControlKind::GroupBox, kQuietGroup, "Quiet Potential", plat::kGroupStart},
        ControlTemplate{ControlKind::RadioButton, kIdcStripQuietInitE, "&Initial E", plat::kGroupStart, kQuietGroup},
        ControlTemplate{ControlKind::RadioButton, kIdcStripQuietOwnE, "&Quiet E", plat::kStyleNone, kQuietGroup},
    };
    // The extra boxes go after the last radio button, and the first of them starts a new group so
    // as not to extend the quiet pair.
    controls.insert(controls.end(), boxes.begin(), boxes.end());
    return controls;
}

// Ten core controls, two boxes and three buttons give fifteen.
const plat::DialogTemplate kStrip = Compose(
    kIddStrip, "Stripping Control",
    {StripCore({
         ControlTemplate{ControlKind::CheckBox, kIdcStripPurge, "&Purge During Depostion", plat::kGroupStart},
         ControlTemplate{ControlKind::CheckBox, kIdcStripStir, "&Stir During Deposition"},
     }),
     Buttons()});
// The empty list leaves out purge and stir, so 322 and 329 do not exist in this dialog; thirteen
// controls remain.
const plat::DialogTemplate kStripZo = Compose(kIddStripZo, "Stripping Control", {StripCore({}), Buttons()});

// The fan boxes are a group of independent check boxes, so the fan can be on during runs, between
// them, both or neither.
Controls FanBoxes()
{
    return {
        ControlTemplate{ControlKind::GroupBox, kFanGroup, "Fan Control ", plat::kGroupStart},
        ControlTemplate{ControlKind::CheckBox, kIdcFanDuringRun, "Fan On during Run", plat::kGroupStart, kFanGroup},
        ControlTemplate{ControlKind::CheckBox, kIdcFanBetweenRuns, "Fan On between Runs", plat::kStyleNone, kFanGroup},
    };
}

// Two radio buttons for one setting, of which one at a time applies.
Controls DischargeRadios()
{
    return {
        ControlTemplate{ControlKind::GroupBox, kDischargeGroup, "WE Static Discharge Protection ", plat::kGroupStart},
        ControlTemplate{ControlKind::RadioButton, kIdcDischargeOffAtHigh, "Off at High Sensitivity", plat::kGroupStart,
                        kDischargeGroup},
        ControlTemplate{ControlKind::RadioButton, kIdcDischargeAlwaysOn, "On All Times", plat::kStyleNone,
                        kDischargeGroup},
    };
}

// The fan and discharge parts are combined in three ways: both here, discharge alone in kOther2
// and fan alone in kOther4. An edit to either helper reaches two dialogs.
const plat::DialogTemplate kOther = Compose(kIddOther, "Other Controls", {FanBoxes(), DischargeRadios(), Buttons()});
const plat::DialogTemplate kOther2 = Compose(kIddOther2, "Other Control", {DischargeRadios(), Buttons()});
const plat::DialogTemplate kOther4 = Compose(kIddOther4, "Other Control", {FanBoxes(), Buttons()});

}  // namespace

// Returns a view of one of the constant arrays above, so nothing is copied and the view stays
// valid while the program runs. Its length differs by list: 9 for A and B, 5 for C and 8 for D.
std::span<const std::string> FilterListItems(FilterList list)
{
    // There is no default label, so a compiler that checks switches over enums can report a list
    // added without a case.
    switch (list) {
    case FilterList::B: return kListB;
    case FilterList::C: return kListC;
    case FilterList::D: return kListD;
    case FilterList::A: break;
    }
    // List A is reached through its break, and a value outside the enum ends here too, so the
    // result is never an empty view.
    return kListA;
}

// The accessors return the one constant object each time, so a caller may keep the reference. The
// templates hold strings and vectors filled during static initialisation, so they must not be
// asked for from the initialiser of a global in another source file.
const plat::DialogTemplate& FilterZoTemplate() { return kFilterZo; }
const plat::DialogTemplate& FilterZeTemplate() { return kFilterZe; }
const plat::DialogTemplate& FilterZiTemplate() { return kFilterZi; }
const plat::DialogTemplate& FilterKaATemplate() { return kFilterKaA; }
const plat::DialogTemplate& FilterKiTemplate() { return kFilterKi; }
const plat::DialogTemplate& FilterKoTemplate() { return kFilterKo; }
const plat::DialogTemplate& FilterKoBTemplate() { return kFilterKoB; }
const plat::DialogTemplate& FilterZaTemplate() { return kFilterZa; }
const plat::DialogTemplate& FilterZaBTemplate() { return kFilterZaB; }
const plat::DialogTemplate& FilterZaCTemplate() { return kFilterZaC; }
const plat::DialogTemplate& FltZeATemplate() { return kFltZeA; }
const plat::DialogTemplate& StepTemplate() { return kStep; }
const plat::DialogTemplate& PreCondTemplate() { return kPreCond; }
const plat::DialogTemplate& PreconZoTemplate() { return kPreconZo; }
const plat::DialogTemplate& RdeTemplate() { return kRde; }
const plat::DialogTemplate& StripTemplate() { return kStrip; }
const plat::DialogTemplate& StripZoTemplate() { return kStripZo; }
const plat::DialogTemplate& OtherTemplate() { return kOther; }
const plat::DialogTemplate& Other2Template() { return kOther2; }
const plat::DialogTemplate& Other4Template() { return kOther4; }
