/*
 * Describes CSwg to the tests as a single registry entry that pairs the class with a list of four
 * of its members.
 */
#include "techdlg/SwgDialog.h"
#include "tests/support/DialogRegistryEntry.h"
#include "tests/support/FamilyDialogClasses.h"

namespace {

using namespace dialog_registry;

template <class M>
std::vector<MemberField<M>> SwgList()
{
    return {IZ_MEMBER(m_cycles), IZ_MEMBER(m_frequency), IZ_MEMBER(m_stepEi), IZ_MEMBER(m_stepEf)};
}

}  // namespace

std::vector<DialogClass> SwgDialogRegistry()
{
    return {Class<CSwg, SwgMembers, SwgList<SwgMembers>>("CSwg")};
}
