#include "view/ReadoutTable.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/Format.h"
#include "view/IzView.h"

namespace {

// A value of a read-out: x or y as a number, x or y in exponent form with 3 decimals, the raw X.
enum class Value { X, Y, XE3, YE3, Raw };

using Test = bool (*)(const ReadoutInput&);

// One line of the table: the techniques it serves, when it applies (none: always), its format and
// values, and whether it replaces the line an earlier row chose (else the first row that applies
// wins).
struct Row {
    std::vector<int> techniques;
    Test applies;
    const char* format;
    std::vector<Value> values;
    bool replaces = false;
};

int Kind(const ReadoutInput& in) { return in.header.plotKind; }

constexpr const char* kCurrent = "E=%.4fV  i=%sA  ";
constexpr const char* kVoltage = "E=%.4fV  V=%.4fV  ";
constexpr const char* kPotentialFrequency = "E=%.4fV  dF=%.2fHz  ";
constexpr const char* kPotentialMass = "E=%.4fV  dM=%.3eg  ";
constexpr const char* kPotentialResistance = "E=%.4fV  dR=%.1f Ohm  ";
constexpr const char* kTimeFrequency = "t=%.2fs  dF=%.2fHz  ";
constexpr const char* kTimeMass = "t=%.2fs  dM=%.3eg  ";
constexpr const char* kTimeResistance = "t=%.2fs  dR=%.1f Ohm  ";
constexpr const char* kTimeCurrent = "t=%.2fs  i=%sA  ";
constexpr const char* kTimePotential = "t=%ss  E=%.4fV  ";

const std::vector<Value> kXY{Value::X, Value::Y};
const std::vector<Value> kXYE{Value::X, Value::YE3};
const std::vector<Value> kXEYE{Value::XE3, Value::YE3};
const std::vector<Value> kXEY{Value::XE3, Value::Y};

bool IsEvenKind(int kind) { return kind >= 0 && kind <= 12 && kind % 2 == 0; }
bool IsOddKind(int kind) { return kind >= 1 && kind <= 13 && kind % 2 == 1; }

const std::vector<Row>& Rows()
{
    static const std::vector<Row> rows = {
        // Cyclic voltammetry.
        {{0}, [](const ReadoutInput& in) { return (!in.header.auxInputOn && !in.header.qcmOn) || in.header.dualChannelData != 0; }, kCurrent, kXYE},
        {{0}, [](const ReadoutInput& in) { return in.header.auxInputOn != 0; }, kVoltage, kXY},
        {{0}, [](const ReadoutInput& in) { return in.header.qcmOn && in.header.plotData2 == 2; }, kPotentialFrequency, kXY, true},
        {{0}, [](const ReadoutInput& in) { return in.header.qcmOn && in.header.plotData2 == 3; }, kPotentialMass, kXY, true},
        {{0}, [](const ReadoutInput& in) { return in.header.qcmOn && in.header.plotData2 == 8; }, kPotentialResistance, kXY, true},
        // Linear sweep voltammetry.
        {{1}, [](const ReadoutInput& in) { return in.header.dualChannelData != 0; }, kCurrent, kXYE},
        {{1}, [](const ReadoutInput& in) { return in.header.auxInputOn != 0; }, kVoltage, kXY},
        {{1}, [](const ReadoutInput& in) { return in.header.qcmOn && in.header.plotData2 == 2; }, kPotentialFrequency, kXY},
        {{1}, [](const ReadoutInput& in) { return in.header.qcmOn && in.header.plotData2 == 3; }, kPotentialMass, kXY},
        {{1}, [](const ReadoutInput& in) { return in.header.qcmOn && in.header.plotData2 == 8; }, kPotentialResistance, kXY},
        {{1}, [](const ReadoutInput& in) { return !in.header.qcmOn && in.header.plotData2 == 3; }, "E=%.4fV  P=%.4eW  ", kXY},
        {{1}, [](const ReadoutInput& in) { return !in.header.qcmOn; }, kCurrent, kXYE},
        // Tafel plot.
        {{3}, [](const ReadoutInput& in) { return Kind(in) == 0; }, "E=%.4fV  log(i/A)=%.4f  ", kXY},
        {{3}, [](const ReadoutInput& in) { return Kind(in) == 1; }, "log(i/A)=%.4f  E=%.4fV  ", kXY},
        {{3}, [](const ReadoutInput& in) { return Kind(in) == 2; }, kCurrent, kXYE},
        // Chronoamperometry.
        {{4}, [](const ReadoutInput& in) { return Kind(in) == 0; }, "t=%ss  i=%sA  ", kXEYE},
        {{4}, [](const ReadoutInput& in) { return Kind(in) == 1; }, "x=%s  i=%sA  ", kXEYE},
        {{4}, [](const ReadoutInput& in) { return Kind(in) == 2 && in.header.auxInputOn; }, "t=%.2fs  V=%.4fV  ", kXY},
        {{4}, [](const ReadoutInput& in) { return Kind(in) == 2 && in.header.qcmOn; }, kTimeFrequency, kXY, true},
        {{4}, [](const ReadoutInput& in) { return Kind(in) == 3 && in.header.qcmOn; }, kTimeMass, kXY},
        {{4}, [](const ReadoutInput& in) { return Kind(in) == 6; }, kTimeResistance, kXY},
        // Chronocoulometry.
        {{5}, [](const ReadoutInput& in) { return Kind(in) == 0; }, "t=%ss  Q=%sC  ", kXEYE},
        {{5}, [](const ReadoutInput& in) { return Kind(in) == 1; }, "x=%s  Q=%sC  ", kXEYE},
        // A.C. voltammetry.
        {{9}, [](const ReadoutInput& in) { return Kind(in) == 0 || Kind(in) == 1; }, kCurrent, kXYE},
        {{9}, [](const ReadoutInput& in) { return Kind(in) == 2; }, "E=%.4fV  Phase=%.1f Degree  ", kXY},
        {{9}, [](const ReadoutInput& in) { return Kind(in) == 3; }, "E=%.4fV  Cap=%sF  ", kXYE},
        {{9}, [](const ReadoutInput& in) { return Kind(in) == 4; }, "E=%.4fV  R=%sOhm  ", kXYE},
        // Amperometric i-t and its relatives.
        {{11, 38, 44}, [](const ReadoutInput& in) { return Kind(in) == 0 && in.x < 1.0f; }, "t=%.5es  i=%sA  ", kXYE},
        {{11, 38, 44}, [](const ReadoutInput& in) { return Kind(in) == 0; }, "t=%.3fs  i=%sA  ", kXYE},
        {{11, 38, 44}, [](const ReadoutInput& in) { return Kind(in) == 1 && in.header.auxInputOn; }, "t=%.2fs  V=%.4fV  ", kXY},
        {{11, 38, 44}, [](const ReadoutInput& in) { return Kind(in) == 1; }, "t=%.2fs  Q=%.3eC  ", kXY},
        {{11, 38, 44}, [](const ReadoutInput& in) { return Kind(in) == 2 && in.header.qcmOn; }, kTimeFrequency, kXY},
        {{11, 38, 44}, [](const ReadoutInput& in) { return Kind(in) == 3 && in.header.qcmOn; }, kTimeMass, kXY},
        {{11, 38, 44}, [](const ReadoutInput& in) { return Kind(in) == 8; }, kTimeResistance, kXY},
        // Bulk electrolysis.
        {{12}, [](const ReadoutInput& in) { return Kind(in) == 0; }, "t=%.2fs  Q=%sC  ", kXYE},
        {{12}, [](const ReadoutInput& in) { return Kind(in) == 1; }, kTimeCurrent, kXYE},
        {{12}, [](const ReadoutInput& in) { return Kind(in) == 2; }, "t=%.2fs  log i/A=%.4f  ", kXY},
        // Impedance: with the cursor lock the Nyquist plot shows the snapped point's frequency.
        {{14}, nullptr, "x=%s  y=%s  ", kXEYE},
        {{14}, [](const ReadoutInput& in) { return in.cursorLock && Kind(in) == 0; }, "Freq=%.3e  Z\"=%s  Z'=%s  ", {Value::Raw, Value::YE3, Value::XE3}, true},
        // Chronopotentiometry.
        {{15}, nullptr, kTimePotential, kXEY},
        {{15}, [](const ReadoutInput& in) { return in.setup.qcmOn && Kind(in) == 6; }, kTimeFrequency, kXY, true},
        {{15}, [](const ReadoutInput& in) { return in.setup.qcmOn && Kind(in) == 7; }, kTimeMass, kXY, true},
        {{15}, [](const ReadoutInput& in) { return in.setup.qcmOn && Kind(in) == 10; }, kTimeResistance, kXY, true},
        // Potentiometric stripping and open circuit potential.
        {{16, 26}, [](const ReadoutInput& in) { return Kind(in) == 0; }, kTimePotential, kXEY},
        {{16, 26}, [](const ReadoutInput& in) { return Kind(in) == 1; }, "dE/dt=%s  t=%ss  ", kXEYE},
        {{16, 26}, [](const ReadoutInput& in) { return Kind(in) == 2; }, "E=%.4fV  dt/dE=%s  ", kXYE},
        {{16, 26}, [](const ReadoutInput& in) { return Kind(in) == 3; }, kTimeFrequency, kXY},
        {{16, 26}, [](const ReadoutInput& in) { return Kind(in) == 4; }, kTimeMass, kXY},
        {{16, 26}, [](const ReadoutInput& in) { return Kind(in) == 7 && in.setup.qcmOn; }, kTimeResistance, kXY},
        {{17}, nullptr, "t=%.0fs  y=%s  ", kXYE},
        {{18, 20, 33}, nullptr, kTimeCurrent, kXYE},
        {{19}, [](const ReadoutInput& in) { return in.header.incrE != 0.0f; }, kCurrent, kXYE},
        {{19}, nullptr, kTimeCurrent, kXYE},
        {{21, 32, 43}, nullptr, kTimePotential, kXEY},
        {{24}, nullptr, "d=%.4fum  i=%sA  ", kXYE},
        // Scanning-probe approach curves by the probe mode of the set-up.
        {{25}, [](const ReadoutInput& in) { return in.setup.secmMode == 0; }, "dist=%.4fum  i=%sA  ", kXYE},
        {{25}, [](const ReadoutInput& in) { return in.setup.secmMode == 1; }, "dist=%.4fum  E=%sV  ", kXYE},
        {{25}, [](const ReadoutInput& in) { return in.setup.secmMode == 2; }, "dist=%.4fum  H=%sum  ", kXYE},
        {{25}, [](const ReadoutInput& in) { return in.setup.secmMode == 3; }, "dist=%.4fum  y=%s  ", kXYE},
        {{25}, [](const ReadoutInput& in) { return in.setup.secmMode == 4 && Kind(in) == 0; }, "dist=%.4fum  Height=%sum  ", kXYE},
        {{25}, [](const ReadoutInput& in) { return in.setup.secmMode == 4 && Kind(in) == 1; }, "dist=%.4fum  i=%sA  ", kXYE},
        // Sweep-step functions: potential kinds even, time kinds odd.
        {{27}, [](const ReadoutInput& in) { return IsEvenKind(Kind(in)) && in.graphData2 == 1; }, "E=%.4fV  V=%sV  ", kXYE},
        {{27}, [](const ReadoutInput& in) { return IsEvenKind(Kind(in)); }, kCurrent, kXYE},
        {{27}, [](const ReadoutInput& in) { return IsOddKind(Kind(in)) && in.graphData2 == 1; }, "t=%ss  V=%sV  ", kXEYE},
        {{27}, [](const ReadoutInput& in) { return IsOddKind(Kind(in)); }, "t=%ss  i=%sA  ", kXEYE},
        {{28}, nullptr, "E=%.4fV  y=%s  ", kXYE},
        // Microbalance.
        {{30}, [](const ReadoutInput& in) { return Kind(in) == 0; }, kTimeFrequency, kXY},
        {{30}, [](const ReadoutInput& in) { return Kind(in) == 1; }, kTimeMass, kXY},
        {{30}, [](const ReadoutInput& in) { return Kind(in) == 2; }, kTimeResistance, kXY},
        // Electrochemical noise by its recorded signals.
        {{37}, [](const ReadoutInput& in) { return in.header.ecnMode == 0 && Kind(in) == 0; }, kTimeCurrent, kXYE},
        {{37}, [](const ReadoutInput& in) { return in.header.ecnMode == 0 && Kind(in) == 1; }, "log Freq=%.2f  Log i=%s  ", kXYE},
        {{37}, [](const ReadoutInput& in) { return in.header.ecnMode == 1 && Kind(in) == 0; }, "t=%.2fs  E=%sV  ", kXYE},
        {{37}, [](const ReadoutInput& in) { return in.header.ecnMode == 1 && Kind(in) == 1; }, "log Freq=%.2f  Log E=%s  ", kXYE},
        {{37}, [](const ReadoutInput& in) { return in.header.ecnMode == 2 && Kind(in) == 0; }, kTimeCurrent, kXYE},
        {{37}, [](const ReadoutInput& in) { return in.header.ecnMode == 2 && Kind(in) == 1; }, "t=%.2fs  E=%sV  ", kXYE},
        {{37}, [](const ReadoutInput& in) { return in.header.ecnMode == 2 && Kind(in) == 3; }, "log Freq=%.2f  Log i=%s  ", kXYE},
        {{37}, [](const ReadoutInput& in) { return in.header.ecnMode == 2 && Kind(in) == 4; }, "log Freq=%.2f  Log E=%s  ", kXYE},
        {{37}, [](const ReadoutInput& in) { return in.header.ecnMode == 2 && Kind(in) == 5; }, "log Freq=%.2f  Log Z=%s  ", kXYE},
        {{39}, [](const ReadoutInput& in) { return Kind(in) == 0 && in.setup.secmScanDir == 0; }, "E=%.3fV  i=%sA  ", kXYE},
        {{39}, [](const ReadoutInput& in) { return Kind(in) == 0 && in.setup.secmScanDir == 1; }, "t=%.3fs  i=%sA  ", kXYE},
        {{39}, [](const ReadoutInput& in) { return Kind(in) == 1 && in.setup.plotData2 == 0; }, "E=%.3fV  i=%sA  ", kXYE},
        {{39}, [](const ReadoutInput& in) { return Kind(in) == 1 && in.setup.plotData2 == 1; }, "t=%.3fs  i=%sA  ", kXYE},
        {{40}, [](const ReadoutInput& in) { return Kind(in) == 0; }, "Time=%.1fs  Distance=%.2fum  ", kXY},
        {{40}, [](const ReadoutInput& in) { return Kind(in) == 1; }, "Time=%.1fs  Voltage=%.6fV  ", kXY},
    };
    return rows;
}

bool Serves(const Row& row, int technique)
{
    return std::find(row.techniques.begin(), row.techniques.end(), technique) != row.techniques.end();
}

// The format with each conversion filled from its value in turn: numbers by their own
// conversion, the exponent forms as text.
std::string Fill(const char* format, const std::vector<Value>& values, const ReadoutInput& in)
{
    std::string text;
    std::size_t next = 0;
    for (const char* at = format; *at != '\0'; ++at) {
        if (*at != '%') {
            text += *at;
            continue;
        }
        const char* end = at + 1;
        while (*end != '\0' && std::string_view("sfeg").find(*end) == std::string_view::npos) {
            ++end;
        }
        const std::string conversion(at, end + 1);
        const Value value = next < values.size() ? values[next++] : Value::X;
        switch (value) {
        case Value::X: text += plat::Format(conversion.c_str(), static_cast<double>(in.x)); break;
        case Value::Y: text += plat::Format(conversion.c_str(), static_cast<double>(in.y)); break;
        case Value::Raw: text += plat::Format(conversion.c_str(), static_cast<double>(in.raw)); break;
        case Value::XE3: text += CIzView::ExponentText(in.x, 3); break;
        case Value::YE3: text += CIzView::ExponentText(in.y, 3); break;
        }
        at = end;
    }
    return text;
}

}  // namespace

std::string ReadoutText(const ReadoutInput& in)
{
    if (in.derivedPlot) {
        return Fill("X=%s  Y=%s  ", {Value::XE3, Value::YE3}, in);
    }
    const int technique = in.header.technique;
    const std::vector<Row>& rows = Rows();
    const bool listed = std::any_of(rows.begin(), rows.end(), [&](const Row& row) { return Serves(row, technique); });
    if (!listed) {
        return Fill(kCurrent, kXYE, in);
    }
    const Row* chosen = nullptr;
    for (const Row& row : rows) {
        if (Serves(row, technique) && (chosen == nullptr || row.replaces) && (row.applies == nullptr || row.applies(in))) {
            chosen = &row;
        }
    }
    return chosen != nullptr ? Fill(chosen->format, chosen->values, in) : std::string();
}
