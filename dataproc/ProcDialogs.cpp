/*
 * Describes the dialogs to the shared engine: constant tables tie controls to members, and small
 * functions correct members or prepare controls. Members in a field table are exchanged on opening
 * and OK, while list and radio members are written as soon as the user picks, so they may have
 * changed even after Cancel. Each constructor passes its descriptor to the engine, which keeps a
 * reference, so the descriptors and their tables have to outlive the dialogs.
 */
#include "dataproc/ProcDialogs.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/TechniqueIds.h"
#include "res/DataProcTemplates.h"

namespace {

// ---- Shared mappings ----

// "5", "7", ... "49": the window of a least-squares fit.
int PointsOfSelection(int selection)
{
    return 2 * selection + 5;
}

int SelectionOfPoints(int points)
{
    // The inverse for odd counts from 5 up: 7 gives (7 - 5) / 2 = 1. An even count is shown as the
    // entry below it, 8 as 7, while the member stays 8.
    return (points - 5) / 2;
}

bool IsOneOf(int value, std::initializer_list<int> set)
{
    return std::find(set.begin(), set.end(), value) != set.end();
}

// ---- CSmooth ----

using SmoothField = plat::DialogField<SmoothMembers>;
// m_points is absent because the live list below writes it. The cutoff is exchanged whichever
// method is chosen.
const SmoothField kSmoothFields[] = {
    SmoothField::Check<&SmoothMembers::m_override>(kIdcOverride),
    SmoothField::Radio<&SmoothMembers::m_method>(kIdcLeastSquareSmoothing),
    SmoothField::Real<&SmoothMembers::m_cutoff>(kIdcFtCutoff, 0.00001, 10000),
    SmoothField::Check<&SmoothMembers::m_smoothAfterRun>(kIdcSmoothAfterRunOption),
};
const MappedList<SmoothMembers> kSmoothLists[] = {
    {kIdcLeastSquarePoints, &SmoothMembers::m_points, PointsOfSelection, SelectionOfPoints},
};
const ProcDescriptor<SmoothMembers> kSmooth{SmoothTemplate(), kSmoothFields, kSmoothLists};

// ---- CDeriv ----

int OrderOfSelection(int selection)
{
    return selection + 1;
}

int SelectionOfOrder(int order)
{
    return order - 1;
}

// The fit needs more points than its order.
void RaisePointsAboveOrder(DerivMembers& m)
{
    // One step of 2 is enough for an order up to points + 1 and keeps an odd count odd, so it
    // still matches the list. At order 5, choosing 5 points springs back to 7.
    if (m.m_order >= m.m_points) {
        m.m_points += 2;
    }
}

using DerivField = plat::DialogField<DerivMembers>;
const DerivField kDerivFields[] = {
    DerivField::Check<&DerivMembers::m_override>(kIdcOverride),
};
const MappedList<DerivMembers> kDerivLists[] = {
    {kIdcDerivOrder, &DerivMembers::m_order, OrderOfSelection, SelectionOfOrder},
    {kIdcLeastSquarePoints, &DerivMembers::m_points, PointsOfSelection, SelectionOfPoints},
};
// The rule stands in the place of afterChange, not onOpen, so values copied in are shown
// uncorrected until the user changes a list.
const ProcDescriptor<DerivMembers> kDeriv{DerivTemplate(), kDerivFields, kDerivLists, {}, {}, nullptr,
                                          RaisePointsAboveOrder};

// ---- Dialogs with the override choice only ----

using OverrideField = plat::DialogField<OverrideMembers>;
const OverrideField kOverrideFields[] = {
    OverrideField::Check<&OverrideMembers::m_override>(kIdcOverride),
};
const ProcDescriptor<OverrideMembers> kInteg{IntegTemplate(), kOverrideFields};
const ProcDescriptor<OverrideMembers> kBaseline{BaselineTemplate(), kOverrideFields};
const ProcDescriptor<OverrideMembers> kBaselnZe{BaselnZeTemplate(), kOverrideFields};

// ---- CConvo ----

using ConvoField = plat::DialogField<ConvoMembers>;
const ConvoField kConvoFields[] = {
    ConvoField::Radio<&ConvoMembers::m_semiIntegral>(kIdcSemiDerivative),
    ConvoField::Check<&ConvoMembers::m_override>(kIdcOverride),
};
const ProcDescriptor<ConvoMembers> kConvo{ConvoTemplate(), kConvoFields};

// ---- CInsert ----

// "x2" .. "x64": factor 2 to the power (selection + 1).
int FactorOfSelection(int selection)
{
    // Selection 3 gives 2 << 3 = 16. The clamp holds the factor within 2 to 64 and keeps a
    // negative selection out of the shift.
    return 2 << std::clamp(selection, 0, 5);
}

int SelectionOfFactor(int factor)
{
    // Counts the halvings down to 2: 16 goes to 8, 4 and 2, which gives selection 3. A factor of 2
    // or less gives 0.
    int selection = 0;
    for (int f = factor; f > 2; f /= 2) {
        ++selection;
    }
    return selection;
}

using InsertField = plat::DialogField<InsertMembers>;
const InsertField kInsertFields[] = {
    InsertField::Check<&InsertMembers::m_override>(kIdcOverride),
};
const MappedList<InsertMembers> kInsertLists[] = {
    {kIdcInsertionDensity, &InsertMembers::m_factor, FactorOfSelection, SelectionOfFactor},
};
const ProcDescriptor<InsertMembers> kInsert{InsertTemplate(), kInsertFields, kInsertLists};

// ---- CMathOp and CMathopZe ----

using MathOpField = plat::DialogField<MathOpMembers>;
const MathOpField kMathOpFields[] = {
    MathOpField::Radio<&MathOpMembers::m_op>(kIdcAddition),
    MathOpField::Radio<&MathOpMembers::m_data>(kIdcXDataArray),
    MathOpField::Real<&MathOpMembers::m_operand>(kIdcOperand),
    MathOpField::Check<&MathOpMembers::m_override>(kIdcOverride),
};
const ProcDescriptor<MathOpMembers> kMathOp{MathOpTemplate(), kMathOpFields};
const ProcDescriptor<MathOpMembers> kMathopZe{MathopZeTemplate(), kMathOpFields};

// ---- CFt ----

// Techniques whose X is time, and those whose X is potential: their spectra make sense only per
// second or only per volt.
bool TimeBased(int technique)
{
    return IsOneOf(technique, {TechId::CV, TechId::LSV, TechId::SCV, TechId::CA, TechId::CC, TechId::IT,
                               TechId::BE, TechId::IMPT, TechId::SMPL, TechId::FTACV, TechId::ACTB});
}

bool PotentialBased(int technique)
{
    return IsOneOf(technique, {TechId::TAFEL, TechId::DPV, TechId::NPV, TechId::SWV, TechId::ACV, TechId::SHACV,
                               TechId::IMPE});
}

void ChooseFtScaleOnOpen(FtMembers& m)
{
    // Replaces the scale that was copied in, before the controls are loaded: CA opens at 1 and DPV
    // at 2. A technique in neither list, such as IMP, keeps its m_xScale.
    if (TimeBased(m.m_technique)) {
        m.m_xScale = 1;
    } else if (PotentialBased(m.m_technique)) {
        m.m_xScale = 2;
    }
}

// "1/sec" on potential data means per volt; "1/V" on chronoamperometric data means per second.
void CorrectFtScale(FtMembers& m)
{
    // Component number (0) is left alone for every technique. The second test names its techniques
    // instead of calling TimeBased, so CV and LSV, for example, open per second but keep 1/V when
    // the user picks it.
    if (m.m_xScale == 1 && PotentialBased(m.m_technique)) {
        m.m_xScale = 2;
    } else if (m.m_xScale == 2 && IsOneOf(m.m_technique, {TechId::CA, TechId::CC, TechId::BE, TechId::IMPT})) {
        m.m_xScale = 1;
    }
}

using FtField = plat::DialogField<FtMembers>;
const FtField kFtFields[] = {
    FtField::Radio<&FtMembers::m_yScale>(kIdcFtLinear),
    FtField::Radio<&FtMembers::m_yPart>(kIdcFtMagnitude),
    FtField::Check<&FtMembers::m_override>(kIdcOverride),
};
// Live rather than a field, so that CorrectFtScale can act on the click. The member is the id's
// offset from the first button, so the three ids must be consecutive.
const LiveRadio<FtMembers> kFtRadios[] = {
    {kIdcFtNthComponent, 3, &FtMembers::m_xScale},
};
const ProcDescriptor<FtMembers> kFt{FtTemplate(), kFtFields, {}, kFtRadios, {}, ChooseFtScaleOnOpen, CorrectFtScale};

// ---- CBaseCorr and CBasecrZe ----

template <class M, int K>
constexpr plat::DialogField<M> Window()
{
    // K picks both the control id and the array element, so the ids must stand in the order of
    // m_windows. No rule here compares a From with its To.
    return plat::DialogField<M>::template Real<&M::m_windows, K>(kBaselineWindowIds[K], -10, 10);
}

// The fields of the baseline fitting dialogs, then those a variant adds.
template <class M, class... Extra>
constexpr std::array<plat::DialogField<M>, 13 + sizeof...(Extra)> BaseCorrFields(Extra... extra)
{
    using Field = plat::DialogField<M>;
    // The 13 in the return type counts the ten windows and the three fields after them, so it must
    // grow with each shared field added. The extras come last in the exchange.
    return {
        Window<M, 0>(), Window<M, 1>(), Window<M, 2>(), Window<M, 3>(), Window<M, 4>(),
        Window<M, 5>(), Window<M, 6>(), Window<M, 7>(), Window<M, 8>(), Window<M, 9>(),
        Field::template Integer<&M::m_order>(kIdcFitOrder, 1, 9),
        Field::template Radio<&M::m_algorithm>(kIdcOrthogonalLs),
        Field::template Radio<&M::m_saveAction>(kIdcNoAction),
        extra...,
    };
}

template <class M>
constexpr std::array<ClosingButton<M>, 2> ViewButtons()
{
    // The engine sets the flag and closes as OK does, clearing it if a field is refused. Nothing
    // clears the flags on opening, so they must come in as 0 for a plain OK to be told apart. With
    // BasecrZeMembers the pointers name base members and convert to pointers of the derived
    // record.
    return {{{kIdcViewBaseline, &M::m_viewBaseline}, {kIdcViewDifference, &M::m_viewDifference}}};
}

const auto kBaseCorrFields = BaseCorrFields<BaseCorrMembers>();
const auto kBaseCorrClosers = ViewButtons<BaseCorrMembers>();
const ProcDescriptor<BaseCorrMembers> kBaseCorr{BaseCorrTemplate(), kBaseCorrFields, {}, {}, kBaseCorrClosers};

using BasecrZeField = plat::DialogField<BasecrZeMembers>;
const auto kBasecrZeFields =
    BaseCorrFields<BasecrZeMembers>(BasecrZeField::Selection<&BasecrZeMembers::m_segment>(kIdcZeSegment),
                                    BasecrZeField::Radio<&BasecrZeMembers::m_direction>(kIdcZeForward));
const auto kBasecrZeClosers = ViewButtons<BasecrZeMembers>();
const ProcDescriptor<BasecrZeMembers> kBasecrZe{BasecrZeTemplate(), kBasecrZeFields, {}, {}, kBasecrZeClosers};

// ---- CRemove ----

void EnableBeginUnlessCv(plat::Dialog& dialog, const RemoveMembers& m)
{
    // Changes only the control: m_removeBegin stays in the field table, so the caller cannot take
    // it to be 0 for CV.
    dialog.Enable(kIdcRemoveBegin, m.m_technique != TechId::CV);
}

using RemoveField = plat::DialogField<RemoveMembers>;
const RemoveField kRemoveFields[] = {
    RemoveField::Integer<&RemoveMembers::m_removeBegin>(kIdcRemoveBegin, 0, 4096),
    RemoveField::Integer<&RemoveMembers::m_removeEnd>(kIdcRemoveEnd, 0, 4096),
    RemoveField::Check<&RemoveMembers::m_override>(kIdcOverride),
};
const ProcDescriptor<RemoveMembers> kRemove{RemoveTemplate(), kRemoveFields, {}, {}, {}, nullptr, nullptr,
                                            EnableBeginUnlessCv};

// ---- CModifyCV, CModifyCC and CModifyGE ----

// The data sets of the multi-block techniques, in block order.
std::vector<std::string> DataSetNames(int technique)
{
    // The position of a name is the m_selection it stands for. The cases match the techniques
    // ModifyChoice::Run sends to CModifyCC; one added there needs names here, or its list gets no
    // items.
    switch (technique) {
    case TechId::SWV:
        return {"Difference", "Forward", "Reverse"};
    case TechId::ACV:
    case TechId::SHACV:
        return {"Absoulte", "In Phase", "Out-of-Phase"};
    case TechId::BE:
        return {"Charge - time", "Current - time"};
    case TechId::IMP:
    case TechId::IMPT:
    case TechId::IMPE:
        return {"Real Impedance", "Imag Impedance"};
    default:
        return {};
    }
}

void FillDataSets(plat::Dialog& dialog, const ModifyMembers& m)
{
    for (const std::string& name : DataSetNames(m.m_technique)) {
        dialog.AddItem(kIdcDataSet, name);
    }
    // The engine has already set this selection, but before the items were added, so it is set
    // again now that they exist. With SWV, 2 shows "Reverse".
    dialog.SetSelection(kIdcDataSet, m.m_selection);
}

int SameIndex(int index)
{
    return index;
}

using ModifyField = plat::DialogField<ModifyMembers>;
// Segments count from 1, while data sets use the same member from 0: a selection of 1 is the first
// segment here but the second data set in CModifyCC.
const ModifyField kModifyCVFields[] = {
    ModifyField::Integer<&ModifyMembers::m_selection>(kIdcModifySegment, 1, 32767),
    ModifyField::Check<&ModifyMembers::m_override>(kIdcOverride),
};
const ModifyField kModifyOverrideFields[] = {
    ModifyField::Check<&ModifyMembers::m_override>(kIdcOverride),
};
// A new data set is taken as soon as it is chosen.
const MappedList<ModifyMembers> kDataSetLists[] = {
    {kIdcDataSet, &ModifyMembers::m_selection, SameIndex, SameIndex},
};
const ProcDescriptor<ModifyMembers> kModifyCV{ModifyCVTemplate(), kModifyCVFields};
const ProcDescriptor<ModifyMembers> kModifyCC{ModifyCCTemplate(), kModifyOverrideFields, kDataSetLists, {}, {},
                                              nullptr, nullptr, FillDataSets};
// m_selection is in neither a field nor a list table here, so it comes back as it went in.
const ProcDescriptor<ModifyMembers> kModifyGE{ModifyGETemplate(), kModifyOverrideFields};

// ---- CModifyZe and CModifySECM ----

const plat::DialogField<ModifyZeMembers> kModifyZeFields[] = {
    plat::DialogField<ModifyZeMembers>::Check<&ModifyZeMembers::m_override>(kIdcOverride),
};
const MappedList<ModifyZeMembers> kModifyZeLists[] = {
    {kIdcModifyChannel, &ModifyZeMembers::m_channel, SameIndex, SameIndex},
    {kIdcModifySegment, &ModifyZeMembers::m_segment, SameIndex, SameIndex},
};
// There is no afterChange rule, so picking another channel leaves m_segment as it was.
const ProcDescriptor<ModifyZeMembers> kModifyZe{ModifyZeTemplate(), kModifyZeFields, kModifyZeLists};

using ModifySecmField = plat::DialogField<ModifySecmMembers>;
const ModifySecmField kModifySecmFields[] = {
    ModifySecmField::Real<&ModifySecmMembers::m_original>(kIdcSecmOriginal),
    ModifySecmField::Real<&ModifySecmMembers::m_changeTo>(kIdcSecmChangeTo),
};
const ProcDescriptor<ModifySecmMembers> kModifySecm{ModifySECMTemplate(), kModifySecmFields};

}  // namespace

