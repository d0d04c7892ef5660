/*
 * Builds the parameter dialogs for chronopotentiometry, one function per template. Each function
 * passes a template number, a caption and joined groups of controls to TechniqueTemplate and keeps
 * the result in a function-local static. All twelve share nine controls, with the ids 449, 450,
 * 149, 150, 524, 525, 377, 138 and 128, and the radio pair 201 and 202. They differ in hold times,
 * some labels and the options placed at the end. Because the ids repeat from template to template,
 * an id identifies a control only within one dialog.
 */
#include "res/ChronopotentiometryTemplates.h"

#include "res/StepTechniqueControls.h"

using namespace step_controls;

// Hold times 1550 and 1551 each sit directly after the limit they belong to, and two check boxes
// close the dialog. The 0.0005 s and 0.005 s thresholds are label text only: this function neither
// checks the sample interval nor disables a box.
const plat::DialogTemplate& CpKaBTemplate()
{
    // The static is initialised on the first call, and the language makes concurrent first calls
    // wait for it. Later calls skip the whole expression, so a label built here can't follow
    // anything that changes at run time. If the initialiser throws, the static stays unbuilt and
    // the next call tries again.
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        777, "Chronopotentiometry Parameters",
        Joined({
            Controls{
                Number(449, "Cathodic Current (A)"),
                Number(450, "Anodic Current (A)"),
                Number(149, "High E Limit (V)"),
                Number(1550, "High E Hold Time (sec)"),
                Number(150, "Low E Limit (V)"),
                Number(1551, "Low E Hold time (sec)"),
                Number(524, "Cathodic Time (sec)"),
                Number(525, "Anodic Time (sec)"),
                List(377, "Initial Polarity"),
                Number(138, "Data Storage Intvl (sec)"),
                Number(128, "Number of Segments"),
            },
            RadioGroupControls("Current Switching Priority", {{201, "Potential"}, {202, "Time"}}),
            Controls{
                Check(1062, "Auxiliary Signal Recording When Sample Interval >= 0.0005 s"),
                Check(1113, "QCM On if Sample Interval >= 0.005s"),
            },
        }))};
    // The reference stays valid after the return because the object is static; it ends only when
    // statics are destroyed at program exit. The other functions here rely on the same rule.
    return dialogTemplate;
}

// The plain set: the nine shared controls and the switching priority, with neither hold times nor
// recording options. It is a useful baseline when comparing the other templates.
const plat::DialogTemplate& CpZiTemplate()
{
    // The first argument differs in each of the twelve functions, while eleven of them share one
    // caption, so the number and not the caption tells the templates apart.
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        469, "Chronopotentiometry Parameters",
        Joined({
            Controls{
                Number(449, "Cathodic Current (A)"),
                Number(450, "Anodic Current (A)"),
                Number(149, "High E Limit (V)"),
                Number(150, "Low E Limit (V)"),
                Number(524, "Cathdic Time (sec)"),
                Number(525, "Anodic Time (sec)"),
                List(377, "Initial Polarity"),
                Number(138, "Data Storage Intvl (sec)"),
                Number(128, "Number of Segments"),
            },
            RadioGroupControls("Current Switching Priority", {{201, "Potential"}, {202, "Time"}}),
        }))};
    return dialogTemplate;
}

// Takes the controls of CpZiTemplate in the same order and adds check box 1062 after the radio
// pair. Its label says 0.005 s, ten times the 0.0005 s in CpKaBTemplate, so this text can't be
// shared between the two.
const plat::DialogTemplate& CpZiATemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        600, "Chronopotentiometry Parameters",
        Joined({
            Controls{
                Number(449, "Cathodic Current (A)"),
                Number(450, "Anodic Current (A)"),
                Number(149, "High E Limit (V)"),
                Number(150, "Low E Limit (V)"),
                Number(524, "Cathdic Time (sec)"),
                Number(525, "Anodic Time (sec)"),
                List(377, "Initial Polarity"),
                Number(138, "Data Storage Intvl (sec)"),
                Number(128, "Number of Segments"),
            },
            RadioGroupControls("Current Switching Priority", {{201, "Potential"}, {202, "Time"}}),
            Controls{
                Check(1062, "Auxiliary Signal Recording When Sample Interval >= 0.005 s"),
            },
        }))};
    return dialogTemplate;
}

