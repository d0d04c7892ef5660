// The amperometric i-t curve, open circuit potential - time and bulk electrolysis dialogs of the
// other series against their tables: template, caption, labels, exchange order, members and
// defaults, and every bound.
#include <gtest/gtest.h>

#include <vector>

#include "tests/techdlg/FamilyTableCheck.h"

namespace {

using family_check::TranscribedBound;
using family_check::TranscribedClass;

// clang-format off
const TranscribedClass kItClasses[] = {
    {"CItZi", 460, "Amperometric i-t Curve Parameters",
     "134, 138, 158, 139, 377, 321, 1, 2, 57670",
     "134, 139, 158, 138, 321, 377",
     "m_initE=0 m_quietTime=0 m_runTime=0 m_sampleInterval=0 m_sensIndex=-1 m_scalesIndex=-1",
     "158=Run Time (sec)"},
    {"CItZiA", 599, "Amperometric i-t Curve Parameters",
     "134, 138, 158, 139, 377, 321, 1062, 1, 2, 57670",
     "321, 377, 134, 139, 138, 158, 1062",
     "m_sensIndex=-1 m_scalesIndex=-1 m_initE=0 m_quietTime=0 m_sampleInterval=0 m_runTime=0 m_auxRecording=0",
     "1062=Auxiliary Signal Recording When SI > 0.005 s"},
    {"CItZo", 484, "Amperometric i-t Curve Parameters",
     "134, 138, 158, 139, 377, 321, 1, 2, 57670",
     "134, 139, 138, 158, 321, 377",
     "m_initE=0 m_quietTime=0 m_sampleInterval=0 m_runTime=0 m_sensIndex=-1 m_scalesIndex=-1",
     "158=Running Time (sec)"},
    {"CItYu", 485, "Amperometric i-t Curve Parameters",
     "134, 138, 158, 139, 377, 321, 522, 510, 521, 523, 1, 2, 57670",
     "521, 523, 522, 134, 139, 138, 158, 321, 510, 377",
     "m_e2On=0 m_i2On=0 m_e2=0 m_initE=0 m_quietTime=0 m_sampleInterval=0 m_runTime=0 m_sensIndex=-1 m_sens2Index=-1 m_scalesIndex=-1",
     "158=Sampling Time (sec)"},
    {"CItKa", 364, "Amperometric i-t Curve Parameters",
     "134, 138, 158, 139, 377, 321, 1113, 1, 2, 57670",
     "321, 377, 134, 139, 138, 158, 1113",
     "m_sensIndex=-1 m_scalesIndex=-1 m_initE=0 m_quietTime=0 m_sampleInterval=0 m_runTime=0 m_qcmOn=0",
     "1113=QCM On When SI >= 0.001 s"},
    {"CItKaA", 585, "Amperometric i-t Curve Parameters",
     "134, 138, 158, 139, 377, 321, 1062, 1111, 1113, 1, 2, 57670",
     "321, 377, 134, 139, 138, 158, 1062, 1111, 1113",
     "m_sensIndex=-1 m_scalesIndex=-1 m_initE=0 m_quietTime=0 m_sampleInterval=0 m_runTime=0 m_auxRecording=0 m_highResAdc=0 m_qcmOn=0",
     "1062=Auxiliary Signal Recording When SI > 0.005 s|1111=High Resolution ADC if SI >= 0.002s|1113=QCM On When SI >= 0.005 s"},
    {"CItKaB", 775, "Amperometric i-t Curve",
     "134, 138, 158, 139, 377, 321, 1062, 1113, 1, 2, 57670",
     "134, 139, 158, 138, 1062, 321, 377, 1113",
     "m_initE=0 m_quietTime=0 m_runTime=0 m_sampleInterval=0 m_auxRecording=0 m_sensIndex=-1 m_scalesIndex=-1 m_qcmOn=0",
     "1062=Auxiliary Signal Recording When SI >= 0.005 s|1113=QCM On When SI >= 0.005 s"},
    {"CItKi", 253, "Amperometric i-t Curve Parameters",
     "134, 138, 158, 139, 321, 1, 2, 57670",
     "134, 139, 138, 158, 321",
     "m_initE=0 m_quietTime=0 m_sampleInterval=0 m_runTime=0 m_sensIndex=-1",
     "158=Run Time (sec)"},
    {"CItKiA", 335, "Amperometric i-t Curve Parameters",
     "134, 138, 158, 139, 377, 321, 1062, 1, 2, 57670",
     "134, 139, 158, 138, 1062, 321, 377",
     "m_initE=0 m_quietTime=0 m_runTime=0 m_sampleInterval=0 m_auxRecording=0 m_sensIndex=-1 m_scalesIndex=-1",
     "1062=Auxiliary Signal Recording When SI > 0.01 s"},
    {"CItKiB", 519, "Amperometric i-t Curve Parameters",
     "134, 138, 158, 139, 377, 321, 1062, 1111, 1, 2, 57670",
     "134, 139, 158, 138, 1062, 321, 377, 1111",
     "m_initE=0 m_quietTime=0 m_runTime=0 m_sampleInterval=0 m_auxRecording=0 m_sensIndex=-1 m_scalesIndex=-1 m_highResAdc=0",
     "1062=Auxiliary Signal Recording When SI > 0.005 s|1111=High Resolution ADC if SI >= 0.002s"},
    {"CItKiC", 644, "Amperometric i-t Curve Parameters",
     "134, 138, 158, 139, 377, 321, 1062, 1, 2, 57670",
     "134, 139, 158, 138, 1062, 321, 377",
     "m_initE=0 m_quietTime=0 m_runTime=0 m_sampleInterval=0 m_auxRecording=0 m_sensIndex=-1 m_scalesIndex=-1 m_sensList=1",
     "158=Run Time (sec)"},
    {"CItKo", 201, "Amperometric i-t Curve Parameters",
     "134, 138, 158, 139, 321, 522, 510, 521, 523, 1, 2, 57670",
     "521, 523, 522, 134, 139, 138, 158, 321, 510",
     "m_e2On=0 m_i2On=0 m_e2=0 m_initE=0 m_quietTime=0 m_sampleInterval=0 m_runTime=0 m_sensIndex=-1 m_sens2Index=-1",
     "521=E2 On|523=i2 On|522=Potential (V)|510=Sensitivity (A/V)"},
    {"CItKoA", 350, "Amperometric i-t Curve Parameters",
     "134, 138, 158, 139, 377, 321, 522, 521, 510, 523, 1062, 1, 2, 57670",
     "1062, 521, 523, 321, 510, 522, 134, 139, 138, 158, 377",
     "m_auxRecording=0 m_e2On=0 m_i2On=0 m_sensIndex=-1 m_sens2Index=-1 m_e2=0 m_initE=0 m_quietTime=0 m_sampleInterval=0 m_runTime=0 m_scalesIndex=-1",
     "1062=Auxiliary Signal Recording if Sample Interval >= 0.01 s"},
    {"CItKoB", 528, "Amperometric i-t Curve Parameters",
     "134, 138, 158, 139, 377, 321, 522, 510, 521, 523, 1062, 1111, 1, 2, 57670",
     "134, 139, 158, 138, 1062, 321, 377, 1111, 521, 523, 510, 522",
     "m_initE=0 m_quietTime=0 m_runTime=0 m_sampleInterval=0 m_auxRecording=0 m_sensIndex=-1 m_scalesIndex=-1 m_highResAdc=0 m_e2On=0 m_i2On=0 m_sens2Index=-1 m_e2=0",
     "1062=Auxiliary Signal Recording When SI > 0.005 s|1111=High Resolution ADC if SI >= 0.002s"},
    {"CItKoC", 645, "Amperometric i-t Curve Parameters",
     "134, 138, 158, 139, 377, 321, 522, 510, 521, 523, 1062, 1, 2, 57670",
     "134, 139, 158, 138, 1062, 321, 377, 521, 523, 510, 522",
     "m_initE=0 m_quietTime=0 m_runTime=0 m_sampleInterval=0 m_auxRecording=0 m_sensIndex=-1 m_scalesIndex=-1 m_e2On=0 m_i2On=0 m_sens2Index=-1 m_e2=0 m_sensList=1",
     ""},
    {"CItYa", 202, "Amperometric i-t Curve Parameters",
     "134, 138, 158, 139, 377, 321, 450, 1, 2, 57670",
     "450, 134, 139, 138, 158, 321, 377",
     "m_externalTrigger=0 m_initE=0 m_quietTime=0 m_sampleInterval=0 m_runTime=0 m_sensIndex=-1 m_scalesIndex=-1",
     "158=Running Time (sec)|450=External Trigger Start"},
    {"CItYe", 203, "Amperometric i-t Curve Parameters",
     "134, 138, 158, 139, 377, 321, 522, 510, 521, 523, 450, 1, 2, 57670",
     "521, 523, 450, 522, 134, 139, 138, 158, 321, 510, 377",
     "m_e2On=0 m_i2On=0 m_externalTrigger=0 m_e2=0 m_initE=0 m_quietTime=0 m_sampleInterval=0 m_runTime=0 m_sensIndex=-1 m_sens2Index=-1 m_scalesIndex=-1",
     "158=Sampling Time (sec)|450=External Trigger Start"},
    {"CITWeC", 795, "Amperometric i-t Curve Parameters",
     "134, 138, 158, 139, 377, 321, 522, 510, 521, 523, 1062, 1637, 1641, 1639, 1638, 1642, 1640, 1, 2, 57670",
     "134, 139, 158, 138, 1062, 321, 377, 521, 523, 510, 522, 1637, 1638, 1639, 1640, 1641, 1642",
     "m_initE=0 m_quietTime=0 m_runTime=0 m_sampleInterval=0 m_auxRecording=0 m_sensIndex=-1 m_scalesIndex=-1 m_e2On=0 m_i2On=0 m_sens2Index=-1 m_e2=0 m_filter1Type=-1 m_filter2Type=-1 m_filter1Points=0 m_filter2Points=0 m_filter1Cutoff=0 m_filter2Cutoff=0 m_sensList=1",
     "1062=Auxiliary Signal Recording When SI > 0.005 s|1641=Cutoff Freq (Hz)|1639=Points", "m_filter1Type=2 m_filter2Type=2"},
    {"CITKuC", 794, "Amperometric i-t Curve Parameters",
     "134, 138, 158, 139, 377, 321, 1062, 1637, 1641, 1639, 1638, 1642, 1640, 1, 2, 57670",
     "134, 139, 158, 138, 1062, 321, 377, 1637, 1638, 1639, 1640, 1641, 1642",
     "m_initE=0 m_quietTime=0 m_runTime=0 m_sampleInterval=0 m_auxRecording=0 m_sensIndex=-1 m_scalesIndex=-1 m_filter1Type=-1 m_filter2Type=-1 m_filter1Points=0 m_filter2Points=0 m_filter1Cutoff=0 m_filter2Cutoff=0 m_sensList=1",
     "1062=Auxiliary Signal Recording When SI >= 0.005 s|1642=Cutoff Freq (Hz)|1640=Points", "m_filter1Type=2 m_filter2Type=2"},
    {"CItYi", 313, "Amperometric i-t Curve Parameters",
     "134, 138, 158, 139, 377, 321, 450, 1, 2, 57670",
     "450, 134, 139, 138, 158, 321, 377",
     "m_externalTrigger=0 m_initE=0 m_quietTime=0 m_sampleInterval=0 m_runTime=0 m_sensIndex=-1 m_scalesIndex=-1",
     "158=Running Time (sec)"},
    {"CItYiB", 566, "Amperometric i-t Curve Parameters",
     "134, 138, 158, 139, 377, 321, 1062, 1, 2, 57670, 450",
     "134, 139, 158, 138, 1062, 321, 377, 450",
     "m_initE=0 m_quietTime=0 m_runTime=0 m_sampleInterval=0 m_auxRecording=0 m_sensIndex=-1 m_scalesIndex=-1 m_externalTrigger=0",
     "1062=Auxiliary Signal Recording When SI > 0.005 s|450=External Trigger Start"},
    {"CItYo", 314, "Amperometric i-t Curve Parameters",
     "134, 138, 158, 139, 377, 321, 522, 510, 521, 523, 450, 1, 2, 57670",
     "521, 523, 450, 522, 134, 139, 138, 158, 321, 510, 377",
     "m_e2On=0 m_i2On=0 m_externalTrigger=0 m_e2=0 m_initE=0 m_quietTime=0 m_sampleInterval=0 m_runTime=0 m_sensIndex=-1 m_sens2Index=-1 m_scalesIndex=-1",
     "158=Sampling Time (sec)"},
    {"CItYoB", 567, "Amperometric i-t Curve Parameters",
     "134, 138, 158, 139, 377, 321, 522, 510, 521, 523, 1062, 1, 2, 57670, 450",
     "134, 139, 158, 138, 1062, 321, 377, 521, 523, 510, 522, 450",
     "m_initE=0 m_quietTime=0 m_runTime=0 m_sampleInterval=0 m_auxRecording=0 m_sensIndex=-1 m_scalesIndex=-1 m_e2On=0 m_i2On=0 m_sens2Index=-1 m_e2=0 m_externalTrigger=0",
     "1062=Auxiliary Signal Recording When SI > 0.005 s"},
    {"CItZe", 427, "Amperometric i-t Curve Parameters",
     "134, 138, 158, 139, 321, 1012, 522, 510, 521, 535, 511, 524, 532, 512, 525, 523, 513, 526, 536, 514, 527, "
     "533, 515, 528, 529, 516, 530, 541, 1760, 517, 531, 1, 2, 57670, 377",
     "521, 524, 525, 526, 527, 528, 530, 377, 321, 510, 511, 512, 513, 514, 515, 516, 522, 535, 532, 523, 536, 533, "
     "529, 134, 139, 138, 158, 1012, 531, 517, 541",
     "m_initE=0 m_quietTime=0 m_runTime=0 m_sampleInterval=0 m_sensIndex=-1 m_scalesIndex=-1 "
     "m_electrodeOn=0,0,0,0,0,0,0 m_electrodeSensIndex=-1,-1,-1,-1,-1,-1,-1 m_electrodeE=0,0,0,0,0,0,0 m_e1On=0 "
     "m_allOn=0 m_allSensIndex=3 m_allE=0",
     "158=Sampling Time (sec)|1012=E1 On|541=E2-8 (V):|1760=^|531=On|377=Scales during Run"},
    {"CItZeA", 688, "Amperometric i-t Curve Parameters",
     "134, 138, 158, 139, 321, 1012, 1449, 201, 202, 522, 510, 521, 535, 511, 524, 532, 512, 525, 523, 513, 526, "
     "536, 514, 527, 533, 515, 528, 529, 516, 530, 541, 1760, 517, 531, 1, 2, 57670, 377",
     "521, 524, 525, 526, 527, 528, 530, 377, 321, 510, 511, 512, 513, 514, 515, 516, 522, 535, 532, 523, 536, 533, "
     "529, 134, 139, 138, 158, 1012, 201, 1449, 531, 517, 541",
     "m_initE=0 m_quietTime=0 m_runTime=0 m_sampleInterval=0 m_sensIndex=-1 m_scalesIndex=-1 "
     "m_electrodeOn=0,0,0,0,0,0,0 m_electrodeSensIndex=-1,-1,-1,-1,-1,-1,-1 m_electrodeE=0,0,0,0,0,0,0 m_e1On=0 "
     "m_scanMode=-1 m_independentCell=0 m_allOn=0 m_allSensIndex=3 m_allE=0",
     "158=Sampling Time (sec)|1449=Independent Cell|201=Simultaneous|202=Sequential"},
    {"CItZu", 839, "Amperometric i-t Curve Parameters",
     "134, 138, 158, 139, 321, 1012, 522, 510, 521, 535, 511, 524, 532, 512, 525, 1701, 1697, 526, 1702, 1698, 527, "
     "1703, 1699, 528, 1704, 1700, 530, 1449, 201, 202, 1, 2, 57670, 377",
     "521, 524, 525, 526, 527, 528, 530, 377, 321, 510, 511, 512, 522, 535, 532, 134, 139, 138, 158, 1012, 201, "
     "1449, 1701, 1697, 1702, 1698, 1703, 1699, 1704, 1700",
     "m_initE=0 m_quietTime=0 m_runTime=0 m_sampleInterval=0 m_sensIndex=-1 m_scalesIndex=-1 "
     "m_electrodeOn=0,0,0,0,0,0,0 m_electrodeSensIndex=-1,-1,-1 m_electrodeE=0,0,0 m_acCoupling=0,0,0,0 "
     "m_gain10=0,0,0,0 m_e1On=0 m_scanMode=-1 m_independentCell=0",
     "158=Sampling Time (sec)|1701=AC Coupling|1697=Gain 10"},
    {"CItWa", 803, "Amperometric i-t Curve Parameters",
     "134, 138, 158, 321, 1744, 1745, 1746, 1747, 1748, 1749, 1750, 1751, 1752, 1, 2, 57670",
     "134, 158, 138, 321, 1744, 1745, 1746, 1747, 1748, 1749, 1750, 1751, 1752",
     "m_initE=0 m_runTime=0 m_sampleInterval=0 m_sensIndex=-1 m_channelOn=0,0,0,0,0,0,0,0 m_allChannels=0 "
     "m_currentChannel=0",
     "134=Charge-Discharge E (V)|138=Sample Interval (sec)|158=Run Time (sec)|1744=CH1|1751=CH8|1752=All"},
};

// "E" is 134 and, where present, 522; the quiet time is 0 to 100000 everywhere.
const char* const kItAll = "CItZi CItZiA CItZo CItYu CItKa CItKaA CItKaB CItKi CItKiA CItKiB CItKiC CItKo CItKoA "
                           "CItKoB CItKoC CItYa CItYe CITWeC CITKuC CItYi CItYiB CItYo CItYoB";
// Each row gives the space-separated classes it covers, the control, the member, and the low and
// high limits. Classes share a row only where both limits agree, so one dialog's limits are spread
// over several rows. CItYoB, for example, takes 139 from the kItAll row, 134, 138 and 158 from the
// rows it shares with CItZi and CItYiB, and 522 from a row of its own, since those two have no
// such control. The member defaults are not valid entries: m_sampleInterval starts at 0, below
// each lower limit listed here for 138.
const TranscribedBound kItBounds[] = {
    {kItAll, 139, "m_quietTime", 0, 100000},
    {"CItKiC CItKoC", 134, "m_initE", -10, 10},
    {"CItKoC", 522, "m_e2", -10, 10},
    {"CItKiC CItKoC", 138, "m_sampleInterval", 1e-6, 50},
    {"CItKiC CItKoC", 158, "m_runTime", 0.001, 10000000},
    {"CItKaB CITKuC CITWeC", 134, "m_initE", -10, 10},
    {"CITWeC", 522, "m_e2", -10, 10},
    {"CItKaB CITKuC CITWeC", 138, "m_sampleInterval", 1e-6, 50},
    {"CItKaB CITKuC CITWeC", 158, "m_runTime", 0.001, 500000},
    {"CItKiB CItKoB", 134, "m_initE", -10, 10},
    {"CItKoB", 522, "m_e2", -10, 10},
    {"CItKiB CItKoB", 138, "m_sampleInterval", 4e-7, 50},
    {"CItKiB CItKoB", 158, "m_runTime", 0.001, 500000},
    {"CItKiA", 134, "m_initE", -10, 10},
    {"CItKiA", 138, "m_sampleInterval", 2e-6, 50},
    {"CItKiA", 158, "m_runTime", 0.001, 500000},
    {"CItKi", 134, "m_initE", -10, 10},
    {"CItKi", 138, "m_sampleInterval", 3e-6, 50},
    {"CItKi", 158, "m_runTime", 0.001, 500000},
    {"CItZiA CItKa CItKaA", 134, "m_initE", -10, 10},
    {"CItZiA CItKa CItKaA", 138, "m_sampleInterval", 5e-6, 50},
    {"CItZiA CItKa CItKaA", 158, "m_runTime", 0.001, 500000},
    {"CItZi CItYiB CItYoB", 134, "m_initE", -10, 10},
    {"CItYoB", 522, "m_e2", -10, 10},
    {"CItZi CItYiB CItYoB", 138, "m_sampleInterval", 0.00002, 50},
    {"CItZi CItYiB CItYoB", 158, "m_runTime", 0.001, 500000},
    {"CItKo", 134, "m_initE", -10, 10},
    {"CItKo", 522, "m_e2", -10, 10},
    {"CItKo", 138, "m_sampleInterval", 3e-6, 100},
    {"CItKo", 158, "m_runTime", 0.001, 500000},
    {"CItKoA", 134, "m_initE", -10, 10},
    {"CItKoA", 522, "m_e2", -10, 10},
    {"CItKoA", 138, "m_sampleInterval", 2e-6, 100},
    {"CItKoA", 158, "m_runTime", 0.001, 500000},
    {"CItZo CItYu", 134, "m_initE", -2, 2},
    {"CItYu", 522, "m_e2", -2, 2},
    {"CItZo CItYu", 138, "m_sampleInterval", 0.00005, 10},
    {"CItZo CItYu", 158, "m_runTime", 0.01, 10000000},
    {"CItYa CItYe", 134, "m_initE", -2, 2},
    {"CItYe", 522, "m_e2", -2, 2},
    {"CItYa CItYe", 138, "m_sampleInterval", 0.0025, 100},
    {"CItYa CItYe", 158, "m_runTime", 20, 10000000},
    {"CItYi CItYo", 134, "m_initE", -3.275, 3.275},
    {"CItYo", 522, "m_e2", -3.275, 3.275},
    {"CItYi CItYo", 138, "m_sampleInterval", 0.0025, 100},
    {"CItYi CItYo", 158, "m_runTime", 20, 10000000},
    // The real-time filter.
    {"CITWeC CITKuC", 1639, "m_filter1Points", 3, 49, true},
    {"CITWeC CITKuC", 1640, "m_filter2Points", 3, 49, true},
    {"CITWeC CITKuC", 1641, "m_filter1Cutoff", 0.0001, 10000},
    {"CITWeC CITKuC", 1642, "m_filter2Cutoff", 0.0001, 10000},
    // With blocks: 134, the electrode potentials with "E2-8 (V):", 139, 138, 158.
    {"CItZe", 134, "m_initE", -3.276, 3.276},
    {"CItZe", 522, "m_electrodeE[0]", -2, 2},
    {"CItZe", 535, "m_electrodeE[1]", -2, 2},
    {"CItZe", 532, "m_electrodeE[2]", -2, 2},
    {"CItZe", 523, "m_electrodeE[3]", -2, 2},
    {"CItZe", 536, "m_electrodeE[4]", -2, 2},
    {"CItZe", 533, "m_electrodeE[5]", -2, 2},
    {"CItZe", 529, "m_electrodeE[6]", -2, 2},
    {"CItZe", 541, "m_allE", -2, 2},
    {"CItZe", 139, "m_quietTime", 0, 100000},
    {"CItZe", 138, "m_sampleInterval", 0.0002, 100},
    {"CItZe", 158, "m_runTime", 10, 10000000},
    {"CItZeA CItZu", 134, "m_initE", -10, 10},
    {"CItZeA CItZu", 522, "m_electrodeE[0]", -10, 10},
    {"CItZeA CItZu", 535, "m_electrodeE[1]", -10, 10},
    {"CItZeA CItZu", 532, "m_electrodeE[2]", -10, 10},
    {"CItZeA", 523, "m_electrodeE[3]", -10, 10},
    {"CItZeA", 536, "m_electrodeE[4]", -10, 10},
    {"CItZeA", 533, "m_electrodeE[5]", -10, 10},
    {"CItZeA", 529, "m_electrodeE[6]", -10, 10},
    {"CItZeA", 541, "m_allE", -10, 10},
    {"CItZeA CItZu", 139, "m_quietTime", 0, 100000},
    {"CItZeA CItZu", 138, "m_sampleInterval", 1e-6, 100},
    {"CItZeA CItZu", 158, "m_runTime", 0.002, 10000000},
    {"CItWa", 134, "m_initE", -5, 5},
    {"CItWa", 138, "m_sampleInterval", 0.2, 50},
    {"CItWa", 158, "m_runTime", 1, 10000000},
};

// The columns are class, template number, caption, control ids in template order, ids in exchange
// order, members with defaults, and label samples. Template and exchange order are separate facts:
// COcptZi lists 158, 138, 149, 150 but exchanges 149, 150, 138, 158, and its members follow the
// exchange. The members column may hold more than the exchange does: COcptWa exchanges 13 controls
// but has 14 values, because m_currentChannel has no control of its own. Captions must be copied
// letter by letter, as COcptKia and COcptKaA word theirs differently. A row may stop before the
// labels, as COcptKiD does.
const TranscribedClass kOcptClasses[] = {
    {"COcptZi", 463, "Open Circuit Potential - Time Parameters", "158, 138, 149, 150, 1, 2, 57670",
     "149, 150, 138, 158", "m_highELimit=0 m_lowELimit=0 m_sampleInterval=0 m_runTime=0",
     "158=Run Time (sec)|138=Sample Interval (sec)|149=High E Limit (V)|150=Low E Limit (V)"},
    {"COcptZu", 849, "Open Circuit Potential - Time Parameters",
     "158, 138, 149, 150, 1012, 1701, 1697, 526, 1702, 1698, 527, 1703, 1699, 528, 1704, 1700, 530, 1, 2, 57670",
     "149, 150, 138, 158, 1701, 1697, 526, 1702, 1698, 527, 1703, 1699, 528, 1704, 1700, 530, 1012",
     "m_highELimit=0 m_lowELimit=0 m_sampleInterval=0 m_runTime=0 m_acCoupling=0,0,0,0 m_gain10=0,0,0,0 "
     "m_electrodeOn=0,0,0,0 m_e1On=0",
     "1012=E1 On|1704=AC Coupling|1700=Gain 10|530=On"},
    {"COcptWa", 856, "Open Circuit Potential Parameters",
     "158, 138, 149, 150, 1744, 1745, 1746, 1747, 1748, 1749, 1750, 1751, 1752, 1, 2, 57670",
     "149, 150, 138, 158, 1744, 1745, 1746, 1747, 1748, 1749, 1750, 1751, 1752",
     "m_highELimit=0 m_lowELimit=0 m_sampleInterval=0 m_runTime=0 m_channelOn=0,0,0,0,0,0,0,0 m_allChannels=0 "
     "m_currentChannel=0",
     "1744=CH1|1752=All"},
    {"COcptKaA", 759, "Parameters for Open Circuit Potential vs Time", "158, 138, 149, 150, 1, 2, 57670, 1113",
     "149, 150, 138, 158, 1113", "m_highELimit=0 m_lowELimit=0 m_sampleInterval=0 m_runTime=0 m_qcmOn=0",
     "1113=QCM On When SI >= 0.005 s"},
    {"COcptKab", 833, "Open Circuit Potential - Time Parameters", "158, 138, 149, 150, 1, 2, 57670, 1113",
     "149, 150, 138, 158, 1113", "m_highELimit=0 m_lowELimit=0 m_sampleInterval=0 m_runTime=0 m_qcmOn=0",
     "1113=QCM On When SI >= 0.005 s"},
    {"COcptKi", 341, "Open Circuit Potential - Time Parameters", "158, 149, 150, 1, 2, 57670", "158, 149, 150",
     "m_runTime=0 m_highELimit=0 m_lowELimit=0", "158=Run Time (sec)"},
    {"COcptKia", 446, "Parameters for Open Circuit Potential - Time", "158, 138, 149, 150, 1, 2, 57670",
     "149, 150, 138, 158", "m_highELimit=0 m_lowELimit=0 m_sampleInterval=0 m_runTime=0",
     "158=Run Time (sec)|138=Sample Interval (sec)|149=High E Limit (V)|150=Low E Limit (V)"},
    {"COcptKiD", 832, "Open Circuit Potential - Time Parameters", "158, 138, 149, 150, 1, 2, 57670",
     "149, 150, 138, 158", "m_highELimit=0 m_lowELimit=0 m_sampleInterval=0 m_runTime=0"},
};

const char* const kOcptAll = "COcptZi COcptZu COcptWa COcptKaA COcptKab COcptKi COcptKia COcptKiD";
// COcptKi appears in only three ranges, 149, 150 and 158, because its template has no 138 and it
// has no m_sampleInterval. COcptKaA and COcptKab have the same controls, exchange order and
// members, yet need separate rows here: the first takes intervals from 0.0025 and run times from
// 1, the second from 1e-6 and 0.001. The two potential limits are bounded one by one, each over
// the same range, and no row relates the high limit to the low one.
const TranscribedBound kOcptBounds[] = {
    {"COcptKia COcptKaA COcptZi COcptKiD COcptKab COcptZu COcptKi", 149, "m_highELimit", -10, 10},
    {"COcptKia COcptKaA COcptZi COcptKiD COcptKab COcptZu COcptKi", 150, "m_lowELimit", -10, 10},
    {"COcptKia COcptKaA", 138, "m_sampleInterval", 0.0025, 50},
    {"COcptKia COcptKaA", 158, "m_runTime", 1, 500000},
    {"COcptZi", 138, "m_sampleInterval", 0.002, 50},
    {"COcptZi", 158, "m_runTime", 1, 500000},
    {"COcptKiD COcptKab COcptZu", 138, "m_sampleInterval", 1e-6, 50},
    {"COcptKiD COcptKab COcptZu", 158, "m_runTime", 0.001, 500000},
    {"COcptKi", 158, "m_runTime", 0.1, 500000},
    {"COcptWa", 149, "m_highELimit", -5, 5},
    {"COcptWa", 150, "m_lowELimit", -5, 5},
    {"COcptWa", 138, "m_sampleInterval", 0.2, 20},
    {"COcptWa", 158, "m_runTime", 10, 500000},
};

// A control in the template need not be exchanged. CBeKu and CBeZa both show 321 but leave it out
// of the exchange order, and their m_sensIndex defaults to 0; CBeZaB has the same controls,
// exchanges 321 and defaults to -1. Keep these rows apart when editing. In CBeKiC, 1681 stands
// third in the template but last in the exchange, so m_runTime follows m_autoSens, and
// m_sensList=1 is a member with no control behind it. The lower-case "coulometry" in the CBeKaA
// caption is part of the expected text.
const TranscribedClass kBeClasses[] = {
    {"CBeZi", 454, "Bulk Electrolysis with Coulometry Parameters", "134, 477, 138, 503, 504, 1, 2, 57670",
     "503, 504, 134, 477, 138",
     "m_preelectrolysisE=0 m_preelectrolysisTime=0 m_electrolysisE=0 m_endCurrentRatio=0 m_dataStorageInterval=0",
     "134=Electrolysis E (V)|477=End Current Ratio (%)|138=Data Storage Interval (s)|503=Preelectrolysis E (V)|"
     "504=Preelectrolysis Time (s)"},
    {"CBeZiA", 727, "Bulk Electrolysis with Coulometry Parameters", "134, 477, 138, 503, 504, 321, 523, 1, 2, 57670",
     "503, 504, 134, 477, 138, 321, 523",
     "m_preelectrolysisE=0 m_preelectrolysisTime=0 m_electrolysisE=0 m_endCurrentRatio=0 m_dataStorageInterval=0 "
     "m_sensIndex=-1 m_autoSens=0",
     "321=Sensitivity (A/V)|523=Auto Sens"},
    {"CBeKaA", 726, "Bulk Electrolysis with coulometry Parameters", "134, 477, 138, 503, 504, 321, 523, 1, 2, 57670",
     "503, 504, 134, 477, 138, 321, 523",
     "m_preelectrolysisE=0 m_preelectrolysisTime=0 m_electrolysisE=0 m_endCurrentRatio=0 m_dataStorageInterval=0 "
     "m_sensIndex=-1 m_autoSens=0"},
    {"CBeKi", 136, "Bulk Electrolysis with Coulometry Parameters", "134, 477, 138, 503, 504, 1, 2, 57670",
     "503, 504, 134, 477, 138",
     "m_preelectrolysisE=0 m_preelectrolysisTime=0 m_electrolysisE=0 m_endCurrentRatio=0 m_dataStorageInterval=0"},
    {"CBeKiC", 725, "Bulk Electrolysis with Coulometry Parameters",
     "134, 477, 1681, 138, 503, 504, 321, 523, 1, 2, 57670", "503, 504, 134, 477, 138, 321, 523, 1681",
     "m_preelectrolysisE=0 m_preelectrolysisTime=0 m_electrolysisE=0 m_endCurrentRatio=0 m_dataStorageInterval=0 "
     "m_sensIndex=-1 m_autoSens=0 m_runTime=0 m_sensList=1",
     "1681=Run Time (s)|523=Auto Sens"},
    {"CBeKu", 181, "Bulk Electrolysis with Coulometry Parameters", "134, 477, 138, 503, 504, 321, 1, 2, 57670",
     "503, 504, 134, 477, 138",
     "m_preelectrolysisE=0 m_preelectrolysisTime=0 m_electrolysisE=0 m_endCurrentRatio=0 m_dataStorageInterval=0 "
     "m_sensIndex=0"},
    {"CBeZa", 307, "Bulk Electrolysis with Coulometry", "134, 477, 138, 503, 504, 321, 1, 2, 57670",
     "503, 504, 134, 477, 138",
     "m_preelectrolysisE=0 m_preelectrolysisTime=0 m_electrolysisE=0 m_endCurrentRatio=0 m_dataStorageInterval=0 "
     "m_sensIndex=0"},
    {"CBeZaB", 571, "Bulk Electrolysis Parameters", "134, 477, 138, 503, 504, 321, 1, 2, 57670",
     "503, 504, 134, 477, 138, 321",
     "m_preelectrolysisE=0 m_preelectrolysisTime=0 m_electrolysisE=0 m_endCurrentRatio=0 m_dataStorageInterval=0 "
     "m_sensIndex=-1"},
};

// Names the eight classes of kBeClasses, separated by spaces, for the two ranges on which they all
// agree. A class added to the table above has to be added here too, or the bounds table will hold
// no row for its 504 and 477.
const char* const kBeAll = "CBeZi CBeZiA CBeKaA CBeKi CBeKiC CBeKu CBeZa CBeZaB";
// The two potentials of one dialog can have different limits, so 503 and 134 get separate rows
// even where the numbers match: CBeZa takes -3 to 3 for the first but -3.275 to 3.275 for the
// second. Groups also change from field to field. CBeZaB goes with the -10 to 10 classes for its
// potentials, but with CBeKu and CBeZa for the storage interval, which starts at 0.1 instead of
// 0.01. CBeKiC ends up with six bounded fields, the others with five, because it alone has 1681.
const TranscribedBound kBeBounds[] = {
    {kBeAll, 504, "m_preelectrolysisTime", 0, 100000},
    {kBeAll, 477, "m_endCurrentRatio", 0, 100},
    {"CBeZi CBeZiA CBeKaA CBeKi CBeKiC CBeZaB", 503, "m_preelectrolysisE", -10, 10},
    {"CBeZi CBeZiA CBeKaA CBeKi CBeKiC CBeZaB", 134, "m_electrolysisE", -10, 10},
    {"CBeKu", 503, "m_preelectrolysisE", -2, 2},
    {"CBeKu", 134, "m_electrolysisE", -2, 2},
    {"CBeZa", 503, "m_preelectrolysisE", -3, 3},
    {"CBeZa", 134, "m_electrolysisE", -3.275, 3.275},
    {"CBeZi CBeZiA CBeKaA CBeKi CBeKiC", 138, "m_dataStorageInterval", 0.01, 100},
    {"CBeKu CBeZa CBeZaB", 138, "m_dataStorageInterval", 0.1, 100},
    {"CBeKiC", 1681, "m_runTime", 10, 100000000},
};
// clang-format on

struct Family {
    const char* name;
    // Copied from the array of the family, so the loops below can treat tables of different
    // lengths alike. Order here sets only the order in which classes are checked.
    std::vector<TranscribedClass> classes;
    // Holds the rows of the whole family, not of one class, because a row can name several
    // classes. Control ids mean something only together with a class: 134 is m_initE in the i-t
    // rows but m_electrolysisE in the bulk electrolysis rows, which is why each family keeps its
    // own list.
    std::vector<TranscribedBound> bounds;
};

// Joins each class table to the bounds table that belongs to it. The four table tests below loop
// over this one list, so a new family entered here is covered by all of them without touching the
// tests. The label test is the exception: it reads kItClasses directly, as its labels hold for
// that family alone.
const std::vector<Family>& Families()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and the tables are copied once. std::begin and std::end take the length from the array
    // type, so a row can be added to a table without updating a count. Pairing the wrong two
    // arrays would still compile, since the three families use the same row types.
    static const std::vector<Family> families{
        {"i-t", {std::begin(kItClasses), std::end(kItClasses)}, {std::begin(kItBounds), std::end(kItBounds)}},
        {"ocpt", {std::begin(kOcptClasses), std::end(kOcptClasses)}, {std::begin(kOcptBounds), std::end(kOcptBounds)}},
        {"be", {std::begin(kBeClasses), std::end(kBeClasses)}, {std::begin(kBeBounds), std::end(kBeBounds)}},
    };
    return families;
}

