// The column titles of the numeric data: groups of techniques, each a list of cases tested in order.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/TextExportService.h"
#include "files/ListData.h"
#include "platform/Format.h"

namespace {

enum class When : std::uint8_t {
    QcmWithResistance, Qcm, Aux, Dual, MultiCurrent, FourCurrent, Battery, TimeAndAux, Time, Charge, TwoCurrents,
    PotentialSteps, Otherwise,
};

struct Title {
    const char* text;
    bool chargeOnly = false;  // present only with the Charge option
};

struct TitleCase {
    When when;
    std::vector<Title> titles;
};

enum class Extra : std::uint8_t { None, Time, AcPlotKind, StepChannels, LastLine };

struct TitleGroup {
    std::vector<std::int32_t> techniques;
    std::vector<TitleCase> cases;
    Extra extra = Extra::None;
};

constexpr Title Q(const char* text)
{
    return Title{text, true};
}

// The imaginary part of the impedance: Z, a double quote, "/ohm".
constexpr const char* kZdq = "Z\"/ohm";

const std::vector<TitleGroup>& Groups()
{
    using enum When;
    static const std::vector<TitleGroup> groups{
        {{0, 1},
         {{QcmWithResistance, {{"Potential/V"}, {"Current/A"}, {"Frequency/Hz"}, {"Resistance/ohm"}, Q("Charge/C")}},
          {Qcm, {{"Potential/V"}, {"Current/A"}, {"Frequency/Hz"}, Q("Charge/C")}},
          {Aux, {{"Potential/V"}, {"Current/A"}, {"Voltage/V"}, Q("Charge/C")}},
          {Dual, {{"Potential/V"}, {"i1/A"}, {"i2/A"}, Q("Q1/C")}},
          {Otherwise, {{"Potential/V"}, {"Current/A"}, Q("Charge/C")}}},
         Extra::Time},
        {{3}, {{Otherwise, {{"Potential/V"}, {"Current/A"}, {"log(i/A)"}}}}, Extra::Time},
        {{4, 44},
         {{QcmWithResistance,
           {{"Time/sec"}, {"i1/A"}, {"Charge/C"}, {"Frequency/Hz"}, {"Resistance/ohm"}, Q("Charge/C")}},
          {Qcm, {{"Time/sec"}, {"i1/A"}, {"Charge/C"}, {"Frequency/Hz"}, Q("Charge/C")}},
          {Aux, {{"Time/sec"}, {"i1/A"}, {"Voltage/V"}, Q("Charge/C")}},
          {Dual, {{"Time/sec"}, {"i1/A"}, {"i2/A"}, Q("Q1/C")}},
          {Otherwise, {{"Time/sec"}, {"Current/A"}, Q("Charge/C")}}}},
        {{5}, {{Otherwise, {{"Time/sec"}, {"Charge/C"}}}}},
        {{8},
         {{Dual, {{"Potential/V"}, {"i1/A"}, {"i2/A"}}},
          {Otherwise, {{"Potential/V"}, {"Diff(i/A)"}, {"For(i/A)"}, {"Rev(i/A)"}}}}},
        {{9, 10},
         {{QcmWithResistance,
           {{"Potential/V"}, {"Total(i/A)"}, {"In-phase(i/A)"}, {"Out-of-phase(i/A)"}, {"QCM/Hz"}, {"QCM Res/ohm"}}},
          {Qcm, {{"Potential/V"}, {"Total(i/A)"}, {"In-phase(i/A)"}, {"Out-of-phase(i/A)"}, {"QCM/Hz"}}},
          {Otherwise, {{"Potential/V"}, {"Total(i/A)"}, {"In-phase(i/A)"}, {"Out-of-phase(i/A)"}}}},
         Extra::AcPlotKind},
        {{11},
         {{QcmWithResistance, {{"Time/sec"}, {"i1/A"}, {"Frequency/Hz"}, {"Resistance/ohm"}, Q("Charge/C")}},
          {Qcm, {{"Time/sec"}, {"i1/A"}, {"Frequency/Hz"}, Q("Charge/C")}},
          {Aux, {{"Time/sec"}, {"i1/A"}, {"Voltage/V"}, Q("Q1/C")}},
          {Dual, {{"Time/sec"}, {"i1/A"}, {"i2/A"}, Q("Q1/C")}},
          {Otherwise, {{"Time/sec"}, {"Current/A"}, Q("Charge/C")}}}},
        {{12}, {{Otherwise, {{"Time/sec"}, {"Charge/C"}, {"Current/A"}}}}},
        {{14}, {{Otherwise, {{"Freq/Hz"}, {"Z'/ohm"}, {kZdq}}}}},
        {{15, 43},
         {{Battery,
           {{"Time/sec"}, {"Potential/V"}, {"Step"}, {"Cycle"}, {"Current/A"}, {"ChargeCapacity(Ah)"},
            {"DischargeCapacity(Ah)"}, {"ChargeEnergy(Wh)"}, {"DischargeEnergy(Wh)"}, {"dV/dt(V/s)"}}},
          {QcmWithResistance, {{"Time/sec"}, {"Potential/V"}, {"Charge/C"}, {"Frequency/Hz"}, {"Resistance/ohm"}}},
          {Qcm, {{"Time/sec"}, {"Potential/V"}, {"Charge/C"}, {"Frequency/Hz"}}},
          {Dual, {{"Time/sec"}, {"Potential/V"}, {"Current/A"}}},
          {Aux, {{"Time/sec"}, {"Potential/V"}, {"Voltage/V"}}},
          {Otherwise, {{"Time/sec"}, {"Potential/V"}}}}},
        {{16, 21, 26, 32},
         {{QcmWithResistance, {{"Time/sec"}, {"Potential/V"}, {"Frequency/Hz"}, {"Resistance/ohm"}}},
          {Qcm, {{"Time/sec"}, {"Potential/V"}, {"Frequency/Hz"}}},
          {Otherwise, {{"Time/sec"}, {"Potential/V"}}}}},
        {{17}, {{Otherwise, {{"time/s"}, {"Z'/ohm"}, {kZdq}}}}},
        {{18},
         {{Dual, {{"Time/sec"}, {"i1/A"}, {"i2/A"}}},
          {MultiCurrent, {{"Time/s"}, {"Diff(i/A)"}, {"For(i/A)"}, {"Rev(i/A)"}}},
          {Otherwise, {{"Time/sec"}, {"Current/A"}}}}},
        {{19},
         {{PotentialSteps, {{"Potential/V"}, {"Current/A"}}}, {Otherwise, {{"Time/sec"}, {"Current/A"}}}}},
        {{20},
         {{FourCurrent, {{"Time/s"}, {"i1/A"}, {"i2/A"}, {"i3/A"}, {"i4/A"}}},
          {Otherwise, {{"Time/sec"}, {"i1/A"}, {"i2/A"}}}}},
        {{27},
         {{TimeAndAux, {{"Potential/V"}, {"Time/sec"}, {"i/A"}, {"Voltage/V"}, Q("Q1/C")}},
          {Time, {{"Potential/V"}, {"Time/sec"}, {"i/A"}, Q("Q1/C")}},
          {Dual, {{"Potential/V"}, {"i1/A"}, {"i2/A__or__Time/sec"}, {"i1/A"}, {"i2/A"}, Q("Q1/C")}},
          {Aux,
           {{"Potential/V"}, {"Current/A"}, {"Voltage/V__or__Time/sec"}, {"Current/A"}, {"Voltage/V"},
            Q("Charge/C")}},
          {Charge, {{"Potential/V"}, {"i/A  or  Time/sec"}, {"i/A"}, {"Charge/C"}}},
          {Otherwise, {{"Potential/V"}, {"i/A__or__Time/sec"}, {"i/A"}}}}},
        {{28}, {{Otherwise, {{"Potential/V"}, {"Z'/ohm"}, {kZdq}}}}},
        {{29},
         {{TwoCurrents, {{"Time/sec"}, {"Current 1/A"}, {"Curren 2/A"}}},
          {Charge, {{"Time/sec"}, {"Current/A"}, {"Charge/C"}}},
          {Otherwise, {{"Time/sec"}, {"Current/A"}}}}},
        {{30},
         {{QcmWithResistance, {{"Time/sec"}, {"dF/Hz"}, {"dR/ohm"}}},
          {Qcm, {{"Time/sec"}, {"dF/Hz"}}},
          {Otherwise, {}}}},
        {{31}, {{Otherwise, {{"Time/sec"}}}}, Extra::StepChannels},
        {{33, 38},
         {{QcmWithResistance, {{"Time/sec"}, {"i1/A"}, {"Charge/C"}, {"Frequency/Hz"}, {"Resistance/ohm"}}},
          {Qcm, {{"Time/sec"}, {"i1/A"}, {"Charge/C"}, {"Frequency/Hz"}}},
          {Aux, {{"Time/sec"}, {"i1/A"}, {"Voltage/V"}}},
          {Dual, {{"Time/sec"}, {"i1/A"}, {"i2/A"}}},
          {Otherwise, {{"Time/sec"}, {"Current/A"}}}}},
        {{36}, {{Otherwise, {{"Time/sec"}, {"Potential/V"}}}}},
        {{40}, {{Otherwise, {{"Time/s"}, {"Distance/um"}, {"Voltage/V"}}}}, Extra::LastLine},
        {{42}, {{Otherwise, {{"Time/s"}, {"Distance/um"}, {"Current/V"}}}}, Extra::LastLine},
    };
    return groups;
}

const TitleGroup& DefaultGroup()
{
    using enum When;
    static const TitleGroup group{
        {},
        {{QcmWithResistance, {{"Potential/V"}, {"Current/A"}, {"Charge/C"}, {"Frequency/Hz"}, {"Resistance/ohm"}}},
         {Qcm, {{"Potential/V"}, {"Current/A"}, {"Charge/C"}, {"Frequency/Hz"}}},
         {Aux, {{"Potential/V"}, {"Current/A"}, {"Voltage/V"}}},
         {Dual, {{"Potential/V"}, {"i1/A"}, {"i2/A"}}},
         {Otherwise, {{"Potential/V"}, {"Current/A"}}}},
        Extra::Time};
    return group;
}

const char* TitleSeparator(std::int32_t separator)
{
    // The line-feed option keeps the titles on one line.
    return separator == 3 ? ", " : CListData::SeparatorText(separator);
}

// Titles decided by a mode word rather than by switches; nullptr when the group is a table group.
const std::vector<const char*>* ModeTitles(const ExperimentParams& d)
{
    static const std::vector<const char*> kEmpty{};
    static const std::vector<const char*> kProbeScan[] = {
        {"Distance/um", "Current/A"}, {"Distance/um", "Potential/V"}, {"Distance/um", "Height/um"}};
    static const std::vector<const char*> kNoise[] = {
        {"Time/sec", "Current/A"}, {"Time/sec", "Voltage/V"}, {"Time/sec", "Current/A", "Voltage/V"}};
    static const std::vector<const char*> kInterrogation[] = {{"Potential/V", "i/A"}, {"Time/sec", "i/A"}};
    const auto pick = [](std::span<const std::vector<const char*>> table, std::int32_t mode) {
        return mode >= 0 && static_cast<std::size_t>(mode) < table.size() ? &table[static_cast<std::size_t>(mode)]
                                                                          : &kEmpty;
    };
    switch (d.technique) {
    case 25: return d.secmMode == 3 ? nullptr : pick(kProbeScan, d.secmMode);
    case 37: return pick(kNoise, d.ecnMode);
    case 39: return pick(kInterrogation, d.secmScanDir);
    default: return nullptr;
    }
}

}  // namespace

