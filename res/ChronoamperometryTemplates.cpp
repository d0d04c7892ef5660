/*
 * Builds the parameter dialogs of chronoamperometry as data, one function for each dialog. Each
 * function lists the same nine entry fields, from the initial potential to the sensitivity, adds
 * what its own variant needs, and passes a number, a caption and the controls to
 * TechniqueTemplate. The result is held in a function-local static, so it is built on the first
 * call and later calls return the same object. The functions do not call one another and the nine
 * fields are written out in each, so a change meant for all dialogs must be repeated in all of
 * them.
 */
#include "res/ChronoamperometryTemplates.h"

#include "res/StepTechniqueControls.h"

using namespace step_controls;

// Adds check box 1062 to the nine fields. The limit of 0.005 s is label text only: an interval of
// 0.01 s meets it and 0.002 s does not, but the template compares nothing. Whoever changes the
// limit elsewhere must change the label as well.
const plat::DialogTemplate& CaKiCTemplate()
{
    // The language runs this initializer once, even if several threads arrive together. The object
    // then lives until the statics are destroyed at program exit, so callers may keep the
    // reference and must not delete it.
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        632, "Chronoamperometry Parameters",
        Controls{
            Number(134, "Init E (V)"),
            Number(149, "High E (V)"),
            Number(150, "Low E (V)"),
            List(436, "Initial Step Polarity"),
            Number(128, "Number of Steps"),
            Number(152, "Pulse Width (sec)"),
            Number(138, "Sample Interval (sec)"),
            Number(139, "Quiet Time (sec)"),
            List(321, "Sensitivity (A/V)"),
            Check(1062, "Auxiliary Signal Recording When Sample Interval >= 0.005 s"),
        })};
    return dialogTemplate;
}

// The plain form, with the nine common fields and no extras. CaZo, CaKi, CaKu and CaZa list the
// same controls and differ from it only in the dialog number.
const plat::DialogTemplate& CaZiTemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        453, "Chronoamperometry Parameters",
        Controls{
            Number(134, "Init E (V)"),
            Number(149, "High E (V)"),
            Number(150, "Low E (V)"),
            List(436, "Initial Step Polarity"),
            Number(128, "Number of Steps"),
            Number(152, "Pulse Width (sec)"),
            Number(138, "Sample Interval (sec)"),
            Number(139, "Quiet Time (sec)"),
            List(321, "Sensitivity (A/V)"),
        })};
    return dialogTemplate;
}

// Extends the CaZi list by check box 1062 and takes its own number, 598, so the two dialogs stay
// distinct although their first nine fields agree.
const plat::DialogTemplate& CaZiATemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        598, "Chronoamperometry Parameters",
        Controls{
            Number(134, "Init E (V)"),
            Number(149, "High E (V)"),
            Number(150, "Low E (V)"),
            List(436, "Initial Step Polarity"),
            Number(128, "Number of Steps"),
            Number(152, "Pulse Width (sec)"),
            Number(138, "Sample Interval (sec)"),
            Number(139, "Quiet Time (sec)"),
            List(321, "Sensitivity (A/V)"),
            Check(1062, "Auxiliary Signal Recording When Sample Inteval >= 0.005 s"),
        })};
    return dialogTemplate;
}

// Repeats the CaZi field list under number 478. The copy is independent: a field added to CaZi
// does not appear here.
const plat::DialogTemplate& CaZoTemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        478, "Chronoamperometry Parameters",
        Controls{
            Number(134, "Init E (V)"),
            Number(149, "High E (V)"),
            Number(150, "Low E (V)"),
            List(436, "Initial Step Polarity"),
            Number(128, "Number of Steps"),
            Number(152, "Pulse Width (sec)"),
            Number(138, "Sample Interval (sec)"),
            Number(139, "Quiet Time (sec)"),
            List(321, "Sensitivity (A/V)"),
        })};
    return dialogTemplate;
}

