/*
 * Builds the templates of the triple pulse amperometry dialogs and looks them up by dialog id. The
 * first call of TpaDialogTemplate runs MakeTemplates, which fills a map that later calls just
 * read. Dialogs with a block of electrodes are put together from shared pieces and the parts
 * SplitBlock returns; the others list their controls in full. Both kinds pass through Framed,
 * which appends OK, Cancel and Help. Control ids have meaning within one dialog only, since
 * several stand for different fields in different dialogs.
 */
#include "res/TpaDialogTemplates.h"

#include <map>

#include "res/BlockTemplateParts.h"

namespace {

using namespace technique_template;

// Group boxes: no code addresses them; their ids only tie their controls to them.
constexpr int kGroup = 2641;
// First of three ids in a row: the level boxes use kLevelGroup, + 1 and + 2, that is 2644, 2645
// and 2646. A further group id must stay clear of all three.
constexpr int kLevelGroup = 2644;

// The three levels where the electrode block holds 522 and 535: their potentials are 531, 537, 539.
Controls BlockLevels()
{
    // Each control names its box in the last argument, so level 2 is box 2645 with potential 537
    // and duration 525. The durations keep the ids 524 to 526 of the fully listed dialogs; the
    // second and third potentials do not, as those dialogs use 522 and 535. Incr E names no box
    // because it belongs to no single level.
    return {Group(kLevelGroup, "Potential 1"),     Number(531, "E (V)", kLevelGroup),
            Number(524, "Duration (s)", kLevelGroup), Group(kLevelGroup + 1, "Potential 2"),
            Number(537, "E (V)", kLevelGroup + 1),  Number(525, "Duration (s)", kLevelGroup + 1),
            Group(kLevelGroup + 2, "Potential 3"), Number(539, "E (V)", kLevelGroup + 2),
            Number(526, "Duration (s)", kLevelGroup + 2), Number(153, "Incr E (V)")};
}

// The fields below the levels, in the same order and with the same ids as in the fully listed
// dialogs that count cycles. A change here reaches the three electrode-block dialogs but none of
// the listed ones.
Controls BlockCommonFields()
{
    return {Number(134, "Init E (V)"),       Number(135, "Final E (V)"),      Number(128, "Number of Cycles"),
            Number(139, "Quiet Time (sec)"), List(377, "Scales during Run"), List(321, "Sensitivity (A/V)")};
}

// The electrodes' "On" boxes of this family, electrodes 2 to 8.
constexpr int kEightElectrodeOnIds[] = {521, 540, 541, 530, 527, 528, 542};
// Position matters, not just the set of ids: the fourth entry is 527 here and 530 in the table
// above. This table also has 529 where the other has 542, so neither can replace the other.
constexpr int kFourChannelOnIds[] = {521, 540, 541, 527, 528, 529, 530};

// Describes the electrode block for both eight-electrode dialogs, so that they differ in one flag.
// Fields not set here keep the defaults of ElectrodeBlockLayout.
ElectrodeBlockLayout EightElectrodeLayout(bool scanMode)
{
    ElectrodeBlockLayout layout;
    layout.scanLabel = "Step";
    layout.allPotentialId = 534;
    // Id 538 is the "On" box of the row for all electrodes here, but the "Pulse" box of electrode
    // 2 in the kIddTpaYoB dialog.
    layout.allOnId = 538;
    // The mode box title and the independent cell setting follow the same flag, so the two are
    // switched together. The dialog that passes true also places both parts, block.mode and
    // block.independentCell.
    layout.modeBox = scanMode ? "Scan Mode" : "";
    layout.independentCell = scanMode;
    return layout;
}

// The variant without scan mode. It leaves block.mode and block.independentCell out of the dialog,
// in step with the false it passes to the layout.
plat::DialogTemplate EightElectrodeTemplate()
{
    const BlockParts block = SplitBlock(EightElectrodeLayout(false), kEightElectrodeOnIds);
    // Join appends its second list to a copy of the first, so nested calls read from the inside
    // out: levels, common fields, then the "On" part of electrode 1. The order of joining is the
    // order of the controls in the template.
    Controls controls = Join(Join(BlockLevels(), BlockCommonFields()), block.e1On);
    controls = Join(Join(controls, block.electrodes), block.allRow);
    return Framed(kIddTpaZe, "Parameters for Triple Pulse Amperometry", controls);
}

// The variant with scan mode and independent cell. It uses the same "On" ids as the plain one but
// another control order: the cell and mode parts follow the levels, and the electrodes come before
// the common fields.
plat::DialogTemplate EightElectrodeCellTemplate()
{
    const BlockParts block = SplitBlock(EightElectrodeLayout(true), kEightElectrodeOnIds);
    Controls controls = Join(Join(BlockLevels(), block.independentCell), block.mode);
    controls = Join(Join(Join(controls, block.electrodes), BlockCommonFields()), block.e1On);
    // The row for all electrodes is joined last, so it stands directly before the OK button that
    // Framed adds.
    return Framed(kIddTpaZeA, "Triple Pulse Amperometry Parameters", Join(controls, block.allRow));
}

// Builds its own layout instead of using EightElectrodeLayout, because it changes other fields:
// the number of full rows, no group row, and an independent cell. The ids for the all-electrodes
// row stay at their defaults, and block.allRow is not placed.
plat::DialogTemplate FourChannelTemplate()
{
    ElectrodeBlockLayout layout;
    layout.fullRows = 3;
    layout.scanLabel = "Step";
    layout.groupRow = false;
    layout.independentCell = true;
    const BlockParts block = SplitBlock(layout, kFourChannelOnIds);
    // Here the electrodes directly follow the levels, and the cell and mode parts close the list.
    // The three block dialogs each have their own order, so the joins cannot be merged into one
    // helper without moving controls.
    Controls controls = Join(Join(BlockLevels(), block.electrodes), BlockCommonFields());
    controls = Join(Join(Join(controls, block.e1On), block.independentCell), block.mode);
    return Framed(kIddTpaZu, "Triple Pulse Amperometry Parameters", controls);
}

// Fills the map with eleven dialogs. Each listed entry gives its id twice, as the map key and as
// the template's own id, and the two must agree, or a lookup would return a template that carries
// another dialog's id. The emplace call ignores a key that is already present, so a second entry
// under the same id would be dropped without a sign.
std::map<int, plat::DialogTemplate> MakeTemplates()
{
    std::map<int, plat::DialogTemplate> templates;
    // The levels use 522 and 535 for the second and third potentials and add an Open Circuit box
    // to the first, so BlockLevels does not fit here. The list has 17 controls, and Framed brings
    // it to 20.
    templates.emplace(kIddTpaKiC, Framed(kIddTpaKiC, "Triple Pulse Amperometry Parameters",
                                      {
                                          Group(kLevelGroup, "Potential 1"),
                                          Number(531, "E (V)", kLevelGroup),
                                          Number(524, "Duration (s)", kLevelGroup),
                                          Check(450, "Open Circuit", kLevelGroup),
                                          Group(kLevelGroup + 1, "Potential 2"),
                                          Number(522, "E (V)", kLevelGroup + 1),
                                          Number(525, "Duration (s)", kLevelGroup + 1),
                                          Group(kLevelGroup + 2, "Potential 3"),
                                          Number(535, "E (V)", kLevelGroup + 2),
                                          Number(526, "Duration (s)", kLevelGroup + 2),
                                          Number(153, "Incr E (V)"),
                                          Number(134, "Init E (V)"),
                                          Number(135, "Final E (V)"),
                                          Number(128, "Number of Cycles"),
                                          Number(139, "Quiet Time (sec)"),
                                          List(377, "Scales during Run"),
                                          List(321, "Sensitivity (A/V)"),
                                      }));
    // Has the same control list as kIddTpaKiC. The lists are separate copies, so a change meant
    // for both has to be made in each.
    templates.emplace(kIddTpaZi, Framed(kIddTpaZi, "Triple Pulse Amperometry Parameters",
                                      {
                                          Group(kLevelGroup, "Potential 1"),
                                          Number(531, "E (V)", kLevelGroup),
                                          Number(524, "Duration (s)", kLevelGroup),
                                          Check(450, "Open Circuit", kLevelGroup),
                                          Group(kLevelGroup + 1, "Potential 2"),
                                          Number(522, "E (V)", kLevelGroup + 1),
                                          Number(525, "Duration (s)", kLevelGroup + 1),
                                          Group(kLevelGroup + 2, "Potential 3"),
                                          Number(535, "E (V)", kLevelGroup + 2),
                                          Number(526, "Duration (s)", kLevelGroup + 2),
                                          Number(153, "Incr E (V)"),
                                          Number(134, "Init E (V)"),
                                          Number(135, "Final E (V)"),
                                          Number(128, "Number of Cycles"),
                                          Number(139, "Quiet Time (sec)"),
                                          List(377, "Scales during Run"),
                                          List(321, "Sensitivity (A/V)"),
                                      }));
    // Again the control list of kIddTpaKiC, under its own id.
    templates.emplace(kIddTpaKi, Framed(kIddTpaKi, "Triple Pulse Amperometry Parameters",
                                      {
                                          Group(kLevelGroup, "Potential 1"),
                                          Number(531, "E (V)", kLevelGroup),
                                          Number(524, "Duration (s)", kLevelGroup),
                                          Check(450, "Open Circuit", kLevelGroup),
                                          Group(kLevelGroup + 1, "Potential 2"),
                                          Number(522, "E (V)", kLevelGroup + 1),
                                          Number(525, "Duration (s)", kLevelGroup + 1),
                                          Group(kLevelGroup + 2, "Potential 3"),
                                          Number(535, "E (V)", kLevelGroup + 2),
                                          Number(526, "Duration (s)", kLevelGroup + 2),
                                          Number(153, "Incr E (V)"),
                                          Number(134, "Init E (V)"),
                                          Number(135, "Final E (V)"),
                                          Number(128, "Number of Cycles"),
                                          Number(139, "Quiet Time (sec)"),
                                          List(377, "Scales during Run"),
                                          List(321, "Sensitivity (A/V)"),
                                      }));
    // The same 17 controls, plus a trigger box passed as Framed's last argument. It therefore
    // comes after Help as the 21st control, and as the first one there it also gets the
    // group-start style.
    templates.emplace(kIddTpaZaB, Framed(kIddTpaZaB, "Triple Pulse Amperometry Parameters",
                                      {
                                          Group(kLevelGroup, "Potential 1"),
                                          Number(531, "E (V)", kLevelGroup),
                                          Number(524, "Duration (s)", kLevelGroup),
                                          Check(450, "Open Circuit", kLevelGroup),
                                          Group(kLevelGroup + 1, "Potential 2"),
                                          Number(522, "E (V)", kLevelGroup + 1),
                                          Number(525, "Duration (s)", kLevelGroup + 1),
                                          Group(kLevelGroup + 2, "Potential 3"),
                                          Number(535, "E (V)", kLevelGroup + 2),
                                          Number(526, "Duration (s)", kLevelGroup + 2),
                                          Number(153, "Incr E (V)"),
                                          Number(134, "Init E (V)"),
                                          Number(135, "Final E (V)"),
                                          Number(128, "Number of Cycles"),
                                          Number(139, "Quiet Time (sec)"),
                                          List(377, "Scales during Run"),
                                          List(321, "Sensitivity (A/V)"),
                                      },
                                      {Check(451, "External Trigger Start")}));
    // Here the trigger box 451 sits inside the list, between Incr E and Init E, so it comes before
    // OK and gets no group-start style. This is the one listed dialog with a second electrode,
    // whose controls are tied to kGroup; its "On" box is 521, the first id of both electrode
    // tables above.
    templates.emplace(kIddTpaYoB, Framed(kIddTpaYoB, "Triple Pulse Amperometry Parameters",
                                      {
                                          Group(kLevelGroup, "Potential 1"),
                                          Number(531, "E (V)", kLevelGroup),
                                          Number(524, "Duration (s)", kLevelGroup),
                                          Check(450, "Open Circuit", kLevelGroup),
                                          Group(kLevelGroup + 1, "Potential 2"),
                                          Number(522, "E (V)", kLevelGroup + 1),
                                          Number(525, "Duration (s)", kLevelGroup + 1),
                                          Group(kLevelGroup + 2, "Potential 3"),
                                          Number(535, "E (V)", kLevelGroup + 2),
                                          Number(526, "Duration (s)", kLevelGroup + 2),
                                          Number(153, "Incr E (V)"),
                                          Check(451, "External Trigger Start"),
                                          Number(134, "Init E (V)"),
                                          Number(135, "Final E (V)"),
                                          Number(128, "Number of Cycles"),
                                          Number(139, "Quiet Time (sec)"),
                                          List(377, "Scales during Run"),
                                          List(321, "Sensitivity (A/V)"),
                                          Group(kGroup, "Electrode 2"),
                                          Number(1416, "Potential (V)", kGroup),
                                          Check(521, "On", kGroup),
                                          List(510, "Sensitivity (A/V)", kGroup),
                                          Check(538, "Pulse", kGroup),
                                      }));
    // Asks for a running time in field 158 where the dialogs above ask for a number of cycles in
    // field 128, so code reading this dialog must not look for 128. It has neither an Open Circuit
    // box nor a trigger box.
    templates.emplace(kIddTpaZo, Framed(kIddTpaZo, "Parameters for Triple Pulse Amperometry",
                                      {
                                          Group(kLevelGroup, "Potential 1"),
                                          Number(531, "E (V)", kLevelGroup),
                                          Number(524, "Duration (s)", kLevelGroup),
                                          Group(kLevelGroup + 1, "Potential 2"),
                                          Number(522, "E (V)", kLevelGroup + 1),
                                          Number(525, "Duration (s)", kLevelGroup + 1),
                                          Group(kLevelGroup + 2, "Potential 3"),
                                          Number(535, "E (V)", kLevelGroup + 2),
                                          Number(526, "Duration (s)", kLevelGroup + 2),
                                          Number(153, "Incr E (V)"),
                                          Number(134, "Init E (V)"),
                                          Number(135, "Final E (V)"),
                                          Number(158, "Running Time (sec)"),
                                          Number(139, "Quiet Time (sec)"),
                                          List(377, "Scales during Run"),
                                          List(321, "Sensitivity (A/V)"),
                                      }));
    // Id 450 is the External Trigger Start box here, while in the dialogs with a cycle count it is
    // Open Circuit. Code that reads 450 has to know which dialog it serves. The run length is
    // again field 158.
    templates.emplace(kIddTpaKu, Framed(kIddTpaKu, "Triple Pulse Amperometry Parameters",
                                      {
                                          Group(kLevelGroup, "Potential 1"),
                                          Number(531, "E (V)", kLevelGroup),
                                          Number(524, "Duration (s)", kLevelGroup),
                                          Group(kLevelGroup + 1, "Potential 2"),
                                          Number(522, "E (V)", kLevelGroup + 1),
                                          Number(525, "Duration (s)", kLevelGroup + 1),
                                          Group(kLevelGroup + 2, "Potential 3"),
                                          Number(535, "E (V)", kLevelGroup + 2),
                                          Number(526, "Duration (s)", kLevelGroup + 2),
                                          Number(153, "Incr E (V)"),
                                          Number(134, "Init E (V)"),
                                          Number(135, "Final E (V)"),
                                          Number(158, "Running Time (sec)"),
                                          Number(139, "Quiet Time (sec)"),
                                          List(377, "Scales during Run"),
                                          List(321, "Sensitivity (A/V)"),
                                          Check(450, "External Trigger Start"),
                                      }));
    // Has the same control list as kIddTpaKu, with 450 as the trigger box.
    templates.emplace(kIddTpaZa, Framed(kIddTpaZa, "Triple Pulse Amperometry Parameters",
                                      {
                                          Group(kLevelGroup, "Potential 1"),
                                          Number(531, "E (V)", kLevelGroup),
                                          Number(524, "Duration (s)", kLevelGroup),
                                          Group(kLevelGroup + 1, "Potential 2"),
                                          Number(522, "E (V)", kLevelGroup + 1),
                                          Number(525, "Duration (s)", kLevelGroup + 1),
                                          Group(kLevelGroup + 2, "Potential 3"),
                                          Number(535, "E (V)", kLevelGroup + 2),
                                          Number(526, "Duration (s)", kLevelGroup + 2),
                                          Number(153, "Incr E (V)"),
                                          Number(134, "Init E (V)"),
                                          Number(135, "Final E (V)"),
                                          Number(158, "Running Time (sec)"),
                                          Number(139, "Quiet Time (sec)"),
                                          List(377, "Scales during Run"),
                                          List(321, "Sensitivity (A/V)"),
                                          Check(450, "External Trigger Start"),
                                      }));
    // These three helpers already return framed templates, each with the id used here as its key,
    // so they must not be framed again.
    templates.emplace(kIddTpaZe, EightElectrodeTemplate());
    templates.emplace(kIddTpaZeA, EightElectrodeCellTemplate());
    templates.emplace(kIddTpaZu, FourChannelTemplate());
    return templates;
}

}  // namespace

// Returns a reference into the map, which stays valid until the program ends because the map is
// static and const. Callers need not copy the template or free it.
const plat::DialogTemplate& TpaDialogTemplate(int idd)
{
    // Built on the first call, not at program start; the language makes this initialization run
    // once even if several threads arrive together.
    static const std::map<int, plat::DialogTemplate> templates = MakeTemplates();
    // An id without an entry makes at() throw std::out_of_range, so callers must pass one of the
    // ids filled in by MakeTemplates. The [] operator is no substitute, as it would have to insert
    // into a const map.
    return templates.at(idd);
}
