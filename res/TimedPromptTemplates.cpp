/*
 * Holds the templates of the small prompts as constants built during static initialization and
 * hands them out by reference. Five of them differ in id and texts alone and come from
 * CountDownTemplate; the step and repetitive-run prompts have other boxes and buttons and are
 * written out. The accessors at the end do no work of their own, so they must not be called from
 * another source's static initializers, which may run before these constants exist.
 */
#include "res/TimedPromptTemplates.h"

#include <string>
#include <vector>

namespace {

using plat::ControlKind;
using plat::ControlTemplate;

// One count-down prompt: its two boxes, then Pause/Resume (the default button) and the end button.
plat::DialogTemplate CountDownTemplate(int id, std::string caption, std::string totalLabel, std::string remainingLabel,
                                       std::string endButton)
{
    // The strings arrive by value and are moved into the controls, so no parameter may be read
    // after its move. The end button carries the plain Cancel id whatever its text says.
    return plat::DialogTemplate{
        id,
        std::move(caption),
        {
            ControlTemplate{ControlKind::Edit, kIdcPromptTotal, std::move(totalLabel), plat::kDisabled},
            ControlTemplate{ControlKind::Edit, kIdcPromptRemaining, std::move(remainingLabel), plat::kDisabled},
            ControlTemplate{ControlKind::DefaultButton, kIdcPauseResume, "&Pause/Resume", plat::kGroupStart},
            ControlTemplate{ControlKind::PushButton, plat::kIdCancel, std::move(endButton)},
        },
    };
}

// The "Cell Off" button is this prompt's cancel button. The dots belong to the label text, so a
// reworded label needs its dots adjusted by hand.
const plat::DialogTemplate kCleanPrm = CountDownTemplate(kIddCleanPrm, "Cell On Prompt", "Cell On Time (sec) ...........",
                                                         "Remaining Time(sec) ........", "&Cell Off");
const plat::DialogTemplate kPurgePrm = CountDownTemplate(kIddPurgePrm, "Purge Prompt", "Purge Time (sec) ..............",
                                                         "Remaining Time(sec) ........", "&End Purge");
const plat::DialogTemplate kStirPrm = CountDownTemplate(kIddStirPrm, "Stir Prompt", "Stir Time (sec) ....................",
                                                        "Remaining Time (sec) ........", "&End Stir");
const plat::DialogTemplate kDelayPrm = CountDownTemplate(kIddDelayPrm, "Delay Prompt", "Delay Time (sec) ...............",
                                                         "Remaining Time(sec) ........", "&End Delay");
// Counts drops, not seconds, in the same two boxes, so code that fills them must know which prompt
// is open.
const plat::DialogTemplate kDropPrm = CountDownTemplate(kIddDropPrm, "Drop Collection Prompt",
                                                        "Drops to be collected ........",
                                                        "Drops Remaining ..............", "&End Collection");

// Has no Pause/Resume button, so kIdcPauseResume finds nothing here. Stop is both the default and
// the cancel button.
const plat::DialogTemplate kStepPrm{
    kIddStepPrm,
    "Step Prompt",
    {
        ControlTemplate{ControlKind::Edit, kIdcPromptTotal, "Steps ..........................", plat::kDisabled},
        ControlTemplate{ControlKind::Edit, kIdcPromptRemaining, "Remaining Steps ........", plat::kDisabled},
        ControlTemplate{ControlKind::Edit, kIdcPromptTimeLeft, "Remaining Time (s) ....", plat::kDisabled},
        ControlTemplate{ControlKind::DefaultButton, plat::kIdCancel, "&Stop", plat::kGroupStart},
    },
};

// The default button here is Next Run with the OK id, which leaves Pause/Resume a plain button.
// The boxes have ids of their own, not the kIdcPrompt ones.
const plat::DialogTemplate kMrunPrm1{
    kIddMrunPrm1,
    "Repetitive Run Prompt",
    {
        ControlTemplate{ControlKind::Edit, kIdcRunBaseName, "Base Filename ...................", plat::kDisabled},
        ControlTemplate{ControlKind::Edit, kIdcRunNext, "Next Run Number ..............", plat::kDisabled},
        ControlTemplate{ControlKind::Edit, kIdcRunInterval, "Time Interval (sec) .............", plat::kDisabled},
        ControlTemplate{ControlKind::Edit, kIdcRunRemaining, "Remaining Time (sec) ........", plat::kDisabled},
        ControlTemplate{ControlKind::Edit, kIdcRunTotal, "Total Run Number .............", plat::kDisabled},
        ControlTemplate{ControlKind::PushButton, kIdcPauseResume, "&Pause/Resume", plat::kGroupStart},
        ControlTemplate{ControlKind::DefaultButton, plat::kIdOk, "&Next Run"},
        ControlTemplate{ControlKind::PushButton, plat::kIdCancel, "&End Run"},
    },
};

}  // namespace

// The object lives until the program ends, and each call returns the same one.
const plat::DialogTemplate& CleanPrmTemplate()
{
    return kCleanPrm;
}

const plat::DialogTemplate& PurgePrmTemplate()
{
    return kPurgePrm;
}

const plat::DialogTemplate& StirPrmTemplate()
{
    return kStirPrm;
}

const plat::DialogTemplate& DelayPrmTemplate()
{
    return kDelayPrm;
}

const plat::DialogTemplate& DropPrmTemplate()
{
    return kDropPrm;
}

const plat::DialogTemplate& StepPrmTemplate()
{
    return kStepPrm;
}

const plat::DialogTemplate& MrunPrm1Template()
{
    return kMrunPrm1;
}