CSmooth::CSmooth() : ProcDialog(kSmooth) {}
CDeriv::CDeriv() : ProcDialog(kDeriv) {}
CInteg::CInteg() : ProcDialog(kInteg) {}
CConvo::CConvo() : ProcDialog(kConvo) {}
CInsert::CInsert() : ProcDialog(kInsert) {}
CBaseline::CBaseline() : ProcDialog(kBaseline) {}
CMathOp::CMathOp() : ProcDialog(kMathOp) {}
CFt::CFt() : ProcDialog(kFt) {}
CBaseCorr::CBaseCorr() : ProcDialog(kBaseCorr) {}
CMathopZe::CMathopZe() : ProcDialog(kMathopZe) {}
CBaselnZe::CBaselnZe() : ProcDialog(kBaselnZe) {}
CBasecrZe::CBasecrZe() : ProcDialog(kBasecrZe) {}
CRemove::CRemove() : ProcDialog(kRemove) {}
CModifyCV::CModifyCV() : ProcDialog(kModifyCV) {}
CModifyCC::CModifyCC() : ProcDialog(kModifyCC) {}
CModifyGE::CModifyGE() : ProcDialog(kModifyGE) {}
CModifyZe::CModifyZe() : ProcDialog(kModifyZe) {}
CModifySECM::CModifySECM() : ProcDialog(kModifySecm) {}
