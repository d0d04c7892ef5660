/*
 * Runs program start-up, the INI profile, command-line parsing, the recent-file list, the choice
 * of help file and the naming of data files against real files in a temporary folder, with
 * headless dialogs in place of a user interface. The Application fixture builds a CIzApp on a fake
 * host through Start, and a test then reads the profile, the application's flags or what the host
 * recorded. Tests about a later run call Exit first, because the document globals outlive the
 * CIzApp and must be reset before a new start can stand for a new process. Work that start-up
 * hands to the document is seen through callbacks in g_docHooks.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include "app/AboutDlg.h"
#include "app/CommandLineInfoZOV.h"
#include "app/DocGlobals.h"
#include "app/DocHooks.h"
#include "app/IniSection.h"
#include "app/IzApp.h"
#include "app/IzDoc.h"
#include "app/ProgramFiles.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessUi.h"
#include "res/AboutDialogTemplate.h"
#include "tests/TestEnvironment.h"
#include "tests/app/AppTestSupport.h"

namespace {

using apptest::ReadBytes;
using apptest::WriteBytes;
using IniFile = std::map<std::string, std::map<std::string, std::string>>;

// An INI reader of its own, on text already turned into UTF-8.
IniFile ParseIni(const std::string& text)
{
    // Keys that come before a section header land under the empty section name, and a repeated key
    // keeps its last value.
    IniFile sections;
    std::string section;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        // getline splits at '\n' and leaves the '\r' of a CR LF ending, which would otherwise hide
        // a closing ']' or end up in a value. A line of blanks becomes empty here and is skipped
        // below.
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) {
            line.pop_back();
        }
        const std::size_t start = line.find_first_not_of(' ');
        if (start == std::string::npos) {
            continue;
        }
        // Leading blanks go too, so a header on the same line as the two blanks that a new
        // settings file begins with would still count as a header.
        line.erase(0, start);
        // The line holds at least one character here, so front and back are valid. One character
        // cannot be both brackets, so size() - 2 cannot wrap below zero.
        if (line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
        } else if (const std::size_t equals = line.find('='); equals != std::string::npos) {
            // The split is at the first '=', so a value may hold more of them: "a=b=c" gives key
            // "a" and value "b=c".
            sections[section][line.substr(0, equals)] = line.substr(equals + 1);
        }
    }
    return sections;
}

// UTF-16LE without byte-order mark, all of it ASCII here.
std::string AsciiFromUtf16Le(const std::vector<std::uint8_t>& bytes)
{
    // An ASSERT macro returns without a value and so cannot be used in a function that returns a
    // string. The loop therefore has to stand an odd count by itself, and its bound i + 1 < size()
    // drops a lone last byte.
    EXPECT_EQ(bytes.size() % 2, 0u);
    std::string text;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        EXPECT_EQ(bytes[i + 1], 0) << "at " << i;
        text.push_back(static_cast<char>(bytes[i]));
    }
    return text;
}

// Gives each test a folder of its own with the program's path inside it. No executable is put
// there: the path serves to derive the names of izlab.ini, izlab.cfg and the other files next to
// it.
class Application : public testing::Test {
protected:
    Application() { apptest::QuickCalibration(); }
    std::filesystem::path Executable() const { return folder.Path() / "izlab"; }
    std::filesystem::path IniPath() const { return folder.Path() / "izlab.ini"; }

    // One run of the program: start, then exit with every document closed.
    struct Run {
        // Members are destroyed in reverse order, so the host, declared first, is still there
        // while the application built on it goes away.
        apptest::FakeHost host;
        std::unique_ptr<CIzApp> app;
    };
    // The Run lives on the heap, so the host keeps its address when the pointer is handed to the
    // test. The result of InitInstance is checked with EXPECT, so a failed start still returns its
    // Run for a closer look.
    std::unique_ptr<Run> Start(const std::vector<std::string>& arguments = {}, bool expectSuccess = true)
    {
        auto run = std::make_unique<Run>();
        run->app = std::make_unique<CIzApp>(run->host, Executable());
        EXPECT_EQ(run->app->InitInstance(arguments), expectSuccess);
        return run;
    }
    // The order matters: ExitInstance needs the application and writes the profile, and the
    // globals are reset last, when no document or application is left. A later Start in the same
    // test then knows just what the files tell it.
    static void Exit(Run& run)
    {
        run.app->ExitInstance();
        run.host.documents.clear();
        run.app.reset();
        ResetDocGlobals();  // the process ends
    }

    apptest::TempFolder folder;
};

TEST_F(Application, FirstStartCreatesTheProfileAndTheSettingsFile)
{
    auto run = Start();
    // While the first run lasts, the file holds two UTF-16LE blanks and no keys. The keys are on
    // disk after Exit, which is why the file is read a second time below.
    EXPECT_EQ(ReadBytes(IniPath()), (std::vector<std::uint8_t>{0x20, 0x00, 0x20, 0x00}));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "izlab.cfg"));
    EXPECT_EQ(run->host.documents.size(), 1u);
    // No version is stored yet, which counts as a changed version, and a changed version rules out
    // restoring the bars. Hence the 0 for CanRestoreBarState and for the host's barRestores.
    EXPECT_EQ(run->app->IsVersionChanged(), 1);
    EXPECT_EQ(run->app->CanRestoreBarState(), 0);
    EXPECT_EQ(run->app->IsModelChanged(), 1);
    EXPECT_EQ(run->app->IsInitialised(), 1);
    EXPECT_EQ(run->host.barRestores, 0);
    EXPECT_EQ(run->host.shows, 1);
    // The 29 characters are the 27 of the visible line plus CR and LF, so the line ending is
    // checked as well.
    EXPECT_EQ(g_macroText.substr(0, 29), "# Welcome to Macro Command!\r\n");
    EXPECT_EQ(run->app->GetJournalPath(), folder.Path() / "izlab.tmp");
    EXPECT_EQ(run->app->GetHelpFilePath(), folder.Path() / "izlab.html");
    EXPECT_EQ(run->app->GetHelpMode(), CIzApp::HelpMode::Html);
    Exit(*run);

    const std::vector<std::uint8_t> ini = ReadBytes(IniPath());
    ASSERT_GE(ini.size(), 2u);
    EXPECT_FALSE(ini[0] == 0xFF && ini[1] == 0xFE) << "no byte-order mark";
    const IniFile parsed = ParseIni(AsciiFromUtf16Le(ini));
    ASSERT_EQ(parsed.count("CIzApp"), 1u);
    const auto& keys = parsed.at("CIzApp");
    // The count catches a key too many; a missing one makes at() throw, which fails the test.
    EXPECT_EQ(keys.size(), 6u);
    EXPECT_EQ(keys.at("ProgramVersion"), "1608");
    EXPECT_EQ(keys.at("UseOldHelp"), "0");
    EXPECT_EQ(keys.at("AutoscanDisabledOnStartup"), "0");
    EXPECT_EQ(keys.at("InstrumentModel"), std::to_string(kDefaultModelNumber));
    EXPECT_EQ(keys.at("InstrumentModelExt"), "3");
    EXPECT_EQ(keys.at("HideWin8PinTipOnStartup"), "0");
}

TEST_F(Application, SecondStartReadsBothFilesBackUnchanged)
{
    auto first = Start();
    Exit(*first);
    const std::vector<std::uint8_t> ini = ReadBytes(IniPath());
    const std::vector<std::uint8_t> settings = ReadBytes(folder.Path() / "izlab.cfg");

    // Exit has reset the globals, so the unchanged version and model found here can come from
    // nowhere but the two files.
    auto second = Start();
    EXPECT_EQ(second->app->IsVersionChanged(), 0);
    EXPECT_EQ(second->app->CanRestoreBarState(), 1);
    EXPECT_EQ(second->app->IsModelChanged(), 0);
    EXPECT_EQ(second->host.barRestores, 1);
    Exit(*second);
    // Comparing bytes, not parsed values, shows that a run without changes leaves key order and
    // layout alone too. Otherwise the files could drift a little with every run.
    EXPECT_EQ(ReadBytes(IniPath()), ini);
    EXPECT_EQ(ReadBytes(folder.Path() / "izlab.cfg"), settings);
}

TEST_F(Application, VersionAndModelChecks)
{
    auto run = Start();
    CIzApp& app = *run->app;
    // SetupProfile reads the stored version again, so it can be called repeatedly on a running
    // application. 1500 differs from the program's 1608 and sets the flag; storing 1608 clears it
    // and lets the bars be restored.
    app.WriteProfileInt("CIzApp", "ProgramVersion", 1500);
    app.SetupProfile();
    EXPECT_EQ(app.IsVersionChanged(), 1);
    EXPECT_EQ(app.CanRestoreBarState(), 0);
    app.WriteProfileInt("CIzApp", "ProgramVersion", 1608);
    app.SetupProfile();
    EXPECT_EQ(app.IsVersionChanged(), 0);
    EXPECT_EQ(app.CanRestoreBarState(), 1);

    // Both numbers have to match. Here the model agrees but InstrumentModelExt has no entry, and a
    // missing entry counts as a change.
    app.WriteProfileInt("CIzApp", "InstrumentModel", g_profileModel);
    app.CheckInstrumentModel(0);
    EXPECT_EQ(app.IsModelChanged(), 1) << "edition absent";
    app.WriteProfileInt("CIzApp", "InstrumentModelExt", g_modelExt);
    app.CheckInstrumentModel(0);
    EXPECT_EQ(app.IsModelChanged(), 0);
    app.WriteProfileInt("CIzApp", "InstrumentModelExt", g_modelExt + 1);
    app.CheckInstrumentModel(0);
    EXPECT_EQ(app.IsModelChanged(), 1);
    // A stored value equal to the first sentinel is a stored value.
    g_modelExt = CIzApp::kModelSentinelA;
    app.WriteProfileInt("CIzApp", "InstrumentModelExt", CIzApp::kModelSentinelA);
    app.CheckInstrumentModel(0);
    EXPECT_EQ(app.IsModelChanged(), 0);
}

// One command line and what the parser should make of it. The expected shell command has no field,
// since it follows from fileName: FileNew when that is empty, FileOpen otherwise.
struct CommandLineCase {
    std::vector<std::string> arguments;
    std::string fileName;
    std::int32_t hasMacro;
    std::string macroPath;
};

TEST(CommandLine, ParsesTheFileAndTheMacroSwitch)
{
    // The rows fix these rules: a switch begins with '/' or '-', its name must match in letter
    // case, and without the leading character it is a file name. The macro path is the whole rest
    // after the colon, blanks included. The first file name wins, and unknown switches are dropped
    // without an error.
    const CommandLineCase cases[] = {
        {{}, "", 0, ""},
        {{"data.bin"}, "data.bin", 0, ""},
        {{"/runmacro:x.mcr"}, "", 1, "x.mcr"},
        {{"-runmacro:/data/m y.mcr"}, "", 1, "/data/m y.mcr"},
        {{"/RunMacro:x.mcr"}, "", 0, ""},
        {{"runmacro:x.mcr"}, "runmacro:x.mcr", 0, ""},
        {{"data.bin", "/runmacro:x.mcr"}, "data.bin", 1, "x.mcr"},
        {{"a.bin", "b.bin"}, "a.bin", 0, ""},
        {{"-p", "/unknown", "/"}, "", 0, ""},
        // A name too long to look up is a file that will not open, never an abort.
        {{"/" + std::string(300, 'a')}, "/" + std::string(300, 'a'), 0, ""},
    };
    for (const CommandLineCase& c : cases) {
        // front() on an empty vector is undefined, and the first case has no arguments, so it gets
        // an empty trace.
        SCOPED_TRACE(c.arguments.empty() ? std::string() : c.arguments.front());
        CCommandLineInfoZOV info;
        ParseCommandLine(c.arguments, info);
        EXPECT_EQ(info.m_fileName, c.fileName);
        EXPECT_EQ(info.m_hasMacro, c.hasMacro);
        EXPECT_EQ(info.m_macroPath, c.macroPath);
        EXPECT_EQ(info.m_shellCommand, c.fileName.empty() ? CCommandLineInfoZOV::ShellCommand::FileNew
                                                          : CCommandLineInfoZOV::ShellCommand::FileOpen);
    }
}

// An absolute path begins with '/' like a switch: an existing file is taken as the data file.
TEST(CommandLine, AnExistingAbsolutePathIsTheDataFile)
{
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "izlab-command-line.bin";
    // The stream is a temporary and closes at the end of this statement. The file is thus on disk
    // before the parser looks it up; without it the leading '/' could be read as a switch.
    std::ofstream(file) << "x";
    CCommandLineInfoZOV info;
    ParseCommandLine({file.string(), "/runmacro:x.mcr"}, info);
    EXPECT_EQ(info.m_fileName, file.string());
    EXPECT_EQ(info.m_hasMacro, 1);
    std::filesystem::remove(file);
}

// Records the macro files that start-up asks for. The hook goes in from the constructor, before a
// test body can call InitInstance.
class StartupAction : public Application {
protected:
    StartupAction()
    {
        g_docHooks.readMacro = [this](const std::filesystem::path& path) -> std::optional<MacroFile> {
            macroRuns.push_back(path);
            // An empty but present MacroFile means the macro was read successfully and has nothing
            // to execute, so the tests see the request and no effects of a macro.
            return MacroFile{};
        };
    }
    std::vector<std::filesystem::path> macroRuns;
};

TEST_F(StartupAction, DataFileWithTheMacroSwitchOpensTheFileOnly)
{
    // The parser keeps both the file and the macro for such arguments, as the CommandLine cases
    // show. It is start-up that lets the data file win and clears the macro.
    auto run = Start({"data.bin", "/runmacro:x.mcr"});
    EXPECT_EQ(run->host.openedFiles, (std::vector<std::filesystem::path>{"data.bin"}));
    EXPECT_TRUE(macroRuns.empty());
    EXPECT_EQ(run->app->GetCommandLineMacro(), "");
    EXPECT_EQ(run->app->RecentFiles().front(), "data.bin");
}

TEST_F(StartupAction, MacroSwitchRunsTheMacroOnTheNewDocument)
{
    auto run = Start({"-runmacro:x.mcr"});
    EXPECT_TRUE(run->host.openedFiles.empty());
    EXPECT_EQ(run->host.documents.size(), 1u);
    // The macro ran once, and the single document above shows that it used the one start-up makes
    // anyway.
    EXPECT_EQ(macroRuns, (std::vector<std::filesystem::path>{"x.mcr"}));
}

TEST_F(StartupAction, SwitchInOtherLetterCaseIsIgnored)
{
    // The argument is neither the macro switch nor, because of its '/', a file name, so the start
    // goes as it would with no arguments.
    auto run = Start({"/RunMacro:x.mcr"});
    EXPECT_TRUE(macroRuns.empty());
    EXPECT_TRUE(run->host.openedFiles.empty());
    EXPECT_EQ(run->host.documents.size(), 1u);
}

TEST_F(StartupAction, ChooserOpensWhenAskedAndNoMacroIsNamed)
{
    // Start cannot be used here, because chooserOnStartup has to be set on the host before
    // InitInstance reads it.
    auto run = std::make_unique<Run>();
    run->host.chooserOnStartup = true;
    run->app = std::make_unique<CIzApp>(run->host, Executable());
    ASSERT_TRUE(run->app->InitInstance({}));
    EXPECT_EQ(run->host.chooserRuns, 1);

    auto withMacro = std::make_unique<Run>();
    withMacro->host.chooserOnStartup = true;
    withMacro->app = std::make_unique<CIzApp>(withMacro->host, Executable());
    ASSERT_TRUE(withMacro->app->InitInstance({"/runmacro:m.mcr"}));
    EXPECT_EQ(withMacro->host.chooserRuns, 0);
    // The first run named no macro, so the one entry comes from the second run, where the macro
    // took the chooser's place.
    EXPECT_EQ(macroRuns.size(), 1u);
}

TEST_F(StartupAction, UnopenableDataFileOrMissingFrameEndsStartUp)
{
    // The second argument tells Start to expect failure. The application object survives the
    // failed start and reports itself as not initialised.
    auto missing = Start({"missing.bin"}, false);
    EXPECT_EQ(missing->app->IsInitialised(), 0);
    auto noFrame = std::make_unique<Run>();
    noFrame->host.frameCreates = false;
    noFrame->app = std::make_unique<CIzApp>(noFrame->host, Executable());
    EXPECT_FALSE(noFrame->app->InitInstance({}));
    // A missing frame ends the start before a document is made.
    EXPECT_TRUE(noFrame->host.documents.empty());
}

TEST(ProfileBinary, TwoLettersPerByteLowBitsFirst)
{
    // Each half byte becomes a letter from 'A' for 0 to 'P' for 15, low half first. 0x3C has the
    // halves 0xC and 0x3, so it gives 'M' then 'D'; 0x00 gives "AA" and 0xFF "PP".
    EXPECT_EQ(CIzApp::EncodeProfileBinary({0x00, 0x3C, 0xFF}), "AAMDPP");
    EXPECT_EQ(CIzApp::DecodeProfileBinary("AAMDPP"), (std::vector<std::uint8_t>{0x00, 0x3C, 0xFF}));
    EXPECT_EQ(CIzApp::DecodeProfileBinary("AAM"), (std::vector<std::uint8_t>{0x00}));  // odd letter ignored
    std::vector<std::uint8_t> all(256);
    // The counter is an int because a std::uint8_t would go from 255 back to 0 and the loop would
    // not end.
    for (int i = 0; i < 256; ++i) {
        all[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    }
    EXPECT_EQ(CIzApp::DecodeProfileBinary(CIzApp::EncodeProfileBinary(all)), all);
}

TEST_F(Application, BinaryValuesRoundTripThroughTheProfile)
{
    auto run = Start();
    CIzApp& app = *run->app;
    ASSERT_EQ(app.WriteProfileBinary("Bars", "Layout", {0x00, 0x3C, 0xFF}), 1);
    EXPECT_EQ(app.GetProfileString("Bars", "Layout", ""), "AAMDPP");
    EXPECT_EQ(app.GetProfileBinary("Bars", "Layout"), (std::vector<std::uint8_t>{0x00, 0x3C, 0xFF}));
    // An empty string reads as no binary value, the same as an absent key, so a caller cannot tell
    // the two apart.
    app.WriteProfileString("Bars", std::string("Empty"), std::string(""));
    EXPECT_EQ(app.GetProfileBinary("Bars", "Empty"), std::nullopt);
    EXPECT_EQ(app.GetProfileBinary("Bars", "Absent"), std::nullopt);
    // Writing std::nullopt in place of a string takes the key away; the binary read then finds
    // nothing.
    app.WriteProfileString("Bars", std::string("Layout"), std::nullopt);
    EXPECT_EQ(app.GetProfileBinary("Bars", "Layout"), std::nullopt);
}

TEST_F(Application, StringReadersCutAtTheirBufferSizes)
{
    auto run = Start();
    CIzApp& app = *run->app;
    // Longer than the 4095 characters at which GetLibraryProfileString and CIniSection::GetString
    // cut. GetProfileString returns all 5000, so the cut belongs to the reader and the stored
    // value stays whole.
    const std::string longText(5000, 'x');
    app.WriteProfileString("Bars", std::string("Long"), longText);
    EXPECT_EQ(app.GetLibraryProfileString("Bars", "Long", "").size(), 4095u);
    EXPECT_EQ(app.GetProfileString("Bars", "Long", ""), longText);
    CIniSection bars("Bars");
    EXPECT_EQ(bars.GetString("Long", "").size(), 4095u);
    EXPECT_EQ(bars.GetString("Absent", "fallback"), "fallback");
    EXPECT_EQ(bars.WriteInt("Count", 42), 1);
    EXPECT_EQ(bars.GetInt("Count", 0), 42);
}

TEST(IniSectionWithoutApplication, GivesDefaultsAndRefusesWrites)
{
    // This is a plain TEST without the fixture, as it needs a state in which no CIzApp exists.
    // Reads then hand back the caller's default and writes return 0, where a successful one
    // returns 1.
    CIniSection section("CMWu");
    EXPECT_EQ(section.GetInt("ShowOnStartup", 7), 7);
    EXPECT_EQ(section.GetString("Categories", "none"), "none");
    EXPECT_EQ(section.WriteInt("ShowOnStartup", 1), 0);
    EXPECT_EQ(section.WriteString("Categories", "a"), 0);
}

TEST_F(Application, DamagedProfileNeverStopsStartUp)
{
    // The seed is fixed and the generator's output is laid down by the standard, so the noise is
    // the same on each run and a failure can be repeated.
    std::mt19937 random(99);
    const std::vector<std::vector<std::uint8_t>> damaged = {
        {0xFF, 0xFE, 0x00},                                     // odd UTF-16
        {'[', 'C', 'I', 'z', 'A', 'p', 'p', '\n', 'P', 'r', '='},  // section never closed
        std::vector<std::uint8_t>(70000, 0x00),
        [&] {
            std::vector<std::uint8_t> noise(20000);
            for (std::uint8_t& b : noise) {
                b = static_cast<std::uint8_t>(random());
            }
            return noise;
        }(),
    };
    // Each file is unusable in its own way, yet the outcome is the same: no version is found, so
    // it counts as changed, and autoscan keeps its default of enabled. Exit then has to leave a
    // file that the next start can read.
    for (const std::vector<std::uint8_t>& bytes : damaged) {
        WriteBytes(IniPath(), bytes);
        auto run = Start();
        EXPECT_EQ(run->app->IsVersionChanged(), 1);
        EXPECT_EQ(run->app->IsAutoscanEnabled(), 1);
        Exit(*run);
        auto again = Start();
        EXPECT_EQ(again->app->IsVersionChanged(), 0) << "the keys were written back";
        Exit(*again);
    }
}

TEST_F(Application, AutoscanSettingIsWrittenAtOnce)
{
    auto run = Start();
    int detections = 0;
    // The hook runs inside ForceInstrumentDetection and sees autoscan enabled, although it was
    // disabled just before. Detection thus switches it on for its own duration and puts the old
    // setting back, as the 0 after the call shows.
    g_docHooks.autoDetectInstrument = [&](CIzDoc&, int force, int showErrors) {
        ++detections;
        EXPECT_EQ(force, 1);
        EXPECT_EQ(showErrors, 0);
        EXPECT_EQ(run->app->IsAutoscanEnabled(), 1);
    };
    run->app->DisableAutoscan();
    // Read without an Exit in between: the setting is in the profile as soon as DisableAutoscan
    // returns.
    EXPECT_EQ(run->app->GetProfileInt("CIzApp", "AutoscanDisabledOnStartup", 0), 1);
    run->app->ForceInstrumentDetection(1, 0);
    EXPECT_EQ(detections, 1);
    EXPECT_EQ(run->app->IsAutoscanEnabled(), 0);
    EXPECT_EQ(run->app->OpenComPort(), 0);
    // Until this hook is set OpenComPort gives 0; afterwards it passes on what the hook returns.
    g_docHooks.openComPort = [](CIzDoc&) { return 1; };
    EXPECT_EQ(run->app->OpenComPort(), 1);
}

TEST_F(Application, FileOpenAppendsTheExtensionOfTheChosenFilter)
{
    auto run = Start();
    WriteBytes(folder.Path() / "exists.dat", {1});
    struct Case {
        std::string typed;
        int filterIndex;
        std::string opened;
    };
    // Filter 0 appends .bin, 1 .txt and 2 .csv. Filter 3 is "*.*", which has no extension to give,
    // so "d" becomes "d.bin". The name exists.dat, which is on disk and has an extension, stays as
    // typed even under the .txt filter.
    const Case cases[] = {{"a", 1, "a.txt"}, {"b", 0, "b.bin"}, {"c", 2, "c.csv"}, {"d", 3, "d.bin"},
                          {"exists.dat", 1, "exists.dat"}};
    for (const Case& c : cases) {
        run->host.openedFiles.clear();
        // The headless dialog answers from a queue, so the choice must be queued before the
        // command that opens the dialog.
        TestUi().QueueOpenFiles(plat::FileDialogResult{{folder.Path() / c.typed}, c.filterIndex});
        run->app->OnFileOpen();
        EXPECT_EQ(run->host.openedFiles, (std::vector<std::filesystem::path>{folder.Path() / c.opened}));
    }
    // The last request stands for the five above. The reference is used up before the next
    // OnFileOpen, which records another request.
    const plat::FileDialogRequest& request = TestUi().OpenFileRequests().back();
    EXPECT_EQ(request.title, "Open");
    EXPECT_TRUE(request.multiSelect);
    ASSERT_EQ(request.filters.size(), 4u);
    EXPECT_EQ(request.filters[0].label, "ZOV binary data files (*.bin)");
    EXPECT_EQ(request.filters[3].patterns, (std::vector<std::string>{"*.*"}));
    EXPECT_EQ(run->app->RecentFiles().front(), folder.Path() / "exists.dat");

    run->host.openedFiles.clear();
    for (const char* name : {"x.bin", "y.bin", "z.bin"}) {
        WriteBytes(folder.Path() / name, {1});
    }
    TestUi().QueueOpenFiles(plat::FileDialogResult{{folder.Path() / "x.bin", folder.Path() / "y.bin", folder.Path() / "z.bin"}, 0});
    run->app->OnFileOpen();
    EXPECT_EQ(run->host.openedFiles.size(), 3u);
    EXPECT_EQ(run->host.openedFiles[2], folder.Path() / "z.bin");
    // std::nullopt stands for a cancelled dialog: no file is opened, so the count stays at the
    // three from before.
    TestUi().QueueOpenFiles(std::nullopt);
    run->app->OnFileOpen();
    EXPECT_EQ(run->host.openedFiles.size(), 3u);
}

TEST_F(Application, RecentFilesLastFromOneRunToTheNext)
{
    auto run = Start();
    for (int i = 0; i < 10; ++i) {
        run->app->AddToRecentFileList("/data/f" + std::to_string(i) + ".bin");
    }
    // Adding f5 again moves it to the front and makes no second entry. Of ten names eight are
    // kept, giving f5, f9, f8, f7, f6, f4, f3, f2, so f0 and f1 drop out.
    run->app->AddToRecentFileList("/data/f5.bin");
    Exit(*run);
    auto again = Start();
    const auto& recent = again->app->RecentFiles();
    ASSERT_EQ(recent.size(), 8u);
    EXPECT_EQ(recent[0], "/data/f5.bin");
    EXPECT_EQ(recent[1], "/data/f9.bin");
    EXPECT_EQ(recent[7], "/data/f2.bin");
}

TEST_F(Application, OldHelpNeedsItsFile)
{
    auto run = Start();
    // The answer to the error box is queued first, since OnHelpOldHelp shows the box before it
    // returns.
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    run->app->OnHelpOldHelp();
    EXPECT_EQ(run->app->GetUseOldHelp(), 0);
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages()[0].caption, "Error: File Not Found");
    EXPECT_EQ(TestUi().Messages()[0].text, (folder.Path() / "izlab.hlp").string());

    // One byte is enough, as the command just needs the file to be there. The setting, the help
    // path and the help mode then change together, and a second call switches back.
    WriteBytes(folder.Path() / "izlab.hlp", {0});
    run->app->OnHelpOldHelp();
    EXPECT_TRUE(run->app->OnUpdateHelpOldHelpChecked());
    EXPECT_EQ(run->app->GetHelpFilePath(), folder.Path() / "izlab.hlp");
    EXPECT_EQ(run->app->GetHelpMode(), CIzApp::HelpMode::WinHelp);
    run->app->OnHelpOldHelp();
    EXPECT_EQ(run->app->GetUseOldHelp(), 0);
    EXPECT_EQ(run->app->GetHelpFilePath(), folder.Path() / "izlab.html");
}

TEST_F(Application, AboutShowsTheVersionLineAndTheNotice)
{
    auto run = Start();
    // The script has to be in place before OnAppAbout opens the dialog; PressOk closes it so that
    // the call can return.
    TestDialogs().Script(kIddAbout, plat::HeadlessDialogScript()
                                        .ExpectCaption("About ZOV")
                                        .ExpectText(kIdcAboutVersion, "ZOV Version 16.08 revised on 12/14/2026")
                                        .ExpectText(kIdcAboutNotice, "This program is protected by copyright law.")
                                        .PressOk());
    run->app->OnAppAbout();
    // The number is split into hundreds and rest with two digits each: 905 gives 09 and 05, as
    // 1608 gives 16 and 08 above.
    EXPECT_EQ(CAboutDlg::VersionLine(905), "ZOV Version 09.05 revised on 12/14/2026");
}

struct ProgramFilesCase {
    std::string executable;
    std::string baseName;
};

TEST(ProgramFilesNames, BaseNameIsTheExecutableNameWithoutItsExtension)
{
    // Just the last extension of the last path component goes: "my.prog.bin" gives "my.prog", and
    // the dots in "izlab.d" and "a.b" do not count.
    const ProgramFilesCase cases[] = {{"/opt/izlab.d/izlab", "izlab"},
                                      {"/opt/tools/izlab.exe", "izlab"},
                                      {"/home/a.b/bin/zov", "zov"},
                                      {"/x/my.prog.bin", "my.prog"}};
    for (const ProgramFilesCase& c : cases) {
        const ProgramFiles files = ProgramFiles::ForExecutable(c.executable, std::string("/tmp"), std::nullopt);
        EXPECT_EQ(files.BaseName(), c.baseName) << c.executable;
        // The suffix is appended to the base name. Replacing an extension instead would turn
        // "my.prog" into "my.html".
        EXPECT_EQ(files.ExecutableSibling(".html"), std::filesystem::path(c.executable).parent_path() / (c.baseName + ".html"));
    }
}

TEST(ProgramFilesNames, UnwritableFolderMovesTheFilesToTheConfigFolder)
{
    apptest::TempFolder config;
    // A folder that does not exist cannot take files, so the data files have to go elsewhere.
    const std::filesystem::path executable = "/nonexistent-izlab-folder/izlab";
    const ProgramFiles viaXdg = ProgramFiles::ForExecutable(executable, config.Path().string(), std::string("/home/u"));
    EXPECT_EQ(viaXdg.DataFile(".ini"), config.Path() / "izlab" / "izlab.ini");
    EXPECT_TRUE(std::filesystem::is_directory(config.Path() / "izlab"));
    // The help file is looked for beside the executable even when the data files have moved.
    EXPECT_EQ(viaXdg.ExecutableSibling(".hlp"), "/nonexistent-izlab-folder/izlab.hlp");

    // A relative configuration path is ignored, and the folder .config under the home path takes
    // its place.
    const ProgramFiles viaHome = ProgramFiles::ForExecutable(executable, std::string("relative/path"), config.Path().string());
    EXPECT_EQ(viaHome.DataFile(".cfg"), config.Path() / ".config" / "izlab" / "izlab.cfg");

    apptest::TempFolder writable;
    // A writable program folder comes first, even though a usable configuration folder is given.
    const ProgramFiles beside = ProgramFiles::ForExecutable(writable.Path() / "izlab", config.Path().string(), std::nullopt);
    EXPECT_EQ(beside.DataFile(".tmp"), writable.Path() / "izlab.tmp");
    EXPECT_EQ(beside.DataFileNamed("secm.cfg"), writable.Path() / "secm.cfg");
}

TEST(ProgramFilesNames, TheUserDataFolderFollowsTheXdgRules)
{
    // An absolute first path is used as it is. A relative or absent one gives way to .local/share
    // under the home path.
    EXPECT_EQ(ProgramFiles::UserDataFolder(std::string("/data/home"), std::string("/home/u")), "/data/home/izlab");
    EXPECT_EQ(ProgramFiles::UserDataFolder(std::string("relative"), std::string("/home/u")),
              "/home/u/.local/share/izlab");
    EXPECT_EQ(ProgramFiles::UserDataFolder(std::nullopt, std::string("/home/u")), "/home/u/.local/share/izlab");
}

TEST(ProgramFilesNames, WithoutFilesNothingIsNamed)
{
    // A default-constructed ProgramFiles returns an empty path for a data file, so callers can
    // test for that.
    const ProgramFiles none;
    EXPECT_FALSE(none.HasFiles());
    EXPECT_TRUE(none.DataFile(".ini").empty());
}

}  // namespace