// Uses the same ids as the other templates for currents and times but words them as charging and
// discharging, so code that goes by id is unaffected by the wording. It has the hold times 1550
// and 1551, and it is the one template here that ends with ChannelGroupControls.
const plat::DialogTemplate& CpWaTemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        802, "Chronopotentiometry Parameters",
        Joined({
            Controls{
                Number(449, "Discharging Current (A)"),
                Number(450, "Charging Current (A)"),
                Number(149, "High E Limit (V)"),
                Number(1550, "High E Hold Time (sec)"),
                Number(150, "Low E Limit (V)"),
                Number(1551, "Low E Hold Time (sec)"),
                Number(524, "Charge Time (sec)"),
                Number(525, "Discharge Time (sec)"),
                List(377, "Initial Polarity"),
                Number(138, "Data Storage Intvl (sec)"),
                Number(128, "Number of Segments"),
            },
            RadioGroupControls("Current Switching Priority", {{201, "Potential"}, {202, "Time"}}),
            ChannelGroupControls(),
        }))};
    return dialogTemplate;
}

// The plain set plus check box 1113. There is no box 1062 here, so code that reads the recording
// option must allow for its absence.
const plat::DialogTemplate& CpKaTemplate()
{
    // The number 377 appears twice in this template, here as the template number and below as the
    // id of the polarity list. They are separate uses, so changing one does not call for changing
    // the other.
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        377, "Chronopotentiometry Parameters",
        Joined({
            Controls{
                Number(449, "Cathodic Current (A)"),
                Number(450, "Anodic Current (A)"),
                Number(149, "High E Limit (V)"),
                Number(150, "Low E Limit (V)"),
                Number(524, "Cathdic Time (sec)"),
                Number(525, "Anodic Time (sec)"),
                List(377, "Initial Polarity"),
                Number(138, "Data Storage Intvl (sec)"),
                Number(128, "Number of Segments"),
            },
            RadioGroupControls("Current Switching Priority", {{201, "Potential"}, {202, "Time"}}),
            Controls{
                Check(1113, "QCM On if Sample Interval >= 0.005s"),
            },
        }))};
    return dialogTemplate;
}

// Extends CpKaTemplate with box 1062, placed ahead of box 1113. Both labels give 0.005 s, but they
// are separate strings and have to be edited separately.
const plat::DialogTemplate& CpKaATemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        586, "Chronopotentiometry Parameters",
        Joined({
            Controls{
                Number(449, "Cathodic Current (A)"),
                Number(450, "Anodic Current (A)"),
                Number(149, "High E Limit (V)"),
                Number(150, "Low E Limit (V)"),
                Number(524, "Cathdic Time (sec)"),
                Number(525, "Anodic Time (sec)"),
                List(377, "Initial Polarity"),
                Number(138, "Data Storage Intvl (sec)"),
                Number(128, "Number of Segments"),
            },
            RadioGroupControls("Current Switching Priority", {{201, "Potential"}, {202, "Time"}}),
            Controls{
                Check(1062, "Auxiliary Signal Recording When Sample Interval >= 0.005 s"),
                Check(1113, "QCM On if Sample Interval >= 0.005s"),
            },
        }))};
    return dialogTemplate;
}

// Holds the same control ids in the same order as CpZiTemplate, under its own template number.
// That number, 150, is also the id of the low limit field below; the two are unrelated uses.
const plat::DialogTemplate& CpKiTemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        150, "Chronopotentiometry Parameters",
        Joined({
            Controls{
                Number(449, "Cathodic Current (A)"),
                Number(450, "Anodic Current (A)"),
                Number(149, "High E Limit (V)"),
                Number(150, "Low E Limit (V)"),
                Number(524, "Cathodic Time (sec)"),
                Number(525, "Anodic Time (sec)"),
                List(377, "Initial Polarity"),
                Number(138, "Data Storage Intvl (sec)"),
                Number(128, "Number of Segments"),
            },
            RadioGroupControls("Current Switching Priority", {{201, "Potential"}, {202, "Time"}}),
        }))};
    return dialogTemplate;
}

// The one template with its caption worded differently, so a search for the common caption misses
// it. Its control ids and their order match CpZiATemplate.
const plat::DialogTemplate& CpKiaTemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        447, "Parameters of Chronopotentiometry",
        Joined({
            Controls{
                Number(449, "Cathodic Current (A)"),
                Number(450, "Anodic Current (A)"),
                Number(149, "High E Limit (V)"),
                Number(150, "Low E Limit (V)"),
                Number(524, "Cathodic Time (sec)"),
                Number(525, "Anodic Time (sec)"),
                List(377, "Initial Polarity"),
                Number(138, "Data Storage Intvl (sec)"),
                Number(128, "Number of Segments"),
            },
            RadioGroupControls("Current Switching Priority", {{201, "Potential"}, {202, "Time"}}),
            Controls{
                Check(1062, "Auxiliary Signal Recording When Sample Interval >= 0.005 s"),
            },
        }))};
    return dialogTemplate;
}

