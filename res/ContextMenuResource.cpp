/*
 * Supplies the graph's context menu and the names of the menu pictures. The menu is one resource
 * holding a popup for each situation of the graph, such as before, during or after a run, and its
 * items reuse the shared command ids. The two functions share no state.
 */
#include "res/ContextMenuResource.h"

#include <array>

#include "res/CommandIds.h"

using plat::MenuCommand;
using plat::MenuPopup;
using plat::MenuSeparator;

plat::Menu GraphContextMenu()
{
    // Made once and placed in four popups, so they keep the same text and id. The "before run" and
    // "after run" popups have no help item.
    const plat::MenuItem help = MenuCommand(kIdViewContextHelp, "&Help\tF1");
    return {kMenuGraphContext,
            {
                MenuPopup("default", {MenuPopup("&File", {MenuCommand(kIdFileNew, "&New...\tCtrl+N"),
                                                          MenuCommand(kIdFileOpen, "&Open...\tCtrl+O"),
                                                          MenuCommand(kIdFileSaveAs, "Save &As...\tCtrl+S")}),
                                      MenuSeparator(), MenuCommand(kIdGraphOptions, "&Graph Options..."), help}),
                MenuPopup("before run",
                          {MenuCommand(kIdFileOpen, "&Open...\tCtrl+O"), MenuCommand(kIdMacroCommand, "&Macro Command..."),
                           MenuSeparator(), MenuCommand(kIdSetupTechnique, "&Technique..."),
                           MenuCommand(kIdSetupParameters, "&Parameters..."),
                           MenuCommand(kIdSetupHardwareTest, "&Hardware Test"), MenuSeparator(),
                           MenuCommand(kIdRunExperiment, "&Run Experiment")}),
                MenuPopup("during run", {MenuCommand(kIdRunExperiment, "Skip Quiet/Precond/Deposit Time"),
                                         MenuCommand(kIdPauseResume, "Pause / Resume"),
                                         MenuCommand(kIdStopRun, "Stop Run (use toolbar for real-time)"), help}),
                MenuPopup("after run", {MenuCommand(kIdPresentDataPlot, "&Finish Experiment")}),
                MenuPopup("parallel", {MenuCommand(kIdGraphOptions, "&Graph Options..."),
                                       MenuCommand(kIdManageParallel, "&Manage Data Series..."),
                                       MenuCommand(kIdPresentDataPlot, "&Exit Parallel Mode"), MenuSeparator(), help}),
                MenuPopup("exit only", {MenuCommand(kIdPresentDataPlot, "&Exit"), help}),
            }};
}

std::string MenuBitmapFile(int bitmapId)
{
    // The size comes from the id range. Too many names fail to compile, but too few leave null
    // pointers at the end, so extend the range and the names together.
    static constexpr std::array<const char*, kLastMenuBitmap - kFirstMenuBitmap + 1> kFiles{
        "run.svg",          "pause.svg",         "stop.svg",           "reverse-scan.svg",  // 862..865
        "zero-current.svg", "exit-mode.svg",     "graph-options.svg",  "file-open.svg",     // 866..869
        "macro.svg",        "technique.svg",     "parameters.svg",     "zoom-box.svg",      // 870..873
        "manual-results.svg", "peak-definition.svg", "file-new.svg",   "file-save-as.svg",  // 874..877
    };
    // An id outside the range yields an empty string, and the check also keeps the index below
    // within the array.
    if (bitmapId < kFirstMenuBitmap || bitmapId > kLastMenuBitmap) {
        return {};
    }
    // For example, 873 - 862 = 11 selects "zoom-box.svg".
    return kFiles[static_cast<std::size_t>(bitmapId - kFirstMenuBitmap)];
}
