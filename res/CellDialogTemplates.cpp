/*
 * Composes the cell control dialogs of several instrument variants from shared parts, plus a small
 * dialog showing the open circuit potential. Each part function returns a short list of controls,
 * and CellControl joins the chosen parts, in the order given, under one caption. The finished
 * templates are constants of this file, built during static initialization, and the public
 * functions only return references to them. Parts with the same role use the same control ids in
 * each dialog, so the variants differ in which controls are present rather than in their
 * numbering.
 */
#include "res/CellDialogTemplates.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace {

using plat::ControlKind;
using plat::ControlTemplate;
using Controls = std::vector<ControlTemplate>;

// Group boxes: no code addresses them; their ids only tie their controls to them.
constexpr int kStirLineGroup = 2301;
// Each box has its own number, because a dialog can hold many of these parts at once and a control
// finds its box by this id alone.
constexpr int kImmediateStirGroup = 2302;
constexpr int kImmediatePurgeGroup = 2303;
constexpr int kImmediateCellOnGroup = 2304;
constexpr int kDropGroup = 2305;
constexpr int kCapacitorGroup = 2306;
constexpr int kElectrode2Group = 2307;

// Only "Active High" carries the group start, which makes the two radios one exclusive pair. The
// pair ends at the next group start, the "Immediate Stir" box in the dialogs that use this part.
Controls StirLine()
{
    return {
        ControlTemplate{ControlKind::GroupBox, kStirLineGroup, "Control Level of Stir Line", plat::kGroupStart},
        ControlTemplate{ControlKind::RadioButton, kIdcStirLineHigh, "Active &High", plat::kGroupStart, kStirLineGroup},
        ControlTemplate{ControlKind::RadioButton, kIdcStirLineLow, "Active &Low", plat::kStyleNone, kStirLineGroup},
    };
}

Controls ImmediateStirAndPurge()
{
    // Two boxes of the same shape, each an edit for the time followed by the button that belongs
    // to it. The edit starts a group and the button stays in it.
    return {
        ControlTemplate{ControlKind::GroupBox, kImmediateStirGroup, "Immediate Stir", plat::kGroupStart},
        ControlTemplate{ControlKind::Edit, kIdcStirTime, "Stir T&ime (sec) ..........", plat::kGroupStart,
                        kImmediateStirGroup},
        ControlTemplate{ControlKind::PushButton, kIdcStirNow, "&Stir", plat::kStyleNone, kImmediateStirGroup},
        ControlTemplate{ControlKind::GroupBox, kImmediatePurgeGroup, "Immediate Purge", plat::kGroupStart},
        ControlTemplate{ControlKind::Edit, kIdcPurgeTime, "Purge Ti&me (sec) ......", plat::kGroupStart,
                        kImmediatePurgeGroup},
        ControlTemplate{ControlKind::PushButton, kIdcPurgeNow, "P&urge", plat::kStyleNone, kImmediatePurgeGroup},
    };
}

// Kept apart from the time and button because the potential fields, which differ between variants,
// go between them.
ControlTemplate CellOnGroupBox()
{
    return ControlTemplate{ControlKind::GroupBox, kImmediateCellOnGroup, "Immediate Cell On", plat::kGroupStart};
}

// The time edit has no group start, so it continues the group opened by the potential edit before
// it; put this after a potential edit and not at the head of a part.
Controls CellOnTimeAndButton()
{
    return {
        ControlTemplate{ControlKind::Edit, kIdcCellOnTime, "&Time (sec).................", plat::kStyleNone,
                        kImmediateCellOnGroup},
        ControlTemplate{ControlKind::PushButton, kIdcCellOnNow, "&Cell On", plat::kStyleNone, kImmediateCellOnGroup},
    };
}

// E1 and E2, each with its "On" box.
Controls TwoPotentialCellOn()
{
    Controls controls{
        CellOnGroupBox(),
        ControlTemplate{ControlKind::Edit, kIdcCellE1, "E &1 (V).......", plat::kGroupStart, kImmediateCellOnGroup},
        ControlTemplate{ControlKind::CheckBox, kIdcCellE1On, "On", plat::kStyleNone, kImmediateCellOnGroup},
        ControlTemplate{ControlKind::Edit, kIdcCellE2, "E &2 (V).......", plat::kStyleNone, kImmediateCellOnGroup},
        ControlTemplate{ControlKind::CheckBox, kIdcCellE2On, "On", plat::kStyleNone, kImmediateCellOnGroup},
    };
    // The loop runs over a temporary vector that lives until the loop ends, so its elements can be
    // moved out instead of copied.
    for (ControlTemplate& control : CellOnTimeAndButton()) {
        controls.push_back(std::move(control));
    }
    return controls;
}

