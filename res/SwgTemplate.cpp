/*
 * Defines the single dialog of a square wave generator, four number fields followed by the shared
 * buttons, and hands it out by reference through SwgTemplate.
 */
#include "res/SwgTemplate.h"

#include "res/PulseTemplateParts.h"

namespace {

using namespace pulse_template;

const plat::DialogTemplate kSwg{kIddSwg, "Parameters for Sqaure Wave Generator",
                                Join({{Number(531, "Step Ei (V)"), Number(522, "Step Ef (V)"),
                                       Number(157, "Frequency (Hz)"), Number(465, "Number of Cycles")},
                                      Buttons()})};

}  // namespace

const plat::DialogTemplate& SwgTemplate()
{
    return kSwg;
}
