/*
 * Builds the differential pulse amperometry dialogs of eleven ids and serves them by id from one
 * map. The first call of DpaDialogTemplate runs MakeTemplates, which fills the map; later calls
 * only search it. Eight dialogs are spelled out as plain control lists, and three come from helper
 * functions that combine the family's fields with a block of electrode controls. The two kinds use
 * different control ids for the same quantity, so code that reads a dialog has to know which kind
 * it has. For instance, Pulse E1 is control 522 in the plain dialogs and 537 in those with an
 * electrode block.
 */
#include "res/DpaDialogTemplates.h"

#include <map>

#include "res/BlockTemplateParts.h"

namespace {

using namespace technique_template;

// Group boxes: no code addresses them; their ids only tie their controls to them.
constexpr int kGroup = 2621;

// The family's own fields where the electrode block holds the usual ids.
Controls BlockFamilyFields()
{
    // Compared with the plain dialogs, cleaning time moves from 524 to 534, pulse E1 from 522 to
    // 537, T1 from 525 to 538, E2 from 535 to 539 and T2 from 526 to 540. Cleaning E keeps 531.
    // The length of the run is given as a time in control 158, not as a number of cycles in 128.
    return {Number(134, "Initial E (V)"),      Number(531, "Cleaning E (V)"), Number(534, "Cleaning Time (sec)"),
            Number(537, "Pulse E1 (V)"),       Number(538, "Pulse T1 (sec)"), Number(539, "Pulse E2 (V)"),
            Number(540, "Pulse T2 (sec)"),     Number(158, "Running Time (sec)"), Number(139, "Quiet Time (sec)"),
            List(377, "Scales during Run"),    List(321, "Sensitivity (A/V)")};
}

// Makes the Ze and ZeA dialogs, which differ in id, caption and stepMode. That flag acts in two
// places, the label of the mode box and the extra Independent Cell check box, and both have to
// stay in step. With kIddDpaZeA (689) it is true, so the label is "Step Mode" and control 1449 is
// added; with kIddDpaZe (442) neither happens.
plat::DialogTemplate EightElectrodeTemplate(int idd, const char* caption, bool stepMode)
{
    ElectrodeBlockLayout layout;
    layout.scanLabel = "Step";
    // Sets the id of the block's all-on control for these two dialogs; FourChannelTemplate leaves
    // this setting at its default.
    layout.allOnId = 542;
    layout.modeBox = stepMode ? "Step Mode" : "";
    // The block is taken in separate parts because its controls are not added in one run: the
    // first electrode's On control has to be placed directly after the family's own fields.
    const BlockParts block = SplitBlock(layout);
    Controls controls = Join(BlockFamilyFields(), block.e1On);
    // The nesting fixes the order of the remaining parts: mode first, then the electrodes, then
    // the row for all of them. Swapping the arguments would reorder the controls of both dialogs.
    controls = Join(Join(Join(controls, block.mode), block.electrodes), block.allRow);
    // Independent Cell goes in through Framed's last argument, apart from the main controls. An
    // empty Controls stands in when there is no step mode.
    return Framed(idd, caption, controls, stepMode ? Controls{Check(1449, "Independent Cell")} : Controls{});
}

// Makes the Zu dialog only, so id and caption are fixed here instead of being parameters. Unlike
// EightElectrodeTemplate it takes the electrode block whole from ElectrodeBlockControls and
// appends it to the family's fields, with no splitting or reordering.
plat::DialogTemplate FourChannelTemplate()
{
    ElectrodeBlockLayout layout;
    layout.fullRows = 3;
    layout.scanLabel = "Step";
    layout.groupRow = false;
    layout.modeBox = "Step Mode";
    // Here the independent cell option is requested through the block's layout, whereas
    // EightElectrodeTemplate adds control 1449 itself. Adding that control by hand here too would
    // ask for the option twice.
    layout.independentCell = true;
    return Framed(kIddDpaZu, "Differential Pulse Amperometry Parameters",
                  Join(BlockFamilyFields(), ElectrodeBlockControls(layout)));
}

// Fills the map with one entry per id. Each id is written twice, once as the map key and once
// inside the template, and the two must agree, since lookups go by the key alone. A key used a
// second time would be dropped silently, because emplace leaves an existing entry untouched; the
// eleven ids in the header are all different.
std::map<int, plat::DialogTemplate> MakeTemplates()
{
    std::map<int, plat::DialogTemplate> templates;
    // The basic plain layout, on which the next four entries build: the run length is a number of
    // cycles in control 128, and control 450 opens the circuit during cleaning.
    templates.emplace(kIddDpaKiC, Framed(kIddDpaKiC, "Differential Pulse Amperometry",
                                      {
                                          Number(134, "Initial E (V)"),
                                          Number(531, "Cleaning E (V)"),
                                          Number(524, "Cleaning Time (sec)"),
                                          Number(522, "Pulse E1 (V)"),
                                          Number(525, "Pulse T1 (sec)"),
                                          Number(535, "Pulse E2 (V)"),
                                          Number(526, "Pulse T2 (sec)"),
                                          Number(128, "Number of Cycles"),
                                          Number(139, "Quiet Time (sec)"),
                                          List(377, "Scales during Run"),
                                          List(321, "Sensitivity (A/V)"),
                                          Check(450, "Open Circuit during Cleaning"),
                                      }));
    // The same twelve controls as KiC under a longer caption; a change to one of these lists does
    // not carry over to the other.
    templates.emplace(kIddDpaZi, Framed(kIddDpaZi, "Differential Pulse Amperometry Parameters",
                                      {
                                          Number(134, "Initial E (V)"),
                                          Number(531, "Cleaning E (V)"),
                                          Number(524, "Cleaning Time (sec)"),
                                          Number(522, "Pulse E1 (V)"),
                                          Number(525, "Pulse T1 (sec)"),
                                          Number(535, "Pulse E2 (V)"),
                                          Number(526, "Pulse T2 (sec)"),
                                          Number(128, "Number of Cycles"),
                                          Number(139, "Quiet Time (sec)"),
                                          List(377, "Scales during Run"),
                                          List(321, "Sensitivity (A/V)"),
                                          Check(450, "Open Circuit during Cleaning"),
                                      }));
    // Equal to the Zi entry except for the id, 194 instead of 457.
    templates.emplace(kIddDpaKi, Framed(kIddDpaKi, "Differential Pulse Amperometry Parameters",
                                      {
                                          Number(134, "Initial E (V)"),
                                          Number(531, "Cleaning E (V)"),
                                          Number(524, "Cleaning Time (sec)"),
                                          Number(522, "Pulse E1 (V)"),
                                          Number(525, "Pulse T1 (sec)"),
                                          Number(535, "Pulse E2 (V)"),
                                          Number(526, "Pulse T2 (sec)"),
                                          Number(128, "Number of Cycles"),
                                          Number(139, "Quiet Time (sec)"),
                                          List(377, "Scales during Run"),
                                          List(321, "Sensitivity (A/V)"),
                                          Check(450, "Open Circuit during Cleaning"),
                                      }));
    // Adds an external trigger box as control 451, because 450 is already taken by the open
    // circuit option. It is passed in Framed's last argument, apart from the main fields.
    templates.emplace(kIddDpaZaB, Framed(kIddDpaZaB, "Differential Pulse Amperometry Parameters",
                                      {
                                          Number(134, "Initial E (V)"),
                                          Number(531, "Cleaning E (V)"),
                                          Number(524, "Cleaning Time (sec)"),
                                          Number(522, "Pulse E1 (V)"),
                                          Number(525, "Pulse T1 (sec)"),
                                          Number(535, "Pulse E2 (V)"),
                                          Number(526, "Pulse T2 (sec)"),
                                          Number(128, "Number of Cycles"),
                                          Number(139, "Quiet Time (sec)"),
                                          List(377, "Scales during Run"),
                                          List(321, "Sensitivity (A/V)"),
                                          Check(450, "Open Circuit during Cleaning"),
                                      },
                                      {Check(451, "External Trigger Start")}));
    // Extends the basic layout with a second electrode. The group box is listed before the
    // controls that name kGroup as their group. The On and Pulse boxes travel in Framed's last
    // argument and therefore repeat kGroup to remain tied to the box. Control 538 is the Pulse
    // check box here but the Pulse T1 number in the dialogs with an electrode block, so an id must
    // be read together with its dialog.
    templates.emplace(kIddDpaZaC, Framed(kIddDpaZaC, "Differential Pulse Amperometry Parameters",
                                      {
                                          Number(134, "Initial E (V)"),
                                          Number(531, "Cleaning E (V)"),
                                          Number(524, "Cleaning Time (sec)"),
                                          Number(522, "Pulse E1 (V)"),
                                          Number(525, "Pulse T1 (sec)"),
                                          Number(535, "Pulse E2 (V)"),
                                          Number(526, "Pulse T2 (sec)"),
                                          Number(128, "Number of Cycles"),
                                          Number(139, "Quiet Time (sec)"),
                                          List(377, "Scales during Run"),
                                          List(321, "Sensitivity (A/V)"),
                                          Check(450, "Open Circuit during Cleaning"),
                                          Group(kGroup, "Electrode 2"),
                                          Number(1416, "Potential (V)", kGroup),
                                          List(510, "Sensitivity (A/V)", kGroup),
                                      },
                                      {Check(521, "On", kGroup), Check(538, "Pulse", kGroup)}));
    // Replaces the number of cycles with a running time in control 158 and has no check box 450.
    // The pulse fields still use the plain ids, such as 522 for E1.
    templates.emplace(kIddDpaZo, Framed(kIddDpaZo, "Parameters for Differential Pulse Amperometry",
                                      {
                                          Number(134, "Initial E (V)"),
                                          Number(531, "Cleaning E (V)"),
                                          Number(524, "Cleaning Time (sec)"),
                                          Number(522, "Pulse E1 (V)"),
                                          Number(525, "Pulse T1 (sec)"),
                                          Number(535, "Pulse E2 (V)"),
                                          Number(526, "Pulse T2 (sec)"),
                                          Number(158, "Running Time (sec)"),
                                          Number(139, "Quiet Time (sec)"),
                                          List(377, "Scales during Run"),
                                          List(321, "Sensitivity (A/V)"),
                                      }));
    // Control 450 means External Trigger Start in this dialog, not the open circuit option it
    // stands for in KiC, Zi, Ki, ZaB and ZaC. The running time 158 is handed over separately as
    // Framed's last argument, so it is not among the main fields as it is in Zo.
    templates.emplace(kIddDpaKu, Framed(kIddDpaKu, "Differential Pulse Amperometry Parameters",
                                      {
                                          Number(134, "Initial E (V)"),
                                          Number(531, "Cleaning E (V)"),
                                          Number(524, "Cleaning Time (sec)"),
                                          Number(522, "Pulse E1 (V)"),
                                          Number(525, "Pulse T1 (sec)"),
                                          Number(535, "Pulse E2 (V)"),
                                          Number(526, "Pulse T2 (sec)"),
                                          Number(139, "Quiet Time (sec)"),
                                          List(377, "Scales during Run"),
                                          List(321, "Sensitivity (A/V)"),
                                          Check(450, "External Trigger Start"),
                                      },
                                      {Number(158, "Running Time (sec)")}));
    // Repeats the Ku entry under id 315, including the changed meaning of control 450.
    templates.emplace(kIddDpaZa, Framed(kIddDpaZa, "Differential Pulse Amperometry Parameters",
                                      {
                                          Number(134, "Initial E (V)"),
                                          Number(531, "Cleaning E (V)"),
                                          Number(524, "Cleaning Time (sec)"),
                                          Number(522, "Pulse E1 (V)"),
                                          Number(525, "Pulse T1 (sec)"),
                                          Number(535, "Pulse E2 (V)"),
                                          Number(526, "Pulse T2 (sec)"),
                                          Number(139, "Quiet Time (sec)"),
                                          List(377, "Scales during Run"),
                                          List(321, "Sensitivity (A/V)"),
                                          Check(450, "External Trigger Start"),
                                      },
                                      {Number(158, "Running Time (sec)")}));
    // The final argument is stepMode: false here for Ze, true on the next line for ZeA.
    templates.emplace(kIddDpaZe, EightElectrodeTemplate(kIddDpaZe, "Parameters for Differential Pulse Amperometry", false));
    templates.emplace(kIddDpaZeA, EightElectrodeTemplate(kIddDpaZeA, "Differential Pulse Amperometry Parameters", true));
    templates.emplace(kIddDpaZu, FourChannelTemplate());
    return templates;
}

}  // namespace

// Looks the id up in the map and returns a reference to the stored template. No entry is added or
// removed once the map is built, so the reference stays good for as long as the map exists.
// Passing 442, for example, returns the dialog made by EightElectrodeTemplate without step mode,
// whereas 637, an id of the Ddpa family, is not a key and throws.
const plat::DialogTemplate& DpaDialogTemplate(int idd)
{
    // Built on the first call, which avoids any dependence on the order in which source files
    // initialise their globals. The language also guarantees that threads calling at the same time
    // build it only once. Should MakeTemplates throw, the next call tries again.
    static const std::map<int, plat::DialogTemplate> templates = MakeTemplates();
    // The map is const, so operator[] is not available; at() reports an unknown id instead of
    // inserting an empty template.
    return templates.at(idd);
}