const plat::DialogTemplate& CpKiBTemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        530, "Chronopotentiometry Parameters",
        Joined({
            Controls{
                Number(449, "Cathodic Current (A)"),
                Number(450, "Anodic Current (A)"),
                Number(149, "High E Limit (V)"),
                Number(150, "Low E Limit (V)"),
                Number(524, "Cathodic Time (sec)"),
                Number(525, "Anodic Time (sec)"),
                List(377, "Initial Polarity"),
                Number(138, "Data Storage Intvl (sec)"),
                Number(128, "Number of Segments"),
            },
            RadioGroupControls("Current Switching Priority", {{201, "Potential"}, {202, "Time"}}),
            Controls{
                Check(1062, "Auxiliary Signal Recording When Sample Interval >= 0.0005 s"),
            },
        }))};
    return dialogTemplate;
}

// Adds the two hold times to the set of CpKiBTemplate. Seen from CpKaBTemplate, it is the same
// list of ids without box 1113.
const plat::DialogTemplate& CpKiCTemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        760, "Chronopotentiometry Parameters",
        Joined({
            Controls{
                Number(449, "Cathodic Current (A)"),
                Number(450, "Anodic Current (A)"),
                Number(149, "High E Limit (V)"),
                Number(1550, "High E Hold Time (sec)"),
                Number(150, "Low E Limit (V)"),
                Number(1551, "Low E Hold time (sec)"),
                Number(524, "Cathodic Time (sec)"),
                Number(525, "Anodic Time (sec)"),
                List(377, "Initial Polarity"),
                Number(138, "Data Storage Intvl (sec)"),
                Number(128, "Number of Segments"),
            },
            RadioGroupControls("Current Switching Priority", {{201, "Potential"}, {202, "Time"}}),
            Controls{
                Check(1062, "Auxiliary Signal Recording When Sample Interval >= 0.0005 s"),
            },
        }))};
    return dialogTemplate;
}

// Again the plain set plus box 1062, here with 0.01 s in the label, the largest interval that any
// of these templates names for that box.
const plat::DialogTemplate& CpZaBTemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        572, "Chronopotentiometry Parameters",
        Joined({
            Controls{
                Number(449, "Cathodic Current (A)"),
                Number(450, "Anodic Current (A)"),
                Number(149, "High E Limit (V)"),
                Number(150, "Low E Limit (V)"),
                Number(524, "Cathodic Time (sec)"),
                Number(525, "Anodic Time (sec)"),
                List(377, "Initial Polarity"),
                Number(138, "Data Storage Intvl (sec)"),
                Number(128, "Number of Segments"),
            },
            RadioGroupControls("Current Switching Priority", {{201, "Potential"}, {202, "Time"}}),
            Controls{
                Check(1062, "Auxiliary Signal Recording When Sample Interval >= 0.01 s"),
            },
        }))};
    return dialogTemplate;
}

// Offers the auxiliary signal as a choice of three, radio buttons 203 to 205, where other
// templates have the single check box 1062. Code that looks for 1062 finds no such control here,
// and "No" is an explicit button rather than an unticked box. The hold times are present as well.
const plat::DialogTemplate& CpZaCTemplate()
{
    static const plat::DialogTemplate dialogTemplate{TechniqueTemplate(
        713, "Chronopotentiometry Parameters",
        Joined({
            Controls{
                Number(449, "Cathodic Current (A)"),
                Number(450, "Anodic Current (A)"),
                Number(149, "High E Limit (V)"),
                Number(1550, "High E Hold Time (sec)"),
                Number(150, "Low E Limit (V)"),
                Number(1551, "Low E Hold time (sec)"),
                Number(524, "Cathodic Time (sec)"),
                Number(525, "Anodic Time (sec)"),
                List(377, "Initial Polarity"),
                Number(138, "Data Storage Intvl (sec)"),
                Number(128, "Number of Segments"),
            },
            RadioGroupControls("Current Switching Priority", {{201, "Potential"}, {202, "Time"}}),
            RadioGroupControls("Auxiliary Signal Recording When Sample Interval >= 0.0005 s", {{203, "No"}, {204, "Ext Voltage"}, {205, "Current Control"}}),
        }))};
    return dialogTemplate;
}