// Uses kIdcCellE1 for its one potential, the same id as the first of two in TwoPotentialCellOn.
// The E2 field and both "On" boxes are absent, so code serving both forms must allow for that.
Controls SinglePotentialCellOn()
{
    Controls controls{
        CellOnGroupBox(),
        ControlTemplate{ControlKind::Edit, kIdcCellE1, "&Potential (V)...............", plat::kGroupStart,
                        kImmediateCellOnGroup},
    };
    for (ControlTemplate& control : CellOnTimeAndButton()) {
        controls.push_back(std::move(control));
    }
    return controls;
}

// The between-runs options; the two series spell the first two labels differently.
Controls BetweenRuns(std::string stirLabel, std::string purgeLabel, std::string smdeLabel)
{
    // Only the first check box starts a group, and the others and the drops edit follow in it. The
    // labels are taken by value so that they can be moved into the controls.
    return {
        ControlTemplate{ControlKind::CheckBox, kIdcCellStirBetweenRuns, std::move(stirLabel), plat::kGroupStart},
        ControlTemplate{ControlKind::CheckBox, kIdcCellPurgeBetweenRuns, std::move(purgeLabel)},
        ControlTemplate{ControlKind::CheckBox, kIdcStirPurgeTogether, "Stir and Purge Simultaneously"},
        ControlTemplate{ControlKind::CheckBox, kIdcInternalDummyCell, "Test with Internal Dummy Cell"},
        ControlTemplate{ControlKind::CheckBox, kIdcCellOnBetweenRuns, "Cell On Between Runs"},
        ControlTemplate{ControlKind::CheckBox, kIdcReturnToInitE, "Return to Init E after Run"},
        ControlTemplate{ControlKind::Edit, kIdcSmdeDrops, std::move(smdeLabel)},
    };
}

// The wording shared by the Za, Ku and ZaB dialogs: "Runs" in the plural and a shorter dotted
// leader after the drops label.
Controls BetweenRunsZa()
{
    return BetweenRuns("Stir &Between Runs", "Purge Bet&ween Runs", "SMDE &Drops Before Run ....");
}

// Number, interval and button form one group inside the box, started by the number edit.
Controls DropCollection()
{
    return {
        ControlTemplate{ControlKind::GroupBox, kDropGroup, "Mercury Drop Collection", plat::kGroupStart},
        ControlTemplate{ControlKind::Edit, kIdcDropCount, "Number of D&rops.......", plat::kGroupStart, kDropGroup},
        ControlTemplate{ControlKind::Edit, kIdcDropInterval, "Time Inter&val (sec).....", plat::kStyleNone, kDropGroup},
        ControlTemplate{ControlKind::PushButton, kIdcCollectNow, "C&ollect", plat::kStyleNone, kDropGroup},
    };
}

Controls FourElectrodesAndCapacitor()
{
    // The "Automatic Setting" check box and the "On" radio each start a group, so the check box
    // stays out of the radio pair. Whatever part follows must begin with a group start to close
    // the pair, as the crystal frequency, electrode 2 and button parts do.
    return {
        ControlTemplate{ControlKind::CheckBox, kIdcFourElectrodes, "4 Electrodes", plat::kGroupStart},
        ControlTemplate{ControlKind::GroupBox, kCapacitorGroup, "Stabilizing Capacitor", plat::kGroupStart},
        ControlTemplate{ControlKind::CheckBox, kIdcCapacitorAuto, "&Automatic Setting", plat::kGroupStart,
                        kCapacitorGroup},
        ControlTemplate{ControlKind::RadioButton, kIdcCapacitorOn, "O&n", plat::kGroupStart, kCapacitorGroup},
        ControlTemplate{ControlKind::RadioButton, kIdcCapacitorOff, "O&ff", plat::kStyleNone, kCapacitorGroup},
    };
}

Controls CrystalFrequency()
{
    // The group start on this single edit is needed because it comes right after the capacitor
    // radios in the Ka dialog.
    return {ControlTemplate{ControlKind::Edit, kIdcCrystalFrequency, "Ref. Crystal Frequency (Hz) ....",
                            plat::kGroupStart}};
}

// Used by the Ko dialog only; the "On" box belongs to the same group as the potential.
Controls Electrode2()
{
    return {
        ControlTemplate{ControlKind::GroupBox, kElectrode2Group, "Electrode 2 (No Data Acquisition)", plat::kGroupStart},
        ControlTemplate{ControlKind::Edit, kIdcElectrode2Potential, "Potential (V) ...........", plat::kGroupStart,
                        kElectrode2Group},
        ControlTemplate{ControlKind::CheckBox, kIdcElectrode2On, "On", plat::kStyleNone, kElectrode2Group},
    };
}

Controls Buttons()
{
    // OK starts a group, which also ends the capacitor radios where those come directly before it.
    return {
        ControlTemplate{ControlKind::DefaultButton, plat::kIdOk, "OK", plat::kGroupStart},
        ControlTemplate{ControlKind::PushButton, plat::kIdCancel, "Cancel"},
        ControlTemplate{ControlKind::PushButton, plat::kIdHelp, "&Help"},
    };
}

