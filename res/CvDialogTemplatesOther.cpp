/*
 * Defines the parameter dialogs for cyclic voltammetry, one constant template per dialog id, and
 * returns each through an accessor. A template is a flat list of controls handed to Framed with an
 * id and a caption. All the lists share nine controls under fixed ids: seven number fields, the
 * polarity list and the sensitivity list. They differ in their optional check boxes, in offering
 * either complete cycles or a final potential, and in the Electrode 2 group. Scan-rate limits
 * appear only as words in the labels; nothing in these templates enforces them.
 */
#include "res/CvDialogTemplatesOther.h"

#include "res/TechniqueDialogTemplatesZoA.h"
#include "res/TechniqueTemplateParts.h"

namespace {

using namespace technique_template;
using plat::DialogTemplate;

// Eleven controls: the nine shared ones (128, 149, 134, 150, 139, 138, 137, 436 and 321) plus
// automatic sensitivity, 523, and complete cycles, 1069. Code that finds a field by number relies
// on these ids keeping their meaning in all the templates below. Each template has either 1069 or
// the final-potential pair 1461 and 135, never both.
const DialogTemplate kCvZi = Framed(kIddCvZi, "Cyclic Voltammetry Parameters",
                                                   {
                                                       Check(523, "&Auto Sens if Scan Rate <= 0.01 V/s"),
                                                       Check(1069, "Scan Complete Cycles"),
                                                       Number(128, kSweepSegmentsLabel),
                                                       Number(149, kHighELabel),
                                                       Number(134, kInitELabel),
                                                       Number(150, kLowELabel),
                                                       Number(139, kQuietTimeLabel),
                                                       Number(138, kSampleIntervalLabel),
                                                       Number(137, kScanRateLabel),
                                                       SortedList(436, kPolarityLabel),
                                                       List(321, kSensitivityLabel),
                                                   });
// The controls of kCvZi with auxiliary recording, 1062, added, twelve in all. The two limits are
// independent of each other: at 0.1 V/s the labels allow auxiliary recording (up to 0.25) but not
// automatic sensitivity (up to 0.01), while at 0.005 V/s they allow both. Whatever code applies a
// limit has to agree with the number in the label.
const DialogTemplate kCvZiA =
    Framed(kIddCvZiA, "Cyclic Voltammetry Parameters",
                          {
                              Check(523, "&Auto Sens if Scan Rate <= 0.01 V/s"),
                              Check(1062, "Auxiliary Singal Recording if Scan Rate <= 0.25 V/s"),
                              Check(1069, "Scan Complete Cycles"),
                              Number(128, kSweepSegmentsLabel),
                              Number(149, kHighELabel),
                              Number(134, kInitELabel),
                              Number(150, kLowELabel),
                              Number(139, kQuietTimeLabel),
                              Number(138, kSampleIntervalLabel),
                              Number(137, kScanRateLabel),
                              SortedList(436, kPolarityLabel),
                              List(321, kSensitivityLabel),
                          });
// One of the three shortest lists, with ten controls; kCvYa and kCvYi have the same ten. There is
// no automatic sensitivity box, no auxiliary recording and no final potential, so code that serves
// several of these dialogs must allow for 523, 1062 and 135 not being found.
const DialogTemplate kCvZo = Framed(kIddCvZo, "Cyclic Voltammetry Parameters",
                                                   {
                                                       Number(128, kSweepSegmentsLabel),
                                                       Number(149, kHighELabel),
                                                       Number(134, kInitELabel),
                                                       Number(150, kLowELabel),
                                                       Number(139, kQuietTimeLabel),
                                                       Number(138, kSampleIntervalLabel),
                                                       Number(137, kScanRateLabel),
                                                       Check(1069, "Scan Complete Cycles"),
                                                       SortedList(436, kPolarityLabel),
                                                       List(321, kSensitivityLabel),
                                                   });
// The ten controls of kCvZo followed by the second electrode. kIdcElectrode2Group is used in two
// ways: as the id of the group box itself, and as the last argument of the four controls that
// belong to it. The electrode's state is held in two separate check boxes, 521 for On and 538 for
// Scan, so the dialog itself permits four combinations, including Scan without On. Templates with
// a differential potential use radio buttons instead.
const DialogTemplate kCvYu = Framed(kIddCvYu, "Cyclic Voltammetry Parameters",
                                                   {
                                                       Number(128, kSweepSegmentsLabel),
                                                       Number(149, kHighELabel),
                                                       Number(134, kInitELabel),
                                                       Number(150, kLowELabel),
                                                       Number(139, kQuietTimeLabel),
                                                       Number(138, kSampleIntervalLabel),
                                                       Number(137, kScanRateLabel),
                                                       Check(1069, "Scan Complete Cycles"),
                                                       SortedList(436, kPolarityLabel),
                                                       List(321, kSensitivityLabel),
                                                       Group(kIdcElectrode2Group, "Electrode 2"),
                                                       Check(521, "On", kIdcElectrode2Group),
                                                       Number(522, kE2PotentialLabel, kIdcElectrode2Group),
                                                       Check(538, "Scan", kIdcElectrode2Group),
                                                       List(510, kE2SensitivityLabel, kIdcElectrode2Group),
                                                   });
// The only template that puts the sensitivity list ahead of all the number fields; its id is still
// 321, so a lookup by id is unaffected. The QCM box, 1113, is labelled with a limit of 1 V/s,
// against 0.25 V/s in kCvKaA and kCvKaB. At 0.5 V/s this label allows the QCM and the other two do
// not, so the limit cannot be tied to the control id alone.
const DialogTemplate kCvKa = Framed(kIddCvKa, "Cyclic Voltammetry Parameters",
                                                   {
                                                       Check(523, "&Auto Sens if Scan Rate <= 0.01 V/s"),
                                                       Check(1069, "Scan Complete Cycles"),
                                                       List(321, kSensitivityLabel),
                                                       Number(128, kSweepSegmentsLabel),
                                                       Number(149, kHighELabel),
                                                       Number(134, kInitELabel),
                                                       Number(150, kLowELabel),
                                                       Number(139, kQuietTimeLabel),
                                                       Number(138, kSampleIntervalLabel),
                                                       Number(137, kScanRateLabel),
                                                       SortedList(436, kPolarityLabel),
                                                       Check(1113, "QCM On if Scan Rate <= 1V/s"),
                                                   });
// Fourteen controls, four of them options with a limit. Going by the labels, 0.4 V/s leaves only
// the high resolution ADC (up to 0.5), 0.2 V/s adds auxiliary recording and the QCM (both up to
// 0.25), and automatic sensitivity needs 0.01 V/s or less. Each box therefore has to be judged
// against its own number.
const DialogTemplate kCvKaA =
    Framed(kIddCvKaA, "Cyclic Voltammetry Parameters",
                          {
                              Check(523, "&Auto Sens if Scan Rate <= 0.01 V/s"),
                              Check(1062, "Auxiliary Signal Recording if Scan Rate <= 0.25 V/s"),
                              Check(1069, "Scan Complete Cycles"),
                              Number(128, kSweepSegmentsLabel),
                              Number(149, kHighELabel),
                              Number(134, kInitELabel),
                              Number(150, kLowELabel),
                              Number(139, kQuietTimeLabel),
                              Number(138, kSampleIntervalLabel),
                              Number(137, kScanRateLabel),
                              SortedList(436, kPolarityLabel),
                              List(321, kSensitivityLabel),
                              Check(1111, "High Resolution ADC if Scan Rate <= 0.5 V/s"),
                              Check(1113, "QCM On if Scan Rate <= 0.25 V/s"),
                          });
// Offers a final potential in place of complete cycles: 1461 switches it on and 135 holds the
// value, and 1069 is absent. The template states no link between the two controls, so greying the
// field while the box is clear is a matter for the code that runs the dialog. The scan rate also
// comes before the sampling interval here, the reverse of kCvKaA.
const DialogTemplate kCvKaB =
    Framed(kIddCvKaB, "Cyclic Voltammetry Parameters",
                          {
                              Number(128, kSweepSegmentsLabel),
                              Number(149, kHighELabel),
                              Number(134, kInitELabel),
                              Number(150, kLowELabel),
                              Number(139, kQuietTimeLabel),
                              Number(137, kScanRateLabel),
                              Number(138, kSampleIntervalLabel),
                              SortedList(436, kPolarityLabel),
                              List(321, kSensitivityLabel),
                              Check(523, "&Auto Sens if Scan Rate <= 0.01 V/s"),
                              Check(1062, "Auxiliary Signal Recording if Scan Rate <= 0.25 V/s"),
                              Check(1461, "Enable Final E"),
                              Number(135, kFinalELabel),
                              Check(1113, "QCM On if Scan Rate <= 0.25 V/s"),
                          });
// Contains the same eleven controls as kCvZi with the same labels, but the check boxes come after
// the number fields. A lookup by id gives the same result in both dialogs; a lookup by position
// does not, since the first entry is 128 here and 523 there.
const DialogTemplate kCvKi = Framed(kIddCvKi, "Cyclic Voltammetry Parameters",
                                                   {
                                                       Number(128, kSweepSegmentsLabel),
                                                       Number(149, kHighELabel),
                                                       Number(134, kInitELabel),
                                                       Number(150, kLowELabel),
                                                       Number(139, kQuietTimeLabel),
                                                       Number(138, kSampleIntervalLabel),
                                                       Number(137, kScanRateLabel),
                                                       Check(523, "&Auto Sens if Scan Rate <= 0.01 V/s"),
                                                       Check(1069, "Scan Complete Cycles"),
                                                       SortedList(436, kPolarityLabel),
                                                       List(321, kSensitivityLabel),
                                                   });
const DialogTemplate kCvKiA =
    Framed(kIddCvKiA, "Cyclic Voltammetry Parameters",
                          {
                              Check(523, "&Auto Sens if Scan Rate <= 0.01 V/s"),
                              Check(1062, "Auxiliary Signal Recording if Scan Rate <= 0.5 V/s"),
                              Check(1069, "Scan Complete Cycles"),
                              Number(128, kSweepSegmentsLabel),
                              Number(149, kHighELabel),
                              Number(134, kInitELabel),
                              Number(150, kLowELabel),
                              Number(139, kQuietTimeLabel),
                              Number(138, kSampleIntervalLabel),
                              Number(137, kScanRateLabel),
                              SortedList(436, kPolarityLabel),
                              List(321, kSensitivityLabel),
                              Check(1111, "High Resolution ADC if Scan Rate <= 0.2 V/s"),
                          });
// Matches kCvKiA control for control; the differences are the dialog id and the ADC limit, which
// is 0.5 V/s here. At 0.3 V/s this label allows the high resolution ADC and the one in kCvKiA does
// not. Other changes to the list normally belong in both templates.
const DialogTemplate kCvKiB =
    Framed(kIddCvKiB, "Cyclic Voltammetry Parameters",
                          {
                              Check(523, "&Auto Sens if Scan Rate <= 0.01 V/s"),
                              Check(1062, "Auxiliary Signal Recording if Scan Rate <= 0.5 V/s"),
                              Check(1069, "Scan Complete Cycles"),
                              Number(128, kSweepSegmentsLabel),
                              Number(149, kHighELabel),
                              Number(134, kInitELabel),
                              Number(150, kLowELabel),
                              Number(139, kQuietTimeLabel),
                              Number(138, kSampleIntervalLabel),
                              Number(137, kScanRateLabel),
                              SortedList(436, kPolarityLabel),
                              List(321, kSensitivityLabel),
                              Check(1111, "High Resolution ADC if Scan Rate <= 0.5 V/s"),
                          });
// Thirteen controls with the final potential in place of complete cycles. The order is unusual:
// the final potential field, 135, stands before the box that enables it, 1461, and the high and
// low limits come near the end rather than beside the initial potential. The auxiliary limit is
// 0.25 V/s, half that of kCvKiA and kCvKiB, and there is no high resolution ADC box.
const DialogTemplate kCvKiC =
    Framed(kIddCvKiC, "Cyclic Voltammetry Parameters",
                          {
                              Check(523, "&Auto Sens if Scan Rate <= 0.01 V/s"),
                              Check(1062, "Auxiliary Signal Recording if Scan Rate <= 0.25 V/s"),
                              Number(128, kSweepSegmentsLabel),
                              Number(134, kInitELabel),
                              Number(139, kQuietTimeLabel),
                              Number(138, kSampleIntervalLabel),
                              Number(137, kScanRateLabel),
                              List(321, kSensitivityLabel),
                              Number(135, kFinalELabel),
                              Check(1461, "Enable Final E"),
                              Number(149, kHighELabel),
                              Number(150, kLowELabel),
                              SortedList(436, kPolarityLabel),
                          });
// Automatic sensitivity is labelled up to 0.005 V/s, half the 0.01 V/s of kCvKi, and the other
// three kCvKo templates use the same lower value. At 0.008 V/s the box applies in kCvKi but not
// here. The Electrode 2 group has an On box and no Scan box, so 538 must not be expected, and its
// potential field is listed before the On box.
const DialogTemplate kCvKo = Framed(kIddCvKo, "Cyclic Voltammetry Parameters",
                                                   {
                                                       Number(128, kSweepSegmentsLabel),
                                                       Number(149, kHighELabel),
                                                       Number(134, kInitELabel),
                                                       Number(150, kLowELabel),
                                                       Number(139, kQuietTimeLabel),
                                                       Number(138, kSampleIntervalLabel),
                                                       Number(137, kScanRateLabel),
                                                       Check(523, "&Auto Sens if Scan Rate <= 0.005 V/s"),
                                                       Check(1069, "Scan Complete Cycles"),
                                                       SortedList(436, kPolarityLabel),
                                                       List(321, kSensitivityLabel),
                                                       Group(kIdcElectrode2Group, "Electrode 2"),
                                                       Number(522, kE2PotentialLabel, kIdcElectrode2Group),
                                                       Check(521, "On", kIdcElectrode2Group),
                                                       List(510, kE2SensitivityLabel, kIdcElectrode2Group),
                                                   });
// Adds auxiliary recording and the high resolution ADC to the controls of kCvKo, which makes
// seventeen. Their limits, 0.5 and 0.2 V/s, are those of kCvKiA, while automatic sensitivity stays
// at 0.005 V/s. The second electrode is still switched by check box 521, the last of these four
// templates to do it that way.
const DialogTemplate kCvKoA =
    Framed(kIddCvKoA, "Cyclic Voltammetry Parameters",
                          {
                              Check(523, "&Auto Sens if Scan Rate <= 0.005 V/s"),
                              Check(1062, "Auxiliary Signal Recording if Scan Rate <= 0.5 V/s"),
                              Check(1069, "Scan Complete Cycles"),
                              Number(128, kSweepSegmentsLabel),
                              Number(149, kHighELabel),
                              Number(134, kInitELabel),
                              Number(150, kLowELabel),
                              Number(139, kQuietTimeLabel),
                              Number(138, kSampleIntervalLabel),
                              Number(137, kScanRateLabel),
                              SortedList(436, kPolarityLabel),
                              List(321, kSensitivityLabel),
                              Check(1111, "High Resolution ADC if Scan Rate <= 0.2 V/s"),
                              Group(kIdcElectrode2Group, "Electrode 2"),
                              Check(521, "On", kIdcElectrode2Group),
                              Number(522, kE2PotentialLabel, kIdcElectrode2Group),
                              List(510, kE2SensitivityLabel, kIdcElectrode2Group),
                          });
// The second electrode's mode is one choice out of four radio buttons instead of the On box of
// kCvKoA, so 521 is absent. kGroupStart on "Off" separates the buttons from the fields before
// them, and the other three continue its group. The ids run from 201 to 204 without a gap, so the
// mode can be taken as the id less 201: Off is 0, Constant E is 1, Scan is 2 and Diff Scan is 3.
// Keep them consecutive and in this order.
const DialogTemplate kCvKoB =
    Framed(kIddCvKoB, "Cyclic Voltammetry Parameters",
                          {
                              Check(523, "&Auto Sens if Scan Rate <= 0.005 V/s"),
                              Check(1062, "Auxiliary Signal Recording if Scan Rate <= 0.5 V/s"),
                              Check(1069, "Scan Complete Cycles"),
                              Number(128, kSweepSegmentsLabel),
                              Number(149, kHighELabel),
                              Number(134, kInitELabel),
                              Number(150, kLowELabel),
                              Number(139, kQuietTimeLabel),
                              Number(138, kSampleIntervalLabel),
                              Number(137, kScanRateLabel),
                              SortedList(436, kPolarityLabel),
                              List(321, kSensitivityLabel),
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
// Twenty-one controls, the same number as kCvKoB but not the same set: complete cycles and the
// high resolution ADC are gone, and the final potential pair, 1461 and 135, has taken their place.
// Auxiliary recording is labelled up to 0.25 V/s instead of 0.5. The Electrode 2 group is
// identical, so code that handles its radio buttons can serve both dialogs.
const DialogTemplate kCvKoC =
    Framed(kIddCvKoC, "Cyclic Voltammetry Parameters",
                          {
                              Check(523, "&Auto Sens if Scan Rate <= 0.005 V/s"),
                              Check(1062, "Auxiliary Signal Recording if Scan Rate <= 0.25 V/s"),
                              Number(128, kSweepSegmentsLabel),
                              Number(134, kInitELabel),
                              Number(139, kQuietTimeLabel),
                              Number(138, kSampleIntervalLabel),
                              Number(137, kScanRateLabel),
                              SortedList(436, kPolarityLabel),
                              List(321, kSensitivityLabel),
                              Check(1461, "Enable Final E"),
                              Number(135, kFinalELabel),
                              Number(149, kHighELabel),
                              Number(150, kLowELabel),
                              Group(kIdcElectrode2Group, "Electrode 2"),
                              Number(522, kE2PotentialLabel, kIdcElectrode2Group),
                              List(510, kE2SensitivityLabel, kIdcElectrode2Group),
                              Number(1257, kDifferentialELabel, kIdcElectrode2Group),
                              Radio(201, "Off", kIdcElectrode2Group, plat::kGroupStart),
                              Radio(202, "Constant E", kIdcElectrode2Group),
                              Radio(203, "Scan", kIdcElectrode2Group),
                              Radio(204, "Diff Scan", kIdcElectrode2Group),
                          });
// Holds the ten controls of kCvZo in the same order and with the same labels. What sets it apart
// is the dialog id and a caption that ends in "Parameter", so anything that recognises the dialog
// by its title must use the exact text.
const DialogTemplate kCvYa = Framed(kIddCvYa, "Cyclic Voltammetry Parameter",
                                                   {
                                                       Number(128, kSweepSegmentsLabel),
                                                       Number(149, kHighELabel),
                                                       Number(134, kInitELabel),
                                                       Number(150, kLowELabel),
                                                       Number(139, kQuietTimeLabel),
                                                       Number(138, kSampleIntervalLabel),
                                                       Number(137, kScanRateLabel),
                                                       Check(1069, "Scan Complete Cycles"),
                                                       SortedList(436, kPolarityLabel),
                                                       List(321, kSensitivityLabel),
                                                   });
// The second-electrode partner of kCvYa: the same ten controls, then the group of five. Its list
// is equal to that of kCvYu, entry for entry, and only the dialog id differs. A control added to
// one of the two is normally needed in the other.
const DialogTemplate kCvYe = Framed(kIddCvYe, "Cyclic Voltammetry Parameters",
                                                   {
                                                       Number(128, kSweepSegmentsLabel),
                                                       Number(149, kHighELabel),
                                                       Number(134, kInitELabel),
                                                       Number(150, kLowELabel),
                                                       Number(139, kQuietTimeLabel),
                                                       Number(138, kSampleIntervalLabel),
                                                       Number(137, kScanRateLabel),
                                                       Check(1069, "Scan Complete Cycles"),
                                                       SortedList(436, kPolarityLabel),
                                                       List(321, kSensitivityLabel),
                                                       Group(kIdcElectrode2Group, "Electrode 2"),
                                                       Check(521, "On", kIdcElectrode2Group),
                                                       Number(522, kE2PotentialLabel, kIdcElectrode2Group),
                                                       Check(538, "Scan", kIdcElectrode2Group),
                                                       List(510, kE2SensitivityLabel, kIdcElectrode2Group),
                                                   });
// Thirteen controls with a final potential and no complete-cycles box, which sets it apart from
// kCvYa. Auxiliary recording has the lowest limit found in these labels, 0.1 V/s, so at 0.2 V/s it
// is ruled out here while kCvYiC, with the same controls, allows it up to 0.25 V/s.
const DialogTemplate kCvYaC =
    Framed(kIddCvYaC, "Cyclic Voltammetry Parameters",
                          {
                              Number(128, kSweepSegmentsLabel),
                              Number(149, kHighELabel),
                              Number(134, kInitELabel),
                              Number(150, kLowELabel),
                              Number(139, kQuietTimeLabel),
                              Number(137, kScanRateLabel),
                              Number(138, kSampleIntervalLabel),
                              SortedList(436, kPolarityLabel),
                              List(321, kSensitivityLabel),
                              Check(523, "&Auto Sens if Scan Rate <= 0.01 V/s"),
                              Check(1062, "Auxiliary Signal Recording if Scan Rate <= 0.1 V/s"),
                              Check(1461, "Enable Final E"),
                              Number(135, kFinalELabel),
                          });
// The thirteen controls of kCvYaC plus an Electrode 2 group of eight entries, counting the group
// box, which makes twenty-one. Field 1257, the differential potential, appears exactly in those
// templates that have the radio buttons 201 to 204, one of which is "Diff Scan". The sampling
// interval stands before the scan rate, the other way round from kCvYaC.
const DialogTemplate kCvYeC =
    Framed(kIddCvYeC, "Cyclic Voltammetry Parameters",
                          {
                              Number(128, kSweepSegmentsLabel),
                              Number(149, kHighELabel),
                              Number(134, kInitELabel),
                              Number(150, kLowELabel),
                              Number(139, kQuietTimeLabel),
                              Number(138, kSampleIntervalLabel),
                              Number(137, kScanRateLabel),
                              SortedList(436, kPolarityLabel),
                              List(321, kSensitivityLabel),
                              Check(523, "&Auto Sens if Scan Rate <= 0.01 V/s"),
                              Check(1062, "Auxiliary Signal Recording if Scan Rate <= 0.1 V/s"),
                              Check(1461, "Enable Final E"),
                              Number(135, kFinalELabel),
                              Group(kIdcElectrode2Group, "Electrode 2"),
                              Number(522, kE2PotentialLabel, kIdcElectrode2Group),
                              List(510, kE2SensitivityLabel, kIdcElectrode2Group),
                              Number(1257, kDifferentialELabel, kIdcElectrode2Group),
                              Radio(201, "Off", kIdcElectrode2Group, plat::kGroupStart),
                              Radio(202, "Constant E", kIdcElectrode2Group),
                              Radio(203, "Scan", kIdcElectrode2Group),
                              Radio(204, "Diff Scan", kIdcElectrode2Group),
                          });
// kCvYeC with one more control, the box 1063 for swapping the electrodes, placed before the group
// box and without a group id, so it does not belong to the Electrode 2 group. Its label sets a
// limit of 25 V/s, far above the 0.1 V/s of auxiliary recording: at 1 V/s a swap is allowed and
// auxiliary recording is not.
const DialogTemplate kCvYeD =
    Framed(kIddCvYeD, "Cyclic Voltammetry Parameters",
                          {
                              Number(128, kSweepSegmentsLabel),
                              Number(149, kHighELabel),
                              Number(134, kInitELabel),
                              Number(150, kLowELabel),
                              Number(139, kQuietTimeLabel),
                              Number(138, kSampleIntervalLabel),
                              Number(137, kScanRateLabel),
                              SortedList(436, kPolarityLabel),
                              List(321, kSensitivityLabel),
                              Check(523, "&Auto Sens if Scan Rate <= 0.01 V/s"),
                              Check(1062, "Auxiliary Signal Recording if Scan Rate <= 0.1 V/s"),
                              Check(1461, "Enable Final E"),
                              Number(135, kFinalELabel),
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
// Has the ten controls of kCvZo and kCvYa, except that the scan rate, 137, is listed before the
// sampling interval, 138. The ids and labels are the same, so code that reads the fields by id
// needs no special case for this order.
const DialogTemplate kCvYi = Framed(kIddCvYi, "Cyclic Voltammetry Parameters",
                                                   {
                                                       Number(128, kSweepSegmentsLabel),
                                                       Number(149, kHighELabel),
                                                       Number(134, kInitELabel),
                                                       Number(150, kLowELabel),
                                                       Number(139, kQuietTimeLabel),
                                                       Number(137, kScanRateLabel),
                                                       Number(138, kSampleIntervalLabel),
                                                       Check(1069, "Scan Complete Cycles"),
                                                       SortedList(436, kPolarityLabel),
                                                       List(321, kSensitivityLabel),
                                                   });
// Sixteen controls: the ten of the single-electrode dialogs, the swap box 1063 and an Electrode 2
// group of five. The swap label has no scan-rate limit, unlike the one in kCvYeD, which uses the
// same id. On and Scan are separate check boxes that stand together ahead of the potential field,
// where kCvYu puts the potential between them.
const DialogTemplate kCvYo = Framed(kIddCvYo, "Cyclic Voltammetry Parameters",
                                                   {
                                                       Number(128, kSweepSegmentsLabel),
                                                       Number(149, kHighELabel),
                                                       Number(134, kInitELabel),
                                                       Number(150, kLowELabel),
                                                       Number(139, kQuietTimeLabel),
                                                       Number(138, kSampleIntervalLabel),
                                                       Number(137, kScanRateLabel),
                                                       Check(1063, "Swap Electrode 1 and 2"),
                                                       Check(1069, "Scan Complete Cycles"),
                                                       SortedList(436, kPolarityLabel),
                                                       List(321, kSensitivityLabel),
                                                       Group(kIdcElectrode2Group, "Electrode 2"),
                                                       Check(521, "On", kIdcElectrode2Group),
                                                       Check(538, "Scan", kIdcElectrode2Group),
                                                       Number(522, kE2PotentialLabel, kIdcElectrode2Group),
                                                       List(510, kE2SensitivityLabel, kIdcElectrode2Group),
                                                   });
// Replaces the two check boxes of kCvYo, 521 and 538, with the four radio buttons and adds the
// differential potential, 1257, which brings the list to nineteen. Scan as a state of its own is
// now 203 and not a box that can be combined with On. Code written for kCvYo's group will not find
// its two boxes here, though 522 and 510 keep their meaning.
const DialogTemplate kCvYoA = Framed(kIddCvYoA, "Cyclic Voltammetry Parameters",
                                                    {
                                                        Number(128, kSweepSegmentsLabel),
                                                        Number(149, kHighELabel),
                                                        Number(134, kInitELabel),
                                                        Number(150, kLowELabel),
                                                        Number(139, kQuietTimeLabel),
                                                        Number(138, kSampleIntervalLabel),
                                                        Number(137, kScanRateLabel),
                                                        Check(1063, "Swap Electrode 1 and 2"),
                                                        Check(1069, "Scan Complete Cycles"),
                                                        SortedList(436, kPolarityLabel),
                                                        List(321, kSensitivityLabel),
                                                        Group(kIdcElectrode2Group, "Electrode 2"),
                                                        Number(522, kE2PotentialLabel, kIdcElectrode2Group),
                                                        List(510, kE2SensitivityLabel, kIdcElectrode2Group),
                                                        Number(1257, kDifferentialELabel, kIdcElectrode2Group),
                                                        Radio(201, "Off", kIdcElectrode2Group, plat::kGroupStart),
                                                        Radio(202, "Constant E", kIdcElectrode2Group),
                                                        Radio(203, "Scan", kIdcElectrode2Group),
                                                        Radio(204, "Diff Scan", kIdcElectrode2Group),
                                                    });
// The controls of kCvYi with two options added at the end, twelve in all: auxiliary recording up
// to 0.1 V/s and the high resolution ADC up to 0.5 V/s. At 0.3 V/s only the ADC is allowed by its
// label. Automatic sensitivity, 523, is not offered although both other options are. The caption
// is worded differently too, with "Parameters for" at the front.
const DialogTemplate kCvYiB =
    Framed(kIddCvYiB, "Parameters for Cyclic Voltammetry",
                          {
                              Number(128, kSweepSegmentsLabel),
                              Number(149, kHighELabel),
                              Number(134, kInitELabel),
                              Number(150, kLowELabel),
                              Number(139, kQuietTimeLabel),
                              Number(137, kScanRateLabel),
                              Number(138, kSampleIntervalLabel),
                              Check(1069, "Scan Complete Cycles"),
                              SortedList(436, kPolarityLabel),
                              List(321, kSensitivityLabel),
                              Check(1062, "Auxiliary Signal Recording if Scan Rate <= 0.1 V/s"),
                              Check(1111, "High Resolution ADC if Scan Rate <= 0.5 V/s"),
                          });
// Combines the controls of kCvYoA with the two options of kCvYiB, giving 19 plus 2, or twenty-one.
// The options stand before the group box and carry no group id, so they are not tied to Electrode
// 2. The swap box has no limit in its label, and complete cycles is kept, so there is no final
// potential to read from this dialog.
const DialogTemplate kCvYoB =
    Framed(kIddCvYoB, "Parameters for Cyclic Voltammetry",
                          {
                              Number(128, kSweepSegmentsLabel),
                              Number(149, kHighELabel),
                              Number(134, kInitELabel),
                              Number(150, kLowELabel),
                              Number(139, kQuietTimeLabel),
                              Number(138, kSampleIntervalLabel),
                              Number(137, kScanRateLabel),
                              Check(1063, "Swap Electrode 1 and 2"),
                              Check(1069, "Scan Complete Cycles"),
                              SortedList(436, kPolarityLabel),
                              List(321, kSensitivityLabel),
                              Check(1062, "Auxiliary Signal Recording if Scan Rate <= 0.1 V/s"),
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
// The same thirteen controls in the same order as kCvYaC; apart from the dialog id, only the
// auxiliary limit changes, from 0.1 to 0.25 V/s. Compared with kCvYiB, automatic sensitivity and
// the final potential pair come in, and complete cycles and the high resolution ADC go out.
const DialogTemplate kCvYiC =
    Framed(kIddCvYiC, "Cyclic Voltammetry Parameters",
                          {
                              Number(128, kSweepSegmentsLabel),
                              Number(149, kHighELabel),
                              Number(134, kInitELabel),
                              Number(150, kLowELabel),
                              Number(139, kQuietTimeLabel),
                              Number(137, kScanRateLabel),
                              Number(138, kSampleIntervalLabel),
                              SortedList(436, kPolarityLabel),
                              List(321, kSensitivityLabel),
                              Check(523, "&Auto Sens if Scan Rate <= 0.01 V/s"),
                              Check(1062, "Auxiliary Signal Recording if Scan Rate <= 0.25 V/s"),
                              Check(1461, "Enable Final E"),
                              Number(135, kFinalELabel),
                          });
// Twenty-two controls, one of the three longest lists, with the same ids in the same order as
// kCvYeD. The auxiliary limit is 0.25 V/s here against 0.1 there, and the swap limit is 25 V/s in
// both. At 0.2 V/s the labels of this dialog allow swapping and auxiliary recording together,
// while kCvYeD allows the swap alone.
const DialogTemplate kCvYoC =
    Framed(kIddCvYoC, "Cyclic Voltammetry Parameters",
                          {
                              Number(128, kSweepSegmentsLabel),
                              Number(149, kHighELabel),
                              Number(134, kInitELabel),
                              Number(150, kLowELabel),
                              Number(139, kQuietTimeLabel),
                              Number(138, kSampleIntervalLabel),
                              Number(137, kScanRateLabel),
                              SortedList(436, kPolarityLabel),
                              List(321, kSensitivityLabel),
                              Check(523, "&Auto Sens if Scan Rate <= 0.01 V/s"),
                              Check(1062, "Auxiliary Signal Recording if Scan Rate <= 0.25 V/s"),
                              Check(1461, "Enable Final E"),
                              Number(135, kFinalELabel),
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
// The controls of kCvYiC, in the same order, but the auxiliary recording label names no scan-rate
// limit. Code that shares the handling of 1062 must therefore not apply the 0.25 V/s of the other
// dialog to this one. Automatic sensitivity keeps its limit of 0.01 V/s.
const DialogTemplate kCvYid = Framed(kIddCvYid, "Cyclic Voltammetry Parameters",
                                                    {
                                                        Number(128, kSweepSegmentsLabel),
                                                        Number(149, kHighELabel),
                                                        Number(134, kInitELabel),
                                                        Number(150, kLowELabel),
                                                        Number(139, kQuietTimeLabel),
                                                        Number(137, kScanRateLabel),
                                                        Number(138, kSampleIntervalLabel),
                                                        SortedList(436, kPolarityLabel),
                                                        List(321, kSensitivityLabel),
                                                        Check(523, "&Auto Sens if Scan Rate <= 0.01 V/s"),
                                                        Check(1062, "Auxiliary Signal Recording"),
                                                        Check(1461, "Enable Final E"),
                                                        Number(135, kFinalELabel),
                                                    });
// Matches kCvYoC except for the dialog id and for the auxiliary recording label, which has no
// limit, as in kCvYid. The swap box keeps its 25 V/s, so one limited and one unlimited option
// stand in the same dialog: at 30 V/s the label rules out the swap but says nothing against
// auxiliary recording.
const DialogTemplate kCvYoD =
    Framed(kIddCvYoD, "Cyclic Voltammetry Parameters",
                          {
                              Number(128, kSweepSegmentsLabel),
                              Number(149, kHighELabel),
                              Number(134, kInitELabel),
                              Number(150, kLowELabel),
                              Number(139, kQuietTimeLabel),
                              Number(138, kSampleIntervalLabel),
                              Number(137, kScanRateLabel),
                              SortedList(436, kPolarityLabel),
                              List(321, kSensitivityLabel),
                              Check(523, "&Auto Sens if Scan Rate <= 0.01 V/s"),
                              Check(1062, "Auxiliary Signal Recording"),
                              Check(1461, "Enable Final E"),
                              Number(135, kFinalELabel),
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
const plat::DialogTemplate& CvZiTemplate() { return kCvZi; }
// These accessors are the only way to reach the templates, which are private to this file. Each
// returns a reference to a constant that lives until the program ends, so the caller can keep it
// and must not try to alter it. The constants are filled during static initialisation, so a global
// in another source file must not call an accessor from its own initialiser.
const plat::DialogTemplate& CvZiATemplate() { return kCvZiA; }
const plat::DialogTemplate& CvZoTemplate() { return kCvZo; }
const plat::DialogTemplate& CvYuTemplate() { return kCvYu; }
// The three kCvKa dialogs are the ones with a QCM box, 1113; with a template from any other
// accessor in this file, that id is absent.
const plat::DialogTemplate& CvKaTemplate() { return kCvKa; }
const plat::DialogTemplate& CvKaATemplate() { return kCvKaA; }
const plat::DialogTemplate& CvKaBTemplate() { return kCvKaB; }
const plat::DialogTemplate& CvKiTemplate() { return kCvKi; }
const plat::DialogTemplate& CvKiATemplate() { return kCvKiA; }
const plat::DialogTemplate& CvKiBTemplate() { return kCvKiB; }
// Unlike the three kCvKi dialogs before it, this one has no complete-cycles box and must be read
// through 1461 and 135.
const plat::DialogTemplate& CvKiCTemplate() { return kCvKiC; }
const plat::DialogTemplate& CvKoTemplate() { return kCvKo; }
const plat::DialogTemplate& CvKoATemplate() { return kCvKoA; }
// From here on the kCvKo dialogs report the second electrode's mode through 201 to 204; the two
// before it use check box 521.
const plat::DialogTemplate& CvKoBTemplate() { return kCvKoB; }
const plat::DialogTemplate& CvKoCTemplate() { return kCvKoC; }
const plat::DialogTemplate& CvYaTemplate() { return kCvYa; }
const plat::DialogTemplate& CvYeTemplate() { return kCvYe; }
const plat::DialogTemplate& CvYaCTemplate() { return kCvYaC; }
// The first of the kCvYe dialogs with radio buttons; CvYeTemplate still has the boxes 521 and 538.
const plat::DialogTemplate& CvYeCTemplate() { return kCvYeC; }
const plat::DialogTemplate& CvYeDTemplate() { return kCvYeD; }
const plat::DialogTemplate& CvYiTemplate() { return kCvYi; }
// The five kCvYo dialogs all contain the swap box 1063. CvYeDTemplate is the only other one that
// does.
const plat::DialogTemplate& CvYoTemplate() { return kCvYo; }
const plat::DialogTemplate& CvYoATemplate() { return kCvYoA; }
const plat::DialogTemplate& CvYiBTemplate() { return kCvYiB; }
const plat::DialogTemplate& CvYoBTemplate() { return kCvYoB; }
const plat::DialogTemplate& CvYiCTemplate() { return kCvYiC; }
const plat::DialogTemplate& CvYoCTemplate() { return kCvYoC; }
// The name ends in a small d, unlike CvYoDTemplate, so a search for "CvYiD" that respects case
// does not find it.
const plat::DialogTemplate& CvYidTemplate() { return kCvYid; }
const plat::DialogTemplate& CvYoDTemplate() { return kCvYoD; }
// clang-format on
