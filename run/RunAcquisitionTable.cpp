// Which acquisition loop runs each technique. The loops are added here as they are built; a
// technique without a row cannot be run (the run refuses it before it talks to the instrument).

#include "run/RunAcquisitionTable.h"

#include "run/RunEngine.h"

namespace {

// Columns are the technique id, the one-channel loop, the condition for two channels and the
// two-channel loop. A row whose condition is not Never needs a loop in the last column; Never rows
// hold nullptr there. Row 20 names AcquireDdpa twice, so either choice runs the same loop. The ids
// are unique but not sorted, so a lookup has to scan the rows. The last row's id is -1, which is
// no technique.
constexpr AcquisitionEntry kAcquisitionRows[] = {
    {0, &CRunEngine::AcquireCvLsv, DualWhen::E2OnScanOrOffset, &CRunEngine::AcquireCvLsvDual},
    {1, &CRunEngine::AcquireCvLsv, DualWhen::E2OnScanOrOffset, &CRunEngine::AcquireCvLsvDual},
    {4, &CRunEngine::AcquireCaCc, DualWhen::E2OnOrScan, &CRunEngine::AcquireCaDual},
    {5, &CRunEngine::AcquireCaCc, DualWhen::Never, nullptr},
    {6, &CRunEngine::AcquireDpvNpv, DualWhen::E2OnOrScan, &CRunEngine::AcquireDpvNpvDual},
    {7, &CRunEngine::AcquireDpvNpv, DualWhen::E2OnOrScan, &CRunEngine::AcquireDpvNpvDual},
    {22, &CRunEngine::AcquireDnpv, DualWhen::E2OnOrScan, &CRunEngine::AcquireDnpvDual},
    {26, &CRunEngine::AcquireOcpt, DualWhen::Never, nullptr},
    {2, &CRunEngine::AcquireScv, DualWhen::E2OnOrScan, &CRunEngine::AcquireScvDual},
    {8, &CRunEngine::AcquireSwv, DualWhen::E2OnOrScan, &CRunEngine::AcquireSwvDual},
    {9, &CRunEngine::AcquireAcv, DualWhen::Never, nullptr},
    {10, &CRunEngine::AcquireAcv, DualWhen::Never, nullptr},
    {11, &CRunEngine::AcquireIt, DualWhen::I2On, &CRunEngine::AcquireItDual},
    {18, &CRunEngine::AcquireDpa, DualWhen::Never, nullptr},
    {19, &CRunEngine::AcquireTpa, DualWhen::Never, nullptr},
    {20, &CRunEngine::AcquireDdpa, DualWhen::Always, &CRunEngine::AcquireDdpa},
    {27, &CRunEngine::AcquireSweepStep, DualWhen::Never, nullptr},
    {29, &CRunEngine::AcquireMultiStep, DualWhen::Never, nullptr},
    {33, &CRunEngine::AcquireIpad, DualWhen::Never, nullptr},
    {kPulseOnlyModelRow, &CRunEngine::AcquirePulseOnlyModel, DualWhen::Never, nullptr},
};

}  // namespace

// The span takes its length from the array, so a new row shows up here without another change, and
// it stays valid for the whole program.
std::span<const AcquisitionEntry> AcquisitionTable()
{
    return kAcquisitionRows;
}
