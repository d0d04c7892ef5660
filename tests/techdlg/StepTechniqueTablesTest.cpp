// The chronoamperometry, chronocoulometry, multi-potential steps and special step functions dialogs
// of the other series against their tables as the documentation gives them: template, exchange
// order, members and their defaults, and every bound accepted at the bound and refused just outside.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/techdlg/DocumentedClassTable.h"

namespace {

using namespace documented;


// The electrode block's ids, transcribed here apart from the program's.
const int kOn[7] = {521, 524, 525, 526, 527, 528, 530};
// Runs parallel to the other id arrays here: index 0 is electrode 2 and index 6 is electrode 8. A
// change of order in one of them breaks the pairing.
const int kStep[7] = {1199, 1200, 1201, 1202, 1203, 1204, 1205};
const int kPotential[7] = {522, 535, 532, 523, 536, 533, 529};
// In the order of the group captions, so 514 belongs to electrode 6 and 515 to electrode 7. The
// exchange pairs these two with the member positions differently, see ElectrodeCombos.
const int kCombo[7] = {510, 511, 512, 513, 514, 515, 516};

// Builds the seven groups for electrodes 2 to 8. The first `full` of them carry potential,
// sensitivity, On and Step; the others have AC coupling and gain boxes with On. Callers pass 7 for
// the eight-electrode dialogs and 3 for the four-channel ones.
Controls ElectrodeGroups(int full)
{
    Controls controls;
    for (int e = 0; e < 7; ++e) {
        controls.push_back("[Electrode " + std::to_string(e + 2) + "]");
        if (e < full) {
            controls.insert(controls.end(), {std::to_string(kPotential[e]) + " Potential (V)",
                                             std::to_string(kCombo[e]) + " Sensitivity (A/V)",
                                             std::to_string(kOn[e]) + " On", std::to_string(kStep[e]) + " Step"});
        } else {
            // Numbers the reduced groups from 0: with three full groups, index 3 is electrode 5
            // and gets 1701 and 1697, and index 6 gets 1704 and 1700. This needs `full` to be at
            // least 3, or the ids would start too low.
            const int pair = e - 3;
            controls.insert(controls.end(), {std::to_string(1701 + pair) + " AC Coupling",
                                             std::to_string(1697 + pair) + " Gain 10", std::to_string(kOn[e]) + " On"});
        }
    }
    return controls;
}

// The potential's id is a parameter because it differs by technique: 534 in the chronoamperometry
// and chronocoulometry dialogs, 541 in the multi-potential steps.
Controls AllGroup(int allPotential)
{
    return {"[Channel 2-8 All ]", std::to_string(allPotential) + " E2-8 (V):", "1760 ^", "517 Sensitivity (A/V):",
            "531 On", "1206 Step"};
}

// The caption of the box varies, "Step Mode" for chronoamperometry and "Scan Mode" for the others,
// while the two buttons stay the same.
Controls ModeGroup(const std::string& box)
{
    return {"[" + box + "]", "201 Simultaneous", "202 Sequential"};
}

// The seven On boxes come first and the Step boxes after them, in two loops, because the result is
// an exchange order. The On boxes number seven even where just three electrodes have a Step box.
Fields ElectrodeChecks(int steps)
{
    Fields fields;
    for (int e = 0; e < 7; ++e) {
        fields.push_back(C(kOn[e], Element("m_electrodeOn", e)));
    }
    for (int e = 0; e < steps; ++e) {
        fields.push_back(C(kStep[e], Element("m_electrodeStep", e)));
    }
    return fields;
}

// Electrode 7 (515) at position 4, electrode 6 (514) at position 5.
Fields ElectrodeCombos(int count)
{
    // Swapped against kCombo at positions 4 and 5, so an array of 0,1,2,3,4,5,6 shows 4 in control
    // 515. With a count of 3 the swap is not reached.
    const int eight[7] = {510, 511, 512, 513, 515, 514, 516};
    Fields fields;
    for (int e = 0; e < count; ++e) {
        fields.push_back(L(eight[e], Element("m_electrodeSensIndex", e)));
    }
    return fields;
}

// One bound serves both signs, so a bound of 2 gives the range -2 to 2 for each electrode.
Fields ElectrodePotentials(int count, double bound)
{
    Fields fields;
    for (int e = 0; e < count; ++e) {
        fields.push_back(R(kPotential[e], Element("m_electrodeE", e), -bound, bound));
    }
    return fields;
}

// Fields of the group for all electrodes. The eight-electrode tables append them last, after E1 On
// and the independent cell.
Fields AllFields(int allPotential, double bound)
{
    return {C(531, "m_allOn"), C(1206, "m_allStep"), L(517, "m_allSensIndex"), R(allPotential, "m_allE", -bound, bound)};
}

// The two boxes of a pair follow each other here, coupling then gain, unlike the On and Step
// boxes. Pairs 0 to 3 belong to electrodes 5 to 8.
Fields Couplings()
{
    Fields fields;
    for (int pair = 0; pair < 4; ++pair) {
        fields.push_back(C(1701 + pair, Element("m_acCoupling", pair)));
        fields.push_back(C(1697 + pair, Element("m_gain10", pair)));
    }
    return fields;
}

// A step id of 0 means that the group has no Step box. CCaYu also passes 0, because its box 1233
// stands behind the buttons and is listed in afterHelp.
Controls SecondElectrode(int stepId)
{
    Controls controls{"[Electrode 2]", "522 Potential (V)", "510 Sensitivity (A/V)", "521 On"};
    if (stepId != 0) {
        controls.push_back(std::to_string(stepId) + " Step");
    }
    return controls;
}

// ---- Chronoamperometry ----

const Controls kCaCommon{"134 Init E (V)",        "149 High E (V)",           "150 Low E (V)",
                         "436 Initial Step Polarity", "128 Number of Steps",   "152 Pulse Width (sec)",
                         "138 Sample Interval (sec)", "139 Quiet Time (sec)", "321 Sensitivity (A/V)"};

// One chronoamperometry dialog with a single or a second electrode. The rows differ in bounds,
// exchange order and extra controls; CaTable adds what they have in common.
struct CaRow {
    const char* name;
    int idd;
    // Null stands for the usual caption, "Chronoamperometry Parameters".
    const char* caption;
    const char* order;  // ids, "V" for 128 149 134 150 152 139 138
    // Bound for both signs of the three potentials, and of the second electrode's potential where
    // there is one.
    double e;
    int steps;
    // Just the lower bound varies; the upper one is 1000 in every row.
    double pulseFrom;
    double intervalFrom;
    double intervalTo;
    // Controls that stand after the common ones and before the buttons; afterHelp holds those
    // behind the buttons.
    Controls further;
    Controls afterHelp;
    // True when the class has an m_sensList member, which belongs to no control and is therefore
    // listed apart from the exchange.
    bool selector;
};

// Turns an id from the order string into its field, with the row's bounds filled in. A new id
// needs a case of its own, because the default branch takes any other number for the second
// electrode's step box.
Field CaField(int id, const CaRow& row)
{
    switch (id) {
    case 1062: return C(1062, "m_auxRecording");
    case 1113: return C(1113, "m_qcmOn");
    case 128: return I(128, "m_steps", 1, row.steps);
    case 149: return R(149, "m_highE", -row.e, row.e);
    case 134: return R(134, "m_initE", -row.e, row.e);
    case 150: return R(150, "m_lowE", -row.e, row.e);
    case 152: return R(152, "m_pulseWidth", row.pulseFrom, 1000);
    case 139: return R(139, "m_quietTime", 0, 100000);
    case 138: return R(138, "m_sampleInterval", row.intervalFrom, row.intervalTo);
    case 436: return L(436, "m_polarityIndex");
    case 321: return L(321, "m_sensIndex");
    case 521: return C(521, "m_e2On");
    case 510: return L(510, "m_sens2Index");
    case 522: return R(522, "m_e2", -row.e, row.e);
    default: return C(id, "m_e2Scan");  // 538, 1233
    }
}

// Shared by the rows with this exact wording. Rows with another threshold or spelling write their
// text out, since the caption is part of what is compared.
const char* const kAux005 = "1062 Auxiliary Signal Recording When Sample Interval >= 0.005 s";

// After the order come the potential bound, the highest number of steps, the lowest pulse width,
// and the lowest and highest sample interval. For CCaKi that is -10 to 10 V, 1 to 2 steps, a pulse
// from 0.0001 s and an interval from 0.000003 to 10 s.
const CaRow kCaRows[] = {
    {"CCaKiC", 632, nullptr, "1062 V 436 321", 10, 320, 0.0001, 0.000001, 10, {kAux005}, {}, true},
    {"CCaZi", 453, nullptr, "V 436 321", 10, 320, 0.001, 0.00002, 10, {}, {}, false},
    {"CCaZiA", 598, nullptr, "436 321 V 1062", 10, 320, 0.0001, 0.000005, 10,
     {"1062 Auxiliary Signal Recording When Sample Inteval >= 0.005 s"}, {}, false},
    {"CCaZo", 478, nullptr, "V 436 321", 2, 320, 0.001, 0.00005, 5, {}, {}, false},
    {"CCaKa", 365, nullptr, "436 321 V 1113", 10, 320, 0.0001, 0.000005, 10,
     {"1113 QCM On When Sample Interval >= 0.001 s"}, {}, false},
    {"CCaKaA", 584, nullptr, "436 321 V 1113 1062", 10, 320, 0.0001, 0.000005, 10,
     {kAux005, "1113 QCM On When Sample Interval >= 0.005 s"}, {}, false},
    {"CCaKaB", 776, nullptr, "1062 V 436 321 1113", 10, 320, 0.0001, 0.000001, 10,
     {kAux005, "1113 QCM On When Sample Interval >= 0.005 s"}, {}, false},
    {"CCaKi", 138, nullptr, "V 321 436", 10, 2, 0.0001, 0.000003, 10, {}, {}, false},
    {"CCaKiA", 333, nullptr, "1062 V 436 321", 10, 320, 0.0001, 0.000002, 10,
     {"1062 Auxiliary Signal Recording When Sample Interval >= 0.01 s"}, {}, false},
    {"CCaKiB", 526, nullptr, "1062 V 436 321", 10, 320, 0.0001, 0.0000004, 10, {kAux005}, {}, false},
    {"CCaKu", 183, nullptr, "V 436 321", 2, 2, 0.1, 0.005, 10, {}, {}, false},
    {"CCaZa", 299, nullptr, "V 436 321", 3.275, 320, 0.1, 0.005, 10, {}, {}, false},
    {"CCaYiB", 556, nullptr, "1062 V 436 321", 10, 320, 0.001, 0.00002, 10, {kAux005}, {}, false},
    {"CCaYu", 479, "Cheonoamperometry Parameters", "521 436 321 510 128 522 149 134 150 152 139 138 1233", 2, 320,
     0.001, 0.00005, 5, SecondElectrode(0), {"1233 Step"}, false},
    {"CCaKo", 182, nullptr, "128 522 149 134 150 152 139 138 521 436 321 510", 10, 2, 0.0001, 0.000003, 10,
     SecondElectrode(0), {}, false},
    {"CCaKoA", 349, nullptr, "1062 521 128 522 149 134 150 152 139 138 436 321 510", 10, 320, 0.0001, 0.000002, 10,
     SecondElectrode(0) + Controls{"1062 Auxiliary Signal Recording if Sample Interval >= 0.01 s"}, {}, false},
    {"CCaKoB", 527, nullptr, "1062 V 436 321 521 510 522 538", 10, 320, 0.0001, 0.0000004, 10,
     SecondElectrode(538) + Controls{kAux005}, {}, false},
    {"CCaKoC", 634, nullptr, "1062 V 436 321 521 510 522 538", 10, 320, 0.0001, 0.000001, 10,
     SecondElectrode(538) + Controls{kAux005}, {}, true},
    {"CCaYe", 370, nullptr, "521 436 321 510 128 522 149 134 150 152 139 138", 2, 2, 0.1, 0.005, 10,
     SecondElectrode(0), {}, false},
    {"CCaYo", 502, "Parameters for Chronoamperometry", "V 436 321 521 510 522 538", 3.275, 320, 0.1, 0.005, 10,
     SecondElectrode(538), {}, false},
    {"CCaYoB", 557, nullptr, "1062 V 436 321 521 510 522 538", 10, 320, 0.001, 0.00002, 10,
     SecondElectrode(538) + Controls{kAux005}, {}, false},
};

// Builds the expected table from one row: the template from the common and extra controls, the
// exchange list by reading the order string. "1062 V 436 321" becomes ten fields: 1062, the seven
// that V stands for, then 436 and 321.
ClassTable CaTable(const CaRow& row)
{
    ClassTable table{row.name, row.idd, row.caption != nullptr ? row.caption : "Chronoamperometry Parameters",
                     kCaCommon + row.further + kButtons + row.afterHelp, {}, {}};
    std::string order = row.order;
    std::size_t at = 0;
    while (at < order.size()) {
        std::size_t end = order.find(' ', at);
        // The last token has no blank after it, so it ends with the string.
        end = end == std::string::npos ? order.size() : end;
        const std::string token = order.substr(at, end - at);
        if (token == "V") {
            // The run of fields that many rows share; rows that do not use V spell out their
            // order.
            for (const int id : {128, 149, 134, 150, 152, 139, 138}) {
                table.exchange.push_back(CaField(id, row));
            }
        } else {
            // Tokens must be numbers parted by one blank: a second blank would give an empty
            // token, on which stoi throws.
            table.exchange.push_back(CaField(std::stoi(token), row));
        }
        // Steps over the blank. After the last token this lies beyond the size, which ends the
        // loop.
        at = end + 1;
    }
    if (row.selector) {
        table.trailing.push_back({"m_sensList", "1"});
    }
    return table;
}

// Limits in which the two eight-electrode dialogs of a technique differ. The callers fill it by
// position in braces, so the order of the members matters.
struct MultiElectrodeBounds {
    int steps;
    // For the first electrode's potentials; electrodeE below is for electrodes 2 to 8. In CCaZe
    // these are 3.276 and 2, so 2.5 is refused for another electrode but allowed for the first.
    double e;
    double electrodeE;
    double pulseFrom;
    double intervalFrom;
};

// Differs from the single-electrode rows in more than the added electrodes: the sample interval
// may go up to 50 and is exchanged before the pulse width. The mode group has one field, under the
// id of its first button, so 202 does not appear in the exchange.
ClassTable CaEightElectrodes(const char* name, int idd, const char* caption, bool cell, MultiElectrodeBounds b)
{
    const Controls cellBox = cell ? Controls{"1449 Independent Cell"} : Controls{};
    Fields exchange = ElectrodeChecks(7) + Fields{L(436, "m_polarityIndex"), L(321, "m_sensIndex")} +
                      ElectrodeCombos(7) + Fields{I(128, "m_steps", 1, b.steps)} +
                      ElectrodePotentials(7, b.electrodeE) +
                      Fields{R(149, "m_highE", -b.e, b.e), R(134, "m_initE", -b.e, b.e), R(150, "m_lowE", -b.e, b.e),
                             R(139, "m_quietTime", 0, 100000), R(138, "m_sampleInterval", b.intervalFrom, 50),
                             R(152, "m_pulseWidth", b.pulseFrom, 1000), {201, "m_scanMode", Kind::Radio},
                             C(1012, "m_e1On")};
    // The cell's field has to follow E1 On and precede the group for all electrodes, so it is
    // added here, before AllFields is appended in the return.
    if (cell) {
        exchange.push_back(C(1449, "m_independentCell"));
    }
    return {name,
            idd,
            caption,
            kCaCommon + Controls{"1012 E1 On"} + cellBox + ModeGroup("Step Mode") + ElectrodeGroups(7) + AllGroup(534) +
                kButtons,
            exchange + AllFields(534, b.electrodeE),
            {}};
}

// Electrodes 2 to 4 have full groups, and electrodes 5 to 8 contribute an On box with coupling and
// gain. There is no group for all electrodes; the coupling and gain fields end the exchange
// instead. The independent cell stands after the electrode groups in the template, not before them
// as in CCaZeA.
ClassTable CaFourChannels()
{
    return {"CCaZu",
            841,
            "Chronoamperometry Parameters",
            kCaCommon + Controls{"1012 E1 On"} + ElectrodeGroups(3) + Controls{"1449 Independent Cell"} +
                ModeGroup("Step Mode") + kButtons,
            ElectrodeChecks(3) + Fields{L(436, "m_polarityIndex"), L(321, "m_sensIndex")} + ElectrodeCombos(3) +
                Fields{I(128, "m_steps", 1, 320)} + ElectrodePotentials(3, 10) +
                Fields{R(149, "m_highE", -10, 10), R(134, "m_initE", -10, 10), R(150, "m_lowE", -10, 10),
                       R(139, "m_quietTime", 0, 100000), R(138, "m_sampleInterval", 0.000001, 50),
                       R(152, "m_pulseWidth", 0.0001, 1000), {201, "m_scanMode", Kind::Radio}, C(1012, "m_e1On"),
                       C(1449, "m_independentCell")} +
                Couplings(),
            {}};
}

// ---- Chronocoulometry ----

Controls CcCommon(const std::string& sensitivityLabel)
{
    // The label is passed in because the dialogs whose lists also hold C/V entries say
    // "Sensitivity (C or A/V)".
    return {"134 Init E (V)",        "135 Final E (V)",       "128 Number of Steps", "152 Pulse Width (sec)",
            "138 Sample Interval (sec)", "139 Quiet Time (sec)", "321 " + sensitivityLabel};
}

// One single-electrode chronocoulometry dialog. The order is a plain list of ids here, since each
// dialog has just seven fields.
struct CcRow {
    const char* name;
    int idd;
    const char* caption;
    const char* sensitivityLabel;
    std::vector<int> order;
    int steps;
    double e;
    double pulseFrom;
    double intervalFrom;
    const char* selectorDefault;  // null: no selector
};

// The order shared by the rows that do not give their own. CCcKo and CCcKoA differ, which decides
// the message when two values are wrong: the reference order reaches 134 before 152, CCcKoA
// reaches it last.
const std::vector<int> kCcReference{128, 135, 134, 152, 139, 138, 321};

const CcRow kCcRows[] = {
    {"CCcZi", 455, "Chronocoulometry Parameters", "Sensitivity (A/V)", kCcReference, 320, 10, 0.001, 0.00002, nullptr},
    {"CCcZo", 486, "Chronocoulometry Parameters", "Sensitivity (A/V)", kCcReference, 320, 2, 0.001, 0.00005, nullptr},
    {"CCcKi", 139, "Chronocoulometry Parameters", "Sensitivity (A/V)", kCcReference, 2, 10, 0.0001, 0.000003, nullptr},
    {"CCcKiA", 334, "Chronocoulometry Parameters", "Sensitivity (A/V)", kCcReference, 320, 10, 0.0001, 0.000002, "0"},
    {"CCcKiB", 513, "Parameters for Chronocoulometry", "Sensitivity (C or A/V)", kCcReference, 320, 10, 0.0001,
     0.000002, nullptr},
    {"CCcKiC", 633, "Chronocoulometry Parameters", "Sensitivity (C or A/V)", kCcReference, 320, 10, 0.0001, 0.000001,
     "1"},
    {"CCcKo", 185, "Chronocoulometry Parameters", "Sensitivity (A/V)", {135, 134, 152, 139, 138, 128, 321}, 2, 10,
     0.0001, 0.000003, nullptr},
    {"CCcKoA", 351, "Chronocoulometry Parameters", "Sensitivity (A/V)", {321, 128, 135, 152, 139, 138, 134}, 320, 10,
     0.0001, 0.000002, nullptr},
    {"CCcKu", 184, "Chronocoulometry Parameters", "Sensitivity (A/V)", kCcReference, 2, 2, 0.1, 0.005, nullptr},
    {"CCcZa", 308, "Chronocoulometry Parameters", "Sensitivity (A/V)", kCcReference, 2, 3.275, 0.1, 0.005, nullptr},
    {"CCcZaB", 558, "Chronocoulometry Parameters", "Sensitivity (C or A/V)", kCcReference, 320, 10, 0.001, 0.00002,
     nullptr},
};

// Counterpart of CaField. The default branch is meant for 321, so an id without a case would
// silently become the sensitivity list.
Field CcField(int id, int steps, double e, double pulseFrom, double intervalFrom, double intervalTo)
{
    switch (id) {
    case 128: return I(128, "m_steps", 1, steps);
    case 135: return R(135, "m_finalE", -e, e);
    case 134: return R(134, "m_initE", -e, e);
    case 152: return R(152, "m_pulseWidth", pulseFrom, 1000);
    case 139: return R(139, "m_quietTime", 0, 100000);
    case 138: return R(138, "m_sampleInterval", intervalFrom, intervalTo);
    default: return L(321, "m_sensIndex");
    }
}

ClassTable CcTable(const CcRow& row)
{
    ClassTable table{row.name, row.idd, row.caption, CcCommon(row.sensitivityLabel) + kButtons, {}, {}};
    for (const int id : row.order) {
        // The upper sample interval is 10 in these rows.
        table.exchange.push_back(CcField(id, row.steps, row.e, row.pulseFrom, row.intervalFrom, 10));
    }
    // The default is kept as text because it is not the same for both classes with a selector: "0"
    // for CCcKiA and "1" for CCcKiC.
    if (row.selectorDefault != nullptr) {
        table.trailing.push_back({"m_sensList", row.selectorDefault});
    }
    return table;
}

// Follows the pattern of CaEightElectrodes without the polarity list and with a final potential in
// place of the high and low ones. The initial potential is exchanged before the final one, the
// reverse of kCcReference.
ClassTable CcEightElectrodes(const char* name, int idd, const char* caption, bool cell, MultiElectrodeBounds b)
{
    const Controls cellBox = cell ? Controls{"1449 Independent Cell"} : Controls{};
    Fields exchange = ElectrodeChecks(7) + Fields{L(321, "m_sensIndex")} + ElectrodeCombos(7) +
                      Fields{I(128, "m_steps", 1, b.steps)} + ElectrodePotentials(7, b.electrodeE) +
                      Fields{R(134, "m_initE", -b.e, b.e), R(135, "m_finalE", -b.e, b.e),
                             R(139, "m_quietTime", 0, 100000), R(138, "m_sampleInterval", b.intervalFrom, 50),
                             R(152, "m_pulseWidth", b.pulseFrom, 1000), {201, "m_scanMode", Kind::Radio},
                             C(1012, "m_e1On")};
    // Added between E1 On and the fields for all electrodes, and left out for CCcZe, which has no
    // such box.
    if (cell) {
        exchange.push_back(C(1449, "m_independentCell"));
    }
    return {name,
            idd,
            caption,
            CcCommon("Sensitivity (A/V)") + Controls{"1012 E1 On"} + cellBox + ModeGroup("Scan Mode") +
                ElectrodeGroups(7) + AllGroup(534) + kButtons,
            exchange + AllFields(534, b.electrodeE),
            {}};
}

// Same layout as CaFourChannels: three full electrodes, seven On boxes, and the coupling and gain
// fields at the end.
ClassTable CcFourChannels()
{
    return {"CCcZu",
            842,
            "Chronocoulometry Parameters",
            CcCommon("Sensitivity (A/V)") + Controls{"1012 E1 On"} + ElectrodeGroups(3) +
                Controls{"1449 Independent Cell"} + ModeGroup("Scan Mode") + kButtons,
            ElectrodeChecks(3) + Fields{L(321, "m_sensIndex")} + ElectrodeCombos(3) + Fields{I(128, "m_steps", 1, 320)} +
                ElectrodePotentials(3, 10) +
                Fields{R(134, "m_initE", -10, 10), R(135, "m_finalE", -10, 10), R(139, "m_quietTime", 0, 100000),
                       R(138, "m_sampleInterval", 0.000001, 50), R(152, "m_pulseWidth", 0.0001, 1000),
                       {201, "m_scanMode", Kind::Radio}, C(1012, "m_e1On"), C(1449, "m_independentCell")} +
                Couplings(),
            {}};
}

// ---- Multi-potential steps and special step functions ----

const int kStepESetA[12] = {1076, 1077, 1080, 1084, 1088, 1092, 1094, 1097, 1099, 1101, 1103, 1105};
// Entry n is the time that goes with the potential at entry n of kStepESetA.
const int kStepTSetA[12] = {1072, 1075, 1081, 1085, 1089, 1093, 1096, 1098, 1100, 1102, 1104, 1106};
// Both sets agree for the first six steps and part after that. Some ids return in another role:
// 1096 is the time of step 7 in set A but the potential of step 12 in set B, so the sets must not
// be mixed.
const int kStepESetB[12] = {1076, 1077, 1080, 1084, 1088, 1092, 1078, 1079, 1083, 1087, 1091, 1096};
const int kStepTSetB[12] = {1072, 1075, 1081, 1085, 1089, 1093, 1073, 1082, 1086, 1090, 1094, 1097};

// Lists a heading, a potential and a time for each step. Up to six steps give the same ids in
// either set, so setB matters from the seventh step on.
Controls StepGroups(int count, bool setB, bool sampleWidths = false)
{
    Controls controls;
    for (int step = 0; step < count; ++step) {
        controls.push_back("[Step " + std::to_string(step + 1) + "]");
        controls.push_back(std::to_string(setB ? kStepESetB[step] : kStepESetA[step]) + " Step E (V)");
        controls.push_back(std::to_string(setB ? kStepTSetB[step] : kStepTSetA[step]) + " Step Time (s)");
        // Steps 2, 4 and 6 have a sample width. Their indexes 1, 3 and 5 halve to 0, 1 and 2,
        // which gives the ids 1211 to 1213.
        if (sampleWidths && step % 2 == 1) {
            controls.push_back(std::to_string(1211 + step / 2) + " Smpl Width (s)");
        }
    }
    return controls;
}

// Potentials alone, because the dialogs exchange them as a block before the times and not step by
// step.
Fields StepPotentials(int count, bool setB, double bound)
{
    Fields fields;
    for (int step = 0; step < count; ++step) {
        fields.push_back(R(setB ? kStepESetB[step] : kStepESetA[step], Element("m_stepE", step), -bound, bound));
    }
    return fields;
}

// The lower bound of step 1 (and of step 2 where `firstTwo`), 0 for the others.
Fields StepTimes(int count, bool setB, double firstFrom, bool firstTwo = false, double to = 10000)
{
    Fields fields;
    for (int step = 0; step < count; ++step) {
        // The conditional applies to the whole test on its left. CStepWa with a lower bound of 1
        // and firstTwo set gets 1, 1, 0, 0 and so on, so 0.5 s is refused in steps 1 and 2 while 0
        // s is accepted in step 3. CStepKiC gets 0.001 for step 1 alone.
        const double from = step == 0 || (firstTwo && step == 1) ? firstFrom : 0;
        fields.push_back(R(setB ? kStepTSetB[step] : kStepTSetA[step], Element("m_stepTime", step), from, to));
    }
    return fields;
}

// One multi-potential steps dialog without an electrode block. These rows have the same numeric
// bounds, so just the number of steps, the texts and the optional parts vary.
struct StepRow {
    const char* name;
    int idd;
    const char* caption;
    int steps;
    // A column of its own because CStepKiC writes a small s where the others have a capital one.
    const char* quietLabel;
    // Null where the class has no m_sensList member.
    const char* selectorDefault;
    bool secondElectrode;
};

const StepRow kStepRows[] = {
    {"CStepKiB", 536, "Multi-Potential Steps Parameters", 12, "Quiet Time (S)", "0", false},
    {"CStepKiC", 651, "Multi-Potential Steps Parameters", 12, "Quiet Time (s)", "1", false},
    {"CStepKoA", 509, "Multi-Potential Steps Parameters", 6, "Quiet Time (S)", nullptr, true},
    {"CStepZaB", 576, "Multi-Potental Steps Parameters", 12, "Quiet Time (S)", nullptr, false},
    {"CMps", 361, "Multi-Potential Steps Parameters", 6, "Quiet Time (S)", "0", false},
    {"CMpsZi", 465, "Multi-Potential Step Parameters", 6, "Quiet Time (S)", nullptr, false},
};

// Uses id set A throughout. Step 1 must last at least 0.001 s, while a later step may be 0.
ClassTable StepTable(const StepRow& row)
{
    ClassTable table{row.name,
                     row.idd,
                     row.caption,
                     StepGroups(row.steps, false) + Controls{"134 Init E (V)", "128 No. of Cycles", "1095 Smpl Intv (s)",
                                                             std::string("139 ") + row.quietLabel,
                                                             "321 Sensitivity (A/V)"} +
                         (row.secondElectrode ? SecondElectrode(0) : Controls{}) + kButtons,
                     Fields{I(128, "m_cycles", 1, 10000), R(134, "m_initE", -10, 10)} +
                         StepPotentials(row.steps, false, 10) + Fields{R(139, "m_quietTime", 0, 100000)} +
                         StepTimes(row.steps, false, 0.001) +
                         Fields{R(1095, "m_sampleInterval", 0.0001, 1), L(321, "m_sensIndex")},
                     {}};
    // The second electrode's fields come after the sensitivity list, at the end of the exchange.
    if (row.secondElectrode) {
        table.exchange = table.exchange + Fields{C(521, "m_e2On"), R(522, "m_e2", -10, 10), L(510, "m_sens2Index")};
    }
    if (row.selectorDefault != nullptr) {
        table.trailing.push_back({"m_sensList", row.selectorDefault});
    }
    return table;
}

// Shared by the dialogs with an electrode block, whose wording differs from the labels in
// StepTable, for example "Step S.I. (s)".
const Controls kBlockStepLabels{"134 Init E (V)", "128 Number of Cycles", "1095 Step S.I. (s)", "139 Quiet Time (S)",
                                "321 Sensitivity (A/V)"};

// The flag picks one of two dialogs. False gives six steps, 3.276 V for the first electrode and 2
// V for the others; true gives twelve steps with id set B and 10 V for both. In either case a step
// time of 0 is accepted from step 1 on.
ClassTable StepEightElectrodes(const char* name, int idd, const char* caption, bool za)
{
    const int steps = za ? 12 : 6;
    const double e = za ? 10 : 3.276;
    const double electrodeE = za ? 10 : 2;
    Fields exchange = ElectrodeChecks(7) + Fields{L(321, "m_sensIndex")} + ElectrodeCombos(7) +
                      ElectrodePotentials(7, electrodeE) + StepPotentials(steps, za, e) + StepTimes(steps, za, 0) +
                      Fields{R(134, "m_initE", -e, e), R(139, "m_quietTime", 0, 100000),
                             R(1095, "m_sampleInterval", za ? 0.0001 : 0.002, 1), I(128, "m_cycles", 1, 10000),
                             C(1012, "m_e1On")};
    // The mode is exchanged before the independent cell, although the template lists the cell
    // first. With the flag false the dialog has neither.
    if (za) {
        exchange = exchange + Fields{{201, "m_scanMode", Kind::Radio}, C(1449, "m_independentCell")};
    }
    return {name,
            idd,
            caption,
            StepGroups(steps, za) + kBlockStepLabels + Controls{"1012 E1 On"} + ElectrodeGroups(7) + AllGroup(541) +
                (za ? Controls{"1449 Independent Cell"} + ModeGroup("Scan Mode") : Controls{}) + kButtons,
            exchange + AllFields(541, electrodeE),
            {}};
}

// Twelve steps with id set B as in CStepZeA, but three full electrodes, no group for all
// electrodes, and the coupling and gain fields last.
ClassTable StepFourChannels()
{
    return {"CStepZu",
            851,
            "Multi-Potential Steps Parameters",
            StepGroups(12, true) + kBlockStepLabels + Controls{"1012 E1 On"} + ElectrodeGroups(3) +
                Controls{"1449 Independent Cell"} + ModeGroup("Scan Mode") + kButtons,
            ElectrodeChecks(3) + Fields{L(321, "m_sensIndex")} + ElectrodeCombos(3) + ElectrodePotentials(3, 10) +
                StepPotentials(12, true, 10) + StepTimes(12, true, 0) +
                Fields{R(134, "m_initE", -10, 10), R(139, "m_quietTime", 0, 100000),
                       R(1095, "m_sampleInterval", 0.0001, 1), I(128, "m_cycles", 1, 10000), C(1012, "m_e1On"),
                       {201, "m_scanMode", Kind::Radio}, C(1449, "m_independentCell")} +
                Couplings(),
            {}};
}

ClassTable StepEightChannels()
{
    Controls channels{"[Also apply to]"};
    Fields channelFields;
    for (int channel = 0; channel < 8; ++channel) {
        // Ids and captions count from different starts: index 0 is 1744 and CH1, index 7 is 1751
        // and CH8.
        channels.push_back(std::to_string(1744 + channel) + " CH" + std::to_string(channel + 1));
        channelFields.push_back(C(1744 + channel, Element("m_channelOn", channel)));
    }
    // The box for all channels has the next id, 1752, and is exchanged after the eight single
    // ones.
    channels.push_back("1752 All");
    channelFields.push_back(C(1752, "m_allChannels"));
    return {"CStepWa",
            889,
            "Parameters for Multi-Potential Steps",
            StepGroups(12, false) + Controls{"128 No. of Cycles", "1095 Smpl Intv (s)", "321 Sensitivity (A/V) :"} +
                channels + kButtons,
            Fields{I(128, "m_cycles", 1, 10000)} + StepPotentials(12, false, 5) + StepTimes(12, false, 1, true) +
                Fields{R(1095, "m_sampleInterval", 0.2, 500), L(321, "m_sensIndex")} + channelFields,
            {{"m_currentChannel", "0"}}};
}

// The step times end at 850 and the sample widths at 849.99. The widths are exchanged last, so a
// time of 851 in 1093 is reported before a width of 850 in 1211.
ClassTable SpecialSteps()
{
    Fields widths;
    for (int width = 0; width < 3; ++width) {
        // Zero is accepted as a width, as it is for the step times of this dialog.
        widths.push_back(R(1211 + width, Element("m_sampleWidth", width), 0, 849.99));
    }
    return {"CSstep",
            439,
            "Special Step Functions Paramteres",
            StepGroups(6, false, true) +
                Controls{"134 Init E (V)", "128 No. of Cycles", "139 Quiet Time (S)", "321 Sensitivity (A/V)"} +
                kButtons,
            Fields{I(128, "m_cycles", 10, 128000), R(134, "m_initE", -10, 10)} + StepPotentials(6, false, 10) +
                Fields{R(139, "m_quietTime", 0, 100000)} + StepTimes(6, false, 0, false, 850) +
                Fields{L(321, "m_sensIndex")} + widths,
            {}};
}

// Collects the tables of the four techniques for both suites below. A dialog missing here is
// tested by neither the table tests nor the bound tests.
std::vector<ClassTable> AllTables()
{
    std::vector<ClassTable> tables;
    for (const CaRow& row : kCaRows) {
        tables.push_back(CaTable(row));
    }
    // The braces give, in order, 32 steps, 3.276 V for the first electrode, 2 V for the others, a
    // pulse from 0.0002 s and a sample interval from 0.00002 s.
    tables.push_back(CaEightElectrodes("CCaZe", 435, "Parameters for Chronoamperometry", false,
                                       {32, 3.276, 2, 0.0002, 0.00002}));
    tables.push_back(
        CaEightElectrodes("CCaZeA", 683, "Chronoamperometry Parameters", true, {320, 10, 10, 0.0001, 0.000001}));
    tables.push_back(CaFourChannels());
    for (const CcRow& row : kCcRows) {
        tables.push_back(CcTable(row));
    }
    tables.push_back(CcEightElectrodes("CCcZe", 436, "Parameters for Chronocoulometry", false,
                                       {32, 3.276, 2, 0.001, 0.00002}));
    tables.push_back(
        CcEightElectrodes("CCcZeA", 684, "Chronocoulometry Parameters", true, {320, 10, 10, 0.0001, 0.000001}));
    tables.push_back(CcFourChannels());
    for (const StepRow& row : kStepRows) {
        tables.push_back(StepTable(row));
    }
    tables.push_back(StepEightElectrodes("CStepZe", 445, "Parameters for Multi-Potential Steps", false));
    tables.push_back(StepEightElectrodes("CStepZeA", 692, "Multi-Potential Steps Parameters", true));
    tables.push_back(StepFourChannels());
    tables.push_back(StepEightChannels());
    tables.push_back(SpecialSteps());
    return tables;
}

class StepTechniqueTable : public testing::TestWithParam<ClassTable> {};

TEST_P(StepTechniqueTable, TemplateAsDocumented)
{
    ExpectTemplateAsDocumented(GetParam());
}

// Covers the fields in the order of the table, so moving an entry in a row's order changes what is
// expected.
TEST_P(StepTechniqueTable, ExchangeOrderAndBoundsAsDocumented)
{
    ExpectExchangeAsDocumented(GetParam());
}

// Besides the members behind controls this takes in the trailing ones, such as m_sensList with its
// default.
TEST_P(StepTechniqueTable, MembersDeclaredInExchangeOrderWithTheirDefaults)
{
    ExpectMembersAsDocumented(GetParam());
}

// The class name becomes the test name, so a table's name must occur once in AllTables and hold
// just letters, digits or underscores, as the test library demands.
INSTANTIATE_TEST_SUITE_P(Classes, StepTechniqueTable, testing::ValuesIn(AllTables()),
                         [](const testing::TestParamInfo<ClassTable>& info) { return info.param.name; });

// Has one bound as its parameter and not a whole table, so a wrong limit fails under its own test
// name.
class StepTechniqueBound : public testing::TestWithParam<BoundCase> {};

TEST_P(StepTechniqueBound, AcceptedAtTheBoundRefusedJustOutside)
{
    ExpectBoundAcceptedAtRefusedOutside(GetParam());
}

// BoundCases turns the same tables into the single cases, so a limit changed in a row above is
// tested at its new value without further edits.
INSTANTIATE_TEST_SUITE_P(Fields, StepTechniqueBound, testing::ValuesIn(BoundCases(AllTables())), BoundCaseName);

}  // namespace
