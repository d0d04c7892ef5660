/*
 * Builds the parameter dialogs of chronocoulometry, one function for each dialog. Seven fields are
 * common to all of them: initial and final potential, number of steps, pulse width, sample
 * interval, quiet time and sensitivity. There are no high and low potentials and no polarity list
 * as in chronoamperometry, so code for both techniques cannot expect controls 149, 150 and 436
 * here. Each template is a function-local static, built on the first call and shared by later
 * callers.
 */
#include "res/ChronocoulometryTemplates.h"

#include "res/StepTechniqueControls.h"

using namespace step_controls;

// Joins the seven fields with an electrode block. The row label is "Step" but the mode box reads
// "Scan Mode", where CaZe has "Step Mode", so the option sets of the two techniques are not
// interchangeable. The 436 here is the dialog number; in chronoamperometry the same value is the
// polarity list.
const plat::DialogTemplate& CcZeTemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        436, "Parameters for Chronocoulometry",
        Joined({
            Controls{
                Number(134, "Init E (V)"),
                Number(135, "Final E (V)"),
                Number(128, "Number of Steps"),
                Number(152, "Pulse Width (sec)"),
                Number(138, "Sample Interval (sec)"),
                Number(139, "Quiet Time (sec)"),
                List(321, "Sensitivity (A/V)"),
            },
            BlockControlsModeFirst({.scanLabel = "Step",
                    .allPotentialId = 534,
                    .modeBox = "Scan Mode"}),
        }))};
    return dialogTemplate;
}

// Has the options of CcZe with independentCell switched on, and its own number, 684.
const plat::DialogTemplate& CcZeATemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        684, "Chronocoulometry Parameters",
        Joined({
            Controls{
                Number(134, "Init E (V)"),
                Number(135, "Final E (V)"),
                Number(128, "Number of Steps"),
                Number(152, "Pulse Width (sec)"),
                Number(138, "Sample Interval (sec)"),
                Number(139, "Quiet Time (sec)"),
                List(321, "Sensitivity (A/V)"),
            },
            BlockControlsModeFirst({.scanLabel = "Step",
                    .allPotentialId = 534,
                    .modeBox = "Scan Mode",
                    .independentCell = true}),
        }))};
    return dialogTemplate;
}

// The plain form: the seven fields alone, with the sensitivity labelled in A/V.
const plat::DialogTemplate& CcZiTemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        455, "Chronocoulometry Parameters",
        Controls{
            Number(134, "Init E (V)"),
            Number(135, "Final E (V)"),
            Number(128, "Number of Steps"),
            Number(152, "Pulse Width (sec)"),
            Number(138, "Sample Interval (sec)"),
            Number(139, "Quiet Time (sec)"),
            List(321, "Sensitivity (A/V)"),
        })};
    return dialogTemplate;
}

// Same controls as CcZi under number 486, written out separately, so an edit to one does not reach
// the other.
const plat::DialogTemplate& CcZoTemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        486, "Chronocoulometry Parameters",
        Controls{
            Number(134, "Init E (V)"),
            Number(135, "Final E (V)"),
            Number(128, "Number of Steps"),
            Number(152, "Pulse Width (sec)"),
            Number(138, "Sample Interval (sec)"),
            Number(139, "Quiet Time (sec)"),
            List(321, "Sensitivity (A/V)"),
        })};
    return dialogTemplate;
}

// Builds its block with ElectrodeBlockControls, as CaZu does, with fullRows at 3 and groupRow off.
// Unlike CcZe and CcZeA it names no allPotentialId, which leaves that option at its default.
const plat::DialogTemplate& CcZuTemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        842, "Chronocoulometry Parameters",
        Joined({
            Controls{
                Number(134, "Init E (V)"),
                Number(135, "Final E (V)"),
                Number(128, "Number of Steps"),
                Number(152, "Pulse Width (sec)"),
                Number(138, "Sample Interval (sec)"),
                Number(139, "Quiet Time (sec)"),
                List(321, "Sensitivity (A/V)"),
            },
            ElectrodeBlockControls({.fullRows = 3,
                    .scanLabel = "Step",
                    .groupRow = false,
                    .modeBox = "Scan Mode",
                    .independentCell = true}),
        }))};
    return dialogTemplate;
}

// Here 139 is both the dialog number and the number of the quiet time field; the two uses are
// independent.
const plat::DialogTemplate& CcKiTemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        139, "Chronocoulometry Parameters",
        Controls{
            Number(134, "Init E (V)"),
            Number(135, "Final E (V)"),
            Number(128, "Number of Steps"),
            Number(152, "Pulse Width (sec)"),
            Number(138, "Sample Interval (sec)"),
            Number(139, "Quiet Time (sec)"),
            List(321, "Sensitivity (A/V)"),
        })};
    return dialogTemplate;
}

