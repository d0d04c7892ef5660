/*
 * Defines the parameter dialogs for differential pulse voltammetry, seventeen constants with one
 * accessor each. They share eight fields, from Init E to Sensitivity, and vary in three ways:
 * which electrode controls follow, whether there is a Sampling Width field (155), and where that
 * field stands. Join puts the pieces together in the order given, so the position of a part in the
 * braces is its position in the control list. The constants are set up during static
 * initialization, so other globals should not read them through the accessors while they are being
 * initialised themselves.
 */
#include "res/DpvTemplates.h"

#include "res/PulseTemplateParts.h"

namespace {

using namespace pulse_template;

// Sampling Width is not next to Pulse Width here but in a list of its own after the buttons, so it
// comes last among the controls. The electrode block is requested without scan mode and without an
// independent cell option.
const plat::DialogTemplate kDpvZe{
    kIddDpvZe, "Differential Pulse Voltammetry Parameters",
    Join({{Number(134, "Init E (V)"), Number(135, "Final E (V)"), Number(153, "Incr E (V)"),
           Number(154, "Amplitude (V)"), Number(152, "Pulse Width (sec)"), Number(156, "Pulse Period (sec)"),
           Number(139, "Quiet Time (sec)"), List(321, "Sensitivity (A/V)")},
          EightElectrodeBlock({.independentCell = false, .scanMode = false}),
          Buttons(),
          {Number(155, "Sampling Width (sec)")}})};
// Turns scan mode on, in contrast to Ze. The block option independentCell stays false, and the
// Independent Cell box 1449 is instead added by hand at the very end, behind Sampling Width.
// Setting the option as well would ask for it twice. Designated initialisers must follow the
// declaration order of the struct's members, so the two options cannot be swapped.
const plat::DialogTemplate kDpvZeA{
    kIddDpvZeA, "Differential Pulse Voltammetry Parameters",
    Join({{Number(134, "Init E (V)"), Number(135, "Final E (V)"), Number(153, "Incr E (V)"),
           Number(154, "Amplitude (V)"), Number(152, "Pulse Width (sec)"), Number(156, "Pulse Period (sec)"),
           Number(139, "Quiet Time (sec)"), List(321, "Sensitivity (A/V)")},
          EightElectrodeBlock({.independentCell = false, .scanMode = true}),
          Buttons(),
          {Number(155, "Sampling Width (sec)"), Check(1449, "Independent Cell")}})};
// The plain layout: nine fields with Sampling Width between Pulse Width and Pulse Period, then the
// buttons. Zo, Ki, KiC, Ko and YiB repeat the same caption and controls under their own ids, so an
// edit meant for this layout has to be made in six places.
const plat::DialogTemplate kDpvZi{
    kIddDpvZi, "Differential Pulse Voltammetry Parameters",
    Join({{Number(134, "Init E (V)"), Number(135, "Final E (V)"), Number(153, "Incr E (V)"),
           Number(154, "Amplitude (V)"), Number(152, "Pulse Width (sec)"), Number(155, "Sampling Width (sec)"),
           Number(156, "Pulse Period (sec)"), Number(139, "Quiet Time (sec)"), List(321, "Sensitivity (A/V)")},
          Buttons()})};
const plat::DialogTemplate kDpvZo{
    kIddDpvZo, "Differential Pulse Voltammetry Parameters",
    Join({{Number(134, "Init E (V)"), Number(135, "Final E (V)"), Number(153, "Incr E (V)"),
           Number(154, "Amplitude (V)"), Number(152, "Pulse Width (sec)"), Number(155, "Sampling Width (sec)"),
           Number(156, "Pulse Period (sec)"), Number(139, "Quiet Time (sec)"), List(321, "Sensitivity (A/V)")},
          Buttons()})};
// The plain layout with the second electrode's group placed between the fields and the buttons.
// KoB, KoC and YoB have the same controls.
const plat::DialogTemplate kDpvYu{
    kIddDpvYu, "Differential Pulse Voltammetry Parameters",
    Join({{Number(134, "Init E (V)"), Number(135, "Final E (V)"), Number(153, "Incr E (V)"),
           Number(154, "Amplitude (V)"), Number(152, "Pulse Width (sec)"), Number(155, "Sampling Width (sec)"),
           Number(156, "Pulse Period (sec)"), Number(139, "Quiet Time (sec)"), List(321, "Sensitivity (A/V)")},
          Electrode2Group(),
          Buttons()})};
// Uses the four channel block where Ze has the eight electrode one, and like Ze keeps Sampling
// Width for the end, after the buttons.
const plat::DialogTemplate kDpvZu{
    kIddDpvZu, "Differential Pulse Voltammetry Parametes",
    Join({{Number(134, "Init E (V)"), Number(135, "Final E (V)"), Number(153, "Incr E (V)"),
           Number(154, "Amplitude (V)"), Number(152, "Pulse Width (sec)"), Number(156, "Pulse Period (sec)"),
           Number(139, "Quiet Time (sec)"), List(321, "Sensitivity (A/V)")},
          FourChannelBlock(),
          Buttons(),
          {Number(155, "Sampling Width (sec)")}})};
const plat::DialogTemplate kDpvKi{
    kIddDpvKi, "Differential Pulse Voltammetry Parameters",
    Join({{Number(134, "Init E (V)"), Number(135, "Final E (V)"), Number(153, "Incr E (V)"),
           Number(154, "Amplitude (V)"), Number(152, "Pulse Width (sec)"), Number(155, "Sampling Width (sec)"),
           Number(156, "Pulse Period (sec)"), Number(139, "Quiet Time (sec)"), List(321, "Sensitivity (A/V)")},
          Buttons()})};
const plat::DialogTemplate kDpvKiC{
    kIddDpvKiC, "Differential Pulse Voltammetry Parameters",
    Join({{Number(134, "Init E (V)"), Number(135, "Final E (V)"), Number(153, "Incr E (V)"),
           Number(154, "Amplitude (V)"), Number(152, "Pulse Width (sec)"), Number(155, "Sampling Width (sec)"),
           Number(156, "Pulse Period (sec)"), Number(139, "Quiet Time (sec)"), List(321, "Sensitivity (A/V)")},
          Buttons()})};
const plat::DialogTemplate kDpvKo{
    kIddDpvKo, "Differential Pulse Voltammetry Parameters",
    Join({{Number(134, "Init E (V)"), Number(135, "Final E (V)"), Number(153, "Incr E (V)"),
           Number(154, "Amplitude (V)"), Number(152, "Pulse Width (sec)"), Number(155, "Sampling Width (sec)"),
           Number(156, "Pulse Period (sec)"), Number(139, "Quiet Time (sec)"), List(321, "Sensitivity (A/V)")},
          Buttons()})};
const plat::DialogTemplate kDpvKoB{
    kIddDpvKoB, "Differential Pulse Voltammetry Parameters",
    Join({{Number(134, "Init E (V)"), Number(135, "Final E (V)"), Number(153, "Incr E (V)"),
           Number(154, "Amplitude (V)"), Number(152, "Pulse Width (sec)"), Number(155, "Sampling Width (sec)"),
           Number(156, "Pulse Period (sec)"), Number(139, "Quiet Time (sec)"), List(321, "Sensitivity (A/V)")},
          Electrode2Group(),
          Buttons()})};
// Differs from KoB only in its id and its shorter caption.
const plat::DialogTemplate kDpvKoC{
    kIddDpvKoC, "Differential Pulse Voltammetry",
    Join({{Number(134, "Init E (V)"), Number(135, "Final E (V)"), Number(153, "Incr E (V)"),
           Number(154, "Amplitude (V)"), Number(152, "Pulse Width (sec)"), Number(155, "Sampling Width (sec)"),
           Number(156, "Pulse Period (sec)"), Number(139, "Quiet Time (sec)"), List(321, "Sensitivity (A/V)")},
          Electrode2Group(),
          Buttons()})};
// Has no Sampling Width control, which is also true of Ye, Yi and Yo. Code that fills or reads
// control 155 has to allow for its absence in these four dialogs.
const plat::DialogTemplate kDpvYa{
    kIddDpvYa, "Differential Pulse Voltammetry Parameters",
    Join({{Number(134, "Init E (V)"), Number(135, "Final E (V)"), Number(153, "Incr E (V)"),
           Number(154, "Amplitude (V)"), Number(152, "Pulse Width (sec)"), Number(156, "Pulse Period (sec)"),
           Number(139, "Quiet Time (sec)"), List(321, "Sensitivity (A/V)")},
          Buttons()})};
// Eight fields as in Ya, plus the second electrode's group ahead of the buttons. Yo holds the same
// controls.
const plat::DialogTemplate kDpvYe{
    kIddDpvYe, "Differential Pulse Voltammetry Parameters",
    Join({{Number(134, "Init E (V)"), Number(135, "Final E (V)"), Number(153, "Incr E (V)"),
           Number(154, "Amplitude (V)"), Number(152, "Pulse Width (sec)"), Number(156, "Pulse Period (sec)"),
           Number(139, "Quiet Time (sec)"), List(321, "Sensitivity (A/V)")},
          Electrode2Group(),
          Buttons()})};
// Same controls as Ya under a shorter caption. YiB, despite the similar name, does include
// Sampling Width.
const plat::DialogTemplate kDpvYi{
    kIddDpvYi, "Differential Pulse Voltammetry",
    Join({{Number(134, "Init E (V)"), Number(135, "Final E (V)"), Number(153, "Incr E (V)"),
           Number(154, "Amplitude (V)"), Number(152, "Pulse Width (sec)"), Number(156, "Pulse Period (sec)"),
           Number(139, "Quiet Time (sec)"), List(321, "Sensitivity (A/V)")},
          Buttons()})};
const plat::DialogTemplate kDpvYiB{
    kIddDpvYiB, "Differential Pulse Voltammetry Parameters",
    Join({{Number(134, "Init E (V)"), Number(135, "Final E (V)"), Number(153, "Incr E (V)"),
           Number(154, "Amplitude (V)"), Number(152, "Pulse Width (sec)"), Number(155, "Sampling Width (sec)"),
           Number(156, "Pulse Period (sec)"), Number(139, "Quiet Time (sec)"), List(321, "Sensitivity (A/V)")},
          Buttons()})};
const plat::DialogTemplate kDpvYo{
    kIddDpvYo, "Differential Pulse Voltammetry Parameters",
    Join({{Number(134, "Init E (V)"), Number(135, "Final E (V)"), Number(153, "Incr E (V)"),
           Number(154, "Amplitude (V)"), Number(152, "Pulse Width (sec)"), Number(156, "Pulse Period (sec)"),
           Number(139, "Quiet Time (sec)"), List(321, "Sensitivity (A/V)")},
          Electrode2Group(),
          Buttons()})};
// Yo with Sampling Width added between Pulse Width and Pulse Period, which makes its controls
// equal to those of Yu.
const plat::DialogTemplate kDpvYoB{
    kIddDpvYoB, "Differential Pulse Voltammetry Parameters",
    Join({{Number(134, "Init E (V)"), Number(135, "Final E (V)"), Number(153, "Incr E (V)"),
           Number(154, "Amplitude (V)"), Number(152, "Pulse Width (sec)"), Number(155, "Sampling Width (sec)"),
           Number(156, "Pulse Period (sec)"), Number(139, "Quiet Time (sec)"), List(321, "Sensitivity (A/V)")},
          Electrode2Group(),
          Buttons()})};

}  // namespace

