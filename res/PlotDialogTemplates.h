#pragma once

#include "platform/DialogTemplate.h"

// Dialog resources of the Graphics commands that choose what is plotted: the list of overlay or
// parallel files, the peak parameter, semilog, polarization resistance and X-Y plots.
inline constexpr int kIddPeakParameterPlot = 160;
inline constexpr int kIddSemilogPlot = 236;
inline constexpr int kIddXYPlot = 262;
inline constexpr int kIddPolarizationPlot = 360;
inline constexpr int kIddFileList = 859;

// Shared by the plot dialogs.
inline constexpr int kIdcPlotLinearFit = 450;
inline constexpr int kIdcPlotFrom = 349;  // also the X-Y data editor
inline constexpr int kIdcPlotTo = 350;

// Peak parameter plot.
inline constexpr int kIdcPlotTypeFirst = 201;  // five radio buttons, 201 to 205
inline constexpr int kIdcPlotTypeLast = 205;
inline constexpr int kIdcPlotTwoE = 452;
inline constexpr int kIdcPlotSelectFiles = 501;

// X-Y plot.
inline constexpr int kIdcXYXTitle = 260;
inline constexpr int kIdcXYYTitle = 262;
inline constexpr int kIdcXYHeader = 269;
inline constexpr int kIdcXYNote = 281;
inline constexpr int kIdcXYRead = 380;
inline constexpr int kIdcXYSave = 381;
inline constexpr int kIdcXYXUnit = 498;
inline constexpr int kIdcXYYUnit = 499;
inline constexpr int kIdcXYOverlayPlot = 529;
inline constexpr int kIdcXYPlot = 530;
inline constexpr int kIdcXYParallelPlot = 531;

// File list.
inline constexpr int kIdcFileListBox = 275;
inline constexpr int kIdcFileListRemove = 1716;
inline constexpr int kIdcFileListMoveUp = 1718;
inline constexpr int kIdcFileListMoveDown = 1719;
inline constexpr int kIdcFileListAdd = 1720;

const plat::DialogTemplate& FileListTemplate();
const plat::DialogTemplate& PeakParameterPlotTemplate();
const plat::DialogTemplate& SemilogPlotTemplate();
const plat::DialogTemplate& PolarizationPlotTemplate();
const plat::DialogTemplate& XYPlotTemplate();
