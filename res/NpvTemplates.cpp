/*
 * Builds seventeen parameter dialogs for normal pulse voltammetry and hands them out by reference.
 * Each template is a constant joined from shared parts: a list of parameter fields, in some
 * dialogs an electrode block, and the buttons. A field keeps its control id throughout, for
 * example 134 for Init E and 152 for Pulse Width, so apart from their own ids the dialogs differ
 * only in caption, electrode block, and whether and where Sampling Width appears. The constants
 * are private to this file, and each has one accessor.
 */
#include "res/NpvTemplates.h"

#include "res/PulseTemplateParts.h"

namespace {

using namespace pulse_template;

// Sampling Width (155) stands in a list of its own after the buttons, as in kNpvZeA and kNpvZu,
// not beside Pulse Width as in the other templates that have it. Keep that position in mind when
// copying a field list from one template to another.
const plat::DialogTemplate kNpvZe{
    kIddNpvZe, "Parameters for Normal Pulse Voltammetry",
    Join({{Number(134, "Init E (V)"), Number(135, "Final E (V)"), Number(153, "Incr E (V)"),
           Number(152, "Pulse Width (sec)"), Number(156, "Pulse Period (sec)"), Number(139, "Quiet Time (sec)"),
           List(321, "Sensitivity (A/V)")},
          EightElectrodeBlock({.independentCell = false, .scanMode = false}),
          Buttons(),
          {Number(155, "Sampling Width (sec)")}})};
// Has the fields of kNpvZe, but both flags of the electrode block are on where kNpvZe has both
// off, so one cannot stand in for the other.
const plat::DialogTemplate kNpvZeA{
    kIddNpvZeA, "Normal Pulse Voltammetry Parameters",
    Join({{Number(134, "Init E (V)"), Number(135, "Final E (V)"), Number(153, "Incr E (V)"),
           Number(152, "Pulse Width (sec)"), Number(156, "Pulse Period (sec)"), Number(139, "Quiet Time (sec)"),
           List(321, "Sensitivity (A/V)")},
          EightElectrodeBlock({.independentCell = true, .scanMode = true}),
          Buttons(),
          {Number(155, "Sampling Width (sec)")}})};
// The plain form: eight fields, with Sampling Width between Pulse Width and Pulse Period, then the
// buttons and no electrode block. kNpvZo, kNpvKi, kNpvKiC and kNpvKo repeat it under other ids, so
// a change meant for the whole set has to be made in five places.
const plat::DialogTemplate kNpvZi{
    kIddNpvZi, "Normal Pulse Voltammetry Parameters",
    Join({{Number(134, "Init E (V)"), Number(135, "Final E (V)"), Number(153, "Incr E (V)"),
           Number(152, "Pulse Width (sec)"), Number(155, "Sampling Width (sec)"), Number(156, "Pulse Period (sec)"),
           Number(139, "Quiet Time (sec)"), List(321, "Sensitivity (A/V)")},
          Buttons()})};
const plat::DialogTemplate kNpvZo{
    kIddNpvZo, "Normal Pulse Voltammetry Parameters",
    Join({{Number(134, "Init E (V)"), Number(135, "Final E (V)"), Number(153, "Incr E (V)"),
           Number(152, "Pulse Width (sec)"), Number(155, "Sampling Width (sec)"), Number(156, "Pulse Period (sec)"),
           Number(139, "Quiet Time (sec)"), List(321, "Sensitivity (A/V)")},
          Buttons()})};
// The plain form of kNpvZi with the electrode 2 group put between the fields and the buttons.
// kNpvKoB, kNpvKoC and kNpvYoB have the same content under their own ids.
const plat::DialogTemplate kNpvYu{
    kIddNpvYu, "Normal Pulse Voltammetry Parameters",
    Join({{Number(134, "Init E (V)"), Number(135, "Final E (V)"), Number(153, "Incr E (V)"),
           Number(152, "Pulse Width (sec)"), Number(155, "Sampling Width (sec)"), Number(156, "Pulse Period (sec)"),
           Number(139, "Quiet Time (sec)"), List(321, "Sensitivity (A/V)")},
          Electrode2Group(),
          Buttons()})};
// Uses the four-channel block where kNpvZe has the eight-electrode one; Sampling Width again
// follows the buttons.
const plat::DialogTemplate kNpvZu{
    kIddNpvZu, "Normal Pulse Voltammetry Parameters",
    Join({{Number(134, "Init E (V)"), Number(135, "Final E (V)"), Number(153, "Incr E (V)"),
           Number(152, "Pulse Width (sec)"), Number(156, "Pulse Period (sec)"), Number(139, "Quiet Time (sec)"),
           List(321, "Sensitivity (A/V)")},
          FourChannelBlock(),
          Buttons(),
          {Number(155, "Sampling Width (sec)")}})};
const plat::DialogTemplate kNpvKi{
    kIddNpvKi, "Normal Pulse Voltammetry Parameters",
    Join({{Number(134, "Init E (V)"), Number(135, "Final E (V)"), Number(153, "Incr E (V)"),
           Number(152, "Pulse Width (sec)"), Number(155, "Sampling Width (sec)"), Number(156, "Pulse Period (sec)"),
           Number(139, "Quiet Time (sec)"), List(321, "Sensitivity (A/V)")},
          Buttons()})};
const plat::DialogTemplate kNpvKiC{
    kIddNpvKiC, "Normal Pulse Voltammetry Parameters",
    Join({{Number(134, "Init E (V)"), Number(135, "Final E (V)"), Number(153, "Incr E (V)"),
           Number(152, "Pulse Width (sec)"), Number(155, "Sampling Width (sec)"), Number(156, "Pulse Period (sec)"),
           Number(139, "Quiet Time (sec)"), List(321, "Sensitivity (A/V)")},
          Buttons()})};
const plat::DialogTemplate kNpvKo{
    kIddNpvKo, "Normal Pulse Voltammetry Parameters",
    Join({{Number(134, "Init E (V)"), Number(135, "Final E (V)"), Number(153, "Incr E (V)"),
           Number(152, "Pulse Width (sec)"), Number(155, "Sampling Width (sec)"), Number(156, "Pulse Period (sec)"),
           Number(139, "Quiet Time (sec)"), List(321, "Sensitivity (A/V)")},
          Buttons()})};
const plat::DialogTemplate kNpvKoB{
    kIddNpvKoB, "Normal Pulse Voltammetry Parameters",
    Join({{Number(134, "Init E (V)"), Number(135, "Final E (V)"), Number(153, "Incr E (V)"),
           Number(152, "Pulse Width (sec)"), Number(155, "Sampling Width (sec)"), Number(156, "Pulse Period (sec)"),
           Number(139, "Quiet Time (sec)"), List(321, "Sensitivity (A/V)")},
          Electrode2Group(),
          Buttons()})};
const plat::DialogTemplate kNpvKoC{
    kIddNpvKoC, "Normal Pulse Voltammetry Parameters",
    Join({{Number(134, "Init E (V)"), Number(135, "Final E (V)"), Number(153, "Incr E (V)"),
           Number(152, "Pulse Width (sec)"), Number(155, "Sampling Width (sec)"), Number(156, "Pulse Period (sec)"),
           Number(139, "Quiet Time (sec)"), List(321, "Sensitivity (A/V)")},
          Electrode2Group(),
          Buttons()})};
// Seven fields, without Sampling Width. kNpvYe, kNpvYi and kNpvYo lack it too, so code shared by
// these dialogs must not assume that control 155 exists.
const plat::DialogTemplate kNpvYa{
    kIddNpvYa, "Normal Pulse Voltammetry Parameters",
    Join({{Number(134, "Init E (V)"), Number(135, "Final E (V)"), Number(153, "Incr E (V)"),
           Number(152, "Pulse Width (sec)"), Number(156, "Pulse Period (sec)"), Number(139, "Quiet Time (sec)"),
           List(321, "Sensitivity (A/V)")},
          Buttons()})};
// The seven fields of kNpvYa plus the electrode 2 group; kNpvYo has the same content.
const plat::DialogTemplate kNpvYe{
    kIddNpvYe, "Normal Pulse Voltammetry Parameters",
    Join({{Number(134, "Init E (V)"), Number(135, "Final E (V)"), Number(153, "Incr E (V)"),
           Number(152, "Pulse Width (sec)"), Number(156, "Pulse Period (sec)"), Number(139, "Quiet Time (sec)"),
           List(321, "Sensitivity (A/V)")},
          Electrode2Group(),
          Buttons()})};
const plat::DialogTemplate kNpvYi{
    kIddNpvYi, "Normal Pulse Voltammetry Parameters",
    Join({{Number(134, "Init E (V)"), Number(135, "Final E (V)"), Number(153, "Incr E (V)"),
           Number(152, "Pulse Width (sec)"), Number(156, "Pulse Period (sec)"), Number(139, "Quiet Time (sec)"),
           List(321, "Sensitivity (A/V)")},
          Buttons()})};
// Adds the Sampling Width field that kNpvYi lacks, which gives it the controls of kNpvZi under a
// shorter caption.
const plat::DialogTemplate kNpvYiB{
    kIddNpvYiB, "Normal Pulse Voltammetry",
    Join({{Number(134, "Init E (V)"), Number(135, "Final E (V)"), Number(153, "Incr E (V)"),
           Number(152, "Pulse Width (sec)"), Number(155, "Sampling Width (sec)"), Number(156, "Pulse Period (sec)"),
           Number(139, "Quiet Time (sec)"), List(321, "Sensitivity (A/V)")},
          Buttons()})};
const plat::DialogTemplate kNpvYo{
    kIddNpvYo, "Normal Pulse Voltammetry Parameters",
    Join({{Number(134, "Init E (V)"), Number(135, "Final E (V)"), Number(153, "Incr E (V)"),
           Number(152, "Pulse Width (sec)"), Number(156, "Pulse Period (sec)"), Number(139, "Quiet Time (sec)"),
           List(321, "Sensitivity (A/V)")},
          Electrode2Group(),
          Buttons()})};
// Stands to kNpvYo as kNpvYiB stands to kNpvYi: the same dialog with Sampling Width added.
const plat::DialogTemplate kNpvYoB{
    kIddNpvYoB, "Normal Pulse Voltammetry Parameters",
    Join({{Number(134, "Init E (V)"), Number(135, "Final E (V)"), Number(153, "Incr E (V)"),
           Number(152, "Pulse Width (sec)"), Number(155, "Sampling Width (sec)"), Number(156, "Pulse Period (sec)"),
           Number(139, "Quiet Time (sec)"), List(321, "Sensitivity (A/V)")},
          Electrode2Group(),
          Buttons()})};

}  // namespace

