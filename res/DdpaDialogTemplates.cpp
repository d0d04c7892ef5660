/*
 * Builds seven variants of the double differential pulse amperometry dialog and looks them up by
 * dialog id. The first lookup runs MakeTemplates, which fills a map with all the variants, and
 * later lookups read that same map. The variants share one core of controls for two pulse
 * sequences and differ in caption, in cycles or running time, and in their check boxes. Some
 * control ids change meaning between variants, so the dialog id has to be known before a control
 * is read.
 */
#include "res/DdpaDialogTemplates.h"

#include <map>

#include "res/TechniqueTemplateParts.h"

namespace {

using namespace technique_template;

// Group boxes: no code addresses them; their ids only tie their controls to them.
constexpr int kFirstGroup = 2631;
// Both numbers must stay clear of the control ids used below. A control names its box by passing
// one of these as its last argument; a control without it, such as Init E, belongs to neither box.
constexpr int kSecondGroup = 2634;

// Writes each variant out in full, so a change to the common fields has to be repeated in all
// seven blocks. The dialog id appears twice in each block, as the map key and as the first
// argument of Framed, and the two must agree, or a lookup would return a template made for another
// dialog. A key that is already present makes emplace keep the old entry and drop the new one
// without an error.
std::map<int, plat::DialogTemplate> MakeTemplates()
{
    std::map<int, plat::DialogTemplate> templates;
    // The second sequence repeats the first under shifted ids. Potentials move up by one: 531 to
    // 532, 522 to 523 and 535 to 536. Times move up by three: 524 to 527, 525 to 528 and 526 to
    // 529. The open circuit boxes are 450 and 452. The numbering in the labels runs on through
    // both sequences, so Pulse E3 is the first pulse of the second one. Both cleaning times have
    // the same label, and only the id and the group box tell them apart.
    templates.emplace(kIddDdpaKiC, Framed(kIddDdpaKiC, "Double Differential Pulse Amperometry",
                                      {
                                          Group(kFirstGroup, "First DPA"),
                                          Number(531, "Cleaning E1 (V)", kFirstGroup),
                                          Number(524, "Cleaning Time (sec)", kFirstGroup),
                                          Number(522, "Pulse E1 (V)", kFirstGroup),
                                          Number(525, "Pulse T1 (sec)", kFirstGroup),
                                          Number(535, "Pulse E2 (V)", kFirstGroup),
                                          Number(526, "Pulse T2 (sec)", kFirstGroup),
                                          Check(450, "Open Circuit during Cleaning", kFirstGroup),
                                          Group(kSecondGroup, "Second DPA"),
                                          Number(532, "Cleaning E2 (V)", kSecondGroup),
                                          Number(527, "Cleaning Time (sec)", kSecondGroup),
                                          Number(523, "Pulse E3 (V)", kSecondGroup),
                                          Number(528, "Pulse T3 (sec)", kSecondGroup),
                                          Number(536, "Pulse E4 (V)", kSecondGroup),
                                          Number(529, "Pulse T4 (sec)", kSecondGroup),
                                          Check(452, "Open Circuit during Cleaning", kSecondGroup),
                                          Number(134, "Init E (V)"),
                                          Number(128, "Number of Cycles"),
                                          Number(139, "Quiet Time (sec)"),
                                          List(377, "Scales during Run"),
                                          List(321, "Sensitivity (A/V)"),
                                      }));
    // Has the same controls and ids as the kIddDdpaKiC block; only the dialog id and the caption
    // differ. Code that reads the fields of one can therefore read the other by the same ids.
    templates.emplace(kIddDdpaZi, Framed(kIddDdpaZi, "Double Differential Pulse Amperometry Parameters",
                                      {
                                          Group(kFirstGroup, "First DPA"),
                                          Number(531, "Cleaning E1 (V)", kFirstGroup),
                                          Number(524, "Cleaning Time (sec)", kFirstGroup),
                                          Number(522, "Pulse E1 (V)", kFirstGroup),
                                          Number(525, "Pulse T1 (sec)", kFirstGroup),
                                          Number(535, "Pulse E2 (V)", kFirstGroup),
                                          Number(526, "Pulse T2 (sec)", kFirstGroup),
                                          Check(450, "Open Circuit during Cleaning", kFirstGroup),
                                          Group(kSecondGroup, "Second DPA"),
                                          Number(532, "Cleaning E2 (V)", kSecondGroup),
                                          Number(527, "Cleaning Time (sec)", kSecondGroup),
                                          Number(523, "Pulse E3 (V)", kSecondGroup),
                                          Number(528, "Pulse T3 (sec)", kSecondGroup),
                                          Number(536, "Pulse E4 (V)", kSecondGroup),
                                          Number(529, "Pulse T4 (sec)", kSecondGroup),
                                          Check(452, "Open Circuit during Cleaning", kSecondGroup),
                                          Number(134, "Init E (V)"),
                                          Number(128, "Number of Cycles"),
                                          Number(139, "Quiet Time (sec)"),
                                          List(377, "Scales during Run"),
                                          List(321, "Sensitivity (A/V)"),
                                      }));
    // Ends the run by time and not by count: Running Time, id 158, stands where the variants above
    // have Number of Cycles, id 128. The two have different ids as well as different units, so a
    // value cannot be carried over from one to the other. The open circuit boxes 450 and 452 are
    // absent, and code that handles several variants has to allow for that.
    templates.emplace(kIddDdpaZo, Framed(kIddDdpaZo, "Parameters for Double Differential Pulse Amperometry",
                                      {
                                          Group(kFirstGroup, "First DPA"),
                                          Number(531, "Cleaning E1 (V)", kFirstGroup),
                                          Number(524, "Cleaning Time (sec)", kFirstGroup),
                                          Number(522, "Pulse E1 (V)", kFirstGroup),
                                          Number(525, "Pulse T1 (sec)", kFirstGroup),
                                          Number(535, "Pulse E2 (V)", kFirstGroup),
                                          Number(526, "Pulse T2 (sec)", kFirstGroup),
                                          Group(kSecondGroup, "Second DPA"),
                                          Number(532, "Cleaning E2 (V)", kSecondGroup),
                                          Number(527, "Cleaning Time (sec)", kSecondGroup),
                                          Number(523, "Pulse E3 (V)", kSecondGroup),
                                          Number(528, "Pulse T3 (sec)", kSecondGroup),
                                          Number(536, "Pulse E4 (V)", kSecondGroup),
                                          Number(529, "Pulse T4 (sec)", kSecondGroup),
                                          Number(134, "Init E (V)"),
                                          Number(158, "Running Time (sec)"),
                                          Number(139, "Quiet Time (sec)"),
                                          List(377, "Scales during Run"),
                                          List(321, "Sensitivity (A/V)"),
                                      }));
    // Returns to the cycle count and the open circuit boxes, with the same caption and controls as
    // the kIddDdpaKiC block. Both blocks are needed because each dialog id has its own map entry.
    templates.emplace(kIddDdpaKi, Framed(kIddDdpaKi, "Double Differential Pulse Amperometry",
                                      {
                                          Group(kFirstGroup, "First DPA"),
                                          Number(531, "Cleaning E1 (V)", kFirstGroup),
                                          Number(524, "Cleaning Time (sec)", kFirstGroup),
                                          Number(522, "Pulse E1 (V)", kFirstGroup),
                                          Number(525, "Pulse T1 (sec)", kFirstGroup),
                                          Number(535, "Pulse E2 (V)", kFirstGroup),
                                          Number(526, "Pulse T2 (sec)", kFirstGroup),
                                          Check(450, "Open Circuit during Cleaning", kFirstGroup),
                                          Group(kSecondGroup, "Second DPA"),
                                          Number(532, "Cleaning E2 (V)", kSecondGroup),
                                          Number(527, "Cleaning Time (sec)", kSecondGroup),
                                          Number(523, "Pulse E3 (V)", kSecondGroup),
                                          Number(528, "Pulse T3 (sec)", kSecondGroup),
                                          Number(536, "Pulse E4 (V)", kSecondGroup),
                                          Number(529, "Pulse T4 (sec)", kSecondGroup),
                                          Check(452, "Open Circuit during Cleaning", kSecondGroup),
                                          Number(134, "Init E (V)"),
                                          Number(128, "Number of Cycles"),
                                          Number(139, "Quiet Time (sec)"),
                                          List(377, "Scales during Run"),
                                          List(321, "Sensitivity (A/V)"),
                                      }));
    // Id 450 means something else here: it is the external trigger box, outside both groups, while
    // in the variants with cleaning boxes it is the open circuit choice of the first sequence.
    // Reading 450 without checking the dialog would turn a trigger setting into a cleaning
    // setting. The run length is again a time, id 158.
    templates.emplace(kIddDdpaKu, Framed(kIddDdpaKu, "Double Differential Pulse Amperometry Parameters",
                                      {
                                          Group(kFirstGroup, "First DPA"),
                                          Number(531, "Cleaning E1 (V)", kFirstGroup),
                                          Number(524, "Cleaning Time (sec)", kFirstGroup),
                                          Number(522, "Pulse E1 (V)", kFirstGroup),
                                          Number(525, "Pulse T1 (sec)", kFirstGroup),
                                          Number(535, "Pulse E2 (V)", kFirstGroup),
                                          Number(526, "Pulse T2 (sec)", kFirstGroup),
                                          Group(kSecondGroup, "Second DPA"),
                                          Number(532, "Cleaning E2 (V)", kSecondGroup),
                                          Number(527, "Cleaning Time (sec)", kSecondGroup),
                                          Number(523, "Pulse E3 (V)", kSecondGroup),
                                          Number(528, "Pulse T3 (sec)", kSecondGroup),
                                          Number(536, "Pulse E4 (V)", kSecondGroup),
                                          Number(529, "Pulse T4 (sec)", kSecondGroup),
                                          Number(134, "Init E (V)"),
                                          Number(158, "Running Time (sec)"),
                                          Number(139, "Quiet Time (sec)"),
                                          List(377, "Scales during Run"),
                                          List(321, "Sensitivity (A/V)"),
                                          Check(450, "External Trigger Start"),
                                      }));
    // Matches the kIddDdpaKu block in caption, controls and ids, including 450 as the trigger box.
    // A change to the meaning of an id in one of them has to be made in the other too if the same
    // code is to read both.
    templates.emplace(kIddDdpaZa, Framed(kIddDdpaZa, "Double Differential Pulse Amperometry Parameters",
                                      {
                                          Group(kFirstGroup, "First DPA"),
                                          Number(531, "Cleaning E1 (V)", kFirstGroup),
                                          Number(524, "Cleaning Time (sec)", kFirstGroup),
                                          Number(522, "Pulse E1 (V)", kFirstGroup),
                                          Number(525, "Pulse T1 (sec)", kFirstGroup),
                                          Number(535, "Pulse E2 (V)", kFirstGroup),
                                          Number(526, "Pulse T2 (sec)", kFirstGroup),
                                          Group(kSecondGroup, "Second DPA"),
                                          Number(532, "Cleaning E2 (V)", kSecondGroup),
                                          Number(527, "Cleaning Time (sec)", kSecondGroup),
                                          Number(523, "Pulse E3 (V)", kSecondGroup),
                                          Number(528, "Pulse T3 (sec)", kSecondGroup),
                                          Number(536, "Pulse E4 (V)", kSecondGroup),
                                          Number(529, "Pulse T4 (sec)", kSecondGroup),
                                          Number(134, "Init E (V)"),
                                          Number(158, "Running Time (sec)"),
                                          Number(139, "Quiet Time (sec)"),
                                          List(377, "Scales during Run"),
                                          List(321, "Sensitivity (A/V)"),
                                          Check(450, "External Trigger Start"),
                                      }));
    // Offers the open circuit boxes and the external trigger together. Since 450 and 452 are taken
    // by the cleaning choices, the trigger gets 451 here, not 450 as in the kIddDdpaKu and
    // kIddDdpaZa blocks. It is also handed to Framed in a separate list after the main controls,
    // where those two blocks keep it at the end of the main list.
    templates.emplace(kIddDdpaZaB, Framed(kIddDdpaZaB, "Double Differential Pulse Amperometry",
                                      {
                                          Group(kFirstGroup, "First DPA"),
                                          Number(531, "Cleaning E1 (V)", kFirstGroup),
                                          Number(524, "Cleaning Time (sec)", kFirstGroup),
                                          Number(522, "Pulse E1 (V)", kFirstGroup),
                                          Number(525, "Pulse T1 (sec)", kFirstGroup),
                                          Number(535, "Pulse E2 (V)", kFirstGroup),
                                          Number(526, "Pulse T2 (sec)", kFirstGroup),
                                          Check(450, "Open Circuit during Cleaning", kFirstGroup),
                                          Group(kSecondGroup, "Second DPA"),
                                          Number(532, "Cleaning E2 (V)", kSecondGroup),
                                          Number(527, "Cleaning Time (sec)", kSecondGroup),
                                          Number(523, "Pulse E3 (V)", kSecondGroup),
                                          Number(528, "Pulse T3 (sec)", kSecondGroup),
                                          Number(536, "Pulse E4 (V)", kSecondGroup),
                                          Number(529, "Pulse T4 (sec)", kSecondGroup),
                                          Check(452, "Open Circuit during Cleaning", kSecondGroup),
                                          Number(134, "Init E (V)"),
                                          Number(128, "Number of Cycles"),
                                          Number(139, "Quiet Time (sec)"),
                                          List(377, "Scales during Run"),
                                          List(321, "Sensitivity (A/V)"),
                                      },
                                      {Check(451, "External Trigger Start")}));
    return templates;
}

}  // namespace

// Takes a dialog id, not a control id, and accepts only the seven keys entered by MakeTemplates.
// The returned reference points into the map, which is never changed after it is built, so it
// stays valid until the static objects are destroyed at program exit.
const plat::DialogTemplate& DdpaDialogTemplate(int idd)
{
    // The static is initialised once, on the first call, and the language makes concurrent first
    // calls wait for it. That call pays for building all seven templates, even though it asks for
    // one.
    static const std::map<int, plat::DialogTemplate> templates = MakeTemplates();
    // An unknown id makes at throw std::out_of_range, so a caller never receives an empty
    // template. The subscript operator is no substitute, because it inserts missing keys and
    // cannot be used on a const map.
    return templates.at(idd);
}
