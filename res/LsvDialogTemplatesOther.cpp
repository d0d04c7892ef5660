/*
 * Defines a family of linear sweep voltammetry parameter dialogs, one constant template each, with
 * a function per template that returns it by reference. Every template carries the same six
 * controls (134, 135, 137, 138, 139 and 321); the family varies in their order, the optional check
 * boxes and the form of the Electrode 2 group. The templates are built during static
 * initialization, so the functions must not be called from another file's static initializer,
 * whose order against this one isn't fixed. The scan rate limits are label text here, so code that
 * applies a limit has to be changed along with its label.
 */
#include "res/LsvDialogTemplatesOther.h"

#include "res/TechniqueDialogTemplatesZoA.h"
#include "res/TechniqueTemplateParts.h"

namespace {

using namespace technique_template;
using plat::DialogTemplate;

// Check box 523 is Auto Sens in this family but i2 On in the amperometric i-t templates, so an id
// has a meaning only together with its dialog. The ampersand in a label marks the access key, here
// A for Auto Sens and O for the open circuit box. Box 1114 stands last, after the six common
// controls.
const DialogTemplate kLsvZi = Framed(kIddLsvZi, "Linear Sweep Voltammetry Parameters",
                                                    {
                                                        Check(523, "&Auto Sens if Scan Rate <= 0.01 V/s"),
                                                        Number(135, kFinalEAccessLabel),
                                                        Number(134, kInitELabel),
                                                        Number(139, kQuietTimeLabel),
                                                        Number(138, kSampleIntervalLabel),
                                                        Number(137, kScanRateLabel),
                                                        List(321, kSensitivityLabel),
                                                        Check(1114, "&Open Circuit Potential as the Center Potential"),
                                                    });
// The kLsvZi list with box 1062 added in second place. The two limits are independent: at 0.1 V/s
// the label of 1062 applies (0.1 <= 0.25), while that of 523 doesn't (0.1 > 0.01).
const DialogTemplate kLsvZiA =
    Framed(kIddLsvZiA, "Linear Sweep Voltammetry Parameters",
                          {
                              Check(523, "&Auto Sens if Scan Rate <= 0.01 V/s"),
                              Check(1062, "Auxiliary Signal Recording if Scan Rate <= 0.25 V/s"),
                              Number(135, kFinalEAccessLabel),
                              Number(134, kInitELabel),
                              Number(139, kQuietTimeLabel),
                              Number(138, kSampleIntervalLabel),
                              Number(137, kScanRateLabel),
                              List(321, kSensitivityLabel),
                              Check(1114, "&Open Circuit Potential as the Center Potential"),
                          });
// The bare form, with just the six controls that the whole family shares, no check box and no
// second electrode. Code that handles these dialogs by id can count on the six and has to test for
// anything beyond them.
const DialogTemplate kLsvZo = Framed(kIddLsvZo, "Linear Sweep Voltammetry Parameters",
                                                    {
                                                        Number(135, kFinalEAccessLabel),
                                                        Number(134, kInitELabel),
                                                        Number(139, kQuietTimeLabel),
                                                        Number(138, kSampleIntervalLabel),
                                                        Number(137, kScanRateLabel),
                                                        List(321, kSensitivityLabel),
                                                    });
// Adds the check box form of the Electrode 2 group to the six common controls. On (521) and Scan
// (538) are separate boxes, so they can be set in four combinations, and nothing in the template
// rules out Scan without On. The members name kIdcElectrode2Group, which ties them to the group
// box listed before them.
const DialogTemplate kLsvYu = Framed(kIddLsvYu, "Linear Sweep Voltammetry Parameters",
                                                    {
                                                        Number(135, kFinalEAccessLabel),
                                                        Number(134, kInitELabel),
                                                        Number(139, kQuietTimeLabel),
                                                        Number(138, kSampleIntervalLabel),
                                                        Number(137, kScanRateLabel),
                                                        List(321, kSensitivityLabel),
                                                        Group(kIdcElectrode2Group, "Electrode 2"),
                                                        Check(521, "On", kIdcElectrode2Group),
                                                        Check(538, "Scan", kIdcElectrode2Group),
                                                        Number(522, kE2PotentialLabel, kIdcElectrode2Group),
                                                        List(510, kE2SensitivityLabel, kIdcElectrode2Group),
                                                    });
const DialogTemplate kLsvKa = Framed(kIddLsvKa, "Linear Sweep Voltammetry Parameters",
                                                    {
                                                        Check(523, "&Auto Sens if Scan Rate <= 0.01 V/s"),
                                                        List(321, kSensitivityLabel),
                                                        Number(135, kFinalEAccessLabel),
                                                        Number(134, kInitELabel),
                                                        Number(139, kQuietTimeLabel),
                                                        Number(137, kScanRateLabel),
                                                        Number(138, kSampleIntervalLabel),
                                                        Check(1113, "QCM on if Scan Rate <= 1V/s"),
                                                    });
// Four boxes with three different limits. By their labels, a rate of 0.3 V/s leaves only the high
// resolution ADC (0.3 <= 0.5). At 0.25 V/s auxiliary recording and QCM join it, because the
// comparison includes the limit itself, and Auto Sens follows at 0.01 V/s. There is no open
// circuit box 1114.
const DialogTemplate kLsvKaA =
    Framed(kIddLsvKaA, "Linear Sweep Voltammetry Parameters",
                          {
                              Check(523, "&Auto Sens if Scan Rate <= 0.01 V/s"),
                              Check(1062, "Auxiliary Signal Recording if Scan Rate <= 0.25 V/s"),
                              Number(135, kFinalEAccessLabel),
                              Number(134, kInitELabel),
                              Number(139, kQuietTimeLabel),
                              Number(138, kSampleIntervalLabel),
                              Number(137, kScanRateLabel),
                              List(321, kSensitivityLabel),
                              Check(1111, "High Resolution ADC if Scan Rate <= 0.5 V/s"),
                              Check(1113, "QCM on if Scan Rate <= 0.25 V/s"),
                          });
// Has the open circuit box 1114 where kLsvKaA has the high resolution box 1111, in the same place
// before QCM. Code shared by the two dialogs therefore has to know which of the boxes exists
// before it reads one. The other controls, their labels and their order are the same in both.
const DialogTemplate kLsvKaB =
    Framed(kIddLsvKaB, "Linear Sweep Voltammetry Parameters",
                          {
                              Check(523, "&Auto Sens if Scan Rate <= 0.01 V/s"),
                              Check(1062, "Auxiliary Signal Recording if Scan Rate <= 0.25 V/s"),
                              Number(135, kFinalEAccessLabel),
                              Number(134, kInitELabel),
                              Number(139, kQuietTimeLabel),
                              Number(138, kSampleIntervalLabel),
                              Number(137, kScanRateLabel),
                              List(321, kSensitivityLabel),
                              Check(1114, "&Open Circuit Potential as the Center Potential"),
                              Check(1113, "QCM on if Scan Rate <= 0.25 V/s"),
                          });
// The same list as kLsvZi up to the sensitivity, but without box 1114, so this dialog offers no
// open circuit choice. Auto Sens is its only option box.
const DialogTemplate kLsvKi = Framed(kIddLsvKi, "Linear Sweep Voltammetry Parameters",
                                                    {
                                                        Check(523, "&Auto Sens if Scan Rate <= 0.01 V/s"),
                                                        Number(135, kFinalEAccessLabel),
                                                        Number(134, kInitELabel),
                                                        Number(139, kQuietTimeLabel),
                                                        Number(138, kSampleIntervalLabel),
                                                        Number(137, kScanRateLabel),
                                                        List(321, kSensitivityLabel),
                                                    });
// Auxiliary recording and high resolution have separate limits here, 0.5 and 0.2 V/s. At 0.3 V/s
// the labels offer the first (0.3 <= 0.5) but not the second (0.3 > 0.2); at 0.2 V/s they offer
// both.
const DialogTemplate kLsvKiA =
    Framed(kIddLsvKiA, "Linear Sweep Voltammetry Parameters",
                          {
                              Check(523, "&Auto Sens if Scan Rate <= 0.01 V/s"),
                              Check(1062, "Auxiliary Signal Recording if Scan Rate <= 0.5 V/s"),
                              Number(135, kFinalEAccessLabel),
                              Number(134, kInitELabel),
                              Number(139, kQuietTimeLabel),
                              Number(138, kSampleIntervalLabel),
                              Number(137, kScanRateLabel),
                              List(321, kSensitivityLabel),
                              Check(1111, "High Resolution ADC if Scan Rate <= 0.2 V/s"),
                              Check(1114, "&Open Circuit Potential as the Center Potential"),
                          });
// Apart from the IDD, this differs from kLsvKiA only in the label of box 1111, where the limit is
// 0.5 instead of 0.2 V/s. At 0.3 V/s, where kLsvKiA offers only auxiliary recording, the labels
// here offer high resolution as well. Since the control ids are the same, only the IDD tells
// shared code which limit the user was shown.
const DialogTemplate kLsvKiB =
    Framed(kIddLsvKiB, "Linear Sweep Voltammetry Parameters",
                          {
                              Check(523, "&Auto Sens if Scan Rate <= 0.01 V/s"),
                              Check(1062, "Auxiliary Signal Recording if Scan Rate <= 0.5 V/s"),
                              Number(135, kFinalEAccessLabel),
                              Number(134, kInitELabel),
                              Number(139, kQuietTimeLabel),
                              Number(138, kSampleIntervalLabel),
                              Number(137, kScanRateLabel),
                              List(321, kSensitivityLabel),
                              Check(1111, "High Resolution ADC if Scan Rate <= 0.5 V/s"),
                              Check(1114, "&Open Circuit Potential as the Center Potential"),
                          });
// Holds the same controls, labels and order as kLsvZiA under another IDD. Against kLsvKiB, the
// high resolution box 1111 is absent and the auxiliary limit is 0.25 V/s, half of the 0.5 there.
const DialogTemplate kLsvKiC =
    Framed(kIddLsvKiC, "Linear Sweep Voltammetry Parameters",
                          {
                              Check(523, "&Auto Sens if Scan Rate <= 0.01 V/s"),
                              Check(1062, "Auxiliary Signal Recording if Scan Rate <= 0.25 V/s"),
                              Number(135, kFinalEAccessLabel),
                              Number(134, kInitELabel),
                              Number(139, kQuietTimeLabel),
                              Number(138, kSampleIntervalLabel),
                              Number(137, kScanRateLabel),
                              List(321, kSensitivityLabel),
                              Check(1114, "&Open Circuit Potential as the Center Potential"),
                          });
// The Electrode 2 group has an On box but no Scan box 538, unlike kLsvYu, so code shared with that
// dialog can't take 538 for granted. Potential 522 and sensitivity 510 keep the ids they have in
// the other Electrode 2 groups.
const DialogTemplate kLsvKo = Framed(kIddLsvKo, "Linear Sweep voltammetry Parametrs",
                                                    {
                                                        Number(135, kFinalEAccessLabel),
                                                        Number(134, kInitELabel),
                                                        Number(139, kQuietTimeLabel),
                                                        Number(138, kSampleIntervalLabel),
                                                        Number(137, kScanRateLabel),
                                                        List(321, kSensitivityLabel),
                                                        Group(kIdcElectrode2Group, "Electrode 2"),
                                                        Check(521, "On", kIdcElectrode2Group),
                                                        Number(522, kE2PotentialLabel, kIdcElectrode2Group),
                                                        List(510, kE2SensitivityLabel, kIdcElectrode2Group),
                                                    });
// Auto Sens (523) comes after the sensitivity list here and not at the top as in kLsvKoB, while
// auxiliary recording takes the first place. The group keeps the single On box of kLsvKo. By the
// labels, 0.3 V/s allows auxiliary recording (up to 0.5) but not high resolution (up to 0.2).
const DialogTemplate kLsvKoA =
    Framed(kIddLsvKoA, "Linear Sweep Voltammetry Parameters",
                          {
                              Check(1062, "Auxiliary Signal Recording if Scan Rate <= 0.5 V/s"),
                              Number(135, kFinalEAccessLabel),
                              Number(134, kInitELabel),
                              Number(139, kQuietTimeLabel),
                              Number(138, kSampleIntervalLabel),
                              Number(137, kScanRateLabel),
                              List(321, kSensitivityLabel),
                              Check(523, "&Auto Sens if Scan Rate <= 0.01 V/s"),
                              Check(1111, "High Resolution ADC if Scan Rate <= 0.2 V/s"),
                              Group(kIdcElectrode2Group, "Electrode 2"),
                              Check(521, "On", kIdcElectrode2Group),
                              Number(522, kE2PotentialLabel, kIdcElectrode2Group),
                              List(510, kE2SensitivityLabel, kIdcElectrode2Group),
                          });
// The Electrode 2 group uses four radio buttons, 201 to 204, in place of the On box, so off,
// constant, scan and differential scan exclude each other. The kGroupStart on Off marks where the
// set begins, so Off has to stay first. The id minus 201 gives the choice counted from 0, which
// makes Diff Scan 3. Field 1257 appears only in templates with this radio form. Auto Sens is
// labelled with 0.005 V/s, half the 0.01 of kLsvKoA.
const DialogTemplate kLsvKoB =
    Framed(kIddLsvKoB, "Linear Sweep Voltammetry Parameters",
                          {
                              Check(523, "&Auto Sens if Scan Rate <= 0.005 V/s"),
                              Check(1062, "Auxiliary Signal Recording if Scan Rate <= 0.5 V/s"),
                              Number(135, kFinalEAccessLabel),
                              Number(134, kInitELabel),
                              Number(139, kQuietTimeLabel),
                              Number(138, kSampleIntervalLabel),
                              Number(137, kScanRateLabel),
                              List(321, kSensitivityLabel),
                              Check(1111, "High Resolution ADC if Scan Rate <= 0.5 V/s"),
                              Check(1114, "&Open Circuit Potential as the Center Potential"),
                              Group(kIdcElectrode2Group, "Electrode 2"),
                              Number(522, kE2PotentialLabel, kIdcElectrode2Group),
                              List(510, kE2SensitivityLabel, kIdcElectrode2Group),
                              Number(1257, kDifferentialELabel, kIdcElectrode2Group),
                              Radio(201, "Off", kIdcElectrode2Group, plat::kGroupStart),
                              Radio(202, "Constant E", kIdcElectrode2Group),
                              Radio(203, "Scan", kIdcElectrode2Group),
                              Radio(204, "Diff Scan", kIdcElectrode2Group),
                          });
// Equals kLsvKoB without the high resolution box 1111 and with an auxiliary limit of 0.25 instead
// of 0.5 V/s. At 0.3 V/s neither of the two limits left is met, as 0.3 exceeds both 0.25 and
// 0.005. The radio form of the Electrode 2 group is the same, so code for that group can serve
// both dialogs.
const DialogTemplate kLsvKoC =
    Framed(kIddLsvKoC, "Linear Sweep Voltammetry Parameters",
                          {
                              Check(523, "&Auto Sens if Scan Rate <= 0.005 V/s"),
                              Check(1062, "Auxiliary Signal Recording if Scan Rate <= 0.25 V/s"),
                              Number(135, kFinalEAccessLabel),
                              Number(134, kInitELabel),
                              Number(139, kQuietTimeLabel),
                              Number(138, kSampleIntervalLabel),
                              Number(137, kScanRateLabel),
                              List(321, kSensitivityLabel),
                              Check(1114, "&Open Circuit Potential as the Center Potential"),
                              Group(kIdcElectrode2Group, "Electrode 2"),
                              Number(522, kE2PotentialLabel, kIdcElectrode2Group),
                              List(510, kE2SensitivityLabel, kIdcElectrode2Group),
                              Number(1257, kDifferentialELabel, kIdcElectrode2Group),
                              Radio(201, "Off", kIdcElectrode2Group, plat::kGroupStart),
                              Radio(202, "Constant E", kIdcElectrode2Group),
                              Radio(203, "Scan", kIdcElectrode2Group),
                              Radio(204, "Diff Scan", kIdcElectrode2Group),
                          });
// Has the six controls of kLsvZo in the same order. It needs an object of its own because Framed
// binds a control list to one IDD.
const DialogTemplate kLsvYa = Framed(kIddLsvYa, "Linear Sweep Voltammetry Parameters",
                                                    {
                                                        Number(135, kFinalEAccessLabel),
                                                        Number(134, kInitELabel),
                                                        Number(139, kQuietTimeLabel),
                                                        Number(138, kSampleIntervalLabel),
                                                        Number(137, kScanRateLabel),
                                                        List(321, kSensitivityLabel),
                                                    });
// Initial E leads here, and Final E (135) comes only near the end, after the two boxes with a rate
// limit; the scan rate also precedes the sample interval. Code that went by position would mix up
// the fields, so they have to be found by id. The auxiliary limit is 0.1 V/s: a rate of 0.2 V/s is
// outside it, though inside the 0.25 V/s of kLsvZiA.
const DialogTemplate kLsvYaC =
    Framed(kIddLsvYaC, "Linear Sweep Voltammetry Parameters",
                          {
                              Number(134, kInitELabel),
                              Number(139, kQuietTimeLabel),
                              Number(137, kScanRateLabel),
                              Number(138, kSampleIntervalLabel),
                              List(321, kSensitivityLabel),
                              Check(523, "&Auto Sens if Scan Rate <= 0.01 V/s"),
                              Check(1062, "Auxiliary Signal Recording if Scan Rate <= 0.1 V/s"),
                              Number(135, kFinalEAccessLabel),
                              Check(1114, "&Open Circuit Potential as the Center Potential"),
                          });
// Matches kLsvYu control for control; only the IDD differs. An edit to this form of the Electrode
// 2 group has to be made here, in kLsvYu and in kLsvYo to keep the three alike.
const DialogTemplate kLsvYe = Framed(kIddLsvYe, "Linear Sweep Voltammetry Parameters",
                                                    {
                                                        Number(135, kFinalEAccessLabel),
                                                        Number(134, kInitELabel),
                                                        Number(139, kQuietTimeLabel),
                                                        Number(138, kSampleIntervalLabel),
                                                        Number(137, kScanRateLabel),
                                                        List(321, kSensitivityLabel),
                                                        Group(kIdcElectrode2Group, "Electrode 2"),
                                                        Check(521, "On", kIdcElectrode2Group),
                                                        Check(538, "Scan", kIdcElectrode2Group),
                                                        Number(522, kE2PotentialLabel, kIdcElectrode2Group),
                                                        List(510, kE2SensitivityLabel, kIdcElectrode2Group),
                                                    });
// The sample interval precedes the scan rate, the other way round from kLsvYaC, and Final E again
// follows the auxiliary box. Auto Sens stands directly before the Electrode 2 group with the lower
// limit of 0.005 V/s: a rate of 0.008 V/s meets the 0.01 of kLsvYaC but not this one. The group
// uses radio buttons 201 to 204 and has neither box 521 nor 538, so the state of the second
// electrode is read from the buttons alone.
const DialogTemplate kLsvYeC =
    Framed(kIddLsvYeC, "Linear Sweep Voltammetry Parameters",
                          {
                              Number(134, kInitELabel),
                              Number(139, kQuietTimeLabel),
                              Number(138, kSampleIntervalLabel),
                              Number(137, kScanRateLabel),
                              List(321, kSensitivityLabel),
                              Check(1062, "Auxiliary Signal Recording if Scan Rate <= 0.1 V/s"),
                              Number(135, kFinalEAccessLabel),
                              Check(1114, "&Open Circuit Potential as the Center Potential"),
                              Check(523, "&Auto Sens if Scan Rate <= 0.005 V/s"),
                              Group(kIdcElectrode2Group, "Electrode 2"),
                              Number(522, kE2PotentialLabel, kIdcElectrode2Group),
                              List(510, kE2SensitivityLabel, kIdcElectrode2Group),
                              Number(1257, kDifferentialELabel, kIdcElectrode2Group),
                              Radio(201, "Off", kIdcElectrode2Group, plat::kGroupStart),
                              Radio(202, "Constant E", kIdcElectrode2Group),
                              Radio(203, "Scan", kIdcElectrode2Group),
                              Radio(204, "Diff Scan", kIdcElectrode2Group),
                          });
// Equals kLsvYeC plus box 1063, placed between Auto Sens and the group. Its limit of 25 V/s is far
// wider than the others: a rate of 10 V/s satisfies this label but misses the 0.1 V/s of auxiliary
// recording and the 0.005 V/s of Auto Sens. The box is created without a group id and so stands
// outside the Electrode 2 group, although it concerns both electrodes.
const DialogTemplate kLsvYeD =
    Framed(kIddLsvYeD, "Linear Sweep Voltammetry Parameters",
                          {
                              Number(134, kInitELabel),
                              Number(139, kQuietTimeLabel),
                              Number(138, kSampleIntervalLabel),
                              Number(137, kScanRateLabel),
                              List(321, kSensitivityLabel),
                              Check(1062, "Auxiliary Signal Recording if Scan Rate <= 0.1 V/s"),
                              Number(135, kFinalEAccessLabel),
                              Check(1114, "&Open Circuit Potential as the Center Potential"),
                              Check(523, "&Auto Sens if Scan Rate <= 0.005 V/s"),
                              Check(1063, "Swap Electrode 1 and 2 if Scan Rate is <= 25 V/s  "),
                              Group(kIdcElectrode2Group, "Electrode 2"),
                              Number(522, kE2PotentialLabel, kIdcElectrode2Group),
                              List(510, kE2SensitivityLabel, kIdcElectrode2Group),
                              Number(1257, kDifferentialELabel, kIdcElectrode2Group),
                              Radio(201, "Off", kIdcElectrode2Group, plat::kGroupStart),
                              Radio(202, "Constant E", kIdcElectrode2Group),
                              Radio(203, "Scan", kIdcElectrode2Group),
                              Radio(204, "Diff Scan", kIdcElectrode2Group),
                          });
// Equal to kLsvZo and kLsvYa except for the IDD. It has no option box to read: Auto Sens,
// auxiliary recording and the open circuit choice don't exist in this dialog.
const DialogTemplate kLsvYi = Framed(kIddLsvYi, "Linear Sweep Voltammetry Parameters",
                                                    {
                                                        Number(135, kFinalEAccessLabel),
                                                        Number(134, kInitELabel),
                                                        Number(139, kQuietTimeLabel),
                                                        Number(138, kSampleIntervalLabel),
                                                        Number(137, kScanRateLabel),
                                                        List(321, kSensitivityLabel),
                                                    });
// Has neither Auto Sens (523) nor the open circuit box (1114), only auxiliary recording and high
// resolution. At 0.3 V/s the labels offer high resolution (0.3 <= 0.5) without auxiliary recording
// (0.3 > 0.1), the opposite of kLsvKiA at the same rate. Code must not assume that one of these
// options implies the other.
const DialogTemplate kLsvYiB =
    Framed(kIddLsvYiB, "Linear Sweep Voltammetry Parameters",
                          {
                              Number(134, kInitELabel),
                              Number(139, kQuietTimeLabel),
                              Number(137, kScanRateLabel),
                              Number(138, kSampleIntervalLabel),
                              List(321, kSensitivityLabel),
                              Check(1062, "Auxiliary Signal Recording if Scan Rate <= 0.1 V/s"),
                              Number(135, kFinalEAccessLabel),
                              Check(1111, "High Resolution ADC if Scan Rate <= 0.5 V/s"),
                          });
// Equals kLsvYaC without its last control, the open circuit box 1114. Against kLsvYiB, Auto Sens
// comes in ahead of auxiliary recording and the high resolution box is absent, so 1062 is the only
// option box the two have in common.
const DialogTemplate kLsvYiC =
    Framed(kIddLsvYiC, "Linear Sweep Voltammetry Parameters",
                          {
                              Number(134, kInitELabel),
                              Number(139, kQuietTimeLabel),
                              Number(137, kScanRateLabel),
                              Number(138, kSampleIntervalLabel),
                              List(321, kSensitivityLabel),
                              Check(523, "&Auto Sens if Scan Rate <= 0.01 V/s"),
                              Check(1062, "Auxiliary Signal Recording if Scan Rate <= 0.1 V/s"),
                              Number(135, kFinalEAccessLabel),
                          });
// Repeats kLsvYu and kLsvYe under its own IDD. The second electrode is set by boxes 521 and 538
// here but by radio buttons 201 to 204 in kLsvYoB and kLsvYoC, so code that serves all three needs
// two ways to read and write that state.
const DialogTemplate kLsvYo = Framed(kIddLsvYo, "Linear Sweep Voltammetry Parameters",
                                                    {
                                                        Number(135, kFinalEAccessLabel),
                                                        Number(134, kInitELabel),
                                                        Number(139, kQuietTimeLabel),
                                                        Number(138, kSampleIntervalLabel),
                                                        Number(137, kScanRateLabel),
                                                        List(321, kSensitivityLabel),
                                                        Group(kIdcElectrode2Group, "Electrode 2"),
                                                        Check(521, "On", kIdcElectrode2Group),
                                                        Check(538, "Scan", kIdcElectrode2Group),
                                                        Number(522, kE2PotentialLabel, kIdcElectrode2Group),
                                                        List(510, kE2SensitivityLabel, kIdcElectrode2Group),
                                                    });
// The swap box 1063 stands before the sensitivity list and its label names no limit, whereas
// kLsvYeD and kLsvYoC tie it to 25 V/s. Auto Sens and the open circuit box are absent, which
// leaves 1063, 1062 and 1111 as options outside the group. In the radio set, Constant E is 202 and
// so choice 1 when counted from Off.
const DialogTemplate kLsvYoB =
    Framed(kIddLsvYoB, "Linear Sweep Voltammetry Parameters",
                          {
                              Number(134, kInitELabel),
                              Number(139, kQuietTimeLabel),
                              Number(138, kSampleIntervalLabel),
                              Number(137, kScanRateLabel),
                              Check(1063, "Swap Electrode 1 and 2"),
                              List(321, kSensitivityLabel),
                              Check(1062, "Auxiliary Signal Recording if Scan Rate <= 0.1 V/s"),
                              Number(135, kFinalEAccessLabel),
                              Check(1111, "High Resolution ADC if Scan Rate <= 0.5 V/s"),
                              Group(kIdcElectrode2Group, "Electrode 2"),
                              Number(522, kE2PotentialLabel, kIdcElectrode2Group),
                              List(510, kE2SensitivityLabel, kIdcElectrode2Group),
                              Number(1257, kDifferentialELabel, kIdcElectrode2Group),
                              Radio(201, "Off", kIdcElectrode2Group, plat::kGroupStart),
                              Radio(202, "Constant E", kIdcElectrode2Group),
                              Radio(203, "Scan", kIdcElectrode2Group),
                              Radio(204, "Diff Scan", kIdcElectrode2Group),
                          });
// Has the controls of kLsvYeD in the same order, with the swap box limited to 25 V/s. Compared
// with kLsvYoB, box 1111 is absent, 523 and 1114 are present, and 1063 stands just before the
// group instead of ahead of the sensitivity list. A rate of 0.05 V/s meets the swap and auxiliary
// limits (25 and 0.1) but not the 0.005 of Auto Sens.
const DialogTemplate kLsvYoC =
    Framed(kIddLsvYoC, "Linear Sweep Voltammetry Parameters",
                          {
                              Number(134, kInitELabel),
                              Number(139, kQuietTimeLabel),
                              Number(138, kSampleIntervalLabel),
                              Number(137, kScanRateLabel),
                              List(321, kSensitivityLabel),
                              Check(1062, "Auxiliary Signal Recording if Scan Rate <= 0.1 V/s"),
                              Number(135, kFinalEAccessLabel),
                              Check(1114, "&Open Circuit Potential as the Center Potential"),
                              Check(523, "&Auto Sens if Scan Rate <= 0.005 V/s"),
                              Check(1063, "Swap Electrode 1 and 2 if Scan Rate is <= 25 V/s "),
                              Group(kIdcElectrode2Group, "Electrode 2"),
                              Number(522, kE2PotentialLabel, kIdcElectrode2Group),
                              List(510, kE2SensitivityLabel, kIdcElectrode2Group),
                              Number(1257, kDifferentialELabel, kIdcElectrode2Group),
                              Radio(201, "Off", kIdcElectrode2Group, plat::kGroupStart),
                              Radio(202, "Constant E", kIdcElectrode2Group),
                              Radio(203, "Scan", kIdcElectrode2Group),
                              Radio(204, "Diff Scan", kIdcElectrode2Group),
                          });

} // namespace

