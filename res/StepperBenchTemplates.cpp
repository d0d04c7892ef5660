/*
 * Builds two bench panels from one layout, differing in id, caption and the texts of the
 * calibration buttons. StepperBenchControls creates a vector and passes it through three Add
 * functions, each appending its group boxes and their controls, then closes it with OK and Cancel.
 * The order of those calls is the order of the controls in the template. The results are namespace
 * constants built at startup, and the accessors return references to them.
 */
#include "res/StepperBenchTemplates.h"

#include <string>
#include <vector>

namespace {

using plat::ControlKind;
using plat::ControlTemplate;

// These numbers serve both as the id of a group box and as the group argument of the controls
// inside it; a control with group 0 stands outside the boxes.
constexpr int kDacGroup = 7021;
constexpr int kCalibrationGroup = 7022;
constexpr int kWaveformGroup = 7023;
constexpr int kControlModeGroup = 7024;
constexpr int kMotorGroup = 7025;
constexpr int kDac78Group = 7026;
constexpr int kDacSetGroup = 7027;
constexpr int kStageTypeGroup = 7028;

// The labels of one panel's calibration buttons: 1543, 1537, 1544, 1547, then 1548, 1549 and
// 1555 (1558 reads like 1555); they name the set points of that panel's motor.
struct StepperBenchLabels {
    std::array<const char*, 4> dac78;
    std::array<const char*, 3> dac;
};

// The position gives the DAC, not the id: the run 208 to 211 covers DAC1 to DAC4, then DAC5 is
// 1198 and DAC6 is 1215.
constexpr std::array<int, 6> kDacRadios{208, 209, 210, 211, 1198, 1215};

ControlTemplate Field(int id, std::string label, int group)
{
    return ControlTemplate{ControlKind::Edit, id, std::move(label), plat::kGroupStart, group};
}

ControlTemplate Button(int id, std::string label, int group)
{
    return ControlTemplate{ControlKind::PushButton, id, std::move(label), plat::kGroupStart, group};
}

// Radio buttons of one group, the first starting it.
void AddRadios(std::vector<ControlTemplate>& c, const std::vector<std::pair<int, std::string>>& radios, int group)
{
    unsigned style = plat::kGroupStart;
    for (const auto& [id, label] : radios) {
        c.emplace_back(ControlKind::RadioButton, id, label, style, group);
        // Marking each radio as a group start would split them into groups of one, so the flag is
        // dropped after the first.
        style = plat::kStyleNone;
    }
}

void AddDacControls(std::vector<ControlTemplate>& c)
{
    c.emplace_back(ControlKind::GroupBox, kDacGroup, "DAC Setting", plat::kGroupStart);
    // Paired with kIdcBenchDac by index, so a longer id array would need more labels here. An
    // ampersand marks the character behind it as the access key.
    constexpr const char* kDacLabels[] = {"&DAC1:", "DAC&2:", "DAC3:", "DAC4:", "DAC5:", "DAC6:", "DAC7:", "DAC8:"};
    for (std::size_t k = 0; k < kIdcBenchDac.size(); ++k) {
        c.push_back(Field(kIdcBenchDac[k], kDacLabels[k], kDacGroup));
    }
    c.push_back(Button(kIdcBenchSetDacs, "Se&t", kDacGroup));

    c.emplace_back(ControlKind::GroupBox, kCalibrationGroup, "DAC Calibration", plat::kGroupStart);
    // Gain and offset alternate: 1501 then 1509 for the first DAC, 1502 then 351 for the second.
    // The offsets must be at least as many as the gains, because the loop is bounded by the gains
    // alone.
    for (std::size_t k = 0; k < kIdcBenchGain.size(); ++k) {
        c.push_back(Field(kIdcBenchGain[k], "Gain " + std::to_string(k + 1) + ":", kCalibrationGroup));
        c.push_back(Field(kIdcBenchOffset[k], "Offset " + std::to_string(k + 1) + ":", kCalibrationGroup));
    }
    c.push_back(Button(kIdcBenchReadCalibration, "Read", kCalibrationGroup));
    c.push_back(Button(kIdcBenchWriteCalibration, "Write", kCalibrationGroup));

    c.emplace_back(ControlKind::GroupBox, kWaveformGroup, "Waveform Generation", plat::kGroupStart);
    c.push_back(Field(kIdcBenchAmplitude, "Amplitude (V) ........", kWaveformGroup));
    c.push_back(Field(kIdcBenchWaveform, "Waveform:", kWaveformGroup));
    c.push_back(Button(kIdcBenchGenerate, "Generate", kWaveformGroup));
}

void AddCalibrationButtons(std::vector<ControlTemplate>& c, const StepperBenchLabels& labels)
{
    c.emplace_back(ControlKind::GroupBox, kDac78Group, "DAC7 - DAC8 Setting", plat::kGroupStart);
    AddRadios(c, {{kIdcBenchDac78Select, "DAC7"}, {kIdcBenchDac78Select + 1, "DAC8"}}, kDac78Group);
    // Ties each button to the edit for its reading, since the ids show no usable pattern: 1543
    // goes with 1540, 1537 with 1542 and 1544 with 1541.
    const std::pair<int, int> dac78[] = {{kIdcBenchDac78High, kIdcBenchDac78HighReading},
                                         {kIdcBenchDac78Low, kIdcBenchDac78LowReading},
                                         {kIdcBenchDac78OffsetPoint, kIdcBenchDac78OffsetReading}};
    for (std::size_t k = 0; k < 3; ++k) {
        c.push_back(Button(dac78[k].first, labels.dac78[k], kDac78Group));
        c.push_back(Field(dac78[k].second, "", kDac78Group));
    }
    // This fourth button has no reading beside it, so it stays out of the loop.
    c.push_back(Button(kIdcBenchDac78Operating, labels.dac78[3], kDac78Group));
    c.push_back(Button(kIdcBenchDac78WriteGain, "Write Gain", kDac78Group));
    c.push_back(Button(kIdcBenchDac78WriteOffset, "Write Offset", kDac78Group));

    c.emplace_back(ControlKind::GroupBox, kDacSetGroup, "DAC1 - DAC6 Setting", plat::kGroupStart);
    std::vector<std::pair<int, std::string>> radios;
    for (std::size_t k = 0; k < kDacRadios.size(); ++k) {
        radios.emplace_back(kDacRadios[k], "DAC" + std::to_string(k + 1));
    }
    AddRadios(c, radios, kDacSetGroup);
    const std::pair<int, int> dac[] = {{kIdcBenchDacHigh, kIdcBenchDacHighReading},
                                       {kIdcBenchDacLow, kIdcBenchDacLowReading},
                                       {kIdcBenchDacMid, kIdcBenchDacMidReading}};
    for (std::size_t k = 0; k < 3; ++k) {
        c.push_back(Button(dac[k].first, labels.dac[k], kDacSetGroup));
        c.push_back(Field(dac[k].second, "", kDacSetGroup));
    }
    // Takes the text of 1555 again, "2.5V" on the 8.5V panel and "2.9V" on the 5.6V one, but has
    // its own id and no reading.
    c.push_back(Button(kIdcBenchDacMidAgain, labels.dac[2], kDacSetGroup));
    c.push_back(Button(kIdcBenchDacWriteGain, "Write Gain", kDacSetGroup));
    c.push_back(Button(kIdcBenchDacWriteOffset, "Write Offset", kDacSetGroup));
    c.push_back(Field(kIdcBenchAmp1, "Amp 1:", kDacSetGroup));
    c.push_back(Field(kIdcBenchAmp2, "Amp 2:", kDacSetGroup));
    c.push_back(Button(kIdcBenchAdjustOffset, "Adjust Offset", kDacSetGroup));
}

void AddMoveControls(std::vector<ControlTemplate>& c)
{
    c.emplace_back(ControlKind::GroupBox, kControlModeGroup, "Control Mode", plat::kGroupStart);
    AddRadios(c, {{kIdcBenchControlMode, "Use Increment"}, {kIdcBenchControlMode + 1, "Use Speed"}},
              kControlModeGroup);
    c.emplace_back(ControlKind::GroupBox, kMotorGroup, "Motor Selection", plat::kGroupStart);
    AddRadios(c, {{kIdcBenchMotor, "X Moter"}, {kIdcBenchMotor + 1, "Y Moter"}, {kIdcBenchMotor + 2, "Z Moter"}},
              kMotorGroup);
    c.push_back(Field(kIdcBenchIncrement, "Increment (um) .....", 0));
    c.push_back(Field(kIdcBenchFrequency, "Frequency (Hz) .....", 0));
    c.push_back(Field(kIdcBenchSpeed, "Speed (um/sec) ...", 0));
    c.push_back(Field(kIdcBenchTravel, "Travel (um) ...........", 0));
    // Built inline because Field sets no flag besides kGroupStart; a disabled edit can show a
    // position but takes no input from the user.
    c.emplace_back(ControlKind::Edit, kIdcBenchPosition, "Position (um) ........", plat::kGroupStart | plat::kDisabled);
    c.push_back(Button(kIdcBenchMove, "Move", 0));
    c.push_back(Button(kIdcBenchReadPosition, "Read", 0));
    c.push_back(Button(kIdcBenchStop, "Stop", 0));
    c.push_back(Button(kIdcBenchHome, "Home", 0));
    c.push_back(Field(kIdcBenchCycles, "Cycles:", 0));
    c.push_back(Field(kIdcBenchCycleSpeed, "Speed:", 0));
    c.push_back(Button(kIdcBenchCycle, "Cycle", 0));
    // Shares its text with kIdcBenchStop, so the id has to tell the two apart: 1376 there, 1601
    // here.
    c.push_back(Button(kIdcBenchStopCycle, "Stop", 0));
    c.emplace_back(ControlKind::GroupBox, kStageTypeGroup, "Thread and Motor Type", plat::kGroupStart);
    // A doubled ampersand shows as one; a single one would be taken for an access key mark.
    AddRadios(c,
              {{kIdcBenchStageType[0], "800 um && 1.8 deg"},
               {kIdcBenchStageType[1], "500 um && 1.8 deg"},
               {kIdcBenchStageType[2], "500 um && 0.9 deg"}},
              kStageTypeGroup);
}

std::vector<ControlTemplate> StepperBenchControls(const StepperBenchLabels& labels)
{
    std::vector<ControlTemplate> c;
    AddDacControls(c);
    AddCalibrationButtons(c, labels);
    AddMoveControls(c);
    c.emplace_back(ControlKind::DefaultButton, plat::kIdOk, "OK", plat::kGroupStart);
    c.emplace_back(ControlKind::PushButton, plat::kIdCancel, "Cancel");
    return c;
}

// The first inner list fills dac78 and the second dac. Both panels pass through the same builder,
// so their control ids are identical and the dialog id is what distinguishes them.
const plat::DialogTemplate kStepper{
    kIddStepper, "8.5V Stepper Motor Control",
    StepperBenchControls({{"3.75V", "1.75V", "3.75/1.75", "6.75V or 1.75V"}, {"4.5V", "0.5V", "2.5V"}})};
const plat::DialogTemplate kStepper2{
    kIddStepper2, "5.6V Stepper Motor Control",
    StepperBenchControls({{"4.4V", "1.4V", "4.4/1.4", "4.4V or 1.4V"}, {"4.25V", "1.55V", "2.9V"}})};

}  // namespace

// The reference stays valid until static objects are destroyed at exit. Static initializers of
// other source files must not rely on it, because they may run before kStepper is built.
const plat::DialogTemplate& StepperTemplate()
{
    return kStepper;
}

const plat::DialogTemplate& Stepper2Template()
{
    return kStepper2;
}
