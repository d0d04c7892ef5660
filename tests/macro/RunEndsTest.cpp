// Every way a run can end, in every context that starts runs, from a new document, over an opened
// file of another scan rate and over unsaved data, against the simulated instrument: afterwards
// the header describes the present points (those of the run that took them last, a series'
// average, or the start's), a save and reopen give those points and that header, the title names
// the file that holds them or says "Run Unsaved", closing asks exactly when no file holds them, a
// macro's later "save" runs only after a run that took points, and runs that end within one
// second each keep their automatic save.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/InstrumentHold.h"
#include "app/RequestedRun.h"
#include "app/RunHold.h"
#include "app/SettingsGlobals.h"
#include "files/DocFile.h"
#include "macro/SeriesGlobals.h"
#include "platform/Clock.h"
#include "platform/MessagePump.h"
#include "platform/RecordingDrawContext.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "platform/headless/HeadlessUi.h"
#include "res/DataProcTemplates.h"
#include "res/SeriesTemplates.h"
#include "tests/CvDataFiles.h"
#include "tests/run/DocumentRun.h"

namespace {

namespace fs = std::filesystem;
using plat::HeadlessDialogScript;
using plat::MessageResult;

constexpr int kPort = 11;
constexpr int kPointsBeforeStop = 20;
constexpr int kPointsBeforeCut = 50;

enum class End { Completed, StoppedWithPoints, StoppedBeforePoint, LinkLostWithPoints, LinkLostBeforePoint, Refused };
constexpr std::array kEnds{End::Completed,          End::StoppedWithPoints,   End::StoppedBeforePoint,
                           End::LinkLostWithPoints, End::LinkLostBeforePoint, End::Refused};

const char* NameOf(End end)
{
    switch (end) {
    case End::Completed: return "Completed";
    case End::StoppedWithPoints: return "StoppedWithPoints";
    case End::StoppedBeforePoint: return "StoppedBeforeAPoint";
    case End::LinkLostWithPoints: return "LinkLostWithPoints";
    case End::LinkLostBeforePoint: return "LinkLostBeforeAPoint";
    case End::Refused: return "Refused";
    }
    return "";
}

// Whose points a row leaves as the present data, and which file holds them: a file the context
// names (also the title), only the automatic save (the title says "Run Unsaved"), none, or as at
// the start.
enum class Present { EndingRun, EarlierRun, Average, AtStart };
enum class Held { Named, Automatically, No, AsAtStart };
struct Outcome {
    Present present;
    Held held;
};
constexpr Outcome kEndingUnsaved{Present::EndingRun, Held::No};
constexpr Outcome kEndingSaved{Present::EndingRun, Held::Named};
constexpr Outcome kEndingAutoSaved{Present::EndingRun, Held::Automatically};
constexpr Outcome kEarlierSaved{Present::EarlierRun, Held::Named};
constexpr Outcome kEarlierAutoSaved{Present::EarlierRun, Held::Automatically};
constexpr Outcome kEarlierUnsaved{Present::EarlierRun, Held::No};
constexpr Outcome kAverageSaved{Present::Average, Held::Named};
constexpr Outcome kAverageUnsaved{Present::Average, Held::No};
constexpr Outcome kAsAtStart{Present::AtStart, Held::AsAtStart};

enum class Kind { MenuRun, MacroRun, Repetitive, Multiplexer };
// A series' average of its runs: none, or written to base + "0.bin", or meant for that name while
// a folder has it.
enum class Average { None, Writable, Unwritable };

// A context runs one run (menu, macro) or two (a series, whose second run ends the row's way),
// with outcomes in the order of kEnds.
struct Context {
    const char* name;
    Kind kind;
    std::array<Outcome, 6> outcomes;
    bool baseName = false;
    bool autoSave = false;
    bool overrideWarning = false;
    Average average = Average::None;
    // The clock's local time stands still: every run ends within the same second.
    bool endsInOneSecond = false;
};

constexpr std::array<Outcome, 6> kMenuRunOutcomes{kEndingUnsaved, kEndingUnsaved, kAsAtStart,
                                                  kEndingUnsaved, kAsAtStart,     kAsAtStart};
// "run", then "save:": the save runs only after a run that took points and was not stopped.
constexpr std::array<Outcome, 6> kMacroRunOutcomes{kEndingSaved, kEndingUnsaved, kAsAtStart,
                                                   kEndingSaved, kAsAtStart,     kAsAtStart};
constexpr std::array<Outcome, 6> kNamedSeriesOutcomes{kEndingSaved,   kEndingUnsaved, kEarlierSaved,
                                                      kEndingUnsaved, kEarlierSaved,  kEarlierSaved};
constexpr std::array<Outcome, 6> kAutoSavedSeriesOutcomes{kEndingAutoSaved, kEndingAutoSaved,  kEarlierAutoSaved,
                                                          kEndingAutoSaved, kEarlierAutoSaved, kEarlierAutoSaved};

const Context kContexts[] = {
    {.name = "MenuRun", .kind = Kind::MenuRun, .outcomes = kMenuRunOutcomes},
    {.name = "MacroRun", .kind = Kind::MacroRun, .outcomes = kMacroRunOutcomes},
    {.name = "SeriesWithBaseName", .kind = Kind::Repetitive, .outcomes = kNamedSeriesOutcomes, .baseName = true},
    {.name = "SeriesWithoutBaseName",
     .kind = Kind::Repetitive,
     .outcomes = {kEndingUnsaved, kEndingUnsaved, kEarlierUnsaved, kEndingUnsaved, kEarlierUnsaved, kEarlierUnsaved}},
    {.name = "Multiplexer", .kind = Kind::Multiplexer, .outcomes = kNamedSeriesOutcomes, .baseName = true},
    {.name = "MenuRunAutoSaved",
     .kind = Kind::MenuRun,
     .outcomes = {kEndingAutoSaved, kEndingAutoSaved, kAsAtStart, kEndingAutoSaved, kAsAtStart, kAsAtStart},
     .autoSave = true},
    {.name = "SeriesAutoSaved", .kind = Kind::Repetitive, .outcomes = kAutoSavedSeriesOutcomes, .autoSave = true},
    {.name = "MenuRunWarned", .kind = Kind::MenuRun, .outcomes = kMenuRunOutcomes, .overrideWarning = true},
    {.name = "MacroRunWarned", .kind = Kind::MacroRun, .outcomes = kMacroRunOutcomes, .overrideWarning = true},
    {.name = "SeriesWarned",
     .kind = Kind::Repetitive,
     .outcomes = kNamedSeriesOutcomes,
     .baseName = true,
     .overrideWarning = true},
    // The average is only taken after the last run took its points.
    {.name = "SeriesAveraged",
     .kind = Kind::Repetitive,
     .outcomes = {kAverageSaved, kEndingUnsaved, kEarlierSaved, kEndingUnsaved, kEarlierSaved, kEarlierSaved},
     .baseName = true,
     .average = Average::Writable},
    {.name = "SeriesAverageUnwritable",
     .kind = Kind::Repetitive,
     .outcomes = {kAverageUnsaved, kEndingUnsaved, kEarlierSaved, kEndingUnsaved, kEarlierSaved, kEarlierSaved},
     .baseName = true,
     .average = Average::Unwritable},
    {.name = "SeriesAutoSavedWithinASecond",
     .kind = Kind::Repetitive,
     .outcomes = kAutoSavedSeriesOutcomes,
     .autoSave = true,
     .endsInOneSecond = true},
    // A channel's run is saved under the base name once it took all its points.
    {.name = "MultiplexerAutoSavedWithinASecond",
     .kind = Kind::Multiplexer,
     .outcomes = {kEndingSaved, kEndingAutoSaved, kEarlierSaved, kEndingAutoSaved, kEarlierSaved, kEarlierSaved},
     .baseName = true,
     .autoSave = true,
     .endsInOneSecond = true},
};

// What the document holds before the context runs: nothing, a file of 0.4 V/s taken in 2019
// opened, or that file's points smoothed and not saved since.
enum class Start { NewDocument, OpenedFile, UnsavedData };
constexpr std::array kStarts{Start::NewDocument, Start::OpenedFile, Start::UnsavedData};

const char* NameOf(Start start)
{
    switch (start) {
    case Start::NewDocument: return "InANewDocument";
    case Start::OpenedFile: return "OverAnOpenedFile";
    case Start::UnsavedData: return "OverUnsavedData";
    }
    return "";
}

struct RunEndRow {
    const Context* context;
    End end;
    Start start;
};

void PrintTo(const RunEndRow& row, std::ostream* out)
{
    *out << row.context->name << "/" << NameOf(row.end) << "/" << NameOf(row.start);
}

std::vector<RunEndRow> AllRows()
{
    std::vector<RunEndRow> rows;
    for (const Context& context : kContexts) {
        for (const End end : kEnds) {
            for (const Start start : kStarts) {
                rows.push_back({&context, end, start});
            }
        }
    }
    return rows;
}

bool IsSeries(Kind kind)
{
    return kind == Kind::Repetitive || kind == Kind::Multiplexer;
}

// What a header says of its points, and the points.
struct Described {
    std::int32_t pointCount = 0;
    float scanRate = 0.0f;
    std::array<std::int32_t, 6> date{};
    std::vector<float> y;

