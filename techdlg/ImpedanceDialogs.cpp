/*
 * Builds six A.C. impedance dialogs and the three manual sensitivity dialogs they open. An
 * impedance dialog exchanges its amplitude, frequencies and cycles through a field table, but its
 * sensitivities are not fields: a SensitivityScale block copies them into a manual dialog and
 * takes them back unless that was cancelled. The two sides are matched by ImpedanceBand through
 * the rows that Bands() returns, not by position. A sensitivity is a position in the manual
 * dialog's list, so an impedance dialog and its manual dialog belong together. Blocks and spans
 * refer to the tables, which therefore have static lifetime.
 */
#include "techdlg/ImpedanceDialogs.h"

#include <array>

#include "res/ImpedanceTemplates.h"
#include "techdlg/CurrentTechniqueLists.h"
#include "techdlg/DialogBlocks.h"
#include "techdlg/SensitivityLists.h"

namespace {

using Band = ImpedanceBand;

// ---- CImpsnsKi ----
using ImpsnsKi = ImpsnsKiMembers;
using ImpsnsKiField = plat::DialogField<ImpsnsKi>;
// The ids run in step with the decades, from 509 for 10k down to 518 for 0p00001.
const ImpsnsKiField kImpsnsKiFields[] = {
    ImpsnsKiField::Selection<&ImpsnsKi::m_sens10k>(509),     ImpsnsKiField::Selection<&ImpsnsKi::m_sens1k>(510),
    ImpsnsKiField::Selection<&ImpsnsKi::m_sens100>(511),     ImpsnsKiField::Selection<&ImpsnsKi::m_sens10>(512),
    ImpsnsKiField::Selection<&ImpsnsKi::m_sens1>(513),       ImpsnsKiField::Selection<&ImpsnsKi::m_sens0p1>(514),
    ImpsnsKiField::Selection<&ImpsnsKi::m_sens0p01>(515),    ImpsnsKiField::Selection<&ImpsnsKi::m_sens0p001>(516),
    ImpsnsKiField::Selection<&ImpsnsKi::m_sens0p0001>(517), ImpsnsKiField::Selection<&ImpsnsKi::m_sens0p00001>(518),
};
// The rows repeat the pairs of id and member from the field table, for the list fills, the reset
// and the matching by band. Both tables must agree: the reset zeroes the row's member and selects
// entry 0 in the row's combo, so with a different id here the combo that the field exchanges would
// keep its old selection.
const ManualBandRow<ImpsnsKi> kImpsnsKiRows[] = {
    {Band::k10k, &ImpsnsKi::m_sens10k, 509},         {Band::k1k, &ImpsnsKi::m_sens1k, 510},
    {Band::k100, &ImpsnsKi::m_sens100, 511},         {Band::k10, &ImpsnsKi::m_sens10, 512},
    {Band::k1, &ImpsnsKi::m_sens1, 513},             {Band::k0p1, &ImpsnsKi::m_sens0p1, 514},
    {Band::k0p01, &ImpsnsKi::m_sens0p01, 515},       {Band::k0p001, &ImpsnsKi::m_sens0p001, 516},
    {Band::k0p0001, &ImpsnsKi::m_sens0p0001, 517},   {Band::k0p00001, &ImpsnsKi::m_sens0p00001, 518},
};
// Yields ten fills, the first being 509 with this list and m_sens10k. The count is deduced from
// the array, so a new row gets its fill without further change. The list has to begin with the
// automatic entry, because the reset writes 0 and EveryBandAutomatic tests for 0.
const auto kImpsnsKiLists = BandListFills(kImpsnsKiRows, SensAutoLadder1to10);
// Holds a span over the rows, not a copy of them.
const ManualAllAutomatic<ImpsnsKi> kImpsnsKiReset{kImpsnsKiRows};
const SharedBlock<ImpsnsKi, ManualAllAutomatic> kImpsnsKiResetBlock{kImpsnsKiReset};
const TechniqueBlock<ImpsnsKi>* const kImpsnsKiBlocks[] = {&kImpsnsKiResetBlock};
// The caller's m_sensAutomatic travels through this dialog without a field of its own. After the
// dialog closes uncancelled, the caller's block works the flag out again from the bands.
const TechniqueDescriptor<ImpsnsKi> kImpsnsKi{.dialogTemplate = ImpsnsKiTemplate(),
    .fields = kImpsnsKiFields,
    .lists = kImpsnsKiLists,
    .blocks = kImpsnsKiBlocks};

// ---- CImpKi ----
using ImpKi = ImpKiMembers;
using ImpKiField = plat::DialogField<ImpKi>;
// The highest cycle count drops towards low frequencies, where a cycle takes longer: 256 cycles at
// 0.001 Hz last 256 / 0.001 = 256000 s, and 16 at 0.0001 Hz last 160000 s. Id 469, between the
// cycle ids 468 and 470, is the low frequency.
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
// Nine bands face the ten rows of CImpsnsKi. There is none for k0p00001, in line with the low
// frequency limit of 0.0001, so whatever is picked in combo 518 of the manual dialog does not come
// back.
const BandSensitivity<ImpKi> kImpKiBands[] = {
    {Band::k10k, &ImpKi::m_sens10k},   {Band::k1k, &ImpKi::m_sens1k},       {Band::k100, &ImpKi::m_sens100},
    {Band::k10, &ImpKi::m_sens10},     {Band::k1, &ImpKi::m_sens1},         {Band::k0p1, &ImpKi::m_sens0p1},
    {Band::k0p01, &ImpKi::m_sens0p01}, {Band::k0p001, &ImpKi::m_sens0p001}, {Band::k0p0001, &ImpKi::m_sens0p0001},
};
// The flag is derived from the bands on opening, which overwrites what the caller put there. With
// m_sens100 at 3 and the other bands at 0 it becomes 0 and the box is cleared; a click on the box
// then puts the bands back to 0 and the flag to 1.
const SensitivityScale<ImpKi> kImpKiScale{kImpKiBands, &ImpKi::m_sensAutomatic,
                                          &RunManualSensitivity<CImpsnsKi, ImpKi>};
const SharedBlock<ImpKi, SensitivityScale> kImpKiScaleBlock{kImpKiScale};
const TechniqueBlock<ImpKi>* const kImpKiBlocks[] = {&kImpKiScaleBlock};
// There are no list fills because none of the fields is a combo selection.
const TechniqueDescriptor<ImpKi> kImpKi{.dialogTemplate = ImpKiTemplate(),
    .fields = kImpKiFields,
    .blocks = kImpKiBlocks};

// ---- CImpSnsKeA ----
using ImpSnsKeA = ImpSnsKeAMembers;
using ImpSnsKeAField = plat::DialogField<ImpSnsKeA>;
// The 100k combo breaks the run of ids: it is 520, since 519, the next after 518, is the
// "Automatic" button of the manual dialogs.
const ImpSnsKeAField kImpSnsKeAFields[] = {
    ImpSnsKeAField::Selection<&ImpSnsKeA::m_sens100k>(520),
    ImpSnsKeAField::Selection<&ImpSnsKeA::m_sens10k>(509),
    ImpSnsKeAField::Selection<&ImpSnsKeA::m_sens1k>(510),
    ImpSnsKeAField::Selection<&ImpSnsKeA::m_sens100>(511),
    ImpSnsKeAField::Selection<&ImpSnsKeA::m_sens10>(512),
    ImpSnsKeAField::Selection<&ImpSnsKeA::m_sens1>(513),
    ImpSnsKeAField::Selection<&ImpSnsKeA::m_sens0p1>(514),
    ImpSnsKeAField::Selection<&ImpSnsKeA::m_sens0p01>(515),
    ImpSnsKeAField::Selection<&ImpSnsKeA::m_sens0p001>(516),
    ImpSnsKeAField::Selection<&ImpSnsKeA::m_sens0p0001>(517),
    ImpSnsKeAField::Selection<&ImpSnsKeA::m_sens0p00001>(518),
};
// The order of the rows sets the order of the fills and of the reset, but not the matching, which
// searches by band. If a band stood here twice, the search would take the first row.
const ManualBandRow<ImpSnsKeA> kImpSnsKeARows[] = {
    {Band::k100k, &ImpSnsKeA::m_sens100k, 520},
    {Band::k10k, &ImpSnsKeA::m_sens10k, 509},
    {Band::k1k, &ImpSnsKeA::m_sens1k, 510},
    {Band::k100, &ImpSnsKeA::m_sens100, 511},
    {Band::k10, &ImpSnsKeA::m_sens10, 512},
    {Band::k1, &ImpSnsKeA::m_sens1, 513},
    {Band::k0p1, &ImpSnsKeA::m_sens0p1, 514},
    {Band::k0p01, &ImpSnsKeA::m_sens0p01, 515},
    {Band::k0p001, &ImpSnsKeA::m_sens0p001, 516},
    {Band::k0p0001, &ImpSnsKeA::m_sens0p0001, 517},
    {Band::k0p00001, &ImpSnsKeA::m_sens0p00001, 518},
};
// This is a different list from the one in CImpsnsKi, so the same position, say 4, need not mean
// the same scale in both. Stored positions have to be read with the list they were chosen from.
const auto kImpSnsKeALists = BandListFills(kImpSnsKeARows, SensAutoDecade0to12);
const ManualAllAutomatic<ImpSnsKeA> kImpSnsKeAReset{kImpSnsKeARows};
const SharedBlock<ImpSnsKeA, ManualAllAutomatic> kImpSnsKeAResetBlock{kImpSnsKeAReset};
const TechniqueBlock<ImpSnsKeA>* const kImpSnsKeABlocks[] = {&kImpSnsKeAResetBlock};
const TechniqueDescriptor<ImpSnsKeA> kImpSnsKeA{.dialogTemplate = ImpSnsKeATemplate(),
    .fields = kImpSnsKeAFields,
    .lists = kImpSnsKeALists,
    .blocks = kImpSnsKeABlocks};

// ---- CImpSnsKiC ----
using ImpSnsKiC = ImpSnsKiCMembers;
using ImpSnsKiCField = plat::DialogField<ImpSnsKiC>;
// The bands and ids are those of CImpsnsKi; the difference lies in the list filled in below.
const ImpSnsKiCField kImpSnsKiCFields[] = {
    ImpSnsKiCField::Selection<&ImpSnsKiC::m_sens10k>(509),
    ImpSnsKiCField::Selection<&ImpSnsKiC::m_sens1k>(510),
    ImpSnsKiCField::Selection<&ImpSnsKiC::m_sens100>(511),
    ImpSnsKiCField::Selection<&ImpSnsKiC::m_sens10>(512),
    ImpSnsKiCField::Selection<&ImpSnsKiC::m_sens1>(513),
    ImpSnsKiCField::Selection<&ImpSnsKiC::m_sens0p1>(514),
    ImpSnsKiCField::Selection<&ImpSnsKiC::m_sens0p01>(515),
    ImpSnsKiCField::Selection<&ImpSnsKiC::m_sens0p001>(516),
    ImpSnsKiCField::Selection<&ImpSnsKiC::m_sens0p0001>(517),
    ImpSnsKiCField::Selection<&ImpSnsKiC::m_sens0p00001>(518),
};
const ManualBandRow<ImpSnsKiC> kImpSnsKiCRows[] = {
    {Band::k10k, &ImpSnsKiC::m_sens10k, 509},
    {Band::k1k, &ImpSnsKiC::m_sens1k, 510},
    {Band::k100, &ImpSnsKiC::m_sens100, 511},
    {Band::k10, &ImpSnsKiC::m_sens10, 512},
    {Band::k1, &ImpSnsKiC::m_sens1, 513},
    {Band::k0p1, &ImpSnsKiC::m_sens0p1, 514},
    {Band::k0p01, &ImpSnsKiC::m_sens0p01, 515},
    {Band::k0p001, &ImpSnsKiC::m_sens0p001, 516},
    {Band::k0p0001, &ImpSnsKiC::m_sens0p0001, 517},
    {Band::k0p00001, &ImpSnsKiC::m_sens0p00001, 518},
};
// Combines the list of CImpSnsKeA with ten bands, without 100k.
const auto kImpSnsKiCLists = BandListFills(kImpSnsKiCRows, SensAutoDecade0to12);
const ManualAllAutomatic<ImpSnsKiC> kImpSnsKiCReset{kImpSnsKiCRows};
const SharedBlock<ImpSnsKiC, ManualAllAutomatic> kImpSnsKiCResetBlock{kImpSnsKiCReset};
const TechniqueBlock<ImpSnsKiC>* const kImpSnsKiCBlocks[] = {&kImpSnsKiCResetBlock};
const TechniqueDescriptor<ImpSnsKiC> kImpSnsKiC{.dialogTemplate = ImpSnsKiCTemplate(),
    .fields = kImpSnsKiCFields,
    .lists = kImpSnsKiCLists,
    .blocks = kImpSnsKiCBlocks};

// ---- CImpZaD and CImpKeA ----
using BandTable = ImpBandTableMembers;
using BandTableField = plat::DialogField<BandTable>;
// Must equal the number of entries in BandTableFields: 5 general values, 5 cycle counts below 1
// Hz, the bias, 11 point counts, 6 cycle counts from 1 Hz up and the mode make 29. One entry more
// does not compile, and one too few leaves the last array element without an initializer from the
// table.
constexpr std::size_t kBandTableFieldCount = 29;

// A function and not a constant table, because the upper limit of field 159 differs between the
// two dialogs. The array is returned by value, and the caller has to keep it for as long as a
// descriptor refers to it.
std::array<BandTableField, kBandTableFieldCount> BandTableFields(double highestFrequency)
{
    // Cycle counts below 1 Hz are whole numbers, while those from 1 Hz up are real, and from 1k up
    // they may be a fraction such as 0.1. Four cycles at 0.00001 Hz already take 4 / 0.00001 =
    // 400000 s. The point ids run evenly from 1419 for 100k to 1429 for 0p00001, but the cycle ids
    // do not: 283 is 100k, 279 to 282 are 10k down to 10, and 1409 is 1.
    return {
        BandTableField::Real<&BandTable::m_amplitude>(154, 0.00001, 0.7),
        BandTableField::Real<&BandTable::m_initE>(134, -10, 10),
        BandTableField::Real<&BandTable::m_highFreq>(159, 0.0001, highestFrequency),
        BandTableField::Real<&BandTable::m_lowFreq>(469, 0.00001, 100000),
        BandTableField::Real<&BandTable::m_quietTime>(139, 0, 100000),
        BandTableField::Integer<&BandTable::m_cycles0p1>(466, 1, 25),
        BandTableField::Integer<&BandTable::m_cycles0p01>(467, 1, 25),
        BandTableField::Integer<&BandTable::m_cycles0p001>(468, 1, 25),
        BandTableField::Integer<&BandTable::m_cycles0p0001>(470, 1, 16),
        BandTableField::Integer<&BandTable::m_cycles0p00001>(471, 1, 4),
        BandTableField::Selection<&BandTable::m_biasIndex>(1338),
        BandTableField::Integer<&BandTable::m_points0p00001>(1429, 0, 100),
        BandTableField::Integer<&BandTable::m_points0p0001>(1428, 0, 100),
        BandTableField::Integer<&BandTable::m_points0p001>(1427, 0, 100),
        BandTableField::Integer<&BandTable::m_points0p01>(1426, 0, 100),
        BandTableField::Integer<&BandTable::m_points0p1>(1425, 0, 100),
        BandTableField::Integer<&BandTable::m_points1>(1424, 0, 100),
        BandTableField::Integer<&BandTable::m_points10>(1423, 0, 100),
        BandTableField::Integer<&BandTable::m_points10k>(1420, 0, 100),
        BandTableField::Integer<&BandTable::m_points1k>(1421, 0, 100),
        BandTableField::Integer<&BandTable::m_points100>(1422, 0, 100),
        BandTableField::Integer<&BandTable::m_points100k>(1419, 0, 100),
        BandTableField::Real<&BandTable::m_cycles1>(1409, 1, 256),
        BandTableField::Real<&BandTable::m_cycles10k>(279, 0.1, 4),
        BandTableField::Real<&BandTable::m_cycles1k>(280, 0.1, 4),
        BandTableField::Real<&BandTable::m_cycles100>(281, 1, 256),
        BandTableField::Real<&BandTable::m_cycles100k>(283, 0.1, 4),
        BandTableField::Real<&BandTable::m_cycles10>(282, 1, 256),
        BandTableField::Radio<&BandTable::m_measureMode>(201),
    };
}

// The bias is the one combo among these fields; the points are typed in as numbers, unlike in
// CImpKiA, CImpKiB and CImpKiC, where they are list positions.
const ListFill<BandTable> kBandTableLists[] = {
    {1338, BiasDcList, &BandTable::m_biasIndex},
};
// The eleven bands meet the eleven rows of CImpSnsKeA, so the exchange drops none. A band without
// a row there would be skipped in both directions and keep its value without any message, so a new
// band needs a row in the manual dialog too.
const BandSensitivity<BandTable> kBandTableBands[] = {
    {Band::k100k, &BandTable::m_sens100k},
    {Band::k10k, &BandTable::m_sens10k},
    {Band::k1k, &BandTable::m_sens1k},
    {Band::k100, &BandTable::m_sens100},
    {Band::k10, &BandTable::m_sens10},
    {Band::k1, &BandTable::m_sens1},
    {Band::k0p1, &BandTable::m_sens0p1},
    {Band::k0p01, &BandTable::m_sens0p01},
    {Band::k0p001, &BandTable::m_sens0p001},
    {Band::k0p0001, &BandTable::m_sens0p0001},
    {Band::k0p00001, &BandTable::m_sens0p00001},
};
// Serves both CImpZaD and CImpKeA, since they share one members struct.
const SensitivityScale<BandTable> kBandTableScale{kBandTableBands, &BandTable::m_sensAutomatic,
                                                  &RunManualSensitivity<CImpSnsKeA, BandTable>};
const SharedBlock<BandTable, SensitivityScale> kBandTableScaleBlock{kBandTableScale};
const TechniqueBlock<BandTable>* const kBandTableBlocks[] = {&kBandTableScaleBlock};

// The tables of one eleven-band dialog: the two differ in their template and in the highest
// frequency they accept.
class BandTableDescriptor {
public:
    // The list fills and blocks are the common tables above; the fields are built for this object,
    // as they contain its frequency limit.
    BandTableDescriptor(const plat::DialogTemplate& dialogTemplate, double highestFrequency)
        : m_fields(BandTableFields(highestFrequency)),
          m_descriptor{.dialogTemplate = dialogTemplate,
                       .fields = m_fields,
                       .lists = kBandTableLists,
                       .blocks = kBandTableBlocks}
    {
    }
    // A copied descriptor would still refer to the field array of the object it was copied from.
    // Deleting the copy operations also keeps the compiler from supplying moves, so an instance
    // stays where it was built.
    BandTableDescriptor(const BandTableDescriptor&) = delete;
    BandTableDescriptor& operator=(const BandTableDescriptor&) = delete;

