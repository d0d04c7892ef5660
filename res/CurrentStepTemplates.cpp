/*
 * Supplies the parameter dialogs for the current ramp and the multi-current steps. Each accessor
 * builds its template on the first call, from field helpers in step_controls, and returns the same
 * object afterwards. The ramp dialogs list their fields directly, while the step dialogs join a
 * shared group of current steps with a few fields of their own.
 */
#include "res/CurrentStepTemplates.h"

#include "res/StepTechniqueControls.h"

using namespace step_controls;

// The four ramp dialogs have the same caption and the same six fields with the same ids; only the
// dialog id differs, 712 here. A field added to one normally belongs in all four.
const plat::DialogTemplate& CpcrZaCTemplate()
{
    // A function-local static is initialised once, even if two threads make the first call
    // together, and does not depend on the order in which source files are initialised.
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        712, "Chronopotentiometry with Current Ramp Parameters",
        Controls{
            Number(449, "Initial Current (A)"),
            Number(450, "Final Current (A)"),
            Number(137, "Current Scan Rate (A/s)"),
            Number(149, "High E Limit (V)"),
            Number(150, "Low E Limit (V)"),
            Number(138, "Data Storage Intvl (sec)"),
        })};
    return dialogTemplate;
}

// Dialog 470, with the ramp fields of 712.
const plat::DialogTemplate& CpcrZiTemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        470, "Chronopotentiometry with Current Ramp Parameters",
        Controls{
            Number(449, "Initial Current (A)"),
            Number(450, "Final Current (A)"),
            Number(137, "Current Scan Rate (A/s)"),
            Number(149, "High E Limit (V)"),
            Number(150, "Low E Limit (V)"),
            Number(138, "Data Storage Intvl (sec)"),
        })};
    return dialogTemplate;
}

// Dialog 186. Note that 450 is the final current in these dialogs.
const plat::DialogTemplate& CpcrKiTemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        186, "Chronopotentiometry with Current Ramp Parameters",
        Controls{
            Number(449, "Initial Current (A)"),
            Number(450, "Final Current (A)"),
            Number(137, "Current Scan Rate (A/s)"),
            Number(149, "High E Limit (V)"),
            Number(150, "Low E Limit (V)"),
            Number(138, "Data Storage Intvl (sec)"),
        })};
    return dialogTemplate;
}

// Dialog 577, the last of the four alike.
const plat::DialogTemplate& CpcrZaBTemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        577, "Chronopotentiometry with Current Ramp Parameters",
        Controls{
            Number(449, "Initial Current (A)"),
            Number(450, "Final Current (A)"),
            Number(137, "Current Scan Rate (A/s)"),
            Number(149, "High E Limit (V)"),
            Number(150, "Low E Limit (V)"),
            Number(138, "Data Storage Intvl (sec)"),
        })};
    return dialogTemplate;
}

// Joined puts the current steps first and the limits, cycle count and sampling interval after
// them.
const plat::DialogTemplate& CpcsZaCTemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        714, "Multi-Current Steps Parameters",
        Joined({
            CurrentStepGroupControls(),
            Controls{
                Number(149, "High E Limit (V)"),
                Number(150, "Low E Limit (V)"),
                Number(128, "No. of Cycles"),
                Number(1095, "Smpl Intv (s)"),
            },
        }))};
    return dialogTemplate;
}

// Dialog 512, with the same content as 714 and 573.
const plat::DialogTemplate& CpcsTemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        512, "Multi-Current Steps Parameters",
        Joined({
            CurrentStepGroupControls(),
            Controls{
                Number(149, "High E Limit (V)"),
                Number(150, "Low E Limit (V)"),
                Number(128, "No. of Cycles"),
                Number(1095, "Smpl Intv (s)"),
            },
        }))};
    return dialogTemplate;
}

// The one step dialog that also has the channel group, and whose limit labels end in a colon. The
// ids of the shared fields are unchanged, so code that reads them by id works for it too.
const plat::DialogTemplate& CpcsWaTemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        890, "Parameters for Multi-Current Steps",
        Joined({
            CurrentStepGroupControls(),
            Controls{
                Number(149, "High E Limit (V) :"),
                Number(150, "Low E Limit (V) :"),
                Number(128, "No. of Cycles"),
                Number(1095, "Smpl Intv (s)"),
            },
            ChannelGroupControls(),
        }))};
    return dialogTemplate;
}

// Dialog 573; keep its fields in step with 512 and 714.
const plat::DialogTemplate& CpcsZaBTemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        573, "Multi-Current Steps Parameters",
        Joined({
            CurrentStepGroupControls(),
            Controls{
                Number(149, "High E Limit (V)"),
                Number(150, "Low E Limit (V)"),
                Number(128, "No. of Cycles"),
                Number(1095, "Smpl Intv (s)"),
            },
        }))};
    return dialogTemplate;
}