// Like the accessors after it, returns a reference to a constant that already exists, so a call
// builds nothing and the address can be kept. Since each function is tied to its constant only by
// the name in its return statement, check that pairing when copying one: returning a neighbour's
// constant would still compile.
const plat::DialogTemplate& DpvZeTemplate()
{
    return kDpvZe;
}
const plat::DialogTemplate& DpvZeATemplate()
{
    return kDpvZeA;
}
const plat::DialogTemplate& DpvZiTemplate()
{
    return kDpvZi;
}
const plat::DialogTemplate& DpvZoTemplate()
{
    return kDpvZo;
}
const plat::DialogTemplate& DpvYuTemplate()
{
    return kDpvYu;
}
const plat::DialogTemplate& DpvZuTemplate()
{
    return kDpvZu;
}
const plat::DialogTemplate& DpvKiTemplate()
{
    return kDpvKi;
}
const plat::DialogTemplate& DpvKiCTemplate()
{
    return kDpvKiC;
}
const plat::DialogTemplate& DpvKoTemplate()
{
    return kDpvKo;
}
const plat::DialogTemplate& DpvKoBTemplate()
{
    return kDpvKoB;
}
const plat::DialogTemplate& DpvKoCTemplate()
{
    return kDpvKoC;
}
const plat::DialogTemplate& DpvYaTemplate()
{
    return kDpvYa;
}
const plat::DialogTemplate& DpvYeTemplate()
{
    return kDpvYe;
}
const plat::DialogTemplate& DpvYiTemplate()
{
    return kDpvYi;
}
const plat::DialogTemplate& DpvYiBTemplate()
{
    return kDpvYiB;
}
const plat::DialogTemplate& DpvYoTemplate()
{
    return kDpvYo;
}
const plat::DialogTemplate& DpvYoBTemplate()
{
    return kDpvYoB;
}
