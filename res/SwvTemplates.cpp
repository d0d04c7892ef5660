/*
 * Holds seventeen square wave voltammetry dialogs as constants and returns each by reference from
 * its own accessor. Each dialog opens with the same seven fields under the same ids, from 134 for
 * the initial potential to 321 for the sensitivity, and closes with the shared buttons. What
 * differs is the part between them: nothing, a second electrode, four channels or eight
 * electrodes. The seven fields are written out in every dialog, so a change to one of them has to
 * be repeated in all seventeen to keep them alike.
 */
#include "res/SwvTemplates.h"

#include "res/PulseTemplateParts.h"

namespace {

using namespace pulse_template;

// The eight-electrode block stands between the common fields and the buttons, here with
// independentCell off and scanMode on. The caption is worded differently from that of the other
// sixteen dialogs.
const plat::DialogTemplate kSwvZe{
    kIddSwvZe, "Parameters for Square Wave Voltammetry",
    Join({{Number(134, "Init E (V)"), Number(135, "Final E (V)"), Number(153, "Incr E (V)"),
           Number(154, "Amplitude (V)"), Number(157, "Frequency (Hz)"), Number(139, "Quiet Time (sec)"),
           List(321, "Sensitivity (A/V)")},
          EightElectrodeBlock({.independentCell = false, .scanMode = true}),
          Buttons()})};
// Same parts as kSwvZe, but with independentCell on. Apart from that flag only the id and the
// caption differ.
const plat::DialogTemplate kSwvZeA{
    kIddSwvZeA, "Square Wave Voltammetry Parameters",
    Join({{Number(134, "Init E (V)"), Number(135, "Final E (V)"), Number(153, "Incr E (V)"),
           Number(154, "Amplitude (V)"), Number(157, "Frequency (Hz)"), Number(139, "Quiet Time (sec)"),
           List(321, "Sensitivity (A/V)")},
          EightElectrodeBlock({.independentCell = true, .scanMode = true}),
          Buttons()})};
// The plain form, where the buttons follow the seven fields directly. Eight dialogs have this form
// with equal captions and fields, so only the id tells them apart.
const plat::DialogTemplate kSwvZi{
    kIddSwvZi, "Square Wave Voltammetry Parameters",
    Join({{Number(134, "Init E (V)"), Number(135, "Final E (V)"), Number(153, "Incr E (V)"),
           Number(154, "Amplitude (V)"), Number(157, "Frequency (Hz)"), Number(139, "Quiet Time (sec)"),
           List(321, "Sensitivity (A/V)")},
          Buttons()})};
const plat::DialogTemplate kSwvZo{
    kIddSwvZo, "Square Wave Voltammetry Parameters",
    Join({{Number(134, "Init E (V)"), Number(135, "Final E (V)"), Number(153, "Incr E (V)"),
           Number(154, "Amplitude (V)"), Number(157, "Frequency (Hz)"), Number(139, "Quiet Time (sec)"),
           List(321, "Sensitivity (A/V)")},
          Buttons()})};
// The second electrode goes after the sensitivity list and before the buttons. Six dialogs have
// this form, again with equal captions, so the id has to be right for the correct one to be found.
const plat::DialogTemplate kSwvYu{
    kIddSwvYu, "Square Wave Voltammetry Parameters",
    Join({{Number(134, "Init E (V)"), Number(135, "Final E (V)"), Number(153, "Incr E (V)"),
           Number(154, "Amplitude (V)"), Number(157, "Frequency (Hz)"), Number(139, "Quiet Time (sec)"),
           List(321, "Sensitivity (A/V)")},
          Electrode2Group(),
          Buttons()})};
// The one dialog here with the four-channel block, which takes the place that the second electrode
// has in other dialogs.
const plat::DialogTemplate kSwvZu{
    kIddSwvZu, "Square Wave Voltammetry Parameters",
    Join({{Number(134, "Init E (V)"), Number(135, "Final E (V)"), Number(153, "Incr E (V)"),
           Number(154, "Amplitude (V)"), Number(157, "Frequency (Hz)"), Number(139, "Quiet Time (sec)"),
           List(321, "Sensitivity (A/V)")},
          FourChannelBlock(),
          Buttons()})};
// Plain form under id 250.
const plat::DialogTemplate kSwvKi{
    kIddSwvKi, "Square Wave Voltammetry Parameters",
    Join({{Number(134, "Init E (V)"), Number(135, "Final E (V)"), Number(153, "Incr E (V)"),
           Number(154, "Amplitude (V)"), Number(157, "Frequency (Hz)"), Number(139, "Quiet Time (sec)"),
           List(321, "Sensitivity (A/V)")},
          Buttons()})};
// Repeats kSwvKi field for field under id 652. They are separate constants, so a change to one
// does not reach the other.
const plat::DialogTemplate kSwvKiC{
    kIddSwvKiC, "Square Wave Voltammetry Parameters",
    Join({{Number(134, "Init E (V)"), Number(135, "Final E (V)"), Number(153, "Incr E (V)"),
           Number(154, "Amplitude (V)"), Number(157, "Frequency (Hz)"), Number(139, "Quiet Time (sec)"),
           List(321, "Sensitivity (A/V)")},
          Buttons()})};
// Plain form under id 214; kSwvKoB and kSwvKoC add the second electrode to the same fields.
const plat::DialogTemplate kSwvKo{
    kIddSwvKo, "Square Wave Voltammetry Parameters",
    Join({{Number(134, "Init E (V)"), Number(135, "Final E (V)"), Number(153, "Incr E (V)"),
           Number(154, "Amplitude (V)"), Number(157, "Frequency (Hz)"), Number(139, "Quiet Time (sec)"),
           List(321, "Sensitivity (A/V)")},
          Buttons()})};
const plat::DialogTemplate kSwvKoB{
    kIddSwvKoB, "Square Wave Voltammetry Parameters",
    Join({{Number(134, "Init E (V)"), Number(135, "Final E (V)"), Number(153, "Incr E (V)"),
           Number(154, "Amplitude (V)"), Number(157, "Frequency (Hz)"), Number(139, "Quiet Time (sec)"),
           List(321, "Sensitivity (A/V)")},
          Electrode2Group(),
          Buttons()})};
// Same parts in the same order as kSwvKoB; only the id, 653 instead of 535, is different.
const plat::DialogTemplate kSwvKoC{
    kIddSwvKoC, "Square Wave Voltammetry Parameters",
    Join({{Number(134, "Init E (V)"), Number(135, "Final E (V)"), Number(153, "Incr E (V)"),
           Number(154, "Amplitude (V)"), Number(157, "Frequency (Hz)"), Number(139, "Quiet Time (sec)"),
           List(321, "Sensitivity (A/V)")},
          Electrode2Group(),
          Buttons()})};
// Plain form under id 215; kSwvYe is the same dialog with the second electrode added.
const plat::DialogTemplate kSwvYa{
    kIddSwvYa, "Square Wave Voltammetry Parameters",
    Join({{Number(134, "Init E (V)"), Number(135, "Final E (V)"), Number(153, "Incr E (V)"),
           Number(154, "Amplitude (V)"), Number(157, "Frequency (Hz)"), Number(139, "Quiet Time (sec)"),
           List(321, "Sensitivity (A/V)")},
          Buttons()})};
const plat::DialogTemplate kSwvYe{
    kIddSwvYe, "Square Wave Voltammetry Parameters",
    Join({{Number(134, "Init E (V)"), Number(135, "Final E (V)"), Number(153, "Incr E (V)"),
           Number(154, "Amplitude (V)"), Number(157, "Frequency (Hz)"), Number(139, "Quiet Time (sec)"),
           List(321, "Sensitivity (A/V)")},
          Electrode2Group(),
          Buttons()})};
// Plain form under id 322, repeated under id 564 by kSwvYiB.
const plat::DialogTemplate kSwvYi{
    kIddSwvYi, "Square Wave Voltammetry Parameters",
    Join({{Number(134, "Init E (V)"), Number(135, "Final E (V)"), Number(153, "Incr E (V)"),
           Number(154, "Amplitude (V)"), Number(157, "Frequency (Hz)"), Number(139, "Quiet Time (sec)"),
           List(321, "Sensitivity (A/V)")},
          Buttons()})};
const plat::DialogTemplate kSwvYiB{
    kIddSwvYiB, "Square Wave Voltammetry Parameters",
    Join({{Number(134, "Init E (V)"), Number(135, "Final E (V)"), Number(153, "Incr E (V)"),
           Number(154, "Amplitude (V)"), Number(157, "Frequency (Hz)"), Number(139, "Quiet Time (sec)"),
           List(321, "Sensitivity (A/V)")},
          Buttons()})};
// The fields of kSwvYi plus the second electrode, under id 323.
const plat::DialogTemplate kSwvYo{
    kIddSwvYo, "Square Wave Voltammetry Parameters",
    Join({{Number(134, "Init E (V)"), Number(135, "Final E (V)"), Number(153, "Incr E (V)"),
           Number(154, "Amplitude (V)"), Number(157, "Frequency (Hz)"), Number(139, "Quiet Time (sec)"),
           List(321, "Sensitivity (A/V)")},
          Electrode2Group(),
          Buttons()})};
// Repeats kSwvYo under id 565, so a change meant for both has to be made twice.
const plat::DialogTemplate kSwvYoB{
    kIddSwvYoB, "Square Wave Voltammetry Parameters",
    Join({{Number(134, "Init E (V)"), Number(135, "Final E (V)"), Number(153, "Incr E (V)"),
           Number(154, "Amplitude (V)"), Number(157, "Frequency (Hz)"), Number(139, "Quiet Time (sec)"),
           List(321, "Sensitivity (A/V)")},
          Electrode2Group(),
          Buttons()})};

}  // namespace