    // The reference points into this object and is valid as long as the object lives.
    const TechniqueDescriptor<BandTable>& Descriptor() const { return m_descriptor; }

private:
    // Has to be declared before m_descriptor: members are initialized in the order of declaration,
    // whatever the constructor's list says, and the descriptor's fields come from this array.
    std::array<BandTableField, kBandTableFieldCount> m_fields;
    TechniqueDescriptor<BandTable> m_descriptor;
};

// A highest frequency of 1500000 lies outside the range here but inside that of kImpKeA below.
const BandTableDescriptor kImpZaD{ImpZaDTemplate(), 1000000};
const BandTableDescriptor kImpKeA{ImpKeATemplate(), 2000000};

// ---- CImpKiA ----
using ImpKiA = ImpKiAMembers;
using ImpKiAField = plat::DialogField<ImpKiA>;
// The cycle counts stop at 25 here where CImpKi goes up to 4096, and four decades gain a choice of
// points. The ids of those combos are not contiguous: 1068 is followed by 1071.
const ImpKiAField kImpKiAFields[] = {
    ImpKiAField::Real<&ImpKiA::m_amplitude>(154, 0.0001, 0.4),
    ImpKiAField::Integer<&ImpKiA::m_cycles0p1>(466, 1, 25),
    ImpKiAField::Integer<&ImpKiA::m_cycles0p01>(467, 1, 25),
    ImpKiAField::Integer<&ImpKiA::m_cycles0p001>(468, 1, 25),
    ImpKiAField::Integer<&ImpKiA::m_cycles0p0001>(470, 1, 16),
    ImpKiAField::Real<&ImpKiA::m_initE>(134, -10, 10),
    ImpKiAField::Real<&ImpKiA::m_highFreq>(159, 0.001, 100000),
    ImpKiAField::Real<&ImpKiA::m_lowFreq>(469, 0.0001, 10000),
    ImpKiAField::Real<&ImpKiA::m_quietTime>(139, 0, 100000),
    ImpKiAField::Selection<&ImpKiA::m_points0p1>(1068),
    ImpKiAField::Selection<&ImpKiA::m_points0p01>(1071),
    ImpKiAField::Selection<&ImpKiA::m_points0p001>(1072),
    ImpKiAField::Selection<&ImpKiA::m_points0p0001>(1073),
};
// The members receive positions in this list, not numbers of points.
const ListFill<ImpKiA> kImpKiALists[] = {
    {1068, PointsList6, &ImpKiA::m_points0p1},
    {1071, PointsList6, &ImpKiA::m_points0p01},
    {1072, PointsList6, &ImpKiA::m_points0p001},
    {1073, PointsList6, &ImpKiA::m_points0p0001},
};
// As in CImpKi there is no k0p00001 band, which again fits a low frequency limit of 0.0001.
const BandSensitivity<ImpKiA> kImpKiABands[] = {
    {Band::k10k, &ImpKiA::m_sens10k},
    {Band::k1k, &ImpKiA::m_sens1k},
    {Band::k100, &ImpKiA::m_sens100},
    {Band::k10, &ImpKiA::m_sens10},
    {Band::k1, &ImpKiA::m_sens1},
    {Band::k0p1, &ImpKiA::m_sens0p1},
    {Band::k0p01, &ImpKiA::m_sens0p01},
    {Band::k0p001, &ImpKiA::m_sens0p001},
    {Band::k0p0001, &ImpKiA::m_sens0p0001},
};
// Opens the same manual dialog as CImpKi, so sensitivity positions of the two classes refer to the
// same list.
const SensitivityScale<ImpKiA> kImpKiAScale{kImpKiABands, &ImpKiA::m_sensAutomatic,
                                          &RunManualSensitivity<CImpsnsKi, ImpKiA>};
const SharedBlock<ImpKiA, SensitivityScale> kImpKiAScaleBlock{kImpKiAScale};
// Buttons 201 and 202 are kept out of the field table on purpose of their values: this block
// stores 1 for "FT", where a radio field that counts button positions would store 0. On opening, a
// nonzero member selects "FT".
const FtModeSwitch<ImpKiA> kImpKiAFt{&ImpKiA::m_ftMode};
const SharedBlock<ImpKiA, FtModeSwitch> kImpKiAFtBlock{kImpKiAFt};
// The scale block answers to 507 and 508 and the switch to 201 and 202, so neither takes a click
// meant for the other.
const TechniqueBlock<ImpKiA>* const kImpKiABlocks[] = {&kImpKiAScaleBlock, &kImpKiAFtBlock};
const TechniqueDescriptor<ImpKiA> kImpKiA{.dialogTemplate = ImpKiATemplate(),
    .fields = kImpKiAFields,
    .lists = kImpKiALists,
    .blocks = kImpKiABlocks};

// ---- CImpKiB ----
using ImpKiB = ImpKiBMembers;
using ImpKiBField = plat::DialogField<ImpKiB>;
// Goes one decade lower than CImpKiA: the low frequency may be 1e-05, and that decade has its own
// cycle count in 471, with at most 4, and its own points combo in 1074. The decades from 1 Hz up
// have no cycle fields; m_time1to100 is a single value instead.
const ImpKiBField kImpKiBFields[] = {
    ImpKiBField::Real<&ImpKiB::m_amplitude>(154, 0.0001, 1.5),
    ImpKiBField::Integer<&ImpKiB::m_cycles0p1>(466, 1, 25),
    ImpKiBField::Integer<&ImpKiB::m_cycles0p01>(467, 1, 25),
    ImpKiBField::Integer<&ImpKiB::m_cycles0p001>(468, 1, 25),
    ImpKiBField::Integer<&ImpKiB::m_cycles0p0001>(470, 1, 16),
    ImpKiBField::Integer<&ImpKiB::m_cycles0p00001>(471, 1, 4),
    ImpKiBField::Real<&ImpKiB::m_initE>(134, -10, 10),
    ImpKiBField::Real<&ImpKiB::m_highFreq>(159, 0.001, 100000),
    ImpKiBField::Real<&ImpKiB::m_lowFreq>(469, 1e-05, 10000),
    ImpKiBField::Real<&ImpKiB::m_quietTime>(139, 0, 100000),
    ImpKiBField::Selection<&ImpKiB::m_points0p1>(1068),
    ImpKiBField::Selection<&ImpKiB::m_points0p01>(1071),
    ImpKiBField::Selection<&ImpKiB::m_points0p001>(1072),
    ImpKiBField::Selection<&ImpKiB::m_points0p0001>(1073),
    ImpKiBField::Selection<&ImpKiB::m_points0p00001>(1074),
    ImpKiBField::Selection<&ImpKiB::m_biasIndex>(1338),
    ImpKiBField::Real<&ImpKiB::m_time1to100>(278, 1, 10),
};
// These six fills answer the six selection fields above; a new combo needs an entry in both
// tables.
const ListFill<ImpKiB> kImpKiBLists[] = {
    {1068, PointsList6, &ImpKiB::m_points0p1},
    {1071, PointsList6, &ImpKiB::m_points0p01},
    {1072, PointsList6, &ImpKiB::m_points0p001},
    {1073, PointsList6, &ImpKiB::m_points0p0001},
    {1074, PointsList6, &ImpKiB::m_points0p00001},
    {1338, BiasDcList, &ImpKiB::m_biasIndex},
};
// With k0p00001 included, the ten bands use all ten rows of CImpsnsKi, so combo 518 takes part in
// the exchange here.
const BandSensitivity<ImpKiB> kImpKiBBands[] = {
    {Band::k10k, &ImpKiB::m_sens10k},
    {Band::k1k, &ImpKiB::m_sens1k},
    {Band::k100, &ImpKiB::m_sens100},
    {Band::k10, &ImpKiB::m_sens10},
    {Band::k1, &ImpKiB::m_sens1},
    {Band::k0p1, &ImpKiB::m_sens0p1},
    {Band::k0p01, &ImpKiB::m_sens0p01},
    {Band::k0p001, &ImpKiB::m_sens0p001},
    {Band::k0p0001, &ImpKiB::m_sens0p0001},
    {Band::k0p00001, &ImpKiB::m_sens0p00001},
};
const SensitivityScale<ImpKiB> kImpKiBScale{kImpKiBBands, &ImpKiB::m_sensAutomatic,
                                          &RunManualSensitivity<CImpsnsKi, ImpKiB>};
const SharedBlock<ImpKiB, SensitivityScale> kImpKiBScaleBlock{kImpKiBScale};
const FtModeSwitch<ImpKiB> kImpKiBFt{&ImpKiB::m_ftMode};
const SharedBlock<ImpKiB, FtModeSwitch> kImpKiBFtBlock{kImpKiBFt};
const TechniqueBlock<ImpKiB>* const kImpKiBBlocks[] = {&kImpKiBScaleBlock, &kImpKiBFtBlock};
const TechniqueDescriptor<ImpKiB> kImpKiB{.dialogTemplate = ImpKiBTemplate(),
    .fields = kImpKiBFields,
    .lists = kImpKiBLists,
    .blocks = kImpKiBBlocks};

// ---- CImpKiC ----
using ImpKiC = ImpKiCMembers;
using ImpKiCField = plat::DialogField<ImpKiC>;
// Adds cycles and points for the decades 10k to 1. The point ids 1075 to 1079 run from 10k down to
// 1, and the cycle ids 279 to 282 from 10k down to 10, with 1409 for 1. These cycles are whole
// numbers from 1 to 100, although the eleven-band dialogs use the same ids for real values.
const ImpKiCField kImpKiCFields[] = {
    ImpKiCField::Real<&ImpKiC::m_amplitude>(154, 0.0001, 1.5),
    ImpKiCField::Integer<&ImpKiC::m_cycles0p1>(466, 1, 25),
    ImpKiCField::Integer<&ImpKiC::m_cycles0p01>(467, 1, 25),
    ImpKiCField::Integer<&ImpKiC::m_cycles0p001>(468, 1, 25),
    ImpKiCField::Integer<&ImpKiC::m_cycles0p0001>(470, 1, 16),
    ImpKiCField::Integer<&ImpKiC::m_cycles0p00001>(471, 1, 4),
    ImpKiCField::Real<&ImpKiC::m_initE>(134, -10, 10),
    ImpKiCField::Real<&ImpKiC::m_highFreq>(159, 0.001, 100000),
    ImpKiCField::Real<&ImpKiC::m_lowFreq>(469, 1e-05, 10000),
    ImpKiCField::Real<&ImpKiC::m_quietTime>(139, 0, 100000),
    ImpKiCField::Selection<&ImpKiC::m_points0p1>(1068),
    ImpKiCField::Selection<&ImpKiC::m_points0p01>(1071),
    ImpKiCField::Selection<&ImpKiC::m_points0p001>(1072),
    ImpKiCField::Selection<&ImpKiC::m_points0p0001>(1073),
    ImpKiCField::Selection<&ImpKiC::m_points0p00001>(1074),
    ImpKiCField::Selection<&ImpKiC::m_biasIndex>(1338),
    ImpKiCField::Integer<&ImpKiC::m_cycles1>(1409, 1, 100),
    ImpKiCField::Integer<&ImpKiC::m_cycles10>(282, 1, 100),
    ImpKiCField::Integer<&ImpKiC::m_cycles10k>(279, 1, 100),
    ImpKiCField::Integer<&ImpKiC::m_cycles1k>(280, 1, 100),
    ImpKiCField::Integer<&ImpKiC::m_cycles100>(281, 1, 100),
    ImpKiCField::Selection<&ImpKiC::m_points1>(1079),
    ImpKiCField::Selection<&ImpKiC::m_points10>(1078),
    ImpKiCField::Selection<&ImpKiC::m_points10k>(1075),
    ImpKiCField::Selection<&ImpKiC::m_points1k>(1076),
    ImpKiCField::Selection<&ImpKiC::m_points100>(1077),
};
// The points combos use PointsList7 where CImpKiA and CImpKiB use PointsList6, so a points
// position should not be carried between the classes without checking both lists.
const ListFill<ImpKiC> kImpKiCLists[] = {
    {1075, PointsList7, &ImpKiC::m_points10k},
    {1076, PointsList7, &ImpKiC::m_points1k},
    {1077, PointsList7, &ImpKiC::m_points100},
    {1078, PointsList7, &ImpKiC::m_points10},
    {1079, PointsList7, &ImpKiC::m_points1},
    {1068, PointsList7, &ImpKiC::m_points0p1},
    {1071, PointsList7, &ImpKiC::m_points0p01},
    {1072, PointsList7, &ImpKiC::m_points0p001},
    {1073, PointsList7, &ImpKiC::m_points0p0001},
    {1074, PointsList7, &ImpKiC::m_points0p00001},
    {1338, BiasDcList, &ImpKiC::m_biasIndex},
};
const BandSensitivity<ImpKiC> kImpKiCBands[] = {
    {Band::k10k, &ImpKiC::m_sens10k},
    {Band::k1k, &ImpKiC::m_sens1k},
    {Band::k100, &ImpKiC::m_sens100},
    {Band::k10, &ImpKiC::m_sens10},
    {Band::k1, &ImpKiC::m_sens1},
    {Band::k0p1, &ImpKiC::m_sens0p1},
    {Band::k0p01, &ImpKiC::m_sens0p01},
    {Band::k0p001, &ImpKiC::m_sens0p001},
    {Band::k0p0001, &ImpKiC::m_sens0p0001},
    {Band::k0p00001, &ImpKiC::m_sens0p00001},
};
// Opens CImpSnsKiC and not CImpsnsKi. Both have the same ten bands, so swapping them would compile
// and run, but the stored positions would then be read against another list.
const SensitivityScale<ImpKiC> kImpKiCScale{kImpKiCBands, &ImpKiC::m_sensAutomatic,
                                          &RunManualSensitivity<CImpSnsKiC, ImpKiC>};
const SharedBlock<ImpKiC, SensitivityScale> kImpKiCScaleBlock{kImpKiCScale};
const FtModeSwitch<ImpKiC> kImpKiCFt{&ImpKiC::m_ftMode};
const SharedBlock<ImpKiC, FtModeSwitch> kImpKiCFtBlock{kImpKiCFt};
const TechniqueBlock<ImpKiC>* const kImpKiCBlocks[] = {&kImpKiCScaleBlock, &kImpKiCFtBlock};
const TechniqueDescriptor<ImpKiC> kImpKiC{.dialogTemplate = ImpKiCTemplate(),
    .fields = kImpKiCFields,
    .lists = kImpKiCLists,
    .blocks = kImpKiCBlocks};

}  // namespace

