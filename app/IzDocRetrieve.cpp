// File > Retrieve: the run journal of the last run becomes the present data.
#include <filesystem>
#include <string>
#include <utility>

#include "app/DocGlobals.h"
#include "app/FileExists.h"
#include "app/IzApp.h"
#include "app/IzDoc.h"
#include "app/ProgramFiles.h"
#include "app/TechName.h"
#include "files/ChannelJournalReader.h"
#include "files/MultiElectrodeJournalReader.h"
#include "files/RunJournalReader.h"
#include "platform/UiServices.h"
#include "setup/MWu.h"
#include "setup/ParamZoA.h"
#include "view/ViewHooks.h"

namespace {

// Loads journals of earlier runs back into the document, either one run or one file per channel.
// The single-run path checks the journal and reads it into scratch copies, and only then
// overwrites the present set-up and arrays, refreshes what is derived from them and records a
// digest of the result. The channel path fills the per-channel sets instead and ends by switching
// to channel 1. Both share the stream m_retrieveFile, so it must be closed before the next open,
// and its read position carries the parse from one reader to the next.
constexpr std::int32_t kNoDataRetrieved = 29;
constexpr std::int32_t kTechniqueNotOffered = 30;
constexpr std::int32_t kSweepGenerator = 35;

// The application object decides the path when there is one; without it the ".tmp" data file
// stands in.
std::filesystem::path JournalPath()
{
    if (const CIzApp* app = TheIzApp()) return app->GetJournalPath();
    return g_programFiles.DataFile(".tmp");
}

bool IsTechniqueOffered(std::int32_t technique)
{
    CMWu chooser;
    chooser.m_technique = technique;
    return chooser.IsTechniqueOffered() != 0;
}
}  // namespace

void CIzDoc::OnFileRetrieve()
{
    RetrieveJournal(JournalLayout::SingleElectrode);
}

bool CIzDoc::JournalHoldsPresentData() const
{
    // An empty digest means no journal is known to match, so the answer is false. RunExperiment
    // empties it before a run, which may rewrite the journal.
    return g_journalDataDigest && *g_journalDataDigest == PresentDataDigest();
}

void CIzDoc::RetrieveMultiElectrode()
{
    RetrieveJournal(JournalLayout::MultiElectrode);
}

void CIzDoc::RetrieveJournal(JournalLayout layout)
{
    // Silently does nothing during a run, while commands are locked, or when the present technique
    // is 35.
    if (m_running != 0 || g_commandsLocked != 0 || m_params.technique == kSweepGenerator) return;
    const std::filesystem::path journal = JournalPath();
    if (!FileExists(journal)) {
        ErrorMessage(kNoDataRetrieved);
        return;
    }
    // The stream is reused, so end-of-file or failure bits from an earlier read are cleared first.
    m_retrieveFile.clear();
    m_retrieveFile.open(journal, std::ios::in | std::ios::binary);
    if (!m_retrieveFile.is_open()) {
        ErrorMessage(kNoDataRetrieved);
        return;
    }
    RetrieveFromJournal(layout);
    // Early refusals return with the stream still open; a completed read has already closed it.
    if (m_retrieveFile.is_open()) m_retrieveFile.close();
}

// Everything is read into a scratch set-up and scratch arrays: a refusal leaves the document
// exactly as it was.
void CIzDoc::RetrieveFromJournal(JournalLayout layout)
{
    CRunJournalReader reader([this](std::int32_t& word) { return ReadJournalWord(word); }, g_maxPoints);
    // Magic, run date and technique are consumed in file order by the short-circuit test. A
    // failure in any of them ends the retrieve without a message.
    std::int32_t magic = 0;
    ExperimentParams scratch = m_params;
    std::int32_t technique = 0;
    // A journal that ends inside its first 32 bytes counts as a wrong magic.
    if (ReadJournalWord(magic) < 4 || magic != CRunJournalReader::kMagic || !reader.ReadRunDate(scratch) ||
        ReadJournalWord(technique) < 4) {
        return;
    }
    // Tested before the override warning, so nobody is asked to give up data for a journal that is
    // then refused.
    if (!IsTechniqueOffered(technique)) {
        ErrorMessage(kTechniqueNotOffered);
        return;
    }
    // Three or fewer present points are replaced without asking, as are data already saved.
    if (m_params.pointCount > 3 && m_dataSaved == 0) {
        plat::Ui().Beep(plat::BeepKind::Default);
        if (plat::ShowMessage("Warning", "Present data will be overridden!", plat::MessageIcon::Warning,
                              plat::MessageButtons::OkCancel) != plat::MessageResult::Ok) {
            return;
        }
    }
    CTechName names;
    names.m_technique = technique;
    names.m_polarographic = m_params.polarographicMode;
    names.m_stripping = m_params.strippingMode;
    names.GetNames();

    // Must be set before the body is read, because ReadJournalBody branches on it.
    scratch.technique = technique;
    const JournalData data = ReadJournalBody(layout, scratch);
    m_retrieveFile.close();
    // Two points make one segment here: 2000 points give 1000 segments, and an odd last point is
    // dropped by the integer division.
    if (technique == 4 || technique == 5) scratch.segmentCount = scratch.pointCount / 2;
    if (scratch.pointCount < 1) {
        ErrorMessage(kNoDataRetrieved);
        return;
    }
    TakeRetrievedRun(layout, scratch, data, names);
}

