/*
 * Moves data between the document and its files. A load or a text import ends in TakeFile, which
 * prepares header, set-up and points on a DataStage, refuses data that show no points, and only
 * then swaps the stage into the document; notes, simulation and circuit come from data files
 * alone. Writing goes the other way: FillForWriting builds a CDocFile from the document, lending
 * it the raw arrays where the sizes match, and the file then goes to a path from the dialog or to
 * the caller's. Folder, reference electrode and rotation switch pass through globals in both
 * directions.
 */
#include "files/PresentDataFile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "app/DocGlobals.h"
#include "app/HeaderFields.h"
#include "app/SettingsGlobals.h"
#include "app/TechniqueIds.h"
#include "circuit/CircuitTables.h"
#include "files/DataStage.h"
#include "files/DocFileLayout.h"
#include "files/FileGlobals.h"
#include "platform/BinaryExchange.h"
#include "platform/Saturate.h"
#include "platform/UiServices.h"

namespace {

constexpr std::int32_t kNoDataAvailable = 37;
constexpr std::int32_t kCannotOpenForWrite = 32;
constexpr const char* kCannotOpenForWriteText = "Can not open file for write.";

std::string NameAfterLastSeparator(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// What a saved file says of the data it holds. Held points are described by their header, as the
// run, the load or the processing left it: a set-up edited since describes the next run, not these
// data. How the data are shown and what was done to them, and the point counts of the raw arrays
// that are written, stay the set-up's. Without points the set-up is all there is to keep.
ExperimentParams SavedDescription(const ExperimentParams& setup, const ExperimentParams& header)
{
    if (setup.pointCount <= 0) return setup;
    // Starts from the header, so a field that is not copied back below describes the points. A new
    // field that belongs to the set-up has to be added to one of these lists to survive.
    ExperimentParams saved = header;
    CopyShownFields(setup, saved);
    for (std::int32_t ExperimentParams::*flag : kProcessingHistory) saved.*flag = setup.*flag;
    for (std::int32_t ExperimentParams::*word :
         {&ExperimentParams::plotOptionA, &ExperimentParams::plotOptionB, &ExperimentParams::plotOptionE,
          &ExperimentParams::plotOptionF, &ExperimentParams::plotOptionG, &ExperimentParams::ftOptionA,
          &ExperimentParams::ftOptionB, &ExperimentParams::ftOptionC, &ExperimentParams::displayFrom,
          &ExperimentParams::displayTo}) {
        saved.*word = setup.*word;
    }
    for (float ExperimentParams::*range :
         {&ExperimentParams::axisXMin, &ExperimentParams::axisXMax, &ExperimentParams::axisYMin,
          &ExperimentParams::axisYMax, &ExperimentParams::axisExtraA, &ExperimentParams::axisExtraB}) {
        saved.*range = setup.*range;
    }
    return saved;
}

// The document's array is lent to the file's store, which writes it in place (no copy); one of
// another capacity is copied as far as both reach.
void LendOrCopy(DataArray& from, DataArray& to, DataArray*& lender)
{
    // A lender that stays null tells CopyLentArrays that the file already has its own copy. A lent
    // array still belongs to the document and must keep its place and size until the store is
    // done; the file's own array is not filled.
    if (from.size() == to.size())
        lender = &from;
    else
        CopyAcross(from, to);
}

// Lender i belongs to stored array i, so the order in which FillForWriting sets the lenders has to
// match StoredArrays.
void CopyLentArrays(CDocFile& file)
{
    const std::array<DataArray*, 3> own = file.StoredArrays();
    for (std::size_t i = 0; i < own.size(); ++i) {
        if (file.m_storeLenders[i] != nullptr) CopyAcross(*file.m_storeLenders[i], *own[i]);
    }
}

std::int32_t ReadI32(const CDocFile::ElementRecord& record, std::size_t at)
{
    std::int32_t value = 0;
    std::memcpy(&value, record.data() + at, 4);
    return value;
}

void WriteI32(CDocFile::ElementRecord& record, std::size_t at, std::int32_t value)
{
    std::memcpy(record.data() + at, &value, 4);
}

// The same exchange function serves both directions: an exchange built from bytes reads them into
// the record, while the empty one in Encode collects what the record writes.
template <typename Record, typename Bytes>
Record Decode(const Bytes& bytes, void (*exchange)(plat::BinaryExchange&, Record&))
{
    Record record;
    plat::BinaryExchange io(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    exchange(io, record);
    return record;
}

// Takes the record by value since the exchange function wants a reference it may change. Output
// shorter than the target leaves zeros at its end; longer output is cut to fit.
template <typename Bytes, typename Record>
Bytes Encode(Record record, void (*exchange)(plat::BinaryExchange&, Record&))
{
    plat::BinaryExchange io;
    exchange(io, record);
    Bytes bytes{};
    std::copy_n(io.Bytes().begin(), std::min(io.Bytes().size(), bytes.size()), bytes.begin());
    return bytes;
}

// Decodes each fixed record whatever the counts say, and takes the counts as the file gives them.
// The result needs CheckCircuitTables before anything indexes by it.
CircuitTables DecodeCircuitTables(const CDocFile& file)
{
    CircuitTables tables;
    tables.elementCount = file.m_elementCount;
    tables.wireCount = file.m_wireCount;
    for (std::size_t i = 0; i < CDocFile::kElementRecords; ++i) {
        tables.elements[i] = Decode<CircuitElement>(file.m_circuitElements[i], &ExchangeCircuitElement);
    }
    for (std::size_t i = 0; i < CDocFile::kWireRecords; ++i) {
        tables.wires[i] = Decode<CircuitWire>(file.m_circuitWires[i], &ExchangeCircuitWire);
    }
    return tables;
}

CDocFile::ElementRecord EncodeElement(const CircuitElement& element)
{
    return Encode<CDocFile::ElementRecord>(element, &ExchangeCircuitElement);
}

CDocFile::WireRecord EncodeWire(const CircuitWire& wire)
{
    return Encode<CDocFile::WireRecord>(wire, &ExchangeCircuitWire);
}

}  // namespace

CPresentDataFile::CPresentDataFile(PresentDataRefs& doc) : m_doc(doc) {}

// LoadDataFile reads the path from g_openPath, so that is set first. The document's own paths
// change only after a successful load; on a refusal they still name the earlier file.
bool CPresentDataFile::OpenDataDocument(const std::string& path)
{
    if (m_doc.running || g_commandsLocked) return false;
    g_openPath = path;
    if (!LoadDataFile()) return false;
    m_doc.openedPath = path;
    m_doc.dataFilePath = path;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Loading.

bool CPresentDataFile::LoadDataFile()
{
    if (g_overrideWarning && !m_doc.dataSaved) {
        plat::Ui().Beep(plat::BeepKind::Default);
        if (plat::ShowMessage("Warning", "Present data will be overridden!", plat::MessageIcon::Warning,
                              plat::MessageButtons::OkCancel) == plat::MessageResult::Cancel)
            return false;
    }
    CDocFile file;
    file.m_reading = 1;
    file.m_currentModel = m_doc.modelNumber;
    file.m_signature = g_fileSignature;
    file.m_folder = g_fileFolder;
    file.m_filePath = g_openPath;
    // A refused or broken file, a refused technique and a file without points leave the present
    // data as they were; the reader has said why where there was a failure.
    if (file.ReadFile() == 0 || file.m_fields.pointCount == 0) return false;
    return TakeFile(file, Road::DataFile, NameAfterLastSeparator(g_openPath));
}

bool CPresentDataFile::TakeImportedData(CDocFile& file)
{
    return TakeFile(file, Road::TextImport, file.m_fileTitle);
}

// One take-over for both roads; the text import keeps the document's own file-only state (version,
// set-up-only fields, notes, simulation and circuit, replot lists) and its peak definition. The
// data are staged and prepared first: data that show no points are refused with the document
// untouched.
bool CPresentDataFile::TakeFile(CDocFile& file, Road road, const std::string& title)
{
    // Comes before StageFile, which copies file.m_fields into the header: a later correction would
    // not reach the document.
    if (road == Road::DataFile && file.m_fields.technique == TechId::IMP) AdjustImpedanceRange(file);
    DataStage stage(m_doc, m_doc.xRaw.size());
    StageFile(file, road, stage);
    // A new check that can fail belongs above the writes that follow this test, as they have no
    // way back.
    if (!stage.ShowsPoints(m_doc.errorMessage, m_doc.pointTags)) {
        m_doc.errorMessage(kNoDataAvailable);
        return false;
    }
    const bool fromDataFile = road == Road::DataFile;
    m_doc.titleText = title;
    g_fileFolder = file.m_folder;
    if (fromDataFile) {
        m_doc.overlayFileList.assign(file.m_overlayFiles.begin(), file.m_overlayFiles.end());
        m_doc.parallelFileList.assign(file.m_parallelFiles.begin(), file.m_parallelFiles.end());
        m_doc.dataVersionWord = file.m_version;
        // Taken with each data file; TakeSimulation brings the rest only for CV and LSV data
        // marked as simulated.
        m_doc.simOptions[2] = file.m_simOptions[2];
        TakeNotes(file);
    }
    // The texts and the settings of the header are the set-up's as well.
    m_doc.dataText = m_doc.paramText = file.m_text;
    m_doc.dataText8 = m_doc.paramText8 = file.m_text8;
    m_doc.dataRefElectrode = g_refElectrode = file.m_refElectrode;
    // Runs while the document still holds the old data; after the swap it would act on the new
    // ones.
    m_doc.resetProcessingState();
    stage.SwapInto(m_doc);

    const std::int32_t technique = m_doc.dataParams.technique;
    if (fromDataFile) {
        if ((technique == TechId::CV || technique == TechId::LSV) && file.m_fields.srcSimulation) TakeSimulation(file);
        if (technique == TechId::IMP && (file.m_fields.srcSimulation || file.m_fields.srcFitted)) TakeCircuit(file);
    }
    m_doc.graphData = m_doc.dataParams.plotKind;
    m_doc.graphWordA = m_doc.dataParams.plotKind;
    // Relies on the numeric order of the technique ids: those from CV to TAFEL start with segment
    // 1, the others with 0.
    m_doc.selectedSegment = technique >= TechId::CV && technique <= TechId::TAFEL ? 1 : 0;
    g_frameTechnique = technique;
    g_rdeDuringRun = m_doc.dataParams.rdeDuringRun;
    // Imported points are in no data file yet, so they count as unsaved and the next load can warn
    // before replacing them.
    m_doc.dataSaved = fromDataFile ? 1 : 0;
    if (fromDataFile) m_doc.dataStateWord = 0;
    m_doc.updateAllViews();
    return true;
}

// The file's header, set-up and points as the document will hold them, on the stage. The header
// then becomes the set-up, all but the set-up's own fields.
void CPresentDataFile::StageFile(CDocFile& file, Road road, DataStage& stage)
{
    // The stage's set-up still has the document's values here, which is why an import can take the
    // peak definition from it. The header must be complete before the final copy, or the set-up
    // would get the imported peak values.
    ExperimentParams& setup = stage.setup;
    ExperimentParams& header = stage.header;
    DocFileLayout::CopyStoredFields(file.m_fields, header);
    if (road == Road::DataFile) {
        DocFileLayout::CopySetupOnlyFields(file.m_fields, setup);
        stage.TakePoints(file, true);
        if (file.m_fields.technique == TechId::CPWA) stage.TakePointTags(file, m_doc.pointTags);
    } else {
        header.axisDivisions.fill(0);
        // Imported data keep the document's peak definition.
        header.peakDataForm = setup.peakDataForm;
        header.peakWidth = setup.peakWidth;
        header.peakParamB = setup.peakParamB;
        header.peakParamC = setup.peakParamC;
        stage.TakePoints(file, false);
        // The swap replaces the document's third signal too, so an import carries the present one
        // over on the stage.
        stage.CopyThirdSignal(m_doc.auxRaw, m_doc.auxDisp);
    }
    CopyHeaderFieldsToSetup(header, setup);
}

// The frequency range and the points per decade of impedance data follow the stored frequencies.
void CPresentDataFile::AdjustImpedanceRange(CDocFile& file)
{
    ExperimentParams& f = file.m_fields;
    const std::int32_t n = f.pointCount;
    const DataArray& x = file.m_xData;
    // Equal ends give no sweep direction; a single point falls out here as well.
    if (n < 1 || x[0] == x[static_cast<std::size_t>(n - 1)]) return;
    const float first = x[0];
    const float last = x[static_cast<std::size_t>(n - 1)];
    const std::int32_t p = plat::SaturateToInt(f.impParamA);
    // A stored decade count that names no point cannot be checked: it stays.
    const bool checkable = p >= 0 && p < n;
    // Finds the first point one decade from the start, beginning at 1 because point 0 is the start
    // itself. A result of -1 means no such point, and the stored count then stays.
    auto decadeAt = [&](auto distance) {
        for (std::int32_t i = 1; i < n; ++i) {
            if (distance(x[static_cast<std::size_t>(i)])) return i;
        }
        return -1;
    };
    if (last < first) {
        // The range only widens: a stored highFreq of 1000000 stays when the data start at 100000.
        f.highFreq = std::max(f.highFreq, first);
        f.lowFreq = std::min(f.lowFreq, last);
        if (!checkable) return;
        const float tolerance = x[static_cast<std::size_t>(p)] * 1e-5f;
        // The stored count is right when point p lies a decade below the first. Going down from
        // 100000 with 12 points per decade and a stored 10, x[10] is about 14678, so the
        // difference of 46780 far exceeds the tolerance of about 0.15; the search then finds 10000
        // at point 12 and stores 12.
        if (std::fabs(first - 10.0f * x[static_cast<std::size_t>(p)]) > tolerance) {
            const std::int32_t i = decadeAt([&](float xi) { return std::fabs(first - 10.0f * xi) < tolerance; });
            if (i > 0) f.impParamA = static_cast<float>(i);
        }
    } else {
        f.lowFreq = std::min(f.lowFreq, first);
        f.highFreq = std::max(f.highFreq, last);
        if (!checkable) return;
        const float tolerance = first * 1e-5f;
        if (std::fabs(x[static_cast<std::size_t>(p)] - 10.0f * first) > tolerance) {
            const std::int32_t i = decadeAt([&](float xi) { return std::fabs(xi - 10.0f * first) < tolerance; });
            if (i > 0) f.impParamA = static_cast<float>(i);
        }
    }
}

void CPresentDataFile::TakeNotes(const CDocFile& file)
{
    // Bounds the count from the file: a negative one copies nothing, and one that is too large
    // stops at kMaxNotes. Earlier entries past the count stay in the document's arrays but are not
    // counted.
    const auto count = static_cast<std::size_t>(std::clamp(file.m_noteCount, 0, CDocFile::kMaxNotes));
    m_doc.noteCount = static_cast<std::int32_t>(count);
    std::copy_n(file.m_notePlotKind.begin(), count, m_doc.notePlotKind.begin());
    std::copy_n(file.m_noteRotation.begin(), count, m_doc.noteRotation.begin());
    std::copy_n(file.m_noteX.begin(), count, m_doc.noteX.begin());
    std::copy_n(file.m_noteY.begin(), count, m_doc.noteY.begin());
    std::copy_n(file.m_noteText.begin(), count, m_doc.noteText.begin());
}

void CPresentDataFile::TakeSimulation(const CDocFile& file)
{
    // simOptions[1] is not taken: the document keeps its own.
    m_doc.simOptions[0] = file.m_simOptions[0];
    m_doc.simOptions[2] = file.m_simOptions[2];
    m_doc.simOptions2 = file.m_simOptions2;
    m_doc.simValues = file.m_simValues;
    m_doc.simSpecies = file.m_simSpecies;
    m_doc.simReactions = file.m_simReactions;
    m_doc.simMechanism = file.m_simMechanism;
}

void CPresentDataFile::TakeCircuit(CDocFile& file)
{
    // The loop includes record number m_elementCount because elements are numbered from 1: a count
    // of 3 visits records 0 to 3. The clamp keeps the index inside the array when the count is out
    // of range.
    const std::int32_t lastRecord = std::clamp(file.m_elementCount, 0, CDocFile::kElementRecords - 1);
    for (std::int32_t i = 0; i <= lastRecord; ++i) {
        CDocFile::ElementRecord& record = file.m_circuitElements[static_cast<std::size_t>(i)];
        // A record whose word at 24 is not positive gets it from the kind at 12: 4 gives 1, 5
        // gives 2 and 6 gives 3. The word at 48 starts out equal.
        if (ReadI32(record, 24) <= 0) {
            const std::int32_t kind = ReadI32(record, 12);
            const std::int32_t shape = kind < 5 ? 1 : kind == 5 ? 2 : 3;
            WriteI32(record, 24, shape);
            WriteI32(record, 48, shape);
        }
        // Has to follow the step above, as it lowers the word at 48 that may just have been set: a
        // filled-in kind 5 with a T ends with 2 at 24, 1 at 48 and 1 in byte 52. Clearing byte 10
        // afterwards keeps a second pass from subtracting again.
        if (record[10] == 'T') {
            record[52] = 1;
            WriteI32(record, 48, ReadI32(record, 48) - 1);
        }
        record[10] = 0;
    }
    CircuitTables tables = DecodeCircuitTables(file);
    // The tables are outside input: a circuit that does not hold together is dropped, the data
    // themselves still load.
    if (!CheckCircuitTables(tables)) {
        plat::ShowMessage("Warning", "The equivalent circuit stored with these data is damaged and was not loaded.",
                          plat::MessageIcon::Warning, plat::MessageButtons::Ok);
        // The new data are already in the document, so the circuit of the old data must not stay
        // beside them; the tables are emptied before circuitDropped is called.
        m_doc.impTableCount = {2, 0};
        m_doc.impTableA = {};
        m_doc.impTableB = {};
        m_doc.circuitElements = {};
        m_doc.circuitDropped();
        return;
    }
    m_doc.impTableCount = {tables.elementCount, tables.wireCount};
    // Encoded again from the checked tables, so the document holds what passed the check and not
    // the file's raw bytes. impTableA gets the leading part of the same record, which keeps the
    // two in step.
    for (std::size_t i = 1; i < CDocFile::kElementRecords; ++i) {
        m_doc.circuitElements[i] = EncodeElement(tables.elements[i]);
        std::copy_n(m_doc.circuitElements[i].begin(), CDocFile::kOldElementRecordSize, m_doc.impTableA[i].begin());
    }
    for (std::size_t i = 0; i < CDocFile::kWireRecords; ++i) m_doc.impTableB[i] = EncodeWire(tables.wires[i]);
    m_doc.circuitLoaded(tables);
}

// ---------------------------------------------------------------------------------------------
// Writing.

bool CPresentDataFile::WriteDataFile()
{
    CDocFile file;
    FillForWriting(file);
    const bool written = m_doc.autoSaving == 0 ? WriteWithDialog(file) : WriteToCallersPath(file);
    // Only data that reached a file are saved.
    if (written) m_doc.dataSaved = 1;
    return written;
}

void CPresentDataFile::FillForWriting(CDocFile& file)
{
    file.m_reading = 0;
    file.m_currentModel = m_doc.modelNumber;
    file.m_signature = g_fileSignature;
    file.m_folder = g_fileFolder;
    ExperimentParams setup = m_doc.params;
    setup.rdeDuringRun = g_rdeDuringRun;  // the set-up's rotation switch lives in the global
    ExperimentParams saved = SavedDescription(setup, m_doc.dataParams);
    DocFileLayout::CopyStoredFields(saved, file.m_fields);
    // Comes second, so that the set-up-only fields are the set-up's even when the header describes
    // the points.
    DocFileLayout::CopySetupOnlyFields(m_doc.params, file.m_fields);
    file.m_text = m_doc.paramText;
    file.m_refElectrode = g_refElectrode;
    file.m_text8 = m_doc.paramText8;

    LendOrCopy(m_doc.xRaw, file.m_xData, file.m_storeLenders[0]);
    LendOrCopy(m_doc.yRaw, file.m_yData, file.m_storeLenders[1]);
    LendOrCopy(m_doc.auxRaw, file.m_zData, file.m_storeLenders[2]);
    // The tags are copied bit for bit into the fourth array, not converted to float values, so a
    // reader has to take them back the same way.
    if (file.m_fields.technique == TechId::CPWA) {
        const std::size_t count = std::min(m_doc.pointTags.size(), file.m_wData.size());
        for (std::size_t i = 0; i < count; ++i) std::memcpy(&file.m_wData[i], &m_doc.pointTags[i], sizeof(float));
    }

    file.m_noteCount = std::clamp(m_doc.noteCount, 0, CDocFile::kMaxNotes);
    file.m_notePlotKind = m_doc.notePlotKind;
    file.m_noteRotation = m_doc.noteRotation;
    file.m_noteX = m_doc.noteX;
    file.m_noteY = m_doc.noteY;
    file.m_noteText = m_doc.noteText;

    file.m_simOptions = m_doc.simOptions;
    file.m_simOptions2 = m_doc.simOptions2;
    file.m_simValues = m_doc.simValues;
    file.m_simSpecies = m_doc.simSpecies;
    file.m_simReactions = m_doc.simReactions;
    file.m_simMechanism = m_doc.simMechanism;

    // The circuit model's full element records: the file has room for all 276 bytes.
    file.m_elementCount = std::clamp(m_doc.impTableCount[0], 0, CDocFile::kMaxElements);
    // Bounded like the element count, so that the file does not claim more records than it has
    // room for.
    file.m_wireCount = std::clamp(m_doc.impTableCount[1], 0, CDocFile::kMaxWires);
    for (std::size_t i = 1; i < CDocFile::kElementRecords; ++i) file.m_circuitElements[i] = m_doc.circuitElements[i];
    file.m_circuitWires = m_doc.impTableB;

    file.m_overlayFiles.clear();
    for (const auto& path : m_doc.overlayFileList) file.m_overlayFiles.push_back(path.string());
    file.m_parallelFiles.clear();
    for (const auto& path : m_doc.parallelFileList) file.m_parallelFiles.push_back(path.string());
}

bool CPresentDataFile::WriteWithDialog(CDocFile& file)
{
    file.m_fileTitle = m_doc.titleText;
    file.m_folder = g_fileFolder;
    std::string path;
    std::string extension;
    const int chosen = file.SaveAs(path, extension, m_doc.dataFilePath);
    if (chosen == 1) {
        // The text copy reads the file's own arrays; the store only borrowed the document's.
        if (extension == "csv" || extension == "txt") CopyLentArrays(file);
        if (extension == "csv") {
            // The csv copy is written with a separator setting of 0, so the user's choice is put
            // aside and restored afterwards; the txt copy uses it as it stands.
            const std::int32_t separator = g_textSeparator;
            g_textSeparator = 0;
            m_doc.writeTextCopy(file, path);
            g_textSeparator = separator;
        } else if (extension == "txt") {
            m_doc.writeTextCopy(file, path);
        }
        m_doc.titleText = path;
        m_doc.dataFilePath = path;
        m_doc.setPathName(path);
    }
    // Taken over whatever the result, so a folder set in the dialog outlasts a cancel.
    g_fileFolder = file.m_folder;
    return chosen == 1;
}

bool CPresentDataFile::WriteToCallersPath(CDocFile& file)
{
    using Placing = plat::ReplacingFile::Placing;
    const Placing placing = m_doc.autoSaving == kSaveUnderFreeName ? Placing::UnderFreeName : Placing::Replace;
    if (file.StoreFile(m_doc.autoSaveBase, placing) != 0) {
        // The stored name may differ from the one asked for, so the caller gets it back through
        // autoSaveBase.
        if (placing == Placing::UnderFreeName) m_doc.autoSaveBase = file.StoredPath();
        return true;
    }
    m_doc.errorMessageText(kCannotOpenForWrite, file.StoreFailureText(kCannotOpenForWriteText));
    return false;
}