// Needs no bounds, only the row itself, which carries the template number, caption, both id lists
// and the label samples. The labels column is a selection written as id=text and parted by "|";
// CItKoC leaves it empty and relies on the shared labels checked in the last test.
TEST(TimeBaseDialogTables, TemplateCaptionLabelsAndExchangeOrderAreThePartsOwn)
{
    for (const Family& family : Families()) {
        for (const TranscribedClass& c : family.classes) {
            family_check::CheckTemplateAndExchange(c);
        }
    }
}

// Works from the members column, where order counts as well as value. Arrays are written as one
// entry with commas, so m_electrodeE=0,0,0 in CItZu states a length of three, while CItZe has
// seven. An index that starts at -1 has to be told apart from one that starts at 0. CITWeC and
// CITKuC add a last column giving 2 for both filter types, although their members column says -1.
TEST(TimeBaseDialogTables, MembersAreDeclaredInOrderWithTheirDefaults)
{
    for (const Family& family : Families()) {
        for (const TranscribedClass& c : family.classes) {
            family_check::CheckMembers(c);
        }
    }
}

// Passes the whole list of the family, leaving it to the check to pick out the rows naming the
// class. This is the test of completeness, the next one of the numbers: a limit in a dialog with
// no row here, or a row for a field that has no limit, is a mismatch between the two sets.
TEST(TimeBaseDialogTables, BoundedFieldsAreExactlyTheTranscribedOnes)
{
    for (const Family& family : Families()) {
        for (const TranscribedClass& c : family.classes) {
            family_check::CheckBoundedFields(c, family.bounds);
        }
    }
}

