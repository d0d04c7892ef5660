/*
 * Defines the Run Status dialog as one constant table of controls and gives out a reference to it.
 * The table holds the run options, three radio groups with their group boxes, the level edits that
 * go with two of these groups, and the buttons. Controls inside a box name the id of that box as
 * their last field, and the group start flags mark where one radio group ends and the next begins.
 */
#include "res/RunStatusTemplate.h"

namespace {

using plat::ControlKind;
using plat::ControlTemplate;

// The order of the entries matters, because a radio group runs from a button with kGroupStart up
// to the next control that has the flag. Thus 201 opens the abort choices, 202 to 206 join it, and
// the edit kIdcAbortCurrentAbove closes the group; kIdcQuietAbortLevel does the same after 208 to
// 210. The four abort edits follow the order of radios 203 to 206. The radio ids are written as
// numbers here and must agree with the first and last mode constants in the header.
const plat::DialogTemplate kRunStatus{
    kIddRunStatus,
    "Run Status",
    {
        ControlTemplate{ControlKind::CheckBox, kIdcOcpAsInitE, "Use Open Circuit E as Init E"},
        ControlTemplate{ControlKind::CheckBox, kIdcSmoothAfterRun, "S&mooth After Run"},
        ControlTemplate{ControlKind::ThreeStateCheckBox, kIdcPurgeBetweenRuns, "Purge Bet&ween Runs"},
        ControlTemplate{ControlKind::ThreeStateCheckBox, kIdcStirBetweenRuns, "Stir &Between Runs"},
        ControlTemplate{ControlKind::ThreeStateCheckBox, kIdcKnock, "Knock"},
        ControlTemplate{ControlKind::ThreeStateCheckBox, kIdcExternalTrigger, "External Trigger Run"},
        ControlTemplate{ControlKind::GroupBox, kIdcStirLevelGroup, "Control Level of Stir Line"},
        ControlTemplate{ControlKind::RadioButton, kIdcStirActiveHigh, "Active &High", plat::kGroupStart,
                        kIdcStirLevelGroup},
        ControlTemplate{ControlKind::RadioButton, kIdcStirActiveLow, "Active &Low", plat::kStyleNone,
                        kIdcStirLevelGroup},
        ControlTemplate{ControlKind::GroupBox, kIdcAbortGroup, "Abort Experiment at Level", plat::kGroupStart},
        ControlTemplate{ControlKind::RadioButton, 201, "No", plat::kGroupStart, kIdcAbortGroup},
        ControlTemplate{ControlKind::RadioButton, 202, "Current Overflow", plat::kStyleNone, kIdcAbortGroup},
        ControlTemplate{ControlKind::RadioButton, 203, "Current (A) >", plat::kStyleNone, kIdcAbortGroup},
        ControlTemplate{ControlKind::RadioButton, 204, "Current (A) <", plat::kStyleNone, kIdcAbortGroup},
        ControlTemplate{ControlKind::RadioButton, 205, "Charge (C) >", plat::kStyleNone, kIdcAbortGroup},
        ControlTemplate{ControlKind::RadioButton, 206, "10s Change <", plat::kStyleNone, kIdcAbortGroup},
        ControlTemplate{ControlKind::Edit, kIdcAbortCurrentAbove, "Current above (A)", plat::kGroupStart, kIdcAbortGroup},
        ControlTemplate{ControlKind::Edit, kIdcAbortCurrentBelow, "Current below (A)", plat::kStyleNone, kIdcAbortGroup},
        ControlTemplate{ControlKind::Edit, kIdcAbortChargeAbove, "Charge above (C)", plat::kStyleNone, kIdcAbortGroup},
        ControlTemplate{ControlKind::Edit, kIdcAbortChangeLevel, "10s change below", plat::kStyleNone, kIdcAbortGroup},
        ControlTemplate{ControlKind::GroupBox, kIdcQuietAbortGroup, "Abort Quiet Time"},
        ControlTemplate{ControlKind::RadioButton, 208, "No", plat::kGroupStart, kIdcQuietAbortGroup},
        ControlTemplate{ControlKind::RadioButton, 209, "Current (A) >", plat::kStyleNone, kIdcQuietAbortGroup},
        ControlTemplate{ControlKind::RadioButton, 210, "Current (A) <", plat::kStyleNone, kIdcQuietAbortGroup},
        ControlTemplate{ControlKind::Edit, kIdcQuietAbortLevel, "Current level (A)", plat::kGroupStart,
                        kIdcQuietAbortGroup},
        ControlTemplate{ControlKind::DefaultButton, plat::kIdOk, "OK", plat::kGroupStart},
        ControlTemplate{ControlKind::PushButton, plat::kIdCancel, "Cancel"},
        ControlTemplate{ControlKind::PushButton, kIdcRunNow, "&Run"},
        ControlTemplate{ControlKind::PushButton, plat::kIdHelp, "&Help"},
    },
};

}  // namespace

// The table lives as long as the program, so the reference can be kept.
const plat::DialogTemplate& RunStatusTemplate()
{
    return kRunStatus;
}
