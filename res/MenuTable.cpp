/*
 * Assembles menus, tool bars, shortcuts and prompt strings into one plat::CommandTable. Static row
 * tables pair a command with its label and prompt; BuildCommandTable has them read once to make
 * menu items and again to register prompts, so one row feeds both. Command ids tie the parts
 * together: tool bars and accelerators list bare ids, and prompts are stored by id, not by menu or
 * bar. The row tables are built on first use and then only read, so the helpers change nothing but
 * the table passed to them.
 */
#include "res/MenuTable.h"

#include <utility>
#include <vector>

#include "res/CommandIds.h"
#include "res/ContextMenuResource.h"
#include "res/ToolBarIcons.h"

namespace {

using plat::CommandId;
using plat::MenuCommand;
using plat::MenuItem;
using plat::MenuPopup;
using plat::MenuSeparator;

// One menu item with its prompt string; command 0 marks a separator.
struct ItemRow {
    // Zero is reserved: Items turns it into a separator and AddPrompts passes over it, so a real
    // command needs a nonzero id.
    CommandId command;
    // An ampersand marks the mnemonic letter, as in Win32 menus. Text after the tab only displays
    // a shortcut; the key is bound in MainAccelerators, so moving New away from Ctrl+N takes a
    // change in both places.
    const char* text;
    // The long text comes first, and many rows add a short one after a newline, the form MFC uses
    // for status bar and tool tip. For Zoom In the two parts are "Zoom in graphics" and "Zoom";
    // the Delete row has the long part alone.
    const char* prompt;
};

// Copied into the row lists between groups of items; FileRow also returns it when its search finds
// nothing.
constexpr ItemRow kSeparator{0, "", ""};

// MainFrameMenu picks New, Open, Print Setup, Recent File and Exit out of these rows by command,
// so a change to one of them shows in both File menus, and removing one breaks the lookup.
const std::vector<ItemRow>& FileRows()
{
    // The static vector is built on the first call and lives until the program exits, so
    // references to it or to its rows stay valid. The other row functions work the same way.
    static const std::vector<ItemRow> rows{
        {kIdFileNew, "&New\tCtrl+N", "Create a new document\nNew"},
        {kIdFileOpen, "&Open...\tCtrl+O", "Open an existing document\nOpen"},
        {kIdFileClose, "&Close\tCtrl+W", "Close the active document\nClose"},
        {kIdFileSaveAs, "Save &As...\tCtrl+S", "Save the active document with a new name\nSave As"},
        {kIdFileDelete, "&Delete...", "Delete data files"},
        {kIdFileRetrieve, "Retr&ieve", "Retrieve last experimental data in disk"},
        kSeparator,
        {kIdFileUpdateProgram, "&Update Instrument Program", "Update the program in the instrument"},
        kSeparator,
        {kIdFileListData, "&List Data File", "List an existing data file in text format"},
        {kIdFileConvertToText, "Conv&ert to Text...", "Convert an existing data files to text files\nConvert to Text Files"},
        {kIdFileTextFormat, "&Text File Format...", "Choose text file format\nText File Format"},
        {kIdFileImportText, "Import Text &File...", "Import text file"},
        kSeparator,
        {kIdFilePrint, "&Print...\tCtrl+P", "Print the active document\nPrint"},
        {kIdFilePrintMultiple, "Print &Multiple Files...", "Print multiple data files"},
        {kIdFilePrintPreview, "Print Pre&view", "Display full pages\nPrint Preview"},
        {kIdFilePrintSetup, "P&rint Setup...", "Change the printer and printing options\nPrint Setup"},
        kSeparator,
        {kIdFileSendMail, "Sen&d...", "Send the active document through electronic mail\nSend Mail"},
        kSeparator,
        {kIdFileRecentFile, "Recent File", "Open this document"},
        kSeparator,
        {kIdAppExit, "E&xit", "Quit the application; prompts to save documents\nExit"},
    };
    return rows;
}

const std::vector<ItemRow>& SetupRows()
{
    static const std::vector<ItemRow> rows{
        {kIdSetupTechnique, "&Technique...", "Select an electrochemical technique\nTechnique"},
        {kIdSetupParameters, "&Parameters...", "Enter experimental parameters\nParameters"},
        {kIdSetupSystem, "&System...", "Adjust system parameters\nSystem Setup"},
        kSeparator,
        {kIdSetupHardwareTest, "&Hardware Test", "Test the system hardware\nHardware Test"},
    };
    return rows;
}

const std::vector<ItemRow>& ControlRows()
{
    static const std::vector<ItemRow> rows{
        {kIdRunExperiment, "&Run Experiment", "Run experiment\nRun"},
        {kIdPauseResume, "Pause / Resume", "Pause or resume experiment\nPause/Resume"},
        {kIdStopRun, "&Stop Run", "Stop running experiment\nStop"},
        {kIdReverseScan, "Re&verse Scan", "Reverse scan direction in CV\nReverse Scan"},
        kSeparator,
        {kIdRunStatus, "R&un Status...", "Set certain conditions for running experiment\nRun Status"},
        kSeparator,
        {kIdRepetitiveRuns, "Re&petitive Runs...", "Run a series of experiments\nRepetitive Runs"},
        kSeparator,
        {kIdMacroCommand, "&Macro Command...", "Edit, load, save and execute macro command\nMacro"},
        kSeparator,
        {kIdOpenCircuitPotential, "&Open Circuit Potential", "Measure the open circuit potential\nOpen Circuit Potential"},
        {kIdFilterSetting, "&Filter Setting...", "Set potential and current filters\nFilter"},
        {kIdCell, "&Cell...", "Set purge, stir, cleaning, and other cell conditions\nCell"},
        {kIdStepFunctions, "S&tep Functions...", "Set and run step function generator\nStep Functions"},
        {kIdPreconditioning, "Preco&nditioning...", "Set working electrode preconditioning before run\nPreconditioning"},
        {kIdRotatingDisk, "Rotating Dis&k Electrode...", "Set rotating disk electrode control parameters\nRDE"},
        kSeparator,
        {kIdStrippingMode, "Stripping Mo&de...", "Set stripping mode and conditions"},
    };
    return rows;
}

const std::vector<ItemRow>& GraphicsRows()
{
    // Eighteen mnemonics are taken in this popup: D, O, A, Y, P, L, T, Z, M, K, X, R, E, S, G, C,
    // F and B. Pick a free letter for a new item, or none, as the two Manage items do.
    static const std::vector<ItemRow> rows{
        {kIdPresentDataPlot, "Present &Data Plot", "Display present data graphically\nData Plot"},
        kSeparator,
        {kIdNewOverlayPlots, "New &Overlay Plots...", "Display multiple sets of data in a single plot\nOverlay Plot"},
        {kIdAddDataToOverlay, "&Add Data to Overlay...", "Add more data files to overlay plots"},
        {kIdReplotOverlay, "Replot Overla&y", "Display current overlay plot again\nReplot Overlay"},
        {kIdManageOverlay, "Manage Overlay...", "Add, remove, or reorder plots in current overlay\nManage Overlay"},
        kSeparator,
        {kIdNewParallelPlots, "New &Parallel Plots...", "Display multiple sets of data in a parallel mode\nParallel Plots"},
        {kIdAddDataToParallel, "Add Data to Para&llel...", "Add more data files to parallel plots"},
        {kIdReplotParallel, "Replo&t Parallel", "Display current parallel plot again\nReplot Parallel"},
        {kIdManageParallel, "Manage Parallel...", "Add, remove, or reorder plots in current parallel plot\nManage Parallel"},
        kSeparator,
        {kIdZoomIn, "&Zoom In", "Zoom in graphics\nZoom"},
        kSeparator,
        {kIdManualResults, "&Manual Results", "Report results manually\nManual Results"},
        {kIdPeakDefinition, "Pea&k Definition...", "Define peak or wave parameters\nPeak Definition"},
        kSeparator,
        {kIdXyPlot, "&X-Y Plot...", "Make your own X-Y plot"},
        {kIdPeakParameterPlot, "Peak Pa&rameter Plot", "Make peak current or potential vs scan rate plot"},
        {kIdSemilogPlot, "S&emilog Plot", "Make current-potential semilog plot"},
        {kIdSpecialPlots, "&Special Plots...", "Special Data Plot"},
        kSeparator,
        {kIdGraphOptions, "&Graph Options...", "Set graphics options\nGraph Option"},
        {kIdColorAndLegend, "&Color and Legend", "Set color and legend in graphics\nColor"},
        {kIdFont, "&Font...", "Set caption font in graphics\nFont"},
        kSeparator,
        {kIdCopyToClipboard, "Copy to Clip&board", "Copy the graphics to clipboard\nClipboard"},
    };
    return rows;
}

const std::vector<ItemRow>& DataProcRows()
{
    // The doubled ampersand in the baseline fitting label stands for a literal one, while the
    // single one before it makes T the mnemonic.
    static const std::vector<ItemRow> rows{
        {kIdSmooth, "&Smooth...", "Smooth data\nSmooth"},
        {kIdDerivatives, "&Derivatives...", "Take derivatives\nDerivative"},
        {kIdIntegration, "&Integration...", "Make integration\nIntegration"},
        {kIdSemiintegral, "S&emiinteg and Semideriv...", "Make semi-derivative or semi-integral\nConvolution"},
        {kIdInterpolation, "Inter&polation...", "Interpolate data points\nInterpolation"},
        {kIdBaselineFitting, "Baseline Fi&tting && Subtraction...", "Baseline Fitting and Subtraction\nBaseline Fitting and Subtraction"},
        {kIdLinearBaseline, "Linear Baseline &Correction...", "Correct linear baseline visually\nLinear Baseline Subtraction"},
        {kIdPointRemoving, "Data Point &Removing...", "Remove data points\nData Point Removing"},
        {kIdPointModifying, "Data Point &Modifying...", "Modify data points visually\nData Point Modifying"},
        {kIdBackgroundSubtraction, "&Background Subtraction...", "Subtract background data from present data\nBackground Subtraction"},
        {kIdSignalAveraging, "Signal A&veraging...", "Average multiple sets of data\nSignal Averaging"},
        {kIdMathOperation, "Mathematical &Operation...", "Do mathematical operation to X or Y data array\nMath Operation"},
        {kIdFourierSpectrum, "&Fourier Spectrum...", "Display Fourier spectrum\nFT Spectrum"},
    };
    return rows;
}

const std::vector<ItemRow>& AnalysisRows()
{
    static const std::vector<ItemRow> rows{
        {kIdCalibrationCurve, "&Calibration Curve...", "Make a Calibration Curve"},
        {kIdStandardAddition, "&Standard Addition...", "Find Concentration by Standard Addtion"},
        {kIdDataFileReport, "&Data File Report...", "Generate Report File"},
        {kIdTimeDependence, "&Time Dependence...", "Generate Concentration Time Dependence"},
        {kIdSpecialAnalysis, "Special Anal&ysis...", "Do special analysis for certain techinques"},
    };
    return rows;
}

const std::vector<ItemRow>& SimRows()
{
    static const std::vector<ItemRow> rows{
        {kIdSimMechanism, "&Mechanism...", "Set simulation mechanism\nMechanism"},
        {kIdCvSimulate, "CV &Simulate", "Do digital simulation\nCV Simulation"},
        {kIdCvFitting, "CV &Fitting", "Do CV Fitting\nDo CV Fitting\nCV Fitting"},
    };
    return rows;
}

const std::vector<ItemRow>& ViewRowsBeforeToolbar()
{
    // The list ends with a separator on purpose: DocumentViewPopup appends the tool bar and status
    // bar items right after it.
    static const std::vector<ItemRow> rows{
        {kIdDataInformation, "Data Information...", "View data information\nData Info"},
        {kIdDataListing, "Data &Listing...", "View present data listing\nData List"},
        kSeparator,
        {kIdEquations, "&Equations...", "View equations relating to the currently active technique\nEquations"},
        kSeparator,
        {kIdClock, "&Clock...", "View current date and time\nClock"},
        kSeparator,
    };
    return rows;
}

// These rows stand apart from the View list because the document menu and the no-document menu
// both use them, with a submenu between the tool bar and status bar items that a flat row list
// can't express.
constexpr ItemRow kToolbarRow{kIdViewToolbar, "&Toolbar", "Show or hide the toolbar\nToggle ToolBar"};
constexpr ItemRow kCustomizeRow{kIdViewCustomize, "&Add or Remove Buttons...",
                                "Add or remove buttons from the default toolbar\nCustomize toolbar"};
constexpr ItemRow kStatusBarRow{kIdViewStatusBar, "&Status Bar", "Show or hide the status bar\nToggle StatusBar"};
// Title of a submenu; it has no command id and therefore no prompt.
constexpr const char* kToolbarOptionsText = "Toolbar &Options";

const std::vector<ItemRow>& WindowRows()
{
    static const std::vector<ItemRow> rows{
        {kIdWindowNew, "&New Window", "Open another window for the active document\nNew Window"},
        {kIdWindowCascade, "&Cascade", "Arrange windows so they overlap\nCascade Windows"},
        {kIdWindowTile, "&Tile", "Arrange windows as non-overlapping tiles\nTile Windows"},
        {kIdWindowArrange, "&Arrange Icons", "Arrange icons at the bottom of the window\nArrange Icons"},
    };
    return rows;
}

const std::vector<ItemRow>& HelpRows()
{
    // Both the document menu and the no-document menu build their Help popup from these rows.
    static const std::vector<ItemRow> rows{
        {kIdHelpTopics, "&Help Topics\tF1", "List Help topics\nHelp Topics"},
        {kIdOldHelp, "&Old Help", "Use old help (if available)\nWinhelp"},
        kSeparator,
        {kIdAppAbout, "&About ZOV...", "Display program information and version number\nAbout ZOV"},
    };
    return rows;
}

// The circuit editor's tool bar; its prompt strings repeat the tool tip.
struct ToolRow {
    // Zero marks a gap between button groups, as in ItemRow.
    CommandId command;
    const char* toolTip;
};

const std::vector<ToolRow>& SimulationToolBarRows()
{
    // Order and gaps here become the layout of the bar, since AddToolBars copies the ids one by
    // one. The tool tips are used only for prompts, and the rows for kIdApplyBarLayout and
    // kIdContextHelp don't supply even that: their prompts come from OtherPrompts.
    static const std::vector<ToolRow> rows{
        {kIdCircuitUndo, "Undo"}, {kIdCircuitRedo, "Redo"}, {0, ""},
        {kIdCircuitRank, "Rank"}, {0, ""},
        {kIdCircuitMove, "Move"}, {0, ""},
        {kIdCircuitClear, "Clear"}, {kIdCircuitCut, "Cut"}, {0, ""},
        {kIdCircuitResistance, "Resistance"}, {kIdCircuitCapacitance, "Capacitance"},
        {kIdCircuitInductance, "Inductance"}, {kIdCircuitWarburg, "Warburg Impedance"},
        {kIdCircuitCpe, "Constant Phase Element"}, {kIdCircuitColeCole, "Cole-Cole"},
        {kIdCircuitColeDavidson, "Cole-Davidson"}, {kIdCircuitFld, "Finite Length Diffusion"},
        {kIdCircuitOpenFld, "Open Finite Length Diffusion"}, {kIdCircuitGerischer, "Gerischer Impedance"}, {0, ""},
        {kIdCircuitReadFile, "Read .imp File"}, {kIdCircuitSaveFile, "Save .imp File"}, {0, ""},
        {kIdCircuitParam, "Param"}, {0, ""},
        {kIdCircuitSimulate, "Simulate"}, {0, ""},
        {kIdCircuitFitting, "Fitting"}, {kIdCircuitFittingStop, "Fitting Stop"}, {0, ""},
        {kIdCircuitExit, "Exit"}, {kIdApplyBarLayout, "s"}, {0, ""},
        {kIdContextHelp, "Help"},
    };
    return rows;
}

const std::vector<CommandId>& MainToolBarButtons()
{
    // Zeros split the buttons into eight groups. Only ids are listed, because the prompts are
    // registered from the menu rows, apart from kIdContextHelp, whose prompt is in OtherPrompts. A
    // button for a command found in no row table needs an entry there too.
    static const std::vector<CommandId> buttons{
        kIdFileNew, kIdFileOpen, kIdFileSaveAs, kIdFilePrint, 0,
        kIdSetupSystem, kIdSetupTechnique, kIdSetupParameters, 0,
        kIdRunExperiment, kIdPauseResume, kIdStopRun, kIdReverseScan, kIdMacroCommand, kIdFilterSetting, kIdCell, 0,
        kIdPresentDataPlot, kIdZoomIn, kIdManualResults, kIdPeakDefinition, kIdGraphOptions, kIdColorAndLegend,
        kIdFont, kIdCopyToClipboard, 0,
        kIdSmooth, kIdDerivatives, kIdSemiintegral, kIdBaselineFitting, 0,
        kIdDataListing, 0,
        kIdContextHelp, kIdAppAbout, 0,
        kIdViewCustomize,
    };
    return buttons;
}

// Prompt strings of commands that stand in no menu of the document.
struct PromptRow {
    CommandId command;
    const char* prompt;
};

const std::vector<PromptRow>& OtherPrompts()
{
    // No row here may have command 0, because AddAllPrompts registers this list without the check
    // that AddPrompts makes.
    static const std::vector<PromptRow> rows{
        {kIdWindowList, "Manages the currently open windows\nWindow List"},
        {kIdContextHelp, "Display help for clicked on buttons, menus and windows\nHelp"},
        {kIdApplyBarLayout, "s"},
        {kIdNextWindow, "s"},
        {kIdPreviousWindow, "s"},
        {kIdViewContextHelp, "Display help for right-click commands\nHelp"},
        {kIdAxisOptions, "Format the selected axis by double-clicking it\nAxis Options"},
        {kIdRescaleAxis, "Rescale the selected axis by left-clicking and dragging it\nRescale Axis"},
        {kIdInsertText, "Insert text annotation by double-clicking on the graph\nInsert Text"},
    };
    return rows;
}

// Turns rows into menu items one for one and in order, so the row list fixes the layout of the
// popup. The prompt is left out here and reaches the table through AddPrompts.
std::vector<MenuItem> Items(const std::vector<ItemRow>& rows)
{
    std::vector<MenuItem> items;
    items.reserve(rows.size());
    for (const ItemRow& row : rows) {
        // The test on the id comes first because a separator row has an empty label and would
        // otherwise become a blank command.
        items.push_back(row.command == 0 ? MenuSeparator() : MenuCommand(row.command, row.text));
    }
    return items;
}

// Converts a single row without looking for command 0, so it must be given a real command;
// separators go through Items or MenuSeparator.
MenuItem Item(const ItemRow& row)
{
    return MenuCommand(row.command, row.text);
}

// Wraps the customize command in a submenu of its own, built afresh for each of the two View
// menus.
MenuItem ToolbarOptionsPopup()
{
    return MenuPopup(kToolbarOptionsText, {Item(kCustomizeRow)});
}

MenuItem DocumentViewPopup()
{
    // Items returns a new vector, so the appends below extend a local copy and leave the shared
    // rows untouched.
    std::vector<MenuItem> items = Items(ViewRowsBeforeToolbar());
    items.push_back(Item(kToolbarRow));
    items.push_back(ToolbarOptionsPopup());
    items.push_back(Item(kStatusBarRow));
    // The finished list is moved into the call since it isn't needed afterwards.
    return MenuPopup("&View", std::move(items));
}

plat::Menu DocumentMenu()
{
    // The ten popups appear in the order given. Their mnemonics F, S, C, G, D, A, M, V, W and H
    // differ, which is why Sim uses its last letter: S already belongs to Setup.
    return {kMenuDocument,
            {MenuPopup("&File", Items(FileRows())), MenuPopup("&Setup", Items(SetupRows())),
             MenuPopup("&Control", Items(ControlRows())), MenuPopup("&Graphics", Items(GraphicsRows())),
             MenuPopup("&DataProc", Items(DataProcRows())), MenuPopup("&Analysis", Items(AnalysisRows())),
             MenuPopup("Si&m", Items(SimRows())), DocumentViewPopup(), MenuPopup("&Window", Items(WindowRows())),
             MenuPopup("&Help", Items(HelpRows()))}};
}

// The no-document menu takes its items from the document menu's rows.
const ItemRow& FileRow(CommandId command)
{
    // Linear search that returns the first match. Looking up kIdFileOpen, for instance, passes the
    // New row and stops at the second one.
    for (const ItemRow& row : FileRows()) {
        if (row.command == command) {
            return row;
        }
    }
    // Reached only for a command missing from FileRows. Item would make a command with id 0 from
    // this row, not a separator, so callers must ask for listed commands, as the five calls in
    // MainFrameMenu do.
    return kSeparator;
}

plat::Menu MainFrameMenu()
{
    // Separators are written out by hand because FileRow finds commands only. The result has eight
    // entries: five commands and three separators.
    const std::vector<MenuItem> file{Item(FileRow(kIdFileNew)), Item(FileRow(kIdFileOpen)), MenuSeparator(),
                                     Item(FileRow(kIdFilePrintSetup)), MenuSeparator(),
                                     Item(FileRow(kIdFileRecentFile)), MenuSeparator(), Item(FileRow(kIdAppExit))};
    const std::vector<MenuItem> view{Item(kToolbarRow), ToolbarOptionsPopup(), Item(kStatusBarRow)};
    return {kMenuMainFrame,
            {MenuPopup("&File", file), MenuPopup("&View", view), MenuPopup("&Help", Items(HelpRows()))}};
}

plat::AcceleratorTable MainAccelerators()
{
    using plat::Key;
    using plat::KeyChord;
    // The three flags of a KeyChord stand for Ctrl, Shift and Alt in that order. The helpers name
    // them so that the table below can't mix them up.
    const auto ctrl = [](Key key) { return KeyChord{key, true, false, false}; };
    const auto shift = [](Key key) { return KeyChord{key, false, true, false}; };
    const auto alt = [](Key key) { return KeyChord{key, false, false, true}; };
    const auto plain = [](Key key) { return KeyChord{key, false, false, false}; };
    // Several chords may lead to one command: Ctrl+C and Ctrl+Insert both copy. The reverse must
    // not happen, so check that a chord is unused before adding it; the modifier counts, as F1,
    // Shift+F1, F6 and Shift+F6 have four different commands.
    return {kAcceleratorsMain,
            {
                {shift(Key::F1), kIdContextHelp},
                {ctrl(Key::C), kIdEditCopy},
                {ctrl(Key::Insert), kIdEditCopy},
                {shift(Key::Delete), kIdEditCut},
                {ctrl(Key::X), kIdEditCut},
                {ctrl(Key::V), kIdEditPaste},
                {shift(Key::Insert), kIdEditPaste},
                {alt(Key::Backspace), kIdEditUndo},
                {ctrl(Key::Z), kIdEditUndo},
                {ctrl(Key::N), kIdFileNew},
                {ctrl(Key::O), kIdFileOpen},
                {ctrl(Key::W), kIdFileClose},
                {ctrl(Key::P), kIdFilePrint},
                {ctrl(Key::S), kIdFileSave},
                {plain(Key::F1), kIdHelp},
                {plain(Key::F6), kIdNextPane},
                {shift(Key::F6), kIdPreviousPane},
                {ctrl(Key::PageDown), kIdNextWindow},
                {ctrl(Key::PageUp), kIdPreviousWindow},
            }};
}

void AddPrompts(plat::CommandTable& table, const std::vector<ItemRow>& rows)
{
    for (const ItemRow& row : rows) {
        // Separators share command 0 and have no prompt of their own, so they are left out;
        // otherwise an empty prompt would be registered under id 0.
        if (row.command != 0) {
            table.SetPrompt(row.command, row.prompt);
        }
    }
}

// Registers prompts from four sources: the menu row lists, the three shared View rows, the circuit
// tool bar and the extra prompts. A new row list must be added to the loop here as well as to a
// menu, or its items will appear without prompts.
void AddAllPrompts(plat::CommandTable& table)
{
    // The list holds pointers because an initializer list can't hold references and would copy
    // whole vectors otherwise. The pointers stay valid since the row functions return static
    // objects.
    for (const auto* rows : {&FileRows(), &SetupRows(), &ControlRows(), &GraphicsRows(), &DataProcRows(),
                             &AnalysisRows(), &SimRows(), &ViewRowsBeforeToolbar(), &WindowRows(), &HelpRows()}) {
        AddPrompts(table, *rows);
    }
    // These rows belong to no list, so a temporary vector is made for the call. It lasts until
    // AddPrompts returns, which is long enough because the vector itself isn't kept.
    AddPrompts(table, {kToolbarRow, kCustomizeRow, kStatusBarRow});
    for (const ToolRow& row : SimulationToolBarRows()) {
        // Gaps have no prompt, and the two named commands are passed over because OtherPrompts
        // supplies theirs in the next loop.
        if (row.command != 0 && row.command != kIdApplyBarLayout && row.command != kIdContextHelp) {
            // The tool tip serves as both long and short text, so Undo gives "Undo", a newline and
            // "Undo" again. The std::string must come first, as two plain character pointers can't
            // be added.
            table.SetPrompt(row.command, std::string(row.toolTip) + "\n" + row.toolTip);
        }
    }
    for (const PromptRow& row : OtherPrompts()) {
        table.SetPrompt(row.command, row.prompt);
    }
}

void AddToolBars(plat::CommandTable& table)
{
    table.AddToolBar({kToolBarMain, MainToolBarButtons()});
    // A tool bar takes ids only, so the tool tips are dropped here. Zeros are copied too, which
    // keeps the gaps between groups.
    std::vector<CommandId> simulation;
    for (const ToolRow& row : SimulationToolBarRows()) {
        simulation.push_back(row.command);
    }
    table.AddToolBar({kToolBarSimulation, std::move(simulation)});
    // This bar holds the window list command alone.
    table.AddToolBar({kToolBarWindowList, {kIdWindowList}});
}

// Adds three small menus, for the move, rank and customize commands. Each consists of a single
// popup with an empty title, and the choices are the items inside that popup.
void AddDropDownMenus(plat::CommandTable& table)
{
    table.AddMenu({kMenuMovePopup,
                   {MenuPopup("", {MenuCommand(kIdCircuitMoveRight, "&Right"), MenuCommand(kIdCircuitMoveLeft, "&Left"),
                                   MenuCommand(kIdCircuitMoveUp, "&Up"), MenuCommand(kIdCircuitMoveDown, "&Down")})}});
    table.AddMenu({kMenuRankPopup,
                   {MenuPopup("", {MenuCommand(kIdCircuitMode1, "Mode&1"), MenuCommand(kIdCircuitMode2, "Mode&2"),
                                   MenuCommand(kIdCircuitMode3, "Mode&3"), MenuCommand(kIdCircuitMode4, "Mode&4")})}});
    // The label is written out because it differs from kCustomizeRow, which ends in dots. The
    // command is the same, so the prompt registered for that row covers this item too.
    table.AddMenu({kMenuCustomizePopup, {MenuPopup("", {MenuCommand(kIdViewCustomize, "&Add or Remove Buttons")})}});
}

}  // namespace

// Sole entry point of the code above, which is otherwise local to this source file. Each call
// fills a new table and returns it by value, so the caller owns the result, while the row lists
// are reused from one call to the next.
plat::CommandTable BuildCommandTable()
{
    plat::CommandTable table;
    table.AddMenu(DocumentMenu());
    table.AddMenu(MainFrameMenu());
    AddDropDownMenus(table);
    table.AddMenu(GraphContextMenu());
    AddToolBars(table);
    table.AddAccelerators(MainAccelerators());
    // Prompts are keyed by command id, so one pass serves the menus and the tool bars added above.
    AddAllPrompts(table);
    AddToolBarIcons(table);
    return table;
}