// Has the QCM check box 1113 but no auxiliary signal box. Its label names a limit of 0.001 s,
// lower than the 0.005 s in CaKaA and CaKaB, so an interval of 0.002 s meets the limit here and
// misses it there.
const plat::DialogTemplate& CaKaTemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        365, "Chronoamperometry Parameters",
        Controls{
            Number(134, "Init E (V)"),
            Number(149, "High E (V)"),
            Number(150, "Low E (V)"),
            List(436, "Initial Step Polarity"),
            Number(128, "Number of Steps"),
            Number(152, "Pulse Width (sec)"),
            Number(138, "Sample Interval (sec)"),
            Number(139, "Quiet Time (sec)"),
            List(321, "Sensitivity (A/V)"),
            Check(1113, "QCM On When Sample Interval >= 0.001 s"),
        })};
    return dialogTemplate;
}

// Offers both recording options, with 1062 for the auxiliary signal and 1113 for the QCM. They are
// separate check boxes, not a radio pair, so both can be ticked, and both labels name the same
// limit of 0.005 s.
const plat::DialogTemplate& CaKaATemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        584, "Chronoamperometry Parameters",
        Controls{
            Number(134, "Init E (V)"),
            Number(149, "High E (V)"),
            Number(150, "Low E (V)"),
            List(436, "Initial Step Polarity"),
            Number(128, "Number of Steps"),
            Number(152, "Pulse Width (sec)"),
            Number(138, "Sample Interval (sec)"),
            Number(139, "Quiet Time (sec)"),
            List(321, "Sensitivity (A/V)"),
            Check(1062, "Auxiliary Signal Recording When Sample Interval >= 0.005 s"),
            Check(1113, "QCM On When Sample Interval >= 0.005 s"),
        })};
    return dialogTemplate;
}

// Lists the same controls as CaKaA, down to the limits in the labels. Only the dialog number
// differs, 776 against 584, so an edit to one of the two usually needs a look at the other.
const plat::DialogTemplate& CaKaBTemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        776, "Chronoamperometry Parameters",
        Controls{
            Number(134, "Init E (V)"),
            Number(149, "High E (V)"),
            Number(150, "Low E (V)"),
            List(436, "Initial Step Polarity"),
            Number(128, "Number of Steps"),
            Number(152, "Pulse Width (sec)"),
            Number(138, "Sample Interval (sec)"),
            Number(139, "Quiet Time (sec)"),
            List(321, "Sensitivity (A/V)"),
            Check(1062, "Auxiliary Signal Recording When Sample Interval >= 0.005 s"),
            Check(1113, "QCM On When Sample Interval >= 0.005 s"),
        })};
    return dialogTemplate;
}

// The number 138 stands for two things here: as the first argument it belongs to the dialog, and
// in the Number entry it belongs to the sample interval field. Replacing one by search must leave
// the other alone.
const plat::DialogTemplate& CaKiTemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        138, "Chronoamperometry Parameters",
        Controls{
            Number(134, "Init E (V)"),
            Number(149, "High E (V)"),
            Number(150, "Low E (V)"),
            List(436, "Initial Step Polarity"),
            Number(128, "Number of Steps"),
            Number(152, "Pulse Width (sec)"),
            Number(138, "Sample Interval (sec)"),
            Number(139, "Quiet Time (sec)"),
            List(321, "Sensitivity (A/V)"),
        })};
    return dialogTemplate;
}

// Names 0.01 s as the auxiliary signal limit, twice the 0.005 s of CaKiB and CaKiC. An interval of
// 0.005 s therefore meets the limit in those two dialogs but not in this one, which is why the
// labels cannot be merged into one shared text.
const plat::DialogTemplate& CaKiATemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        333, "Chronoamperometry Parameters",
        Controls{
            Number(134, "Init E (V)"),
            Number(149, "High E (V)"),
            Number(150, "Low E (V)"),
            List(436, "Initial Step Polarity"),
            Number(128, "Number of Steps"),
            Number(152, "Pulse Width (sec)"),
            Number(138, "Sample Interval (sec)"),
            Number(139, "Quiet Time (sec)"),
            List(321, "Sensitivity (A/V)"),
            Check(1062, "Auxiliary Signal Recording When Sample Interval >= 0.01 s"),
        })};
    return dialogTemplate;
}

