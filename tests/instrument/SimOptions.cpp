/*
 * Turns command-line arguments into the options of the simulated instrument. Two tables hold what
 * is known: options with a value after "=", whose setters convert, store and judge it, and plain
 * switches. The arguments are applied in order to one set of defaults, so a later one overrides an
 * earlier one, and the first that is unknown or refused ends the parse with an error and no
 * options.
 */
#include "tests/instrument/SimOptions.h"

#include <array>
#include <functional>
#include <map>

#include "link/ModelCatalog.h"
#include "platform/Parse.h"

namespace {

using Setter = std::function<bool(SimOptions&, const std::string&)>;

// On failure `value` keeps what it held.
bool ParseNumber(const std::string& text, double& value)
{
    const std::optional<double> parsed = plat::ParseReal(text);
    if (!parsed) {
        return false;
    }
    value = *parsed;
    return true;
}

// Reads through a double, so a fraction is cut off: "2.7" gives 2. Negative numbers are refused,
// and the upper limit of 2e9 keeps the result within a signed 32-bit integer; any tighter limit,
// such as 255 for a byte, is the caller's to check.
template <typename Integer>
bool ParseWhole(const std::string& text, Integer& value)
{
    double number = 0.0;
    if (!ParseNumber(text, number) || number < 0.0 || number > 2e9) {
        return false;
    }
    value = static_cast<Integer>(number);
    return true;
}

// Numbers separated by commas, as many as `values` holds.
template <std::size_t Count>
bool ParseNumbers(const std::string& text, std::array<double, Count>& values)
{
    // A comma must follow each number but the last. For three values, "1,2" fails at the second,
    // which has no comma after it, and "1,2,3,4" fails at the third, which has one. Values read
    // before a failure stay written.
    std::size_t start = 0;
    for (std::size_t k = 0; k < Count; ++k) {
        const std::size_t comma = text.find(',', start);
        if ((comma == std::string::npos) != (k + 1 == Count) ||
            !ParseNumber(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start), values[k])) {
            return false;
        }
        // After the last number this wraps round to 0, which does no harm as the loop ends there.
        start = comma + 1;
    }
    return true;
}