    bool operator==(const Described&) const = default;
};

void PrintTo(const Described& d, std::ostream* out)
{
    *out << d.pointCount << " points at " << d.scanRate << " V/s, " << d.date[0] << "-" << d.date[1] << "-" << d.date[2]
         << " " << d.date[3] << ":" << d.date[4] << ":" << d.date[5];
}

Described Describe(const ExperimentParams& header, const float* y)
{
    Described d{header.pointCount,
                header.scanRate,
                {header.runYear, header.runMonth, header.runDay, header.runHour, header.runMinute, header.runSecond},
                {}};
    d.y.assign(y, y + std::max(0, header.pointCount));
    return d;
}

std::optional<Described> ReadBack(const fs::path& path)
{
    CDocFile file;
    file.m_reading = 1;
    file.m_signature = g_fileSignature;
    file.m_filePath = path.string();
    if (file.ReadFile() != 1) {
        return std::nullopt;
    }
    return Describe(file.m_fields, file.m_yData.data());
}

// A drawing context that presses Stop where a row wants it: in the quiet time before the run's
// first point, or once the run has drawn some points.
class StoppingContext : public plat::RecordingDrawContext {
public:
    enum class Moment { QuietTime, AfterPoints };

    using RecordingDrawContext::RecordingDrawContext;

