#pragma once

#include <span>
#include <string_view>

#include "techdlg/SensitivityConventions.h"
#include "techdlg/SensitivityLists.h"

// What the sweep and A.C. dialogs of each hardware series share, for the tests to hold every dialog
// of the series to: the range of every potential edit, the sensitivity scale, the second
// electrode's controls and the extra controls that occur in the series (which dialog has which,
// and their labels, stand in each family's table). A dialog's profile goes with the series in its
// class name, whoever opens it.

enum class Electrode2Controls {
    None,
    OnAndScan,       // "On" and "Scan" check boxes with a potential and a sensitivity of their own
    OnOnly,          // "On" check box, potential and sensitivity
    ModeGroup,       // the radio group "Off", "Constant E", "Scan", "Diff Scan" with "Differential E"
    ElectrodeBlock,  // up to eight electrodes, told by the multi-electrode dialogs
    ChannelBoxes,    // eight channel check boxes
};

enum SeriesExtra : unsigned {
    kExtraNone = 0,
    kExtraAutoSens = 1u << 0,
    kExtraAuxRecording = 1u << 1,
    kExtraHighResolutionAdc = 1u << 2,
    kExtraQcm = 1u << 3,
    kExtraEnableFinalE = 1u << 4,
    kExtraCenterPotential = 1u << 5,  // linear sweep: a center potential, in Zi the open circuit potential
    kExtraBiasDcCurrent = 1u << 6,
    kExtraElectrodeSwap = 1u << 7,
};

struct SeriesProfile {
    std::string_view series;
    // Every potential edit accepts -limit..limit; 0 where the multi-electrode dialogs give the range.
    float potentialLimit;
    // The scale of combo 321 where the series has a fixed one (in the cyclic and linear sweep
    // dialogs at least); empty where every dialog chooses or has none.
    SensitivityList sensitivity;
    // The list choice of the families that choose their scale; null for none.
    const SensitivityConvention* choice;
    Electrode2Controls electrode2;
    SensitivityList electrode2Sensitivity;  // empty: the series' own scale
    // "Differential E" accepts -limit..limit, in the cyclic and in the linear sweep dialogs.
    float cyclicDifferentialLimit;
    float linearDifferentialLimit;
    unsigned extras;
};

// Every series with sweep or A.C. dialogs, once each.
std::span<const SeriesProfile> SeriesProfiles();

// The profile of a series designation ("KiC", "Yid"); null for a series no sweep dialog has.
const SeriesProfile* FindSeriesProfile(std::string_view series);