// Checks for six digits but not for a real month or day. ReplyInformation sends one byte per
// character and may subtract '0' from it, so neither another length nor another character may
// pass.
bool ParseDate(const std::string& text, std::string& date)
{
    if (text.size() != 6 || text.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    date = text;
    return true;
}

// Each setter returns false to refuse its value. Many store first and check afterwards, which is
// fine because ParseSimOptions then discards the whole set. A new option needs only a new row.
const std::map<std::string, Setter> kValueOptions = {
    {"--stage-type", [](SimOptions& o, const std::string& v) { return ParseWhole(v, o.stage.stageType) && o.stage.stageType <= 2; }},
    {"--piezo-records", [](SimOptions& o, const std::string& v) {
         std::array<double, 3> values{};
         // The first two numbers must fit 24 bits and the third 16 bits, as the record gives them
         // three, three and two bytes. The check comes before the casts, since converting an
         // out-of-range double to an integer is undefined.
         if (!ParseNumbers(v, values) || values[0] < 0 || values[1] < 0 || values[0] > 16777215 ||
             values[1] > 16777215 || values[2] < 0 || values[2] > 65535) {
             return false;
         }
         const auto low = static_cast<std::uint32_t>(values[0]);
         const auto high = static_cast<std::uint32_t>(values[1]);
         const auto range = static_cast<std::uint32_t>(values[2]);
         // Each number is laid down low byte first: "1000,2000,300" becomes E8 03 00, D0 07 00, 2C
         // 01.
         const SimStage::Record record{static_cast<std::uint8_t>(low), static_cast<std::uint8_t>(low >> 8),
                                       static_cast<std::uint8_t>(low >> 16), static_cast<std::uint8_t>(high),
                                       static_cast<std::uint8_t>(high >> 8), static_cast<std::uint8_t>(high >> 16),
                                       static_cast<std::uint8_t>(range), static_cast<std::uint8_t>(range >> 8)};
         // All three records get the same content.
         o.stage.flash = {record, record, record};
         return true;
     }},
    {"--stage-start", [](SimOptions& o, const std::string& v) {
         // A stage given a start position counts as homed already.
         o.stage.homed = true;
         return ParseNumbers(v, o.stage.startUm);
     }},
    {"--model", [](SimOptions& o, const std::string& v) { return ParseWhole(v, o.model); }},
    {"--actuator-start", [](SimOptions& o, const std::string& v) { return ParseNumbers(v, o.actuatorStage.actuators.startUm); }},
    {"--inchworm-currents", [](SimOptions& o, const std::string& v) {
         std::array<double, 2> amps{};
         if (!ParseNumbers(v, amps)) {
             return false;
         }
         o.inchwormStage.probeCurrent = static_cast<float>(amps[0]);
         o.inchwormStage.substrateCurrent = static_cast<float>(amps[1]);
         return true;
     }},
    {"--cell", [](SimOptions& o, const std::string& v) { o.cell.kind = v; return MakeCellModel(o.cell) != nullptr; }},
    {"--resistance", [](SimOptions& o, const std::string& v) { return ParseNumber(v, o.cell.resistanceOhms); }},
    {"--e0", [](SimOptions& o, const std::string& v) { return ParseNumber(v, o.cell.formalPotential); }},
    {"--concentration", [](SimOptions& o, const std::string& v) { return ParseNumber(v, o.cell.concentration); }},
    {"--reduced", [](SimOptions& o, const std::string& v) { return ParseNumber(v, o.cell.reducedConcentration) && o.cell.reducedConcentration >= 0; }},
    {"--diffusion", [](SimOptions& o, const std::string& v) { return ParseNumber(v, o.cell.diffusion) && o.cell.diffusion > 0; }},
    {"--area", [](SimOptions& o, const std::string& v) { return ParseNumber(v, o.cell.area); }},
    {"--rest-potential", [](SimOptions& o, const std::string& v) { return ParseNumber(v, o.cell.restPotential); }},
    {"--time-scale", [](SimOptions& o, const std::string& v) { return ParseNumber(v, o.timeScale) && o.timeScale > 0; }},
    {"--log", [](SimOptions& o, const std::string& v) { o.logPath = v; return !v.empty(); }},
    {"--version", [](SimOptions& o, const std::string& v) { return ParseWhole(v, o.versionByte) && o.versionByte < 256; }},
    {"--multiplexer", [](SimOptions& o, const std::string& v) {
         o.multiplexer = v;
         return v == "attached" || v == "none" || v == "silent";
     }},
    {"--trigger-after", [](SimOptions& o, const std::string& v) {
         // Read into a local first, because the optional stays empty until a valid time is known,
         // and empty means that no trigger comes.
         double seconds = 0.0;
         if (!ParseNumber(v, seconds) || seconds < 0.0) {
             return false;
         }
         o.triggerAfterSeconds = seconds;
         return true;
     }},
    {"--info", [](SimOptions& o, const std::string& v) { o.info = v; o.info.resize(16, ' '); return true; }},
    {"--firmware-version", [](SimOptions& o, const std::string& v) {
         // ReplyInformation sends the version as two bytes, hence the limit of 65535.
         int version = 0;
         if (!ParseWhole(v, version) || version > 65535) {
             return false;
         }
         o.firmwareVersion = version;
         return true;
     }},
    {"--firmware-date", [](SimOptions& o, const std::string& v) { return ParseDate(v, o.firmwareDate); }},
    {"--presence-byte", [](SimOptions& o, const std::string& v) {
         int byte = 0;
         if (!ParseWhole(v, byte) || byte > 255) {
             return false;
         }
         o.presenceByte = static_cast<std::uint8_t>(byte);
         return true;
     }},
    {"--ir-cell", [](SimOptions& o, const std::string& v) {
         // Resistance first, then capacitance: "100,0.000001" is 100 ohms and 1 microfarad. Zero
         // is refused for both.
         std::array<double, 2> values{};
         if (!ParseNumbers(v, values) || values[0] <= 0.0 || values[1] <= 0.0) {
             return false;
         }
         o.irCell.ruOhms = values[0];
         o.irCell.cdlFarads = values[1];
         return true;
     }},
    {"--ir-shunt", [](SimOptions& o, const std::string& v) { return ParseNumber(v, o.irCell.rpOhms) && o.irCell.rpOhms > 0; }},
    {"--ir-threshold", [](SimOptions& o, const std::string& v) { return ParseNumber(v, o.irCell.threshold); }},
    {"--adc-offsets", [](SimOptions& o, const std::string& v) { return ParseNumbers(v, o.analog.offsets); }},
    {"--adc-gains", [](SimOptions& o, const std::string& v) { return ParseNumbers(v, o.analog.gains); }},
    {"--scale-errors", [](SimOptions& o, const std::string& v) { return ParseNumbers(v, o.analog.scaleErrors); }},
    {"--calibration-file", [](SimOptions& o, const std::string& v) { o.calibrationFile = v; return !v.empty(); }},
    {"--garbage", [](SimOptions& o, const std::string& v) { return ParseWhole(v, o.garbageBytes); }},
    {"--cut-after", [](SimOptions& o, const std::string& v) {
         // The cut comes when more points than this are made, so 0 cuts as soon as a scan has its
         // first point.
         std::int64_t points = 0;
         if (!ParseWhole(v, points)) {
             return false;
         }
         o.cutAfterPoints = points;
         return true;
     }},
    {"--start-late", [](SimOptions& o, const std::string& v) { return ParseNumber(v, o.startLateSeconds) && o.startLateSeconds >= 0.0; }},
    {"--cut-in-scan", [](SimOptions& o, const std::string& v) { return ParseWhole(v, o.cutInScan) && o.cutInScan >= 1; }},
    {"--silent-after", [](SimOptions& o, const std::string& v) {
         // Both 0 and 1 silence the instrument from the first command frame on, since the frame is
         // counted before the test.
         int frames = 0;
         if (!ParseWhole(v, frames)) {
             return false;
         }
         o.silentAfterFrames = frames;
         return true;
     }},
    {"--calibration-fault", [](SimOptions& o, const std::string& v) {
         // The number picks the step of a calibration write that goes wrong; see
         // ReceiveCalibrationByte. Leaving the option out is the way to have no fault, as 0 is
         // refused.
         return ParseWhole(v, o.calibrationFault) && o.calibrationFault >= 1 && o.calibrationFault <= 6;
     }},
};

// Matched against the whole argument, so "--silent=1" is not a switch and is reported as a bad
// option.
const std::map<std::string, std::function<void(SimOptions&)>> kSwitches = {
    {"--silent", [](SimOptions& o) { o.silent = true; }},
    {"--inchworm", [](SimOptions& o) { o.inchworm = true; }},
    {"--actuators", [](SimOptions& o) { o.actuators = true; }},
    {"--no-ack", [](SimOptions& o) { o.noAck = true; }},
    {"--log-states", [](SimOptions& o) { o.logStates = true; }},
    {"--log-line-speed", [](SimOptions& o) { o.logLineSpeed = true; }},
    {"--log-point-times", [](SimOptions& o) { o.logPointTimes = true; }},
    {"--erased-calibration", [](SimOptions& o) { o.erasedCalibration = true; }},
    {"--open-reference", [](SimOptions& o) { o.openReference = true; }},
};

}  // namespace

// `error` is written only on failure, when the result is empty. Without arguments the defaults
// come back with the model set here.
std::optional<SimOptions> ParseSimOptions(const std::vector<std::string>& arguments, std::string& error)
{
    SimOptions options;
    options.model = ModelCatalog::kModelWu;
    for (const std::string& argument : arguments) {
        if (const auto toggle = kSwitches.find(argument); toggle != kSwitches.end()) {
            toggle->second(options);
            continue;
        }
        // Split at the first "=", so a value may contain more of them: "--log=a=b" gives the path
        // "a=b".
        const std::size_t equals = argument.find('=');
        const auto setter = kValueOptions.find(argument.substr(0, equals));
        // The order of the tests matters: the setter may be called only once the "=" and the table
        // row are known to exist. "--model" alone finds its row but is refused for the missing
        // "=".
        if (equals == std::string::npos || setter == kValueOptions.end() ||
            !setter->second(options, argument.substr(equals + 1))) {
            error = "bad option: " + argument;
            return std::nullopt;
        }
    }
    return options;
}