    void StopAt(Moment moment, CIzDoc& doc)
    {
        m_moment = moment;
        m_doc = &doc;
        m_points = 0;
    }

protected:
    void DoTextOut(plat::Point at, std::string_view text) override
    {
        RecordingDrawContext::DoTextOut(at, text);
        if (m_doc == nullptr) {
            return;
        }
        const bool quiet = m_moment == Moment::QuietTime && text.starts_with("Quiet Time");
        const bool drawn = m_moment == Moment::AfterPoints && text.starts_with("Seg = ") && ++m_points == kPointsBeforeStop;
        if (quiet || drawn) {
            m_doc->OnStopRun();
            m_doc = nullptr;
        }
    }

private:
    Moment m_moment = Moment::QuietTime;
    CIzDoc* m_doc = nullptr;
    int m_points = 0;
};

// The runs' clock, whose local time can be made to stand still.
class RunEndsClock : public PauseScaledClock {
public:
    void StopLocalTime(const plat::LocalDateTime& at) { m_stoppedAt = at; }
    plat::LocalDateTime LocalTime() override { return m_stoppedAt ? *m_stoppedAt : PauseScaledClock::LocalTime(); }

private:
    std::optional<plat::LocalDateTime> m_stoppedAt;
};

constexpr plat::LocalDateTime kStoppedTime{2026, 5, 6, 7, 8, 9};
constexpr std::string_view kStoppedTimeName = "20260506_070809_";

class RunEnds : public DocumentRunFixture, public testing::WithParamInterface<RunEndRow> {
protected:
    void SetUp() override
    {
        DocumentRunFixture::SetUp();
        fs::create_directories(Folder());
        if (ThisRow().start != Start::NewDocument) {
            const fs::path old = WriteNamedCv(Folder() / "old.bin", 1e-5f, [](ExperimentParams& header) {
                header.scanRate = 0.4f;
                header.runYear = 2019;
                header.runMonth = 3;
                header.runDay = 4;
                header.runHour = 5;
            });
            ASSERT_TRUE(m_doc->OnOpenDocument(old.string()));
        }
        if (ThisRow().start == Start::UnsavedData) {
            TestDialogs().Script(kIddSmooth, HeadlessDialogScript().ExpectCheck(kIdcOverride, 1).PressOk());
            m_doc->OnSmooth();
            ASSERT_EQ(m_doc->m_dataSaved, 0);
        }
        m_atStart = Describe(m_doc->m_dataParams, m_doc->m_yRaw.data());
        g_fileFolder = Folder().string();
        g_autoSaveAfterRun = Ctx().autoSave ? 1 : 0;
        g_overrideWarning = Ctx().overrideWarning ? 1 : 0;
        if (Ctx().average == Average::Unwritable) {
            fs::create_directories(AverageFile());
        }
        if (Ctx().endsInOneSecond) {
            m_clock.StopLocalTime(kStoppedTime);
        }
        SetShortSweep();
        PaintRuns();
    }
    void TearDown() override
    {
        g_viewHooks.updateAllViews = nullptr;
        if (g_hComPort != nullptr) {
            g_hComPort->Close();
        }
        DocumentRunFixture::TearDown();
    }

