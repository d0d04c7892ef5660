// The scanning-probe dialogs and the microbalance, transducer, sampling-scheme and sonication
// dialogs against their tables, transcribed here apart from the program's tables: template id,
// caption and controls in template order (hidden and disabled ones marked), exchange order with
// kinds and bounds, members with their defaults; and every bound accepted on it and refused just
// outside with the standard prompt, the focus and the whole text selected.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "techdlg/ProbeConditioningDialogs.h"
#include "techdlg/ScanningProbeDialogs.h"
#include "techdlg/SingleTechniqueDialogs.h"
#include "techdlg/TechniqueClassList.h"
#include "tests/TestEnvironment.h"
#include "tests/support/DialogRegistry.h"
#include "tests/support/RandomTextCheck.h"

namespace {

using plat::FieldKind;

// One expected row of a dialog's data exchange. The bounds default to zero and mean something only
// for Real and Integer rows, which are the only kinds whose minimum and maximum the tests read.
struct ExchangeRow {
    int id;
    FieldKind kind;
    double minimum = 0;
    double maximum = 0;
};

// Both bounds are inclusive: the bounds test types each of them and expects OK to accept it. The
// table test compares them as doubles without tolerance, so write the literal exactly as the
// dialog declares it.
ExchangeRow Real(int id, double minimum, double maximum)
{
    return {id, FieldKind::Real, minimum, maximum};
}
// Integer bounds are also held as double, so one row type serves both kinds. The nearest refused
// values lie one whole step away: for 1 to 100 the bounds test types 0 and 101.
ExchangeRow Int(int id, double minimum, double maximum)
{
    return {id, FieldKind::Integer, minimum, maximum};
}
// Leaves the bounds at zero. The table test then requires the dialog's field to report itself as
// unbounded.
ExchangeRow Check(int id)
{
    return {id, FieldKind::Check};
}
ExchangeRow Combo(int id)
{
    return {id, FieldKind::Selection};
}
// One row stands for a whole radio group and carries the id of the button listed first in the
// template, which need not be the lowest id. In CPxcWiC the mode group is Radio(1654), although
// its other buttons are 1222 to 1225.
ExchangeRow Radio(int id)
{
    return {id, FieldKind::Radio};
}

// Everything expected of one dialog class. The name finds the class both in the technique list and
// in the dialog registry, and it also names the generated test, so it must match the registered
// spelling and occur once.
struct ClassSheet {
    const char* name;
    int idd;
    const char* caption;
    std::vector<std::string> controls;  // template order, as Describe() writes them
    // The order counts, because rows are compared index by index, and it is not the template
    // order. CPacWiC, for instance, exchanges check 521 first although its template opens with the
    // probe group.
    std::vector<ExchangeRow> exchange;
    // Compared as a single string, so spacing and order count. Index members whose control has a
    // Combo or Radio row start at -1, while those with no such row start at 0, as m_stopMode and
    // m_scanDirection do in CPxcZa.
    std::string members;  // declaration order with the constructor defaults
};

// ---- Groups of controls as the templates list them ----
using Lines = std::vector<std::string>;

// Takes the left side by value, so the shared constants stay unchanged and a chain of additions
// keeps extending a temporary. Order is kept, which matters because the finished list is compared
// position by position.
Lines operator+(Lines first, const Lines& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The usual closing buttons, though not the last controls on every form: CSecmZa lists edit 1061
// after them. CSonicKiB writes out its own OK and Cancel because it has no Help button.
const Lines kButtons{"button 1 OK", "button 2 Cancel", "button 57670 &Help"};

// Builds the pulse group with one or two pulses. The forms that pass false also have no exchange
// rows for 1009 and 1262, so the flag and the sheet's rows have to change together.
Lines Pulse(bool second)
{
    Lines lines{"group Probe E Pulse before Sampling", "edit 1008 Pulse E (V)", "edit 1260 Pulse Duration (s)"};
    if (second) {
        // The second pulse belongs between the first duration and the delay time. Appending it at
        // the end would hold the same controls but fail the ordered comparison.
        lines = lines + Lines{"edit 1009 Pulse 2 E (V)", "edit 1262 Pulse 2 Duration (s)"};
    }
    return lines + Lines{"edit 1261 Delay time (s)", "check 1259 E1 Pulse On"};
}

// The caption of check 521 is a parameter because the CSecm forms show "E On" while the CPac and
// CPxc forms show "E2 On". CZcccZaC spells out its substrate group instead, since it has no check
// 523.
Lines Substrate(const char* on)
{
    return {"group Substrate Electrode", "edit 1007 Substrate E (V)", "combo 510 Sensitivity (A/V)",
            std::string("check 521 ") + on, "check 523 i2 On"};
}

// The caption is passed in because it differs by a single full stop: CSecmZa has "Incr Time (s)",
// the other CSecm forms "Incr. Time (s)". The comparison is exact, so the two may not be merged.
Lines Travel(const char* incrTime)
{
    return {"group Probe Travel", "edit 1010 X Distance (um)", "edit 1011 Y Distance (um)", "edit 1013 Incr. Dist. (um)",
            std::string("edit 1014 ") + incrTime};
}

// Radio ids have a meaning only within one form. Here 201 picks the X axis as long direction, in
// kPacStop it picks the ratio and in kScanDirection it picks X, so no form may combine two of
// these groups.
const Lines kLongTravel{"group Long Travel Direction", "radio 201 X Axis as Long Direction",
                        "radio 202 Y Axis as Long Direction"};
// The two labels appear with their ids because Describe() drops an id only for static or
// form-local labels. The edits have an empty caption, so Describe() leaves a space after the id,
// and that trailing space must stay.
const Lines kTilt{"label 432 X Tilt Ratio: ", "edit 1710 ", "label 431 Y Tilt Ratio: ", "edit 1711 "};
const Lines kProbeOnly{"group Probe Electrode", "edit 1006 Probe E (V)", "combo 321 Sensitivity (A/V)"};
// Used by the three CSecm forms that show the quiet time inside the probe group. Elsewhere edit
// 139 stands in another place, as in kPxcTravel, so those forms start from kProbeOnly.
const Lines kProbeWithQuiet{"group Probe Electrode", "edit 1006 Probe E (V)", "edit 139 Quiet Time (s)",
                            "combo 321 Sensitivity (A/V)"};
const Lines kReturn{"check 1059 Return to Origin after Run"};

// Numbers the motor buttons consecutively from the given id. Motors(203, true) gives 203 Auto, 204
// Stepper and 205 Piezo; Motors(204, false) gives 204 Stepper and 205 Piezo. A sheet's Radio row
// for the motor must use the same first id.
Lines Motors(int first, bool automatic)
{
    Lines lines{"group Motor Selection"};
    if (automatic) {
        // The increment moves the numbering on only when Auto is present, so Stepper takes the
        // first id on a form without it.
        lines.push_back("radio " + std::to_string(first++) + " Auto");
    }
    return lines + Lines{"radio " + std::to_string(first) + " Stepper", "radio " + std::to_string(first + 1) + " Piezo"};
}

// The dots are part of the captions, and the edits have empty captions that leave a trailing
// space. Both are compared character by character.
const Lines kPacStop{"group Probe Stop at Current Level", "radio 201 Ratio (%) ..........", "edit 477 ",
                     "radio 202 Absolute (A) ....", "edit 1061 "};
// Takes radio ids 204 and 205. Together with 203 in kScanDirection this leaves no room for motor
// buttons at 203, which is why the CPxc forms with motors number them from 206.
const Lines kPxcStop{"group Probe Stop at Current Level", "radio 204 No", "radio 205 Absolute (A)", "edit 1061 <",
                     "edit 1062 >"};
const Lines kSpeed{"group Approach Speed", "radio 206 Normal", "radio 207 Fast"};
// Shared by the four CPxc forms. Three of them exchange the group through Radio(201); CPxcZa shows
// the buttons but has no row for them, and its m_scanDirection starts at 0 instead of -1.
const Lines kScanDirection{"group Scan Direction", "radio 201 X", "radio 202 Y", "radio 203 Z"};
const Lines kPxcTravel{"edit 1033 Travel Distance (um)", "edit 1013 Incr. Dist. (um)", "edit 1014 Incr Time (s)",
                       "edit 139 Quiet Time (s)"};

// The tolerance caption is "Tolerance (%)" on the CSecmWiC and CPxcWiC forms and "Current
// Tolerance (%)" on the ZaB forms. The other two captions are the same on each form that uses the
// group.
Lines ConstantCurrent(const char* tolerance)
{
    return {"group Constant Current Mode", "edit 1110 Constant Current (A)", std::string("edit 1109 ") + tolerance,
            "edit 1043 Max Z Incr (um)"};
}

// Only CPxcWiC passes true, and it is also the only sheet with an exchange row for 1636. Control
// 524 is a check box here but an edit on the conditioning and sonication forms, so an id does not
// tell the kind of control.
Lines Impedance(bool ohms)
{
    Lines lines{"group Impedance mode", "edit 157 Frequency (Hz)", "edit 154 Amplitude (V)"};
    if (ohms) {
        lines.push_back("edit 1636 Impedance (ohm)");
    }
    return lines + Lines{"check 1549 Bias DC Current", "check 524 AutoSens"};
}

// Shared by the three conditioning forms; CScZa is the one without motor buttons. Button 1335 has
// no exchange row, yet m_createNewPattern is among the members, so these records hold one member
// more than their sheets have rows.
Lines Conditioning(bool motors)
{
    Lines lines{"group Probe Electrode",      "edit 1006 Probe E1 (V)",       "edit 524 Hold Time 1 (s)",
                "edit 539 Probe E2 (V)",      "edit 525 Hold Time 2 (s)",      "combo 321 Sensitivity (A/V)",
                "group Substrate Electrode",  "edit 1007 Substrate E1 (V)",   "edit 1009 Substrate E2 (V)",
                "combo 510 Sensitivity (A/V)", "check 521 E On",              "group Probe Travel",
                "edit 1010 X Distance (um)",  "edit 1011 Y Distance (um)",    "edit 1013 Incr. Dist. (um)",
                "button 1335 Create New Pattern", "check 1059 Return to Origin after Run"};
    if (motors) {
        // The motor group goes between the return check and the long direction group. Its ids 203
        // to 205 follow on from the 201 and 202 used by the long direction.
        lines = lines + Motors(203, true);
    }
    return lines + kLongTravel + kButtons;
}

// Lists one electrode's controls for CSisecm, which calls it twice with separate ids and so gets
// two groups of the same shape. Ten arguments are plain ints, so swapping two of them still
// compiles and shows up only as a failed comparison. The title is used as given, including the
// trailing space the substrate group has.
Lines Interrogated(const char* title, int initE, int finalE, int segments, int quiet, int sens, int rate, int sweepSi,
                   int width, int stepSi, int radio)
{
    // Wraps the conversion so that each line below stays a string concatenation; an int added
    // directly to a literal would move the pointer instead of appending digits.
    auto n = [](int id) { return std::to_string(id); };
    return {std::string("group ") + title,
            "edit " + n(initE) + " Init E (V)",
            "edit " + n(finalE) + " Final E (V)",
            "edit " + n(segments) + " Segments",
            "edit " + n(quiet) + " Quiet Time (sec)",
            "combo " + n(sens) + " Sensitivity (A/V)",
            "label Sweep:",
            "edit " + n(rate) + " Scan Rate (V/s)",
            "edit " + n(sweepSi) + " Sample Interval (V)",
            "label Step:",
            "edit " + n(width) + " Pulse Width (s)",
            "edit " + n(stepSi) + " Sample Interval (s)",
            "radio " + n(radio) + " Sweep",
            "radio " + n(radio + 1) + " Step"};
}

const char* const kSecmCaption = "Scanning Electrochemical Microscope Parameters";

// Exchange rows that several members of a family share.
std::vector<ExchangeRow> SecmTravelRows(double maxIncrTime, double potential)
{
    // These seven rows open the exchange of all four CSecm dialogs, in this order. The limits that
    // vary are parameters: CSecmZa allows 0.8 s and 3.276 V, the others 60 s and 10 V. The
    // potential limit applies symmetrically to probe and substrate.
    return {Real(1013, 0.0001, 100), Real(1014, 0.002, maxIncrTime), Real(1006, -potential, potential),
            Real(1007, -potential, potential), Real(1010, -50000, 2550000), Real(1011, -50000, 50000), Check(521)};
}

// The same joining for exchange rows, picked by element type. The right operand has to be written
// as std::vector<ExchangeRow>{...}, because C++ does not accept a bare braced list as an operand
// of +.
std::vector<ExchangeRow> operator+(std::vector<ExchangeRow> first, const std::vector<ExchangeRow>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The single source of expected values for the table test and both bounds tests. A sheet added
// here is picked up by all three without further registration.
const std::vector<ClassSheet>& Sheets()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for every caller. Within a sheet, controls follow the template, rows follow the
    // exchange and members follow their declaration; the three orders are independent and must not
    // be aligned with one another.
    static const std::vector<ClassSheet> sheets{
        {"CSecmWiC", 732, kSecmCaption,
         kProbeWithQuiet + Pulse(true) + Substrate("E On") +
             Lines{"group SECM Mode", "radio 206 Amperometry", "radio 207 Potentiometry", "radio 208 Constant Current",
                   "radio 209 Impedance"} +
             ConstantCurrent("Tolerance (%)") + Travel("Incr. Time (s)") + kReturn + kTilt + Impedance(false) +
             Motors(203, true) + kLongTravel + kButtons,
         SecmTravelRows(60, 10) +
             std::vector<ExchangeRow>{Real(139, 1, 100000), Check(1059), Combo(321), Combo(510), Real(1109, 0.01, 5),
                                      Check(523), Radio(201), Radio(203), Real(1043, 0.0001, 10),
                                      Real(1110, 5e-12, 1e-6), Check(524), Check(1549), Real(154, 0.0001, 0.7),
                                      Real(157, 1, 1000000), Radio(206), Check(1259), Real(1008, -10, 10),
                                      Real(1009, -10, 10), Real(1260, 0, 500), Real(1262, 0, 500),
                                      Real(1261, 0.001, 500), Real(1710, -0.2, 0.2), Real(1711, -0.2, 0.2)},
         "m_incrDist=0 m_incrTime=0 m_probeE=0 m_substrateE=0 m_xDistance=0 m_yDistance=0 m_e2On=0 m_quietTime=0 "
         "m_returnToOrigin=0 m_sensIndex=-1 m_sens2Index=-1 m_currentTolerance=0 m_i2On=0 m_longDirection=-1 "
         "m_motorSelection=-1 m_maxIncr=0 m_constantCurrent=0 m_autoSens=0 m_biasDcCurrent=0 m_amplitude=0 "
         "m_frequency=0 m_secmMode=-1 m_e1PulseOn=0 m_pulseE=0 m_pulse2E=0 m_pulseDuration=0 m_pulse2Duration=0 "
         "m_delayTime=0 m_xTiltRatio=0 m_yTiltRatio=0"},
        {"CSecmZaB", 552, kSecmCaption,
         kProbeWithQuiet + Substrate("E On") + Travel("Incr. Time (s)") +
             Lines{"group SECM Mode", "radio 1106 Amperometry", "radio 1107 Potentiometry",
                   "radio 1108 Constant Current"} +
             ConstantCurrent("Current Tolerance (%)") + Motors(203, true) + kLongTravel +
             Lines{"check 1111 High Resolution ADC"} + kReturn + kButtons,
         SecmTravelRows(60, 10) + std::vector<ExchangeRow>{Real(139, 1, 100000), Check(1059), Combo(321), Combo(510),
                                                          Real(1109, 0.01, 5), Check(523), Radio(201), Radio(1106),
                                                          Radio(203), Real(1043, 0.0001, 10), Real(1110, 5e-12, 1e-6),
                                                          Check(1111)},
         "m_incrDist=0 m_incrTime=0 m_probeE=0 m_substrateE=0 m_xDistance=0 m_yDistance=0 m_e2On=0 m_quietTime=0 "
         "m_returnToOrigin=0 m_sensIndex=-1 m_sens2Index=-1 m_currentTolerance=0 m_i2On=0 m_longDirection=-1 "
         "m_motorSelection=-1 m_maxIncr=0 m_constantCurrent=0 m_secmMode=-1 m_highResAdc=0"},
        {"CSecmZaC", 731, kSecmCaption,
         kProbeWithQuiet + Pulse(true) + Substrate("E On") +
             Lines{"group SECM Mode", "radio 203 Amperometry", "radio 204 Potentiometry", "radio 205 Impedance"} +
             Impedance(false) + Travel("Incr. Time (s)") + kReturn + kLongTravel + kButtons,
         SecmTravelRows(60, 10) +
             std::vector<ExchangeRow>{Real(139, 1, 100000), Check(1059), Combo(321), Combo(510), Check(523),
                                      Radio(201), Radio(203), Real(154, 0.0001, 0.7), Real(157, 1, 1000000),
                                      Check(524), Check(1549), Check(1259), Real(1008, -10, 10), Real(1260, 0, 500),
                                      Real(1009, -10, 10), Real(1262, 0, 500), Real(1261, 0.001, 500)},
         "m_incrDist=0 m_incrTime=0 m_probeE=0 m_substrateE=0 m_xDistance=0 m_yDistance=0 m_e2On=0 m_quietTime=0 "
         "m_returnToOrigin=0 m_sensIndex=-1 m_sens2Index=-1 m_i2On=0 m_longDirection=-1 m_autoSens=0 "
         "m_biasDcCurrent=0 m_amplitude=0 m_frequency=0 m_secmMode=-1 m_e1PulseOn=0 m_pulseE=0 m_pulse2E=0 "
         "m_pulseDuration=0 m_pulse2Duration=0 m_delayTime=0"},
        {"CSecmZa", 298, kSecmCaption,
         kProbeOnly + Substrate("E On") +
             Lines{"group Reposition Probe before Run", "radio 207 End i Ratio (%)", "radio 208 End i Level (A)",
                   "edit 477 ", "edit 1043 Max. Incr (um)", "edit 1056 Withdraw Dist (um)", "edit 139 Quiet Time (s)"} +
             Travel("Incr Time (s)") + kLongTravel + kReturn + Lines{"check 1192 Approach Surface before Imaging"} +
             Lines{"group SECM Mode", "radio 1106 Amperometry", "radio 1107 Potentiometry",
                   "edit 1109 Current Tolerance (%) [hidden, disabled]", "radio 1108 Constant Current [hidden, disabled]",
                   "group Data Sampling Scheme [hidden, disabled]", "radio 205 Single Direction [hidden, disabled]",
                   "radio 206 Both Directions [hidden, disabled]"} +
             kButtons + Lines{"edit 1061 "},
         SecmTravelRows(0.8, 3.276) +
             std::vector<ExchangeRow>{Real(477, 1, 1000), Real(1043, 0, 1), Real(139, 1, 100000),
                                      Real(1056, 0, 10000), Check(1059), Real(1061, 0, 0.01), Combo(321), Combo(510),
                                      Real(1109, 1, 20), Check(1192), Check(523)},
         "m_incrDist=0 m_incrTime=0 m_probeE=0 m_substrateE=0 m_xDistance=0 m_yDistance=0 m_e2On=0 "
         "m_endCurrentRatio=0 m_maxIncr=0 m_quietTime=0 m_withdrawDist=0 m_returnToOrigin=0 m_endCurrentLevel=0 "
         "m_sensIndex=-1 m_sens2Index=-1 m_currentTolerance=0 m_approachSurface=0 m_i2On=0 m_longDirection=0 "
         "m_samplingScheme=0 m_endCurrentMode=0 m_secmMode=0"},
        {"CPacWiC", 736, "Probe Approach Curve Parameters",
         kProbeOnly + Pulse(true) + Substrate("E2 On") + Motors(204, false) + kSpeed + kPacStop +
             Lines{"edit 1043 Max. Incr (um)", "edit 1056 Withdraw Distance (um)", "edit 1014 Incr Time (s)",
                   "edit 139 Quiet Time (s)"} +
             kButtons,
         {Check(521), Real(477, 1, 1000), Real(1043, 0.0001, 10), Real(1006, -10, 10), Real(1007, -10, 10), Check(1259),
          Real(1008, -10, 10), Real(1009, -10, 10), Real(1260, 0, 10), Real(1262, 0, 10), Real(1261, 0.001, 50),
          Real(139, 1, 100000), Real(1056, 0, 10000), Check(523), Real(1061, 0, 0.01), Combo(321), Combo(510),
          Radio(201), Real(1014, 0.001, 0.2), Radio(206), Radio(204)},
         "m_e2On=0 m_endCurrentRatio=0 m_maxIncr=0 m_probeE=0 m_substrateE=0 m_e1PulseOn=0 m_pulseE=0 m_pulse2E=0 "
         "m_pulseDuration=0 m_pulse2Duration=0 m_delayTime=0 m_quietTime=0 m_withdrawDist=0 m_i2On=0 "
         "m_endCurrentLevel=0 m_sensIndex=-1 m_sens2Index=-1 m_endCurrentMode=-1 m_incrTime=0 m_approachSpeed=-1 "
         "m_motorSelection=-1"},
        {"CPacZaC", 735, "Probe Approach Curve Parameters",
         kProbeOnly + Pulse(true) + Substrate("E2 On") + kSpeed + kPacStop +
             Lines{"edit 1043 Max. Incr (um)", "edit 1056 Withdraw Distance (um)", "edit 1014 Incr Time (s)",
                   "edit 139 Quiet Time (s)"} +
             kButtons,
         {Check(521), Real(477, 1, 1000), Real(1043, 0.0001, 10), Real(1006, -10, 10), Real(1007, -10, 10), Check(1259),
          Real(1008, -10, 10), Real(1009, -10, 10), Real(1260, 0, 10), Real(1262, 0, 10), Real(1261, 0.001, 50),
          Real(139, 1, 100000), Real(1056, 0, 10000), Check(523), Real(1061, 0, 0.01), Combo(321), Combo(510),
          Radio(201), Real(1014, 0.001, 0.2), Radio(206)},
         "m_e2On=0 m_endCurrentRatio=0 m_maxIncr=0 m_probeE=0 m_substrateE=0 m_e1PulseOn=0 m_pulseE=0 m_pulse2E=0 "
         "m_pulseDuration=0 m_pulse2Duration=0 m_delayTime=0 m_quietTime=0 m_withdrawDist=0 m_i2On=0 "
         "m_endCurrentLevel=0 m_sensIndex=-1 m_sens2Index=-1 m_endCurrentMode=-1 m_incrTime=0 m_approachSpeed=-1"},
        {"CPacZaB", 550, "Probe Approach Curve Parameters",
         kProbeOnly + Pulse(false) + Substrate("E2 On") + Motors(203, true) + kSpeed + kPacStop +
             Lines{"edit 1043 Max. Incr (um)", "edit 1056 Withdraw Distance (um)", "edit 1014 Incr Time (s)",
                   "edit 139 Quiet Time (s)", "check 1111 High Resolution ADC"} +
             kButtons,
         {Check(521), Real(477, 1, 1000), Real(1043, 0.0001, 10), Real(1006, -10, 10), Real(1007, -10, 10), Check(1259),
          Real(1008, -10, 10), Real(1260, 0, 10), Real(1261, 0.1, 50), Real(139, 1, 100000), Real(1056, 0, 10000),
          Check(523), Real(1061, 0, 0.01), Combo(321), Combo(510), Radio(201), Radio(203), Real(1014, 0.001, 0.2),
          Radio(206), Check(1111)},
         "m_e2On=0 m_endCurrentRatio=0 m_maxIncr=0 m_probeE=0 m_substrateE=0 m_e1PulseOn=0 m_pulseE=0 "
         "m_pulseDuration=0 m_delayTime=0 m_quietTime=0 m_withdrawDist=0 m_i2On=0 m_endCurrentLevel=0 "
         "m_sensIndex=-1 m_sens2Index=-1 m_endCurrentMode=-1 m_incrTime=0 m_approachSpeed=-1 m_motorSelection=-1 "
         "m_highResAdc=0"},
        {"CPacZa", 303, "Probe Approach Curve Parameters",
         kProbeOnly + Pulse(false) + Substrate("E2 On") + kPacStop +
             Lines{"edit 1043 Max. Incr (um)", "edit 1056 Withdraw Distance (um)", "edit 139 Quiet Time (s)"} + kButtons,
         {Check(521), Real(477, 1, 1000), Real(1043, 0.0001, 1), Real(1006, -3.276, 3.276), Real(1007, -3.276, 3.276),
          Check(1259), Real(1008, -3.276, 3.276), Real(1260, 0, 10), Real(1261, 0.1, 50), Real(139, 1, 100000),
          Real(1056, 0, 10000), Check(523), Real(1061, 0, 0.01), Combo(321), Combo(510)},
         "m_e2On=0 m_endCurrentRatio=0 m_maxIncr=0 m_probeE=0 m_substrateE=0 m_e1PulseOn=0 m_pulseE=0 "
         "m_pulseDuration=0 m_delayTime=0 m_quietTime=0 m_withdrawDist=0 m_i2On=0 m_endCurrentLevel=0 "
         "m_sensIndex=-1 m_sens2Index=-1 m_endCurrentMode=0"},
        {"CPxcWiC", 734, "Probe Scan Curve Parameters",
         kProbeOnly + Pulse(true) + Substrate("E2 On") +
             Lines{"group Mode", "radio 1654 Amperometry", "radio 1222 Potentiometry", "radio 1223 Constant Current",
                   "radio 1224 Impedance", "radio 1225 Constant Impedance"} +
             ConstantCurrent("Tolerance (%)") + kPxcStop + Impedance(true) + Motors(206, true) + kScanDirection +
             kPxcTravel + kTilt + kButtons,
         {Real(1006, -10, 10), Real(139, 0, 100000), Real(1007, -10, 10), Check(1259), Real(1008, -10, 10),
          Real(1009, -10, 10), Real(1260, 0, 10), Real(1262, 0, 10), Real(1261, 0.1, 50), Real(1033, -50000, 50000),
          Real(1014, 0.002, 60), Real(1013, 0.001, 100), Real(1061, 0, 0.01), Real(1062, 0, 0.01), Combo(321),
          Combo(510), Radio(206), Radio(204), Radio(201), Real(1109, 0.01, 5), Real(1043, 0.0001, 10),
          Real(1110, 5e-12, 1e-8), Check(524), Check(1549), Real(154, 1e-5, 0.7), Real(157, 1000, 1000000),
          Real(1636, 1000, 1000000), Check(521), Check(523), Radio(1654), Real(1710, -0.2, 0.2),
          Real(1711, -0.2, 0.2)},
         "m_probeE=0 m_quietTime=0 m_substrateE=0 m_e1PulseOn=0 m_pulseE=0 m_pulse2E=0 m_pulseDuration=0 "
         "m_pulse2Duration=0 m_delayTime=0 m_travelDistance=0 m_incrTime=0 m_incrDist=0 m_stopBelow=0 "
         "m_stopAbove=0 m_sensIndex=-1 m_sens2Index=-1 m_motorSelection=-1 m_stopMode=-1 m_scanDirection=-1 "
         "m_currentTolerance=0 m_maxIncr=0 m_constantCurrent=0 m_autoSens=0 m_biasDcCurrent=0 m_amplitude=0 "
         "m_frequency=0 m_impedance=0 m_e2On=0 m_i2On=0 m_secmMode=-1 m_xTiltRatio=0 m_yTiltRatio=0"},
        {"CPxcZaB", 551, "Probe Scan Curve Parameters",
         kProbeOnly + Pulse(false) + Substrate("E2 On") + kPxcStop +
             Lines{"group Mode", "radio 1106 Amperometry", "radio 1107 Potentiometry", "radio 1108 Constant Current"} +
             ConstantCurrent("Current Tolerance (%)") + Motors(206, true) + kScanDirection + kPxcTravel +
             Lines{"check 1111 High Resolution ADC"} + kButtons,
         {Real(1006, -10, 10), Real(139, 0, 100000), Real(1007, -10, 10), Check(521), Check(1259), Real(1008, -10, 10),
          Real(1260, 0, 10), Real(1261, 0.1, 50), Real(1033, -50000, 50000), Real(1014, 0.002, 60),
          Real(1013, 0.001, 100), Check(523), Real(1061, 0, 0.01), Real(1062, 0, 0.01), Combo(321), Combo(510),
          Radio(1106), Radio(206), Radio(204), Radio(201), Real(1109, 0.01, 5), Real(1043, 0.0001, 10),
          Real(1110, 5e-12, 1e-6), Check(1111)},
         "m_probeE=0 m_quietTime=0 m_substrateE=0 m_e1PulseOn=0 m_pulseE=0 m_pulseDuration=0 m_delayTime=0 "
         "m_travelDistance=0 m_incrTime=0 m_incrDist=0 m_stopBelow=0 m_stopAbove=0 m_sensIndex=-1 "
         "m_sens2Index=-1 m_motorSelection=-1 m_stopMode=-1 m_scanDirection=-1 m_currentTolerance=0 m_maxIncr=0 "
         "m_constantCurrent=0 m_e2On=0 m_i2On=0 m_secmMode=-1 m_highResAdc=0"},
        {"CPxcZaC", 733, "Probe Scan Curve Parameters",
         kProbeOnly + Pulse(true) + Substrate("E2 On") + kPxcStop +
             Lines{"group Mode", "radio 207 Amperometry", "radio 208 Potentiometry", "radio 209 Impedance"} +
             Impedance(false) + kScanDirection + kPxcTravel + kButtons,
         {Real(1006, -10, 10), Real(139, 0, 100000), Real(1007, -10, 10), Check(521), Check(1259), Real(1008, -10, 10),
          Real(1260, 0, 10), Real(1009, -10, 10), Real(1262, 0, 10), Real(1261, 0.1, 50), Real(1033, -50000, 50000),
          Real(1014, 0.002, 60), Real(1013, 0.001, 100), Check(523), Real(1061, 0, 0.01), Real(1062, 0, 0.01),
          Combo(321), Combo(510), Radio(204), Radio(201), Radio(207), Check(524), Real(157, 1, 1000000), Check(1549),
          Real(154, 0.0001, 0.7)},
         "m_probeE=0 m_quietTime=0 m_substrateE=0 m_e1PulseOn=0 m_pulseE=0 m_pulse2E=0 m_pulseDuration=0 "
         "m_pulse2Duration=0 m_delayTime=0 m_travelDistance=0 m_incrTime=0 m_incrDist=0 m_stopBelow=0 "
         "m_stopAbove=0 m_sensIndex=-1 m_sens2Index=-1 m_stopMode=-1 m_scanDirection=-1 m_autoSens=0 "
         "m_biasDcCurrent=0 m_amplitude=0 m_frequency=0 m_e2On=0 m_i2On=0 m_secmMode=-1"},
        {"CPxcZa", 327, "Probe Scan Curve Parameters",
         kProbeOnly + Pulse(false) + Substrate("E2 On") + kPxcStop +
             Lines{"group Mode", "radio 1106 Amperometry", "radio 1107 Potentiometry"} + kScanDirection + kPxcTravel +
             kButtons,
         {Real(1006, -3.276, 3.276), Real(139, 0, 100000), Real(1007, -3.276, 3.276), Check(521), Check(1259),
          Real(1008, -3.276, 3.276), Real(1260, 0, 10), Real(1261, 0.1, 50), Real(1033, -50000, 50000),
          Real(1014, 0.002, 0.8), Real(1013, 0.0001, 100), Check(523), Real(1061, 0, 0.01), Real(1062, 0, 0.01),
          Combo(321), Combo(510), Radio(1106)},
         "m_probeE=0 m_quietTime=0 m_substrateE=0 m_e1PulseOn=0 m_pulseE=0 m_pulseDuration=0 m_delayTime=0 "
         "m_travelDistance=0 m_incrTime=0 m_incrDist=0 m_stopBelow=0 m_stopAbove=0 m_sensIndex=-1 "
         "m_sens2Index=-1 m_stopMode=0 m_scanDirection=0 m_e2On=0 m_i2On=0 m_secmMode=-1"},
        {"CSisecm", 761, "Surface Interrogation SECM Parameters",
         Interrogated("Substrate Electrode ", 134, 135, 128, 139, 321, 137, 138, 152, 1552, 201) +
             Interrogated("Probe Electrode", 1073, 1074, 129, 143, 510, 141, 1211, 540, 1212, 203) +
             Lines{"group Action between Two Runs", "radio 205 Delay", "edit 1261 ", "radio 206 Manual",
                   "radio 207 OCP", "edit 1553 "} +
             kButtons,
         {Combo(321), Combo(510), Int(128, 1, 100), Real(135, -10, 10), Real(1074, -10, 10), Real(134, -10, 10),
          Real(1073, -10, 10), Real(139, 0, 50000), Real(143, 0, 50000), Real(138, 0.001, 0.02),
          Real(1211, 0.001, 0.02), Real(137, 1e-6, 3), Real(141, 1e-6, 3), Int(129, 1, 100), Real(152, 0.01, 1000),
          Real(540, 0.01, 1000), Real(1552, 0.0005, 10), Real(1212, 0.0005, 10), Real(1261, 0, 10000),
          Real(1553, -10, 10), Radio(201), Radio(203), Radio(205)},
         "m_sensIndex=-1 m_sens2Index=-1 m_segments=0 m_finalE=0 m_probeFinalE=0 m_initE=0 m_probeInitE=0 "
         "m_quietTime=0 m_probeQuietTime=0 m_sampleInterval=0 m_probeSampleInterval=0 m_scanRate=0 "
         "m_probeScanRate=0 m_probeSegments=0 m_pulseWidth=0 m_probePulseWidth=0 m_stepSampleInterval=0 "
         "m_probeStepSampleInterval=0 m_delayTime=0 m_ocpE=0 m_substrateMode=-1 m_probeMode=-1 "
         "m_betweenRunsAction=-1"},
        {"CZcccZaC", 796, "Z Probe Constant Current Control Parameters",
         kProbeOnly +
             Lines{"group Substrate Electrode", "edit 1007 Substrate E (V)", "combo 510 Sensitivity (A/V)",
                   "check 521 E2 On", "group Constant Current Mode", "edit 1110 Constant Current (A)",
                   "edit 1043 Max Z Incr (um)", "edit 138 Sample Interval (sec)", "edit 158 Run Time (sec)",
                   "edit 139 Quiet Time (sec)", "group Substrate Property", "radio 201 Insulator", "radio 202 Conductor"} +
             kButtons,
         {Real(1006, -10, 10), Real(139, 0, 100000), Real(1007, -10, 10), Check(521), Combo(321), Combo(510),
          Real(1043, 0.0001, 10), Real(1110, 5e-12, 1e-8), Real(138, 0.016666, 1), Real(158, 5, 5000), Radio(201)},
         "m_probeE=0 m_quietTime=0 m_substrateE=0 m_e2On=0 m_sensIndex=-1 m_sens2Index=-1 m_maxIncr=0 "
         "m_constantCurrent=0 m_sampleInterval=0 m_runTime=0 m_substrateProperty=-1"},
        {"CSpcZaC", 740, "Surface Patterned Conditioning Parameters", Conditioning(true),
         {Check(521), Check(1059), Combo(321), Combo(510), Real(1013, 0.0001, 100), Real(1007, -10, 10),
          Real(1009, -10, 10), Real(1010, -50000, 50000), Real(1011, -50000, 50000), Real(1006, -10, 10),
          Real(539, -10, 10), Real(524, 0, 4000), Real(525, 0, 4000), Radio(201), Radio(203)},
         "m_e2On=0 m_returnToOrigin=0 m_sensIndex=-1 m_sens2Index=-1 m_incrDist=0 m_substrateE1=0 m_substrateE2=0 "
         "m_xDistance=0 m_yDistance=0 m_probeE1=0 m_probeE2=0 m_holdTime1=0 m_holdTime2=0 m_longDirection=-1 "
         "m_motorSelection=-1 m_createNewPattern=0"},
        {"CSpcZaB", 553, "Surface Patterned Conditioning Parameters", Conditioning(true),
         {Check(521), Check(1059), Combo(321), Combo(510), Real(1013, 0.0001, 100), Real(1007, -10, 10),
          Real(1009, -10, 10), Real(1010, -50000, 50000), Real(1011, -50000, 50000), Real(1006, -10, 10),
          Real(539, -10, 10), Real(524, 0, 4000), Real(525, 0, 4000), Radio(201), Radio(203)},
         "m_e2On=0 m_returnToOrigin=0 m_sensIndex=-1 m_sens2Index=-1 m_incrDist=0 m_substrateE1=0 m_substrateE2=0 "
         "m_xDistance=0 m_yDistance=0 m_probeE1=0 m_probeE2=0 m_holdTime1=0 m_holdTime2=0 m_longDirection=-1 "
         "m_motorSelection=-1 m_createNewPattern=0"},
        {"CScZa", 542, "Surface Patterned Conditioning Parameters", Conditioning(false),
         {Check(521), Check(1059), Combo(321), Combo(510), Real(1013, 0.0001, 100), Real(1007, -3.276, 3.276),
          Real(1009, -3.276, 3.276), Real(1010, -50000, 50000), Real(1011, -50000, 50000), Real(1006, -3.276, 3.276),
          Real(539, -3.276, 3.276), Real(524, 0, 4000), Real(525, 0, 4000), Radio(201)},
         "m_e2On=0 m_returnToOrigin=0 m_sensIndex=-1 m_sens2Index=-1 m_incrDist=0 m_substrateE1=0 m_substrateE2=0 "
         "m_xDistance=0 m_yDistance=0 m_probeE1=0 m_probeE2=0 m_holdTime1=0 m_holdTime2=0 m_longDirection=-1 "
         "m_createNewPattern=0"},
        {"CQcm", 376, "Quartz Crystal Microbalance Parameters",
         Lines{"edit 158 Run Time (sec)", "edit 138 Sample Interval (sec)"} + kButtons,
         {Real(138, 0.0002, 50), Real(158, 0.001, 500000)}, "m_sampleInterval=0 m_runTime=0"},
        {"CLvdt", 780, "Linear Variable Diff Transformer Parameters",
         Lines{"edit 154 Amplitude (V)", "edit 157 Frequency (Hz)", "edit 156 Sample Interval (sec)",
               "edit 158 Run Time (sec)", "combo 321 Sensitivity (A/V)"} +
             kButtons,
         {Combo(321), Real(154, 1, 4), Real(157, 100, 10000), Real(158, 5, 10000), Real(156, 0.01, 5)},
         "m_sensIndex=-1 m_amplitude=0 m_frequency=0 m_runTime=0 m_sampleInterval=0"},
        {"CSmpl", 728, "Sampling Scheme Parameters",
         Lines{"edit 134 Init E (V)",
               "edit 138 Sample Interval (sec)",
               "edit 1529 Signal Frequency (Hz)",
               "edit 273 Phase (degree)",
               "edit 1530 Number of Points",
               "edit 154 Amplitude (V)",
               "combo 321 Sensitivity (A/V)",
               "combo 1378 Gain 0 {1|10}",
               "combo 1524 Gain 1 {1|10}",
               "combo 1525 Gain 2 {1|10}",
               "combo 1526 Gain 3 {1|10}",
               "combo 1527 Channel {Current|Potentiai|i1|i2|Eref|Vext|5|6|7|8}",
               "check 1263 Internal Dummy Cell",
               "check 1531 Simulation"} +
             kButtons,
         {Combo(1524), Combo(1378), Combo(1525), Combo(1526), Combo(321), Real(273, 0, 360), Int(1530, 16, 65536),
          Real(138, 1e-6, 1), Real(1529, 1e-5, 2000000), Check(1531), Combo(1527), Check(1263), Real(134, -10, 10),
          Real(154, 0.0001, 1)},
         "m_gain1Index=-1 m_gain0Index=-1 m_gain2Index=-1 m_gain3Index=-1 m_sensIndex=-1 m_phase=0 m_points=0 "
         "m_sampleInterval=0 m_signalFrequency=0 m_simulation=0 m_channelIndex=-1 m_internalDummyCell=0 m_initE=0 "
         "m_amplitude=0"},
        {"CSonicKiB", 666, "Parameters for CP with  Sonication",
         {"edit 458 Current (A)", "edit 524 On Timer (s)", "edit 525 Off Timer (s)", "edit 526 Sonication Timer (s)",
          "edit 1392 Sonication Intensity (%)", "edit 138 Sample Interval (s)", "edit 128 Number of Cycles",
          "group Sonication On When", "radio 201 Current Off", "radio 202 Current On", "button 1 OK",
          "button 2 Cancel"},
         {Real(458, -0.25, 0.25), Real(138, 0.005, 1), Real(524, 0.1, 30), Real(525, 0.1, 30), Real(526, 0.05, 25),
          Real(1392, 0, 100), Int(128, 1, 65000), Radio(201)},
         "m_current=0 m_sampleInterval=0 m_onTimer=0 m_offTimer=0 m_sonicationTimer=0 m_sonicationIntensity=0 "
         "m_cycles=0 m_sonicationWhen=-1"},
    };
    return sheets;
}

// Every member is a 32-bit int or float: the record holds the listed members and nothing else.
static_assert(sizeof(SecmWiCMembers) == 30 * 4);
// Each count equals the number of names in the sheet's member string, 19 for CSecmZaB. A member
// added to a record stops compilation here, and the string in the sheet then has to grow as well
// for the table test to pass.
static_assert(sizeof(SecmZaBMembers) == 19 * 4);
static_assert(sizeof(SecmZaCMembers) == 24 * 4);
// Four members more than the sheet's 18 exchange rows: m_longDirection, m_samplingScheme,
// m_endCurrentMode and m_secmMode have no Radio row in CSecmZa.
static_assert(sizeof(SecmZaMembers) == 22 * 4);
static_assert(sizeof(PacWiCMembers) == 21 * 4);
static_assert(sizeof(PacZaCMembers) == 20 * 4);
static_assert(sizeof(PacZaBMembers) == 20 * 4);
// Fifteen exchanged members plus m_endCurrentMode, which CPacZa holds without a Radio row.
static_assert(sizeof(PacZaMembers) == 16 * 4);
static_assert(sizeof(PxcWiCMembers) == 32 * 4);
static_assert(sizeof(PxcZaBMembers) == 24 * 4);
static_assert(sizeof(PxcZaCMembers) == 25 * 4);
// Seventeen exchanged members plus m_stopMode and m_scanDirection, which have no row in CPxcZa.
static_assert(sizeof(PxcZaMembers) == 19 * 4);
static_assert(sizeof(SisecmMembers) == 23 * 4);
static_assert(sizeof(ZcccZaCMembers) == 11 * 4);
// Fifteen exchanged members plus m_createNewPattern. Both CSpcZaC and CSpcZaB list these sixteen
// names.
static_assert(sizeof(SpcZaCMembers) == 16 * 4);
static_assert(sizeof(ScZaMembers) == 15 * 4);
static_assert(sizeof(QcmMembers) == 2 * 4);
static_assert(sizeof(LvdtMembers) == 5 * 4);
static_assert(sizeof(SmplMembers) == 14 * 4);
static_assert(sizeof(SonicKiBMembers) == 8 * 4);

// Turns a control into the one-line text the sheets are written in: kind, id, caption, then any
// list items in braces and any hidden or disabled marks in brackets. Changing the format here
// means changing every sheet, since whole lines are compared.
std::string Describe(const plat::ControlTemplate& control)
{
    const std::string id = std::to_string(control.id);
    std::string text;
    switch (control.kind) {
    case plat::ControlKind::Edit:
        text = "edit " + id + " " + control.label;
        break;
    case plat::ControlKind::ComboDropList:
        text = "combo " + id + " " + control.label;
        break;
    case plat::ControlKind::CheckBox:
        text = "check " + id + " " + control.label;
        break;
    case plat::ControlKind::RadioButton:
        text = "radio " + id + " " + control.label;
        break;
    // A group box is described by its caption alone, so the sheets give no id for it and a
    // difference in the id does not show.
    case plat::ControlKind::GroupBox:
        text = "group " + control.label;
        break;
    // An id is printed only if it is neither the static id nor 3000 or above. Label 432 therefore
    // reads "label 432 X Tilt Ratio: ", while the sweep heading of CSisecm reads just "label
    // Sweep:".
    case plat::ControlKind::Label:
        // Captions that no code addresses carry ids of the form's own (from 3000).
        text = control.id == plat::kIdStatic || control.id >= 3000 ? "label " + control.label
                                                                    : "label " + id + " " + control.label;
        break;
    // Default and ordinary push buttons give the same text, so the sheets do not say which button
    // is the default one.
    case plat::ControlKind::PushButton:
    case plat::ControlKind::DefaultButton:
        text = "button " + id + " " + control.label;
        break;
    // No sheet line begins with "other", so a control of a kind not handled above fails the
    // comparison and shows its id and caption in the message.
    default:
        text = "other " + id + " " + control.label;
    }
    // Fixed list items become part of the text, as in "combo 1378 Gain 0 {1|10}". The sensitivity
    // combos are listed without braces, which requires their templates to carry no items.
    if (!control.items.empty()) {
        std::string items;
        for (const std::string& item : control.items) {
            items += (items.empty() ? "" : "|") + item;
        }
        text += " {" + items + "}";
    }
    const bool hidden = (control.style & plat::kHidden) != 0;
    const bool disabled = (control.style & plat::kDisabled) != 0;
    // The marks always come in the order hidden, disabled, giving "[hidden]", "[disabled]" or
    // "[hidden, disabled]". A visible, enabled control gets no brackets, so a form that starts
    // hiding a control no longer matches its sheet.
    if (hidden || disabled) {
        text += std::string(" [") + (hidden ? "hidden" : "") + (hidden && disabled ? ", " : "") +
                (disabled ? "disabled" : "") + "]";
    }
    return text;
}

// Finds a class in the technique list by exact name. The result refers to the list's own entry
// rather than a copy; the span is only a view, so the reference does not depend on the local
// variable.
const TechniqueClassEntry& EntryOf(const std::string& name)
{
    const std::span<const TechniqueClassEntry> classes = TechniqueClasses();
    const auto entry = std::find_if(classes.begin(), classes.end(),
                                    [&](const TechniqueClassEntry& e) { return e.className == name; });
    // A name missing from the list throws, so callers can use the reference without a check and
    // GoogleTest reports the failure together with the name.
    if (entry == classes.end()) {
        throw std::invalid_argument("no technique class " + name);
    }
    return *entry;
}

// Joins the members as "name=value" with single spaces, in the order the dialog reports them,
// which is the form of the sheet's member string. A dialog without members gives an empty string.
std::string MembersOf(RegisteredDialog& dialog)
{
    std::string text;
    for (const auto& [name, value] : dialog.Members()) {
        text += (text.empty() ? "" : " ") + name + "=" + value;
    }
    return text;
}

// An empty fixture that only passes one sheet to the test as its parameter.
class ClassTable : public testing::TestWithParam<ClassSheet> {};

// Checks one class in three steps: the template, the exchange rows, and the members of a newly
// made dialog. Most checks use EXPECT so that one run shows all differences; ASSERT guards the
// places where going on would read out of range or through null.
TEST_P(ClassTable, TemplateExchangeAndMembersAreTheTablesOnes)
{
    const ClassSheet& sheet = GetParam();
    const TechniqueClassEntry& entry = EntryOf(sheet.name);
    EXPECT_EQ(entry.family, TechniqueFamily::StepTimeBaseAndProbe);
    const TechniqueTableFacts facts = entry.facts();
    const plat::DialogTemplate& shown = *facts.dialogTemplate;
    EXPECT_EQ(shown.id, sheet.idd);
    // Captions must match to the character, including the double space in the CSonicKiB caption.
    EXPECT_EQ(shown.caption, sheet.caption);
    std::vector<std::string> controls;
    for (const plat::ControlTemplate& control : shown.controls) {
        controls.push_back(Describe(control));
    }
    // Comparing the whole lists catches a missing, extra or moved control as well as a changed
    // caption.
    EXPECT_EQ(controls, sheet.controls);

    // Must stop the test on a mismatch, because the loop uses one index for both lists and would
    // run past the end of a shorter field list.
    ASSERT_EQ(facts.fields.size(), sheet.exchange.size());
    for (std::size_t i = 0; i < sheet.exchange.size(); ++i) {
        const ExchangeRow& row = sheet.exchange[i];
        const TechniqueFieldFacts& field = facts.fields[i];
        SCOPED_TRACE("exchange row " + std::to_string(i + 1) + ", control " + std::to_string(row.id));
        EXPECT_EQ(field.controlId, row.id);
        EXPECT_EQ(field.kind, row.kind);
        // Checks, combos and radios must report themselves as unbounded. Their zero bounds in the
        // sheet are mere defaults and are not compared.
        const bool bounded = row.kind == FieldKind::Real || row.kind == FieldKind::Integer;
        EXPECT_EQ(field.bounded, bounded);
        if (bounded) {
            // Exact equality of doubles: 3.276 has to come back as the same double, and a limit
            // that had passed through float would not be equal.
            EXPECT_EQ(field.minimum, row.minimum);
            EXPECT_EQ(field.maximum, row.maximum);
        }
    }

    // The registry is a separate lookup from EntryOf() and returns a pointer, so it is checked
    // before use. A class has to be present in both places to pass.
    const DialogClass* registered = FindDialogClass(sheet.name);
    ASSERT_NE(registered, nullptr);
    // The dialog is never opened here, so its members still hold what construction gave them.
    const std::unique_ptr<RegisteredDialog> dialog = registered->make();
    EXPECT_EQ(MembersOf(*dialog), sheet.members);
}

// GoogleTest requires parameter names to be unique and to consist of letters, digits and
// underscores, which the class names satisfy. It makes a single class selectable, for example with
// a filter ending in /CQcm.
std::string SheetName(const testing::TestParamInfo<ClassSheet>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(ScanningProbeAndSingle, ClassTable, testing::ValuesIn(Sheets()), SheetName);

// ---- Every bound: accepted on it, refused just outside ----

// A bound as the range prompt writes it: six significant digits, an exponent of three digits.
std::string PromptNumber(double value)
{
    // %.6g changes to exponent form below 0.0001 and from 1000000 upwards. So 0.0001 and 100000
    // pass through unchanged, while 0.00001 is first written as 1e-05 and 2550000 as 2.55e+06.
    char text[64];
    std::snprintf(text, sizeof text, "%.6g", value);
    std::string written(text);
    const std::size_t e = written.find('e');
    if (e != std::string::npos) {
        // The character after the e is always a sign, since printf writes one even for positive
        // exponents. The rest are the exponent digits, at least two of them.
        const std::string sign = written.substr(e + 1, 1);
        std::string digits = written.substr(e + 2);
        // Pads with leading zeros to three digits: 1e-05 becomes 1e-005 and 2.55e+06 becomes
        // 2.55e+006. An exponent that already has three digits is left alone.
        while (digits.size() < 3) {
            digits = "0" + digits;
        }
        written = written.substr(0, e + 1) + sign + digits;
    }
    return written;
}

// Writes a value as text for an edit control. Nine significant digits are enough to identify any
// single-precision number, so the text keeps a bound apart from the value just outside it. Small
// values go in with an exponent, such as 5e-12.
std::string Typed(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}

struct BoundTry {
    std::string typed;
    bool accepted;
};

// Outside a real bound by a margin that single precision keeps apart from it.
double JustOutside(double bound, int direction)
{
    // The margin is a thousandth of the bound but at least 0.000001, so a bound of zero also gets
    // a value beyond it. An upper bound of 10 gives 10.01 and a lower bound of 0.0001 gives
    // 0.000099. For tiny bounds the floor dominates: below 5e-12 the value tried is about
    // -0.000001.
    return bound + direction * std::max(std::fabs(bound) * 1e-3, 1e-6);
}

// What one attempt left behind. Focus and selection are recorded only if OK was refused; after an
// accepted entry they keep their defaults and say nothing about the dialog.
struct Outcome {
    int result = 0;
    std::vector<std::string> prompts;
    int focus = 0;
    bool wholeTextSelected = false;
};

// Opens the class with every other bounded field on its minimum, types into one field and presses
// OK; a refused dialog is then cancelled.
Outcome TypeAndPressOk(const std::string& className, int controlId, const std::string& typed)
{
    const TechniqueClassEntry& entry = EntryOf(className);
    const TechniqueTableFacts facts = entry.facts();
    const std::unique_ptr<plat::Dialog> dialog = entry.create();
    Outcome outcome;
    // Has to exist before DoModal() runs, so that prompts raised while the dialog is open are
    // recorded, and is read only after the dialog has closed.
    PromptRecorder prompts;
    // The script is filed under the template id and must be in place before DoModal(), which plays
    // it. The lambda holds references to locals of this function; that works because the dialog
    // opens and closes before the function returns.
    TestDialogs().Script(facts.dialogTemplate->id, plat::HeadlessDialogScript().Run([&](plat::Dialog& open) {
        // The members start at zero, which many ranges exclude, the quiet time from 1 to 100000
        // for one. Without valid text in the other fields, OK could be refused because of one of
        // them rather than the field under test.
        for (const TechniqueFieldFacts& field : facts.fields) {
            if (field.bounded) {
                open.SetText(field.controlId, Typed(field.minimum));
            }
        }
        // Comes after the loop because the loop also fills this field with its minimum, which
        // would otherwise overwrite the text being tried.
        open.SetText(controlId, typed);
        open.UserClick(plat::kIdOk);
        // A dialog still open after OK has refused the entry. Focus and selection are read now,
        // before Cancel closes it.
        if (!open.IsEnded()) {
            outcome.focus = open.FocusId();
            const plat::DialogControl& control = open.Control(controlId);
            // The whole text counts as selected when the selection runs from 0 to the length of
            // the control's current text, so that typing replaces the refused entry.
            outcome.wholeTextSelected = control.selectionStart == 0 &&
                                        control.selectionEnd == static_cast<int>(control.text.size());
            // Ends the modal loop for a refused entry; DoModal() then returns the Cancel id, which
            // is how the caller tells refusal from acceptance.
            open.UserClick(plat::kIdCancel);
        }
    }));
    outcome.result = dialog->DoModal();
    outcome.prompts = prompts.Prompts();
    return outcome;
}

// Makes four attempts for each Real and Integer row of every sheet, each with a new dialog, so no
// attempt inherits text or members from the one before.
TEST(ScanningProbeBounds, EveryBoundIsAcceptedOnItAndRefusedJustOutsideWithTheRangePrompt)
{
    for (const ClassSheet& sheet : Sheets()) {
        for (const ExchangeRow& row : sheet.exchange) {
            const bool real = row.kind == FieldKind::Real;
            if (!real && row.kind != FieldKind::Integer) {
                continue;
            }
            // Gives, for example, "Enter a number between 0.0002 and 50." for the CQcm sample
            // interval and "Enter an integer between 16 and 65536." for the CSmpl point count.
            // Only real bounds go through PromptNumber() with its three-digit exponent.
            const std::string prompt = std::string("Enter ") + (real ? "a number" : "an integer") + " between " +
                                       (real ? PromptNumber(row.minimum) : Typed(row.minimum)) + " and " +
                                       (real ? PromptNumber(row.maximum) : Typed(row.maximum)) + ".";
            // Both bounds first, then a value beyond each. The integer row 1 to 100 tries 1, 100,
            // 0 and 101; the real row 0.0001 to 10 tries 0.0001, 10, 0.000099 and 10.01.
            const std::vector<BoundTry> tries{
                {Typed(row.minimum), true},
                {Typed(row.maximum), true},
                {Typed(real ? JustOutside(row.minimum, -1) : row.minimum - 1), false},
                {Typed(real ? JustOutside(row.maximum, +1) : row.maximum + 1), false},
            };
            for (const BoundTry& attempt : tries) {
                // The loops cover many fields in a single test, so a failure needs the class, the
                // control and the typed text to be traced.
                SCOPED_TRACE(std::string(sheet.name) + " control " + std::to_string(row.id) + " typed " +
                             attempt.typed);
                const Outcome outcome = TypeAndPressOk(sheet.name, row.id, attempt.typed);
                if (attempt.accepted) {
                    EXPECT_EQ(outcome.result, plat::kIdOk);
                    // An accepted bound must raise no prompt at all; checking the result alone
                    // would not show a message that appeared before the dialog closed.
                    EXPECT_EQ(outcome.prompts, std::vector<std::string>{});
                } else {
                    EXPECT_EQ(outcome.result, plat::kIdCancel);
                    // Requires exactly one prompt with the full expected wording, so a second
                    // message, for instance one raised while cancelling, fails too.
                    EXPECT_EQ(outcome.prompts, std::vector<std::string>{prompt});
                    // Every other bounded field holds its minimum, so the focus has to return to
                    // the field that was typed into.
                    EXPECT_EQ(outcome.focus, row.id);
                    EXPECT_TRUE(outcome.wholeTextSelected);
                }
            }
        }
    }
}

TEST(ScanningProbeBounds, RandomTextEndsInAStandardPromptOrValuesWithinBounds)
{
    // The fixed seed repeats the same sequence in every run, so a failure can be reproduced. One
    // generator serves all sheets in turn, so adding or moving a sheet changes the text that later
    // ones receive.
    std::mt19937 random(20261215);
    for (const ClassSheet& sheet : Sheets()) {
        // The helper returns its findings as strings, and an empty list means success. EXPECT lets
        // the remaining sheets run after a failure, and the class name appended to the message
        // shows which dialog it concerns.
        EXPECT_EQ(TypeRandomTextAndPressOk(EntryOf(sheet.name), random, 30), std::vector<std::string>{}) << sheet.name;
    }
}

}  // namespace