// Uses the same control number 1062 as CaKiA with the lower limit of 0.005 s in the label. The
// number tells which option is meant, while the limit has to be known from the dialog.
const plat::DialogTemplate& CaKiBTemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        526, "Chronoamperometry Parameters",
        Controls{
            Number(134, "Init E (V)"),
            Number(149, "High E (V)"),
            Number(150, "Low E (V)"),
            List(436, "Initial Step Polarity"),
            Number(128, "Number of Steps"),
            Number(152, "Pulse Width (sec)"),
            Number(138, "Sample Interval (sec)"),
            Number(139, "Quiet Time (sec)"),
            List(321, "Sensitivity (A/V)"),
            Check(1062, "Auxiliary Signal Recording When Sample Interval >= 0.005 s"),
        })};
    return dialogTemplate;
}

// Another plain form. Its captions give potentials in volts and times in seconds, and the
// sensitivity is a list in A/V rather than a typed number.
const plat::DialogTemplate& CaKuTemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        183, "Chronoamperometry Parameters",
        Controls{
            Number(134, "Init E (V)"),
            Number(149, "High E (V)"),
            Number(150, "Low E (V)"),
            List(436, "Initial Step Polarity"),
            Number(128, "Number of Steps"),
            Number(152, "Pulse Width (sec)"),
            Number(138, "Sample Interval (sec)"),
            Number(139, "Quiet Time (sec)"),
            List(321, "Sensitivity (A/V)"),
        })};
    return dialogTemplate;
}

// Plain form under number 299, with the same control numbers as the other dialogs, so a field such
// as Init E is found under 134 here too.
const plat::DialogTemplate& CaZaTemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        299, "Chronoamperometry Parameters",
        Controls{
            Number(134, "Init E (V)"),
            Number(149, "High E (V)"),
            Number(150, "Low E (V)"),
            List(436, "Initial Step Polarity"),
            Number(128, "Number of Steps"),
            Number(152, "Pulse Width (sec)"),
            Number(138, "Sample Interval (sec)"),
            Number(139, "Quiet Time (sec)"),
            List(321, "Sensitivity (A/V)"),
        })};
    return dialogTemplate;
}

// The controls match those of CaKiB and CaKiC, including the 0.005 s limit in the label. The
// dialog number 556 is the one difference.
const plat::DialogTemplate& CaYiBTemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        556, "Chronoamperometry Parameters",
        Controls{
            Number(134, "Init E (V)"),
            Number(149, "High E (V)"),
            Number(150, "Low E (V)"),
            List(436, "Initial Step Polarity"),
            Number(128, "Number of Steps"),
            Number(152, "Pulse Width (sec)"),
            Number(138, "Sample Interval (sec)"),
            Number(139, "Quiet Time (sec)"),
            List(321, "Sensitivity (A/V)"),
            Check(1062, "Auxiliary Signal Recording When Sample Interval >= 0.005 s"),
        })};
    return dialogTemplate;
}

// The first of the forms with a second electrode. Joined makes one control list out of the common
// fields and the group that SecondElectrodeControls returns. The "Step" check box 1233 is not part
// of that list: it goes to TechniqueTemplate as a separate last argument, which the other dialogs
// in this file leave out.
const plat::DialogTemplate& CaYuTemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        479, "Cheonoamperometry Parameters",
        Joined({
            Controls{
                Number(134, "Init E (V)"),
                Number(149, "High E (V)"),
                Number(150, "Low E (V)"),
                List(436, "Initial Step Polarity"),
                Number(128, "Number of Steps"),
                Number(152, "Pulse Width (sec)"),
                Number(138, "Sample Interval (sec)"),
                Number(139, "Quiet Time (sec)"),
                List(321, "Sensitivity (A/V)"),
            },
            SecondElectrodeControls(0),
        }), {Check(1233, "Step")})};
    return dialogTemplate;
}

// Common fields and the second electrode group, without the separate "Step" argument that CaYu
// passes. SecondElectrodeControls gets 0 here, as in CaYu, CaKoA and CaYe, while CaKoB, CaKoC,
// CaYo and CaYoB pass 538.
const plat::DialogTemplate& CaKoTemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        182, "Chronoamperometry Parameters",
        Joined({
            Controls{
                Number(134, "Init E (V)"),
                Number(149, "High E (V)"),
                Number(150, "Low E (V)"),
                List(436, "Initial Step Polarity"),
                Number(128, "Number of Steps"),
                Number(152, "Pulse Width (sec)"),
                Number(138, "Sample Interval (sec)"),
                Number(139, "Quiet Time (sec)"),
                List(321, "Sensitivity (A/V)"),
            },
            SecondElectrodeControls(0),
        }))};
    return dialogTemplate;
}

