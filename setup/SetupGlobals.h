#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

class CIzDoc;

// Process-wide state of experiment set-up.

// Current scales shown during a run, 1..3 ("Scales during Run").
extern std::int32_t g_scalesDuringRun;

// Technique chooser settings, kept in the profile section "CMWu"; 0 until the chooser loads them.
extern std::int32_t g_showOnStartup;
extern std::int32_t g_showOnNewDocument;
extern std::int32_t g_runNow;
extern std::int32_t g_alwaysShowParams;
extern std::int32_t g_viewAsTree;
extern std::int32_t g_defaultTechnique;
// Category key (its text without blanks) to expanded (1) or collapsed (0).
extern std::map<std::string, std::int32_t> g_categoryExpanded;

// What set-up asks of the window layer and of the run commands; the frame installs the entries at
// start-up. An entry left empty does nothing.
struct SetupHooks {
    // Control > Run Experiment on the document, as if chosen from the menu.
    std::function<void(CIzDoc&)> runExperiment;
    // Text of pane 1 of the main window's status bar.
    std::function<void(const std::string&)> setStatusPane;
    // The title of the document's windows.
    std::function<void(CIzDoc&, const std::string&)> setDocumentTitle;
};
extern SetupHooks g_setupHooks;

void ResetSetupGlobals();
