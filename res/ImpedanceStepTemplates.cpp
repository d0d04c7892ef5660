/*
 * Builds the parameter dialogs for impedance against potential, impedance against time and
 * electrochemical noise. Each accessor hands TechniqueTemplate a dialog id, a title and a control
 * list, and keeps the result in a function-local static that later calls return again. The
 * variants of a technique differ in their dialog id and in whether they offer the bias current
 * list. Controls with the same meaning mostly keep one id across the dialogs, such as 134 for the
 * initial potential and 321 for the sensitivity, so a changed id must be followed by the code that
 * reads it.
 */
#include "res/ImpedanceStepTemplates.h"

#include "res/StepTechniqueControls.h"

using namespace step_controls;

const plat::DialogTemplate& ImpeKiCTemplate()
{
    // Built on the first call, not at program start, so it is ready even if another file's
    // initialiser asks for it; a namespace-scope object might not be constructed yet by then. The
    // order of the entries is also the tab order.
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        642, "Impedance - Potential Parameters",
        Controls{
            Number(134, "Init E (V)"),
            Number(135, "Final E (V)"),
            Number(153, "Incr E (V)"),
            Number(154, "Amplitude (V)"),
            Number(157, "Frequency (Hz)"),
            Number(465, "Cycles (below 10 Hz)"),
            Number(139, "Quiet Time (sec)"),
            List(1338, "Bias DC Current"),
            List(321, "Sensitivity (A/V)"),
        })};
    // The reference stays valid after the call because the template has static storage duration.
    return dialogTemplate;
}

// The potential scan without the bias current list: code shared with dialogs 642 and 545 can't
// count on control 1338 being there.
const plat::DialogTemplate& ImpEKiTemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        352, "Impedance - Potential Parameters",
        Controls{
            Number(134, "Init E (V)"),
            Number(135, "Final E (V)"),
            Number(153, "Incr E (V)"),
            Number(154, "Amplitude (V)"),
            Number(157, "Frequency (Hz)"),
            Number(465, "Cycles (below 10 Hz)"),
            Number(139, "Quiet Time (sec)"),
            List(321, "Sensitivity (A/V)"),
        })};
    return dialogTemplate;
}

// Has the same controls in the same order as dialog 642; only the dialog id differs, so a change
// to one list usually belongs in both.
const plat::DialogTemplate& ImpeKiBTemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        545, "Impedance - Potential Parameters",
        Controls{
            Number(134, "Init E (V)"),
            Number(135, "Final E (V)"),
            Number(153, "Incr E (V)"),
            Number(154, "Amplitude (V)"),
            Number(157, "Frequency (Hz)"),
            Number(465, "Cycles (below 10 Hz)"),
            Number(139, "Quiet Time (sec)"),
            List(1338, "Bias DC Current"),
            List(321, "Sensitivity (A/V)"),
        })};
    return dialogTemplate;
}

// The time variant holds one potential, so Final E and Incr E give way to a sample interval (156)
// and a run time (158).
const plat::DialogTemplate& ImptKiCTemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        643, "Impedance - Time Parameters",
        Controls{
            Number(134, "Init E (V)"),
            Number(154, "Amplitude (V)"),
            Number(157, "Frequency (Hz)"),
            Number(156, "Sample Interval (sec)"),
            Number(158, "Run Time (sec)"),
            Number(465, "Cycles (below 10 Hz)"),
            Number(139, "Quiet Time (sec)"),
            List(1338, "Bias DC Current"),
            List(321, "Sensitivity (A/V)"),
        })};
    return dialogTemplate;
}

// Dialog 133 leaves out the bias current list that 643 and 544 carry. Its id doesn't clash with
// control ids such as 134, as dialogs and controls are numbered separately.
const plat::DialogTemplate& ImptKiTemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        133, "Impedance - Time Parameters",
        Controls{
            Number(134, "Init E (V)"),
            Number(154, "Amplitude (V)"),
            Number(157, "Frequency (Hz)"),
            Number(156, "Sample Interval (sec)"),
            Number(158, "Run Time (sec)"),
            Number(465, "Cycles (below 10 Hz)"),
            Number(139, "Quiet Time (sec)"),
            List(321, "Sensitivity (A/V)"),
        })};
    return dialogTemplate;
}

// Matches dialog 643 control for control, bias current list included.
const plat::DialogTemplate& ImptKibTemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        544, "Impedance - Time Parameters",
        Controls{
            Number(134, "Init E (V)"),
            Number(154, "Amplitude (V)"),
            Number(157, "Frequency (Hz)"),
            Number(156, "Sample Interval (sec)"),
            Number(158, "Run Time (sec)"),
            Number(465, "Cycles (below 10 Hz)"),
            Number(139, "Quiet Time (sec)"),
            List(1338, "Bias DC Current"),
            List(321, "Sensitivity (A/V)"),
        })};
    return dialogTemplate;
}

// Matches dialog 133 control for control, so it has no bias current list either.
const plat::DialogTemplate& ImptKoTemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        200, "Impedance - Time Parameters",
        Controls{
            Number(134, "Init E (V)"),
            Number(154, "Amplitude (V)"),
            Number(157, "Frequency (Hz)"),
            Number(156, "Sample Interval (sec)"),
            Number(158, "Run Time (sec)"),
            Number(465, "Cycles (below 10 Hz)"),
            Number(139, "Quiet Time (sec)"),
            List(321, "Sensitivity (A/V)"),
        })};
    return dialogTemplate;
}

// Has no potential, amplitude or frequency fields. Its sample interval is control 138, not the 156
// of the impedance - time dialogs, so code reading 156 finds nothing here.
const plat::DialogTemplate& EcnKiCTemplate()
{
    // Joined flattens the plain fields and the two radio groups into the one list
    // TechniqueTemplate takes. The button ids of the groups adjoin, 201 to 203 for the mode and
    // 204 to 207 for the gain, so a range over one group must stop at its own last id. The gain is
    // 10 to the power of id - 204: 206 gives 100.
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        667, "Parameters for Electrochemical Noise Measurement",
        Joined({
            Controls{
                Number(138, "Sample Interval (sec)"),
                Number(158, "Run Time (sec)"),
                Number(139, "Quiet Time (sec)"),
                List(321, "Sensitivity (A/V)"),
            },
            RadioGroupControls("Potential Gain", {{204, "1"}, {205, "10"}, {206, "100"}, {207, "1000"}}),
            RadioGroupControls("Measurement Mode", {{201, "Current"}, {202, "Potential"}, {203, "Both"}}),
        }))};
    return dialogTemplate;
}
