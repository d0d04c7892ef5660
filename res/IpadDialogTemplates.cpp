/*
 * Builds the two templates of the integrated pulsed amperometric detection dialogs, which carry
 * the same six potential steps and run settings and differ only in IDD and caption.
 * IpadDialogTemplate has MakeTemplates fill a map on the first call and then answers each call by
 * lookup, so the controls are put together once. Labels repeat from step to step, so a field is
 * told apart by its control id and its group, not by its text. A change to the fields of one
 * dialog has to be repeated in the other if the two are to stay alike.
 */
#include "res/IpadDialogTemplates.h"

#include <map>

#include "res/TechniqueTemplateParts.h"

namespace {

using namespace technique_template;

// Group boxes: no code addresses them; their ids only tie their controls to them.
constexpr int kGroup = 2611;

// Files each template under the same IDD that Framed receives. As emplace keeps the first entry
// when a key comes up twice, a further dialog needs an IDD of its own.
std::map<int, plat::DialogTemplate> MakeTemplates()
{
    std::map<int, plat::DialogTemplate> templates;
    // Step n takes group id kGroup + n - 1, so the six boxes use 2611 to 2616. Hold Time is 1072
    // in step 1 and 1085 in step 4, Scan Time is 1075 in step 2 and 1081 in step 3. Cycles, quiet
    // time, scales and sensitivity name no group and so stand outside the steps.
    templates.emplace(kIddIpad, Framed(kIddIpad, "Parameters for Integrated Pulsed Amperometric Detection",
                                      {
                                          Group(kGroup, "Step 1: Start"),
                                          Number(1076, "Start E (V)", kGroup),
                                          Number(1072, "Hold Time (s)", kGroup),
                                          Group(kGroup + 1, "Step 2: Forward Scan"),
                                          Number(1077, "Peak E (V)", kGroup + 1),
                                          Number(1075, "Scan Time (s)", kGroup + 1),
                                          Group(kGroup + 2, "Step 3: Reverse Scan"),
                                          Number(1080, "Return E (V)", kGroup + 2),
                                          Number(1081, "Scan Time (s)", kGroup + 2),
                                          Group(kGroup + 3, "Step 4: Hold"),
                                          Number(1084, "Hold E (V)", kGroup + 3),
                                          Number(1085, "Hold Time (s)", kGroup + 3),
                                          Group(kGroup + 4, "Step 5: Oxidation"),
                                          Number(1088, "Oxd E (V)", kGroup + 4),
                                          Number(1089, "Oxd Time (s)", kGroup + 4),
                                          Group(kGroup + 5, "Step 6: Reduction"),
                                          Number(1092, "Red E (V)", kGroup + 5),
                                          Number(1093, "Red Time (s)", kGroup + 5),
                                          Number(128, "No. of Cycles"),
                                          Number(139, "Quiet Time (sec)"),
                                          List(377, "Scales during Run"),
                                          List(321, "Sensitivity (A/V)"),
                                      }));
    // Repeats the control ids of kIddIpad one for one, so code that works by id can serve both
    // dialogs.
    templates.emplace(kIddIpadKiC, Framed(kIddIpadKiC, "Integrated Pulsed Amperometric Detection Parameters",
                                      {
                                          Group(kGroup, "Step 1: Start"),
                                          Number(1076, "Start E (V)", kGroup),
                                          Number(1072, "Hold Time (s)", kGroup),
                                          Group(kGroup + 1, "Step 2: Forward Scan"),
                                          Number(1077, "Peak E (V)", kGroup + 1),
                                          Number(1075, "Scan Time (s)", kGroup + 1),
                                          Group(kGroup + 2, "Step 3: Reverse Scan"),
                                          Number(1080, "Return E (V)", kGroup + 2),
                                          Number(1081, "Scan Time (s)", kGroup + 2),
                                          Group(kGroup + 3, "Step 4: Hold"),
                                          Number(1084, "Hold E (V)", kGroup + 3),
                                          Number(1085, "Hold Time (s)", kGroup + 3),
                                          Group(kGroup + 4, "Step 5: Oxidation"),
                                          Number(1088, "Oxd E (V)", kGroup + 4),
                                          Number(1089, "Oxd Time (s)", kGroup + 4),
                                          Group(kGroup + 5, "Step 6: Reduction"),
                                          Number(1092, "Red E (V)", kGroup + 5),
                                          Number(1093, "Red Time (s)", kGroup + 5),
                                          Number(128, "No. of Cycles"),
                                          Number(139, "Quiet Time (sec)"),
                                          List(377, "Scales during Run"),
                                          List(321, "Sensitivity (A/V)"),
                                      }));
    return templates;
}

}  // namespace

const plat::DialogTemplate& IpadDialogTemplate(int idd)
{
    // Built once, on the first call, with the language holding back concurrent first calls until
    // it is done. The map is const from then on, so returned references stay valid until the
    // program ends.
    static const std::map<int, plat::DialogTemplate> templates = MakeTemplates();
    return templates.at(idd);
}
