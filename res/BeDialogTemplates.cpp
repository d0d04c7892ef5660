/*
 * Builds the bulk electrolysis dialogs from a table with one row per dialog id. MakeTemplate turns
 * a row into controls, MakeTemplates collects the results in a map by id, and BeDialogTemplate
 * builds that map on its first call and then only looks ids up.
 */
#include "res/BeDialogTemplates.h"

#include <map>

#include "res/TechniqueTemplateParts.h"

namespace {

using namespace technique_template;

// The controls a class carries beyond the five edits every class has.
struct BeLayout {
    int idd;
    const char* caption;
    bool sensitivity;
    bool autoSens;
    bool runTime;
};

const char* const kCaption = "Bulk Electrolysis with Coulometry Parameters";

// The flags add controls to the five common edits: kIddBeZi has just those five, while kIddBeKiC
// sets all three flags and has eight.
const BeLayout kLayouts[] = {
    {kIddBeZi, kCaption, false, false, false},
    {kIddBeZiA, kCaption, true, true, false},
    {kIddBeKaA, "Bulk Electrolysis with coulometry Parameters", true, true, false},
    {kIddBeKi, kCaption, false, false, false},
    {kIddBeKiC, kCaption, true, true, true},
    {kIddBeKu, kCaption, true, false, false},
    {kIddBeZa, "Bulk Electrolysis with Coulometry", true, false, false},
    {kIddBeZaB, "Bulk Electrolysis Parameters", true, false, false},
};

plat::DialogTemplate MakeTemplate(const BeLayout& layout)
{
    Controls controls{Number(134, "Electrolysis E (V)"), Number(477, "End Current Ratio (%)")};
    // Run time goes in third place, between the current ratio and the storage interval, so it
    // can't simply be appended at the end.
    if (layout.runTime) {
        controls.push_back(Number(1681, "Run Time (s)"));
    }
    controls.push_back(Number(138, "Data Storage Interval (s)"));
    controls.push_back(Number(503, "Preelectrolysis E (V)"));
    controls.push_back(Number(504, "Preelectrolysis Time (s)"));
    if (layout.sensitivity) {
        controls.push_back(List(321, "Sensitivity (A/V)"));
    }
    if (layout.autoSens) {
        controls.push_back(Check(523, "Auto Sens"));
    }
    return Framed(layout.idd, layout.caption, controls);
}

std::map<int, plat::DialogTemplate> MakeTemplates()
{
    std::map<int, plat::DialogTemplate> templates;
    for (const BeLayout& layout : kLayouts) {
        // Ids must differ between rows, since emplace keeps the first entry and ignores a later
        // one with the same key.
        templates.emplace(layout.idd, MakeTemplate(layout));
    }
    return templates;
}

}  // namespace

const plat::DialogTemplate& BeDialogTemplate(int idd)
{
    static const std::map<int, plat::DialogTemplate> templates = MakeTemplates();
    return templates.at(idd);
}
