#include "app/GlobalState.h"

#include "app/DocGlobals.h"
#include "app/FrameGlobals.h"
#include "dataproc/DataProcGlobals.h"
#include "files/FileGlobals.h"
#include "link/LinkGlobals.h"
#include "macro/Macro.h"
#include "platform/ProcessState.h"
#include "probe/PositionerState.h"
#include "run/RunGlobals.h"
#include "setup/CalibrationGlobals.h"
#include "setup/SetupGlobals.h"
#include "view/GraphGlobals.h"
#include "view/ViewGlobals.h"
#include "plot/PlotGlobals.h"

void ResetGlobalState()
{
    plat::ResetPlatformState();
    ResetDocGlobals();
    ResetFrameGlobals();
    ResetPlotGlobals();
    ResetCalibrationGlobals();
    ResetSetupGlobals();
    ResetGraphGlobals();
    ResetViewGlobals();
    ResetFileGlobals();
    ResetLinkGlobals();
    ResetRunGlobals();
    ResetDataProcGlobals();
    ResetMacroGlobals();
    ResetPositionerState();
}
