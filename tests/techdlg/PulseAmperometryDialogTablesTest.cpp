// The differential, double differential and triple pulse amperometry, integrated pulsed
// amperometric detection and potentiometric stripping dialogs of the other series against their
// tables: template, caption, labels, exchange order, members and defaults, and every bound; and
// the pulse dialogs of the other series as one complete list.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/techdlg/FamilyTableCheck.h"

namespace {

using family_check::TranscribedBound;
using family_check::TranscribedClass;

// clang-format off
const TranscribedClass kPulseAmperometryClasses[] = {
    {"CDpaKiC", 639, "Differential Pulse Amperometry",
     "134, 531, 524, 522, 525, 535, 526, 128, 139, 377, 321, 450, 1, 2, 57670",
     "450, 128, 531, 522, 535, 134, 139, 524, 525, 526, 321, 377",
     "m_openCircuitCleaning=0 m_cycles=0 m_cleaningE=0 m_pulseE1=0 m_pulseE2=0 m_initE=0 m_quietTime=0 "
     "m_cleaningTime=0 m_pulseT1=0 m_pulseT2=0 m_sensIndex=-1 m_scalesIndex=-1 m_sensList=1",
     "134=Initial E (V)|531=Cleaning E (V)|524=Cleaning Time (sec)|522=Pulse E1 (V)|525=Pulse T1 (sec)|535=Pulse "
     "E2 (V)|526=Pulse T2 (sec)|128=Number of Cycles|139=Quiet Time (sec)|377=Scales during Run|321=Sensitivity "
     "(A/V)|450=Open Circuit during Cleaning"},
    {"CDpaZi", 457, "Differential Pulse Amperometry Parameters",
     "134, 531, 524, 522, 525, 535, 526, 128, 139, 377, 321, 450, 1, 2, 57670",
     "450, 128, 531, 522, 535, 134, 139, 524, 525, 526, 321, 377",
     "m_openCircuitCleaning=0 m_cycles=0 m_cleaningE=0 m_pulseE1=0 m_pulseE2=0 m_initE=0 m_quietTime=0 "
     "m_cleaningTime=0 m_pulseT1=0 m_pulseT2=0 m_sensIndex=-1 m_scalesIndex=-1",
     ""},
    {"CDpaKi", 194, "Differential Pulse Amperometry Parameters",
     "134, 531, 524, 522, 525, 535, 526, 128, 139, 377, 321, 450, 1, 2, 57670",
     "450, 128, 531, 522, 535, 134, 139, 524, 525, 526, 321, 377",
     "m_openCircuitCleaning=0 m_cycles=0 m_cleaningE=0 m_pulseE1=0 m_pulseE2=0 m_initE=0 m_quietTime=0 "
     "m_cleaningTime=0 m_pulseT1=0 m_pulseT2=0 m_sensIndex=-1 m_scalesIndex=-1 m_sensList=0",
     ""},
    {"CDpaZaB", 568, "Differential Pulse Amperometry Parameters",
     "134, 531, 524, 522, 525, 535, 526, 128, 139, 377, 321, 450, 1, 2, 57670, 451",
     "450, 128, 531, 522, 535, 134, 139, 524, 525, 526, 321, 377, 451",
     "m_openCircuitCleaning=0 m_cycles=0 m_cleaningE=0 m_pulseE1=0 m_pulseE2=0 m_initE=0 m_quietTime=0 "
     "m_cleaningTime=0 m_pulseT1=0 m_pulseT2=0 m_sensIndex=-1 m_scalesIndex=-1 m_externalTrigger=0",
     "451=External Trigger Start"},
    {"CDpaZaC", 762, "Differential Pulse Amperometry Parameters",
     "134, 531, 524, 522, 525, 535, 526, 128, 139, 377, 321, 450, 1416, 510, 1, 2, 57670, 521, 538",
     "450, 128, 531, 522, 535, 134, 139, 524, 525, 526, 321, 510, 377, 521, 538, 1416",
     "m_openCircuitCleaning=0 m_cycles=0 m_cleaningE=0 m_pulseE1=0 m_pulseE2=0 m_initE=0 m_quietTime=0 "
     "m_cleaningTime=0 m_pulseT1=0 m_pulseT2=0 m_sensIndex=-1 m_sens2Index=-1 m_scalesIndex=-1 m_e2On=0 "
     "m_e2Pulse=0 m_e2=0 m_sensList=1",
     "1416=Potential (V)|510=Sensitivity (A/V)|521=On|538=Pulse"},
    {"CDpaZo", 493, "Parameters for Differential Pulse Amperometry",
     "134, 531, 524, 522, 525, 535, 526, 158, 139, 377, 321, 1, 2, 57670",
     "531, 522, 535, 134, 139, 158, 524, 525, 526, 321, 377",
     "m_cleaningE=0 m_pulseE1=0 m_pulseE2=0 m_initE=0 m_quietTime=0 m_runTime=0 m_cleaningTime=0 m_pulseT1=0 "
     "m_pulseT2=0 m_sensIndex=-1 m_scalesIndex=-1",
     "158=Running Time (sec)"},
    {"CDpaKu", 195, "Differential Pulse Amperometry Parameters",
     "134, 531, 524, 522, 525, 535, 526, 139, 377, 321, 450, 1, 2, 57670, 158",
     "450, 531, 522, 535, 134, 139, 158, 524, 525, 526, 321, 377",
     "m_externalTrigger=0 m_cleaningE=0 m_pulseE1=0 m_pulseE2=0 m_initE=0 m_quietTime=0 m_runTime=0 "
     "m_cleaningTime=0 m_pulseT1=0 m_pulseT2=0 m_sensIndex=-1 m_scalesIndex=-1",
     "450=External Trigger Start|158=Running Time (sec)"},
    {"CDpaZa", 315, "Differential Pulse Amperometry Parameters",
     "134, 531, 524, 522, 525, 535, 526, 139, 377, 321, 450, 1, 2, 57670, 158",
     "450, 531, 522, 535, 134, 139, 158, 524, 525, 526, 321, 377",
     "m_externalTrigger=0 m_cleaningE=0 m_pulseE1=0 m_pulseE2=0 m_initE=0 m_quietTime=0 m_runTime=0 "
     "m_cleaningTime=0 m_pulseT1=0 m_pulseT2=0 m_sensIndex=-1 m_scalesIndex=-1",
     "450=External Trigger Start|158=Running Time (sec)"},
    {"CDpaZe", 442, "Parameters for Differential Pulse Amperometry",
     "134, 531, 534, 537, 538, 539, 540, 158, 139, 377, 321, 1012, 522, 510, 521, 1199, 535, 511, 524, 1200, 532, "
     "512, 525, 1201, 523, 513, 526, 1202, 536, 514, 527, 1203, 533, 515, 528, 1204, 529, 516, 530, 1205, 541, "
     "1760, 517, 542, 1206, 1, 2, 57670",
     "521, 524, 525, 526, 527, 528, 530, 1199, 1200, 1201, 1202, 1203, 1204, 1205, 321, 510, 511, 512, 513, 515, "
     "514, 516, 531, 522, 535, 532, 523, 536, 533, 529, 134, 537, 539, 139, 158, 534, 538, 540, 377, 1012, 542, "
     "1206, 517, 541",
     "m_electrodeOn=0,0,0,0,0,0,0 m_electrodeStep=0,0,0,0,0,0,0 m_sensIndex=-1 m_electrodeSensIndex=-1,-1,-1,-1,-1,"
     "-1,-1 m_cleaningE=0 m_electrodeE=0,0,0,0,0,0,0 m_initE=0 m_pulseE1=0 m_pulseE2=0 m_quietTime=0 m_runTime=0 "
     "m_cleaningTime=0 m_pulseT1=0 m_pulseT2=0 m_scalesIndex=-1 m_e1On=0 m_allOn=0 m_allStep=0 m_allSensIndex=3 "
     "m_allE=0",
     "534=Cleaning Time (sec)|537=Pulse E1 (V)|538=Pulse T1 (sec)|539=Pulse E2 (V)|540=Pulse T2 (sec)|158=Running "
     "Time (sec)|1199=Step|1206=Step|542=On"},
    {"CDpaZeA", 689, "Differential Pulse Amperometry Parameters",
     "134, 531, 534, 537, 538, 539, 540, 158, 139, 377, 321, 1012, 201, 202, 522, 510, 521, 1199, 535, 511, 524, "
     "1200, 532, 512, 525, 1201, 523, 513, 526, 1202, 536, 514, 527, 1203, 533, 515, 528, 1204, 529, 516, 530, "
     "1205, 541, 1760, 517, 542, 1206, 1, 2, 57670, 1449",
     "521, 524, 525, 526, 527, 528, 530, 1199, 1200, 1201, 1202, 1203, 1204, 1205, 321, 510, 511, 512, 513, 515, "
     "514, 516, 531, 522, 535, 532, 523, 536, 533, 529, 134, 537, 539, 139, 158, 534, 538, 540, 377, 1012, 201, "
     "1449, 542, 1206, 517, 541",
     "m_electrodeOn=0,0,0,0,0,0,0 m_electrodeStep=0,0,0,0,0,0,0 m_sensIndex=-1 m_electrodeSensIndex=-1,-1,-1,-1,-1,"
     "-1,-1 m_cleaningE=0 m_electrodeE=0,0,0,0,0,0,0 m_initE=0 m_pulseE1=0 m_pulseE2=0 m_quietTime=0 m_runTime=0 "
     "m_cleaningTime=0 m_pulseT1=0 m_pulseT2=0 m_scalesIndex=-1 m_e1On=0 m_scanMode=-1 m_independentCell=0 "
     "m_allOn=0 m_allStep=0 m_allSensIndex=3 m_allE=0",
     "201=Simultaneous|202=Sequential|1449=Independent Cell"},
    {"CDpaZu", 844, "Differential Pulse Amperometry Parameters",
     "134, 531, 534, 537, 538, 539, 540, 158, 139, 377, 321, 1012, 522, 510, 521, 1199, 535, 511, 524, 1200, 532, "
     "512, 525, 1201, 1701, 1697, 526, 1702, 1698, 527, 1703, 1699, 528, 1704, 1700, 530, 1449, 201, 202, 1, 2, "
     "57670",
     "521, 524, 525, 526, 527, 528, 530, 1199, 1200, 1201, 321, 510, 511, 512, 531, 522, 535, 532, 134, 537, 539, "
     "139, 158, 534, 538, 540, 377, 1012, 201, 1449, 1701, 1697, 1702, 1698, 1703, 1699, 1704, 1700",
     "m_electrodeOn=0,0,0,0,0,0,0 m_electrodeStep=0,0,0 m_sensIndex=-1 m_electrodeSensIndex=-1,-1,-1 m_cleaningE=0 "
     "m_electrodeE=0,0,0 m_initE=0 m_pulseE1=0 m_pulseE2=0 m_quietTime=0 m_runTime=0 m_cleaningTime=0 m_pulseT1=0 "
     "m_pulseT2=0 m_scalesIndex=-1 m_e1On=0 m_scanMode=-1 m_independentCell=0 m_acCoupling=0,0,0,0 m_gain10=0,0,0,0",
     "1701=AC Coupling|1697=Gain 10"},
    {"CDdpaKiC", 637, "Double Differential Pulse Amperometry",
     "531, 524, 522, 525, 535, 526, 450, 532, 527, 523, 528, 536, 529, 452, 134, 128, 139, 377, 321, 1, 2, 57670",
     "450, 452, 128, 531, 522, 535, 532, 523, 536, 134, 139, 524, 525, 526, 527, 528, 529, 321, 377",
     "m_openCircuitCleaning1=0 m_openCircuitCleaning2=0 m_cycles=0 m_cleaningE1=0 m_pulseE1=0 m_pulseE2=0 "
     "m_cleaningE2=0 m_pulseE3=0 m_pulseE4=0 m_initE=0 m_quietTime=0 m_cleaningTime1=0 m_pulseT1=0 m_pulseT2=0 "
     "m_cleaningTime2=0 m_pulseT3=0 m_pulseT4=0 m_sensIndex=-1 m_scalesIndex=-1 m_sensList=1",
     "531=Cleaning E1 (V)|524=Cleaning Time (sec)|522=Pulse E1 (V)|525=Pulse T1 (sec)|535=Pulse E2 (V)|526=Pulse "
     "T2 (sec)|450=Open Circuit during Cleaning|532=Cleaning E2 (V)|527=Cleaning Time (sec)|523=Pulse E3 (V)|"
     "528=Pulse T3 (sec)|536=Pulse E4 (V)|529=Pulse T4 (sec)|452=Open Circuit during Cleaning|134=Init E (V)|"
     "128=Number of Cycles"},
    {"CDdpaZi", 456, "Double Differential Pulse Amperometry Parameters",
     "531, 524, 522, 525, 535, 526, 450, 532, 527, 523, 528, 536, 529, 452, 134, 128, 139, 377, 321, 1, 2, 57670",
     "450, 452, 128, 531, 522, 535, 532, 523, 536, 134, 139, 524, 525, 526, 527, 528, 529, 321, 377",
     "m_openCircuitCleaning1=0 m_openCircuitCleaning2=0 m_cycles=0 m_cleaningE1=0 m_pulseE1=0 m_pulseE2=0 "
     "m_cleaningE2=0 m_pulseE3=0 m_pulseE4=0 m_initE=0 m_quietTime=0 m_cleaningTime1=0 m_pulseT1=0 m_pulseT2=0 "
     "m_cleaningTime2=0 m_pulseT3=0 m_pulseT4=0 m_sensIndex=-1 m_scalesIndex=-1",
     ""},
    {"CDdpaKi", 191, "Double Differential Pulse Amperometry",
     "531, 524, 522, 525, 535, 526, 450, 532, 527, 523, 528, 536, 529, 452, 134, 128, 139, 377, 321, 1, 2, 57670",
     "450, 452, 128, 531, 522, 535, 532, 523, 536, 134, 139, 524, 525, 526, 527, 528, 529, 321, 377",
     "m_openCircuitCleaning1=0 m_openCircuitCleaning2=0 m_cycles=0 m_cleaningE1=0 m_pulseE1=0 m_pulseE2=0 "
     "m_cleaningE2=0 m_pulseE3=0 m_pulseE4=0 m_initE=0 m_quietTime=0 m_cleaningTime1=0 m_pulseT1=0 m_pulseT2=0 "
     "m_cleaningTime2=0 m_pulseT3=0 m_pulseT4=0 m_sensIndex=-1 m_scalesIndex=-1 m_sensList=0",
     ""},
    {"CDdpaZaB", 569, "Double Differential Pulse Amperometry",
     "531, 524, 522, 525, 535, 526, 450, 532, 527, 523, 528, 536, 529, 452, 134, 128, 139, 377, 321, 1, 2, 57670, 451",
     "450, 452, 128, 531, 522, 535, 532, 523, 536, 134, 139, 524, 525, 526, 527, 528, 529, 321, 377, 451",
     "m_openCircuitCleaning1=0 m_openCircuitCleaning2=0 m_cycles=0 m_cleaningE1=0 m_pulseE1=0 m_pulseE2=0 "
     "m_cleaningE2=0 m_pulseE3=0 m_pulseE4=0 m_initE=0 m_quietTime=0 m_cleaningTime1=0 m_pulseT1=0 m_pulseT2=0 "
     "m_cleaningTime2=0 m_pulseT3=0 m_pulseT4=0 m_sensIndex=-1 m_scalesIndex=-1 m_externalTrigger=0",
     "451=External Trigger Start"},
    {"CDdpaZo", 494, "Parameters for Double Differential Pulse Amperometry",
     "531, 524, 522, 525, 535, 526, 532, 527, 523, 528, 536, 529, 134, 158, 139, 377, 321, 1, 2, 57670",
     "531, 522, 535, 532, 523, 536, 134, 139, 158, 524, 525, 526, 527, 528, 529, 321, 377",
     "m_cleaningE1=0 m_pulseE1=0 m_pulseE2=0 m_cleaningE2=0 m_pulseE3=0 m_pulseE4=0 m_initE=0 m_quietTime=0 "
     "m_runTime=0 m_cleaningTime1=0 m_pulseT1=0 m_pulseT2=0 m_cleaningTime2=0 m_pulseT3=0 m_pulseT4=0 "
     "m_sensIndex=-1 m_scalesIndex=-1",
     "158=Running Time (sec)"},
    {"CDdpaKu", 192, "Double Differential Pulse Amperometry Parameters",
     "531, 524, 522, 525, 535, 526, 532, 527, 523, 528, 536, 529, 134, 158, 139, 377, 321, 450, 1, 2, 57670",
     "531, 522, 535, 532, 523, 536, 134, 139, 158, 524, 525, 526, 527, 528, 529, 450, 321, 377",
     "m_cleaningE1=0 m_pulseE1=0 m_pulseE2=0 m_cleaningE2=0 m_pulseE3=0 m_pulseE4=0 m_initE=0 m_quietTime=0 "
     "m_runTime=0 m_cleaningTime1=0 m_pulseT1=0 m_pulseT2=0 m_cleaningTime2=0 m_pulseT3=0 m_pulseT4=0 "
     "m_externalTrigger=0 m_sensIndex=-1 m_scalesIndex=-1",
     "450=External Trigger Start"},
    {"CDdpaZa", 316, "Double Differential Pulse Amperometry Parameters",
     "531, 524, 522, 525, 535, 526, 532, 527, 523, 528, 536, 529, 134, 158, 139, 377, 321, 450, 1, 2, 57670",
     "450, 531, 522, 535, 532, 523, 536, 134, 139, 158, 524, 525, 526, 527, 528, 529, 321, 377",
     "m_externalTrigger=0 m_cleaningE1=0 m_pulseE1=0 m_pulseE2=0 m_cleaningE2=0 m_pulseE3=0 m_pulseE4=0 m_initE=0 "
     "m_quietTime=0 m_runTime=0 m_cleaningTime1=0 m_pulseT1=0 m_pulseT2=0 m_cleaningTime2=0 m_pulseT3=0 "
     "m_pulseT4=0 m_sensIndex=-1 m_scalesIndex=-1",
     ""},
    {"CIpad", 515, "Parameters for Integrated Pulsed Amperometric Detection",
     "1076, 1072, 1077, 1075, 1080, 1081, 1084, 1085, 1088, 1089, 1092, 1093, 128, 139, 377, 321, 1, 2, 57670",
     "128, 1076, 1077, 1080, 1084, 1088, 1092, 1072, 1075, 1081, 1085, 1089, 1093, 321, 139, 377",
     "m_cycles=0 m_startE=0 m_peakE=0 m_returnE=0 m_holdE=0 m_oxdE=0 m_redE=0 m_startHoldTime=0 "
     "m_forwardScanTime=0 m_reverseScanTime=0 m_holdTime=0 m_oxdTime=0 m_redTime=0 m_sensIndex=-1 m_quietTime=0 "
     "m_scalesIndex=-1",
     "1076=Start E (V)|1072=Hold Time (s)|1077=Peak E (V)|1075=Scan Time (s)|1080=Return E (V)|1081=Scan Time (s)|"
     "1084=Hold E (V)|1085=Hold Time (s)|1088=Oxd E (V)|1089=Oxd Time (s)|1092=Red E (V)|1093=Red Time (s)|128=No. "
     "of Cycles"},
    {"CIpadKiC", 656, "Integrated Pulsed Amperometric Detection Parameters",
     "1076, 1072, 1077, 1075, 1080, 1081, 1084, 1085, 1088, 1089, 1092, 1093, 128, 139, 377, 321, 1, 2, 57670",
     "128, 1076, 1077, 1080, 1084, 1088, 1092, 1072, 1075, 1081, 1085, 1089, 1093, 321, 139, 377",
     "m_cycles=0 m_startE=0 m_peakE=0 m_returnE=0 m_holdE=0 m_oxdE=0 m_redE=0 m_startHoldTime=0 "
     "m_forwardScanTime=0 m_reverseScanTime=0 m_holdTime=0 m_oxdTime=0 m_redTime=0 m_sensIndex=-1 m_quietTime=0 "
     "m_scalesIndex=-1 m_sensList=1",
     "1076=Start E (V)|1072=Hold Time (s)|1077=Peak E (V)|1075=Scan Time (s)|1080=Return E (V)|1081=Scan Time (s)|"
     "1084=Hold E (V)|1085=Hold Time (s)|1088=Oxd E (V)|1089=Oxd Time (s)|1092=Red E (V)|1093=Red Time (s)|128=No. "
     "of Cycles"},
    {"CPsaZi", 472, "Potentiometric Stripping Analysis Parameters",
     "456, 457, 135, 458, 138, 139, 1, 2, 57670",
     "458, 456, 457, 135, 139, 138",
     "m_strippingCurrent=0 m_depositionE=0 m_depositionTime=0 m_finalE=0 m_quietTime=0 m_sampleInterval=0",
     "456=Deposition E (V)|457=Deposition Time (sec)|135=Final E (V)|139=Quiet Time (sec)|458=Stripping Current "
     "(A)|138=Sample Interval (S)"},
    {"CPsaKi", 225, "Potentiometric Stripping Analysis Parameters",
     "456, 457, 135, 458, 139, 1, 2, 57670",
     "458, 456, 457, 135, 139",
     "m_strippingCurrent=0 m_depositionE=0 m_depositionTime=0 m_finalE=0 m_quietTime=0",
     "456=Deposition E (V)|457=Deposition Time (sec)|135=Final E (V)|139=Quiet Time (sec)"},
    {"CPsaKiB", 517, "Potentiometric Stripping Analysis Parameters",
     "456, 457, 135, 458, 139, 1, 2, 57670, 138",
     "456, 457, 135, 139, 138, 458",
     "m_strippingCurrent=0 m_depositionE=0 m_depositionTime=0 m_finalE=0 m_quietTime=0 m_sampleInterval=0",
     "138=Sample Interval (sec)"},
    {"CPsaKo", 210, "Potentiometric Stripping Analysis Parameters",
     "456, 457, 135, 139, 1, 2, 57670",
     "456, 457, 135, 139",
     "m_depositionE=0 m_depositionTime=0 m_finalE=0 m_quietTime=0",
     "456=Deposition E (V)|457=Deposition Time (sec)|135=Final E (V)|139=Quiet Time (sec)"},
    {"CPsaKu", 211, "Potentiometric Stripping Analysis",
     "456, 457, 135, 138, 139, 1, 2, 57670",
     "456, 457, 135, 139, 138",
     "m_depositionE=0 m_depositionTime=0 m_finalE=0 m_quietTime=0 m_sampleInterval=0",
     "138=Sample Interval (S)"},
    {"CPsaZa", 321, "Potentiometric Stripping Analysis Parameters",
     "456, 457, 135, 138, 139, 1, 2, 57670",
     "456, 457, 135, 139, 138",
     "m_depositionE=0 m_depositionTime=0 m_finalE=0 m_quietTime=0 m_sampleInterval=0",
     ""},
    {"CPsaZaA", 419, "Potentiometric Stripping Analysis",
     "456, 457, 135, 458, 138, 139, 1, 2, 57670",
     "456, 457, 135, 139, 138, 458",
     "m_depositionE=0 m_depositionTime=0 m_finalE=0 m_quietTime=0 m_sampleInterval=0 m_strippingCurrent=0",
     ""},
    {"CPsaZaB", 559, "Potentiometric Stripping Analysis Parameters",
     "456, 457, 135, 458, 139, 1, 2, 57670, 138",
     "458, 456, 457, 135, 139, 138",
     "m_strippingCurrent=0 m_depositionE=0 m_depositionTime=0 m_finalE=0 m_quietTime=0 m_sampleInterval=0",
     "456=Deposition E (V)|457=Deposition Time (sec)|135=Final E (V)|139=Quiet Time (sec)|458=Stripping Current "
     "(A)|138=Sample Interval (sec)"},
    {"CTpaKiC", 655, "Triple Pulse Amperometry Parameters",
     "531, 524, 450, 522, 525, 535, 526, 153, 134, 135, 128, 139, 377, 321, 1, 2, 57670",
     "450, 128, 531, 522, 535, 135, 134, 153, 139, 524, 525, 526, 321, 377",
     "m_openCircuit=0 m_cycles=0 m_potential1=0 m_potential2=0 m_potential3=0 m_finalE=0 m_initE=0 m_incrE=0 "
     "m_quietTime=0 m_duration1=0 m_duration2=0 m_duration3=0 m_sensIndex=-1 m_scalesIndex=-1 m_sensList=1",
     "531=E (V)|524=Duration (s)|450=Open Circuit|153=Incr E (V)|134=Init E (V)|135=Final E (V)|128=Number of Cycles"},
    {"CTpaZi", 468, "Triple Pulse Amperometry Parameters",
     "531, 524, 450, 522, 525, 535, 526, 153, 134, 135, 128, 139, 377, 321, 1, 2, 57670",
     "450, 128, 531, 522, 535, 135, 134, 153, 139, 524, 525, 526, 321, 377",
     "m_openCircuit=0 m_cycles=0 m_potential1=0 m_potential2=0 m_potential3=0 m_finalE=0 m_initE=0 m_incrE=0 "
     "m_quietTime=0 m_duration1=0 m_duration2=0 m_duration3=0 m_sensIndex=-1 m_scalesIndex=-1",
     ""},
    {"CTpaKi", 217, "Triple Pulse Amperometry Parameters",
     "531, 524, 450, 522, 525, 535, 526, 153, 134, 135, 128, 139, 377, 321, 1, 2, 57670",
     "450, 128, 531, 522, 535, 135, 134, 153, 139, 524, 525, 526, 321, 377",
     "m_openCircuit=0 m_cycles=0 m_potential1=0 m_potential2=0 m_potential3=0 m_finalE=0 m_initE=0 m_incrE=0 "
     "m_quietTime=0 m_duration1=0 m_duration2=0 m_duration3=0 m_sensIndex=-1 m_scalesIndex=-1 m_sensList=0",
     ""},
    {"CTpaZaB", 570, "Triple Pulse Amperometry Parameters",
     "531, 524, 450, 522, 525, 535, 526, 153, 134, 135, 128, 139, 377, 321, 1, 2, 57670, 451",
     "450, 128, 531, 522, 535, 135, 134, 153, 139, 524, 525, 526, 321, 377, 451",
     "m_openCircuit=0 m_cycles=0 m_potential1=0 m_potential2=0 m_potential3=0 m_finalE=0 m_initE=0 m_incrE=0 "
     "m_quietTime=0 m_duration1=0 m_duration2=0 m_duration3=0 m_sensIndex=-1 m_scalesIndex=-1 m_externalTrigger=0",
     "451=External Trigger Start"},
    {"CTpaYoB", 673, "Triple Pulse Amperometry Parameters",
     "531, 524, 450, 522, 525, 535, 526, 153, 451, 134, 135, 128, 139, 377, 321, 1416, 521, 510, 538, 1, 2, 57670",
     "450, 128, 531, 522, 535, 135, 134, 153, 139, 524, 525, 526, 321, 377, 451, 521, 538, 1416, 510",
     "m_openCircuit=0 m_cycles=0 m_potential1=0 m_potential2=0 m_potential3=0 m_finalE=0 m_initE=0 m_incrE=0 "
     "m_quietTime=0 m_duration1=0 m_duration2=0 m_duration3=0 m_sensIndex=-1 m_scalesIndex=-1 m_externalTrigger=0 "
     "m_e2On=0 m_e2Pulse=0 m_e2=0 m_sens2Index=-1 m_sensList=1",
     "1416=Potential (V)|521=On|538=Pulse"},
    {"CTpaZo", 495, "Parameters for Triple Pulse Amperometry",
     "531, 524, 522, 525, 535, 526, 153, 134, 135, 158, 139, 377, 321, 1, 2, 57670",
     "531, 522, 535, 135, 134, 153, 139, 158, 524, 525, 526, 321, 377",
     "m_potential1=0 m_potential2=0 m_potential3=0 m_finalE=0 m_initE=0 m_incrE=0 m_quietTime=0 m_runTime=0 "
     "m_duration1=0 m_duration2=0 m_duration3=0 m_sensIndex=-1 m_scalesIndex=-1",
     "158=Running Time (sec)"},
    {"CTpaKu", 218, "Triple Pulse Amperometry Parameters",
     "531, 524, 522, 525, 535, 526, 153, 134, 135, 158, 139, 377, 321, 450, 1, 2, 57670",
     "450, 531, 522, 535, 135, 134, 153, 139, 158, 524, 525, 526, 321, 377",
     "m_externalTrigger=0 m_potential1=0 m_potential2=0 m_potential3=0 m_finalE=0 m_initE=0 m_incrE=0 "
     "m_quietTime=0 m_runTime=0 m_duration1=0 m_duration2=0 m_duration3=0 m_sensIndex=-1 m_scalesIndex=-1",
     "450=External Trigger Start"},
    {"CTpaZa", 324, "Triple Pulse Amperometry Parameters",
     "531, 524, 522, 525, 535, 526, 153, 134, 135, 158, 139, 377, 321, 450, 1, 2, 57670",
     "450, 531, 522, 535, 135, 134, 153, 139, 158, 524, 525, 526, 321, 377",
     "m_externalTrigger=0 m_potential1=0 m_potential2=0 m_potential3=0 m_finalE=0 m_initE=0 m_incrE=0 "
     "m_quietTime=0 m_runTime=0 m_duration1=0 m_duration2=0 m_duration3=0 m_sensIndex=-1 m_scalesIndex=-1",
     "450=External Trigger Start"},
    {"CTpaZe", 443, "Parameters for Triple Pulse Amperometry",
     "531, 524, 537, 525, 539, 526, 153, 134, 135, 128, 139, 377, 321, 1012, 522, 510, 521, 1199, 535, 511, 540, "
     "1200, 532, 512, 541, 1201, 523, 513, 530, 1202, 536, 514, 527, 1203, 533, 515, 528, 1204, 529, 516, 542, "
     "1205, 534, 1760, 517, 538, 1206, 1, 2, 57670",
     "521, 540, 541, 530, 527, 528, 542, 1199, 1200, 1201, 1202, 1203, 1204, 1205, 321, 510, 511, 512, 513, 515, "
     "514, 516, 522, 535, 532, 523, 536, 533, 529, 128, 531, 537, 539, 135, 134, 153, 139, 524, 525, 526, 377, "
     "1012, 538, 1206, 517, 534",
     "m_electrodeOn=0,0,0,0,0,0,0 m_electrodeStep=0,0,0,0,0,0,0 m_sensIndex=-1 m_electrodeSensIndex=-1,-1,-1,-1,-1,"
     "-1,-1 m_electrodeE=0,0,0,0,0,0,0 m_cycles=0 m_potential1=0 m_potential2=0 m_potential3=0 m_finalE=0 "
     "m_initE=0 m_incrE=0 m_quietTime=0 m_duration1=0 m_duration2=0 m_duration3=0 m_scalesIndex=-1 m_e1On=0 "
     "m_allOn=0 m_allStep=0 m_allSensIndex=3 m_allE=0",
     "534=E2-8 (V):|538=On|1206=Step|537=E (V)|539=E (V)"},
    {"CTpaZeA", 690, "Triple Pulse Amperometry Parameters",
     "531, 524, 537, 525, 539, 526, 153, 1449, 201, 202, 522, 510, 521, 1199, 535, 511, 540, 1200, 532, 512, 541, "
     "1201, 523, 513, 530, 1202, 536, 514, 527, 1203, 533, 515, 528, 1204, 529, 516, 542, 1205, 134, 135, 128, 139,"
     " 377, 321, 1012, 534, 1760, 517, 538, 1206, 1, 2, 57670",
     "521, 540, 541, 530, 527, 528, 542, 1199, 1200, 1201, 1202, 1203, 1204, 1205, 321, 510, 511, 512, 513, 515, "
     "514, 516, 522, 535, 532, 523, 536, 533, 529, 128, 531, 537, 539, 135, 134, 153, 139, 524, 525, 526, 377, "
     "1012, 201, 1449, 538, 1206, 517, 534",
     "m_electrodeOn=0,0,0,0,0,0,0 m_electrodeStep=0,0,0,0,0,0,0 m_sensIndex=-1 m_electrodeSensIndex=-1,-1,-1,-1,-1,"
     "-1,-1 m_electrodeE=0,0,0,0,0,0,0 m_cycles=0 m_potential1=0 m_potential2=0 m_potential3=0 m_finalE=0 "
     "m_initE=0 m_incrE=0 m_quietTime=0 m_duration1=0 m_duration2=0 m_duration3=0 m_scalesIndex=-1 m_e1On=0 "
     "m_scanMode=-1 m_independentCell=0 m_allOn=0 m_allStep=0 m_allSensIndex=3 m_allE=0",
     "201=Simultaneous|1449=Independent Cell"},
    {"CTpaZu", 853, "Triple Pulse Amperometry Parameters",
     "531, 524, 537, 525, 539, 526, 153, 522, 510, 521, 1199, 535, 511, 540, 1200, 532, 512, 541, 1201, 1701, 1697,"
     " 527, 1702, 1698, 528, 1703, 1699, 529, 1704, 1700, 530, 134, 135, 128, 139, 377, 321, 1012, 1449, 201, 202, "
     "1, 2, 57670",
     "521, 540, 541, 1199, 1200, 1201, 321, 510, 511, 512, 522, 535, 532, 128, 531, 537, 539, 135, 134, 153, 139, "
     "524, 525, 526, 377, 1012, 201, 1449, 1701, 1697, 527, 1702, 1698, 528, 1703, 1699, 529, 1704, 1700, 530",
     "m_electrodeOn=0,0,0,0,0,0,0 m_electrodeStep=0,0,0 m_sensIndex=-1 m_electrodeSensIndex=-1,-1,-1 "
     "m_electrodeE=0,0,0 m_cycles=0 m_potential1=0 m_potential2=0 m_potential3=0 m_finalE=0 m_initE=0 m_incrE=0 "
     "m_quietTime=0 m_duration1=0 m_duration2=0 m_duration3=0 m_scalesIndex=-1 m_e1On=0 m_scanMode=-1 "
     "m_independentCell=0 m_acCoupling=0,0,0,0 m_gain10=0,0,0,0",
     ""},
};

// Differential pulse amperometry: "E" (531, 522, 535, 134), times (524 / 525, 526), the count.
const TranscribedBound kPulseAmperometryBounds[] = {
    {"CDpaKiC CDpaZi CDpaKi CDpaZaB CDpaZaC CDpaZo CDpaKu CDpaZa CDpaZe CDpaZeA CDpaZu", 139, "m_quietTime", 0, 100000},
    {"CDpaKiC CDpaKi CDpaZaB CDpaZaC", 128, "m_cycles", 10, 100000, true},
    {"CDpaZi", 128, "m_cycles", 1, 100000, true},
    {"CDpaZo CDpaKu CDpaZa CDpaZe CDpaZeA CDpaZu", 158, "m_runTime", 10, 100000},
    {"CDpaKiC CDpaZi CDpaKi CDpaZaB CDpaZaC", 531, "m_cleaningE", -10, 10},
    {"CDpaKiC CDpaZi CDpaKi CDpaZaB CDpaZaC", 522, "m_pulseE1", -10, 10},
    {"CDpaKiC CDpaZi CDpaKi CDpaZaB CDpaZaC", 535, "m_pulseE2", -10, 10},
    {"CDpaKiC CDpaZi CDpaKi CDpaZaB CDpaZaC", 134, "m_initE", -10, 10},
    {"CDpaZaC", 1416, "m_e2", -10, 10},
    {"CDpaKiC CDpaZi CDpaKi CDpaZaB CDpaZaC CDpaKu CDpaZa", 524, "m_cleaningTime", 0, 32},
    {"CDpaKiC CDpaZi CDpaKi CDpaZaB CDpaZaC CDpaKu CDpaZa", 525, "m_pulseT1", 0.01, 32},
    {"CDpaKiC CDpaZi CDpaKi CDpaZaB CDpaZaC CDpaKu CDpaZa", 526, "m_pulseT2", 0.01, 32},
    {"CDpaZo CDpaKu", 531, "m_cleaningE", -2, 2},
    {"CDpaZo CDpaKu", 522, "m_pulseE1", -2, 2},
    {"CDpaZo CDpaKu", 535, "m_pulseE2", -2, 2},
    {"CDpaZo CDpaKu", 134, "m_initE", -2, 2},
    {"CDpaZo", 524, "m_cleaningTime", 0, 20},
    {"CDpaZo", 525, "m_pulseT1", 0.01, 20},
    {"CDpaZo", 526, "m_pulseT2", 0.01, 20},
    {"CDpaZa", 531, "m_cleaningE", -3.275, 3.275},
    {"CDpaZa", 522, "m_pulseE1", -3.275, 3.275},
    {"CDpaZa", 535, "m_pulseE2", -3.275, 3.275},
    {"CDpaZa", 134, "m_initE", -3.275, 3.275},
    // The block classes: the family's fields on 534, 537, 538, 539, 540.
    {"CDpaZe", 531, "m_cleaningE", -3.276, 3.276},
    {"CDpaZe", 134, "m_initE", -3.276, 3.276},
    {"CDpaZe", 537, "m_pulseE1", -3.276, 3.276},
    {"CDpaZe", 539, "m_pulseE2", -3.276, 3.276},
    {"CDpaZe", 522, "m_electrodeE[0]", -2, 2},
    {"CDpaZe", 535, "m_electrodeE[1]", -2, 2},
    {"CDpaZe", 532, "m_electrodeE[2]", -2, 2},
    {"CDpaZe", 523, "m_electrodeE[3]", -2, 2},
    {"CDpaZe", 536, "m_electrodeE[4]", -2, 2},
    {"CDpaZe", 533, "m_electrodeE[5]", -2, 2},
    {"CDpaZe", 529, "m_electrodeE[6]", -2, 2},
    {"CDpaZe", 541, "m_allE", -2, 2},
    {"CDpaZe", 538, "m_pulseT1", 0.03, 32},
    {"CDpaZe", 540, "m_pulseT2", 0.03, 32},
    {"CDpaZe CDpaZeA CDpaZu", 534, "m_cleaningTime", 0, 32},
    {"CDpaZeA CDpaZu", 538, "m_pulseT1", 0.01, 32},
    {"CDpaZeA CDpaZu", 540, "m_pulseT2", 0.01, 32},
    {"CDpaZeA CDpaZu", 531, "m_cleaningE", -10, 10},
    {"CDpaZeA CDpaZu", 134, "m_initE", -10, 10},
    {"CDpaZeA CDpaZu", 537, "m_pulseE1", -10, 10},
    {"CDpaZeA CDpaZu", 539, "m_pulseE2", -10, 10},
    {"CDpaZeA CDpaZu", 522, "m_electrodeE[0]", -10, 10},
    {"CDpaZeA CDpaZu", 535, "m_electrodeE[1]", -10, 10},
    {"CDpaZeA CDpaZu", 532, "m_electrodeE[2]", -10, 10},
    {"CDpaZeA", 523, "m_electrodeE[3]", -10, 10},
    {"CDpaZeA", 536, "m_electrodeE[4]", -10, 10},
    {"CDpaZeA", 533, "m_electrodeE[5]", -10, 10},
    {"CDpaZeA", 529, "m_electrodeE[6]", -10, 10},
    {"CDpaZeA", 541, "m_allE", -10, 10},

    // Double differential pulse amperometry.
    {"CDdpaKiC CDdpaZi CDdpaKi CDdpaZaB CDdpaZo CDdpaKu CDdpaZa", 139, "m_quietTime", 0, 100000},
    {"CDdpaKiC CDdpaZi CDdpaKi CDdpaZaB", 128, "m_cycles", 10, 100000, true},
    {"CDdpaZo CDdpaKu CDdpaZa", 158, "m_runTime", 1, 100000},
    {"CDdpaKiC CDdpaZi CDdpaKi CDdpaZaB", 531, "m_cleaningE1", -10, 10},
    {"CDdpaKiC CDdpaZi CDdpaKi CDdpaZaB", 522, "m_pulseE1", -10, 10},
    {"CDdpaKiC CDdpaZi CDdpaKi CDdpaZaB", 535, "m_pulseE2", -10, 10},
    {"CDdpaKiC CDdpaZi CDdpaKi CDdpaZaB", 532, "m_cleaningE2", -10, 10},
    {"CDdpaKiC CDdpaZi CDdpaKi CDdpaZaB", 523, "m_pulseE3", -10, 10},
    {"CDdpaKiC CDdpaZi CDdpaKi CDdpaZaB", 536, "m_pulseE4", -10, 10},
    {"CDdpaKiC CDdpaZi CDdpaKi CDdpaZaB", 134, "m_initE", -10, 10},
    {"CDdpaZo CDdpaKu", 531, "m_cleaningE1", -2, 2},
    {"CDdpaZo CDdpaKu", 522, "m_pulseE1", -2, 2},
    {"CDdpaZo CDdpaKu", 535, "m_pulseE2", -2, 2},
    {"CDdpaZo CDdpaKu", 532, "m_cleaningE2", -2, 2},
    {"CDdpaZo CDdpaKu", 523, "m_pulseE3", -2, 2},
    {"CDdpaZo CDdpaKu", 536, "m_pulseE4", -2, 2},
    {"CDdpaZo CDdpaKu", 134, "m_initE", -2, 2},
    {"CDdpaZa", 531, "m_cleaningE1", -3.275, 3.275},
    {"CDdpaZa", 522, "m_pulseE1", -3.275, 3.275},
    {"CDdpaZa", 535, "m_pulseE2", -3.275, 3.275},
    {"CDdpaZa", 532, "m_cleaningE2", -3.275, 3.275},
    {"CDdpaZa", 523, "m_pulseE3", -3.275, 3.275},
    {"CDdpaZa", 536, "m_pulseE4", -3.275, 3.275},
    {"CDdpaZa", 134, "m_initE", -3.275, 3.275},
    {"CDdpaKiC CDdpaZi CDdpaKi CDdpaZaB CDdpaKu CDdpaZa", 524, "m_cleaningTime1", 0, 32},
    {"CDdpaKiC CDdpaZi CDdpaKi CDdpaZaB CDdpaKu CDdpaZa", 527, "m_cleaningTime2", 0, 32},
    {"CDdpaKiC CDdpaZi CDdpaKi CDdpaZaB CDdpaKu CDdpaZa", 525, "m_pulseT1", 0.01, 32},
    {"CDdpaKiC CDdpaZi CDdpaKi CDdpaZaB CDdpaKu CDdpaZa", 526, "m_pulseT2", 0.01, 32},
    {"CDdpaKiC CDdpaZi CDdpaKi CDdpaZaB CDdpaKu CDdpaZa", 528, "m_pulseT3", 0.01, 32},
    {"CDdpaKiC CDdpaZi CDdpaKi CDdpaZaB CDdpaKu CDdpaZa", 529, "m_pulseT4", 0.01, 32},
    {"CDdpaZo", 524, "m_cleaningTime1", 0, 20},
    {"CDdpaZo", 527, "m_cleaningTime2", 0, 20},
    {"CDdpaZo", 525, "m_pulseT1", 0.01, 20},
    {"CDdpaZo", 526, "m_pulseT2", 0.01, 20},
    {"CDdpaZo", 528, "m_pulseT3", 0.01, 20},
    {"CDdpaZo", 529, "m_pulseT4", 0.01, 20},

    // Integrated pulsed amperometric detection (both classes).
    {"CIpad CIpadKiC", 128, "m_cycles", 5, 65535, true},
    {"CIpad CIpadKiC", 1076, "m_startE", -3.276, 3.276},
    {"CIpad CIpadKiC", 1077, "m_peakE", -3.276, 3.276},
    {"CIpad CIpadKiC", 1080, "m_returnE", -3.276, 3.276},
    {"CIpad CIpadKiC", 1084, "m_holdE", -3.276, 3.276},
    {"CIpad CIpadKiC", 1088, "m_oxdE", -3.276, 3.276},
    {"CIpad CIpadKiC", 1092, "m_redE", -3.276, 3.276},
    {"CIpad CIpadKiC", 1072, "m_startHoldTime", 0.05, 1},
    {"CIpad CIpadKiC", 1075, "m_forwardScanTime", 0.15, 1},
    {"CIpad CIpadKiC", 1081, "m_reverseScanTime", 0.15, 1},
    {"CIpad CIpadKiC", 1085, "m_holdTime", 0.05, 1},
    {"CIpad CIpadKiC", 1089, "m_oxdTime", 0.05, 1},
    {"CIpad CIpadKiC", 1093, "m_redTime", 0.05, 1},
    {"CIpad CIpadKiC", 139, "m_quietTime", 0, 100000},

    // Potentiometric stripping analysis.
    {"CPsaZi CPsaKi CPsaKiB CPsaKo CPsaKu CPsaZa CPsaZaA CPsaZaB", 457, "m_depositionTime", 0, 100000},
    {"CPsaZi CPsaKi CPsaKiB CPsaKo CPsaKu CPsaZa CPsaZaA CPsaZaB", 139, "m_quietTime", 0, 100000},
    {"CPsaZi CPsaKi CPsaKiB CPsaKo CPsaZaB", 456, "m_depositionE", -10, 10},
    {"CPsaZi CPsaKi CPsaKiB CPsaKo CPsaZaB", 135, "m_finalE", -10, 10},
    {"CPsaKu", 456, "m_depositionE", -2, 2},
    {"CPsaKu", 135, "m_finalE", -2, 2},
    {"CPsaZa CPsaZaA", 456, "m_depositionE", -3.275, 3.275},
    {"CPsaZa CPsaZaA", 135, "m_finalE", -3.275, 3.275},
    {"CPsaZi CPsaKi CPsaKiB", 458, "m_strippingCurrent", 0, 2},
    {"CPsaZaA", 458, "m_strippingCurrent", 0, 0.003},
    {"CPsaZaB", 458, "m_strippingCurrent", 0, 0.01},
    {"CPsaZi", 138, "m_sampleInterval", 0.002, 1},
    {"CPsaKiB CPsaZaB", 138, "m_sampleInterval", 0.0001, 50},
    {"CPsaKu CPsaZa CPsaZaA", 138, "m_sampleInterval", 0.002, 0.1},

    // Triple pulse amperometry.
    {"CTpaKiC CTpaZi CTpaKi CTpaZaB CTpaYoB CTpaZo CTpaKu CTpaZa CTpaZe CTpaZeA CTpaZu", 139, "m_quietTime", 0, 100000},
    {"CTpaKiC CTpaZi CTpaKi CTpaZaB CTpaYoB CTpaZo CTpaKu CTpaZa CTpaZe CTpaZeA CTpaZu", 153, "m_incrE", 0, 0.02},
    {"CTpaKiC CTpaZi CTpaKi CTpaZaB CTpaYoB CTpaZe CTpaZeA CTpaZu", 128, "m_cycles", 10, 100000, true},
    {"CTpaZo CTpaKu CTpaZa", 158, "m_runTime", 10, 100000},
    {"CTpaKiC CTpaZi CTpaKi CTpaZaB CTpaYoB", 531, "m_potential1", -10, 10},
    {"CTpaKiC CTpaZi CTpaKi CTpaZaB CTpaYoB", 522, "m_potential2", -10, 10},
    {"CTpaKiC CTpaZi CTpaKi CTpaZaB CTpaYoB", 535, "m_potential3", -10, 10},
    {"CTpaKiC CTpaZi CTpaKi CTpaZaB CTpaYoB", 135, "m_finalE", -10, 10},
    {"CTpaKiC CTpaZi CTpaKi CTpaZaB CTpaYoB", 134, "m_initE", -10, 10},
    {"CTpaYoB", 1416, "m_e2", -10, 10},
    {"CTpaZo CTpaKu", 531, "m_potential1", -2, 2},
    {"CTpaZo CTpaKu", 522, "m_potential2", -2, 2},
    {"CTpaZo CTpaKu", 535, "m_potential3", -2, 2},
    {"CTpaZo CTpaKu", 135, "m_finalE", -2, 2},
    {"CTpaZo CTpaKu", 134, "m_initE", -2, 2},
    {"CTpaZa", 531, "m_potential1", -3.275, 3.275},
    {"CTpaZa", 522, "m_potential2", -3.275, 3.275},
    {"CTpaZa", 535, "m_potential3", -3.275, 3.275},
    {"CTpaZa", 135, "m_finalE", -3.275, 3.275},
    {"CTpaZa", 134, "m_initE", -3.275, 3.275},
    {"CTpaKiC CTpaZi CTpaKi CTpaZaB CTpaYoB CTpaKu CTpaZa CTpaZe CTpaZeA CTpaZu", 524, "m_duration1", 0, 32},
    {"CTpaKiC CTpaZi CTpaKi CTpaZaB CTpaYoB CTpaKu CTpaZa CTpaZe CTpaZeA CTpaZu", 525, "m_duration2", 0, 32},
    {"CTpaKiC CTpaZi CTpaKi CTpaZaB CTpaYoB CTpaKu CTpaZa CTpaZe CTpaZeA CTpaZu", 526, "m_duration3", 0.01, 32},
    {"CTpaZo", 524, "m_duration1", 0, 20},
    {"CTpaZo", 525, "m_duration2", 0, 20},
    {"CTpaZo", 526, "m_duration3", 0.01, 20},
    {"CTpaZe CTpaZeA CTpaZu", 531, "m_potential1", -3.276, 3.276},
    {"CTpaZe CTpaZeA CTpaZu", 537, "m_potential2", -3.276, 3.276},
    {"CTpaZe CTpaZeA CTpaZu", 539, "m_potential3", -3.276, 3.276},
    {"CTpaZe CTpaZeA CTpaZu", 135, "m_finalE", -3.276, 3.276},
    {"CTpaZe CTpaZeA CTpaZu", 134, "m_initE", -3.276, 3.276},
    {"CTpaZe CTpaZu", 522, "m_electrodeE[0]", -2, 2},
    {"CTpaZe CTpaZu", 535, "m_electrodeE[1]", -2, 2},
    {"CTpaZe CTpaZu", 532, "m_electrodeE[2]", -2, 2},
    {"CTpaZe", 523, "m_electrodeE[3]", -2, 2},
    {"CTpaZe", 536, "m_electrodeE[4]", -2, 2},
    {"CTpaZe", 533, "m_electrodeE[5]", -2, 2},
    {"CTpaZe", 529, "m_electrodeE[6]", -2, 2},
    {"CTpaZe", 534, "m_allE", -2, 2},
    {"CTpaZeA", 522, "m_electrodeE[0]", -10, 10},
    {"CTpaZeA", 535, "m_electrodeE[1]", -10, 10},
    {"CTpaZeA", 532, "m_electrodeE[2]", -10, 10},
    {"CTpaZeA", 523, "m_electrodeE[3]", -10, 10},
    {"CTpaZeA", 536, "m_electrodeE[4]", -10, 10},
    {"CTpaZeA", 533, "m_electrodeE[5]", -10, 10},
    {"CTpaZeA", 529, "m_electrodeE[6]", -10, 10},
    {"CTpaZeA", 534, "m_allE", -10, 10},
};

// clang-format on

const std::vector<TranscribedBound> kBounds(std::begin(kPulseAmperometryBounds), std::end(kPulseAmperometryBounds));

// Compares the resource side of the dialogs with the rows above. A row holds, in this order, the
// class name, a template number, the caption, the control ids in template order, the ids in data
// exchange order, the members with their defaults, and the labels as id=text pairs joined by a
// bar. The two id lists are transcribed separately because neither follows from the other: CDpaKiC
// starts 134, 531, 524 in the template but 450, 128, 531 in the exchange. Reordering one list to
// match the other would make a correct dialog fail.
TEST(PulseAmperometryDialogTables, TemplateCaptionLabelsAndExchangeOrderAreThePartsOwn)
{
    // The range is the array itself, so its length comes from the initialiser: 39 rows, made up of
    // 11 differential, 7 double differential, 2 integrated detection, 8 stripping and 11 triple
    // pulse classes. A row added to the table is picked up here and by the three loops further
    // down without touching the tests. The reference avoids copying a row, and since the table is
    // const a check cannot alter what a later test reads.
    for (const TranscribedClass& c : kPulseAmperometryClasses) {
        // The exchange list is shorter than the template list, since some controls carry no data:
        // CDpaKiC has 15 ids in its template and 12 in its exchange, the difference being 1, 2 and
        // 57670. In CDpaZeA, 202 and 1760 are also absent from the exchange, while 201 is there
        // for m_scanMode. Labels depend on the class and not on the id alone: 450 reads "Open
        // Circuit during Cleaning" in CDpaKiC and "External Trigger Start" in CDpaKu. The label
        // column may be partial, as in CDpaZaB, which gives just the text of 451.
        family_check::CheckTemplateAndExchange(c);
    }
}

// Covers the C++ side of the same rows: which members a dialog class has, their declaration order
// and the values they hold before anything is loaded. The defaults are independent of the bounds
// tested below and need not lie inside them. CDpaKiC starts with m_cycles=0 and m_pulseT1=0,
// although the lowest accepted values are 10 and 0.01, so a freshly built dialog holds values its
// own bounds would refuse until real parameters are put in. Changing a default to satisfy a bound
// would break this test.
TEST(PulseAmperometryDialogTables, MembersAreDeclaredInOrderWithTheirDefaults)
{
    // The member column is a list of name=value items separated by spaces, with array members
    // written as comma-separated values. The number of values is therefore the array's length:
    // CDpaZe has seven in m_electrodeOn, m_electrodeStep, m_electrodeSensIndex and m_electrodeE,
    // whereas CDpaZu keeps seven in m_electrodeOn but three in the other arrays named here. A
    // space inside an array's values would split the item, so long rows are broken between string
    // literals and not by extra blanks.
    for (const TranscribedClass& c : kPulseAmperometryClasses) {
        // Declaration order cannot be read off the exchange list. CPsaKiB exchanges 458 last but
        // declares m_strippingCurrent first, while CPsaZaB has it first in both. CDdpaKu and
        // CDdpaZa share one template control order, yet the former places m_externalTrigger after
        // m_pulseT4 and the latter places it at the front. Small differences between near twins
        // matter too: m_sensList is 1 in CDpaKiC, 0 in CDpaKi and not a member of CDpaZi. Copying
        // a neighbour's row as a starting point needs each of these checked.
        family_check::CheckMembers(c);
    }
}

// Compares which fields carry a bound, before the next test looks at the numbers. The set has to
// match in both directions: a bound in the dialog without a row, and a row without a bound in the
// dialog, are both differences. This matters for the test after it, because probing the rows can
// only exercise fields that the rows name. A bound added to a dialog and not transcribed shows up
// here. Take CPsaKo: its four exchanged ids, 456, 457, 135 and 139, all have rows.
TEST(PulseAmperometryDialogTables, BoundedFieldsAreExactlyTheTranscribedOnes)
{
    // The loop runs over classes and not over bound rows, so a class with no row in the bounds
    // table would still be visited and its fields compared. Going through the bounds instead would
    // skip such a class without a word. The same loop form in the next test gives that check one
    // class at a time, with the template row at hand next to the bounds.
    for (const TranscribedClass& c : kPulseAmperometryClasses) {
        // The whole vector is passed, covering all five techniques, and the rows that concern c
        // are those naming its class. Names in a row are separated by spaces and must be taken
        // whole, because some are prefixes of others: CDpaZa is bounded at 3.275 on 531, while the
        // row for CDpaZaB allows 10. For CDpaKiC nine rows apply, on 139, 128, 531, 522, 535, 134,
        // 524, 525 and 526. Its exchange has twelve ids, so 450, 321 and 377 are left as the
        // unbounded ones.
        family_check::CheckBoundedFields(c, kBounds);
    }
}

// Checks the numbers themselves. Both ends of a range belong to it, so the limit is to be accepted
// and a value just past it refused with the dialog's prompt. For m_cycles of CDpaKiC that means 10
// and 100000 pass while 9 and 100001 do not; for CIpad the same member runs from 5 to 65535. The
// m_cycles rows are the ones that set the trailing flag to true; the other rows, with times,
// potentials, currents and potential increments, leave it out.
TEST(PulseAmperometryDialogTables, EveryBoundIsAcceptedAndRefusedJustOutsideWithItsPrompt)
{
    // Limits do not carry over between classes that look alike, so each is probed on its own.
    // CDpaZi accepts a single cycle where CDpaKi wants at least 10. CDpaZe needs 0.03 for
    // m_pulseT1 where CDpaZeA takes 0.01. On 522, CDpaZu allows 10 in either direction like
    // CDpaZeA, but CTpaZu stays at 2 like CTpaZe and not at the 10 of CTpaZeA. A pattern seen in
    // one technique is no ground for editing the rows of another.
    for (const TranscribedClass& c : kPulseAmperometryClasses) {
        // The id and the member have to be read together with the class, since ids are reused: 522
        // is m_pulseE1 in CDpaZi and m_electrodeE[0] in CDpaZe, and 538 is the time m_pulseT1 in
        // CDpaZe but the "Pulse" box in CDpaZaC. How far outside a limit the probe lies also
        // matters. Limits of 3.275 and 3.276 both occur, so a probe at 3.285 would be refused
        // under either and could not tell them apart; the step has to be below 0.001 for that, and
        // smaller still near the 0.0001 minimum of m_sampleInterval.
        family_check::CheckBounds(c, kBounds);
    }
}

// Every dialog of the pulse voltammetries, pulse amperometries and stripping of the other series,
// and no other, is in the pulse family.
TEST(PulseAmperometryDialogTables, ThePulseFamilyHoldsEveryPulseDialogOfTheOtherSeries)
{
    // Written out by hand and not built from the table above, because it reaches further: the
    // voltammetries and CSwg have no rows in this file. The groups hold 17 differential pulse, 7
    // differential normal pulse, 17 normal pulse and 18 square wave names, CSwg included, which
    // makes 59; the last group adds the 39 classes of the table, giving 98. A new pulse
    // amperometry dialog therefore needs an entry here as well as its class row and bound rows,
    // and the count below has to move with it.
    const std::set<std::string> expected{
        // Differential pulse voltammetry.
        "CDpvZe", "CDpvZeA", "CDpvZi", "CDpvZo", "CDpvYu", "CDpvZu", "CDpvKi", "CDpvKiC", "CDpvKo", "CDpvKoB",
        "CDpvKoC", "CDpvYa", "CDpvYe", "CDpvYi", "CDpvYiB", "CDpvYo", "CDpvYoB",
        // Differential normal pulse voltammetry.
        "CDnpvZi", "CDnpvZo", "CDnpvYu", "CDnpvKi", "CDnpvKiC", "CDnpvKoB", "CDnpvKoC",
        // Normal pulse voltammetry.
        "CNpvZe", "CNpvZeA", "CNpvZi", "CNpvZo", "CNpvYu", "CNpvZu", "CNpvKi", "CNpvKiC", "CNpvKo", "CNpvKoB",
        "CNpvKoC", "CNpvYa", "CNpvYe", "CNpvYi", "CNpvYiB", "CNpvYo", "CNpvYoB",
        // Square wave voltammetry and the square wave generator.
        "CSwvZe", "CSwvZeA", "CSwvZi", "CSwvZo", "CSwvYu", "CSwvZu", "CSwvKi", "CSwvKiC", "CSwvKo", "CSwvKoB",
        "CSwvKoC", "CSwvYa", "CSwvYe", "CSwvYi", "CSwvYiB", "CSwvYo", "CSwvYoB", "CSwg",
        // The pulse amperometries, detection and stripping.
        "CDpaZe", "CDpaZeA", "CDpaZi", "CDpaZo", "CDpaZu", "CDpaKi", "CDpaKiC", "CDpaKu", "CDpaZa", "CDpaZaB",
        "CDpaZaC", "CDdpaZi", "CDdpaZo", "CDdpaKi", "CDdpaKiC", "CDdpaKu", "CDdpaZa", "CDdpaZaB", "CIpad",
        "CIpadKiC", "CPsaZi", "CPsaKi", "CPsaKiB", "CPsaKo", "CPsaKu", "CPsaZa", "CPsaZaA", "CPsaZaB", "CTpaZe",
        "CTpaZeA", "CTpaZi", "CTpaZo", "CTpaZu", "CTpaKi", "CTpaKiC", "CTpaKu", "CTpaZa", "CTpaYoB", "CTpaZaB"};
    // Gathers the names actually registered under the pulse family. It is a set like the expected
    // one, so both are sorted the same way and the order of registration plays no part in the
    // comparison. A set also swallows repeats, which is why duplicates have to be caught at
    // insertion: once the loop is over, a name registered twice looks the same as a name
    // registered once. Starting empty means that a catalogue with no pulse entries fails the final
    // comparison instead of passing unnoticed.
    std::set<std::string> listed;
    // Walks the complete catalogue and not a lookup of the expected names. Looking up the 98 names
    // one by one would prove that they are present but could never reveal an additional dialog
    // filed under the same family. The entries are only read, through a const reference, and the
    // range expression is evaluated once for the loop.
    for (const TechniqueClassEntry& entry : TechniqueClasses()) {
        // Selection goes by the recorded family and not by the class name. A dialog filed under
        // the wrong family is thus visible in either direction: a pulse dialog recorded elsewhere
        // is passed over here and ends up missing from the gathered set, and a dialog of another
        // technique recorded as Pulse ends up as a surplus name. Entries of the other families are
        // skipped and nothing is asserted about them.
        if (entry.family == TechniqueFamily::Pulse) {
            // insert returns a pair whose second part is false when the name was already in the
            // set, so the expectation fails on the second occurrence and the message names the
            // class. The string is built explicitly to give the set its own key. EXPECT_TRUE does
            // not end the test, so the walk goes on and further duplicates are reported in the
            // same run, followed by the comparison with the expected names.
            EXPECT_TRUE(listed.insert(std::string(entry.className)).second) << entry.className << " twice";
        }
    }
    // Guards the hand-written list itself. A name typed twice in the initialiser would vanish
    // silently in the set, leaving 97 entries, and a name deleted by accident together with its
    // registration would leave both sets equal; the fixed count catches either. Together with the
    // other two checks it also pins the catalogue: no repeats, equal sets and 98 expected names
    // mean exactly 98 entries of the pulse family. The unsigned literal matches the type of size()
    // and avoids a signed comparison warning.
    EXPECT_EQ(expected.size(), 98u);
    // Set equality covers both halves of the claim, that no expected dialog is absent and that
    // none beyond them is filed under the family. When this fails, compare the sizes first:
    // googletest shortens long containers when printing them, so with 98 sorted names the
    // differing one may not be in the output. A renamed class appears as two differences, the old
    // name missing from the gathered set and the new one surplus, while the sizes remain equal.
    EXPECT_EQ(listed, expected);
}

}  // namespace
