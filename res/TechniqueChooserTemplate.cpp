/*
 * Defines the dialog in which the user picks a technique, either from a list or from a tree, and
 * returns it by reference. Both views are in the template at the same place, and a check box for
 * the tree view stands below them with the other options. The template is one constant and is not
 * changed after it is built.
 */
#include "res/TechniqueChooserTemplate.h"

namespace {

using plat::ControlKind;
using plat::ControlTemplate;

// The list's size is what the chooser's sizing starts from; the tree lies over the list.
constexpr plat::DialogRect kListPlace{22, 73, 236, 120};

// The list and the tree both take kListPlace, so a change to that rectangle moves them together.
// The name field is read-only. Controls that need a rectangle must also spell out the fields
// before it, hence the kStyleNone, 0 and {} in their entries.
const plat::DialogTemplate kChooser{
    kIddTechniqueChooser,
    "Electrochemical Techniques",
    {
        ControlTemplate{ControlKind::Label, plat::kIdStatic, "&Technique Selection (type 'cv' to select CV, etc.):"},
        ControlTemplate{ControlKind::ListBox, kIdcChooserList, "", plat::kStyleNone, 0, {}, kListPlace},
        ControlTemplate{ControlKind::Tree, kIdcChooserTree, "", plat::kStyleNone, 0, {}, kListPlace},
        ControlTemplate{ControlKind::Edit, kIdcChooserName, "", plat::kReadOnly},
        ControlTemplate{ControlKind::ThreeStateCheckBox, kIdcPolarographicMode, "&Polarographic Mode",
                        plat::kStyleNone, 0, {}, plat::DialogRect{15, 200, 90, 10}},
        ControlTemplate{ControlKind::CheckBox, kIdcViewAsTree, "&View as tree", plat::kStyleNone, 0, {},
                        plat::DialogRect{130, 200, 70, 10}},
        ControlTemplate{ControlKind::CheckBox, kIdcShowOnStartup, "&Show on startup"},
        ControlTemplate{ControlKind::CheckBox, kIdcShowForNewDocuments, "Show for &new documents"},
        ControlTemplate{ControlKind::CheckBox, kIdcUseAsDefault, "Use current tech on startup"},
        ControlTemplate{ControlKind::CheckBox, kIdcAlwaysConfirmParameters, "Always confirm parameters"},
        ControlTemplate{ControlKind::CheckBox, kIdcRunPromptAfterParams, "Run prompt after params"},
        ControlTemplate{ControlKind::DefaultButton, plat::kIdOk, "OK", plat::kGroupStart},
        ControlTemplate{ControlKind::PushButton, plat::kIdCancel, "Cancel"},
        ControlTemplate{ControlKind::PushButton, plat::kIdHelp, "Help"},
        ControlTemplate{ControlKind::PushButton, kIdcTechniqueHelp, "Tech &Help"},
    },
    280,
    320,
};

}  // namespace

const plat::DialogTemplate& TechniqueChooserTemplate()
{
    return kChooser;
}
