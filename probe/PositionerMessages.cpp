/*
 * Turns a panel's numeric error code into text and shows it with a beep. The same number can mean
 * different things on different panels, so each lookup starts in the panel's own table; four
 * panels then fall back to a common table. Limit codes have their own short list, apart from the
 * error numbering.
 */
#include "probe/PositionerMessages.h"

#include <string>

#include "platform/UiServices.h"

namespace {

// The text is a view, so it must refer to storage that lasts, as the string literals in these
// tables do.
struct ErrorText {
    int code;
    std::string_view text;
};

// Named because the common table and the tables of the panels outside the shared numbering all use
// it.
constexpr std::string_view kLinkFailed = "Link failed.";

// The numbering that the stepper stage, stepper-and-piezo, stepper actuator and motor-and-piezo
// test panels share; the other panels number their own texts.
constexpr ErrorText kCommonTexts[] = {
    {1, kLinkFailed},
    {3, "Piezo stage reaches its position limit."},
    {4, "Stepper motor does not respond.\nPlease check if the stepper motor is powered and connected properly.\nIf "
        "so, you may need to reset the motor. "},
    {5, "Stepper motor would exceed its position limit.\nPlease enter a new value."},
    {7, "Stepper motor would exceed its position limit."},
    {8, "Travel exceeds 5 mm but not hit the boundary."},
    {9, "Closed loop controller does not exist."},
    {10, "X piezo is not calibrated, please calibrate."},
    {11, "Y piezo is not calibrated, please calibrate."},
    {12, "Z piezo is not calibrated, please calibrate."},
    {13, "Piezo can not be controlled Properly. Please check if high power supply is turned on and the sensor plug "
         "is connected."},
};

// Shared wording under different numbers: the stepper stage shows it for code 22, the
// stepper-and-piezo panel for code 25.
constexpr std::string_view kMoving = "Motor is moving. Please stop the motor before execute new action.";
constexpr std::string_view kNoPosition = "No position data is available. Please reset the motor.";
constexpr std::string_view kImproperCommunication =
    "Improper communication with the motor controller, please check if the motor controller is on.";

// Holds only what the common table lacks. An entry added here with a common number would replace
// the common text for this panel.
constexpr ErrorText kStepperStageTexts[] = {{2, kNoPosition}, {14, kImproperCommunication}, {22, kMoving}};

constexpr ErrorText kStepperPiezoTexts[] = {
    {2, kNoPosition},
    {14, kImproperCommunication},
    {15, "No response for 60 seconds."},
    {16, "Stepper back 100 um and forward 200 um but can not hit the boundary."},
    {17, "Piezo back and stepper forward 200 um but can not hit the boundary."},
    {18, "File exists, please select from list directory."},
    {19, "File must have a .pz extension."},
    {20, "Not a piezo file."},
    {21, "Closed Loop Controller ADC does not work properly."},
    {22, "X ADS1256 does not work properly."},
    {23, "Y ADS1256 does not work properly."},
    {24, "Z ADS1256 does not work properly."},
    {25, kMoving},
};

// Code 2 is an invalid command here, whereas on the stepper stage and the stepper-and-piezo panel
// it reports a missing position.
constexpr ErrorText kStepperActuatorTexts[] = {
    {2, "Not a valid Command."},
    {18, "File exists, please select from list directory."},
    {19, "File must have a .pz extension."},
    {20, "Not a piezo file."},
    {21, "ADC does not work properly."},
    {22, "X ADC does not work properly."},
    {23, "Y ADC does not work properly."},
    {24, "Z ADC does not work properly."},
};

constexpr ErrorText kMotorPiezoTestTexts[] = {{2, "Not a valid Command."}};

// This panel does not fall back to the common table, so it lists the link failure itself, and its
// code 3 is unrelated to the common code 3.
constexpr ErrorText kZaberTestTexts[] = {
    {1, kLinkFailed},
    {2, "Not a valid Command."},
    {3, "Change maximum extention limit is not allowed."},
    {4, "Stepper motor does not respond.\nPlease check if the stepper motor is powered and connected properly"},
};

constexpr ErrorText kClickCounterTexts[] = {
    {1, kLinkFailed},
    {2, "There is an error in calibration.\nPlease check if motor moves back."},
    {3, "There is an error in calibration.\nMotor should not move forward."},
    {4, "There is an error in calibration.\nReverse limit hit."},
    {5, "There is an error in calibration.\nforward limit hit."},
    {6, "The previous move is not finished. Please wait."},
};

// Also complete in itself: code 9 means a moving motor here, not the missing closed-loop
// controller of the common table.
constexpr ErrorText kStepperBenchTexts[] = {
    {1, kLinkFailed},
    {2, kNoPosition},
    {3, "Gain should not be greater than 1.1 or smaller than 0.9."},
    {4, "Offset should not be grater than 0.1V."},
    {5, "No DAC calibration data is stored."},
    {6, "Can not change baud rate to 115200."},
    {7, "Can not change baud rate to 19200."},
    {8, "Can not open the specified com port. It may be in use."},
    {9, "Motor is moving, execution of command is prohibited."},
    {14, kImproperCommunication},
    {15, "Improper adjusting factor."},
};

// Takes the array by reference so that its length is deduced and tables can grow freely. An empty
// view means that the code is not listed, which the fallback relies on; an entry with an empty
// text would look the same.
template <std::size_t N>
std::string_view Find(const ErrorText (&texts)[N], int code)
{
    for (const ErrorText& entry : texts) {
        if (entry.code == code) {
            return entry.text;
        }
    }
    return {};
}

// Without a default case, a compiler can warn when a new panel is not handled. The last return
// covers values outside the enumeration.
std::string_view PanelText(PositionerPanel panel, int code)
{
    switch (panel) {
    case PositionerPanel::StepperStage: return Find(kStepperStageTexts, code);
    case PositionerPanel::StepperPiezo: return Find(kStepperPiezoTexts, code);
    case PositionerPanel::StepperActuator: return Find(kStepperActuatorTexts, code);
    case PositionerPanel::MotorPiezoTest: return Find(kMotorPiezoTestTexts, code);
    case PositionerPanel::ClickCounter: return Find(kClickCounterTexts, code);
    case PositionerPanel::ZaberTest: return Find(kZaberTestTexts, code);
    case PositionerPanel::StepperBench: return Find(kStepperBenchTexts, code);
    }
    return {};
}

}  // namespace

