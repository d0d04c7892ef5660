// Axis titles of the plotting engine: the words along the axes by technique, plot kind, recorded
// signals, processing and display options. The texts are the program's vocabulary, spelling
// included.

#include <array>
#include <initializer_list>
#include <string>
#include <utility>

#include "app/TechniqueIds.h"
#include "plot/PlotGlobals.h"
#include "view/DrawGraph.h"

namespace {

// Builds the X and Y titles and units of a graph as a chain of overwrites in which the last write
// wins. A preset puts potential on X and current on Y; then either the two-plot branch or the main
// technique table, followed by the processing titles, replaces what differs, and a potential-Y
// flag has the final word on Y. A branch that finds no match writes nothing, so the text from the
// step before stays. Technique, plot kind and signal flags are read from the graph through one
// shared reference, and the sweep branch also clears the dual-channel flag there.
struct Title {
    const char* title;
    const char* unit;
};

constexpr Title kCurrent{"Current", "A"};
constexpr Title kPotential{"Potential", "V"};
constexpr Title kVoltage{"Voltage", "V"};
constexpr Title kDeltaFreq{"Delta Freq", "Hz"};
constexpr Title kDeltaMass{"Delta Mass", "g"};
constexpr Title kResistance{"Resistance", "ohm"};
constexpr Title kCharge{"Charge", "C"};

// One plot kind's titles; a null title leaves that axis as it was.
struct KindTitles {
    // Matched by value against the current plot kind, not used as an index, so the numbers may
    // have gaps: the impedance table goes from 3 to 5 and from 13 to 50.
    int kind;
    Title x;
    // Each row carries a real Y title, since KindTable tests only x for null before it writes.
    Title y;
};

// Keeping works through the null title, not through an empty text: "" would be written and blank
// the axis. Code that reads a Title which may be this one has to test title first.
constexpr Title kKeep{nullptr, nullptr};

// Impedance against frequency; every kind starts from the log-frequency axis.
constexpr std::array<KindTitles, 15> kImpedanceVsFrequency = {{{0, {"Z'", "ohm"}, {"-Z\"", "ohm"}},
                                                               {1, kKeep, {"log (Z/ohm)", ""}},
                                                               {2, kKeep, {"log (Z/ohm)", ""}},
                                                               {3, kKeep, {"-Phase", "deg"}},
                                                               {5, kKeep, {"log (Z\" & Z')", ""}},
                                                               {6, kKeep, {"log (Y)", ""}},
                                                               {7, {"Y'", ""}, {"-Y\"", ""}},
                                                               {8, {"1 / Sqrt (w)", ""}, {"Z\" & Z'", "ohm"}},
                                                               {9, {"w Z\"", ""}, {"Z'", "ohm"}},
                                                               {10, {"Z\" / w", ""}, {"Z'", "ohm"}},
                                                               {11, {"Sqrt (w)", ""}, {"cot (Phase)", ""}},
                                                               {12, {"1 / w Z'", ""}, {"-1 / w Z\"", ""}},
                                                               {13, {"Y' / w", ""}, {"-Y\" / w", ""}},
                                                               {50, kKeep, {"Z' / ohm", ""}},
                                                               {51, kKeep, {"-Z \"/ ohm", ""}}}};

// The plain Y titles of the AC voltammetry kinds without signal choices.
constexpr std::array<KindTitles, 5> kAcVoltammetry = {{{2, kKeep, {"Phase", "Degree"}},
                                                       {3, kKeep, {"Capacitance", "F"}},
                                                       {4, kKeep, {"Resistance", " ohm"}},
                                                       {5, kKeep, kDeltaFreq},
                                                       {6, kKeep, {"QCM Resistance", "Ohm"}}}};

// Impedance against time and potential, plot kinds 0..16.
constexpr std::array<Title, 17> kImpedanceKinds = {{{"log (Z/ohm)", ""},
                                                    {"-Phase", "deg"},
                                                    {"Z", "ohm"},
                                                    {"Z'", "ohm"},
                                                    {"Z\"", "ohm"},
                                                    {"Z\" & Z'", "ohm"},
                                                    {"log (Z\" & Z')", ""},
                                                    {"log (Y/mho)", ""},
                                                    {"Y", "mho"},
                                                    {"Y'", "mho"},
                                                    {"Y\"", "mho"},
                                                    {"Y\" & Y'", "mho"},
                                                    {"log (Y\" & Y')", ""},
                                                    {"Rs", "ohm"},
                                                    {"Cs", "F"},
                                                    {"Rp", "ohm"},
                                                    {"Cp", "F"}}};

// Builds the titles on the engine's fields.
class TitleChooser {
public:
    explicit TitleChooser(CDrawGraph& graph) : g(graph) {}

