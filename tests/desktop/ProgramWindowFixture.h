#pragma once

// The program's real window on an X display (ctest starts this test program under xvfb-run), with
// the simulated instrument on a serial port. The test acts only as a user does: it clicks menus,
// types into dialogs and answers message boxes through QtUserInput, and waits for what the screen
// shows; the program runs as app/Main.cpp starts it, with the Qt backends and a real clock.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/DocGlobals.h"
#include "app/GlobalState.h"
#include "app/IzApp.h"
#include "app/IzDoc.h"
#include "app/TechniqueIds.h"
#include "files/DocFile.h"
#include "app/ProgramHooks.h"
#include "app/ProgramHost.h"
#include "app/SettingsGlobals.h"
#include "app/SweepGenerator.h"
#include "link/LinkGlobals.h"
#include "platform/Clock.h"
#include "platform/Mapping.h"
#include "platform/MessagePump.h"
#include "platform/RealClock.h"
#include "platform/DialogTemplate.h"
#include "platform/RgbImage.h"
#include "platform/qt/QtApplication.h"
#include "platform/qt/QtDocumentWindow.h"
#include "platform/qt/QtImageCanvas.h"
#include "platform/qt/QtMainWindow.h"
#include "view/IzView.h"
#include "platform/qt/QtUserInput.h"
#include "res/CommandIds.h"
#include "res/MacroDialogTemplate.h"
#include "res/SeriesTemplates.h"
#include "res/SystemSetupTemplates.h"
#include "res/TechniqueChooserTemplate.h"
#include "res/TechniqueDialogTemplatesZoA.h"
#include "run/RunGlobals.h"
#include "setup/MWu.h"
#include "tests/CvDataFiles.h"
#include "tests/app/AppTestSupport.h"
#include "tests/desktop/DesktopTestEnvironment.h"
#include "tests/link/LinkTestSupport.h"
#include "tests/qt/QtTestApp.h"
#include "tests/support/SimInstrument.h"

class ProgramWindowFixture : public testing::Test {
protected:
    using Step = plat::QtUserInput::Step;

    static constexpr int kPort = 4;

    void SetUp() override
    {
        const char* display = std::getenv("DISPLAY");
        if (display == nullptr || *display == '\0')
            GTEST_SKIP() << "needs an X display: ctest runs this program under xvfb-run";
        plat::InstallClock(&m_clock);
        linktest::IsolatePorts();
    }

    void TearDown() override
    {
        StopProgram();
        m_instrument.reset();
        plat::InstallClock(nullptr);
    }

    // The instrument on its port, then the program as its entry starts it, with the command line
    // given: the first document finds the instrument by scanning the ports.
    void StartProgram(std::vector<std::string> instrumentOptions, const std::vector<std::string>& commandLine = {})
    {
        m_instrument = std::make_unique<SimInstrumentProcess>(kPort, std::move(instrumentOptions));
        ASSERT_TRUE(m_instrument->Started());
        LaunchProgram(commandLine);
    }

    // The program ends as its entry ends it, and starts again as a new process with the same
    // profile and settings file beside it; the instrument stays on.
    void RestartProgram()
    {
        StopProgram();
        ResetGlobalState();
        plat::InstallClock(&m_clock);
        linktest::IsolatePorts();
        m_instrument->PaceThePort();
        LaunchProgram({});
    }

    void StopProgram()
    {
        if (m_app != nullptr)
            m_app->ExitInstance();
        m_app.reset();
        m_host.reset();
        if (m_backendsInstalled) {
            // The menus and windows taken apart above go with their pending events.
            plat::QtApplication::ProcessEvents();
            TestQtApp().UninstallBackends();
            m_backendsInstalled = false;
        }
        g_hComPort->Close();
    }

    void LaunchProgram(const std::vector<std::string>& commandLine)
    {
        TestQtApp().InstallBackends();
        m_backendsInstalled = true;
        InstallProgramHooks();
        m_host = std::make_unique<ProgramHost>();
        // The profile and the settings file go beside this executable, in a folder of their own.
        m_app = std::make_unique<CIzApp>(*m_host, m_folder.Path() / "izlab");
        m_host->SetApp(*m_app);
        ASSERT_TRUE(m_app->InitInstance(commandLine));
    }