// Joins the parts in argument order. The elements of an initializer list are const, so the
// controls are copied from the parts, and only the joined list is moved into the template.
plat::DialogTemplate CellControl(int id, std::initializer_list<Controls> parts)
{
    Controls controls;
    for (const Controls& part : parts) {
        controls.insert(controls.end(), part.begin(), part.end());
    }
    return plat::DialogTemplate{id, "Cell Control", std::move(controls)};
}

// Each dialog lists all of its parts.
const plat::DialogTemplate kCellZa = CellControl(
    kIddCellZa, {StirLine(), ImmediateStirAndPurge(), TwoPotentialCellOn(), BetweenRunsZa(), DropCollection(), Buttons()});
// The base for the next two: Ka adds the crystal frequency and Ko adds electrode 2, both between
// the capacitor part and the buttons.
const plat::DialogTemplate kCell = CellControl(
    kIddCell, {StirLine(), ImmediateStirAndPurge(), SinglePotentialCellOn(),
               BetweenRuns("Stir &Between Run", "Purge Bet&ween Run", "SMDE &Drops Before Run ........"),
               DropCollection(), FourElectrodesAndCapacitor(), Buttons()});
const plat::DialogTemplate kCellKa = CellControl(
    kIddCellKa, {StirLine(), ImmediateStirAndPurge(), SinglePotentialCellOn(),
                 BetweenRuns("Stir &Between Run", "Purge Bet&ween Run", "SMDE &Drops Before Run ........"),
                 DropCollection(), FourElectrodesAndCapacitor(), CrystalFrequency(), Buttons()});
const plat::DialogTemplate kCellKo = CellControl(
    kIddCellKo, {StirLine(), ImmediateStirAndPurge(), SinglePotentialCellOn(),
                 BetweenRuns("Stir &Between Run", "Purge Bet&ween Run", "SMDE &Drops Before Run ........"),
                 DropCollection(), FourElectrodesAndCapacitor(), Electrode2(), Buttons()});
// The Za dialog with a single potential in place of E1 and E2.
const plat::DialogTemplate kCellKu = CellControl(
    kIddCellKu, {StirLine(), ImmediateStirAndPurge(), SinglePotentialCellOn(), BetweenRunsZa(), DropCollection(),
                 Buttons()});
// The reduced form, without stirring, purging or drop collection. It lists three of the
// between-runs check boxes itself, because BetweenRuns would also bring the stir, purge and drop
// options; the first one has to carry the group start.
const plat::DialogTemplate kCellZo = CellControl(
    kIddCellZo,
    {{
         ControlTemplate{ControlKind::CheckBox, kIdcCellOnBetweenRuns, "Cell On Between Runs", plat::kGroupStart},
         ControlTemplate{ControlKind::CheckBox, kIdcReturnToInitE, "Return to Init E after Run"},
         ControlTemplate{ControlKind::CheckBox, kIdcInternalDummyCell, "Test with Internal Dummy Cell"},
     },
     SinglePotentialCellOn(), Buttons()});
// The Za dialog with the four-electrode and capacitor part added before the buttons.
const plat::DialogTemplate kCellZaB = CellControl(
    kIddCellZaB, {StirLine(), ImmediateStirAndPurge(), TwoPotentialCellOn(), BetweenRunsZa(), DropCollection(),
                  FourElectrodesAndCapacitor(), Buttons()});

// Built directly, since it has another caption and only an OK button. The value field is disabled,
// so it displays the potential without taking input.
const plat::DialogTemplate kOpenCirE{
    kIddOpenCirE,
    "Open Circuit Potential Measurement",
    {
        ControlTemplate{ControlKind::Edit, kIdcOpenCircuitValue, "Open Circuit Potential (V).........", plat::kDisabled},
        ControlTemplate{ControlKind::DefaultButton, plat::kIdOk, "OK", plat::kGroupStart},
    },
};

}  // namespace

// This and the functions below return objects made during static initialization, so they are meant
// to be called after that stage, not from the initializer of a global in another source file.
const plat::DialogTemplate& CellZaTemplate()
{
    return kCellZa;
}

const plat::DialogTemplate& CellTemplate()
{
    return kCell;
}

const plat::DialogTemplate& CellKaTemplate()
{
    return kCellKa;
}

const plat::DialogTemplate& CellKoTemplate()
{
    return kCellKo;
}

const plat::DialogTemplate& CellKuTemplate()
{
    return kCellKu;
}

const plat::DialogTemplate& CellZoTemplate()
{
    return kCellZo;
}

const plat::DialogTemplate& CellZaBTemplate()
{
    return kCellZaB;
}

const plat::DialogTemplate& OpenCirETemplate()
{
    return kOpenCirE;
}
