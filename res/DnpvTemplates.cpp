/*
 * Defines the parameter dialogs for differential normal pulse voltammetry as constant data and
 * hands them out through one accessor per dialog. Each template pairs an id and a caption with a
 * control list that Join assembles from literal fields and shared parts such as Buttons and
 * Electrode2Group. The constants sit in an unnamed namespace, so other sources reach them only
 * through the accessors. The ten common fields are written out again in every template, so a
 * change to a label or control id has to be repeated in all seven.
 */
#include "res/DnpvTemplates.h"

#include "res/PulseTemplateParts.h"

namespace {

using namespace pulse_template;

// Both pulse widths have their own control, 157 for the first and 540 for the second. The open
// circuit check box 450 closes the field list, ahead of the buttons.
const plat::DialogTemplate kDnpvZi{
    kIddDnpvZi, "Differential Normal Pulse Voltammetry Parameters",
    Join({{Number(134, "Init E (V)"), Number(135, "Final E (V)"), Number(153, "Incr E (V)"),
           Number(154, "Amplitude (V)"), Number(157, "1st Pulse Width (sec)"), Number(540, "2nd Pulse Width (sec)"),
           Number(155, "Sampling Width (sec)"), Number(156, "Pulse Period (sec)"), Number(139, "Quiet Time (sec)"),
           List(321, "Sensitivity (A/V)"), Check(450, "Open Circuit at Initial E")},
          Buttons()})};
// Has no control 450, so code shared with the Zi dialog must not count on the open circuit box
// being there.
const plat::DialogTemplate kDnpvZo{
    kIddDnpvZo, "Parameters for Differential Normal Pulse Voltammetry",
    Join({{Number(134, "Init E (V)"), Number(135, "Final E (V)"), Number(153, "Incr E (V)"),
           Number(154, "Amplitude (V)"), Number(157, "1st Pulse Width (sec)"), Number(540, "2nd Pulse Width (sec)"),
           Number(155, "Sampling Width (sec)"), Number(156, "Pulse Period (sec)"), Number(139, "Quiet Time (sec)"),
           List(321, "Sensitivity (A/V)")},
          Buttons()})};
// The same fields as Zo, followed by the second electrode's group. Here that group comes after the
// buttons, while KoB and KoC place it before them.
const plat::DialogTemplate kDnpvYu{
    kIddDnpvYu, "Differential Normal Pulse Voltammetry Parameters ",
    Join({{Number(134, "Init E (V)"), Number(135, "Final E (V)"), Number(153, "Incr E (V)"),
           Number(154, "Amplitude (V)"), Number(157, "1st Pulse Width (sec)"), Number(540, "2nd Pulse Width (sec)"),
           Number(155, "Sampling Width (sec)"), Number(156, "Pulse Period (sec)"), Number(139, "Quiet Time (sec)"),
           List(321, "Sensitivity (A/V)")},
          Buttons(),
          Electrode2Group()})};
// Same caption and controls as kDnpvZi; only the dialog id differs, 193 instead of 458.
const plat::DialogTemplate kDnpvKi{
    kIddDnpvKi, "Differential Normal Pulse Voltammetry Parameters",
    Join({{Number(134, "Init E (V)"), Number(135, "Final E (V)"), Number(153, "Incr E (V)"),
           Number(154, "Amplitude (V)"), Number(157, "1st Pulse Width (sec)"), Number(540, "2nd Pulse Width (sec)"),
           Number(155, "Sampling Width (sec)"), Number(156, "Pulse Period (sec)"), Number(139, "Quiet Time (sec)"),
           List(321, "Sensitivity (A/V)"), Check(450, "Open Circuit at Initial E")},
          Buttons()})};
const plat::DialogTemplate kDnpvKiC{
    kIddDnpvKiC, "Differential Normal Pulse Voltammetry",
    Join({{Number(134, "Init E (V)"), Number(135, "Final E (V)"), Number(153, "Incr E (V)"),
           Number(154, "Amplitude (V)"), Number(157, "1st Pulse Width (sec)"), Number(540, "2nd Pulse Width (sec)"),
           Number(155, "Sampling Width (sec)"), Number(156, "Pulse Period (sec)"), Number(139, "Quiet Time (sec)"),
           List(321, "Sensitivity (A/V)"), Check(450, "Open Circuit at Initial E")},
          Buttons()})};
// The open circuit box is a list of its own here, so that it follows the second electrode's group
// instead of the sensitivity list.
const plat::DialogTemplate kDnpvKoB{
    kIddDnpvKoB, "Differential Normal Pulse Voltammetry Parameters",
    Join({{Number(134, "Init E (V)"), Number(135, "Final E (V)"), Number(153, "Incr E (V)"),
           Number(154, "Amplitude (V)"), Number(157, "1st Pulse Width (sec)"), Number(540, "2nd Pulse Width (sec)"),
           Number(155, "Sampling Width (sec)"), Number(156, "Pulse Period (sec)"), Number(139, "Quiet Time (sec)"),
           List(321, "Sensitivity (A/V)")},
          Electrode2Group(),
          {Check(450, "Open Circuit at Initial E")},
          Buttons()})};
// Matches kDnpvKoB control for control, with a shorter caption and its own id.
const plat::DialogTemplate kDnpvKoC{
    kIddDnpvKoC, "Differential Normal Pulse Voltammetry",
    Join({{Number(134, "Init E (V)"), Number(135, "Final E (V)"), Number(153, "Incr E (V)"),
           Number(154, "Amplitude (V)"), Number(157, "1st Pulse Width (sec)"), Number(540, "2nd Pulse Width (sec)"),
           Number(155, "Sampling Width (sec)"), Number(156, "Pulse Period (sec)"), Number(139, "Quiet Time (sec)"),
           List(321, "Sensitivity (A/V)")},
          Electrode2Group(),
          {Check(450, "Open Circuit at Initial E")},
          Buttons()})};

}  // namespace

// The accessors return references to the constants above, so a caller may keep the address and two
// calls yield the same object.
const plat::DialogTemplate& DnpvZiTemplate()
{
    return kDnpvZi;
}
const plat::DialogTemplate& DnpvZoTemplate()
{
    return kDnpvZo;
}
const plat::DialogTemplate& DnpvYuTemplate()
{
    return kDnpvYu;
}
const plat::DialogTemplate& DnpvKiTemplate()
{
    return kDnpvKi;
}
const plat::DialogTemplate& DnpvKiCTemplate()
{
    return kDnpvKiC;
}
const plat::DialogTemplate& DnpvKoBTemplate()
{
    return kDnpvKoB;
}
const plat::DialogTemplate& DnpvKoCTemplate()
{
    return kDnpvKoC;
}
