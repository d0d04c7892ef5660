/*
 * Composes the templates of the step dialogs from shared building blocks. Each function joins the
 * step groups, a handful of common fields and, for some series, an electrode or channel block, and
 * TechniqueTemplate then adds OK, Cancel and Help. The order of the parts inside Joined is the
 * order of the controls in the template. A function-local static builds the template on the first
 * call, and later calls return the same object.
 */
#include "res/StepFunctionTemplates.h"

#include "res/StepTechniqueControls.h"

using namespace step_controls;

const plat::DialogTemplate& StepZeTemplate()
{
    // The initializer runs once, even if two threads make the first call together. With six steps
    // the choice of StepIdSet changes nothing, since both sets hold the same first six ids.
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        445, "Parameters for Multi-Potential Steps",
        Joined({
            StepGroupControls(6, StepIdSet::A),
            Controls{
                Number(134, "Init E (V)"),
                Number(128, "Number of Cycles"),
                Number(1095, "Step S.I. (s)"),
                Number(139, "Quiet Time (S)"),
                List(321, "Sensitivity (A/V)"),
            },
            ElectrodeBlockControls({.scanLabel = "Step", .modeBox = ""}),
        }))};
    return dialogTemplate;
}

// Twelve steps make the id set matter from step 7 on: set B gives its potential 1078 and its time
// 1073, where set A has 1094 and 1096. The sets also reuse numbers for different fields, 1094
// being the time of step 11 in set B, so code that reads the fields must use the same set.
const plat::DialogTemplate& StepZeATemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        692, "Multi-Potential Steps Parameters",
        Joined({
            StepGroupControls(12, StepIdSet::B),
            Controls{
                Number(134, "Init E (V)"),
                Number(128, "Number of Cycles"),
                Number(1095, "Step S.I. (s)"),
                Number(139, "Quiet Time (S)"),
                List(321, "Sensitivity (A/V)"),
            },
            ElectrodeBlockControls({.scanLabel = "Step",
                    .modeBox = "Scan Mode",
                    .independentCell = true}),
        }))};
    return dialogTemplate;
}

// Has the step ids and common fields of StepZeATemplate; the dialog id and the electrode block's
// layout differ. The designated initializers must keep the order in which ElectrodeBlockLayout
// declares its members, and a member left out takes its default.
const plat::DialogTemplate& StepZuTemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        851, "Multi-Potential Steps Parameters",
        Joined({
            StepGroupControls(12, StepIdSet::B),
            Controls{
                Number(134, "Init E (V)"),
                Number(128, "Number of Cycles"),
                Number(1095, "Step S.I. (s)"),
                Number(139, "Quiet Time (S)"),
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

// Has neither "Init E (V)" 134 nor "Quiet Time (S)" 139 among its own fields. The 0 stands for no
// group box and is spelled out to reach the items argument, which gives the list its ten entries.
const plat::DialogTemplate& StepWaTemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        889, "Parameters for Multi-Potential Steps",
        Joined({
            StepGroupControls(12, StepIdSet::A),
            Controls{
                Number(128, "No. of Cycles"),
                Number(1095, "Smpl Intv (s)"),
                List(321, "Sensitivity (A/V) :", 0, WaSensitivityEntries()),
            },
            ChannelGroupControls(),
        }))};
    return dialogTemplate;
}

// Ends after the common fields, without an electrode block; the twelve steps take set A, so step
// 12 has 1105 and 1106.
const plat::DialogTemplate& StepKiBTemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        536, "Multi-Potential Steps Parameters",
        Joined({
            StepGroupControls(12, StepIdSet::A),
            Controls{
                Number(134, "Init E (V)"),
                Number(128, "No. of Cycles"),
                Number(1095, "Smpl Intv (s)"),
                Number(139, "Quiet Time (S)"),
                List(321, "Sensitivity (A/V)"),
            },
        }))};
    return dialogTemplate;
}

// Holds the same control ids as StepKiBTemplate; the dialog id and the unit's case in "Quiet Time
// (s)" differ.
const plat::DialogTemplate& StepKiCTemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        651, "Multi-Potential Steps Parameters",
        Joined({
            StepGroupControls(12, StepIdSet::A),
            Controls{
                Number(134, "Init E (V)"),
                Number(128, "No. of Cycles"),
                Number(1095, "Smpl Intv (s)"),
                Number(139, "Quiet Time (s)"),
                List(321, "Sensitivity (A/V)"),
            },
        }))};
    return dialogTemplate;
}

// The 0 asks SecondElectrodeControls to leave out its "Step" check box, so the second electrode
// brings 522, 510 and 521. Its sensitivity list is 510, which keeps it apart from 321 in the
// common fields.
const plat::DialogTemplate& StepKoATemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        509, "Multi-Potential Steps Parameters",
        Joined({
            StepGroupControls(6, StepIdSet::A),
            Controls{
                Number(134, "Init E (V)"),
                Number(128, "No. of Cycles"),
                Number(1095, "Smpl Intv (s)"),
                Number(139, "Quiet Time (S)"),
                List(321, "Sensitivity (A/V)"),
            },
            SecondElectrodeControls(0),
        }))};
    return dialogTemplate;
}

const plat::DialogTemplate& StepZaBTemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        576, "Multi-Potental Steps Parameters",
        Joined({
            StepGroupControls(12, StepIdSet::A),
            Controls{
                Number(134, "Init E (V)"),
                Number(128, "No. of Cycles"),
                Number(1095, "Smpl Intv (s)"),
                Number(139, "Quiet Time (S)"),
                List(321, "Sensitivity (A/V)"),
            },
        }))};
    return dialogTemplate;
}

const plat::DialogTemplate& MpsTemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        361, "Multi-Potential Steps Parameters",
        Joined({
            StepGroupControls(6, StepIdSet::A),
            Controls{
                Number(134, "Init E (V)"),
                Number(128, "No. of Cycles"),
                Number(1095, "Smpl Intv (s)"),
                Number(139, "Quiet Time (S)"),
                List(321, "Sensitivity (A/V)"),
            },
        }))};
    return dialogTemplate;
}

// Carries the same controls as MpsTemplate under its own id and caption.
const plat::DialogTemplate& MpsZiTemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        465, "Multi-Potential Step Parameters",
        Joined({
            StepGroupControls(6, StepIdSet::A),
            Controls{
                Number(134, "Init E (V)"),
                Number(128, "No. of Cycles"),
                Number(1095, "Smpl Intv (s)"),
                Number(139, "Quiet Time (S)"),
                List(321, "Sensitivity (A/V)"),
            },
        }))};
    return dialogTemplate;
}

// InSteps2To6 puts the sample width fields 1211, 1212 and 1213 into steps 2, 4 and 6, while the
// dialog-wide interval 1095 is absent.
const plat::DialogTemplate& SstepTemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        439, "Special Step Functions Paramteres",
        Joined({
            StepGroupControls(6, StepIdSet::A, SampleWidths::InSteps2To6),
            Controls{
                Number(134, "Init E (V)"),
                Number(128, "No. of Cycles"),
                Number(139, "Quiet Time (S)"),
                List(321, "Sensitivity (A/V)"),
            },
        }))};
    return dialogTemplate;
}
