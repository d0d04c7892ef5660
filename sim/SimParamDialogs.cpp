/*
 * Describes two parameter dialogs as data: each field table binds a control id to a record member,
 * with limits where needed, and a descriptor joins the table to its dialog template. The
 * constructors only pass their descriptor to the shared engine, so a new field is added in the
 * tables.
 */
#include "sim/SimParamDialogs.h"

#include "res/SimDialogTemplates.h"
#include "techdlg/SensitivityLists.h"

namespace {

using CvSimField = plat::DialogField<CvSimMembers>;
const CvSimField kCvSimFields[] = {
    CvSimField::Real<&CvSimMembers::m_initE>(134, -10, 10),
    CvSimField::Real<&CvSimMembers::m_highE>(149, -10, 10),
    CvSimField::Real<&CvSimMembers::m_lowE>(150, -10, 10),
    CvSimField::Selection<&CvSimMembers::m_initPolarity>(436),
    CvSimField::Real<&CvSimMembers::m_scanRate>(137, 1e-6, 10000000),
    CvSimField::Integer<&CvSimMembers::m_sweepSegments>(128, 1, 1000000),
    CvSimField::Real<&CvSimMembers::m_sampleInterval>(138, 0.001, 0.05),
};
// Id 436 also stands in the field table, and the two must agree. The member holds 0 for negative
// and 1 for positive, so the names must come in that order.
const ListFill<CvSimMembers> kCvSimLists[] = {
    {436, g_polarityNames, &CvSimMembers::m_initPolarity},
};
const TechniqueDescriptor<CvSimMembers> kCvSim{CvSimTemplate(), kCvSimFields, kCvSimLists};

using SimVarField = plat::DialogField<SimVarMembers>;
// Only the temperature has limits; its lower bound of -273 shows that it is in degrees Celsius.
const SimVarField kSimVarFields[] = {
    SimVarField::Real<&SimVarMembers::m_area>(437),
    SimVarField::Real<&SimVarMembers::m_capacitance>(352),
    SimVarField::Real<&SimVarMembers::m_resistance>(351),
    SimVarField::Real<&SimVarMembers::m_temperature>(438, -273, 1000),
};
const TechniqueDescriptor<SimVarMembers> kSimVar{SimVarTemplate(), kSimVarFields};

}  // namespace

CCvSim::CCvSim() : TechniqueDialog(kCvSim) {}
CSimVar::CSimVar() : TechniqueDialog(kSimVar) {}
