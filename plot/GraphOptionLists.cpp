/*
 * Chooses the texts for the data lists of the Graph Options dialogs from the technique number and
 * the flags in GraphOptionValues. The tables come first, then small predicates, then the rows that
 * pair a technique and a predicate with a table, and last the functions the dialogs call. The
 * position of a text is the number the dialog stores, apart from the two kinds that
 * GraphOptionDialog remaps, so inserting or reordering entries changes the meaning of stored
 * choices. A combination with no match gives an empty list.
 */
#include "plot/GraphOptionLists.h"

#include <array>

namespace {

using V = GraphOptionValues;
using namespace std::string_view_literals;

// Choices 0 to 2, shared by many techniques and by the scanning-probe list. The array sizes are
// deduced from the entries, so adding a text needs no count.
constexpr std::array kCurrents = {"Current 1"sv, "Current 2"sv, "Current 1 & 2"sv};
// Its two entries also open the three longer lists below, so choices 0 and 1 keep their meaning
// when auxiliary or QCM data is present.
constexpr std::array kCaOnly = {"Current - time"sv, "Current - 1/sqrt(time)"sv};
constexpr std::array kCaAux = {"Current - time"sv, "Current - 1/sqrt(time)"sv, "Voltage - time"sv,
                               "Current & Voltage - time"sv};
constexpr std::array kCaQcm = {"Current - time"sv, "Current - 1/sqrt(time)"sv, "Freq - time"sv,
                               "Mass - time"sv,    "Current & Freq - Time"sv,  "Current & Mass - Time"sv};
// Continues kCaQcm with two entries at 6 and 7, leaving 0 to 5 unchanged.
constexpr std::array kCaQcmRes = {"Current - time"sv,        "Current - 1/sqrt(time)"sv, "Freq - time"sv,
                                  "Mass - time"sv,           "Current & Freq - Time"sv,  "Current & Mass - Time"sv,
                                  "Res - time"sv,            "Freq & Res - time"sv};
constexpr std::array kCc = {"Charge - time"sv, "Charge - sqrt(time)"sv};
constexpr std::array kSwv = {"Difference"sv,         "Summation"sv,           "Forward"sv,
                             "Reverse"sv,            "Forward & Reverse"sv,   "For, Rev & Diff"sv,
                             "For, Rev & Sum"sv};
// Choice 1 is voltage here but charge in kIt and the two QCM lists, so a stored 1 depends on the
// flags.
constexpr std::array kItAux = {"Current - time"sv, "Voltage - time"sv, "Current & Voltage - time"sv};
constexpr std::array kItQcm = {"Current - time"sv,        "Charge - time"sv,          "Freq - time"sv,
                               "Mass - time"sv,           "Current & Freq - time"sv,  "Charge & Freq - time"sv,
                               "Current & Mass - time"sv, "Charge & Mass - time"sv};
// The first eight entries match kItQcm; resistance adds 8 and 9.
constexpr std::array kItQcmRes = {"Current - time"sv,        "Charge - time"sv,         "Freq - time"sv,
                                  "Mass - time"sv,           "Current & Freq - time"sv, "Charge & Freq - time"sv,
                                  "Current & Mass - time"sv, "Charge & Mass - time"sv,  "Res - time"sv,
                                  "Freq & Res - time"sv};
constexpr std::array kIt = {"Current - time"sv, "Charge - time"sv};
// Charge comes first here, the reverse of kIt.
constexpr std::array kBe = {"Charge - time"sv, "Current - time"sv, "log(current) - time"sv};
// Fourteen entries, stored as 0 to 13.
constexpr std::array kImp = {"Nyquist:   Z\"  -  Z'"sv,
                             "Bode: log Z & Phase  -  log freq"sv,
                             "log Z  -  log freq"sv,
                             "phase  -  log freq"sv,
                             "Interactive 3D Plot - log freq"sv,
                             "log Z\" & Z'  -  log freq"sv,
                             "log Y  -  log freq"sv,
                             "Admittance:   Y\"  -  Y'"sv,
                             "Warburg:   Z\" & Z'  -  1 / sqrt (w)"sv,
                             "Z'  -  w Z\""sv,
                             "Z'  -  Z\" / w"sv,
                             "cot (phase)  -  sqrt (w)"sv,
                             "1 / wZ\"  -  1 / wZ'"sv,
                             "Y\" / w  -  Y' / w"sv};
// The dialog stores the last two rows as kinds 10 and 11: picking "Current - time" at row 6 gives
// 6 + 4 = 10. Moving these rows would break that mapping.
constexpr std::array kCpDual = {"Potential - time"sv,          "dE/dt - time"sv,          "dt/dE - potential"sv,
                                "Potential - capacity"sv,      "Potential - capacity_zero"sv,
                                "Potential - time_zero"sv,     "Current - time"sv,        "Potential & Currnt - time"sv};
// Rows 6 and 7 are stored as 10 and 11, as for kCpDual.
constexpr std::array kCpAux = {"Potential - time"sv,          "dE/dt - time"sv,          "dt/dE - potential"sv,
                               "Potential - capacity"sv,      "Potential - capacity_zero"sv,
                               "Potential - time_zero"sv,     "Voltage - time"sv,        "Potential & Voltage - time"sv};
// "Current - time" is stored as plain 6 here: this list is reached only when the dual and
// auxiliary flags are both 0, which also turns the remapping off.
constexpr std::array kCpCurrent = {"Potential - time"sv,      "dE/dt - time"sv,
                                   "dt/dE - potential"sv,     "Potential - capacity"sv,
                                   "Potential - capacity_zero"sv, "Potential - time_zero"sv,
                                   "Current - time"sv};
constexpr std::array kCpQcm = {"Potential - time"sv,         "dE/dt - time"sv,          "dt/dE - potential"sv,
                               "Potential - capacity"sv,     "Potential - capacity_zero"sv,
                               "Potential - time_zero"sv,    "Freq - time"sv,           "Mass - time"sv,
                               "Potential & Freq - time"sv,  "Potential & Mass - time"sv};
// Here 10 and 11 are real rows, the two resistance plots, and are stored without conversion. The
// same kinds mean something else in the dual and auxiliary lists, so a stored kind has to be read
// together with the flags.
constexpr std::array kCpQcmRes = {"Potential - time"sv,        "dE/dt - time"sv,          "dt/dE - potential"sv,
                                  "Potential - capacity"sv,    "Potential - capacity_zero"sv,
                                  "Potential - time_zero"sv,   "Freq - time"sv,           "Mass - time"sv,
                                  "Potential & Freq - time"sv, "Potential & Mass - time"sv, "Res - time"sv,
                                  "Freq & Res - time"sv};
// These six entries open all the technique 15 lists, so choices 0 to 5 mean the same whichever
// flags are set.
constexpr std::array kCp = {"Potential - time"sv,     "dE/dt - time"sv,          "dt/dE - potential"sv,
                            "Potential - capacity"sv, "Potential - capacity_zero"sv, "Potential - time_zero"sv};
// The same three entries open kCp and the two technique 26 QCM lists.
constexpr std::array kPsa = {"Potential - time"sv, "dE/dt - time"sv, "dt/dE - potential"sv};
// Keeps the order of kImpe for its seventeen entries: "Rs" is 13 in both.
constexpr std::array kImpt = {"log Z  -  t"sv,  "phase  -  t"sv, "Z  -  t"sv,  "Z'  -  t"sv,
                              "Z\"  -  t"sv,    "Z\" & Z'  -  t"sv, "log (Z\" & Z')  -  t"sv,
                              "log Y  -  t"sv,  "Y  -  t"sv,     "Y'  -  t"sv, "Y\"  -  t"sv,
                              "Y\" & Y'  -  t"sv, "log (Y\" & Y')  -  t"sv, "Rs  -  t"sv,
                              "Cs  -  t"sv,     "Rp  -  t"sv,    "Cp  -  t"sv};
constexpr std::array kDpa = {"Difference"sv, "Forward"sv, "Reverse"sv, "Forward & Reverse"sv};
// Grouped by three: 0 to 2 are differences, 3 to 5 belong to the first pair, 6 to 8 to the second,
// and 9 shows both pairs.
constexpr std::array kDdpa = {"Difference 1"sv,          "Difference 2"sv,          "Difference 1 & 2"sv,
                              "Forward 1"sv,             "Reverse 1"sv,             "Forward and Reverse 1"sv,
                              "Forward 2"sv,             "Reverse 2"sv,             "Forward and Reverse 2"sv,
                              "Forward and Reverse 1 & 2"sv};
constexpr std::array kCpcr = {"Potential - time"sv, "dE/dt - time"sv, "dt/dE - potential"sv,
                              "Potential - Current"sv, "Power - Current"sv};
// The first seven quantities of kImpt in the same order, against distance.
constexpr std::array kPscImpedance = {"log Z  -  dist"sv, "phase  -  dist"sv, "Z  -  dist"sv, "Z'  -  dist"sv,
                                      "Z\"  -  dist"sv,   "Z\" & Z'  -  dist"sv, "log (Z\" & Z')  -  dist"sv};
constexpr std::array kPscHeight = {"Height - dist"sv, "Current  -  dist"sv};
// QCM entries start at 3, right after the entries of kPsa; in the technique 15 lists they start at
// 6.
constexpr std::array kOcptQcm = {"Potential - time"sv, "dE/dt - time"sv,           "dt/dE - potential"sv,
                                 "Freq - time"sv,      "Mass - time"sv,            "Potential & Freq - time"sv,
                                 "Potential & Mass - time"sv};
constexpr std::array kOcptQcmRes = {"Potential - time"sv,        "dE/dt - time"sv,  "dt/dE - potential"sv,
                                    "Freq - time"sv,             "Mass - time"sv,   "Potential & Freq - time"sv,
                                    "Potential & Mass - time"sv, "Res - time"sv,    "Freq & Res - time"sv};
// Segment n is stored as n - 1, so segment 12 is 11; the three group choices follow as 12, 13 and
// 14.
constexpr std::array kSsf = {"Segment 1:  Sweep"sv,  "Segment 2:  Step"sv,  "Segment 3:  Sweep"sv,
                             "Segment 4:  Step"sv,   "Segment 5:  Sweep"sv, "Segment 6:  Step"sv,
                             "Segment 7:  Sweep"sv,  "Segment 8:  Step"sv,  "Segment 9:  Sweep"sv,
                             "Segment 10: Step"sv,   "Segment 11: Sweep"sv, "Segment 12: Step"sv,
                             "All Sweep Segments"sv, "All Step Segments"sv, "All Segments"sv};
// The first seventeen entries run parallel to kImpt; the Mott-Schottky plots take 17 and 18.
constexpr std::array kImpe = {"log Z  -  E"sv,  "phase  -  E"sv,   "Z  -  E"sv,   "Z'  -  E"sv,
                              "Z\"  -  E"sv,    "Z\" & Z'  -  E"sv, "log (Z\" & Z')  -  E"sv,
                              "log Y  -  E"sv,  "Y  -  E"sv,       "Y'  -  E"sv,  "Y\"  -  E"sv,
                              "Y\" & Y'  -  E"sv, "log (Y\" & Y')  -  E"sv, "Rs  -  E"sv,
                              "Cs  -  E"sv,     "Rp  -  E"sv,      "Cp  -  E"sv,
                              "1/(Cs*Cs)  -  E     Mott-Schottky"sv,
                              "1/(Cp*Cp)  -  E     Mott-Schottky"sv};
constexpr std::array kQcm = {"Freq  -  time"sv, "Mass  -  time"sv};
constexpr std::array kQcmRes = {"Freq  -  time"sv, "Mass  -  time"sv, "Res - time"sv, "Freq & Res - time"sv};
constexpr std::array kSstep = {"Current 1"sv, "Current 2"sv, "Current 3"sv, "All Current"sv};
constexpr std::array kIstep = {"Potential - time"sv, "dE/dt - time"sv, "dt/dE - potential"sv,
                               "Potential - Time"sv};
constexpr std::array kEcnCurrent = {"Current - time"sv, "Current Spectrum"sv};
constexpr std::array kEcnPotential = {"Potential - time"sv, "Potential Spectrum"sv};
// The spectra begin at 3 here but at 1 in the two single-signal lists, so a stored choice is not
// portable between modes.
constexpr std::array kEcnBoth = {"Current - time"sv,   "Potential - time"sv,   "Current & Voltage - time"sv,
                                 "Current Spectrum"sv, "Potential Spectrum"sv, "Impedance Spectrum"sv};
constexpr std::array kSisecm = {"First Run"sv, "Second Run"sv};
constexpr std::array kLvdt = {"Distance"sv, "Voltage"sv};
// Harmonic n is at 2n + 1 and its ACV form at 2n + 2: the 6th gives 13 and 14, leaving 15 for the
// spectrum.
constexpr std::array kFtacv = {"Original"sv,          "ACV"sv,              "DCV"sv,
                               "1st Harmonic"sv,      "1st Harmonic ACV"sv, "2nd Harmonic"sv,
                               "2nd Harmonic ACV"sv,  "3rd Harmonic"sv,     "3rd Harmonic ACV"sv,
                               "4th Harmonic"sv,      "4th Harmonic ACV"sv, "5th Harmonic"sv,
                               "5th Harmonic ACV"sv,  "6th Harmonic"sv,     "6th Harmonic ACV"sv,
                               "Spectrum"sv};
constexpr std::array kZccc = {"Current"sv, "Distance"sv};
// The entries of kCp with current added at 6, used when more than one extra point exists.
constexpr std::array kT43Long = {"Potential - time"sv,     "dE/dt - time"sv,          "dt/dE - potential"sv,
                                 "Potential - capacity"sv, "Potential - capacity_zero"sv,
                                 "Potential - time_zero"sv, "Current - time"sv};

// Closes a technique's rows as the fallback; any row placed after it for the same technique could
// not be reached.
bool Always(const V&) { return true; }
bool Aux(const V& v) { return v.auxInput != 0; }
bool Dual(const V& v) { return v.dualChannel != 0; }
bool CurrentRecorded(const V& v) { return v.currentRecorded != 0; }
// With qcmData set, exactly one of this and QcmRes holds; without it neither does, and the search
// goes on.
bool QcmOnly(const V& v) { return v.qcmData != 0 && v.qcmResistance == 0; }
bool QcmRes(const V& v) { return v.qcmData != 0 && v.qcmResistance != 0; }
// Looks at the resistance flag alone, not at qcmData. Together with Resistance it covers both
// cases, so technique 30 has a list in either case.
bool NoResistance(const V& v) { return v.qcmResistance == 0; }
bool Resistance(const V& v) { return v.qcmResistance != 0; }
bool SecmMode3(const V& v) { return v.secmMode == 3; }
bool SecmMode4(const V& v) { return v.secmMode == 4; }
bool EcnMode0(const V& v) { return v.ecnMode == 0; }
bool EcnMode1(const V& v) { return v.ecnMode == 1; }
bool EcnMode2(const V& v) { return v.ecnMode == 2; }
// A count of 1 is not enough; the longer list needs at least 2.
bool ExtraPoints(const V& v) { return v.extraPointCount > 1; }

// One candidate list for a technique. Rows of the same technique are ranked by their order in the
// table: with both auxInput and dualChannel set, technique 4 shows kCaAux because Aux stands
// first, while technique 15 shows kCpDual because Dual does.
struct Row {
    int technique;
    // Called for each row of the matching technique until one holds, without a null test, so a row
    // with no condition must use Always.
    bool (*holds)(const V&);
    ListEntries entries;
    // Asks the dialog to reset a stored choice above 2 to 0, as when a technique's long list gives
    // way to kCurrents.
    bool choiceAbove2BecomesZero = false;
};

// First row that holds wins; a technique without a holding row has an empty list.
const Row kOptionCCRows[] = {
    {4, Aux, kCaAux},
    {4, QcmOnly, kCaQcm},
    {4, QcmRes, kCaQcmRes},
    {4, Dual, kCurrents},
    {4, Always, kCaOnly},
    {5, Always, kCc},
    {6, Always, kCurrents},
    {7, Always, kCurrents},
    {19, Always, kCurrents},
    {22, Always, kCurrents},
    {24, Always, kCurrents},
    {29, Always, kCurrents},
    {8, Dual, kCurrents},
    {8, Always, kSwv},
    {11, Aux, kItAux},
    {11, QcmOnly, kItQcm},
    {11, QcmRes, kItQcmRes},
    {11, Dual, kCurrents},
    {11, Always, kIt},
    {12, Always, kBe},
    {14, Always, kImp},
    {15, Dual, kCpDual},
    {15, Aux, kCpAux},
    {15, CurrentRecorded, kCpCurrent},
    {15, QcmOnly, kCpQcm},
    {15, QcmRes, kCpQcmRes},
    {15, Always, kCp},
    {16, Always, kPsa},
    {17, Always, kImpt},
    {18, Dual, kCurrents},
    {18, Always, kDpa},
    {20, Always, kDdpa},
    {21, Always, kCpcr},
    {25, SecmMode3, kPscImpedance},
    {25, SecmMode4, kPscHeight},
    {25, Dual, kCurrents, true},
    {26, QcmOnly, kOcptQcm},
    {26, QcmRes, kOcptQcmRes},
    {26, Always, kPsa},
    {27, Dual, kCurrents, true},
    {27, Always, kSsf},
    {28, Always, kImpe},
    {30, NoResistance, kQcm},
    {30, Resistance, kQcmRes},
    {31, Always, kSstep},
    {32, Always, kIstep},
    {37, EcnMode0, kEcnCurrent},
    {37, EcnMode1, kEcnPotential},
    {37, EcnMode2, kEcnBoth},
    {39, Always, kSisecm, true},
    {40, Always, kLvdt},
    {41, Always, kFtacv},
    {42, Always, kZccc},
    {43, ExtraPoints, kT43Long},
    {43, Always, kCp},
};

constexpr std::array kSsfData2 = {"Current"sv, "voltage"sv};

constexpr std::array kLinearSweep = {"Current - E"sv, "Linear Pol Res"sv, "Solar Plot"sv, "Power - E"sv};
constexpr std::array kCv2Aux = {"Current - E"sv, "Voltage - E"sv, "Current & Voltage - E"sv};
// Same order of quantities as kItQcm, plotted against E instead of time.
constexpr std::array kCv2Qcm = {"Current - E"sv,        "Charge - E"sv,         "Freq - E"sv,
                                "Mass - E"sv,           "Current & Freq - E"sv, "Charge & Freq - E"sv,
                                "Current & Mass - E"sv, "Charge & Mass - E"sv};
constexpr std::array kCv2QcmRes = {"Current - E"sv,        "Charge - E"sv,         "Freq - E"sv,
                                   "Mass - E"sv,           "Current & Freq - E"sv, "Charge & Freq - E"sv,
                                   "Current & Mass - E"sv, "Charge & Mass - E"sv,  "Res - E"sv,
                                   "Freq & Res - E"sv};

constexpr std::array kAcv = {"Absolute Current"sv, "Phase Selective"sv, "Phase -  E"sv, "Capacitance"sv,
                             "Resistance"sv};
// Extends kAcv: choices 0 to 4 stay, and the QCM entries are 5 to 7.
constexpr std::array kAcvQcm = {"Absolute Current"sv, "Phase Selective"sv, "Phase -  E"sv,
                                "Capacitance"sv,      "Resistance"sv,      "QCM Freq"sv,
                                "QCM Resistance"sv,   "Abs i and QCM F"sv};
// The first three entries of kAcv, in the same order.
constexpr std::array kShacv = {"Absolute Current"sv, "Phase Selective"sv, "Phase -  E"sv};
constexpr std::array kChannels = {"Channel 1"sv, "Channel 2"sv, "Channel 1 & 2"sv};

constexpr std::array kTafel = {"Log i - E"sv, "E - log i"sv, "i - E"sv};

constexpr std::array kSecmPlot = {"Color Scale Plot"sv,
                                  "Interactive 3D Graphics"sv,
                                  "3D Surface Plot - Front View"sv,
                                  "3D Surface Plot - Rear View"sv,
                                  "3D Surface Plot - Left View"sv,
                                  "3D Surface Plot - Right View"sv,
                                  "3D Surface Plot - Top View"sv,
                                  "3D Surface Plot - Bottom View"sv};
constexpr std::array kSecmOneCurrent = {"Current 1"sv};
// Same order as the first five entries of kPscImpedance, without the distance axis.
constexpr std::array kSecmImpedance = {"log Z"sv, "phase"sv, "Z"sv, "Z'"sv, "Z\""sv};

}  // namespace

