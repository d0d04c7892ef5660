/*
 * Builds the dialog templates of the amperometric i-t parameter dialogs and hands them out by IDD.
 * Most are rows of kLayouts, which PlainTemplate turns into a control list by adding the optional
 * parts in one fixed order; the four with an electrode or channel block have builders of their
 * own. MakeTemplates gathers both kinds into one map, which ItDialogTemplate creates on its first
 * call and keeps for the rest of the run. A new plain dialog needs an IDD in the header and a row
 * here, while a control in a new position also needs a change in PlainTemplate.
 */
#include "res/ItDialogTemplates.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "res/ElectrodeBlockControls.h"
#include "res/TechniqueTemplateParts.h"

namespace {

using namespace technique_template;

// Group boxes: no code addresses them; their ids only tie their controls to them.
constexpr int kElectrode2Group = 2501;
constexpr int kFilterGroup = 2502;

// Standard lists potential, sensitivity, then E2 On and i2 On. OnBoxesFirst moves E2 On ahead of
// the sensitivity list, and only kIddItKoA uses it.
enum class SecondElectrode { None, Standard, OnBoxesFirst };
// InOrder puts check box 450 in the main control list, while AfterHelp hands it to Framed in the
// separate trailing list.
enum class Trigger { None, InOrder, AfterHelp };

// What a plain i-t template carries beyond the common fields, in the family's order.
struct ItLayout {
    int idd;
    const char* caption;
    // Only the wording varies: the field is 158 in every template.
    const char* runTimeLabel;
    // False only for kIddItKi and kIddItKo, whose dialogs therefore have no list 377 to fill or
    // read.
    bool scales;
    SecondElectrode secondElectrode;
    const char* auxiliaryLabel;  // null: no 1062
    bool highResolution;
    const char* qcmLabel;  // null: no 1113
    Trigger trigger;
    bool filter;
};

constexpr const char* kCaption = "Amperometric i-t Curve Parameters";
constexpr const char* kRunTime = "Run Time (sec)";
constexpr const char* kRunningTime = "Running Time (sec)";
constexpr const char* kSamplingTime = "Sampling Time (sec)";
// Differs from kAuxFrom5ms at exactly 0.005 s: this wording leaves that interval out, the other
// includes it.
constexpr const char* kAuxAbove5ms = "Auxiliary Signal Recording When SI > 0.005 s";
constexpr const char* kAuxFrom5ms = "Auxiliary Signal Recording When SI >= 0.005 s";
// The opening replaces this text with the class's own.
constexpr const char* kAuxPlaceholder = "Check1";
constexpr const char* kQcm = "QCM On When SI >= 0.005 s";

constexpr SecondElectrode kNoE2 = SecondElectrode::None;
constexpr SecondElectrode kE2 = SecondElectrode::Standard;

// clang-format off
const ItLayout kLayouts[] = {
    {kIddItZi,  kCaption, kRunTime,      true,  kNoE2, nullptr,      false, nullptr, Trigger::None, false},
    {kIddItZiA, kCaption, kRunTime,      true,  kNoE2, kAuxAbove5ms, false, nullptr, Trigger::None, false},
    {kIddItZo,  kCaption, kRunningTime,  true,  kNoE2, nullptr,      false, nullptr, Trigger::None, false},
    {kIddItYu,  kCaption, kSamplingTime, true,  kE2,   nullptr,      false, nullptr, Trigger::None, false},
    {kIddItKa,  kCaption, kRunTime,      true,  kNoE2, nullptr,      false, "QCM On When SI >= 0.001 s", Trigger::None, false},
    {kIddItKaA, kCaption, kRunTime,      true,  kNoE2, kAuxAbove5ms, true,  kQcm,    Trigger::None, false},
    {kIddItKaB, "Amperometric i-t Curve", kRunTime, true, kNoE2, kAuxFrom5ms, false, kQcm, Trigger::None, false},
    {kIddItKi,  kCaption, kRunTime,      false, kNoE2, nullptr,      false, nullptr, Trigger::None, false},
    {kIddItKiA, kCaption, kRunTime,      true,  kNoE2, "Auxiliary Signal Recording When SI > 0.01 s", false, nullptr,
     Trigger::None, false},
    {kIddItKiB, kCaption, kRunTime,      true,  kNoE2, kAuxAbove5ms, true,  nullptr, Trigger::None, false},
    {kIddItKiC, kCaption, kRunTime,      true,  kNoE2, kAuxPlaceholder, false, nullptr, Trigger::None, false},
    {kIddItKo,  kCaption, kRunTime,      false, kE2,   nullptr,      false, nullptr, Trigger::None, false},
    {kIddItKoA, kCaption, kRunTime,      true,  SecondElectrode::OnBoxesFirst,
     "Auxiliary Signal Recording if Sample Interval >= 0.01 s", false, nullptr, Trigger::None, false},
    {kIddItKoB, kCaption, kRunTime,      true,  kE2,   kAuxAbove5ms, true,  nullptr, Trigger::None, false},
    {kIddItKoC, kCaption, kRunTime,      true,  kE2,   kAuxPlaceholder, false, nullptr, Trigger::None, false},
    {kIddItYa,  kCaption, kRunningTime,  true,  kNoE2, nullptr,      false, nullptr, Trigger::InOrder, false},
    {kIddItYe,  kCaption, kSamplingTime, true,  kE2,   nullptr,      false, nullptr, Trigger::InOrder, false},
    {kIddItWeC, kCaption, kRunTime,      true,  kE2,   kAuxAbove5ms, false, nullptr, Trigger::None, true},
    {kIddItKuC, kCaption, kRunTime,      true,  kNoE2, kAuxFrom5ms,  false, nullptr, Trigger::None, true},
    {kIddItYi,  kCaption, kRunningTime,  true,  kNoE2, nullptr,      false, nullptr, Trigger::InOrder, false},
    {kIddItYiB, kCaption, kRunTime,      true,  kNoE2, kAuxAbove5ms, false, nullptr, Trigger::AfterHelp, false},
    {kIddItYo,  kCaption, kSamplingTime, true,  kE2,   nullptr,      false, nullptr, Trigger::InOrder, false},
    {kIddItYoB, kCaption, kRunTime,      true,  kE2,   kAuxAbove5ms, false, nullptr, Trigger::AfterHelp, false},
};
// clang-format on

Controls SecondElectrodeControls(SecondElectrode form)
{
    const int g = kElectrode2Group;
    if (form == SecondElectrode::OnBoxesFirst) {
        return {Group(g, "Electrode 2"), Number(522, "Potential (V)", g), Check(521, "E2 On", g),
                List(510, "Sensitivity (A/V)", g), Check(523, "i2 On", g)};
    }
    // Any form but OnBoxesFirst ends here, None included, so the caller has to rule out None
    // first, as PlainTemplate does.
    return {Group(g, "Electrode 2"), Number(522, "Potential (V)", g), List(510, "Sensitivity (A/V)", g),
            Check(521, "E2 On", g), Check(523, "i2 On", g)};
}

// Two stages, each a type, a cutoff and a number of points.
Controls FilterControls()
{
    // The first stage uses 1637, 1641 and 1639, the second 1638, 1642 and 1640. The cutoff and
    // points labels are the same in both, so only the ids tell the stages apart.
    const int g = kFilterGroup;
    return {Group(g, "Real-Time Filter"),
            List(1637, "1st Filter", g),
            Number(1641, "Cutoff Freq (Hz)", g),
            Number(1639, "Points", g),
            List(1638, "2nd Filter", g),
            Number(1642, "Cutoff Freq (Hz)", g),
            Number(1640, "Points", g)};
}

Controls CommonFields(const char* runTimeLabel, bool scales)
{
    Controls controls{Number(134, "Init E (V)"), Number(138, "Sample Interval (sec)"), Number(158, runTimeLabel),
                      Number(139, "Quiet Time (sec)")};
    // The scales go between quiet time and sensitivity here; the eight-electrode and four-channel
    // templates pass them to Framed as the trailing list instead.
    if (scales) {
        controls.push_back(List(377, "Scales during Run"));
    }
    controls.push_back(List(321, "Sensitivity (A/V)"));
    return controls;
}

plat::DialogTemplate PlainTemplate(const ItLayout& layout)
{
    // The order of the steps below is the order of the controls. The kIddItKaA row, for example,
    // gives 134, 138, 158, 139, 377, 321, then 1062, 1111 and 1113.
    Controls controls = CommonFields(layout.runTimeLabel, layout.scales);
    if (layout.secondElectrode != SecondElectrode::None) {
        controls = Join(controls, SecondElectrodeControls(layout.secondElectrode));
    }
    // Captures the list by reference, so each call appends to controls as it stands after the join
    // above and not to a copy.
    auto single = [&controls](int id, const char* label) { controls.push_back(Check(id, label)); };
    if (layout.auxiliaryLabel != nullptr) {
        single(1062, layout.auxiliaryLabel);
    }
    if (layout.highResolution) {
        single(1111, "High Resolution ADC if SI >= 0.002s");
    }
    if (layout.qcmLabel != nullptr) {
        single(1113, layout.qcmLabel);
    }
    if (layout.trigger == Trigger::InOrder) {
        single(450, "External Trigger Start");
    }
    if (layout.filter) {
        controls = Join(controls, FilterControls());
    }
    // Stays empty unless the trigger is AfterHelp; for kIddItYiB it holds the single box 450.
    Controls afterHelp;
    if (layout.trigger == Trigger::AfterHelp) {
        afterHelp.push_back(Check(450, "External Trigger Start"));
    }
    return Framed(layout.idd, layout.caption, controls, afterHelp);
}

Controls EightElectrodeFields(bool independentCell)
{
    ElectrodeBlockLayout block;
    block.scanLabel = "";
    block.modeBox = independentCell ? "Mode" : "";
    block.independentCell = independentCell;
    Controls controls = ElectrodeBlockControls(block);
    // The rotation brings the last four controls to index 1 and shifts the others back: of ten
    // controls, 6 to 9 move to 1 to 4, and 1 to 5 move to 5 to 9. It relies on the order in which
    // ElectrodeBlockControls returns them and needs at least five, so a change there has to be
    // matched here.
    if (independentCell) {
        // "Independent Cell" and the mode radios follow "E1 On" here, before the electrodes.
        std::rotate(controls.begin() + 1, controls.end() - 4, controls.end());
    }
    return controls;
}

plat::DialogTemplate EightElectrodeTemplate(int idd, bool independentCell)
{
    Controls controls{Number(134, "Init E (V)"), Number(138, "Sample Interval (sec)"),
                      Number(158, kSamplingTime), Number(139, "Quiet Time (sec)"), List(321, "Sensitivity (A/V)")};
    return Framed(idd, kCaption, Join(controls, EightElectrodeFields(independentCell)),
                  {List(377, "Scales during Run")});
}

plat::DialogTemplate FourChannelTemplate()
{
    // Unlike the eight-electrode form with an independent cell, this block keeps the order in
    // which ElectrodeBlockControls returns it.
    ElectrodeBlockLayout block;
    block.fullRows = 3;
    block.scanLabel = "";
    block.groupRow = false;
    block.independentCell = true;
    Controls controls{Number(134, "Init E (V)"), Number(138, "Sample Interval (sec)"),
                      Number(158, kSamplingTime), Number(139, "Quiet Time (sec)"), List(321, "Sensitivity (A/V)")};
    return Framed(kIddItZu, kCaption, Join(controls, ElectrodeBlockControls(block)),
                  {List(377, "Scales during Run")});
}

// The template itself carries the sensitivity entries of this class.
plat::DialogTemplate EightChannelTemplate()
{
    plat::ControlTemplate sensitivity = List(321, "Sensitivity (A/V)");
    // Eleven entries, one per decade from 1.0e+1 down to 1.0e-9. Counted from 0, 1.0e-6 is entry
    // 7.
    sensitivity.items = {"1.0e+1", "1.0e-0", "1.0e-1", "1.0e-2", "1.0e-3", "1.0e-4",
                         "1.0e-5", "1.0e-6", "1.0e-7", "1.0e-8", "1.0e-9"};
    // This dialog has neither the quiet time 139 nor the scales list 377, and field 134 is
    // labelled as the charge-discharge potential.
    Controls controls{Number(134, "Charge-Discharge E (V)"), Number(138, "Sample Interval (sec)"),
                      Number(158, kRunTime), sensitivity};
    return Framed(kIddItWa, kCaption, Join(controls, ChannelGroupControls()));
}

std::map<int, plat::DialogTemplate> MakeTemplates()
{
    std::map<int, plat::DialogTemplate> templates;
    // The key comes from the same row as the template. Were an IDD listed twice, emplace would
    // keep the earlier row and drop the later one without notice.
    for (const ItLayout& layout : kLayouts) {
        templates.emplace(layout.idd, PlainTemplate(layout));
    }
    templates.emplace(kIddItZe, EightElectrodeTemplate(kIddItZe, false));
    templates.emplace(kIddItZeA, EightElectrodeTemplate(kIddItZeA, true));
    templates.emplace(kIddItZu, FourChannelTemplate());
    templates.emplace(kIddItWa, EightChannelTemplate());
    return templates;
}

}  // namespace

const plat::DialogTemplate& ItDialogTemplate(int idd)
{
    static const std::map<int, plat::DialogTemplate> templates = MakeTemplates();
    return templates.at(idd);
}