// Carries no auxiliary signal box, although CaKiA does. None of the dialogs in this file has
// control 1062.
const plat::DialogTemplate& CcKiATemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        334, "Chronocoulometry Parameters",
        Controls{
            Number(134, "Init E (V)"),
            Number(135, "Final E (V)"),
            Number(128, "Number of Steps"),
            Number(152, "Pulse Width (sec)"),
            Number(138, "Sample Interval (sec)"),
            Number(139, "Quiet Time (sec)"),
            List(321, "Sensitivity (A/V)"),
        })};
    return dialogTemplate;
}

// The sensitivity label reads "C or A/V", so the list can stand for a charge or a current scale.
// The control is still 321, and code that reads it cannot tell the unit from the number alone.
const plat::DialogTemplate& CcKiBTemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        513, "Parameters for Chronocoulometry",
        Controls{
            Number(134, "Init E (V)"),
            Number(135, "Final E (V)"),
            Number(128, "Number of Steps"),
            Number(152, "Pulse Width (sec)"),
            Number(138, "Sample Interval (sec)"),
            Number(139, "Quiet Time (sec)"),
            List(321, "Sensitivity (C or A/V)"),
        })};
    return dialogTemplate;
}

// Same seven fields as CcKiB, again with "C or A/V" on the sensitivity list.
const plat::DialogTemplate& CcKiCTemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        633, "Chronocoulometry Parameters",
        Controls{
            Number(134, "Init E (V)"),
            Number(135, "Final E (V)"),
            Number(128, "Number of Steps"),
            Number(152, "Pulse Width (sec)"),
            Number(138, "Sample Interval (sec)"),
            Number(139, "Quiet Time (sec)"),
            List(321, "Sensitivity (C or A/V)"),
        })};
    return dialogTemplate;
}

// Has no second electrode group, in contrast to CaKo, so this list needs no Joined.
const plat::DialogTemplate& CcKoTemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        185, "Chronocoulometry Parameters",
        Controls{
            Number(134, "Init E (V)"),
            Number(135, "Final E (V)"),
            Number(128, "Number of Steps"),
            Number(152, "Pulse Width (sec)"),
            Number(138, "Sample Interval (sec)"),
            Number(139, "Quiet Time (sec)"),
            List(321, "Sensitivity (A/V)"),
        })};
    return dialogTemplate;
}

// Lists the controls of CcKo under number 351, with neither a second electrode nor an auxiliary
// signal box.
const plat::DialogTemplate& CcKoATemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        351, "Chronocoulometry Parameters",
        Controls{
            Number(134, "Init E (V)"),
            Number(135, "Final E (V)"),
            Number(128, "Number of Steps"),
            Number(152, "Pulse Width (sec)"),
            Number(138, "Sample Interval (sec)"),
            Number(139, "Quiet Time (sec)"),
            List(321, "Sensitivity (A/V)"),
        })};
    return dialogTemplate;
}

// Plain form under number 184, with the sensitivity in A/V only.
const plat::DialogTemplate& CcKuTemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        184, "Chronocoulometry Parameters",
        Controls{
            Number(134, "Init E (V)"),
            Number(135, "Final E (V)"),
            Number(128, "Number of Steps"),
            Number(152, "Pulse Width (sec)"),
            Number(138, "Sample Interval (sec)"),
            Number(139, "Quiet Time (sec)"),
            List(321, "Sensitivity (A/V)"),
        })};
    return dialogTemplate;
}

// Differs from CcZaB in the sensitivity label, which names A/V alone here.
const plat::DialogTemplate& CcZaTemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        308, "Chronocoulometry Parameters",
        Controls{
            Number(134, "Init E (V)"),
            Number(135, "Final E (V)"),
            Number(128, "Number of Steps"),
            Number(152, "Pulse Width (sec)"),
            Number(138, "Sample Interval (sec)"),
            Number(139, "Quiet Time (sec)"),
            List(321, "Sensitivity (A/V)"),
        })};
    return dialogTemplate;
}

// Shares the "C or A/V" label with CcKiB and CcKiC; the other dialogs in this file show A/V alone.
const plat::DialogTemplate& CcZaBTemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        558, "Chronocoulometry Parameters",
        Controls{
            Number(134, "Init E (V)"),
            Number(135, "Final E (V)"),
            Number(128, "Number of Steps"),
            Number(152, "Pulse Width (sec)"),
            Number(138, "Sample Interval (sec)"),
            Number(139, "Quiet Time (sec)"),
            List(321, "Sensitivity (C or A/V)"),
        })};
    return dialogTemplate;
}
