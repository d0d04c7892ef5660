/*
 * Describes a family of dialogs as constant tables and hands each one to the shared engine. A
 * field table ties control ids to record members, with lower and upper limits for real values; a
 * descriptor joins that table to a dialog template, and the constructor at the end passes the
 * descriptor to TechniqueDialog. COcptWa alone also supplies a block, which handles its channel
 * boxes as a group. The tables are never modified, so the instances of a class all start from the
 * same description.
 */
#include "techdlg/OcptDialogs.h"

#include "res/ElectrodeBlockControls.h"
#include "res/OcptDialogTemplates.h"
#include "techdlg/DialogBlocks.h"

namespace {

// ---- COcptZi ----
using OcptZi = OcptZiMembers;
using OcptZiField = plat::DialogField<OcptZi>;
// The member is a template argument, so a misspelt or removed field fails at compile time. The
// control id and limits are ordinary arguments, which the compiler can't check against the
// template. Ids such as 149 recur in the other tables because a control id only has to be unique
// within its own dialog.
const OcptZiField kOcptZiFields[] = {
    OcptZiField::Real<&OcptZi::m_highELimit>(149, -10, 10),
    OcptZiField::Real<&OcptZi::m_lowELimit>(150, -10, 10),
    OcptZiField::Real<&OcptZi::m_sampleInterval>(138, 0.002, 50),
    OcptZiField::Real<&OcptZi::m_runTime>(158, 1, 500000),
};
// Names no blocks, so that part of the descriptor keeps its default. Designated initializers must
// follow the declaration order of the struct, so keep the template before the fields.
const TechniqueDescriptor<OcptZi> kOcptZi{.dialogTemplate = OcptDialogTemplate(kIddOcptZi), .fields = kOcptZiFields};

// ---- COcptZu ----
using OcptZu = OcptZuMembers;
using OcptZuField = plat::DialogField<OcptZu>;
// The second template argument picks an array element, and the rows go electrode by electrode:
// coupling, gain, then on. The on boxes have ids 526, 527, 528 and 530, so the last can't be
// computed as first id plus index (526 + 3 = 529); each row must state its own id.
const OcptZuField kOcptZuFields[] = {
    OcptZuField::Real<&OcptZu::m_highELimit>(149, -10, 10),
    OcptZuField::Real<&OcptZu::m_lowELimit>(150, -10, 10),
    OcptZuField::Real<&OcptZu::m_sampleInterval>(138, 1e-06, 50),
    OcptZuField::Real<&OcptZu::m_runTime>(158, 0.001, 500000),
    OcptZuField::Check<&OcptZu::m_acCoupling, 0>(1701),
    OcptZuField::Check<&OcptZu::m_gain10, 0>(1697),
    OcptZuField::Check<&OcptZu::m_electrodeOn, 0>(526),
    OcptZuField::Check<&OcptZu::m_acCoupling, 1>(1702),
    OcptZuField::Check<&OcptZu::m_gain10, 1>(1698),
    OcptZuField::Check<&OcptZu::m_electrodeOn, 1>(527),
    OcptZuField::Check<&OcptZu::m_acCoupling, 2>(1703),
    OcptZuField::Check<&OcptZu::m_gain10, 2>(1699),
    OcptZuField::Check<&OcptZu::m_electrodeOn, 2>(528),
    OcptZuField::Check<&OcptZu::m_acCoupling, 3>(1704),
    OcptZuField::Check<&OcptZu::m_gain10, 3>(1700),
    OcptZuField::Check<&OcptZu::m_electrodeOn, 3>(530),
    OcptZuField::Check<&OcptZu::m_e1On>(1012),
};
const TechniqueDescriptor<OcptZu> kOcptZu{.dialogTemplate = OcptDialogTemplate(kIddOcptZu), .fields = kOcptZuFields};

// ---- COcptWa ----
using OcptWa = OcptWaMembers;
using OcptWaField = plat::DialogField<OcptWa>;
// Limits are tighter than in the other tables: potentials stay within -5 to 5, and the sample
// interval starts at 0.2. Channel n has box 1744 + n, so channel 7 is 1751, and the all-channels
// box follows at 1752.
const OcptWaField kOcptWaFields[] = {
    OcptWaField::Real<&OcptWa::m_highELimit>(149, -5, 5),
    OcptWaField::Real<&OcptWa::m_lowELimit>(150, -5, 5),
    OcptWaField::Real<&OcptWa::m_sampleInterval>(138, 0.2, 20),
    OcptWaField::Real<&OcptWa::m_runTime>(158, 10, 500000),
    OcptWaField::Check<&OcptWa::m_channelOn, 0>(1744),
    OcptWaField::Check<&OcptWa::m_channelOn, 1>(1745),
    OcptWaField::Check<&OcptWa::m_channelOn, 2>(1746),
    OcptWaField::Check<&OcptWa::m_channelOn, 3>(1747),
    OcptWaField::Check<&OcptWa::m_channelOn, 4>(1748),
    OcptWaField::Check<&OcptWa::m_channelOn, 5>(1749),
    OcptWaField::Check<&OcptWa::m_channelOn, 6>(1750),
    OcptWaField::Check<&OcptWa::m_channelOn, 7>(1751),
    OcptWaField::Check<&OcptWa::m_allChannels>(1752),
};
// Points the group at the same members the check rows above use, plus m_currentChannel, which has
// no row of its own. Only the first box id is given, so the channel boxes need to keep consecutive
// ids.
const ChannelGroup<OcptWa> kOcptWaChannels{kIdcChannelBoxFirst, kIdcAllChannels, &OcptWa::m_channelOn,
    &OcptWa::m_allChannels, &OcptWa::m_currentChannel, ChannelRuns::Ignored};
// Wraps the group as a TechniqueBlock, the type through which the descriptor's list refers to it.
const SharedBlock<OcptWa, ChannelGroup> kOcptWaChannelBlock{kOcptWaChannels};
// Stores an address, not a copy, so the block must outlive every use of the list; being defined at
// namespace scope ensures that.
const TechniqueBlock<OcptWa>* const kOcptWaBlocks[] = {&kOcptWaChannelBlock};
const TechniqueDescriptor<OcptWa> kOcptWa{.dialogTemplate = OcptDialogTemplate(kIddOcptWa),
    .fields = kOcptWaFields,
    .blocks = kOcptWaBlocks};

// ---- COcptKaA ----
using OcptKaA = OcptKaAMembers;
using OcptKaAField = plat::DialogField<OcptKaA>;
// Same limits as kOcptKiaFields, with one added check box for m_qcmOn.
const OcptKaAField kOcptKaAFields[] = {
    OcptKaAField::Real<&OcptKaA::m_highELimit>(149, -10, 10),
    OcptKaAField::Real<&OcptKaA::m_lowELimit>(150, -10, 10),
    OcptKaAField::Real<&OcptKaA::m_sampleInterval>(138, 0.0025, 50),
    OcptKaAField::Real<&OcptKaA::m_runTime>(158, 1, 500000),
    OcptKaAField::Check<&OcptKaA::m_qcmOn>(1113),
};
const TechniqueDescriptor<OcptKaA> kOcptKaA{.dialogTemplate = OcptDialogTemplate(kIddOcptKaA), .fields = kOcptKaAFields};

// ---- COcptKab ----
using OcptKab = OcptKabMembers;
using OcptKabField = plat::DialogField<OcptKab>;
// Also has the m_qcmOn box, but accepts much smaller times than kOcptKaAFields: the interval goes
// down to 1e-06 instead of 0.0025, and the run time to 0.001 instead of 1.
const OcptKabField kOcptKabFields[] = {
    OcptKabField::Real<&OcptKab::m_highELimit>(149, -10, 10),
    OcptKabField::Real<&OcptKab::m_lowELimit>(150, -10, 10),
    OcptKabField::Real<&OcptKab::m_sampleInterval>(138, 1e-06, 50),
    OcptKabField::Real<&OcptKab::m_runTime>(158, 0.001, 500000),
    OcptKabField::Check<&OcptKab::m_qcmOn>(1113),
};
const TechniqueDescriptor<OcptKab> kOcptKab{.dialogTemplate = OcptDialogTemplate(kIddOcptKab), .fields = kOcptKabFields};

// ---- COcptKi ----
using OcptKi = OcptKiMembers;
using OcptKiField = plat::DialogField<OcptKi>;
// Has no sample interval row, and puts run time ahead of the potential limits, unlike the other
// tables here.
const OcptKiField kOcptKiFields[] = {
    OcptKiField::Real<&OcptKi::m_runTime>(158, 0.1, 500000),
    OcptKiField::Real<&OcptKi::m_highELimit>(149, -10, 10),
    OcptKiField::Real<&OcptKi::m_lowELimit>(150, -10, 10),
};
const TechniqueDescriptor<OcptKi> kOcptKi{.dialogTemplate = OcptDialogTemplate(kIddOcptKi), .fields = kOcptKiFields};

// ---- COcptKia ----
using OcptKia = OcptKiaMembers;
using OcptKiaField = plat::DialogField<OcptKia>;
const OcptKiaField kOcptKiaFields[] = {
    OcptKiaField::Real<&OcptKia::m_highELimit>(149, -10, 10),
    OcptKiaField::Real<&OcptKia::m_lowELimit>(150, -10, 10),
    OcptKiaField::Real<&OcptKia::m_sampleInterval>(138, 0.0025, 50),
    OcptKiaField::Real<&OcptKia::m_runTime>(158, 1, 500000),
};
const TechniqueDescriptor<OcptKia> kOcptKia{.dialogTemplate = OcptDialogTemplate(kIddOcptKia), .fields = kOcptKiaFields};

// ---- COcptKiD ----
using OcptKiD = OcptKiDMembers;
using OcptKiDField = plat::DialogField<OcptKiD>;
// Limits match kOcptKabFields row for row, without the check box; a range change meant for both
// has to be made twice.
const OcptKiDField kOcptKiDFields[] = {
    OcptKiDField::Real<&OcptKiD::m_highELimit>(149, -10, 10),
    OcptKiDField::Real<&OcptKiD::m_lowELimit>(150, -10, 10),
    OcptKiDField::Real<&OcptKiD::m_sampleInterval>(138, 1e-06, 50),
    OcptKiDField::Real<&OcptKiD::m_runTime>(158, 0.001, 500000),
};
const TechniqueDescriptor<OcptKiD> kOcptKiD{.dialogTemplate = OcptDialogTemplate(kIddOcptKiD), .fields = kOcptKiDFields};

}  // namespace

// Each descriptor is typed by its own record, so the constructors must pair class and table
// exactly. The descriptors are defined above in an unnamed namespace, so other source files can
// reach them only through these constructors.
COcptZi::COcptZi() : TechniqueDialog(kOcptZi) {}
COcptZu::COcptZu() : TechniqueDialog(kOcptZu) {}
COcptWa::COcptWa() : TechniqueDialog(kOcptWa) {}
COcptKaA::COcptKaA() : TechniqueDialog(kOcptKaA) {}
COcptKab::COcptKab() : TechniqueDialog(kOcptKab) {}
COcptKi::COcptKi() : TechniqueDialog(kOcptKi) {}
COcptKia::COcptKia() : TechniqueDialog(kOcptKia) {}
COcptKiD::COcptKiD() : TechniqueDialog(kOcptKiD) {}
