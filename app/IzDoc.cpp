#include "app/IzDoc.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iostream>
#include <new>
#include <system_error>
#include <vector>

#include "app/DocGlobals.h"
#include "app/DocHooks.h"
#include "app/IzApp.h"
#include "app/ProgramFiles.h"
#include "app/SettingsGlobals.h"
#include "app/TechName.h"
#include "app/UnattendedEnd.h"
#include "files/LoadScratch.h"
#include "platform/UnattendedUi.h"
#include "probe/PositionerState.h"

namespace {

constexpr std::int32_t kDataVersionWord = 27;
constexpr std::int32_t kDocumentModelExt = 3;

// Every data array of the document, the display arrays taken for a write.
std::array<DataArray*, 6> DataArraysOf(CIzDoc& doc)
{
    DataArray& xDisp = doc.m_xDisp;
    DataArray& yDisp = doc.m_yDisp;
    return {&doc.m_xRaw, &doc.m_yRaw, &doc.m_auxRaw, &xDisp, &yDisp, &doc.m_auxDisp};
}

// A macro named on the command line runs once the start-up has made its document: nobody may be
// there to answer a box.
bool CommandLineMacroStart()
{
    const CIzApp* app = TheIzApp();
    return app != nullptr && app->IsInitialised() == 0 && !app->GetCommandLineMacro().empty();
}

// Reads the macro named on the command line. The program was started to run this file, and nobody
// may be there: a file that cannot be read ends it, without a box.
std::optional<MacroFile> ReadStartupMacro(const std::filesystem::path& path)
{
    const bool started = CommandLineMacroStart();
    const auto unreadable = [&path] { UnattendedEnd::Now("the macro file " + path.string() + " cannot be read"); };
    const plat::UnattendedUi ui(started ? plat::Attendance::Absent : plat::Attendance::Present, std::cerr, unreadable);
    std::optional<MacroFile> macro = g_docHooks.readMacro(path);
    if (!macro && started) {
        unreadable();
    }
    return macro;
}

// Every document alive, in the order they were made: a run's controls reach the document that
// holds the run from any window.
std::vector<CIzDoc*>& LiveDocuments()
{
    static std::vector<CIzDoc*> documents;
    return documents;
}

bool HoldsRunControls(const CIzDoc& doc)
{
    return doc.m_running != 0 || doc.m_cvFit.m_fitRunning != 0 || doc.m_macroRunning != 0;
}

}  // namespace

CIzDoc::CIzDoc()
{
    m_twoChannelInstrument = 0;
    FormSettingsFileNames();
    m_fitText = "old";

    m_modelNumber = kDefaultModelNumber;
    g_graphPanes = 1;
    SetSimulationDefaults();
    SetDefaultDisplayColors();
    SetDefaultFonts();
    g_fileFolder.clear();
    g_refElectrode.clear();
    g_firmwarePath.clear();
    m_simMechanism.clear();

    SetInitialValues();
    NameCurrentTechnique();

    m_params.runResultA = m_modelNumber;
    m_dataParams.runResultA = m_modelNumber;
    g_modelExt = kDocumentModelExt;
    m_params.runResultB = kDocumentModelExt;
    m_dataParams.runResultB = kDocumentModelExt;
    m_dataVersionWord = kDataVersionWord;

    SetDefaultParameters();

    g_stagePeriod = StagePeriodOfType(g_stageType, g_stagePeriod);

    g_comFast = 1;
    LoadOrCreateSettingsFile();

    m_cursors = {plat::CursorShape::Arrow,   plat::CursorShape::Wait,   plat::CursorShape::Cross,
                 plat::CursorShape::UpArrow, plat::CursorShape::SizeWE, plat::CursorShape::SizeNS};

    SetUpLinkOnce();
    FixDataCapacity();
    AllocateDataArrays();
    ++g_documentCount;

    m_abortLevels[0] = 0.002f;
    CopyParamsToHeader();
    SetDefaultParameters();

    if (g_saveRetrieveData != 0 && g_docHooks.fileRetrieve) {
        // Before a command-line macro a journal that cannot be read says nothing.
        const std::int32_t showErrors = m_showErrors;
        m_showErrors = CommandLineMacroStart() ? 0 : showErrors;
        g_docHooks.fileRetrieve(*this);
        m_showErrors = showErrors;
    }

    InitialiseImpedanceTables();
    plat::Ui().SetCursor(plat::CursorShape::Arrow);
    LiveDocuments().push_back(this);
}

