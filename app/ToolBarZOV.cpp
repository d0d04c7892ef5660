/*
 * Answers two yes-or-no questions about a command id: one by searching a fixed table, the other by
 * comparing with two ids. Neither keeps state, so they can be asked in any order.
 */
#include "app/ToolBarZOV.h"

#include <algorithm>
#include <iterator>

#include "res/CommandIds.h"

namespace {

// The order of the entries has no effect; an id that is not listed gives false.
constexpr plat::CommandId kResetRemoved[] = {
    kIdSetupHardwareTest, kIdRepetitiveRuns, kIdRunStatus, kIdMacroCommand, kIdOpenCircuitPotential,
    kIdPreconditioning, kIdRotatingDisk, kIdNewOverlayPlots, kIdNewParallelPlots, kIdIntegration,
    kIdInterpolation, kIdLinearBaseline, kIdPointRemoving, kIdPointModifying, kIdBackgroundSubtraction,
    kIdSignalAveraging, kIdMathOperation, kIdFourierSpectrum, kIdSimMechanism, kIdCvSimulate,
    kIdDataInformation, kIdEquations, kIdClock, kIdFileConvertToText, kIdFileTextFormat, kIdStepFunctions,
    kIdControlOther, kIdCvFitting, kIdViewCustomize, kIdAppAbout,
};

}  // namespace

bool CToolBarZOV::IsResetRemoved(plat::CommandId command)
{
    return std::find(std::begin(kResetRemoved), std::end(kResetRemoved), command) != std::end(kResetRemoved);
}

bool CToolBarZOV::IsBasicCommand(plat::CommandId command)
{
    return command == kIdPresentDataPlot || command == kIdSecmProbe;
}