    void Choose()
    {
        // Has to come first: later steps write only what differs, so a technique or plot kind
        // without a branch ends with these titles.
        Preset();
        // Variant 3 also bypasses Processing, so derivative, integral, Fourier and dimensionless
        // titles do not appear on the two-plot display.
        if (g.m_plotVariant == 3) {
            TwoPlot();
        } else {
            Main();
            Processing();
        }
        // Runs after both branches, so it replaces whatever Y title and unit they chose; X is left
        // alone.
        if (g.m_potentialY) {
            Y("Potetnial", "V");
        }
    }

private:
    void X(const char* title, const char* unit)
    {
        g.m_xTitle = title;
        g.m_xUnit = unit;
    }
    void X(const Title& t) { X(t.title, t.unit); }
    void Y(const char* title, const char* unit)
    {
        g.m_yTitle = title;
        g.m_yUnit = unit;
    }
    void Y(const Title& t) { Y(t.title, t.unit); }
    // Appends the electrode only when the flag is set and a name exists, so no dangling " vs "
    // appears. With "V" and an electrode named "Ag/AgCl" the result is "V vs Ag/AgCl"; otherwise
    // it is plain "V".
    std::string Reference(const char* unit) const
    {
        std::string text = unit;
        if (g.m_vsReference && !g.m_refElectrode.empty()) {
            text += " vs " + g.m_refElectrode;
        }
        return text;
    }
    // Differs from X(kPotential), which writes a bare "V" and drops the reference electrode.
    void XPotentialVsReference()
    {
        g.m_xTitle = "Potential";
        g.m_xUnit = Reference("V");
    }
    void YPotentialVsReference()
    {
        g.m_yTitle = "Potential";
        g.m_yUnit = Reference("V");
    }
    void XTime() { X("Time", "sec"); }
    void YCurrentOrDensity()
    {
        if (g.m_currentDensity) {
            Y("Current Density", "(A/cm^2)");
        } else {
            Y(kCurrent);
        }
    }
    void YAcCurrent()
    {
        if (g.m_currentDensity) {
            Y("AC Current Density", "(A/cm^2)");
        } else {
            Y("AC Current", "A");
        }
    }
    // The sign flag changes only the title. Current density is not consulted here, so the unit
    // stays "A".
    void YSignedCurrent() { Y(g.m_negateCurrent ? "-Current" : "Current", "A"); }
    // The quartz signal, when recorded, replaces the other title.
    void YFrequencyOr(const Title& other) { Y(qcm() ? kDeltaFreq : other); }
    // The reverse of YFrequencyOr: with a quartz signal this shows the resistance, and without one
    // the frequency.
    void YResistanceOrFrequency() { Y(qcm() ? kResistance : kDeltaFreq); }
    // The auxiliary voltage, when recorded, replaces the other title.
    void YVoltageOr(const Title& other) { Y(aux() ? kVoltage : other); }
    // Without a quartz signal nothing is written, so the caller's earlier Y title stays.
    void YDeltaMassIfQcm()
    {
        if (qcm()) {
            Y(kDeltaMass);
        }
    }
    void YCurrentIfDual()
    {
        if (dual()) {
            Y(kCurrent);
        }
    }
    // Applies the row of the current plot kind, if the table has one.
    template <std::size_t N>
    bool KindTable(const std::array<KindTitles, N>& table)
    {
        // The first matching row wins and ends the search, so a second row with the same kind
        // would not be reached.
        for (const KindTitles& row : table) {
            if (Kind(row.kind)) {
                if (row.x.title) {
                    X(row.x);
                }
                Y(row.y);
                // Tells the caller that the titles are settled. MainAcVoltammetry returns on it,
                // while the impedance methods ignore it.
                return true;
            }
        }
        return false;
    }
    // The second-signal kinds shared by the current-recording techniques.
    void SecondSignalKinds()
    {
        // Both kinds write Y even when their signal is missing: kind 20 without quartz gives
        // "Current" in "A", also where the preset had chosen current density.
        if (Kind(20)) {
            YFrequencyOr(kCurrent);
        } else if (Kind(21)) {
            YVoltageOr(kCurrent);
        }
    }
    bool Kind(int kind) const { return g.m_plotKind == kind; }
    bool qcm() const { return g.m_qcmSignal != 0; }
    bool aux() const { return g.m_auxSignal != 0; }
    // Read from the graph at each call, so it sees the flag that MainSweep may have cleared just
    // before.
    bool dual() const { return g.m_dualChannel != 0; }