CIzDoc::~CIzDoc()
{
    std::erase(LiveDocuments(), this);
    --g_documentCount;
    // The next open, into this or another document, reads into pages already in memory.
    for (DataArray* array : DataArraysOf(*this)) {
        load_scratch::Keep(*array);
    }
    // The session's settings would be lost without a word otherwise.
    WriteSettingsFile(0);
}

CIzDoc* CIzDoc::RunHolder()
{
    const std::vector<CIzDoc*>& documents = LiveDocuments();
    const auto holder =
        std::find_if(documents.begin(), documents.end(), [](const CIzDoc* doc) { return HoldsRunControls(*doc); });
    return holder != documents.end() ? *holder : nullptr;
}

CIzDoc& CIzDoc::RunControlTarget()
{
    CIzDoc* holder = RunHolder();
    return HoldsRunControls(*this) || holder == nullptr ? *this : *holder;
}

bool CIzDoc::OnNewDocument()
{
    return g_commandsLocked == 0;
}

bool CIzDoc::OnCloseDocument()
{
    // Unsaved data are never dropped silently, whatever the override-warning setting says.
    if (m_dataSaved != 0) {
        return true;
    }
    plat::Ui().Beep(plat::BeepKind::Default);
    plat::MessageRequest request;
    request.caption = "Are you sure??";
    request.text = "Present data has not been saved! Close without saving?!";
    request.icon = plat::MessageIcon::Error;
    request.buttons = plat::MessageButtons::YesNoCancel;
    request.defaultButton = 1;
    return plat::Ui().ShowMessage(request) == plat::MessageResult::Yes;
}

std::vector<CIzDoc*> CIzDoc::Documents()
{
    return LiveDocuments();
}

void CIzDoc::RunMacroFile(const std::filesystem::path& path)
{
    g_stopRequest = 0;
    m_runFailed = 0;
    m_stopBatch = 0;
    m_macroTestMode = 0;
    m_macroReady = 0;
    if (!g_docHooks.readMacro) {
        return;
    }
    const std::optional<MacroFile> macro = ReadStartupMacro(path);
    if (!macro) {
        return;
    }
    // Whether anybody need be there is known before the check, so that none of its boxes waits.
    const plat::Attendance attendance = macro->quitsProgram ? plat::Attendance::Absent : plat::Attendance::Looking;
    const plat::UnattendedUi ui(attendance, std::cerr, [] { UnattendedEnd::AfterError(); });
    if (g_docHooks.checkMacro && !g_docHooks.checkMacro(*macro)) {
        if (attendance == plat::Attendance::Absent) {
            UnattendedEnd::Now("the macro check refused the macro");
        }
        return;
    }
    m_macroReady = 1;
    g_macroText = macro->text + "\n";
    g_fileFolder = macro->folder;
    if (!g_docHooks.runMacro) {
        return;
    }
    g_docHooks.runMacro(*this);
    if (attendance == plat::Attendance::Absent) {
        UnattendedEnd::Now("the macro ended before its forcequit line");
    }
}

void CIzDoc::FormSettingsFileNames()
{
    // No fixed-folder alternative: the program's files live beside the executable or in the
    // user's configuration folder (ProgramFiles).
    m_settingsPath = g_programFiles.DataFile(".cfg");
    m_secmSettingsPath = g_programFiles.DataFileNamed("secm.cfg");
}