    static const RunEndRow& ThisRow() { return GetParam(); }
    const Context& Ctx() const { return *ThisRow().context; }
    fs::path Folder() const { return m_folder.Path() / "data"; }
    fs::path AverageFile() const { return Folder() / "cv0.bin"; }
    // The run that ends the row's way: the second of a series.
    int EndingRun() const { return IsSeries(Ctx().kind) ? 2 : 1; }
    bool StartSaved() const { return ThisRow().start != Start::UnsavedData; }

    // The short sweep after a quiet time of 1 s.
    void SetShortSweep()
    {
        SetShortCyclicSweep();
        m_doc->m_params.quietTime = 1.0f;
    }

    // The view's paint: it runs a requested run on the stopping context, and notes what each run
    // took.
    void PaintRuns()
    {
        g_viewHooks.updateAllViews = [this](CIzDoc& doc) {
            plat::Pump().Post([this, &doc] {
                if (doc.m_running == 0 || doc.m_runStarted != 0) {
                    return;
                }
                doc.m_runStarted = 1;
                const int run = ++m_runsPainted;
                if (run == EndingRun() && ThisRow().end == End::StoppedBeforePoint) {
                    m_dc.StopAt(StoppingContext::Moment::QuietTime, doc);
                } else if (run == EndingRun() && ThisRow().end == End::StoppedWithPoints) {
                    m_dc.StopAt(StoppingContext::Moment::AfterPoints, doc);
                }
                g_viewHooks.runExperiment(doc, m_dc);
                if (doc.m_runFailed == 0) {
                    m_taken[run] = Describe(doc.m_params, doc.m_yRaw.data());
                }
                // Another document's run going refuses the next request.
                if (ThisRow().end == End::Refused && run + 1 == EndingRun()) {
                    m_otherRun.emplace();
                }
            });
        };
    }

    void Connect()
    {
        std::vector<std::string> options{"--cell=couple", "--e0=0.25", "--time-scale=50"};
        if (ThisRow().end == End::LinkLostWithPoints || ThisRow().end == End::LinkLostBeforePoint) {
            const int after = ThisRow().end == End::LinkLostWithPoints ? kPointsBeforeCut : 0;
            options.push_back("--cut-after=" + std::to_string(after));
            options.push_back("--cut-in-scan=" + std::to_string(EndingRun()));
        }
        m_instrument = std::make_unique<SimInstrumentProcess>(kPort, std::move(options));
        OpenInstrumentPort(*m_instrument, m_clock);
    }