    void Preset()
    {
        XPotentialVsReference();
        // Replaces the potential axis written one line above, so the order matters. The time axis
        // needs all three: a CV or LSV technique, the global display switch, and a display that is
        // not live.
        if ((g.m_technique == TechId::CV || g.m_technique == TechId::LSV) && g_cvTimeDisplay && !g.m_liveDisplay) {
            XTime();
        }
        YCurrentOrDensity();
    }

    // ---- Two-plot display: the data and their second recorded signal. ----

    void TwoPlot()
    {
        // Sets a default for the second plot from the recorded signals. With neither signal, the
        // preset current title stays until the technique switch changes it.
        if (aux()) {
            Y(kVoltage);
        }
        // Comes after the auxiliary test, so with both signals recorded "Delta Freq" wins over
        // "Voltage".
        if (qcm()) {
            Y(kDeltaFreq);
        }
        switch (g.m_technique) {
        case TechId::CV:
        case TechId::LSV:
            // Passing false leaves kind 1 unclaimed, so a sweep of that kind keeps the default
            // chosen from the signals above; the time-based techniques pass true.
            TwoPlotChargeMassFrequency(false);
            break;
        case TechId::CA:
            XTime();
            if (Kind(5) && qcm()) {
                Y(kDeltaMass);
            } else if (Kind(7)) {
                YResistanceOrFrequency();
            }
            break;
        case TechId::IT:
        case TechId::SMPL:
        case TechId::ACTB:
            XTime();
            TwoPlotChargeMassFrequency(true);
            break;
        case TechId::IMP:
            // Kinds other than 0 and 1 get the log-frequency axis but keep the Y title chosen
            // before the switch.
            X("log (Freq/Hz)", "");
            if (Kind(0)) {
                Y("log (Z/ohm)", "");
            } else if (Kind(1)) {
                Y("-Phase", "deg");
            }
            break;
        case TechId::CP:
        case TechId::CPWA:
            TwoPlotChronopotentiometry();
            break;
        case TechId::OCPT:
            XTime();
            // Overwrites the signal default set before the switch, which is why kinds 5, 6 and 8
            // have to name the quartz titles again.
            Y(kPotential);
            if (Kind(5) && qcm()) {
                Y(kDeltaFreq);
            } else if (Kind(6) && qcm()) {
                Y(kDeltaMass);
            } else if (Kind(8)) {
                YResistanceOrFrequency();
            }
            break;
        case TechId::QCM:
            XTime();
            if (Kind(3)) {
                YResistanceOrFrequency();
            }
            break;
        case TechId::ECN:
            TwoPlotNoise();
            break;
        default:
            break;
        }
    }

    // Handles only the kinds whose second plot differs from the default set by TwoPlot. Kind 7
    // shows mass with quartz and charge without. Kind 5 shows charge only without quartz; with
    // quartz no branch matches and "Delta Freq" stays.
    void TwoPlotChargeMassFrequency(bool chargeOfKind1)
    {
        if ((chargeOfKind1 && Kind(1) && qcm()) || (Kind(5) && !qcm())) {
            Y(kCharge);
        } else if (Kind(6) && qcm()) {
            Y(kDeltaMass);
        } else if (Kind(7)) {
            Y(qcm() ? kDeltaMass : kCharge);
        } else if (Kind(9)) {
            YResistanceOrFrequency();
        }
    }

