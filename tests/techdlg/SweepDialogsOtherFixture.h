/*
 * Holds the expected shape of the cyclic and linear sweep dialogs as constant data, one row per
 * dialog class, with no logic of its own. A row names its class, lists its controls in exchange
 * order and gives the bounds, sensitivity lists, check box labels and handlers that go with them.
 * The exchange string is the key to the rest: a bound or list means something only when the
 * control it belongs to is listed there, and otherwise holds zero or an empty list. The helpers in
 * the support header parse the strings and turn the numbers into ranges, prompts and accepted
 * values, so the separators and field order used here are a contract with them.
 */
#pragma once

#include <string_view>

#include "techdlg/SensitivityLists.h"

// The cyclic and linear sweep dialogs of the other series as their family tables give them,
// written out here apart from the program's tables so that a slip in either shows as a mismatch.
// Control ids in exchange order, 201 standing for the Electrode 2 radio group. Ranges: every
// potential edit (134, 135, 149, 150, 522) -e..e, quiet time (139) 0..100000, sweep segments (128)
// 1..segments (0: no such edit), sample interval (138) and scan rate (137) as given, Differential E
// (1257) -differential..differential. An empty main list stands for the three-way list choice.
namespace sweep_fixture {

// The rows are filled by position, so the member order here is the column order of both tables.
// Two neighbouring doubles given in the wrong order still compile, and so does a 0 moved between
// segments and differential; only a fraction such as 0.2 put in the integer segments column is
// rejected as narrowing. The text members are views of string literals, which live as long as the
// program, so a row can be copied freely without its text going stale.
struct ClassRow {
    // The key under which a row is matched with the program's class registry and technique list,
    // and the name shown for a row in test output. It must be unique across both tables, because
    // RowOf stops at the first match. The first three characters also carry meaning: "CCv" makes
    // IsCyclic true, while "CLsvZi" begins with "CLs" and counts as linear.
    std::string_view name;
    // The id under which RunScripted files the script before the dialog runs, so a wrong number
    // leaves the script attached to some other dialog. Dialog ids and control ids are separate
    // numbers that may coincide: 522 is the dialog of CCvKiB and also the Electrode 2 potential
    // edit in other rows.
    int dialogId;
    // The whole title, letter for letter. Rows that share the common wording use kCv or kLsv; the
    // others spell theirs out, as CCvYa does with a singular "Parameter". Keep such differences
    // when tidying, since changing the text changes what the row expects.
    std::string_view caption;
    // Decimal ids with exactly one blank between them. ExchangeIds cuts at each blank and converts
    // the piece with std::stoi, which throws on an empty piece, so a leading or doubled blank
    // stops the test. The order is part of the data and differs between classes: CCvKi has 138
    // before 137, CCvKaB has 137 before 138. Has, FreeEdits and through it FillAccepted learn from
    // this string which controls the class owns.
    std::string_view exchange;
    // Half width of the potential range, in volts, given as a positive number because RangeOf
    // negates it for the lower bound. With 3.275 every potential edit of the row accepts -3.275 to
    // 3.275. One value serves them all, so a class whose potential edits had different limits
    // could not be described without another column.
    double e;
    // Limits of control 138, smallest first. The minimum is also the value FillAccepted types into
    // the edit, so it must itself be accepted by the dialog. The maximum is 0.064 throughout
    // except for CCvKa and CLsvKa, which have 0.05; the minimum varies from 1e-6 to 0.001.
    double sampleMin, sampleMax;
    // Limits of control 137 in V/s, smallest first. The minimum is 1e-6 in every row but CCvKo,
    // where it is 0.001, and the maximum runs from 0.5 to 20000. The thresholds quoted in the
    // check box labels, such as "<= 0.01 V/s", are plain text and are not tied to these numbers.
    double rateMin, rateMax;
    // Upper limit of control 128; the lower limit 1 is fixed in RangeOf. The value is 1000000 in
    // the cyclic rows except CCvKa, which has 10000. Linear rows hold 0, which RangeOf would turn
    // into the empty range 1 to 0, but their exchange strings never list 128, so code that walks
    // those ids does not ask for it.
    int segments;
    // Half width of the range of control 1257, mirrored around zero like e: 0.4 for CCvKoC means
    // -0.4 to 0.4. It is 0 exactly in the rows whose exchange string lacks 1257. The rows that do
    // have 1257 also have the radio group 201 and the E2Mode mark, so adding one of the three to a
    // row normally means adding all of them.
    double differential;
    // Expected entries of the sensitivity list at control 321. Empty does not mean that the
    // control is missing: CCvYiC, CCvYid and CLsvKiC all list 321 and leave this empty, so a test
    // must treat that case apart instead of comparing against a list with no entries.
    SensitivityList main;
    // Expected entries of the second sensitivity list at control 510. Here, unlike in main, empty
    // does mean that the class has no such control. The two lists need not agree: CCvKo goes up to
    // 1e12 in main but only to 1e7 here.
    SensitivityList second;
    // LabelOf searches these pairs by id, so their order is free, but a label must not contain the
    // bar. An equals sign inside a label is harmless, because only the id and the first equals
    // sign after it are compared: "523=&Auto Sens if Scan Rate <= 0.01 V/s" yields everything
    // after "523=". Long texts are joined from adjacent literals, so the bar at the end of one
    // piece must stay. Blanks at the end of a label, as in CCvYeD, belong to the expected text.
    std::string_view checkLabels;  // "id=label|id=label"
    // Marks separated by blanks, which HasHandler finds by plain substring search, so a new mark
    // must not contain an existing one. OnEnableFinalE also changes how Open prepares the dialog.
    // Listing 1461 is not enough for that: CCvKaB has the box but not the mark, and Open leaves
    // its Final E setting alone.
    std::string_view handlers;     // OnQcmOn, OnE2Scan, OnEnableFinalE, E2Mode
};

// Shared by all cyclic rows except CCvYa, CCvYiB and CCvYoB, so an edit here changes the expected
// title of all the others at once.
inline constexpr std::string_view kCv = "Cyclic Voltammetry Parameters";
// Used by every linear row except CLsvKo, which writes its own title.
inline constexpr std::string_view kLsv = "Linear Sweep Voltammetry Parameters";

// clang-format off
inline constexpr ClassRow kCyclicRows[] = {
    {"CCvZi", 452, kCv, "523 1069 128 149 134 150 139 138 137 436 321", 10, 0.001, 0.064, 1e-6, 500, 1000000, 0,
     g_sensDecadeFrom2e1To1e10, {}, "523=&Auto Sens if Scan Rate <= 0.01 V/s|1069=Scan Complete Cycles", ""},
    {"CCvZiA", 596, kCv, "523 1062 1069 128 149 134 150 139 138 137 436 321", 10, 1e-6, 0.064, 1e-6, 2000, 1000000, 0,
     g_sens125From2e1To1e12, {},
     "523=&Auto Sens if Scan Rate <= 0.01 V/s|1062=Auxiliary Singal Recording if Scan Rate <= 0.25 V/s|"
     "1069=Scan Complete Cycles", ""},
    {"CCvZo", 481, kCv, "128 149 134 150 139 138 137 1069 436 321", 2, 0.001, 0.064, 1e-6, 10, 1000000, 0,
     g_sensDecadeFrom1e3To1e9, {}, "1069=Scan Complete Cycles", ""},
    {"CCvYu", 480, kCv, "521 128 522 149 134 150 139 138 137 538 1069 436 321 510", 2, 0.001, 0.064, 1e-6, 10, 1000000,
     0, g_sensDecadeFrom1e3To1e9, g_sensDecadeFrom1e3To1e9, "521=On|538=Scan|1069=Scan Complete Cycles", "OnE2Scan"},
    {"CCvKa", 363, kCv, "523 1069 321 128 149 134 150 139 138 137 436 1113", 10, 0.001, 0.05, 1e-6, 20000, 10000, 0,
     g_sens125From1e1To1e12, {},
     "523=&Auto Sens if Scan Rate <= 0.01 V/s|1069=Scan Complete Cycles|1113=QCM On if Scan Rate <= 1V/s", "OnQcmOn"},
    {"CCvKaA", 582, kCv, "523 1062 1069 128 149 134 150 139 138 137 436 321 1111 1113", 10, 1e-6, 0.064, 1e-6, 2000,
     1000000, 0, g_sens125From1e1To1e12, {},
     "523=&Auto Sens if Scan Rate <= 0.01 V/s|1062=Auxiliary Signal Recording if Scan Rate <= 0.25 V/s|"
     "1069=Scan Complete Cycles|1111=High Resolution ADC if Scan Rate <= 0.5 V/s|"
     "1113=QCM On if Scan Rate <= 0.25 V/s", ""},
    {"CCvKaB", 773, kCv, "128 149 134 150 139 137 138 436 321 523 1062 1461 135 1113", 10, 0.0001, 0.064, 1e-6, 10000,
     1000000, 0, g_sensDecadeFrom1e1To1e12, {},
     "523=&Auto Sens if Scan Rate <= 0.01 V/s|1062=Auxiliary Signal Recording if Scan Rate <= 0.25 V/s|"
     "1461=Enable Final E|1113=QCM On if Scan Rate <= 0.25 V/s", ""},
    {"CCvKi", 144, kCv, "128 149 134 150 139 138 137 523 1069 436 321", 10, 0.001, 0.064, 1e-6, 20000, 1000000, 0,
     g_sens125From1e1To1e12, {}, "523=&Auto Sens if Scan Rate <= 0.01 V/s|1069=Scan Complete Cycles", ""},
    {"CCvKiA", 345, kCv, "523 1062 1069 128 149 134 150 139 138 137 436 321 1111", 10, 1e-6, 0.064, 1e-6, 20000,
     1000000, 0, g_sens125From1e1To1e12, {},
     "523=&Auto Sens if Scan Rate <= 0.01 V/s|1062=Auxiliary Signal Recording if Scan Rate <= 0.5 V/s|"
     "1069=Scan Complete Cycles|1111=High Resolution ADC if Scan Rate <= 0.2 V/s", ""},
    {"CCvKiB", 522, kCv, "523 1062 1069 128 149 134 150 139 138 137 436 321 1111", 10, 1e-6, 0.064, 1e-6, 20000,
     1000000, 0, g_sens125From1e1To1e12, {},
     "523=&Auto Sens if Scan Rate <= 0.01 V/s|1062=Auxiliary Signal Recording if Scan Rate <= 0.5 V/s|"
     "1069=Scan Complete Cycles|1111=High Resolution ADC if Scan Rate <= 0.5 V/s", ""},
    {"CCvKiC", 635, kCv, "523 1062 128 134 139 138 137 321 135 1461 149 150 436", 10, 0.001, 0.064, 1e-6, 20000,
     1000000, 0, g_sensDecadeFrom1e1To1e12, {},
     "523=&Auto Sens if Scan Rate <= 0.01 V/s|1062=Auxiliary Signal Recording if Scan Rate <= 0.25 V/s|"
     "1461=Enable Final E", "OnEnableFinalE"},
    {"CCvKo", 187, kCv, "128 522 149 134 150 139 138 137 523 521 1069 436 321 510", 10, 0.001, 0.064, 0.001, 10000,
     1000000, 0, g_sensDecadeFrom1e1To1e12, g_sensDecadeFrom1e1To1e7,
     "523=&Auto Sens if Scan Rate <= 0.005 V/s|521=On|1069=Scan Complete Cycles", ""},
    {"CCvKoA", 347, kCv, "523 1062 521 1069 128 522 149 134 150 139 138 137 436 321 510 1111", 10, 0.001, 0.064, 1e-6,
     10000, 1000000, 0, g_sens125From1e1To1e12, g_sens125From1e1To1e10,
     "523=&Auto Sens if Scan Rate <= 0.005 V/s|1062=Auxiliary Signal Recording if Scan Rate <= 0.5 V/s|521=On|"
     "1069=Scan Complete Cycles|1111=High Resolution ADC if Scan Rate <= 0.2 V/s", ""},
    {"CCvKoB", 520, kCv, "523 1062 1069 128 149 134 150 139 138 137 436 321 1111 522 510 1257 201", 10, 1e-6, 0.064,
     1e-6, 20000, 1000000, 0.2, g_sens125From1e1To1e12, g_sens125From1e1To1e12,
     "523=&Auto Sens if Scan Rate <= 0.005 V/s|1062=Auxiliary Signal Recording if Scan Rate <= 0.5 V/s|"
     "1069=Scan Complete Cycles|1111=High Resolution ADC if Scan Rate <= 0.5 V/s", "E2Mode"},
    {"CCvKoC", 636, kCv, "523 1062 128 134 139 138 137 436 321 522 510 1257 201 1461 135 149 150", 10, 0.001, 0.064,
     1e-6, 20000, 1000000, 0.4, g_sensDecadeFrom1e1To1e12, g_sensDecadeFrom1e1To1e12,
     "523=&Auto Sens if Scan Rate <= 0.005 V/s|1062=Auxiliary Signal Recording if Scan Rate <= 0.25 V/s|"
     "1461=Enable Final E", "E2Mode OnEnableFinalE"},
    {"CCvYa", 188, "Cyclic Voltammetry Parameter", "128 149 134 150 139 138 137 1069 436 321", 2, 0.001, 0.064, 1e-6,
     0.5, 1000000, 0, g_sens125From1e3To5e11, {}, "1069=Scan Complete Cycles", ""},
    {"CCvYe", 189, kCv, "521 128 522 149 134 150 139 138 137 538 1069 436 321 510", 2, 0.001, 0.064, 1e-6, 0.5, 1000000,
     0, g_sens125From1e3To5e11, g_sens125From1e3To5e11, "521=On|538=Scan|1069=Scan Complete Cycles", "OnE2Scan"},
    {"CCvYaC", 743, kCv, "128 149 134 150 139 137 138 436 321 523 1062 1461 135", 10, 0.0001, 0.064, 1e-6, 5000,
     1000000, 0, g_sensDecadeFrom1e3To1e12, {},
     "523=&Auto Sens if Scan Rate <= 0.01 V/s|1062=Auxiliary Signal Recording if Scan Rate <= 0.1 V/s|"
     "1461=Enable Final E", ""},
    {"CCvYeC", 744, kCv, "128 522 149 134 150 139 138 137 436 321 510 1257 201 523 1062 1461 135", 10, 0.001, 0.064,
     1e-6, 5000, 1000000, 0.2, g_sensDecadeFrom1e3To1e12, g_sensDecadeFrom1e3To1e12,
     "523=&Auto Sens if Scan Rate <= 0.01 V/s|1062=Auxiliary Signal Recording if Scan Rate <= 0.1 V/s|"
     "1461=Enable Final E", "E2Mode"},
    {"CCvYeD", 829, kCv, "128 522 149 134 150 139 138 137 436 321 510 1257 201 523 1062 1461 135 1063", 10, 0.0001,
     0.064, 1e-6, 5000, 1000000, 0.2, g_sensDecadeFrom1e3To1e12, g_sensDecadeFrom1e3To1e12,
     "523=&Auto Sens if Scan Rate <= 0.01 V/s|1062=Auxiliary Signal Recording if Scan Rate <= 0.1 V/s|"
     "1461=Enable Final E|1063=Swap Electrode 1 and 2 if Scan Rate is <= 25 V/s  ", "E2Mode"},
    {"CCvYi", 309, kCv, "128 149 134 150 139 137 138 1069 436 321", 3.275, 0.001, 0.064, 1e-6, 0.5, 1000000, 0,
     g_sensDecadeFrom1e3To1e12, {}, "1069=Scan Complete Cycles", ""},
    {"CCvYo", 310, kCv, "521 538 128 522 149 134 150 139 138 137 1063 1069 436 321 510", 3.275, 0.001, 0.064, 1e-6, 25,
     1000000, 0, g_sensDecadeFrom1e3To1e12, g_sensDecadeFrom1e3To1e12,
     "521=On|538=Scan|1063=Swap Electrode 1 and 2|1069=Scan Complete Cycles", "OnE2Scan"},
    {"CCvYoA", 510, kCv, "128 522 149 134 150 139 138 137 1063 1069 436 321 510 1257 201", 3.275, 0.0002, 0.064, 1e-6,
     500, 1000000, 0.2, g_sensDecadeFrom1e3To1e12, g_sensDecadeFrom1e3To1e12,
     "1063=Swap Electrode 1 and 2|1069=Scan Complete Cycles", "E2Mode"},
    {"CCvYiB", 547, "Parameters for Cyclic Voltammetry", "128 149 134 150 139 137 138 1069 436 321 1062 1111", 10,
     0.001, 0.064, 1e-6, 30, 1000000, 0, g_sensDecadeFrom1e3To1e12, {},
     "1069=Scan Complete Cycles|1062=Auxiliary Signal Recording if Scan Rate <= 0.1 V/s|"
     "1111=High Resolution ADC if Scan Rate <= 0.5 V/s", ""},
    {"CCvYoB", 548, "Parameters for Cyclic Voltammetry",
     "128 522 149 134 150 139 138 137 1063 1069 436 321 510 1257 201 1062 1111", 10, 0.001, 0.064, 1e-6, 30, 1000000,
     0.2, g_sensDecadeFrom1e3To1e12, g_sensDecadeFrom1e3To1e12,
     "1063=Swap Electrode 1 and 2|1069=Scan Complete Cycles|1062=Auxiliary Signal Recording if Scan Rate <= 0.1 V/s|"
     "1111=High Resolution ADC if Scan Rate <= 0.5 V/s", "E2Mode"},
    {"CCvYiC", 721, kCv, "128 149 134 150 139 137 138 436 321 523 1062 1461 135", 10, 0.0001, 0.064, 1e-6, 10000,
     1000000, 0, {}, {},
     "523=&Auto Sens if Scan Rate <= 0.01 V/s|1062=Auxiliary Signal Recording if Scan Rate <= 0.25 V/s|"
     "1461=Enable Final E", ""},
    {"CCvYoC", 722, kCv, "128 522 149 134 150 139 138 137 436 321 510 1257 201 523 1062 1461 135 1063", 10, 0.001,
     0.064, 1e-6, 10000, 1000000, 0.2, g_sensDecadeFrom1e1To1e12, g_sensDecadeFrom1e1To1e12,
     "523=&Auto Sens if Scan Rate <= 0.01 V/s|1062=Auxiliary Signal Recording if Scan Rate <= 0.25 V/s|"
     "1461=Enable Final E|1063=Swap Electrode 1 and 2 if Scan Rate is <= 25 V/s ", "E2Mode"},
    {"CCvYid", 820, kCv, "128 149 134 150 139 137 138 436 321 523 1062 1461 135", 10, 0.0001, 0.064, 1e-6, 10000,
     1000000, 0, {}, {},
     "523=&Auto Sens if Scan Rate <= 0.01 V/s|1062=Auxiliary Signal Recording|1461=Enable Final E", ""},
    {"CCvYoD", 821, kCv, "128 522 149 134 150 139 138 137 436 321 510 1257 201 523 1062 1461 135 1063", 10, 0.0001,
     0.064, 1e-6, 10000, 1000000, 5, g_sensDecadeFrom1e1To1e12, g_sensDecadeFrom1e1To1e12,
     "523=&Auto Sens if Scan Rate <= 0.01 V/s|1062=Auxiliary Signal Recording|1461=Enable Final E|"
     "1063=Swap Electrode 1 and 2 if Scan Rate is <= 25 V/s ", "E2Mode"},
};


// Linear sweeps run from Init E to Final E, so each row lists 134 and 135 and none lists the
// cyclic controls 128, 149, 150, 436 or 1069; that is why the segments column is 0 throughout.
// CLsvYa shows the smallest form: its six ids give potentials of -2 to 2, sample intervals of
// 0.001 to 0.064 and scan rates of 1e-6 to 0.5, and with no check boxes its label string is empty.
// The array takes its size from its rows, so AllRows picks up an added one by itself.
inline constexpr ClassRow kLinearRows[] = {
    {"CLsvZi", 461, kLsv, "523 135 134 139 138 137 321 1114", 10, 0.001, 0.064, 1e-6, 500, 0, 0,
     g_sensDecadeFrom2e1To1e10, {},
     "523=&Auto Sens if Scan Rate <= 0.01 V/s|1114=&Open Circuit Potential as the Center Potential", ""},
    {"CLsvZiA", 597, kLsv, "523 1062 135 134 139 138 137 321 1114", 10, 1e-6, 0.064, 1e-6, 2000, 0, 0,
     g_sens125From2e1To1e12, {},
     "523=&Auto Sens if Scan Rate <= 0.01 V/s|1062=Auxiliary Signal Recording if Scan Rate <= 0.25 V/s|"
     "1114=&Open Circuit Potential as the Center Potential", ""},
    {"CLsvZo", 482, kLsv, "135 134 139 138 137 321", 2, 0.001, 0.064, 1e-6, 10, 0, 0, g_sensDecadeFrom1e3To1e9, {}, "",
     ""},
    {"CLsvYu", 483, kLsv, "521 538 522 135 134 139 138 137 321 510", 2, 0.001, 0.064, 1e-6, 10, 0, 0,
     g_sensDecadeFrom1e3To1e9, g_sensDecadeFrom1e3To1e9, "521=On|538=Scan", "OnE2Scan"},
    {"CLsvKa", 362, kLsv, "523 321 135 134 139 137 138 1113", 10, 0.001, 0.05, 1e-6, 20000, 0, 0,
     g_sens125From1e1To1e12, {}, "523=&Auto Sens if Scan Rate <= 0.01 V/s|1113=QCM on if Scan Rate <= 1V/s", ""},
    {"CLsvKaA", 583, kLsv, "523 1062 135 134 139 138 137 321 1111 1113", 10, 1e-6, 0.064, 1e-6, 2000, 0, 0,
     g_sens125From1e1To1e12, {},
     "523=&Auto Sens if Scan Rate <= 0.01 V/s|1062=Auxiliary Signal Recording if Scan Rate <= 0.25 V/s|"
     "1111=High Resolution ADC if Scan Rate <= 0.5 V/s|1113=QCM on if Scan Rate <= 0.25 V/s", ""},
    {"CLsvKaB", 774, kLsv, "523 1062 135 134 139 138 137 321 1114 1113", 10, 1e-6, 0.064, 1e-6, 20000, 0, 0,
     g_sensDecadeFrom1e1To1e12, {},
     "523=&Auto Sens if Scan Rate <= 0.01 V/s|1062=Auxiliary Signal Recording if Scan Rate <= 0.25 V/s|"
     "1114=&Open Circuit Potential as the Center Potential|1113=QCM on if Scan Rate <= 0.25 V/s", ""},
    {"CLsvKi", 163, kLsv, "523 135 134 139 138 137 321", 10, 0.001, 0.064, 1e-6, 20000, 0, 0, g_sens125From1e1To1e12,
     {}, "523=&Auto Sens if Scan Rate <= 0.01 V/s", ""},
    {"CLsvKiA", 346, kLsv, "523 1062 135 134 139 138 137 321 1111 1114", 10, 1e-6, 0.064, 1e-6, 20000, 0, 0,
     g_sens125From1e1To1e12, {},
     "523=&Auto Sens if Scan Rate <= 0.01 V/s|1062=Auxiliary Signal Recording if Scan Rate <= 0.5 V/s|"
     "1111=High Resolution ADC if Scan Rate <= 0.2 V/s|1114=&Open Circuit Potential as the Center Potential", ""},
    {"CLsvKiB", 523, kLsv, "523 1062 135 134 139 138 137 321 1111 1114", 10, 1e-6, 0.064, 1e-6, 20000, 0, 0,
     g_sens125From1e1To1e12, {},
     "523=&Auto Sens if Scan Rate <= 0.01 V/s|1062=Auxiliary Signal Recording if Scan Rate <= 0.5 V/s|"
     "1111=High Resolution ADC if Scan Rate <= 0.5 V/s|1114=&Open Circuit Potential as the Center Potential", ""},
    {"CLsvKiC", 646, kLsv, "523 1062 135 134 139 138 137 321 1114", 10, 1e-6, 0.064, 1e-6, 20000, 0, 0, {}, {},
     "523=&Auto Sens if Scan Rate <= 0.01 V/s|1062=Auxiliary Signal Recording if Scan Rate <= 0.25 V/s|"
     "1114=&Open Circuit Potential as the Center Potential", ""},
    {"CLsvKo", 204, "Linear Sweep voltammetry Parametrs", "521 522 135 134 139 138 137 321 510", 10, 0.001, 0.064,
     1e-6, 10000, 0, 0, g_sensDecadeFrom1e1To1e12, g_sensDecadeFrom1e1To1e7, "521=On", ""},
    {"CLsvKoA", 348, kLsv, "1062 521 522 135 134 139 138 137 321 510 523 1111", 10, 0.001, 0.064, 1e-6, 10000, 0, 0,
     g_sens125From1e1To1e12, g_sens125From1e1To1e10,
     "1062=Auxiliary Signal Recording if Scan Rate <= 0.5 V/s|521=On|523=&Auto Sens if Scan Rate <= 0.01 V/s|"
     "1111=High Resolution ADC if Scan Rate <= 0.2 V/s", ""},
    {"CLsvKoB", 524, kLsv, "523 1062 135 134 139 138 137 321 1111 1114 522 510 1257 201", 10, 1e-6, 0.064, 1e-6,
     20000, 0, 0.2, g_sens125From1e1To1e12, g_sens125From1e1To1e12,
     "523=&Auto Sens if Scan Rate <= 0.005 V/s|1062=Auxiliary Signal Recording if Scan Rate <= 0.5 V/s|"
     "1111=High Resolution ADC if Scan Rate <= 0.5 V/s|1114=&Open Circuit Potential as the Center Potential",
     "E2Mode"},
    {"CLsvKoC", 647, kLsv, "523 1062 135 134 139 138 137 321 1114 522 510 1257 201", 10, 1e-6, 0.064, 1e-6, 20000, 0,
     0.2, g_sensDecadeFrom1e1To1e12, g_sensDecadeFrom1e1To1e12,
     "523=&Auto Sens if Scan Rate <= 0.005 V/s|1062=Auxiliary Signal Recording if Scan Rate <= 0.25 V/s|"
     "1114=&Open Circuit Potential as the Center Potential", "E2Mode"},
    {"CLsvYa", 205, kLsv, "135 134 139 138 137 321", 2, 0.001, 0.064, 1e-6, 0.5, 0, 0, g_sens125From1e3To5e11, {}, "",
     ""},
    {"CLsvYaC", 745, kLsv, "134 139 137 138 321 523 1062 135 1114", 10, 0.0001, 0.064, 1e-6, 500, 0, 0,
     g_sensDecadeFrom1e3To1e12, {},
     "523=&Auto Sens if Scan Rate <= 0.01 V/s|1062=Auxiliary Signal Recording if Scan Rate <= 0.1 V/s|"
     "1114=&Open Circuit Potential as the Center Potential", ""},
    {"CLsvYe", 206, kLsv, "521 538 522 135 134 139 138 137 321 510", 2, 0.001, 0.064, 1e-6, 0.5, 0, 0,
     g_sens125From1e3To5e11, g_sens125From1e3To5e11, "521=On|538=Scan", "OnE2Scan"},
    {"CLsvYeC", 746, kLsv, "522 134 139 138 137 321 510 1257 201 1062 135 1114 523", 10, 0.001, 0.064, 1e-6, 500, 0,
     0.2, g_sensDecadeFrom1e3To1e12, g_sensDecadeFrom1e3To1e12,
     "1062=Auxiliary Signal Recording if Scan Rate <= 0.1 V/s|1114=&Open Circuit Potential as the Center Potential|"
     "523=&Auto Sens if Scan Rate <= 0.005 V/s", "E2Mode"},
    {"CLsvYeD", 830, kLsv, "522 134 139 138 137 321 510 1257 201 1062 135 1114 523 1063", 10, 0.0001, 0.064, 1e-6, 500,
     0, 0.2, g_sensDecadeFrom1e3To1e12, g_sensDecadeFrom1e3To1e12,
     "1062=Auxiliary Signal Recording if Scan Rate <= 0.1 V/s|1114=&Open Circuit Potential as the Center Potential|"
     "523=&Auto Sens if Scan Rate <= 0.005 V/s|1063=Swap Electrode 1 and 2 if Scan Rate is <= 25 V/s  ", "E2Mode"},
    {"CLsvYi", 317, kLsv, "135 134 139 138 137 321", 3.275, 0.001, 0.064, 1e-6, 0.5, 0, 0, g_sensDecadeFrom1e3To1e12,
     {}, "", ""},
    {"CLsvYiB", 554, kLsv, "134 139 137 138 321 1062 135 1111", 10, 0.001, 0.064, 1e-6, 10, 0, 0,
     g_sensDecadeFrom1e3To1e12, {},
     "1062=Auxiliary Signal Recording if Scan Rate <= 0.1 V/s|1111=High Resolution ADC if Scan Rate <= 0.5 V/s", ""},
    {"CLsvYiC", 719, kLsv, "134 139 137 138 321 523 1062 135", 10, 0.001, 0.064, 1e-6, 10000, 0, 0,
     g_sensDecadeFrom1e1To1e12, {},
     "523=&Auto Sens if Scan Rate <= 0.01 V/s|1062=Auxiliary Signal Recording if Scan Rate <= 0.1 V/s", ""},
    {"CLsvYo", 318, kLsv, "521 538 522 135 134 139 138 137 321 510", 3.275, 0.001, 0.064, 1e-6, 0.5, 0, 0,
     g_sensDecadeFrom1e3To1e12, g_sensDecadeFrom1e3To1e12, "521=On|538=Scan", "OnE2Scan"},
    {"CLsvYoB", 555, kLsv, "522 134 139 138 137 1063 321 510 1257 201 1062 135 1111", 10, 0.001, 0.064, 1e-6, 100, 0,
     0.2, g_sensDecadeFrom1e3To1e12, g_sensDecadeFrom1e3To1e12,
     "1063=Swap Electrode 1 and 2|1062=Auxiliary Signal Recording if Scan Rate <= 0.1 V/s|"
     "1111=High Resolution ADC if Scan Rate <= 0.5 V/s", "E2Mode"},
    {"CLsvYoC", 720, kLsv, "522 134 139 138 137 321 510 1257 201 1062 135 1114 523 1063", 10, 0.0001, 0.064, 1e-6,
     10000, 0, 0.2, g_sensDecadeFrom1e1To1e12, g_sensDecadeFrom1e1To1e12,
     "1062=Auxiliary Signal Recording if Scan Rate <= 0.1 V/s|1114=&Open Circuit Potential as the Center Potential|"
     "523=&Auto Sens if Scan Rate <= 0.005 V/s|1063=Swap Electrode 1 and 2 if Scan Rate is <= 25 V/s ", "E2Mode"},
};
// clang-format on

}  // namespace sweep_fixture
