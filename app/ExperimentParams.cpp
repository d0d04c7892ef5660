/*
 * Moves experiment parameters between the set-up and the header of the present data, stamps the
 * run time and clears the processing flags. Both copies save the target's own fields, assign the
 * whole record, then put the saved fields back, so a field newly added to the record travels both
 * ways unless it is saved here too.
 */
#include "app/ExperimentParams.h"

#include "app/HeaderFields.h"
#include "platform/Clock.h"

namespace {

struct SetupOnlyFields {
    std::int32_t electrodeSequence;
    std::int32_t instrumentCode;
    std::int32_t programVersion;
    float runStatusValue;
};

SetupOnlyFields TakeSetupOnly(const ExperimentParams& record)
{
    // The values are matched by position, so their order must follow SetupOnlyFields; two swapped
    // integers would still compile.
    return {record.electrodeSequence, record.instrumentCode, record.programVersion, record.runStatusValue};
}

void PutSetupOnly(const SetupOnlyFields& fields, ExperimentParams& record)
{
    record.electrodeSequence = fields.electrodeSequence;
    record.instrumentCode = fields.instrumentCode;
    record.programVersion = fields.programVersion;
    record.runStatusValue = fields.runStatusValue;
}

}  // namespace

void CopySetupFieldsToHeader(const ExperimentParams& setup, ExperimentParams& header)
{
    // These must be read before the assignment below overwrites them. With rdeDuringRun 1 in the
    // header and 0 in the set-up, the header still has 1 afterwards.
    const SetupOnlyFields keptOnly = TakeSetupOnly(header);
    const std::int32_t keptExtraPointCount = header.extraPointCount;
    const float keptReservedFloat = header.reservedFloat;
    const std::int32_t keptRdeDuringRun = header.rdeDuringRun;
    header = setup;
    PutSetupOnly(keptOnly, header);
    header.extraPointCount = keptExtraPointCount;
    header.reservedFloat = keptReservedFloat;
    header.rdeDuringRun = keptRdeDuringRun;
}

void CopyHeaderFieldsToSetup(const ExperimentParams& header, ExperimentParams& setup)
{
    const SetupOnlyFields keptOnly = TakeSetupOnly(setup);
    const std::int32_t keptRdeDuringRun = setup.rdeDuringRun;
    setup = header;
    PutSetupOnly(keptOnly, setup);
    setup.rdeDuringRun = keptRdeDuringRun;
}

void StampRunTime(ExperimentParams& p)
{
    // The clock is read once, so the six fields belong to one instant even when a minute or a day
    // turns over meanwhile.
    const plat::LocalDateTime now = plat::CurrentClock().LocalTime();
    p.runYear = now.year;
    p.runMonth = now.month;
    p.runDay = now.day;
    p.runHour = now.hour;
    p.runMinute = now.minute;
    p.runSecond = now.second;
}

void ClearProcessingHistory(ExperimentParams& p)
{
    // The list holds pointers to members, so a flag missing from kProcessingHistory keeps its
    // value.
    for (std::int32_t ExperimentParams::*flag : kProcessingHistory) {
        p.*flag = 0;
    }
}