    void TwoPlotChronopotentiometry()
    {
        XTime();
        // Writes Y in either case and so discards the quartz default from TwoPlot. A dual channel
        // then overrides this with the current, and the kinds below may override both.
        YVoltageOr(kPotential);
        YCurrentIfDual();
        if (Kind(8) && qcm()) {
            Y("Delta Frequency", "Hz");
        } else if (Kind(9) && qcm()) {
            Y(kDeltaMass);
        } else if (Kind(10) || Kind(11)) {
            // Frequency is shown only when no extra signal is recorded. With quartz the resistance
            // is written last, so it also wins over a voltage or dual-channel current title.
            if (!aux() && !dual() && !qcm()) {
                Y(kDeltaFreq);
            }
            if (qcm()) {
                Y(kResistance);
            }
        }
    }

    void TwoPlotNoise()
    {
        XTime();
        // Indexed directly by plot kind, so the order of entries matters. Kind 2 holds kKeep and
        // leaves the earlier Y title.
        static constexpr std::array<Title, 6> kNoise = {
            {kCurrent, kPotential, kKeep, kCurrent, kPotential, {"Z", "ohm"}}};
        // The range tests stand before the lookup and short-circuit, so a negative kind or one
        // above 5 does not index the array. The final test skips the kept entry at 2.
        if (g.m_plotKind >= 0 && g.m_plotKind < static_cast<int>(kNoise.size()) && kNoise[g.m_plotKind].title) {
            Y(kNoise[g.m_plotKind]);
        }
    }

    // ---- Main table. ----

    void Main()
    {
        switch (g.m_technique) {
        case TechId::CV:
        case TechId::LSV:
            MainSweep();
            break;
        case TechId::TAFEL:
            MainTafel();
            break;
        case TechId::CA:
            MainChronoamperometry();
            break;
        case TechId::CC:
            if (Kind(0)) {
                XTime();
            } else if (Kind(1)) {
                X("Sqrt(time/sec)", "");
            }
            // Written for each plot kind of this technique, whereas X changes only for kinds 0 and
            // 1 and otherwise keeps the preset potential axis.
            Y(kCharge);
            break;
        case TechId::ACV:
            MainAcVoltammetry();
            break;
        case TechId::IT:
        case TechId::ACTB:
            MainAmperometric();
            break;
        case TechId::BE:
            XTime();
            if (Kind(0)) {
                Y(kCharge);
            } else if (Kind(2)) {
                Y("log(Current/A)", "");
            } else if (Kind(20)) {
                Y("Relative Current", "");
            }
            break;
        case TechId::IMP:
            MainImpedance();
            break;
        case TechId::CP:
        case TechId::CPWA:
            MainChronopotentiometry();
            break;
        case TechId::PSA:
        case TechId::CPCR:
        case TechId::ISTEP:
        case TechId::SONIC:
            MainPotentiometric();
            break;
        case TechId::IMPT:
            XTime();
            MainImpedanceKinds();
            break;
        case TechId::DPA:
        case TechId::DDPA:
        case TechId::STEP:
        case TechId::SSTEP:
        case TechId::IPAD:
        case TechId::SMPL:
            XTime();
            break;
        case TechId::TPA:
            if (Kind(0)) {
                XTime();
            } else if (Kind(1)) {
                X(kPotential);
            }
            break;
        default:
            // The remaining techniques continue in MainOthers. One that is listed in neither
            // switch keeps the preset titles.
            MainOthers();
            break;
        }
    }