// For the stepper-and-piezo panel, code 20 is found in its own table, while code 9 is missing
// there and comes from the common one. A panel outside the shared numbering gets an empty text for
// an unlisted code, since a common text could mean something else there.
std::string_view ProbeErrorText(PositionerPanel panel, int code)
{
    const std::string_view own = PanelText(panel, code);
    const bool sharesNumbering = panel == PositionerPanel::StepperStage || panel == PositionerPanel::StepperPiezo ||
                                 panel == PositionerPanel::StepperActuator || panel == PositionerPanel::MotorPiezoTest;
    return own.empty() && sharesNumbering ? Find(kCommonTexts, code) : own;
}

// An unknown code still beeps and opens the box, with an empty text. The view is copied into a
// string for the message call.
void ShowProbeError(PositionerPanel panel, int code)
{
    plat::Ui().Beep(plat::BeepKind::Default);
    plat::ShowMessage("Error", std::string(ProbeErrorText(panel, code)), plat::MessageIcon::Warning);
}

void ShowLimitMessage(int code)
{
    constexpr std::string_view kTexts[] = {"Forward limit hit.", "Reverse limit hit.", "Zero position reached."};
    plat::Ui().Beep(plat::BeepKind::Default);
    // Codes start at 1 and the array at 0, so code 3 picks kTexts[2], the zero position. The range
    // test keeps codes such as 0 or 4 from indexing outside the array; they give an empty text.
    const std::string_view text = code >= 1 && code <= 3 ? kTexts[code - 1] : std::string_view{};
    plat::ShowMessage("Info", std::string(text), plat::MessageIcon::Warning);
}
