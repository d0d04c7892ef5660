/*
 * Runs one of three modify dialogs, picked by technique, on a copy of the choice's values.
 * Override and selection are copied back only after OK, so Cancel leaves the choice as it was.
 */
#include "dataproc/ModifyChoice.h"

#include "app/TechniqueIds.h"
#include "dataproc/ProcDialogs.h"
#include "platform/DialogTemplate.h"

namespace {

template <class D>
int RunDialog(ModifyChoice& choice)
{
    D dialog;
    dialog.m_override = choice.overrideData;
    dialog.m_selection = choice.selection;
    // Must be set before DoModal: CModifyCC fills its data set list from it while opening.
    dialog.m_technique = choice.technique;
    if (dialog.DoModal() != plat::kIdOk) {
        return 0;
    }
    choice.overrideData = dialog.m_override;
    choice.selection = dialog.m_selection;
    return 1;
}

}  // namespace

int ModifyChoice::Run()
{
    switch (technique) {
    case TechId::CV:
    case TechId::TAFEL:
        return RunDialog<CModifyCV>(*this);
    case TechId::SWV:
    case TechId::ACV:
    case TechId::SHACV:
    case TechId::BE:
    case TechId::IMP:
    case TechId::IMPT:
    case TechId::IMPE:
        return RunDialog<CModifyCC>(*this);
    default:
        return RunDialog<CModifyGE>(*this);
    }
}
