#include "techdlg/SwgDialog.h"

#include "res/SwgTemplate.h"

namespace {

using SwgField = plat::DialogField<SwgMembers>;
// The cycles' upper bound is the single-precision value nearest to 1e14, so 1e14 itself passes.
const SwgField kSwgFields[] = {
    SwgField::Real<&SwgMembers::m_cycles>(465, 1, 1e14),
    SwgField::Real<&SwgMembers::m_frequency>(157, 0.001, 100000),
    SwgField::Real<&SwgMembers::m_stepEi>(531, -10, 10),
    SwgField::Real<&SwgMembers::m_stepEf>(522, -10, 10),
};
const TechniqueDescriptor<SwgMembers> kSwg{SwgTemplate(), kSwgFields};

}  // namespace

CSwg::CSwg() : TechniqueDialog(kSwg) {}
