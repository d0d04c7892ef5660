// The impedance - potential and - time, electrochemical noise, chronopotentiometry, current ramp and
// multi-current steps dialogs of the other series against their tables as the documentation gives
// them, and what they do with typed values, list selectors and clicks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/techdlg/DocumentedClassTable.h"

namespace {

using namespace documented;
using Members = std::vector<std::pair<std::string, std::string>>;
using documented::operator+;

// A whole group stands under the id of its first button: 201 covers 201 to 203 in the noise
// dialog. No bounds are given, as the value is a position in the group.
Field Radio(int id, std::string member)
{
    return {id, std::move(member), Kind::Radio};
}

// Takes the left list by value, so the caller's list stays as it was. Being declared in this
// namespace, it would hide the operator+ overloads that the using-directive makes visible, which
// is why they are also named in a using-declaration above.
Members operator+(Members a, const Members& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// ---- Impedance - potential and impedance - time ----

ClassTable ImpedancePotential(const char* name, int idd, double amplitudeTo, bool bias)
{
    // The number in front of each label is the control's id. This list follows the dialog's
    // template, whose order is independent of the exchange order below.
    Controls controls{"134 Init E (V)",     "135 Final E (V)",           "153 Incr E (V)",       "154 Amplitude (V)",
                      "157 Frequency (Hz)", "465 Cycles (below 10 Hz)", "139 Quiet Time (sec)"};
    // The bias combo has a different place in each list: before the sensitivity in the template,
    // but after the cycles, at the very end, in the exchange.
    if (bias) {
        controls.push_back("1338 Bias DC Current");
    }
    controls.push_back("321 Sensitivity (A/V)");
    // The order is part of what is tested, because the first field out of bounds is the one
    // reported. Amplitude therefore comes before the potentials, and the cycles come after every
    // other bounded field.
    Fields exchange{R(154, "m_amplitude", 0.001, amplitudeTo), R(135, "m_finalE", -10, 10),
                    R(134, "m_initE", -10, 10),               R(157, "m_frequency", 0.0001, 100000),
                    R(153, "m_incrE", 0.001, 0.25),           R(139, "m_quietTime", 0, 100000),
                    L(321, "m_sensIndex"),                    I(465, "m_cycles", 1, 100)};
    if (bias) {
        exchange.push_back(L(1338, "m_biasIndex"));
    }
    return {name, idd, "Impedance - Potential Parameters", controls + kButtons, exchange, {}};
}

// The bounds in which the impedance - time classes differ. They are filled by position in
// AllTables, so the order of these members matters: {0.0001, 1.5, 1000000, 1, 1} means amplitude
// 0.0001 to 1.5, frequency up to 1000000, and interval and run time from 1.
struct TimeBounds {
    double amplitudeFrom;
    double amplitudeTo;
    double frequencyTo;
    double intervalFrom;
    double runFrom;
};

// Shared by all the impedance - time tables, including that of CImptKo, whose template is the same
// as the others without bias although its exchange order is not.
Controls ImpedanceTimeControls(bool bias)
{
    Controls controls{"134 Init E (V)",        "154 Amplitude (V)", "157 Frequency (Hz)", "156 Sample Interval (sec)",
                      "158 Run Time (sec)", "465 Cycles (below 10 Hz)", "139 Quiet Time (sec)"};
    if (bias) {
        controls.push_back("1338 Bias DC Current");
    }
    controls.push_back("321 Sensitivity (A/V)");
    return controls + kButtons;
}

// Only the lower bounds of interval and run time vary; their upper bounds of 20000 and 500000,
// like the lower frequency bound of 0.0001, are the same for each class built here.
ClassTable ImpedanceTime(const char* name, int idd, TimeBounds b, bool bias)
{
    Fields exchange{R(154, "m_amplitude", b.amplitudeFrom, b.amplitudeTo),
                    I(465, "m_cycles", 1, 100),
                    R(134, "m_initE", -10, 10),
                    R(157, "m_frequency", 0.0001, b.frequencyTo),
                    R(156, "m_sampleInterval", b.intervalFrom, 20000),
                    R(139, "m_quietTime", 0, 100000),
                    R(158, "m_runTime", b.runFrom, 500000),
                    L(321, "m_sensIndex")};
    if (bias) {
        exchange.push_back(L(1338, "m_biasIndex"));
    }
    return {name, idd, "Impedance - Time Parameters", ImpedanceTimeControls(bias), exchange, {}};
}

// Has its own function because run time is exchanged before the sample interval, the reverse of
// ImpedanceTime. It also carries m_sensList, a member with no control of its own that defaults to
// 1.
ClassTable ImpedanceTimeKo()
{
    return {"CImptKo",
            200,
            "Impedance - Time Parameters",
            ImpedanceTimeControls(false),
            {R(154, "m_amplitude", 0.001, 0.25), I(465, "m_cycles", 1, 100), R(134, "m_initE", -10, 10),
             R(157, "m_frequency", 0.0001, 100000), R(139, "m_quietTime", 0, 100000), R(158, "m_runTime", 100, 500000),
             R(156, "m_sampleInterval", 5, 20000), L(321, "m_sensIndex")},
            {{"m_sensList", "1"}}};
}

// Entries in square brackets are group captions and have no id. The template lists the gain group
// before the measurement mode, while the exchange starts with the mode and ends with the gain.
ClassTable Noise()
{
    return {"CEcnKiC",
            667,
            "Parameters for Electrochemical Noise Measurement",
            Controls{"138 Sample Interval (sec)", "158 Run Time (sec)", "139 Quiet Time (sec)", "321 Sensitivity (A/V)",
                     "[Potential Gain]", "204 1", "205 10", "206 100", "207 1000", "[Measurement Mode]", "201 Current",
                     "202 Potential", "203 Both"} +
                kButtons,
            {Radio(201, "m_measureMode"), R(138, "m_sampleInterval", 0.01, 10), R(158, "m_runTime", 10, 100000),
             L(321, "m_sensIndex"), R(139, "m_quietTime", 0, 100000), Radio(204, "m_potentialGain")},
            {{"m_sensList", "1"}}};
}

// ---- Chronopotentiometry ----

struct CpRow {
    const char* name;
    int idd;
    const char* caption;
    // Used with both signs: 0.25 gives bounds of -0.25 to 0.25 for the cathodic and the anodic
    // current alike.
    double current;
    double intervalFrom;
    double intervalTo;
    // Control ids in exchange order; CpField turns each one into a field. It has to agree with the
    // members below: 1062 belongs in it only with an auxLabel, 1113 only with qcm, and 1550 and
    // 1551 only with holdTimes. Otherwise template and exchange would describe different dialogs.
    std::vector<int> order;
    const char* cathodicTimeLabel;
    const char* auxLabel;  // null: no 1062
    bool qcm;
    bool holdTimes;
    // Set just for the rows whose order has no 201. The priority buttons are in the template all
    // the same, so the member exists and needs a default.
    const char* trailingPriority;  // the unexchanged radio member's default, or null
};

// Builds the field for one id, taking from the row only the bounds that differ between classes,
// those of the currents and the storage interval. An id without a case of its own comes out as the
// 203 radio group, so a new id needs a case before a row may use it.
Field CpField(int id, const CpRow& row)
{
    switch (id) {
    case 128: return I(128, "m_segments", 1, 1000000);
    case 149: return R(149, "m_highELimit", -10, 10);
    case 150: return R(150, "m_lowELimit", -10, 10);
    case 449: return R(449, "m_cathodicCurrent", -row.current, row.current);
    case 450: return R(450, "m_anodicCurrent", -row.current, row.current);
    case 138: return R(138, "m_dataStorageInterval", row.intervalFrom, row.intervalTo);
    case 524: return R(524, "m_cathodicTime", 0.005, 100000);
    case 525: return R(525, "m_anodicTime", 0.005, 100000);
    case 377: return L(377, "m_polarityIndex");
    case 1062: return C(1062, "m_auxRecording");
    case 1113: return C(1113, "m_qcmOn");
    case 201: return Radio(201, "m_switchPriority");
    case 1550: return R(1550, "m_highEHoldTime", 0, 100000);
    case 1551: return R(1551, "m_lowEHoldTime", 0, 100000);
    default: return Radio(203, "m_auxSignalMode");
    }
}

// This label and the next differ only in the threshold, 0.0005 s against 0.005 s, so a row must
// pick the right one for its template to match.
const char* const kAux0005 = "Auxiliary Signal Recording When Sample Interval >= 0.0005 s";
const char* const kAux005 = "Auxiliary Signal Recording When Sample Interval >= 0.005 s";

// Filled by position in the order of CpRow's members. The exchange order varies even between close
// relatives: CCpKiB has 449 and 450 at the end, so a bad storage interval is reported before a bad
// current, while CCpKiC has the currents before the interval.
const CpRow kCpRows[] = {
    {"CCpKaB", 777, "Chronopotentiometry Parameters", 0.25, 0.0001, 500,
     {128, 149, 150, 449, 450, 138, 524, 525, 377, 1062, 201, 1550, 1551, 1113}, "Cathodic Time (sec)", kAux0005, true,
     true, nullptr},
    {"CCpZi", 469, "Chronopotentiometry Parameters", 2, 0.0025, 32, {128, 149, 150, 449, 450, 138, 524, 525, 377, 201},
     "Cathdic Time (sec)", nullptr, false, false, nullptr},
    {"CCpZiA", 600, "Chronopotentiometry Parameters", 2, 0.0001, 32,
     {1062, 128, 149, 150, 449, 450, 138, 524, 525, 377, 201}, "Cathdic Time (sec)", kAux005, false, false, nullptr},
    {"CCpKa", 377, "Chronopotentiometry Parameters", 0.25, 0.0025, 32, {1113, 377, 128, 149, 150, 449, 450, 138, 524, 525},
     "Cathdic Time (sec)", nullptr, true, false, "0"},
    {"CCpKaA", 586, "Chronopotentiometry Parameters", 0.25, 0.0001, 32,
     {1062, 1113, 128, 149, 150, 449, 450, 138, 524, 525, 377, 201}, "Cathdic Time (sec)", kAux005, true, false,
     nullptr},
    {"CCpKi", 150, "Chronopotentiometry Parameters", 2, 0.0025, 32, {128, 149, 150, 449, 450, 138, 524, 525, 377},
     "Cathodic Time (sec)", nullptr, false, false, "0"},
    {"CCpKia", 447, "Parameters of Chronopotentiometry", 2, 0.0025, 32,
     {1062, 128, 149, 150, 449, 450, 138, 524, 525, 377, 201}, "Cathodic Time (sec)", kAux005, false, false, nullptr},
    {"CCpKiB", 530, "Chronopotentiometry Parameters", 2, 0.0001, 500,
     {1062, 128, 149, 150, 138, 524, 525, 377, 201, 449, 450}, "Cathodic Time (sec)", kAux0005, false, false, nullptr},
    {"CCpKiC", 760, "Chronopotentiometry Parameters", 2, 0.0001, 500,
     {128, 149, 150, 449, 450, 138, 524, 525, 377, 1062, 201, 1550, 1551}, "Cathodic Time (sec)", kAux0005, false, true,
     nullptr},
    {"CCpZaB", 572, "Chronopotentiometry Parameters", 0.01, 0.0001, 32,
     {1062, 128, 149, 150, 449, 450, 138, 524, 525, 377, 201}, "Cathodic Time (sec)",
     "Auxiliary Signal Recording When Sample Interval >= 0.01 s", false, false, nullptr},
    {"CCpZaC", 713, "Chronopotentiometry Parameters", 2, 0.00001, 32,
     {128, 149, 150, 449, 450, 138, 524, 525, 377, 201, 1550, 1551, 203}, "Cathodic Time (sec)", nullptr, false, true,
     nullptr},
};

// The reference's declaration order, as far as the class has the members.
const char* const kCpDeclared[] = {"m_segments",          "m_highELimit",  "m_lowELimit",     "m_cathodicCurrent",
                                   "m_anodicCurrent",     "m_dataStorageInterval", "m_cathodicTime", "m_anodicTime",
                                   "m_polarityIndex",     "m_auxRecording", "m_switchPriority", "m_highEHoldTime",
                                   "m_lowEHoldTime",      "m_qcmOn",       "m_auxSignalMode"};

// List and radio members start at -1, meaning nothing chosen, and the others at 0. A row's
// trailingPriority goes first: m_switchPriority starts at "0" for CCpKi but at "-1" for CCpZi,
// which exchanges it.
std::string CpDefault(const std::string& member, const CpRow& row)
{
    if (member == "m_switchPriority" && row.trailingPriority != nullptr) {
        return row.trailingPriority;
    }
    return member == "m_polarityIndex" || member == "m_switchPriority" || member == "m_auxSignalMode" ? "-1" : "0";
}

ClassTable CpTable(const CpRow& row)
{
    // Built piece by piece in template order, because the hold times sit between the two potential
    // limits and cannot simply be added at the end.
    Controls controls{"449 Cathodic Current (A)", "450 Anodic Current (A)", "149 High E Limit (V)"};
    if (row.holdTimes) {
        controls.push_back("1550 High E Hold Time (sec)");
    }
    controls.push_back("150 Low E Limit (V)");
    if (row.holdTimes) {
        controls.push_back("1551 Low E Hold time (sec)");
    }
    controls = controls + Controls{std::string("524 ") + row.cathodicTimeLabel, "525 Anodic Time (sec)",
                                   "377 Initial Polarity", "138 Data Storage Intvl (sec)", "128 Number of Segments",
                                   "[Current Switching Priority]", "201 Potential", "202 Time"};
    if (row.auxLabel != nullptr) {
        controls.push_back(std::string("1062 ") + row.auxLabel);
    }
    if (row.qcm) {
        controls.push_back("1113 QCM On if Sample Interval >= 0.005s");
    }
    // This class has a three-button group where others have the single 1062 check box, so its
    // group caption and buttons are added by name and not through auxLabel.
    if (std::string(row.name) == "CCpZaC") {
        controls = controls + Controls{"[Auxiliary Signal Recording When Sample Interval >= 0.0005 s]", "203 No",
                                       "204 Ext Voltage", "205 Current Control"};
    }
    ClassTable table{row.name, row.idd, row.caption, controls + kButtons, {}, {}};
    // Follows the row's order exactly, since this list is what both the exchange test and the
    // boundary cases are made from.
    for (const int id : row.order) {
        table.exchange.push_back(CpField(id, row));
    }
    // Collects the members this class really has: those it exchanges, plus the priority where it
    // has a button group but no exchange entry.
    std::vector<std::string> present;
    for (const Field& field : table.exchange) {
        present.push_back(field.member);
    }
    if (row.trailingPriority != nullptr) {
        present.push_back("m_switchPriority");
    }
    if (std::string(row.name) == "CCpKa") {
        // For this class the declared order is that of the exchange, starting with m_qcmOn and
        // m_polarityIndex. m_switchPriority was appended last above, so it ends the list with the
        // default "0".
        for (const std::string& member : present) {  // its own order: that of its exchange
            table.declared.emplace_back(member, CpDefault(member, row));
        }
        return table;
    }
    // Walks the common order and keeps the members that are present, so the row's exchange order
    // has no influence here. CCpKi, for instance, ends with m_polarityIndex and m_switchPriority.
    for (const char* member : kCpDeclared) {
        if (std::find(present.begin(), present.end(), member) != present.end()) {
            table.declared.emplace_back(member, CpDefault(member, row));
        }
    }
    if (std::string(row.name) == "CCpKaA") {  // the QCM box declared before the priority
        // The positions hold only while this row has the auxiliary and QCM boxes but no hold
        // times: nine members up to the polarity take 0 to 8, the auxiliary box is 9, the priority
        // 10 and the QCM box 11. Adding a member to the row shifts them.
        std::swap(table.declared[10], table.declared[11]);
    }
    return table;
}

// Ids count from 1744 and captions from 1, so index 0 is "1744 CH1" and index 7 is "1751 CH8".
// 1752 follows directly as the "All" box.
Controls ChannelControls()
{
    Controls controls{"[Also apply to]"};
    for (int channel = 0; channel < 8; ++channel) {
        controls.push_back(std::to_string(1744 + channel) + " CH" + std::to_string(channel + 1));
    }
    controls.push_back("1752 All");
    return controls;
}

// Each box exchanges its own element of m_channelOn, index 0 for 1744, and "All" has a separate
// member. This must cover the same ids as ChannelControls.
Fields ChannelFields()
{
    Fields fields;
    for (int channel = 0; channel < 8; ++channel) {
        fields.push_back(C(1744 + channel, Element("m_channelOn", channel)));
    }
    fields.push_back(C(1752, "m_allChannels"));
    return fields;
}

// Not a CpRow, because the labels, member names and bounds are its own and it has the channel
// group. The exchange takes 450 before 449 and 525 before 524, against the template's order.
// m_currentChannel has no control, so it is listed apart from the exchange.
ClassTable CpWa()
{
    return {"CCpWa",
            802,
            "Chronopotentiometry Parameters",
            Controls{"449 Discharging Current (A)", "450 Charging Current (A)", "149 High E Limit (V)",
                     "1550 High E Hold Time (sec)", "150 Low E Limit (V)", "1551 Low E Hold Time (sec)",
                     "524 Charge Time (sec)", "525 Discharge Time (sec)", "377 Initial Polarity",
                     "138 Data Storage Intvl (sec)", "128 Number of Segments", "[Current Switching Priority]",
                     "201 Potential", "202 Time"} +
                ChannelControls() + kButtons,
            Fields{I(128, "m_segments", 1, 1000000), R(149, "m_highELimit", -5, 5), R(150, "m_lowELimit", -5, 5),
                   R(450, "m_chargingCurrent", -3, 3), R(449, "m_dischargingCurrent", -3, 3),
                   R(138, "m_dataStorageInterval", 0.2, 500), R(525, "m_dischargeTime", 1, 100000),
                   R(524, "m_chargeTime", 1, 100000), L(377, "m_polarityIndex"), Radio(201, "m_switchPriority"),
                   R(1550, "m_highEHoldTime", 0, 100000), R(1551, "m_lowEHoldTime", 0, 100000)} +
                ChannelFields(),
            {{"m_currentChannel", "0"}}};
}

// ---- Current ramp and multi-current steps ----

const Controls kRampControls{"449 Initial Current (A)", "450 Final Current (A)", "137 Current Scan Rate (A/s)",
                             "149 High E Limit (V)",    "150 Low E Limit (V)",   "138 Data Storage Intvl (sec)"};
// Given outright because the declared order is the same for each ramp class even where the
// exchange is not: CCpcrKi exchanges its currents last but still declares them right after the
// limits.
const Members kRampMembers{{"m_highELimit", "0"},  {"m_lowELimit", "0"},          {"m_initialCurrent", "0"},
                           {"m_finalCurrent", "0"}, {"m_dataStorageInterval", "0"}, {"m_currentScanRate", "0"}};

ClassTable Ramp(const char* name, int idd, double current, double intervalFrom, double rateFrom, double rateTo,
                bool currentsLast)
{
    // The exchange is cut into three runs so that one flag can move the currents. Without
    // currentsLast it is limits, currents, interval and rate; with it, the currents close the list
    // and a bad interval is reported before a bad current.
    const Fields limits{R(149, "m_highELimit", -10, 10), R(150, "m_lowELimit", -10, 10)};
    const Fields currents{R(449, "m_initialCurrent", -current, current), R(450, "m_finalCurrent", -current, current)};
    const Fields rest{R(138, "m_dataStorageInterval", intervalFrom, 32), R(137, "m_currentScanRate", rateFrom, rateTo)};
    return {name,
            idd,
            "Chronopotentiometry with Current Ramp Parameters",
            kRampControls + kButtons,
            currentsLast ? limits + rest + currents : limits + currents + rest,
            {},
            kRampMembers};
}

// Parallel to kTimeIds: index 0 in both is step 1. The ids follow no fixed step, and 1075 to 1077
// are the time of step 2 and the currents of steps 1 and 2, so they have to be looked up and
// cannot be computed.
const int kCurrentIds[12] = {1076, 1077, 1080, 1084, 1088, 1092, 1094, 1097, 1099, 1101, 1103, 1105};
const int kTimeIds[12] = {1072, 1075, 1081, 1085, 1089, 1093, 1096, 1098, 1100, 1102, 1104, 1106};

struct StepsRow {
    const char* name;
    int idd;
    const char* caption;
    double current;
    // Lower bound for the time of step 1 alone; the later steps may be 0.
    double firstTimeFrom;
    double timeTo;
    double intervalFrom;
    double intervalTo;
    // Limit for both potentials, used with either sign: 10 gives -10 to 10.
    double e;
    bool currentsLast;
    // Adds the channel boxes with their members, and also the colon that this dialog has after its
    // two potential labels.
    bool channels;
};

const StepsRow kStepsRows[] = {
    {"CCpcsZaC", 714, "Multi-Current Steps Parameters", 2, 0.001, 100000, 0.00001, 1, 10, false, false},
    {"CCpcs", 512, "Multi-Current Steps Parameters", 2, 0.001, 10000, 0.0001, 1, 10, true, false},
    {"CCpcsWa", 890, "Parameters for Multi-Current Steps", 3, 1, 100000, 0.2, 500, 5, false, true},
    {"CCpcsZaB", 573, "Multi-Current Steps Parameters", 0.01, 0.001, 10000, 0.0001, 1, 10, false, false},
};

ClassTable Steps(const StepsRow& row)
{
    Controls controls;
    Fields currents;
    Fields times;
    // One pass per step fills three lists: the template gets caption, current and time together,
    // while currents and times are kept apart because the exchange takes each kind as a block.
    for (int step = 0; step < 12; ++step) {
        const std::string number = std::to_string(step + 1);
        controls = controls + Controls{"[Step " + number + "]", std::to_string(kCurrentIds[step]) + " Step " + number +
                                                                    " (A)",
                                       std::to_string(kTimeIds[step]) + " Step Time (s)"};
        currents.push_back(R(kCurrentIds[step], Element("m_stepCurrent", step), -row.current, row.current));
        // For CCpcs this gives step 1 a range of 0.001 to 10000 and steps 2 to 12 a range of 0 to
        // 10000.
        times.push_back(R(kTimeIds[step], Element("m_stepTime", step), step == 0 ? row.firstTimeFrom : 0, row.timeTo));
    }
    const std::string colon = row.channels ? " :" : "";
    controls = controls + Controls{"149 High E Limit (V)" + colon, "150 Low E Limit (V)" + colon, "128 No. of Cycles",
                                   "1095 Smpl Intv (s)"};
    const Fields tail{R(1095, "m_sampleInterval", row.intervalFrom, row.intervalTo),
                      R(149, "m_highELimit", -row.e, row.e), R(150, "m_lowELimit", -row.e, row.e)};
    const Fields cycles{I(128, "m_cycles", 1, 10000)};
    // Cycles come first in either order. With currentsLast, as in CCpcs, the times, interval and
    // limits come before the currents, so 20000 typed as the time of step 2 is refused before a
    // current of 3 is looked at.
    ClassTable table{row.name,
                     row.idd,
                     row.caption,
                     controls + (row.channels ? ChannelControls() : Controls{}) + kButtons,
                     row.currentsLast ? cycles + times + tail + currents : cycles + currents + times + tail,
                     {}};
    // The channel boxes are exchanged after all the other fields, whichever place the currents
    // have.
    if (row.channels) {
        table.exchange = table.exchange + ChannelFields();
    }
    // An array is declared as one member whose default lists all its elements, twelve zeros here,
    // whereas the exchange has one entry per element.
    table.declared = {{"m_cycles", "0"},
                      {"m_stepCurrent", "0,0,0,0,0,0,0,0,0,0,0,0"},
                      {"m_stepTime", "0,0,0,0,0,0,0,0,0,0,0,0"},
                      {"m_sampleInterval", "0"},
                      {"m_highELimit", "0"},
                      {"m_lowELimit", "0"}};
    if (row.channels) {
        // The edited channel is a member without a control, so it shows up among the declared
        // members but not in the exchange.
        table.declared = table.declared + Members{{"m_channelOn", "0,0,0,0,0,0,0,0"}, {"m_allChannels", "0"},
                                                  {"m_currentChannel", "0"}};
    }
    return table;
}

// The single source for the suites below. The per-class tests take a table each, and the boundary
// cases are derived from the same tables, so a class added here gets both.
std::vector<ClassTable> AllTables()
{
    std::vector<ClassTable> tables{
        ImpedancePotential("CImpeKiC", 642, 1.5, true),
        ImpedancePotential("CImpEKi", 352, 0.4, false),
        ImpedancePotential("CImpeKiB", 545, 1.5, true),
        ImpedanceTime("CImptKiC", 643, {0.0001, 1.5, 1000000, 1, 1}, true),
        ImpedanceTime("CImptKi", 133, {0.001, 0.25, 100000, 5, 100}, false),
        ImpedanceTime("CImptKib", 544, {0.001, 1.5, 100000, 2, 1}, true),
        ImpedanceTimeKo(),
        Noise(),
        CpWa(),
    };
    // These rows and the steps rows become tables through their builders, so a new class of either
    // family needs only a row, as long as its ids and layout fit the builder.
    for (const CpRow& row : kCpRows) {
        tables.push_back(CpTable(row));
    }
    // The arguments after the id are the current limit, the lowest storage interval, the two scan
    // rate bounds and whether the currents are exchanged last.
    tables.push_back(Ramp("CCpcrZaC", 712, 2, 0.00001, 1e-12, 0.1, false));
    tables.push_back(Ramp("CCpcrZi", 470, 2, 0.002, 1e-10, 0.1, false));
    tables.push_back(Ramp("CCpcrKi", 186, 2, 0.0001, 1e-10, 0.1, true));
    tables.push_back(Ramp("CCpcrZaB", 577, 0.005, 0.0001, 1e-12, 0.001, false));
    for (const StepsRow& row : kStepsRows) {
        tables.push_back(Steps(row));
    }
    return tables;
}

class CurrentTechniqueTable : public testing::TestWithParam<ClassTable> {};

TEST_P(CurrentTechniqueTable, TemplateAsDocumented)
{
    ExpectTemplateAsDocumented(GetParam());
}

TEST_P(CurrentTechniqueTable, ExchangeOrderAndBoundsAsDocumented)
{
    ExpectExchangeAsDocumented(GetParam());
}

TEST_P(CurrentTechniqueTable, MembersDeclaredWithTheirDefaults)
{
    ExpectMembersAsDocumented(GetParam());
}

// The class name becomes part of the test's name. GoogleTest wants these names unique and made of
// letters, digits and underscores, so no two tables may share a class name.
INSTANTIATE_TEST_SUITE_P(Classes, CurrentTechniqueTable, testing::ValuesIn(AllTables()),
                         [](const testing::TestParamInfo<ClassTable>& info) { return info.param.name; });

class CurrentTechniqueBound : public testing::TestWithParam<BoundCase> {};

// Runs once for each case BoundCases derives, trying the bound itself and a value just beyond it,
// so that both a limit that is too tight and one that is too wide fail.
TEST_P(CurrentTechniqueBound, AcceptedAtTheBoundRefusedJustOutside)
{
    ExpectBoundAcceptedAtRefusedOutside(GetParam());
}

// The cases come from the bounds written in the tables, so changing a bound there changes what is
// tested here without further edits.
INSTANTIATE_TEST_SUITE_P(Fields, CurrentTechniqueBound, testing::ValuesIn(BoundCases(AllTables())), BoundCaseName);

}  // namespace
