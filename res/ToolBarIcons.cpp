/*
 * Ties tool-bar commands to their pictures through one constant table, which AddToolBarIcons
 * copies row by row into the caller's command table.
 */
#include "res/ToolBarIcons.h"

#include "res/CommandIds.h"

namespace {

// Holds bare pointers to string literals, so rows own nothing and the table can be constexpr.
struct IconRow {
    plat::CommandId command;
    const char* themeName;  // empty: the program's own picture only
    const char* bundledFile;
};

// The two names in a row need not match: kIdContextHelp asks the theme for "help-contextual" but
// bundles "help-browser.png". A new command's picture takes one more row and no other change here.
constexpr IconRow kIcons[] = {
    {kIdFileNew, "document-new", "document-new.png"},
    {kIdFileOpen, "document-open", "document-open.png"},
    {kIdFileSaveAs, "document-save-as", "document-save-as.png"},
    {kIdFilePrint, "document-print", "document-print.png"},
    {kIdCopyToClipboard, "edit-copy", "edit-copy.png"},
    {kIdZoomIn, "zoom-in", "zoom-in.png"},
    {kIdContextHelp, "help-contextual", "help-browser.png"},
    {kIdAppAbout, "help-about", "help-about.png"},
    {kIdSetupSystem, "", "system-setup.svg"},
    {kIdSetupTechnique, "", "technique.svg"},
    {kIdSetupParameters, "", "parameters.svg"},
    {kIdRunExperiment, "", "run.svg"},
    {kIdPauseResume, "", "pause.svg"},
    {kIdStopRun, "", "stop.svg"},
    {kIdReverseScan, "", "reverse-scan.svg"},
    {kIdMacroCommand, "", "macro.svg"},
    {kIdFilterSetting, "", "filter.svg"},
    {kIdCell, "", "cell.svg"},
    {kIdPresentDataPlot, "", "data-plot.svg"},
    {kIdManualResults, "", "manual-results.svg"},
    {kIdPeakDefinition, "", "peak-definition.svg"},
    {kIdGraphOptions, "", "graph-options.svg"},
    {kIdColorAndLegend, "", "color-legend.svg"},
    {kIdFont, "", "font.svg"},
    {kIdSmooth, "", "smooth.svg"},
    {kIdDerivatives, "", "derivative.svg"},
    {kIdSemiintegral, "", "semi-integral.svg"},
    {kIdBaselineFitting, "", "baseline-fitting.svg"},
    {kIdDataListing, "", "data-listing.svg"},
    {kIdViewCustomize, "", "customize.svg"},
};

}  // namespace

void AddToolBarIcons(plat::CommandTable& table)
{
    // Rows are applied in table order, and both names are passed on for each row.
    for (const IconRow& row : kIcons)
        table.SetIcon(row.command, {row.themeName, row.bundledFile});
}