// Joins three groups. The single check box is wrapped in its own Controls because Joined takes
// groups, not single controls. As in CaKiA the label names 0.01 s, so 0.005 s is below the limit.
const plat::DialogTemplate& CaKoATemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        349, "Chronoamperometry Parameters",
        Joined({
            Controls{
                Number(134, "Init E (V)"),
                Number(149, "High E (V)"),
                Number(150, "Low E (V)"),
                List(436, "Initial Step Polarity"),
                Number(128, "Number of Steps"),
                Number(152, "Pulse Width (sec)"),
                Number(138, "Sample Interval (sec)"),
                Number(139, "Quiet Time (sec)"),
                List(321, "Sensitivity (A/V)"),
            },
            SecondElectrodeControls(0),
            Controls{
                Check(1062, "Auxiliary Signal Recording if Sample Interval >= 0.01 s"),
            },
        }))};
    return dialogTemplate;
}

// Differs from CaKoA in two places that are easy to miss: the argument of the second electrode
// group is 538 instead of 0, and the auxiliary signal limit is 0.005 s instead of 0.01 s.
const plat::DialogTemplate& CaKoBTemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        527, "Chronoamperometry Parameters",
        Joined({
            Controls{
                Number(134, "Init E (V)"),
                Number(149, "High E (V)"),
                Number(150, "Low E (V)"),
                List(436, "Initial Step Polarity"),
                Number(128, "Number of Steps"),
                Number(152, "Pulse Width (sec)"),
                Number(138, "Sample Interval (sec)"),
                Number(139, "Quiet Time (sec)"),
                List(321, "Sensitivity (A/V)"),
            },
            SecondElectrodeControls(538),
            Controls{
                Check(1062, "Auxiliary Signal Recording When Sample Interval >= 0.005 s"),
            },
        }))};
    return dialogTemplate;
}

// Holds the same caption and controls as CaKoB and is told apart by number 634 alone. Keep the 538
// in step with CaKoB when either is edited.
const plat::DialogTemplate& CaKoCTemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        634, "Chronoamperometry Parameters",
        Joined({
            Controls{
                Number(134, "Init E (V)"),
                Number(149, "High E (V)"),
                Number(150, "Low E (V)"),
                List(436, "Initial Step Polarity"),
                Number(128, "Number of Steps"),
                Number(152, "Pulse Width (sec)"),
                Number(138, "Sample Interval (sec)"),
                Number(139, "Quiet Time (sec)"),
                List(321, "Sensitivity (A/V)"),
            },
            SecondElectrodeControls(538),
            Controls{
                Check(1062, "Auxiliary Signal Recording When Sample Interval >= 0.005 s"),
            },
        }))};
    return dialogTemplate;
}

// Matches CaKo apart from the dialog number, 370 against 182. It has no auxiliary signal box, so
// code shared with CaKoA cannot count on control 1062 being present.
const plat::DialogTemplate& CaYeTemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        370, "Chronoamperometry Parameters",
        Joined({
            Controls{
                Number(134, "Init E (V)"),
                Number(149, "High E (V)"),
                Number(150, "Low E (V)"),
                List(436, "Initial Step Polarity"),
                Number(128, "Number of Steps"),
                Number(152, "Pulse Width (sec)"),
                Number(138, "Sample Interval (sec)"),
                Number(139, "Quiet Time (sec)"),
                List(321, "Sensitivity (A/V)"),
            },
            SecondElectrodeControls(0),
        }))};
    return dialogTemplate;
}