    // The boxes a row meets before its end, answered in their order; the number of them.
    std::size_t QueueAnswers()
    {
        std::size_t boxes = 0;
        const auto answer = [&boxes](MessageResult result) {
            TestUi().QueueMessageResult(result);
            ++boxes;
        };
        if (Ctx().kind == Kind::Repetitive && !Ctx().baseName) {
            answer(MessageResult::Yes);  // no base name: go on without files
        }
        if (Ctx().average == Average::Unwritable) {
            answer(MessageResult::Yes);  // the average's name is taken: go on
        }
        // A run refused as another is going is refused before the question.
        const bool firstRunRequested = !(ThisRow().end == End::Refused && EndingRun() == 1);
        if (Ctx().overrideWarning && !StartSaved() && firstRunRequested) {
            answer(MessageResult::Ok);  // "Present data will be overridden!"
        }
        const bool lost = ThisRow().end == End::LinkLostWithPoints || ThisRow().end == End::LinkLostBeforePoint;
        // A series' own next run is refused without a box: the series ends as after a failed run.
        const bool refusalSaysWhy =
            ThisRow().end == End::Refused && (Ctx().kind == Kind::MacroRun || Ctx().kind == Kind::MenuRun);
        if (lost || refusalSaysWhy) {
            answer(MessageResult::Ok);
        }
        if (Ctx().average == Average::Unwritable && ThisRow().end == End::Completed) {
            answer(MessageResult::Ok);  // the average's file cannot be written
        }
        return boxes;
    }

    fs::path MacroSave() const { return Folder() / "macro.bin"; }

    void RunTheContext()
    {
        if (ThisRow().end == End::Refused && EndingRun() == 1) {
            m_otherRun.emplace();
        }
        switch (Ctx().kind) {
        case Kind::MenuRun:
            m_doc->OnRunExperiment();
            PumpUntilRequestedRunEnds(*m_doc);
            break;
        case Kind::MacroRun:
            g_macroText = "run\nsave:" + (Folder() / "macro").string() + "\n";
            m_doc->RunMacro();
            break;
        case Kind::Repetitive:
            m_doc->m_repeatBase = Ctx().baseName ? (Folder() / "cv").string() : std::string();
            m_doc->m_repeatOptions = {0, 0, 2};
            m_doc->m_repeatAverage = Ctx().average != Average::None ? 1 : 0;
            TestDialogs().Script(kIddMrun, HeadlessDialogScript().Click(kIdcRepetitiveRun));
            m_doc->OnRepetitiveRuns();
            break;
        case Kind::Multiplexer:
            m_doc->m_repeatBase = (Folder() / "cv").string();
            g_muxChannels[0] = 1;
            g_muxChannels[1] = 1;
            TestDialogs().Script(kIddMplexer, HeadlessDialogScript().Click(kIdcRunMultiplexer));
            m_doc->OnMultiplexer();
            break;
        }
        m_otherRun.reset();
    }

    // The points the row expects present.
    std::optional<Described> Expected(Present present) const
    {
        if (present == Present::AtStart) {
            return m_atStart;
        }
        if (present == Present::Average) {
            return Averaged();
        }
        return Taken(present == Present::EndingRun ? EndingRun() : EndingRun() - 1);
    }
    std::optional<Described> Taken(int run) const
    {
        const auto taken = m_taken.find(run);
        return taken == m_taken.end() ? std::nullopt : std::optional<Described>(taken->second);
    }
    // The last run's header over the mean of both runs' points.
    std::optional<Described> Averaged() const
    {
        std::optional<Described> first = Taken(1);
        std::optional<Described> mean = Taken(2);
        if (!first || !mean || first->y.size() != mean->y.size()) {
            return std::nullopt;
        }
        for (std::size_t k = 0; k < mean->y.size(); ++k) {
            mean->y[k] = (first->y[k] + mean->y[k]) / 2.0f;
        }
        return mean;
    }

    // The automatic saves of runs that ended at the stopped time, in the order of their numbers.
    std::vector<Described> AutomaticSavesAtTheStoppedTime() const
    {
        std::map<int, fs::path> numbered;
        const std::string first = std::string(kStoppedTimeName) + "CV.bin";
        for (const fs::directory_entry& entry : fs::directory_iterator(Folder())) {
            const std::string name = entry.path().filename().string();
            if (name == first) {
                numbered[1] = entry.path();
            } else if (name.starts_with(std::string(kStoppedTimeName) + "CV_") && name.ends_with(".bin")) {
                numbered[std::stoi(name.substr(first.size() - 3))] = entry.path();
            }
        }
        std::vector<Described> saves;
        for (const auto& [number, path] : numbered) {
            saves.push_back(ReadBack(path).value_or(Described{}));
        }
        return saves;
    }

