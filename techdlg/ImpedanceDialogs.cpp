#include "techdlg/ImpedanceDialogs.h"

#include "res/ImpedanceTemplates.h"
#include "techdlg/CurrentTechniqueLists.h"
#include "techdlg/DialogBlocks.h"
#include "techdlg/SensitivityLists.h"

namespace {

using Band = ImpedanceBand;

// ---- CImpsnsKi ----
using ImpsnsKi = ImpsnsKiMembers;
using ImpsnsKiField = plat::DialogField<ImpsnsKi>;
const ImpsnsKiField kImpsnsKiFields[] = {
    ImpsnsKiField::Selection<&ImpsnsKi::m_sens10k>(509),     ImpsnsKiField::Selection<&ImpsnsKi::m_sens1k>(510),
    ImpsnsKiField::Selection<&ImpsnsKi::m_sens100>(511),     ImpsnsKiField::Selection<&ImpsnsKi::m_sens10>(512),
    ImpsnsKiField::Selection<&ImpsnsKi::m_sens1>(513),       ImpsnsKiField::Selection<&ImpsnsKi::m_sens0p1>(514),
    ImpsnsKiField::Selection<&ImpsnsKi::m_sens0p01>(515),    ImpsnsKiField::Selection<&ImpsnsKi::m_sens0p001>(516),
    ImpsnsKiField::Selection<&ImpsnsKi::m_sens0p0001>(517), ImpsnsKiField::Selection<&ImpsnsKi::m_sens0p00001>(518),
};
const ManualBandRow<ImpsnsKi> kImpsnsKiRows[] = {
    {Band::k10k, &ImpsnsKi::m_sens10k, 509},         {Band::k1k, &ImpsnsKi::m_sens1k, 510},
    {Band::k100, &ImpsnsKi::m_sens100, 511},         {Band::k10, &ImpsnsKi::m_sens10, 512},
    {Band::k1, &ImpsnsKi::m_sens1, 513},             {Band::k0p1, &ImpsnsKi::m_sens0p1, 514},
    {Band::k0p01, &ImpsnsKi::m_sens0p01, 515},       {Band::k0p001, &ImpsnsKi::m_sens0p001, 516},
    {Band::k0p0001, &ImpsnsKi::m_sens0p0001, 517},   {Band::k0p00001, &ImpsnsKi::m_sens0p00001, 518},
};
const ListFill<ImpsnsKi> kImpsnsKiLists[] = {
    {509, SensAutoLadder1to10, &ImpsnsKi::m_sens10k},     {510, SensAutoLadder1to10, &ImpsnsKi::m_sens1k},
    {511, SensAutoLadder1to10, &ImpsnsKi::m_sens100},     {512, SensAutoLadder1to10, &ImpsnsKi::m_sens10},
    {513, SensAutoLadder1to10, &ImpsnsKi::m_sens1},       {514, SensAutoLadder1to10, &ImpsnsKi::m_sens0p1},
    {515, SensAutoLadder1to10, &ImpsnsKi::m_sens0p01},    {516, SensAutoLadder1to10, &ImpsnsKi::m_sens0p001},
    {517, SensAutoLadder1to10, &ImpsnsKi::m_sens0p0001}, {518, SensAutoLadder1to10, &ImpsnsKi::m_sens0p00001},
};
const ManualAllAutomatic<ImpsnsKi> kImpsnsKiReset{kImpsnsKiRows};
const SharedBlock<ImpsnsKi, ManualAllAutomatic> kImpsnsKiResetBlock{kImpsnsKiReset};
const TechniqueBlock<ImpsnsKi>* const kImpsnsKiBlocks[] = {&kImpsnsKiResetBlock};
const TechniqueDescriptor<ImpsnsKi> kImpsnsKi{.dialogTemplate = ImpsnsKiTemplate(),
    .fields = kImpsnsKiFields,
    .lists = kImpsnsKiLists,
    .blocks = kImpsnsKiBlocks};

// ---- CImpKi ----
using ImpKi = ImpKiMembers;
using ImpKiField = plat::DialogField<ImpKi>;
const ImpKiField kImpKiFields[] = {
    ImpKiField::Real<&ImpKi::m_amplitude>(154, 0.001, 0.4),
    ImpKiField::Integer<&ImpKi::m_cycles0p1>(466, 1, 4096),
    ImpKiField::Integer<&ImpKi::m_cycles0p01>(467, 1, 4096),
    ImpKiField::Integer<&ImpKi::m_cycles0p001>(468, 1, 256),
    ImpKiField::Integer<&ImpKi::m_cycles0p0001>(470, 1, 16),
    ImpKiField::Real<&ImpKi::m_initE>(134, -10, 10),
    ImpKiField::Real<&ImpKi::m_lowFreq>(469, 0.0001, 10000),
    ImpKiField::Real<&ImpKi::m_highFreq>(159, 0.001, 100000),
    ImpKiField::Real<&ImpKi::m_quietTime>(139, 0, 100000),
    ImpKiField::Check<&ImpKi::m_zeroCorrection>(450),
};
const BandSensitivity<ImpKi> kImpKiBands[] = {
    {Band::k10k, &ImpKi::m_sens10k},   {Band::k1k, &ImpKi::m_sens1k},       {Band::k100, &ImpKi::m_sens100},
    {Band::k10, &ImpKi::m_sens10},     {Band::k1, &ImpKi::m_sens1},         {Band::k0p1, &ImpKi::m_sens0p1},
    {Band::k0p01, &ImpKi::m_sens0p01}, {Band::k0p001, &ImpKi::m_sens0p001}, {Band::k0p0001, &ImpKi::m_sens0p0001},
};
const SensitivityScale<ImpKi> kImpKiScale{kImpKiBands, &ImpKi::m_sensAutomatic,
                                          &RunManualSensitivity<CImpsnsKi, ImpKi>};
const SharedBlock<ImpKi, SensitivityScale> kImpKiScaleBlock{kImpKiScale};
const TechniqueBlock<ImpKi>* const kImpKiBlocks[] = {&kImpKiScaleBlock};
const TechniqueDescriptor<ImpKi> kImpKi{.dialogTemplate = ImpKiTemplate(),
    .fields = kImpKiFields,
    .blocks = kImpKiBlocks};

}  // namespace

CImpsnsKi::CImpsnsKi() : TechniqueDialog(kImpsnsKi) {}
std::span<const ManualBandRow<ImpsnsKiMembers>> CImpsnsKi::Bands()
{
    return kImpsnsKiRows;
}

CImpKi::CImpKi() : TechniqueDialog(kImpKi) {}
