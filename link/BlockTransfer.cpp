#include "link/BlockTransfer.h"

#include "link/ModelCatalog.h"
#include "platform/Format.h"

namespace {

int Fail(int step, const BlockTransferSteps& steps)
{
    plat::ShowMessage("Information", plat::Format("Error %d.", step), steps.boxIcon);
    return step;
}

}  // namespace

int RunBlockTransfer(const BlockTransferLine& line, std::span<const std::uint8_t> block,
                     const BlockTransferSteps& steps)
{
    int step = 1;
    for (const std::uint8_t guard : ModelCatalog::kCalibrationGuardBytes) {
        line.writeByte(guard);
        if (line.readByteTimed(step == 1 ? steps.firstEchoMs : steps.echoMs) != guard) {
            return Fail(step, steps);
        }
        ++step;
    }
    if (line.readByteTimed(steps.readyMs) != ModelCatalog::kCalibrationReadyByte) {
        return Fail(5, steps);
    }
    for (const std::uint8_t byte : block) {
        line.writeByte(byte);
    }
    if (steps.awaitsConfirmation && line.readByteTimed(steps.readyMs) != ModelCatalog::kCalibrationReadyByte) {
        return Fail(6, steps);
    }
    return 0;
}