    StoppingContext m_dc{plat::DeviceCaps{640, 480, 169, 127, 96, 96, false}};
    RunEndsClock m_clock;
    std::optional<CRunHold> m_otherRun;
    std::unique_ptr<SimInstrumentProcess> m_instrument;
    Described m_atStart;
    int m_runsPainted = 0;
    std::map<int, Described> m_taken;
};

TEST_P(RunEnds, ThePresentPointsDescribeThemselvesAndAreSavedOnlyWhenAFileHoldsThem)
{
    Connect();
    const std::size_t boxes = QueueAnswers();
    RunTheContext();
    ASSERT_EQ(TestUi().Messages().size(), boxes) << "the boxes before the end";
    EXPECT_FALSE(IsInstrumentHeld()) << "every road out gives the instrument back";
    EXPECT_EQ(g_running, 0);
    EXPECT_EQ(m_doc->m_running, 0);
    const Outcome outcome = Ctx().outcomes[static_cast<std::size_t>(ThisRow().end)];
    const std::optional<Described> expected = Expected(outcome.present);
    ASSERT_TRUE(expected) << "the run that should have taken the present points took none";
    if (outcome.present != Present::AtStart) {
        EXPECT_EQ(expected->scanRate, 0.1f);
        EXPECT_GT(expected->pointCount, 0);
    }

    const Described shown = Describe(m_doc->m_dataParams, m_doc->m_yRaw.data());
    EXPECT_EQ(shown, *expected) << "the header and points present";

    const bool held = outcome.held == Held::Named || outcome.held == Held::Automatically;
    const bool saved = held || (outcome.held == Held::AsAtStart && StartSaved());
    EXPECT_EQ(m_doc->m_dataSaved != 0, saved);
    // The title names the file a save of the macro or the series wrote; after an automatic save, as
    // without one, the run is "Run Unsaved".
    if (outcome.present != Present::AtStart) {
        if (outcome.held == Held::Named) {
            EXPECT_EQ(ReadBack(m_doc->m_titleText), *expected) << "the title names the file that holds them";
        } else {
            EXPECT_EQ(m_doc->m_titleText, "Run Unsaved");
        }
        if (held && Ctx().autoSave) {
            EXPECT_EQ(ReadBack(m_doc->m_autoSaveBase), *expected) << "the automatic save holds them";
        }
    }
    if (Ctx().kind == Kind::MacroRun) {
        EXPECT_EQ(fs::exists(MacroSave()), held) << "the macro's save after its run";
    }
    // Runs that end within one second each keep their own file.
    if (Ctx().endsInOneSecond) {
        std::vector<Described> taken;
        for (const auto& [run, points] : m_taken) {
            taken.push_back(points);
        }
        EXPECT_EQ(AutomaticSavesAtTheStoppedTime(), taken) << "every run's automatic save";
    }

    // Closing asks exactly when no file holds the present points.
    if (!saved) {
        TestUi().QueueMessageResult(MessageResult::Cancel);
        EXPECT_FALSE(m_doc->OnCloseDocument());
        ASSERT_EQ(TestUi().Messages().size(), boxes + 1);
        EXPECT_EQ(TestUi().Messages().back().text, "Present data has not been saved! Close without saving?!");
    } else {
        EXPECT_TRUE(m_doc->OnCloseDocument());
        EXPECT_EQ(TestUi().Messages().size(), boxes);
    }

    if (expected->pointCount > 0) {
        plat::FileDialogResult chosen;
        chosen.paths = {Folder() / "saved"};
        TestUi().QueueSaveFile(chosen);
        m_doc->OnFileSave();
        EXPECT_EQ(ReadBack(Folder() / "saved.bin"), *expected) << "saved and reopened";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryEndInEveryContext, RunEnds, testing::ValuesIn(AllRows()),
                         [](const testing::TestParamInfo<RunEndRow>& info) {
                             const RunEndRow& row = info.param;
                             return std::string(row.context->name) + "_" + NameOf(row.end) + "_" +
                                    NameOf(row.start);
                         });

}  // namespace