// Passes 538 to the second electrode group like CaKoB but leaves out the auxiliary signal box. The
// caption is worded differently from most dialogs here, so a dialog is better identified by its
// number than by its title.
const plat::DialogTemplate& CaYoTemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        502, "Parameters for Chronoamperometry",
        Joined({
            Controls{
                Number(134, "Init E (V)"),
                Number(149, "High E (V)"),
                Number(150, "Low E (V)"),
                List(436, "Initial Step Polarity"),
                Number(128, "Number of Steps"),
                Number(152, "Pulse Width (sec)"),
                Number(138, "Sample Interval (sec)"),
                Number(139, "Quiet Time (sec)"),
                List(321, "Sensitivity (A/V)"),
            },
            SecondElectrodeControls(538),
        }))};
    return dialogTemplate;
}

// Adds check box 1062 to the groups of CaYo, which makes its control list equal to that of CaKoB.
const plat::DialogTemplate& CaYoBTemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        557, "Chronoamperometry Parameters",
        Joined({
            Controls{
                Number(134, "Init E (V)"),
                Number(149, "High E (V)"),
                Number(150, "Low E (V)"),
                List(436, "Initial Step Polarity"),
                Number(128, "Number of Steps"),
                Number(152, "Pulse Width (sec)"),
                Number(138, "Sample Interval (sec)"),
                Number(139, "Quiet Time (sec)"),
                List(321, "Sensitivity (A/V)"),
            },
            SecondElectrodeControls(538),
            Controls{
                Check(1062, "Auxiliary Signal Recording When Sample Interval >= 0.005 s"),
            },
        }))};
    return dialogTemplate;
}

// Replaces the second electrode group by a block built from named options. Options that are not
// named keep the defaults of their type, so independentCell is left at its default here. The
// potential control 534 is passed in as an option, whereas the common fields carry their numbers
// directly.
const plat::DialogTemplate& CaZeTemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        435, "Parameters for Chronoamperometry",
        Joined({
            Controls{
                Number(134, "Init E (V)"),
                Number(149, "High E (V)"),
                Number(150, "Low E (V)"),
                List(436, "Initial Step Polarity"),
                Number(128, "Number of Steps"),
                Number(152, "Pulse Width (sec)"),
                Number(138, "Sample Interval (sec)"),
                Number(139, "Quiet Time (sec)"),
                List(321, "Sensitivity (A/V)"),
            },
            BlockControlsModeFirst({.scanLabel = "Step",
                    .allPotentialId = 534,
                    .modeBox = "Step Mode"}),
        }))};
    return dialogTemplate;
}

// Takes the options of CaZe and switches independentCell on. Designated initializers must follow
// the order in which the members are declared, so a new option has to be inserted at its proper
// place and not simply appended.
const plat::DialogTemplate& CaZeATemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        683, "Chronoamperometry Parameters",
        Joined({
            Controls{
                Number(134, "Init E (V)"),
                Number(149, "High E (V)"),
                Number(150, "Low E (V)"),
                List(436, "Initial Step Polarity"),
                Number(128, "Number of Steps"),
                Number(152, "Pulse Width (sec)"),
                Number(138, "Sample Interval (sec)"),
                Number(139, "Quiet Time (sec)"),
                List(321, "Sensitivity (A/V)"),
            },
            BlockControlsModeFirst({.scanLabel = "Step",
                    .allPotentialId = 534,
                    .modeBox = "Step Mode",
                    .independentCell = true}),
        }))};
    return dialogTemplate;
}

// Uses ElectrodeBlockControls instead of the BlockControlsModeFirst of CaZe and CaZeA. It sets
// fullRows to 3 and turns groupRow off, and it names no allPotentialId, so that option stays at
// its default and must not be assumed to be 534. The labels "Step" and "Step Mode" are the same in
// all three.
const plat::DialogTemplate& CaZuTemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        841, "Chronoamperometry Parameters",
        Joined({
            Controls{
                Number(134, "Init E (V)"),
                Number(149, "High E (V)"),
                Number(150, "Low E (V)"),
                List(436, "Initial Step Polarity"),
                Number(128, "Number of Steps"),
                Number(152, "Pulse Width (sec)"),
                Number(138, "Sample Interval (sec)"),
                Number(139, "Quiet Time (sec)"),
                List(321, "Sensitivity (A/V)"),
            },
            ElectrodeBlockControls({.fullRows = 3,
                    .scanLabel = "Step",
                    .groupRow = false,
                    .modeBox = "Step Mode",
                    .independentCell = true}),
        }))};
    return dialogTemplate;
}