CImpsnsKi::CImpsnsKi() : TechniqueDialog(kImpsnsKi) {}
// RunManualSensitivity calls this on the dialog type and uses the result for copying in and for
// copying back. The span refers to a static table and stays valid after the return.
std::span<const ManualBandRow<ImpsnsKiMembers>> CImpsnsKi::Bands()
{
    return kImpsnsKiRows;
}

CImpKi::CImpKi() : TechniqueDialog(kImpKi) {}

CImpSnsKeA::CImpSnsKeA() : TechniqueDialog(kImpSnsKeA) {}
// These rows include 100k, which the bands of CImpZaD and CImpKeA need.
std::span<const ManualBandRow<ImpSnsKeAMembers>> CImpSnsKeA::Bands()
{
    return kImpSnsKeARows;
}

CImpSnsKiC::CImpSnsKiC() : TechniqueDialog(kImpSnsKiC) {}
// Looked up when CImpKiC opens this dialog.
std::span<const ManualBandRow<ImpSnsKiCMembers>> CImpSnsKiC::Bands()
{
    return kImpSnsKiCRows;
}

// The descriptor sits inside a wrapper that also owns its fields, hence the call; the wrapper is a
// global and outlives the constructor call.
CImpZaD::CImpZaD() : TechniqueDialog(kImpZaD.Descriptor()) {}
CImpKeA::CImpKeA() : TechniqueDialog(kImpKeA.Descriptor()) {}
CImpKiA::CImpKiA() : TechniqueDialog(kImpKiA) {}
CImpKiB::CImpKiB() : TechniqueDialog(kImpKiB) {}
CImpKiC::CImpKiC() : TechniqueDialog(kImpKiC) {}