std::string CListData::BuildColumnTitles() const
{
    const ExperimentParams& d = m_data;
    const std::string separator = TitleSeparator(m_separator);
    std::string line;
    const auto add = [&line, &separator](const char* title) {
        if (!line.empty()) line += separator;
        line += title;
    };
    if (d.technique == 24) return "Distance/um, Current/A";
    if (const std::vector<const char*>* titles = ModeTitles(d)) {
        for (const char* title : *titles) add(title);
        return line;
    }
    const auto impedanceTail = [this, &add] {
        if (m_impThreeColumn != 0) return;
        add("Z/ohm");
        add("Phase/deg");
    };
    if (d.technique == 25) {  // probe scan of impedance
        for (const char* title : {"time/s", "Z'/ohm", kZdq}) add(title);
        impedanceTail();
        return line;
    }
    const auto& groups = Groups();
    const auto found = std::find_if(groups.begin(), groups.end(), [&d](const TitleGroup& group) {
        return std::find(group.techniques.begin(), group.techniques.end(), d.technique) != group.techniques.end();
    });
    const TitleGroup& group = found == groups.end() ? DefaultGroup() : *found;
    const auto holds = [this, &d](When when) {
        switch (when) {
        case When::QcmWithResistance: return d.qcmOn != 0 && d.plotOptionC != 0;
        case When::Qcm: return d.qcmOn != 0 && d.plotOptionC == 0;
        case When::Aux: return d.auxInputOn != 0;
        case When::Dual: return d.dualChannelData != 0;
        case When::MultiCurrent: return d.displayWordA != 0;
        case When::FourCurrent: return d.displayWordB != 0;
        case When::Battery: return m_batteryCP != 0;
        case When::TimeAndAux: return m_time != 0 && d.auxInputOn != 0;
        case When::Time: return m_time != 0;
        case When::Charge: return m_charge != 0;
        case When::TwoCurrents: return m_pointInterval == kStepEndsPointInterval || d.procPointsRemoved != 0;
        case When::PotentialSteps: return d.incrE != 0.0f;
        case When::Otherwise: return true;
        }
        return false;
    };
    const auto chosen = std::find_if(group.cases.begin(), group.cases.end(),
                                     [&holds](const TitleCase& c) { return holds(c.when); });
    if (chosen != group.cases.end()) {
        for (const Title& title : chosen->titles) {
            if (!title.chargeOnly || m_charge != 0) add(title.text);
        }
    }
    if (d.technique == 14 || d.technique == 17 || d.technique == 28) impedanceTail();
    switch (group.extra) {
    case Extra::Time:
        if (m_time != 0) add("Time/s");
        break;
    case Extra::AcPlotKind:
        if (d.plotKind == 1) add(plat::Format("%.1f_deg(i/A)", static_cast<double>(d.phase)).c_str());
        if (d.plotKind == 2) add("Phase(deg)");
        if (d.plotKind == 3) add("Capacitance(F)");
        if (d.plotKind == 4) add("Resistance(Ohm)");
        break;
    case Extra::StepChannels:
        if (d.stepRate[1] > 0.0f) add("i1/A");
        if (d.stepRate[3] > 0.0f) add("i2/A");
        if (d.stepRate[5] > 0.0f) add("i3/A");
        break;
    case Extra::LastLine:
        // What the last emitted line left: a line feed in a file, nothing in the dialog.
        line += m_line;
        break;
    case Extra::None: break;
    }
    return line;
}