OptionCCDataList OptionCCData(const GraphOptionValues& values)
{
    // Technique 25 has no fallback row: with secmMode 1 and dualChannel 0 nothing holds, and the
    // empty result below is returned. Mode 3 or 4 wins over dualChannel because those rows come
    // first.
    for (const Row& row : kOptionCCRows) {
        if (row.technique == values.technique && row.holds(values)) {
            return {row.entries, row.choiceAbove2BecomesZero};
        }
    }
    return {};
}

// Offers the current or voltage choice for technique 27 with auxiliary data; otherwise the second
// list stays empty.
ListEntries OptionCCData2(const GraphOptionValues& values)
{
    if (values.technique == 27 && values.auxInput != 0) {
        return kSsfData2;
    }
    return {};
}

// Returns a vector because the list may be joined from several groups, unlike the fixed tables
// used elsewhere. The views in it stay valid since they refer to string literals.
std::vector<std::string_view> OptCV2Data(const GraphOptionValues& values, bool linearSweep)
{
    // The linear-sweep list replaces the groups altogether, whatever flags are set.
    if (linearSweep) {
        return {kLinearSweep.begin(), kLinearSweep.end()};
    }
    std::vector<std::string_view> entries;
    // Element by element: GCC 12 at -O3 reports a false array bound on a range insert here.
    const auto append = [&entries](ListEntries group) {
        for (const std::string_view entry : group) entries.push_back(entry);
    };
    // The plain current entries appear only when neither auxiliary nor QCM data exists.
    if (values.auxInput == 0 && values.qcmData == 0) {
        append(kCurrents);
    }
    // Groups add up, so later positions shift. With auxInput set and QCM without resistance the
    // list has 3 + 8 = 11 entries, and "Freq - E" is at 3 + 2 = 5 instead of 2.
    if (values.auxInput != 0) {
        append(kCv2Aux);
    }
    if (QcmOnly(values)) {
        append(kCv2Qcm);
    }
    if (QcmRes(values)) {
        append(kCv2QcmRes);
    }
    return entries;
}