    void MainOthers()
    {
        switch (g.m_technique) {
        case TechId::SECM:
            if (Kind(0) || Kind(3)) {
                X("Distance", "um");
            }
            if (Kind(0)) {
                Y(kCurrent);
            } else if (Kind(3)) {
                Y("Impedance", "Ohm");
            }
            break;
        case TechId::PAC:
            X("Distance", "um");
            YSignedCurrent();
            break;
        case TechId::PSC:
            MainProbeScan();
            break;
        case TechId::OCPT:
            MainOpenCircuit();
            break;
        case TechId::SSF:
            // Time is the axis for kind 14 and for the odd kinds from 1 to 13. Kind 3 passes
            // because 3 % 2 is 1; kind 4 fails and keeps the potential axis.
            if (g.m_plotKind == 14 || (g.m_plotKind >= 1 && g.m_plotKind <= 13 && g.m_plotKind % 2 == 1)) {
                XTime();
            }
            if (g.m_graphData2 == 1) {
                Y(kVoltage);
            }
            break;
        case TechId::IMPE:
            MainImpedanceVsPotential();
            break;
        case TechId::QCM:
            XTime();
            // Default for the technique, replaced below for kinds 1 and 2; any other kind shows
            // the frequency.
            Y(kDeltaFreq);
            if (Kind(1)) {
                Y(kDeltaMass);
            } else if (Kind(2)) {
                Y(kResistance);
            }
            break;
        case TechId::ECN:
            MainNoise();
            break;
        case TechId::SISECM:
            if (Kind(0)) {
                X(kPotential);
            } else if (Kind(1)) {
                XTime();
            }
            break;
        case TechId::LVDT:
            XTime();
            Y(Kind(1) ? kVoltage : Title{"Distance", "um"});
            break;
        case TechId::FTACV:
            if (Kind(11)) {
                X("Frequency", "Hz");
                Y("FT Coefficient", "A");
            }
            break;
        case TechId::ZCCC:
            XTime();
            if (Kind(0)) {
                Y(kCurrent);
            } else if (Kind(1)) {
                Y("Distance", "um");
            }
            break;
        default:
            break;
        }
    }

    void MainSweep()
    {
        if (qcm()) {
            // A quartz signal takes precedence over the second channel. The flag is cleared on the
            // graph itself, so the change outlasts this call, and it has to happen before the
            // dual() test below, which then lets the quartz kinds through.
            g.m_dualChannel = 0;
        }
        // With a dual channel and no quartz signal the plot kind is not looked at, and the preset
        // current or density title stays.
        if (!dual()) {
            RecordedSignalKinds(false);
        }
    }

    // The recorded-signal kinds of sweeps and of the time-based current techniques: the latter
    // always integrate kind 1 and show the quartz resistance only when it was recorded.
    void RecordedSignalKinds(bool timeBased)
    {
        switch (g.m_plotKind) {
        case 1:
            // The auxiliary voltage is tested first and wins over the charge. With no signal at
            // all, a sweep of kind 1 keeps its current title while a time-based technique shows
            // "Charge".
            if (aux()) {
                Y(kVoltage);
            } else if (qcm() || timeBased) {
                Y(kCharge);
            }
            break;
        case 2:
            if (qcm()) {
                Y(kDeltaFreq);
            }
            break;
        case 3:
            YDeltaMassIfQcm();
            break;
        case 8:
            // Sweeps show the resistance with or without quartz; time-based techniques without
            // quartz keep the title they had.
            if (qcm() || !timeBased) {
                Y(kResistance);
            }
            break;
        default:
            SecondSignalKinds();
            break;
        }
    }

    void MainTafel()
    {
        // The title names the quantity inside the logarithm, and the callers pass an empty unit
        // because a logarithm has none.
        const char* logCurrent = g.m_currentDensity ? "log(Current Density)" : "log(Current/A)";
        // Kind 1 swaps the axes, with log current on X and potential on Y. Kind 0 changes only Y
        // and relies on the preset potential for X.
        if (Kind(1)) {
            X(logCurrent, "");
            YPotentialVsReference();
        } else if (Kind(0)) {
            Y(logCurrent, "");
        } else if (Kind(2)) {
            YCurrentOrDensity();
        }
    }

    void MainChronoamperometry()
    {
        XTime();
        // Replaces the time axis just set. Kind 1 then matches nothing in the switch below, so Y
        // keeps the preset current.
        if (Kind(1)) {
            X("1/Sqrt(time/sec)", "");
        }
        switch (g.m_plotKind) {
        case 2:
            if (qcm()) {
                Y(kDeltaFreq);
            }
            // Tested after quartz, so when both signals are recorded the voltage wins here, the
            // opposite of the order in TwoPlot.
            if (aux()) {
                Y(kVoltage);
            }
            break;
        case 3:
            YDeltaMassIfQcm();
            break;
        case 6:
            Y(kResistance);
            break;
        default:
            SecondSignalKinds();
            break;
        }
    }

    void MainAcVoltammetry()
    {
        // Kinds 2 to 6 are finished by the table. The early return keeps them apart from the
        // signal-dependent kinds below.
        if (KindTable(kAcVoltammetry)) {
            return;
        }
        if (Kind(0) || Kind(1) || Kind(7) || Kind(20)) {
            YAcCurrent();
        }
        // Must follow the AC current title, which it replaces for kinds 7 and 20 when quartz is
        // recorded.
        if ((Kind(7) || Kind(20)) && qcm()) {
            Y(kDeltaFreq);
        }
    }