// The accessors are the only way to reach the constants from other files, since the unnamed
// namespace hides them. The references stay valid until the program ends, and the caller must not
// free what they refer to.
const plat::DialogTemplate& SwvZeTemplate()
{
    return kSwvZe;
}
const plat::DialogTemplate& SwvZeATemplate()
{
    return kSwvZeA;
}
const plat::DialogTemplate& SwvZiTemplate()
{
    return kSwvZi;
}
const plat::DialogTemplate& SwvZoTemplate()
{
    return kSwvZo;
}
const plat::DialogTemplate& SwvYuTemplate()
{
    return kSwvYu;
}
const plat::DialogTemplate& SwvZuTemplate()
{
    return kSwvZu;
}
const plat::DialogTemplate& SwvKiTemplate()
{
    return kSwvKi;
}
const plat::DialogTemplate& SwvKiCTemplate()
{
    return kSwvKiC;
}
const plat::DialogTemplate& SwvKoTemplate()
{
    return kSwvKo;
}
const plat::DialogTemplate& SwvKoBTemplate()
{
    return kSwvKoB;
}
const plat::DialogTemplate& SwvKoCTemplate()
{
    return kSwvKoC;
}
const plat::DialogTemplate& SwvYaTemplate()
{
    return kSwvYa;
}
const plat::DialogTemplate& SwvYeTemplate()
{
    return kSwvYe;
}
const plat::DialogTemplate& SwvYiTemplate()
{
    return kSwvYi;
}
const plat::DialogTemplate& SwvYiBTemplate()
{
    return kSwvYiB;
}
const plat::DialogTemplate& SwvYoTemplate()
{
    return kSwvYo;
}
const plat::DialogTemplate& SwvYoBTemplate()
{
    return kSwvYoB;
}
