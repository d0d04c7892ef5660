#include "res/HardwareTestTemplates.h"

namespace {

using plat::ControlKind;
using plat::ControlTemplate;

const plat::DialogTemplate kSelftest{
    kIddSelftest,
    "Hardware Test Results",
    {
        ControlTemplate{ControlKind::Edit, kIdcSelftestResults, "", plat::kReadOnly | plat::kMultiLine},
        ControlTemplate{ControlKind::DefaultButton, plat::kIdOk, "OK", plat::kGroupStart},
        ControlTemplate{ControlKind::PushButton, plat::kIdHelp, "&Help"},
    },
};

}  // namespace

const plat::DialogTemplate& SelftestTemplate()
{
    return kSelftest;
}
