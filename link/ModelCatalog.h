#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The instrument family as the link sees it: the bytes of the link handshake and of the boot
// loader, and the models with their handshake codes, series, titles and the named model classes.
// These values are fixed here once; the program's link code and the simulated instrument both
// read them, so a change here changes both ends of the wire.
//
// Wire bytes
//   Sync byte 0xA5: the program sends it to open a handshake; the instrument echoes it. It lies
//   above every command code (0..145), so an idle instrument never takes it for a command.
//   Acknowledge byte 0x06: the instrument's answer to a model code it accepts.
//   Model code: one byte per series (table below), sent after the echo. An instrument
//   acknowledges only the code of its own model's series. A model number missing from the table
//   sends kDefaultModelCode, which no instrument acknowledges.
//   Codes avoid the control bytes 17, 18, 19 and 27, which an instrument acts on outside frames.
//
// Models (355 model numbers; several share a code)
//   series  numbers   code  title kind                                      edition  resync
//   Zo      100..122  0x30  Electrochemical Analyzer                        A        yes
//   Zo      123..159  0x30  Electrochemical Analyzer                        A        no
//   Zo      160..199  0x31  Electrochemical Workstation                     B        no
//   Yu      200..259  0x32  Bipotentiostat                                  A        no
//   Ki      300..349  0x33  Electrochemical Workstation                     C        no
//   Ka      400..429  0x34  Electrochemical Quartz Crystal Microbalance     A        no
//   Ke      500       0x35  Electrochemical Detector                        A        no
//   Ku      600..649  0x36  Scanning Electrochemical Microscope             B        no
//   Bt      700..739  0x37  Battery Tester                                  A        no
//   Pu      800..821  0x38  Pulse Polarograph                               A        no
//   Ja      900       0x39  Electrochemical Analyzer                        J        no
//   Fx      999       0x3F  (factory test fixture: no title)                -        no
//   The model-title table therefore holds 354 titles, the resynchronisation table 23 models
//   (with the same codes as the handshake table). A title reads "ZOV", the number, the edition
//   letter, a space and the kind: "ZOV100A Electrochemical Analyzer".
//
// Named models and model classes
//   Model Wu 100 (a fresh link object's model; also the document's default), the pulse-only
//   model 800, the no-stirrer model 500 (the basic model of series Ke), the rotating-disk models
//   170 and 171, the model Ja 900, the eight-DAC model Ze 180 (bench panel of its DAC
//   calibration), the closed-loop positioner model Yi 190.
//
// Positioner models (the stage panels present them in the handshake; they are not models a user
// types, so they stay out of the series table, its counts and its titles)
//   number  code  presented by
//   960     0x3A  the stepper stage, click-counter, stepper-actuator, test and bench panels
//   961     0x3B  the stepper-and-piezo stage panel
//   962     0x3C  the Zaber test panel
//   963     0x3D  the closed-loop piezo controller of the stepper-actuator panel
//   The piezo controller's FLASH is written through the same guarded exchange as the calibration
//   memory (guard bytes below, then the ready byte 1); it sends nothing once the record is stored.
//
// Boot loader (firmware download)
//   Probe bytes 0x55, 0xAA, 0x33, 0xCC, each echoed by the boot loader; then its ready byte 0x52.
//   The image that follows is not answered.
//
// Calibration memory
//   A write (command 111) opens with the guard bytes 0x69, 0x96, 0x5A, 0xC3, each echoed; then the
//   instrument sends 1 when ready, takes the data and sends 1 again once they are stored.
//   The information reply (command 62) carries the firmware date as six digit values 0..9.
namespace ModelCatalog {

// Control bytes outside frames (fixed by the protocol).
inline constexpr std::uint8_t kXon = 17;
inline constexpr std::uint8_t kReverse = 18;
inline constexpr std::uint8_t kXoff = 19;
inline constexpr std::uint8_t kEscape = 27;

// Handshake.
inline constexpr std::uint8_t kSyncByte = 0xA5;
inline constexpr std::uint8_t kAcknowledgeByte = 0x06;

// Command 66, the step functions: positions of its 20 data words. Values are bipolar DAC codes
// (32768 at 0; a current in A maps like a potential in V); times are milliseconds and the step
// count a number, each as two words, low word first. The instrument holds the start value for the
// hold time, then steps to value 1 for time 1 on odd steps and to value 2 for time 2 on even
// steps, and keeps the last value until the escape byte. The other words are 0.
namespace StepFunctionWord {
inline constexpr std::size_t kStartCode = 0;
inline constexpr std::size_t kHoldMs = 1;
inline constexpr std::size_t kTime1Ms = 5;
inline constexpr std::size_t kTime2Ms = 7;
inline constexpr std::size_t kSteps = 9;
inline constexpr std::size_t kGalvanostatic = 11;
inline constexpr std::size_t kValue1Code = 12;
inline constexpr std::size_t kValue2Code = 13;
inline constexpr std::size_t kCount = 20;
}  // namespace StepFunctionWord
inline constexpr std::uint8_t kDefaultModelCode = 0x3E;

// Boot loader.
inline constexpr std::array<std::uint8_t, 4> kBootProbeBytes{0x55, 0xAA, 0x33, 0xCC};
inline constexpr std::uint8_t kBootReadyByte = 0x52;

// Calibration memory.
inline constexpr std::array<std::uint8_t, 4> kCalibrationGuardBytes{0x69, 0x96, 0x5A, 0xC3};
inline constexpr std::uint8_t kCalibrationReadyByte = 1;
inline constexpr bool kInformationDateAsAsciiDigits = false;

// Named models.
inline constexpr std::int32_t kModelWu = 100;
inline constexpr std::int32_t kModelZe = 180;
inline constexpr std::int32_t kModelYi = 190;
// Positioner models.
inline constexpr std::int32_t kStageModel = 960;
inline constexpr std::int32_t kStepperPiezoModel = 961;
inline constexpr std::int32_t kZaberTestModel = 962;
inline constexpr std::int32_t kClosedLoopPiezoModel = 963;
inline constexpr std::int32_t kPulseOnlyModel = 800;
inline constexpr std::int32_t kNoStirrerModel = 500;
inline constexpr std::array<std::int32_t, 2> kRotatingDiskModels{170, 171};
inline constexpr std::int32_t kModelJa = 900;
inline constexpr std::int32_t kBasicModelKe = 500;  // the basic model of series Ke
// Default models carried by the parameter sets of the other series. Series Ko has no row in the
// handshake table: its set carries a number outside every row, which no instrument acknowledges.
inline constexpr std::int32_t kParamSetModelZo = 100;
inline constexpr std::int32_t kParamSetModelKo = 260;
inline constexpr std::int32_t kParamSetModelKu = 600;  // the first model of the Ku row
// Series Zi, ZiA and ZiB have no row either; their sets carry one number outside every row.
inline constexpr std::int32_t kParamSetModelZi = 270;
// Series Ya has no row either; the sets of series Ze and ZeA carry one of its numbers. Zu and Wa
// carry a model of the family.
inline constexpr std::int32_t kParamSetModelYa = 270;
inline constexpr std::int32_t kParamSetModelFamily = kModelWu;
inline constexpr std::int32_t kParamSetModelKa = 400;
inline constexpr std::int32_t kParamSetModelKaA = 410;
inline constexpr std::int32_t kParamSetModelKaB = 420;
inline constexpr std::int32_t kParamSetModelKeA = 500;
inline constexpr std::int32_t kParamSetModelKuCD = kModelYi;  // series Ku C and Ku D: the Yi model
// Range of model numbers a user may type.
inline constexpr std::int32_t kLowestModel = 100;
inline constexpr std::int32_t kHighestModel = 999;

// One row of the model table: a run of consecutive model numbers that share everything.
struct SeriesRow {
    std::string_view series;
    std::int32_t first;
    std::int32_t last;
    std::uint8_t code;
    std::string_view kind;  // empty: the models have no title
    char edition;
    bool resync;            // in the resynchronisation table
};

std::span<const SeriesRow> Rows();

// Number of model numbers in the handshake table, in the title table, in the resync table.
std::int32_t ModelCount();
std::int32_t TitleCount();
std::int32_t ResyncCount();

bool IsKnownModel(std::int32_t model);
// One of the positioner models above.
bool IsPositionerModel(std::int32_t model);
// The handshake code of a model; kDefaultModelCode for a number the table lacks.
std::uint8_t HandshakeCode(std::int32_t model);
// The resynchronisation code of a model, or none (no model byte is sent then).
std::optional<std::uint8_t> ResyncCode(std::int32_t model);
// Series designation ("Zo", "Ka", ...), empty for an unknown number.
std::string_view SeriesOf(std::int32_t model);
// "ZOV100A Electrochemical Analyzer"; empty when the model has no title.
std::string Title(std::int32_t model);

bool IsPulseOnlyModel(std::int32_t model);
bool IsNoStirrerModel(std::int32_t model);
bool IsRotatingDiskModel(std::int32_t model);

// Models of series Ki (300..349) carried by the parameter sets of series Ki, KiA, KiB and KiC.
inline constexpr std::int32_t kParamSetModelKi = 300;
inline constexpr std::int32_t kParamSetModelKiA = 310;
inline constexpr std::int32_t kParamSetModelKiB = 320;
inline constexpr std::int32_t kParamSetModelKiC = 330;

// Series Za C and Za D: their sets route the scanning-probe techniques by the attached model of
// series Yi, the base model (their default) or models B and C.
inline constexpr std::int32_t kParamSetModelZaCD = kModelYi;
inline constexpr std::int32_t kModelYiB = 191;
inline constexpr std::int32_t kModelYiC = 192;
// Series Ko A and Ko B carry the Ko number above; two models of series Ko (numbers outside every
// row, like it) strip with a set current.
inline constexpr std::array<std::int32_t, 2> kKoStrippingCurrentModels{261, 262};

}  // namespace ModelCatalog