// The limits themselves count as valid, so each range is closed at both ends. For CBeKu and
// control 134 that means -2 and 2 are to be accepted and values just beyond them refused. A range
// therefore has to be transcribed exactly: entering 3.276 for the 3.275 of CItYi would claim that
// a value the dialog turns away is allowed.
TEST(TimeBaseDialogTables, EveryBoundIsAcceptedAndRefusedJustOutsideWithItsPrompt)
{
    for (const Family& family : Families()) {
        for (const TranscribedClass& c : family.classes) {
            family_check::CheckBounds(c, family.bounds);
        }
    }
}

// Labels the whole i-t family shares, where the control exists.
TEST(TimeBaseDialogTables, ItFieldsCarryTheFamilysLabels)
{
    // Holds only captions that read the same across the family. Control 158 is left out because it
    // varies between "Run Time (sec)", "Running Time (sec)" and "Sampling Time (sec)", and 1062
    // and 1113 because the sample interval they quote differs from class to class. Those belong in
    // the labels column of the class rows. Adding an id here commits each class that has the
    // control, apart from CItWa, to that one text.
    const std::vector<std::pair<int, std::string>> common{{134, "Init E (V)"},
                                                          {138, "Sample Interval (sec)"},
                                                          {139, "Quiet Time (sec)"},
                                                          {377, "Scales during Run"},
                                                          {321, "Sensitivity (A/V)"},
                                                          {450, "External Trigger Start"},
                                                          {1111, "High Resolution ADC if SI >= 0.002s"}};
    for (const TranscribedClass& c : kItClasses) {
        // CItWa labels 134 "Charge-Discharge E (V)", not "Init E (V)", so the shared list does not
        // fit it; its own row states that text. The string_view makes this a comparison of
        // characters, where two plain char pointers would be compared by address.
        if (c.name == std::string_view("CItWa")) {
            continue;
        }
        // The lookup result and the template pointer are both dereferenced at once, so each name
        // in kItClasses has to be a registered class that has a template. A misspelt name would
        // not show up as an ordinary failed expectation here.
        const plat::DialogTemplate& shown = *family_check::FindTechniqueClass(c.name)->facts().dialogTemplate;
        for (const auto& [id, label] : common) {
            // An id that the template lacks finds no match and passes, which is intended: CItKi
            // has no 377, and most classes have no 450. Whether a control should exist at all is
            // settled by the id list in the class row.
            for (const plat::ControlTemplate& control : shown.controls) {
                if (control.id == id) {
                    // EXPECT rather than ASSERT, so one run reports each wrong label, with the
                    // class and control id to find it by.
                    EXPECT_EQ(control.label, label) << c.name << " " << id;
                }
            }
        }
    }
}

}  // namespace