    void MainAmperometric()
    {
        XTime();
        // With a dual channel only the time axis is set here, and Y keeps the preset title.
        if (!dual()) {
            RecordedSignalKinds(true);
        }
    }

    void MainImpedance()
    {
        // Set before the lookup because rows with kKeep depend on it. Kind 3 keeps this axis under
        // "-Phase", while kind 0 replaces it with "Z'".
        X("log (Freq/Hz)", "");
        // The result is ignored: a kind without a row, such as 4, keeps the log-frequency axis and
        // the preset Y title.
        KindTable(kImpedanceVsFrequency);
    }

    // Impedance kinds 0..16 and the two logarithmic parts of technique 17.
    void MainImpedanceKinds()
    {
        if (g.m_plotKind >= 0 && g.m_plotKind < static_cast<int>(kImpedanceKinds.size())) {
            Y(kImpedanceKinds[g.m_plotKind]);
        } else if (Kind(50) || Kind(51)) {
            // Rows 50 and 51 both keep X, so borrowing them from the frequency table does not
            // disturb the time axis set by the caller.
            KindTable(kImpedanceVsFrequency);
        }
    }

    void MainImpedanceVsPotential()
    {
        X(kPotential);
        if (g.m_plotKind >= 0 && g.m_plotKind < static_cast<int>(kImpedanceKinds.size())) {
            Y(kImpedanceKinds[g.m_plotKind]);
        } else if (Kind(17)) {
            Y("1/(Cs*Cs)", "F^-2");
        } else if (Kind(18)) {
            Y("1/(Cp*Cp)", "F^-2");
        } else if (Kind(50)) {
            Y("log Z'/ohm", "");
        } else if (Kind(51)) {
            Y("log -Z\"/ohm", "");
        }
    }

    // The derivative plots and the common tail of the potential-time techniques.
    void PotentialTimeKinds(int kind)
    {
        switch (kind) {
        case 1:
            Y("dE/dt (V/s)", "");
            break;
        case 2:
            Y("dt/dE (s/V)", "");
            // The inverse derivative is drawn against potential, so the time axis set by the
            // caller has to be replaced.
            XPotentialVsReference();
            break;
        case 20:
            XTime();
            YFrequencyOr(kPotential);
            break;
        case 21:
            YVoltageOr(kPotential);
            // Comes after the voltage choice, so with a dual channel the current wins over voltage
            // and potential.
            YCurrentIfDual();
            break;
        case 22:
            Y(kCurrent);
            break;
        case 23:
            Y(kVoltage);
            break;
        default:
            break;
        }
    }

    void MainChronopotentiometry()
    {
        XTime();
        // Base title for kinds that change only X, such as 3 and 4, and for those whose signal is
        // missing: kind 7 without quartz stays "Potential".
        Y(kPotential);
        switch (g.m_plotKind) {
        case 0:
        case 5:
            YPotentialVsReference();
            break;
        case 3:
        case 4:
            X(g.m_currentDensity ? Title{"Charge Density", "(Q/cm^2)"} : Title{"Capacity", "mAh"});
            break;
        case 6:
            YFrequencyOr(kCurrent);
            break;
        case 7:
        case 9:
            YDeltaMassIfQcm();
            break;
        case 10:
            PotentialTimeKinds(21);
            // Written after the shared kind 21, so the quartz resistance wins over voltage,
            // current and potential.
            if (qcm()) {
                Y(kResistance);
            }
            break;
        default:
            PotentialTimeKinds(g.m_plotKind);
            break;
        }
    }

    void MainPotentiometric()
    {
        XTime();
        Y(kPotential);
        // Kinds 3 and 4 have their own axes only for CPCR. The other techniques routed here keep
        // potential against time for them.
        const bool ramp = g.m_technique == TechId::CPCR;
        switch (g.m_plotKind) {
        case 0:
            YPotentialVsReference();
            break;
        case 3:
            if (ramp) {
                X(g.m_currentDensity ? Title{"Current Density", "(A/cm^2)"} : kCurrent);
                YPotentialVsReference();
            }
            break;
        case 4:
            if (ramp) {
                X(kCurrent);
                // Power is current times potential, so amperes on X and volts behind Y give watts.
                Y("Power", "Watt");
            }
            break;
        case 5:
            YFrequencyOr(kCurrent);
            break;
        case 6:
        case 8:
            YDeltaMassIfQcm();
            break;
        case 9:
            PotentialTimeKinds(21);
            break;
        default:
            PotentialTimeKinds(g.m_plotKind);
            break;
        }
    }

