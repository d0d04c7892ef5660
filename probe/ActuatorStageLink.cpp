#include "probe/ActuatorStageLink.h"

#include "link/ModelCatalog.h"
#include "platform/Saturate.h"

namespace {

constexpr int kDriveRequestBase = 3;  // + axis: 4, 5, 6

}  // namespace

CActuatorStageLink::CActuatorStageLink(std::int32_t model, std::span<const CommandCount> counts,
                                       PositionerPanel messages)
    : CZaberRelay(model, counts, messages)
{
}

std::int32_t CActuatorStageLink::DriveWord(float volts)
{
    return plat::SaturateToInt(volts * 65535.0f / 10.0f);
}

bool CActuatorStageLink::OpenLoopModel() const
{
    return m_linkModel == ModelCatalog::kStageModel;
}

bool CActuatorStageLink::ClosedLoopModel() const
{
    return m_linkModel == ModelCatalog::kClosedLoopPiezoModel;
}

void CActuatorStageLink::SetPiezoDac(int axis, float volts)
{
    m_piezoDacWord[axis - 1] = DriveWord(volts);
    const std::int32_t word[] = {m_piezoDacWord[axis - 1]};
    SendProbeCommand(kFirstDacCommand + axis - 1, word);
    Sleep(2);
}

void CActuatorStageLink::SetPiezoVoltage(int axis, float volts)
{
    SendPiezoRequest(kDriveRequestBase + axis, 1, DriveWord(volts));
    Sleep(5);
}

void CActuatorStageLink::DrivePiezo(int axis, float volts)
{
    if (OpenLoopModel()) {
        SetPiezoDac(axis, volts);
    } else if (ClosedLoopModel()) {
        SetPiezoVoltage(axis, volts);
    }
}

void CActuatorStageLink::SendPiezoRequest(int request, int count, std::optional<int> p1, std::optional<int> p2,
                                          std::optional<int> p3)
{
    m_piezoRequest = {request, count};
    const std::optional<int> given[] = {p1, p2, p3};
    for (std::size_t k = 0; k < 3; ++k) {
        if (given[k]) {
            m_piezoParameters[k] = *given[k];
        }
    }
    const std::int32_t words[] = {m_piezoRequest[0], m_piezoRequest[1], m_piezoParameters[0], m_piezoParameters[1],
                                  m_piezoParameters[2]};
    SendProbeCommand(kController, words);
}