// The header after the technique and the data section; the run journal's sensitivities are
// snapped onto the ladder, the multi-electrode journal's kept as they stand.
JournalData CIzDoc::ReadJournalBody(JournalLayout layout, ExperimentParams& read)
{
    // A new reader can continue where the date and technique left off, because the words come from
    // the shared stream.
    const CRunJournalReader::WordReader words = [this](std::int32_t& word) { return ReadJournalWord(word); };
    if (layout == JournalLayout::MultiElectrode) {
        CMultiElectrodeJournalReader reader(words, g_maxPoints);
        reader.ReadHeader(read);
        JournalData data = reader.ReadData(read);
        data.ApplyTo(read);
        return data;
    }
    CRunJournalReader reader(words, g_maxPoints);
    if (read.technique == 15) read.dualChannelData = 0;  // as the technique's defaults will
    reader.ReadHeader(read);
    JournalData data = reader.ReadData(read);
    data.ApplyTo(read);
    CParamZoA::SnapSensitivities(read);
    return data;
}

void CIzDoc::TakeRetrievedRun(JournalLayout layout, const ExperimentParams& read, const JournalData& data,
                              const CTechName& names)
{
    // The technique goes in before the defaults are set, and the journal's header fields after
    // them, so that the journal's values win.
    m_params.technique = read.technique;
    g_frameTechnique = read.technique;
    m_paramText[0] = names.m_shortName;
    m_paramText[1] = names.m_longName;
    SetDefaultParameters();
    if (layout == JournalLayout::MultiElectrode) {
        CMultiElectrodeJournalReader::CopyHeaderFields(read, m_params);
    } else {
        CRunJournalReader::CopyHeaderFields(read, m_params);
    }
    data.ApplyTo(m_params);
    // These were adjusted on the scratch set, by snapping or halving, so they are copied over
    // after the header and data values.
    m_params.sensitivity = read.sensitivity;
    m_params.sensIndex = read.sensIndex;
    m_params.sensitivity2 = read.sensitivity2;
    m_params.sens2Index = read.sens2Index;
    m_params.segmentCount = read.segmentCount;
    m_xRaw.assign(data.x.begin(), data.x.end());
    m_yRaw.assign(data.y.begin(), data.y.end());
    // Slot 2 takes electrodeY[0] into y[1], and so on. An electrode without readings leaves that
    // channel's old array in place.
    for (std::size_t slot = 2; slot <= kChannelCount; ++slot) {
        if (!data.electrodeY[slot - 2].empty()) m_channelArrays.y[slot - 1] = data.electrodeY[slot - 2];
    }
    if (!data.secmImage.empty()) m_secmImage = data.secmImage;
    if (data.plotKind) m_graphData = *data.plotKind;

    m_params.displayFrom = 0;
    m_params.displayTo = m_params.pointCount;
    ResetProcessingState();
    ForgetFitResults();
    CopyParamsToHeader();
    PreparePlotData();
    m_dataSaved = 0;
    // Taken once parameters and arrays are final; an earlier digest would not match the data
    // JournalHoldsPresentData later compares.
    g_journalDataDigest = PresentDataDigest();
    ShowTitle("Retrieved Data Unsaved");
    if (g_viewHooks.updateAllViews) g_viewHooks.updateAllViews(*this);
}

void CIzDoc::RetrieveAllChannels()
{
    // File "_1.tmp" belongs to channel index 0. A missing or unopenable file is skipped without a
    // message, and the other channels still load.
    for (std::size_t c = 1; c <= kChannelCount; ++c) {
        const std::filesystem::path journal = g_programFiles.DataFile("_" + std::to_string(c) + ".tmp");
        if (!FileExists(journal)) continue;
        m_retrieveFile.clear();
        m_retrieveFile.open(journal, std::ios::in | std::ios::binary);
        if (m_retrieveFile.is_open()) RetrieveChannel(static_cast<std::int32_t>(c - 1));
    }
    OnChannel1();
}

// The channel's set changes only once its technique is accepted: a refused journal leaves the
// channel and the present set-up as they were.
void CIzDoc::RetrieveChannel(std::int32_t channel)
{
    // Closes the stream even on refusal, since opening a file stream that is still open fails.
    if (channel < 0 || channel >= static_cast<std::int32_t>(kChannelCount)) {
        m_retrieveFile.close();
        return;
    }
    const auto k = static_cast<std::size_t>(channel);
    CChannelJournalReader reader(m_retrieveFile, g_maxPoints);
    // Initializers run in order, so the text is read from the stream before the header. The set-up
    // starts as a copy of the channel's present one.
    ChannelJournal journal{.headerText = reader.ReadText(), .setup = m_channelParams.setups[k], .x = {}, .y = {}, .tags = {}};
    reader.ReadHeader(journal.setup);
    if (!IsTechniqueOffered(journal.setup.technique)) {
        ErrorMessage(kTechniqueNotOffered);
        m_retrieveFile.close();
        return;
    }
    CTechName names;
    names.m_technique = journal.setup.technique;
    names.GetNames();
    reader.ReadData(journal);
    m_retrieveFile.close();

    // The header text, instrument code and program version are shared by the document, so the last
    // accepted channel determines them.
    m_paramText8 = journal.headerText;
    m_params.instrumentCode = journal.setup.instrumentCode;
    m_params.programVersion = journal.setup.programVersion;
    m_channelParams.setups[k] = journal.setup;
    m_channelParams.texts[0][k] = names.m_shortName;
    m_channelParams.texts[1][k] = names.m_longName;
    m_channelParams.titles[k] = "Retrieved Data Unsaved";
    m_channelArrays.x[k] = std::move(journal.x);
    m_channelArrays.y[k] = std::move(journal.y);
    // A journal without tags keeps the channel's earlier ones.
    if (!journal.tags.empty()) m_channelArrays.tags[k] = std::move(journal.tags);
    m_params.srcExperiment = 1;
}