    void MainOpenCircuit()
    {
        XTime();
        Y(kPotential);
        switch (g.m_plotKind) {
        case 0:
            YPotentialVsReference();
            break;
        case 3:
            if (qcm()) {
                Y(kDeltaFreq);
            }
            break;
        case 4:
            YDeltaMassIfQcm();
            break;
        case 7:
            Y(kResistance);
            break;
        // Handled here instead of through PotentialTimeKinds, which would also let a dual channel
        // turn the title into current.
        case 21:
            YVoltageOr(kPotential);
            break;
        case 1:
        case 2:
        case 20:
            // Only these three numbers are passed on. Others, such as 22 and 23, fall to the
            // default and keep the potential title.
            PotentialTimeKinds(g.m_plotKind);
            break;
        default:
            break;
        }
    }

    void MainProbeScan()
    {
        X("Distance", "um");
        switch (g.m_secmMode) {
        case 0:
            YSignedCurrent();
            break;
        case 1:
            Y(kPotential);
            break;
        case 2:
            Y("Height", "um");
            break;
        case 3:
            // Uses only the first seven entries of the impedance table, so kind 1 gives "-Phase"
            // and kind 7 leaves Y alone. The limit also keeps the lookup inside the array.
            if (g.m_plotKind >= 0 && g.m_plotKind <= 6) {
                Y(kImpedanceKinds[g.m_plotKind]);
            }
            break;
        case 4:
            if (Kind(0)) {
                Y("Height", "um");
            } else if (Kind(1)) {
                YSignedCurrent();
            }
            break;
        default:
            break;
        }
    }

    void MainNoise()
    {
        XTime();
        // The four conditions map mode and kind to one display: mode 0 is current alone, mode 1
        // potential alone, and mode 2 both, so the same spectrum has another kind there. The
        // current spectrum is kind 1 in mode 0 but kind 3 in mode 2.
        const bool current = g.m_ecnMode == 0 || (g.m_ecnMode == 2 && Kind(0));
        const bool potential = (g.m_ecnMode == 1 && Kind(0)) || (g.m_ecnMode == 2 && Kind(1));
        const bool currentSpectrum = (g.m_ecnMode == 0 && Kind(1)) || (g.m_ecnMode == 2 && Kind(3));
        const bool potentialSpectrum = (g.m_ecnMode == 1 && Kind(1)) || (g.m_ecnMode == 2 && Kind(4));
        // The spectra are tested first and replace the time axis. If nothing matches, as for mode
        // 2 with kind 2, time stays on X and the preset title on Y.
        if (currentSpectrum) {
            X("log Freq", "Hz");
            Y("log i", "A");
        } else if (potentialSpectrum) {
            X("log Freq", "Hz");
            Y("log E", "V");
        } else if (g.m_ecnMode == 2 && Kind(5)) {
            X("log Freq", "Hz");
            Y("log Z", "ohm");
        } else if (current && Kind(0)) {
            Y(kCurrent);
        } else if (potential) {
            Y(kPotential);
        }
    }

    // ---- Processing applied to the data, then the special displays. ----

    static bool OfTechniques(int technique, std::initializer_list<int> ids)
    {
        for (const int id : ids) {
            if (id == technique) {
                return true;
            }
        }
        return false;
    }

