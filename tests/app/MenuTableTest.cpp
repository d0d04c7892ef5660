/*
 * Checks the menus, toolbars, accelerators and prompts that BuildCommandTable returns against
 * expected text written out in full. The dump functions turn one part of the table into lines of
 * plain text, and the tests compare the result with the constants as whole strings, so order,
 * wording and spacing all count. Menus give only the item texts and command numbers; prompts and
 * tool tips are looked up in the table by command number. A deliberate change to the table
 * therefore needs the same change in each constant where the command appears.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/CommandTable.h"
#include "res/MenuTable.h"

namespace {

// "\t" and "\n" written out, so that a dump line stays one line.
std::string Visible(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        // The expected menus are raw strings, where \t is a backslash and a letter, so real tabs
        // and newlines must be turned into the same two characters. Everything else passes through
        // unchanged.
        out += c == '\t' ? std::string("\\t") : c == '\n' ? std::string("\\n") : std::string(1, c);
    }
    return out;
}

// Walks the items in order and calls itself for a popup, so the dump has the nesting of the menu.
// Separators and popup titles carry no command number.
void DumpItems(const plat::CommandTable& table, const std::vector<plat::MenuItem>& items, int depth,
               std::ostringstream& out)
{
    // Two spaces a level: "[&View]" at depth 0 has none, "[Toolbar &Options]" inside it has two,
    // and the item 33000 below that has four.
    const std::string indent(static_cast<std::size_t>(depth) * 2, ' ');
    for (const plat::MenuItem& item : items) {
        switch (item.kind) {
        case plat::MenuItem::Kind::Separator:
            out << indent << "-\n";
            break;
        case plat::MenuItem::Kind::Popup:
            out << indent << "[" << item.text << "]\n";
            DumpItems(table, item.items, depth + 1, out);
            break;
        case plat::MenuItem::Kind::Command:
            // The bar is written even when the prompt is empty, which leaves a space at the end of
            // the line, as in "32964 Mode&1 | ".
            out << indent << item.command << " " << Visible(item.text) << " | " << Visible(table.Prompt(item.command))
                << "\n";
            break;
        }
    }
}

std::string DumpMenu(const plat::CommandTable& table, int menu)
{
    std::ostringstream out;
    const plat::Menu* found = table.FindMenu(menu);
    // A menu that is not in the table gives an empty dump, so the comparison fails with a readable
    // difference and no null pointer is followed.
    if (found != nullptr) {
        DumpItems(table, found->items, 0, out);
    }
    return out.str();
}

// Lists the buttons in order with their tool tips. The result of FindToolBar is used at once, so
// the number must be that of a toolbar in the table.
std::string DumpToolBar(const plat::CommandTable& table, int toolBar)
{
    std::ostringstream out;
    for (const plat::CommandId command : table.FindToolBar(toolBar)->buttons) {
        // Command 0 marks a gap between groups of buttons and has no tool tip, so it is shown as a
        // bar.
        if (command == 0) {
            out << "|\n";
        } else {
            out << command << " " << table.ToolTip(command) << "\n";
        }
    }
    return out.str();
}

// Writes the modifiers in the fixed order Ctrl, Shift, Alt, so one chord has one spelling.
std::string KeyName(const plat::KeyChord& chord)
{
    static const std::map<plat::Key, std::string> names{
        {plat::Key::C, "C"},          {plat::Key::N, "N"},          {plat::Key::O, "O"},
        {plat::Key::P, "P"},          {plat::Key::S, "S"},          {plat::Key::V, "V"},
        {plat::Key::W, "W"},          {plat::Key::X, "X"},          {plat::Key::Z, "Z"},
        {plat::Key::F1, "F1"},        {plat::Key::F6, "F6"},        {plat::Key::Insert, "Insert"},
        {plat::Key::Delete, "Delete"}, {plat::Key::Backspace, "Backspace"},
        {plat::Key::PageUp, "Page Up"}, {plat::Key::PageDown, "Page Down"},
    };
    std::string name;
    name += chord.ctrl ? "Ctrl+" : "";
    name += chord.shift ? "Shift+" : "";
    name += chord.alt ? "Alt+" : "";
    const auto found = names.find(chord.key);
    // A key missing from the list above shows as "?", for example "Ctrl+?". An accelerator on a
    // new key therefore needs an entry there as well as a line in kAccelerators.
    return name + (found != names.end() ? found->second : "?");
}

// The text starts right after the opening bracket and ends with a newline, because the dump has no
// blank first line and ends every item with one. An ampersand marks the access key of an item, and
// "&&" stands for a visible ampersand.
const char* const kDocumentMenu = R"([&File]
  57600 &New\tCtrl+N | Create a new document\nNew
  57601 &Open...\tCtrl+O | Open an existing document\nOpen
  57602 &Close\tCtrl+W | Close the active document\nClose
  57604 Save &As...\tCtrl+S | Save the active document with a new name\nSave As
  32847 &Delete... | Delete data files
  32968 Retr&ieve | Retrieve last experimental data in disk
  -
  32970 &Update Instrument Program | Update the program in the instrument
  -
  32841 &List Data File | List an existing data file in text format
  32842 Conv&ert to Text... | Convert an existing data files to text files\nConvert to Text Files
  32843 &Text File Format... | Choose text file format\nText File Format
  32971 Import Text &File... | Import text file
  -
  57607 &Print...\tCtrl+P | Print the active document\nPrint
  32848 Print &Multiple Files... | Print multiple data files
  57609 Print Pre&view | Display full pages\nPrint Preview
  57606 P&rint Setup... | Change the printer and printing options\nPrint Setup
  -
  57612 Sen&d... | Send the active document through electronic mail\nSend Mail
  -
  57616 Recent File | Open this document
  -
  57665 E&xit | Quit the application; prompts to save documents\nExit
[&Setup]
  32789 &Technique... | Select an electrochemical technique\nTechnique
  32790 &Parameters... | Enter experimental parameters\nParameters
  32791 &System... | Adjust system parameters\nSystem Setup
  -
  32792 &Hardware Test | Test the system hardware\nHardware Test
[&Control]
  32793 &Run Experiment | Run experiment\nRun
  32794 Pause / Resume | Pause or resume experiment\nPause/Resume
  32795 &Stop Run | Stop running experiment\nStop
  32796 Re&verse Scan | Reverse scan direction in CV\nReverse Scan
  -
  32798 R&un Status... | Set certain conditions for running experiment\nRun Status
  -
  32797 Re&petitive Runs... | Run a series of experiments\nRepetitive Runs
  -
  32799 &Macro Command... | Edit, load, save and execute macro command\nMacro
  -
  32800 &Open Circuit Potential | Measure the open circuit potential\nOpen Circuit Potential
  32846 &Filter Setting... | Set potential and current filters\nFilter
  32803 &Cell... | Set purge, stir, cleaning, and other cell conditions\nCell
  32844 S&tep Functions... | Set and run step function generator\nStep Functions
  32804 Preco&nditioning... | Set working electrode preconditioning before run\nPreconditioning
  32805 Rotating Dis&k Electrode... | Set rotating disk electrode control parameters\nRDE
  -
  32806 Stripping Mo&de... | Set stripping mode and conditions
[&Graphics]
  32807 Present &Data Plot | Display present data graphically\nData Plot
  -
  32808 New &Overlay Plots... | Display multiple sets of data in a single plot\nOverlay Plot
  32812 &Add Data to Overlay... | Add more data files to overlay plots
  33114 Replot Overla&y | Display current overlay plot again\nReplot Overlay
  33117 Manage Overlay... | Add, remove, or reorder plots in current overlay\nManage Overlay
  -
  32809 New &Parallel Plots... | Display multiple sets of data in a parallel mode\nParallel Plots
  32810 Add Data to Para&llel... | Add more data files to parallel plots
  33115 Replo&t Parallel | Display current parallel plot again\nReplot Parallel
  33119 Manage Parallel... | Add, remove, or reorder plots in current parallel plot\nManage Parallel
  -
  32813 &Zoom In | Zoom in graphics\nZoom
  -
  32814 &Manual Results | Report results manually\nManual Results
  32815 Pea&k Definition... | Define peak or wave parameters\nPeak Definition
  -
  32816 &X-Y Plot... | Make your own X-Y plot
  32817 Peak Pa&rameter Plot | Make peak current or potential vs scan rate plot
  32818 S&emilog Plot | Make current-potential semilog plot
  32930 &Special Plots... | Special Data Plot
  -
  32819 &Graph Options... | Set graphics options\nGraph Option
  32820 &Color and Legend | Set color and legend in graphics\nColor
  32821 &Font... | Set caption font in graphics\nFont
  -
  32822 Copy to Clip&board | Copy the graphics to clipboard\nClipboard
[&DataProc]
  32823 &Smooth... | Smooth data\nSmooth
  32824 &Derivatives... | Take derivatives\nDerivative
  32825 &Integration... | Make integration\nIntegration
  32826 S&emiinteg and Semideriv... | Make semi-derivative or semi-integral\nConvolution
  32827 Inter&polation... | Interpolate data points\nInterpolation
  32974 Baseline Fi&tting && Subtraction... | Baseline Fitting and Subtraction\nBaseline Fitting and Subtraction
  32828 Linear Baseline &Correction... | Correct linear baseline visually\nLinear Baseline Subtraction
  32829 Data Point &Removing... | Remove data points\nData Point Removing
  32830 Data Point &Modifying... | Modify data points visually\nData Point Modifying
  32831 &Background Subtraction... | Subtract background data from present data\nBackground Subtraction
  32832 Signal A&veraging... | Average multiple sets of data\nSignal Averaging
  32833 Mathematical &Operation... | Do mathematical operation to X or Y data array\nMath Operation
  32834 &Fourier Spectrum... | Display Fourier spectrum\nFT Spectrum
[&Analysis]
  32931 &Calibration Curve... | Make a Calibration Curve
  32932 &Standard Addition... | Find Concentration by Standard Addtion
  32933 &Data File Report... | Generate Report File
  32934 &Time Dependence... | Generate Concentration Time Dependence
  32935 Special Anal&ysis... | Do special analysis for certain techinques
[Si&m]
  32835 &Mechanism... | Set simulation mechanism\nMechanism
  32836 CV &Simulate | Do digital simulation\nCV Simulation
  32998 CV &Fitting | Do CV Fitting\nDo CV Fitting\nCV Fitting
[&View]
  32837 Data Information... | View data information\nData Info
  32838 Data &Listing... | View present data listing\nData List
  -
  32839 &Equations... | View equations relating to the currently active technique\nEquations
  -
  32840 &Clock... | View current date and time\nClock
  -
  59392 &Toolbar | Show or hide the toolbar\nToggle ToolBar
  [Toolbar &Options]
    33000 &Add or Remove Buttons... | Add or remove buttons from the default toolbar\nCustomize toolbar
  59393 &Status Bar | Show or hide the status bar\nToggle StatusBar
[&Window]
  57648 &New Window | Open another window for the active document\nNew Window
  57650 &Cascade | Arrange windows so they overlap\nCascade Windows
  57652 &Tile | Arrange windows as non-overlapping tiles\nTile Windows
  57649 &Arrange Icons | Arrange icons at the bottom of the window\nArrange Icons
[&Help]
  57667 &Help Topics\tF1 | List Help topics\nHelp Topics
  32999 &Old Help | Use old help (if available)\nWinhelp
  -
  57664 &About ZOV... | Display program information and version number\nAbout ZOV
)";

// Commands that are also in the document menu have the same prompts here, since a prompt belongs
// to the command and not to the menu. A new prompt for 57600, say, has to be entered in both
// constants.
const char* const kNoDocumentMenu = R"([&File]
  57600 &New\tCtrl+N | Create a new document\nNew
  57601 &Open...\tCtrl+O | Open an existing document\nOpen
  -
  57606 P&rint Setup... | Change the printer and printing options\nPrint Setup
  -
  57616 Recent File | Open this document
  -
  57665 E&xit | Quit the application; prompts to save documents\nExit
[&View]
  59392 &Toolbar | Show or hide the toolbar\nToggle ToolBar
  [Toolbar &Options]
    33000 &Add or Remove Buttons... | Add or remove buttons from the default toolbar\nCustomize toolbar
  59393 &Status Bar | Show or hide the status bar\nToggle StatusBar
[&Help]
  57667 &Help Topics\tF1 | List Help topics\nHelp Topics
  32999 &Old Help | Use old help (if available)\nWinhelp
  -
  57664 &About ZOV... | Display program information and version number\nAbout ZOV
)";

// The tool tips match the last part of each prompt: 57600 has "Create a new document\nNew" and
// shows "New" here. Changing the end of a prompt thus changes this list too.
const char* const kMainToolBar = R"(57600 New
57601 Open
57604 Save As
57607 Print
|
32791 System Setup
32789 Technique
32790 Parameters
|
32793 Run
32794 Pause/Resume
32795 Stop
32796 Reverse Scan
32799 Macro
32846 Filter
32803 Cell
|
32807 Data Plot
32813 Zoom
32814 Manual Results
32815 Peak Definition
32819 Graph Option
32820 Color
32821 Font
32822 Clipboard
|
32823 Smooth
32824 Derivative
32826 Convolution
32974 Baseline Fitting and Subtraction
|
32838 Data List
|
57669 Help
57664 About ZOV
|
33000 Customize toolbar
)";

// The line of 32992 ends in a space that must stay. Its prompt is a single "s" without a newline,
// so there is no tool tip text to follow the number.
const char* const kSimulationToolBar = R"(32942 Undo
32943 Redo
|
32944 Rank
|
32945 Move
|
32946 Clear
32947 Cut
|
32948 Resistance
32949 Capacitance
32950 Inductance
32951 Warburg Impedance
32952 Constant Phase Element
32993 Cole-Cole
32994 Cole-Davidson
33041 Finite Length Diffusion
33040 Open Finite Length Diffusion
33042 Gerischer Impedance
|
32953 Read .imp File
32954 Save .imp File
|
32955 Param
|
32956 Simulate
|
32957 Fitting
32958 Fitting Stop
|
32959 Exit
32992 
|
57669 Help
)";

// The lines follow the order of the table. Several commands have two keys, such as Ctrl+C and
// Ctrl+Insert for 57634. A key may also reach another command than the menu item that shows it: F1
// gives 57670, while Help Topics is 57667.
const char* const kAccelerators = R"(Shift+F1 57669
Ctrl+C 57634
Ctrl+Insert 57634
Shift+Delete 57635
Ctrl+X 57635
Ctrl+V 57637
Shift+Insert 57637
Alt+Backspace 57643
Ctrl+Z 57643
Ctrl+N 57600
Ctrl+O 57601
Ctrl+W 57602
Ctrl+P 57607
Ctrl+S 57603
F1 57670
F6 57680
Shift+F6 57681
Ctrl+Page Down 33038
Ctrl+Page Up 33039
)";

TEST(MenuTable, DocumentMenuHasEveryItemTextAndPromptInOrder)
{
    // The temporary table lives until the end of this statement, and the dump is a string of its
    // own, so the comparison is by content and holds no pointer into the table.
    EXPECT_EQ(DumpMenu(BuildCommandTable(), kMenuDocument), kDocumentMenu);
}

TEST(MenuTable, NoDocumentMenuHasFileViewAndHelpOnly)
{
    EXPECT_EQ(DumpMenu(BuildCommandTable(), kMenuMainFrame), kNoDocumentMenu);
}

TEST(MenuTable, ToolBarsHaveTheirButtonsInOrder)
{
    const plat::CommandTable table = BuildCommandTable();
    EXPECT_EQ(DumpToolBar(table, kToolBarMain), kMainToolBar);
    EXPECT_EQ(DumpToolBar(table, kToolBarSimulation), kSimulationToolBar);
    // This bar has a single button, so its number is compared directly; the prompt of 216 is
    // checked in the last test.
    EXPECT_EQ(table.FindToolBar(kToolBarWindowList)->buttons, std::vector<plat::CommandId>{216});
}

TEST(MenuTable, AcceleratorsAreTheMainFrameKeys)
{
    const plat::CommandTable table = BuildCommandTable();
    std::ostringstream dump;
    // The entries are written in table order, so moving an accelerator fails the comparison even
    // if its key and command stay the same.
    for (const plat::Accelerator& entry : table.FindAccelerators(kAcceleratorsMain)->entries) {
        dump << KeyName(entry.chord) << " " << entry.command << "\n";
    }
    EXPECT_EQ(dump.str(), kAccelerators);
    // Save is served by the Save As handler; the key reaches the Save command.
    EXPECT_EQ(table.CommandForKey(kAcceleratorsMain, {plat::Key::S, true, false, false}), 57603);
}

TEST(MenuTable, DropDownMenusAndPromptsOutsideTheMenus)
{
    const plat::CommandTable table = BuildCommandTable();
    // These menus consist of one popup without a title, hence the "[]" line with the items one
    // level below it. Their commands have no prompts, so each line ends after the bar and a space.
    EXPECT_EQ(DumpMenu(table, kMenuRankPopup), "[]\n  32964 Mode&1 | \n  32965 Mode&2 | \n  32966 Mode&3 | \n  32967 Mode&4 | \n");
    EXPECT_EQ(DumpMenu(table, kMenuMovePopup), "[]\n  32960 &Right | \n  32961 &Left | \n  32962 &Up | \n  32963 &Down | \n");
    // The item text has no dots here, while the same command 33000 has them in the View menu: the
    // text belongs to the menu item, the prompt to the command. The doubled backslash is needed
    // because this is an ordinary string and the dump holds a written-out \n.
    EXPECT_EQ(DumpMenu(table, kMenuCustomizePopup),
              "[]\n  33000 &Add or Remove Buttons | Add or remove buttons from the default toolbar\\nCustomize toolbar\n");
    // Prompt is read directly from here on, without Visible, so the strings hold real newlines
    // between the status text and the tool tip.
    EXPECT_EQ(table.Prompt(216), "Manages the currently open windows\nWindow List");
    EXPECT_EQ(table.Prompt(57669), "Display help for clicked on buttons, menus and windows\nHelp");
    EXPECT_EQ(table.Prompt(32942), "Undo\nUndo");
    EXPECT_EQ(table.Prompt(33042), "Gerischer Impedance\nGerischer Impedance");
    // 33038 and 33039 are reached by Ctrl+Page Down and Ctrl+Page Up, and 32992 is the toolbar
    // button with the empty tool tip. Their prompt is exactly "s", not empty, and has to stay so
    // for this check.
    for (const plat::CommandId command : {32992, 33038, 33039}) {
        EXPECT_EQ(table.Prompt(static_cast<plat::CommandId>(command)), "s") << command;
    }
    // Highlighting CV Fitting shows the text before the first newline.
    EXPECT_EQ(table.StatusPrompt(32998), "Do CV Fitting");
}

}  // namespace