void CIzDoc::SetSimulationDefaults()
{
    m_simOptions = {1, 0, 0};
    m_simOptions2 = {0, 0, 2, 1};
    m_simValues.fill(0.0f);
    m_simValues[0] = 25.0f;
    m_simValues[2] = 1.0f;
    std::fill(m_simValues.begin() + 31, m_simValues.begin() + 45, 0.5f);
    std::fill(m_simValues.begin() + 55, m_simValues.begin() + 65, 1e-5f);
    m_simDisplay = {1.0f, 1.0f, 0.0f};
    m_fitState = FitState{};
    m_fitState.simValues = m_simValues;
}

void CIzDoc::SetInitialValues()
{
    // The member initialisers hold the plain initial values; these belong to the records.
    for (ExperimentParams* record : {&m_params, &m_dataParams}) {
        record->reservedInts[8] = 1;
        record->listingWordsA = {0, 0, 7, 7};
        record->listingWordE = 1;
    }
    m_params.electrodeArea = 1.0f;
    m_params.scaleFactorA = 8000000.0f;
    m_impTableCount = {2, 0};
}

void CIzDoc::NameCurrentTechnique()
{
    CTechName name;
    name.m_technique = m_params.technique;
    name.m_polarographic = m_params.polarographicMode;
    name.m_stripping = m_params.strippingMode;
    name.GetNames();
    m_paramText[0] = name.m_shortName;
    m_paramText[1] = name.m_longName;
}

void CIzDoc::LoadOrCreateSettingsFile()
{
    if (m_settingsPath.empty()) {
        return;
    }
    std::error_code error;
    if (std::filesystem::is_regular_file(m_settingsPath, error)) {
        ReadSettingsFile();
    } else {
        WriteSettingsFile(1);
    }
}

void CIzDoc::SetUpLinkOnce()
{
    if (g_linkSetUpDone == 0) {
        g_linkSetUpDone = 1;
        const CIzApp* app = TheIzApp();
        const bool autoscan = app == nullptr || app->IsAutoscanEnabled() != 0;
        if (autoscan && g_docHooks.detectInstrument) {
            g_docHooks.detectInstrument(*this);
        } else if (!autoscan && g_docHooks.openComPort) {
            g_docHooks.openComPort(*this);
        }
    }
    if (g_docHooks.openComPort) {
        g_docHooks.openComPort(*this);
    }
}

void CIzDoc::FixDataCapacity()
{
    // One capacity for the whole process while documents live: a later document built after a
    // Data Length change (before the restart System Setup asks for) keeps the capacity of the
    // documents already open.
    if (g_documentCount > 0) {
        return;
    }
    const std::int32_t capacity = MaxPointsForLength(g_lengthSetting);
    if (capacity > 0) {
        g_maxPoints = capacity;
    }
}

void CIzDoc::AllocateDataArrays()
{
    for (;;) {
        try {
            const auto size = static_cast<std::size_t>(std::max(g_maxPoints, 0));
            // Fresh arrays of zero pages: nothing is written until points arrive.
            for (DataArray* array : DataArraysOf(*this)) {
                *array = DataArray(size);
            }
            return;
        } catch (const std::bad_alloc&) {
            // Out of memory at a large Data Length: fall back to the smallest one while no other
            // document depends on the present capacity.
            if (g_documentCount > 0 || g_maxPoints <= kBaseMaxPoints) {
                throw;
            }
            for (DataArray* array : DataArraysOf(*this)) {
                DataArray().swap(*array);
            }
            g_lengthSetting = 0;
            g_maxPoints = kBaseMaxPoints;
        }
    }
}

void CIzDoc::InitialiseImpedanceTables()
{
    // Words of the records: 4 and 5 of an element are its position, 0 and 1 of a wire its ends.
    auto setWord = [](auto& record, std::size_t word, std::int32_t value) {
        std::memcpy(record.data() + 4 * word, &value, sizeof value);
    };
    m_impTableA = {};
    setWord(m_impTableA[1], 4, 300);
    setWord(m_impTableA[1], 5, 5000);
    setWord(m_impTableA[2], 4, 9600);
    setWord(m_impTableA[2], 5, 5000);
    for (ImpedanceWireRecord& record : m_impTableB) {
        record = {};
        setWord(record, 0, 2);
        setWord(record, 1, 1);
    }
}