// Like the accessors below, returns a reference to the file's constant, so nothing is copied and
// the caller owns nothing. The constants are set up with this file's other static objects, so
// static initialisers in other files should not rely on them being ready.
const plat::DialogTemplate& NpvZeTemplate()
{
    return kNpvZe;
}
const plat::DialogTemplate& NpvZeATemplate()
{
    return kNpvZeA;
}
const plat::DialogTemplate& NpvZiTemplate()
{
    return kNpvZi;
}
const plat::DialogTemplate& NpvZoTemplate()
{
    return kNpvZo;
}
const plat::DialogTemplate& NpvYuTemplate()
{
    return kNpvYu;
}
const plat::DialogTemplate& NpvZuTemplate()
{
    return kNpvZu;
}
const plat::DialogTemplate& NpvKiTemplate()
{
    return kNpvKi;
}
// Controls and caption equal those of NpvKiTemplate; only the id, 648 against 173, tells the two
// apart.
const plat::DialogTemplate& NpvKiCTemplate()
{
    return kNpvKiC;
}
const plat::DialogTemplate& NpvKoTemplate()
{
    return kNpvKo;
}
// Differs from NpvKoTemplate by the electrode 2 group as well as by its id, 533 against 207.
const plat::DialogTemplate& NpvKoBTemplate()
{
    return kNpvKoB;
}
const plat::DialogTemplate& NpvKoCTemplate()
{
    return kNpvKoC;
}
const plat::DialogTemplate& NpvYaTemplate()
{
    return kNpvYa;
}
const plat::DialogTemplate& NpvYeTemplate()
{
    return kNpvYe;
}
const plat::DialogTemplate& NpvYiTemplate()
{
    return kNpvYi;
}
const plat::DialogTemplate& NpvYiBTemplate()
{
    return kNpvYiB;
}
const plat::DialogTemplate& NpvYoTemplate()
{
    return kNpvYo;
}
const plat::DialogTemplate& NpvYoBTemplate()
{
    return kNpvYoB;
}