    // Runs after the technique table and overwrites its titles. The blocks are ordered by
    // precedence: integral and derivative first, then Fourier, dimensionless and finally
    // concentration profile, which replaces both axes.
    void Processing()
    {
        const int t = g.m_technique;
        const bool anyDerivative =
            g.m_procDeriv1 || g.m_procDeriv2 || g.m_procDeriv3 || g.m_procDeriv4 || g.m_procDeriv5;
        // These two groups decide the units of processed current. Over time, integration gives
        // ampere-seconds, shown as C, and the derivative A/s; over potential they give VA and A/V.
        const bool timeBase = OfTechniques(t, {0, 1, 4, 11});
        const bool potentialBase = OfTechniques(t, {2, 6, 7, 8, 9, 10, 22});
        if (t == TechId::LSV && Kind(10)) {
            g.m_currentDensity ? Y("Power Density", "(W/cm^2)") : Y("Power", "W");
        }
        // Claims the title only when no derivative or semi-derivative is set as well.
        if (g.m_procIntegrated && !anyDerivative && !g.m_procSemiDerivative) {
            if (timeBase) {
                Y(kCharge);
            } else if (potentialBase) {
                Y("Charge", "VA");
            } else if (t == TechId::PSA) {
                Y("Time", "s");
            } else {
                Y("Integral", "");
            }
        }
        // Shared condition of the derivative titles. A derivative combined with an integral or
        // semi-integral writes no title here, so the earlier one stays.
        const bool notIntegrated = !g.m_procIntegrated && !g.m_procSemiIntegral;
        if (g.m_procDeriv1 && notIntegrated) {
            Y("Derivative", timeBase ? "A/s" : potentialBase ? "A/V" : "");
        }
        const std::array<std::pair<std::int32_t, const char*>, 4> higher = {{{g.m_procDeriv2, "2nd Derivative"},
                                                                              {g.m_procDeriv3, "3rd Derivative"},
                                                                              {g.m_procDeriv4, "4th Derivative"},
                                                                              {g.m_procDeriv5, "5th Derivative"}}};
        // Runs in ascending order and each hit overwrites the last, so the highest order wins:
        // with the second and fourth both set, Y ends as "4th Derivative".
        for (const auto& [set, title] : higher) {
            if (set && notIntegrated) {
                Y(title, "");
            }
        }
        if (g.m_procSemiIntegral && !anyDerivative && !g.m_procIntegrated && !g.m_procSemiDerivative) {
            Y("Semi Integral", "");
        }
        // Not shown together with a full derivative; with the first derivative also set and no
        // integration, the "Derivative" title from above stays.
        if (g.m_procSemiDerivative && !anyDerivative && !g.m_procIntegrated && !g.m_procSemiIntegral) {
            Y("Semi Derivative", "");
        }
        if (g.m_fourierData) {
            FourierTitles();
        }
        if (g.m_dimensionless) {
            Y("Dimensionless Current", "");
            // Only these two techniques have distance as their X axis to normalise here; for the
            // others X keeps its title and unit.
            if (t == TechId::PAC || t == TechId::PSC) {
                X("Dimensionless Distance", "");
            }
        }
        if (g.m_concentrationProfile) {
            X("Relative Distance", "");
            Y("Relative Concentration", "");
        }
    }

    void FourierTitles()
    {
        switch (g.m_ftXMode) {
        case 0:
            X("FT Component", "");
            break;
        case 1:
            X("Frequency", "Hz");
            break;
        case 2:
            X("FT Component", "(1/V)");
            break;
        default:
            break;
        }
        static constexpr std::array<const char*, 3> kPlain = {"FT Coefficient", "FT Real Coefficient",
                                                               "FT Imag Coefficient"};
        static constexpr std::array<const char*, 3> kLog = {"log (FT Coefficient)", "log (FT Real Coefficient)",
                                                            "log (FT Imag Coefficient)"};
        // Maps any value other than 1 and 2 to 0, so the index stays within both three-entry
        // tables. With option 2 and Y mode 1 the title is "log (FT Imag Coefficient)".
        const std::size_t part = g.m_ftOptionC == 1 ? 1 : g.m_ftOptionC == 2 ? 2 : 0;
        // A Y mode other than 0 or 1 leaves the Y title from the earlier steps.
        if (g.m_ftYMode == 0) {
            Y(kPlain[part], "");
        } else if (g.m_ftYMode == 1) {
            Y(kLog[part], "");
        }
    }

    // Held by reference, so each write lands directly in the graph's fields, and the graph has to
    // outlive the chooser.
    CDrawGraph& g;
};

}  // namespace

// Recomputes the titles from the present fields through a chooser that lives for this one
// statement. The result is stored, so a later change of technique, plot kind or flags shows in the
// titles only after another call.
void CDrawGraph::AxisTitle()
{
    TitleChooser(*this).Choose();
}