    plat::QtMainWindow& MainWindow() { return *m_host->MainWindow(); }
    CIzDoc* Document() { return m_host->ActiveDocument(); }
    CIzView* View() { return m_host->ActiveView(); }
    plat::QtDocumentWindow* DocumentWindow() { return MainWindow().ActiveDocumentWindow(); }
    plat::QtUserInput User() { return plat::QtUserInput(TestQtApp().Dialogs()); }
    SimInstrumentProcess& Instrument() { return *m_instrument; }
    const std::filesystem::path& Folder() const { return m_folder.Path(); }

    // Runs the user's steps while the program's event loop goes on, as it does under
    // QApplication::exec; the failure of a step, or nothing when all were done.
    std::optional<std::string> Perform(std::vector<Step> steps)
    {
        struct Outcome {
            bool done = false;
            std::optional<std::string> failure;
        };
        auto outcome = std::make_shared<Outcome>();
        const auto limit = kPatience * static_cast<int>(steps.size() + 1);
        plat::QtUserInput::RunSteps(std::move(steps), kPatience, [outcome](const std::optional<std::string>& failure) {
            outcome->failure = failure;
            outcome->done = true;
            // A run that the user gave up waiting for is stopped, as the Stop command does.
            if (failure)
                g_stopRequest = 1;
        });
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!outcome->done) {
            if (std::chrono::steady_clock::now() > deadline)
                return "the user's session never ended";
            plat::Pump().WaitForEvents(10);
            plat::Pump().PumpPending();
        }
        return outcome->failure;
    }

    // --- What the user does ---------------------------------------------------------------

    bool NothingModalShown()
    {
        return !User().TopDialogId().has_value() && !plat::QtUserInput::MessageBoxText().has_value();
    }

    // The window is up with its document, and no dialog or message box waits for an answer.
    Step WindowReady()
    {
        return {"see the main window with a document",
                [this] {
                    return plat::QtUserInput::IsOnScreen(MainWindow()) && DocumentWindow() != nullptr &&
                           NothingModalShown();
                },
                {}};
    }

    Step Menu(plat::CommandId command, std::string what)
    {
        return {"choose " + what + " from the menus", [this] { return NothingModalShown(); },
                [this, command] { return plat::QtUserInput::ChooseMenuCommand(MainWindow(), command); }};
    }

    // The command given straight to the program, as a macro line or another window gives it: the
    // state its menu entry shows is not asked.
    Step Given(plat::CommandId command, std::string what)
    {
        return {"give " + what + " straight to the program", [this] { return NothingModalShown(); }, [this, command] {
                    m_host->SendCommand(command);
                    return true;
                }};
    }

    Step DialogShown(int dialogId, std::string what)
    {
        return {"see the dialog " + what, [this, dialogId] { return User().TopDialogId() == dialogId; }, {}};
    }

    Step Type(int controlId, std::string text)
    {
        return {"type " + text + " into field " + std::to_string(controlId), {},
                [this, controlId, text] { return User().Type(controlId, text); }};
    }

    Step Choose(int controlId, int index)
    {
        return {"pick entry " + std::to_string(index) + " of list " + std::to_string(controlId), {},
                [this, controlId, index] { return User().Choose(controlId, index); }};
    }

    Step Click(int controlId, std::string what)
    {
        return {"click " + what, {}, [this, controlId] { return User().Click(controlId); }};
    }

    // Ctrl+Page Down brings the other of the two documents to the front.
    Step OtherDocumentToFront()
    {
        return {"type Ctrl+Page Down", [this] { return NothingModalShown(); },
                [this] { return plat::QtUserInput::TypeKeyChord(MainWindow(), {plat::Key::PageDown, true, false, false}); }};
    }

    Step InFront(std::size_t index, std::string what)
    {
        return {"see " + what + " in front", [this, index] {
                    const std::vector<plat::QtDocumentWindow*> windows = MainWindow().DocumentWindows();
                    return index < windows.size() && DocumentWindow() == windows[index] && NothingModalShown();
                },
                {}};
    }


    // Fields of the cyclic and linear sweep voltammetry dialogs.
    static constexpr int kInitE = 134;
    static constexpr int kFinalE = 135;
    static constexpr int kScanRate = 137;
    static constexpr int kQuietTime = 139;
    static constexpr int kHighE = 149;
    static constexpr int kLowE = 150;

    // The steps of several parts of a session, one after another.
    // A data file dropped on the window, and opened with its points in the set-up.
    std::vector<Step> DropDataFile(std::filesystem::path path, std::int32_t points)
    {
        return {{"drop the data file on the window", {},
                 [this, path] {
                     plat::QtUserInput::DropFiles(MainWindow(), {path});
                     return true;
                 }},
                {"see the opened data",
                 [this, points] { return Document() != nullptr && Document()->m_params.pointCount == points; }, {}}};
    }

    static std::vector<Step> Joined(std::initializer_list<std::vector<Step>> parts)
    {
        std::vector<Step> steps;
        for (const std::vector<Step>& part : parts)
            steps.insert(steps.end(), part.begin(), part.end());
        return steps;
    }

    // Setup > System, "Save retrieve data during run" switched on: each run is kept in the journal.
    std::vector<Step> RetrieveDataSwitchedOn()
    {
        return {
            Menu(kIdSetupSystem, "Setup > System"),
            DialogShown(kIddSystem2, "System Setup"),
            Click(kIdcSaveRetrieveData, "Save retrieve data during run"),
            Click(plat::kIdOk, "OK in System Setup"),
            WindowReady(),
        };
    }

    // Setup > Parameters of a cyclic voltammogram: the potentials and the rate, no quiet time.
    std::vector<Step> SetCvParameters(std::string initE, std::string highE, std::string lowE, std::string scanRate)
    {
        return {
            Menu(kIdSetupParameters, "Setup > Parameters"),
            DialogShown(kIddCvZoA, "of cyclic voltammetry"),
            Type(kInitE, std::move(initE)),
            Type(kHighE, std::move(highE)),
            Type(kLowE, std::move(lowE)),
            Type(kScanRate, std::move(scanRate)),
            Type(kQuietTime, "0"),
            PressEnter("confirm the parameters"),
        };
    }

    // Setup > Technique picks linear sweep voltammetry, whose parameters then open at once.
    std::vector<Step> ChooseLsv()
    {
        return {
            Menu(kIdSetupTechnique, "Setup > Technique"),
            DialogShown(kIddTechniqueChooser, "Electrochemical Techniques"),
            Choose(kIdcChooserList, CMWu::RowOfTechnique(TechId::LSV)),
            Click(plat::kIdOk, "OK in the chooser"),
            DialogShown(kIddLsvZoA, "of linear sweep voltammetry"),
        };
    }

    // Control > Macro Command with this text, and Run Macro.
    std::vector<Step> MacroStarted(const std::string& text)
    {
        return {
            Menu(kIdMacroCommand, "Control > Macro Command"),
            DialogShown(kIddMacroCommand, "Macro Command"),
            Type(kIdcMacroEditor, text),
            Click(kIdcMacroRun, "Run Macro"),
        };
    }

    // The file chooser is shown; the user types the full path and presses Enter.
    Step ChooseFile(std::string path)
    {
        return {"choose the file " + path, [] { return plat::QtUserInput::FileDialogTitle().has_value(); },
                [path] { return plat::QtUserInput::AnswerFileDialog(path); }};
    }

    Step PressEnter(std::string what)
    {
        return {"press Enter to " + what, {}, [this] { return User().PressEnter(); }};
    }

    // The macro has ended: its document is not running and no box waits for an answer.
    bool MacroOver()
    {
        return g_macroExecuting == 0 && Document() != nullptr && Document()->m_running == 0 && NothingModalShown();
    }

    Step MacroEnded()
    {
        return {"see the macro end with no box waiting", [this] { return MacroOver(); }, {}};
    }

    // Reads back the file a save wrote; false when it cannot be read.
    static bool ReadSaved(const std::filesystem::path& path, CDocFile& file)
    {
        file.m_filePath = path.string();
        file.m_signature = g_fileSignature;
        return file.ReadFile() == 1;
    }

    // File > Save by its key, Ctrl+S: the file chooser is shown, the path typed, and the file is
    // written with no box left waiting.
    std::vector<Step> SaveWithCtrlS(std::filesystem::path path)
    {
        return {{"type Ctrl+S", {},
                 [this] { return plat::QtUserInput::TypeKeyChord(MainWindow(), {plat::Key::S, true, false, false}); }},
                ChooseFile(path.string()),
                {"see " + path.filename().string() + " written",
                 [this, path] { return std::filesystem::exists(path) && NothingModalShown(); }, {}}};
    }

    // The box that says the present data will be lost by the change it names, answered by the
    // button given.
    static Step DataLossAsked(std::string button, std::string text = CIzDoc::kTechniqueChangeLoss)
    {
        return {"see the box that says the data will be lost, and click " + button,
                [text] { return plat::QtUserInput::MessageBoxText() == std::optional<std::string>(text); },
                [button] { return plat::QtUserInput::ClickMessageBoxButton(button); }};
    }

    // A cyclic voltammogram taken at 0.4 V/s in 2019 (old.bin), dropped on the window.
    std::vector<Step> FileOfAnotherRateOpened()
    {
        const std::filesystem::path old = WriteNamedCv(Folder() / "old.bin", 1e-5f, [](ExperimentParams& header) {
            header.scanRate = 0.4f;
            header.runYear = 2019;
            header.runMonth = 3;
            header.runDay = 4;
            header.runHour = 5;
        });
        return DropDataFile(old, 1000);
    }

    // Control > Repetitive Runs: `runs` runs saved under the base name, or, without one, after
    // the user's Yes to going on without files.
    std::vector<Step> SeriesOfRuns(int runs, const std::string& base)
    {
        std::vector<Step> steps{
            Menu(kIdRepetitiveRuns, "Control > Repetitive Runs"),
            DialogShown(kIddMrun, "Repetitive Runs"),
            Type(kIdcRunCount, std::to_string(runs)),
            Type(kIdcSeriesBaseName, base),
            Click(kIdcRepetitiveRun, "Repetitive Run"),
        };
        if (base.empty()) {
            steps.push_back({"see the series ask to go on without files, and click Yes",
                             [] {
                                 return plat::QtUserInput::MessageBoxText() ==
                                        std::optional<std::string>("No file base name is given. Data will not be "
                                                                   "saved. Do you still want to continue?");
                             },
                             [] { return plat::QtUserInput::ClickMessageBoxButton("Yes"); }});
        }
        return steps;
    }

    // The series has ended: nothing runs and no box waits.
    Step SeriesEnded()
    {
        return {"see the series end", [this] {
                    const CIzDoc* doc = Document();
                    return doc->m_repeatRunIndex == 0 && doc->m_running == 0 && NothingModalShown();
                },
                {}};
    }

    // The document is titled "Run Unsaved"; its set-up, which the run left, goes to `taken`.
    Step TitledRunUnsaved(ExperimentParams& taken)
    {
        return {"see the document titled Run Unsaved", [this] { return DocumentWindow()->Title() == "Run Unsaved"; },
                [this, &taken] {
                    taken = Document()->m_params;
                    return true;
                }};
    }

    // The saved file dropped on the window opens in a document of its own, in front.
    std::vector<Step> ReopenedBeside(const std::filesystem::path& path, const CIzDoc& before)
    {
        return {{"drop the saved file on the window", {},
                 [this, path] {
                     plat::QtUserInput::DropFiles(MainWindow(), {path});
                     return true;
                 }},
                {"see it opened in a new document",
                 [this, &before] { return Document() != &before && Document()->m_dataParams.pointCount > 0; }, {}}};
    }

    // The run has ended with data in the document.
    Step RunEnded()
    {
        return {"see the run end with data",
                [this] {
                    const CIzDoc* doc = Document();
                    return doc != nullptr && doc->m_running == 0 && doc->m_params.pointCount > 0 && NothingModalShown();
                },
                {}};
    }

    // --- Screenshots --------------------------------------------------------------------------

    static std::filesystem::path ScreenshotFolder()
    {
        // The test program lives in <build>/tests; CI keeps <build>/screenshots.
        const std::filesystem::path folder =
            std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "screenshots";
        std::filesystem::create_directories(folder);
        return folder;
    }

    // Pixels of a colour in a picture.
    static std::size_t PixelsOf(const plat::RgbImage& picture, ColorRef colour)
    {
        const plat::Rgb rgb{RedOf(colour), GreenOf(colour), BlueOf(colour)};
        return static_cast<std::size_t>(std::count(picture.Pixels().begin(), picture.Pixels().end(), rgb));
    }

    // Where the first curve's colour shows in a picture: the columns that hold it, those in which
    // it lies in two places at least 3 pixels apart (the two branches of a cyclic scan), and the
    // widest stretch of columns without it between the first and the last that hold it.
    struct Trace {
        int columns = 0;
        int twoBranchColumns = 0;
        int widestGap = 0;
    };

    static Trace TraceOf(const plat::RgbImage& picture)
    {
        const ColorRef colour = g_curveColors[0];
        const auto channel = [colour](int shift) { return static_cast<unsigned char>((colour >> shift) & 0xff); };
        const plat::Rgb curve{channel(0), channel(8), channel(16)};
        Trace trace;
        int lastColumn = -1;
        for (int x = 0; x < picture.Width(); ++x) {
            int first = -1, last = -1;
            for (int y = 0; y < picture.Height(); ++y) {
                if (picture.Pixel(x, y) == curve) {
                    first = first < 0 ? y : first;
                    last = y;
                }
            }
            if (first < 0)
                continue;
            ++trace.columns;
            trace.twoBranchColumns += last - first >= 3 ? 1 : 0;
            if (lastColumn >= 0)
                trace.widestGap = std::max(trace.widestGap, x - lastColumn - 1);
            lastColumn = x;
        }
        return trace;
    }

    // The client pixel of a logical point of the view's plot.
    plat::Point DeviceOf(int x, int y)
    {
        const CIzView& view = *View();
        plat::Mapping mapping;
        mapping.SetWindowExt({10000, 10000});
        mapping.SetViewportOrg({view.m_graphOrgX, view.m_graphOrgY});
        mapping.SetViewportExt({view.m_graphExtX, -view.m_graphExtY});
        return mapping.LogicalToDevice({x, y});
    }

    // The data plot after the run is on the screen: the paint after the run has asked for the
    // clean redraw, no repaint is waiting, the screen shows the view's picture as last painted,
    // and a curve runs across at least half of it.
    Step PlotShown(plat::RgbImage& shown)
    {
        return {"see the plot of the data in the window", [this, &shown] {
                    const CIzDoc* doc = Document();
                    if (doc == nullptr || doc->m_running != 0 || doc->m_plotReady == 0)
                        return false;
                    if (plat::Pump().PostedCount() != 0)
                        return false;
                    shown = plat::QtUserInput::ShownPicture(*DocumentWindow());
                    return shown == DocumentWindow()->Picture() && TraceOf(shown).columns > shown.Width() / 2;
                },
                {}};
    }

    // The view as last painted, nothing waiting to be drawn; with a curve or without one.
    Step Painted(plat::RgbImage& shown, bool withCurve)
    {
        return {withCurve ? "see the data drawn" : "see the view drawn without a curve",
                [this, &shown, withCurve] {
                    if (Document() == nullptr || Document()->m_running != 0 || plat::Pump().PostedCount() != 0)
                        return false;
                    shown = plat::QtUserInput::ShownPicture(*DocumentWindow());
                    return shown == DocumentWindow()->Picture() && (TraceOf(shown).columns > 0) == withCurve;
                },
                {}};
    }

    // The main window as the X server shows it, saved as a PNG; the path.
    std::filesystem::path SaveScreenshot(const std::string& name)
    {
        const std::filesystem::path path = ScreenshotFolder() / name;
        EXPECT_TRUE(plat::SavePngFile(plat::QtUserInput::ShownPicture(MainWindow()), path)) << path;
        return path;
    }

private:
    plat::RealClock m_clock;
    apptest::TempFolder m_folder;
    std::unique_ptr<SimInstrumentProcess> m_instrument;
    std::unique_ptr<ProgramHost> m_host;
    std::unique_ptr<CIzApp> m_app;
    bool m_backendsInstalled = false;
};

// Each of the `points` stored potentials of a sweep that starts down from `top` is the generator's,
// and the current through a resistor of `ohms` shows it was applied.
inline void ExpectTheSweepApplied(const CIzDoc& doc, std::int32_t points, float top, float bottom, double step,
                                  double ohms)
{
    const double sign = g_cathodicPositive != 0 ? -1.0 : 1.0;
    double e = top;
    std::int32_t direction = 0;
    for (std::int32_t k = 0; k < points; ++k) {
        sweep::Advance(e, direction, step, bottom, top);
        const auto at = static_cast<std::size_t>(k);
        ASSERT_NEAR(doc.m_xRaw[at], e, 1e-6) << k;
        ASSERT_NEAR(doc.m_yRaw[at], sign * e / ohms, 1.5e-8) << k;
    }
}