// clang-format off
const plat::DialogTemplate& LsvZiTemplate() { return kLsvZi; }
// The references point to constants that live until the program ends, so callers may keep them,
// and repeated calls give the same object. A further dialog needs its template above, a function
// like these and a declaration in the header.
const plat::DialogTemplate& LsvZiATemplate() { return kLsvZiA; }
const plat::DialogTemplate& LsvZoTemplate() { return kLsvZo; }
const plat::DialogTemplate& LsvYuTemplate() { return kLsvYu; }
const plat::DialogTemplate& LsvKaTemplate() { return kLsvKa; }
const plat::DialogTemplate& LsvKaATemplate() { return kLsvKaA; }
const plat::DialogTemplate& LsvKaBTemplate() { return kLsvKaB; }
const plat::DialogTemplate& LsvKiTemplate() { return kLsvKi; }
const plat::DialogTemplate& LsvKiATemplate() { return kLsvKiA; }
const plat::DialogTemplate& LsvKiBTemplate() { return kLsvKiB; }
const plat::DialogTemplate& LsvKiCTemplate() { return kLsvKiC; }
const plat::DialogTemplate& LsvKoTemplate() { return kLsvKo; }
const plat::DialogTemplate& LsvKoATemplate() { return kLsvKoA; }
// The functions for KoB, KoC, YeC, YeD, YoB and YoC return templates with the radio button form of
// the Electrode 2 group. Those for Yu, Ko, KoA, Ye and Yo return the check box form, and the other
// fifteen templates have no such group.
const plat::DialogTemplate& LsvKoBTemplate() { return kLsvKoB; }
const plat::DialogTemplate& LsvKoCTemplate() { return kLsvKoC; }
const plat::DialogTemplate& LsvYaTemplate() { return kLsvYa; }
const plat::DialogTemplate& LsvYaCTemplate() { return kLsvYaC; }
const plat::DialogTemplate& LsvYeTemplate() { return kLsvYe; }
const plat::DialogTemplate& LsvYeCTemplate() { return kLsvYeC; }
const plat::DialogTemplate& LsvYeDTemplate() { return kLsvYeD; }
const plat::DialogTemplate& LsvYiTemplate() { return kLsvYi; }
const plat::DialogTemplate& LsvYiBTemplate() { return kLsvYiB; }
const plat::DialogTemplate& LsvYiCTemplate() { return kLsvYiC; }
const plat::DialogTemplate& LsvYoTemplate() { return kLsvYo; }
const plat::DialogTemplate& LsvYoBTemplate() { return kLsvYoB; }
const plat::DialogTemplate& LsvYoCTemplate() { return kLsvYoC; }
// clang-format on
