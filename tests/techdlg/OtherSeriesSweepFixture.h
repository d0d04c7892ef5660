/*
 * Builds, as plain text, the name, dialog id, caption and field list expected of each dialog class
 * in the table. Classes() glues each row from shared fragments: functions that paste a limit into
 * a run of ids, and constants for runs whose tokens carry no range. Because a field list is an
 * ordered sequence, a fragment fits only where its ids stand together in that same order, and a
 * token whose range differs between classes is written between two fragments. A fragment made to
 * follow other tokens begins with a blank, since without it two tokens would fuse into one.
 * Nothing here keeps changing state, so calls may come in any order.
 */
#pragma once

#include <string>
#include <vector>

// What the staircase, A.C., second harmonic, hydrodynamic, Tafel, multi-electrode, eight-channel,
// Fourier-transform A.C. and sweep-step dialogs of the other series must be, written down here from
// their descriptions apart from the program's tables, so that a slip in either shows as a mismatch.
//
// A class's fields are listed in exchange order, one token each: R<id>:<min>:<max> a number,
// I<id>:<min>:<max> an integer, C<id> a check box, S<id> a list position, O<id> a radio group.
namespace other_series {

// One row of the table. The class name is also the key by which a test finds the registered class
// and works out its series, so it must match the registered spelling, including upper and lower
// case.
struct ExpectedDialog {
    std::string name;
    int dialogId;
    // Held per row because the wording differs between series: CAcvKi says "A.C. Voltammetry
    // Parameters" where CAcvKiC says "AC Voltammetry Parameters".
    std::string caption;
    // Tokens separated by blanks. The order is part of the expectation, so moving a token changes
    // what the row demands even when the set of ids stays the same.
    std::string fields;
};

// The limit is pasted in as text, once behind a minus sign, so it must be an unsigned number: "2"
// gives " R522:-2:2 R535:-2:2" and so on for seven edits, while "-2" would give "--2". The result
// starts with a blank and can be appended directly to another fragment.
inline std::string Potentials(const std::string& limit)
{
    std::string text;
    // The ids stand in exchange order, not in numerical order; sorting them would change the
    // expected sequence.
    for (const char* id : {"522", "535", "532", "523", "536", "533", "529"}) {
        text += std::string(" R") + id + ":-" + limit + ":" + limit;
    }
    return text;
}

// The short form of Potentials for the Zu dialogs: the same first three ids in the same order,
// with the limit pasted in the same way. ZuPotentials("10") gives " R522:-10:10 R535:-10:10
// R532:-10:10".
inline std::string ZuPotentials(const std::string& limit)
{
    std::string text;
    for (const char* id : {"522", "535", "532"}) {
        text += std::string(" R") + id + ":-" + limit + ":" + limit;
    }
    return text;
}

// Seven check boxes, one for each edit in Potentials. The ids skip 522, 523 and 529, which are
// potential edits and not boxes. The Zu rows use all seven too, although they have only three
// potentials.
inline const std::string kOn = " C521 C524 C525 C526 C527 C528 C530";
inline const std::string kScan7 = " C1199 C1200 C1201 C1202 C1203 C1204 C1205";
// The first three boxes of kScan7, for the Zu rows.
inline const std::string kScan3 = " C1199 C1200 C1201";
// S515 comes before S514 here. The cyclic, A.C., Fourier-transform and sweep-step rows of the Ze
// series use this order.
inline const std::string kSensitivities = " S321 S510 S511 S512 S513 S515 S514 S516";
// The same eight lists as kSensitivities with S514 before S515, as the linear sweep rows CLsvZe
// and CLsvZeA need. Merging the two constants would make one group of rows expect the wrong order.
inline const std::string kSensitivitiesInOrder = " S321 S510 S511 S512 S513 S514 S515 S516";
inline const std::string kZuSensitivities = " S321 S510 S511 S512";
// Two runs of ids interleaved: 1701 to 1704 are the AC coupling boxes and 1697 to 1700 the gain
// boxes, so each coupling box is followed by its gain box.
inline const std::string kZuPairs = " C1701 C1697 C1702 C1698 C1703 C1699 C1704 C1700";
// Boxes for channels 1 to 8, then C1752, the box for all of them.
inline const std::string kChannels = " C1744 C1745 C1746 C1747 C1748 C1749 C1750 C1751 C1752";

// The sequence table: Final E values, Init E values, Step E values, step times, scan rates.
inline std::string Sequences(const std::string& limit, const std::string& maxRate)
{
    // Collects 30 tokens: 18 potentials, 6 step times and 6 scan rates. The three loops must stay
    // in this order, because the text is the exchange order.
    std::string text;
    for (const char* id : {"1071", "1074", "1079", "1083", "1087", "1091", "1070", "1073", "1078", "1082", "1086",
                           "1090", "1076", "1077", "1080", "1084", "1088", "1092"}) {
        // Final, initial and step potentials share one symmetric range, so a single limit serves
        // all 18 edits.
        text += std::string(" R") + id + ":-" + limit + ":" + limit;
    }
    for (const char* id : {"1072", "1075", "1081", "1085", "1089", "1093"}) {
        // The step times have the same range in every sweep-step row, which is why they take no
        // parameter.
        text += std::string(" R") + id + ":0:10000";
    }
    for (const char* id : {"351", "352", "353", "354", "355", "356"}) {
        // Only the upper bound differs between classes: "0.5" for CSsfZe gives R351:0.0001:0.5,
        // and "10" for the others gives R351:0.0001:10.
        text += std::string(" R") + id + ":0.0001:" + maxRate;
    }
    return text;
}

// Makes a fresh list at each call and hands it over by value, so a caller may loop over the result
// directly or change its copy.
inline std::vector<ExpectedDialog> Classes()
{
    // Has no leading blank because it either opens a row or follows "I128:1:1000 ", which brings
    // its own.
    const std::string scv = "R135:-10:10 R134:-10:10 R153:0.001:0.05";
    // Kept apart from scv because R156 stands between them with two ranges: up to 50 for CScvKi
    // and CScvKo, up to 2500 for the other staircase classes.
    const std::string scvTail = " R139:0:100000 R155:0.0001:50 S321";
    // The second electrode's box, scan box, potential and sensitivity, appended at the end of a
    // row.
    const std::string e2 = " C521 C538 R522:-10:10 S510";
    // Stops before R156, whose minimum is 1 for CAcvKi and CAcvKo and 0.1 for the others.
    const std::string acv = "C523 R154:0.001:0.5 R135:-10:10 R134:-10:10 R157:0.1:10000 R153:0.001:0.05 R139:0:100000 S321";
    // Stops before R157, whose range is 1 to 1000 or 0.1 to 5000 depending on the class.
    const std::string shacv = "R154:0.001:0.5 R135:-10:10 R134:-10:10";
    const std::string shacvTail = " R153:0.001:0.05 R139:0:100000 S321 R156:1:50";
    // The same id can mean another quantity here: R154 runs from 0 to 3600 for a rotation
    // amplitude, against 0.001 to 0.5 for the A.C. amplitude. CHmvKo puts I157 directly after this
    // fragment and the others put it later, so the rest is written out per row.
    const std::string hmv = "R154:0:3600 I465:1:10 R135:-10:10 R134:-10:10";
    // Holds no sensitivity fields, because CTafelKi has none; the other three rows put "C523 S321
    // " in front.
    const std::string tafel = "I128:1:2 R135:-10:10 R134:-10:10 R139:0:100000 R278:0:100000 R137:0.000001:0.01";
    // CFtAcv cannot use this fragment, although its ranges agree, because it exchanges S321
    // between S1630 and S1629.
    const std::string ftFields = " S1630 S1629 R154:0.001:0.5 I128:1:2 R135:-10:10 R134:-10:10 R157:0.1:50 R139:0:100000";
    return {
        // Staircase voltammetry.
        {"CScvZi", 464, "Staircase Voltammetry Parameters", "I128:1:1000 " + scv + " R156:0.001:2500" + scvTail},
        {"CScvKi", 234, "Staircase Voltammetry Parameters", scv + " R156:0.001:50" + scvTail},
        {"CScvKiA", 342, "Staircase Voltammetry Parameters", "I128:1:1000 " + scv + " R156:0.001:2500" + scvTail},
        {"CScvKiC", 649, "Staircase Voltammetry Parameters", "I128:1:1000 " + scv + " R156:0.001:2500" + scvTail},
        {"CScvKo", 212, "Staircase Voltammetry Parameters", scv + " R156:0.001:50" + scvTail},
        {"CScvKoB", 532, "Staircase Voltammetry Parameters", "I128:1:1000 " + scv + " R156:0.001:2500" + scvTail + e2},
        {"CScvKoC", 658, "Staircase Voltammetry Parameters", "I128:1:1000 " + scv + " R156:0.001:2500" + scvTail + e2},
        // A.C. voltammetry and A.C. amperometry.
        {"CAcvKaa", 834, "AC Voltammetry Parameters", acv + " R156:0.1:50 S1338 C1113"},
        {"CAcvKaB", 835, "AC Voltammetry Parameters", acv + " R156:0.1:50 S1338 C1113"},
        {"CAcvKi", 134, "A.C. Voltammetry Parameters", acv + " R156:1:50"},
        {"CAcvKiB", 543, "A.C. Voltammetry Parameters", acv + " R156:0.1:50 S1338"},
        {"CAcvKiC", 631, "AC Voltammetry Parameters", acv + " R156:0.1:50 S1338"},
        {"CAcvKo", 180, "A.C. Voltammetry Parameters", acv + " R156:1:50"},
        {"CAcvWed", 887, "AC Voltammetry Parameters", acv + " R156:0.1:50 S1338" + e2},
        {"CActb", 888, "AC Amperometry Parameters",
         "R154:0.001:0.7 R134:-10:10 R157:0.01:100000 R139:0:1000000 R138:0.000001:1000 R158:0.0001:1000000 S321"},
        // Second harmonic A.C. voltammetry.
        {"CShacvKi", 237, "2nd Harmonic A.C. Voltammetry Parameters", shacv + " R157:1:1000" + shacvTail},
        {"CShacvKiB", 529, "2nd Harmonic A.C. Voltammetry Parameters", "C523 " + shacv + " R157:0.1:5000" + shacvTail + " S1338"},
        {"CShacvKiC", 650, "Second Harmonic A.C. Voltammetry Parameters",
         "C523 " + shacv + " R157:0.1:5000" + shacvTail + " S1338"},
        {"CShacvKo", 213, "2nd Harmonic A.C. Voltammetry Parameters", shacv + " R157:1:1000" + shacvTail},
        // Hydrodynamic modulation voltammetry.
        {"CHmvKi", 155, "Hydrodynamic Modulation Voltammetry Parameters",
         hmv + " R153:0.001:0.02 R139:0:100000 R155:0:10000 I157:1:5 S321"},
        {"CHmvKiC", 641, "Hydrodynamic Modulation Voltammetry Parameters",
         hmv + " R153:0.001:0.02 R139:0:100000 R155:0:10000 I157:1:5 S321"},
        {"CHmvKo", 199, "Hydrodynamic Modulation Voltammetry Parameters",
         hmv + " I157:1:5 R153:0.001:0.02 R139:0:100000 R155:0:10000 S321"},
        {"CHmvZaB", 700, "Hydrodynamic Modulation Voltammetry Parameters",
         hmv + " R153:0.001:0.02 R139:0:100000 R155:0:10000 I157:1:5 S321"},
        // Tafel plot.
        {"CTafelZi", 467, "Tafel Plot Parameters", "C523 S321 " + tafel},
        {"CTafelKi", 252, "Tafel Plot Parameters", tafel},
        {"CTafelKiA", 386, "Tafel Plot Parameters", "C523 S321 " + tafel},
        {"CTafelKiC", 654, "Tafel Plot Parameters", "C523 S321 " + tafel},
        // Multi-electrode and eight-channel series.
        {"CCvZe", 425, "Cyclic Voltammetry Parameters",
         kOn + " C1069" + kScan7 + " S436" + kSensitivities + " I128:1:1000000" + Potentials("2") +
             " R149:-3.276:3.276 R134:-3.276:3.276 R150:-3.276:3.276 R139:0:100000 R138:0.001:0.02 R137:0.000001:10"
             " O201 C1012 C531 C1206 S517 R534:-2:2"},
        {"CCvZeA", 685, "Cyclic Voltammetry Parameters",
         kOn + kScan7 + " S436" + kSensitivities + " I128:1:1000000" + Potentials("10") +
             " R134:-10:10 R139:0:100000 R138:0.001:0.02 R137:0.000001:20000 O201 C1012 C1449 C1461 R135:-10:10"
             " R149:-10:10 R150:-10:10 C531 C1206 S517 R534:-10:10"},
        {"CCvZu", 843, "Cyclic Voltammetry Parameters",
         kOn + kScan3 + " S436" + kZuSensitivities + " I128:1:1000000" + ZuPotentials("10") +
             " R134:-10:10 R139:0:100000 R138:0.001:0.02 R137:0.000001:20000 O201 C1012 C1449 C1461 R135:-10:10"
             " R149:-10:10 R150:-10:10" + kZuPairs},
        {"CCvWa", 857, "Cyclic Voltammetry Parameters",
         "I128:1:65535 R149:-5:5 R134:-5:5 R150:-5:5 R138:0.0001:0.01 R137:0.000001:0.005 S436 S321" + kChannels},
        {"CLsvZe", 426, "Linear Sweep Voltammetry Parameters",
         kOn + kScan7 + kSensitivitiesInOrder + Potentials("2") +
             " R135:-3.276:3.276 R134:-3.276:3.276 R139:0:100000 R138:0.001:0.02 R137:0.000001:500"
             " O201 C1012 C531 C1206 S517 R541:-2:2"},
        {"CLsvZeA", 686, "Linear Sweep Voltammetry Parameters",
         kOn + kScan7 + kSensitivitiesInOrder + Potentials("10") +
             " R135:-10:10 R134:-10:10 R139:0:100000 R138:0.001:0.02 R137:0.000001:10000"
             " O201 C1012 C1449 C531 C1206 S517 R541:-10:10"},
        {"CLsvZu", 847, "Linear Sweep Voltammetry Parameters",
         kOn + kScan3 + kZuSensitivities + ZuPotentials("10") +
             " R135:-10:10 R134:-10:10 R139:0:100000 R138:0.001:0.02 R137:0.000001:10000 O201 C1012 C1449" + kZuPairs},
        {"CLsvWa", 858, "Linear Sweep Voltammetry Parameters",
         "R135:-5:5 R134:-5:5 R138:0.0002:0.064 R137:0.000001:0.005 S321" + kChannels},
        {"CAcvZeA", 723, "AC Voltammetry Parameters",
         kOn + kScan7 + kSensitivities + Potentials("10") +
             " R534:-10:10 R154:0.001:0.5 R135:-10:10 R134:-10:10 R157:0.1:8000 R153:0.001:0.05 R139:0:100000"
             " C1012 O201 C1449 R156:0.1:50 C1206 S517 C531"},
        {"CAcvZu", 840, "AC Voltammetry Parameters",
         kOn + kScan3 + kZuSensitivities + ZuPotentials("10") +
             " R154:0.001:0.5 R135:-10:10 R134:-10:10 R157:0.1:10000 R153:0.001:0.05 R139:0:100000"
             " C1012 O201 C1449 R156:0.1:50" + kZuPairs},
        // Fourier-transform A.C. voltammetry.
        {"CFtAcv", 784, "FT AC Voltammetry Parameters",
         "S1630 S321 S1629 R154:0.001:0.5 I128:1:2 R135:-10:10 R134:-10:10 R157:0.1:50 R139:0:100000"},
        {"CFtacvZeB", 786, "FT AC Voltammetry Parameters",
         kOn + kScan7 + kSensitivities + Potentials("10") + ftFields + " C1012 O201 C1449 C531 C1206 S517 R541:-10:10"},
        {"CFtacvZu", 846, "Fourier Transform AC Voltammetry Paramaters",
         kOn + kScan3 + kZuSensitivities + ZuPotentials("10") + ftFields + " C1012 O201 C1449" + kZuPairs},
        // Sweep-step functions.
        {"CSsfZe", 444, "Parameters for Sweep-Step Functions",
         kOn + kScan7 + kSensitivities + Potentials("2") + Sequences("3.276", "0.5") +
             " R134:-3.276:3.276 R139:0:100000 R1095:0.002:1 R1094:0.001:0.05 C1012 C531 C1206 S517 R541:-2:2"},
        {"CSsfZeA", 691, "Sweep-Step Functions Parameters",
         kOn + kScan7 + kSensitivities + Potentials("10") + Sequences("10", "10") +
             " R134:-3.276:3.276 R139:0:100000 R1095:0.0001:1 R1094:0.001:0.05 C1012 O201 C1449 C531 C1206 S517"
             " R534:-10:10"},
        {"CSsfZu", 850, "Sweep-Step Functions Parameters",
         kOn + kScan3 + kZuSensitivities + ZuPotentials("10") + Sequences("10", "10") +
             " R134:-3.276:3.276 R139:0:100000 R1095:0.0001:1 R1094:0.001:0.05 C1012 O201 C1449" + kZuPairs},
        {"CSsfKoA", 508, "Sweep-Step Function Parameters",
         Sequences("10", "10").substr(1) +
             " R134:-10:10 R139:0:100000 R1095:0.0001:1 R1094:0.001:0.05 S321 C521 R522:-10:10 S510"},
    };
}

}  // namespace other_series