ListEntries OptionACData(const GraphOptionValues& values)
{
    if (values.technique == 9) {
        // The two arrays differ in length and so in type; converting both to ListEntries gives the
        // conditional one common type.
        return values.qcmData != 0 ? ListEntries(kAcvQcm) : ListEntries(kAcv);
    }
    if (values.technique == 10) {
        return kShacv;
    }
    return {};
}

ListEntries OptionACData2(const GraphOptionValues& values)
{
    // Dual-channel data adds a channel choice for technique 9 alone; technique 10 has no second
    // list even with dualChannel set.
    if (values.technique == 9 && values.dualChannel != 0) {
        return kChannels;
    }
    return {};
}

ListEntries OptTafelData()
{
    return kTafel;
}

ListEntries OptionSECMPlot()
{
    return kSecmPlot;
}

ListEntries OptionSECMData(const GraphOptionValues& values)
{
    // Modes 0 to 2 list one current or the three current choices; mode 3 lists impedance
    // quantities. Mode 4, negative and higher values give an empty list.
    if (values.secmMode >= 0 && values.secmMode <= 2) {
        return values.dualChannel != 0 ? ListEntries(kCurrents) : ListEntries(kSecmOneCurrent);
    }
    if (values.secmMode == 3) {
        return kSecmImpedance;
    }
    return {};
}

// Goes by technique alone and ignores the data flags, unlike OptionCCData: technique 4 gives
// kCaOnly even with auxInput set, and technique 27 gives kSsf even with dualChannel set. A
// technique not named here, such as 15, has an empty list.
ListEntries OptionZeData(const GraphOptionValues& values)
{
    switch (values.technique) {
    case 4: return kCaOnly;
    case 5: return kCc;
    case 8: return kSwv;
    case 9: return kAcv;
    case 10: return kShacv;
    case 11: return kIt;
    case 12: return kBe;
    case 16:
    case 26: return kPsa;
    case 18: return kDpa;
    case 20: return kDdpa;
    case 27: return kSsf;
    case 41: return kFtacv;
    default: return {};
    }
}
