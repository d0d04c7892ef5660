#include "res/RunStatusTemplate.h"

namespace {

using plat::ControlKind;
using plat::ControlTemplate;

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
        ControlTemplate{ControlKind::GroupBox, plat::kIdStatic, "Control Level of Stir Line"},
        ControlTemplate{ControlKind::RadioButton, kIdcStirActiveHigh, "Active &High", plat::kGroupStart},
        ControlTemplate{ControlKind::RadioButton, kIdcStirActiveLow, "Active &Low"},
        ControlTemplate{ControlKind::GroupBox, plat::kIdStatic, "Abort Experiment at Level", plat::kGroupStart},
        ControlTemplate{ControlKind::RadioButton, 201, "No", plat::kGroupStart},
        ControlTemplate{ControlKind::RadioButton, 202, "Current Overflow"},
        ControlTemplate{ControlKind::RadioButton, 203, "Current (A) >"},
        ControlTemplate{ControlKind::RadioButton, 204, "Current (A) <"},
        ControlTemplate{ControlKind::RadioButton, 205, "Charge (C) >"},
        ControlTemplate{ControlKind::RadioButton, 206, "10s Change <"},
        ControlTemplate{ControlKind::Edit, kIdcAbortCurrentAbove, "", plat::kGroupStart},
        ControlTemplate{ControlKind::Edit, kIdcAbortCurrentBelow, ""},
        ControlTemplate{ControlKind::Edit, kIdcAbortChargeAbove, ""},
        ControlTemplate{ControlKind::Edit, kIdcAbortChangeLevel, ""},
        ControlTemplate{ControlKind::GroupBox, plat::kIdStatic, "Abort Quiet Time"},
        ControlTemplate{ControlKind::RadioButton, 208, "No", plat::kGroupStart},
        ControlTemplate{ControlKind::RadioButton, 209, "Current (A) >"},
        ControlTemplate{ControlKind::RadioButton, 210, "Current (A) <"},
        ControlTemplate{ControlKind::Edit, kIdcQuietAbortLevel, "", plat::kGroupStart},
        ControlTemplate{ControlKind::DefaultButton, plat::kIdOk, "OK", plat::kGroupStart},
        ControlTemplate{ControlKind::PushButton, plat::kIdCancel, "Cancel"},
        ControlTemplate{ControlKind::PushButton, kIdcRunNow, "&Run"},
        ControlTemplate{ControlKind::PushButton, plat::kIdHelp, "&Help"},
    },
};

}  // namespace

const plat::DialogTemplate& RunStatusTemplate()
{
    return kRunStatus;
}
