/*
 * Builds the open circuit potential dialogs and finds them by id. Fields supplies the common
 * parameters, CouplingRows and the QCM check box add what some dialogs have on top, and
 * MakeTemplates frames each combination. The map is filled on the first call to OcptDialogTemplate
 * and serves later calls unchanged.
 */
#include "res/OcptDialogTemplates.h"

#include <cstddef>
#include <map>
#include <string>

#include "res/ElectrodeBlockControls.h"
#include "res/TechniqueTemplateParts.h"

namespace {

using namespace technique_template;

const char* const kCaption = "Open Circuit Potential - Time Parameters";

// Passing false, as only kIddOcptKi does, leaves out control 138; the run time and both limits
// stay.
Controls Fields(bool sampleInterval)
{
    Controls controls{Number(158, "Run Time (sec)")};
    if (sampleInterval) {
        controls.push_back(Number(138, "Sample Interval (sec)"));
    }
    controls.push_back(Number(149, "High E Limit (V)"));
    controls.push_back(Number(150, "Low E Limit (V)"));
    return controls;
}

// "E1 On" and electrodes 5 to 8 of the four-channel block, without electrodes 2 to 4.
Controls CouplingRows()
{
    constexpr int kFirstGroup = 2511;  // group boxes "Electrode 5" .. "Electrode 8"
    Controls controls{Check(kIdcE1On, "E1 On")};
    for (std::size_t pair = 0; pair < kAcCouplingIds.size(); ++pair) {
        const int box = kFirstGroup + static_cast<int>(pair);
        controls.push_back(Group(box, "Electrode " + std::to_string(pair + 5)));
        controls.push_back(Check(kAcCouplingIds[pair], "AC Coupling", box));
        controls.push_back(Check(kGain10Ids[pair], "Gain 10", box));
        // The On ids start at electrode 2, hence the offset: pair 0 is box 2511, "Electrode 5",
        // and On id index 3.
        controls.push_back(Check(kElectrodeOnIds[pair + 3], "On", box));
    }
    return controls;
}

std::map<int, plat::DialogTemplate> MakeTemplates()
{
    std::map<int, plat::DialogTemplate> templates;
    const Controls qcm{Check(1113, "QCM On When SI >= 0.005 s")};
    // The id is given twice, as map key and inside the template; the two must match, and emplace
    // would silently drop a second entry with the same key.
    templates.emplace(kIddOcptZi, Framed(kIddOcptZi, kCaption, Fields(true)));
    templates.emplace(kIddOcptZu, Framed(kIddOcptZu, kCaption, Join(Fields(true), CouplingRows())));
    templates.emplace(kIddOcptWa, Framed(kIddOcptWa, "Open Circuit Potential Parameters",
                                         Join(Fields(true), ChannelGroupControls())));
    templates.emplace(kIddOcptKaA,
                      Framed(kIddOcptKaA, "Parameters for Open Circuit Potential vs Time", Fields(true), qcm));
    templates.emplace(kIddOcptKab, Framed(kIddOcptKab, kCaption, Fields(true), qcm));
    templates.emplace(kIddOcptKi, Framed(kIddOcptKi, kCaption, Fields(false)));
    templates.emplace(kIddOcptKia, Framed(kIddOcptKia, "Parameters for Open Circuit Potential - Time", Fields(true)));
    templates.emplace(kIddOcptKiD, Framed(kIddOcptKiD, kCaption, Fields(true)));
    return templates;
}

}  // namespace

const plat::DialogTemplate& OcptDialogTemplate(int idd)
{
    // The map is const after this, so returned references stay valid until program exit.
    static const std::map<int, plat::DialogTemplate> templates = MakeTemplates();
    return templates.at(idd);
}
