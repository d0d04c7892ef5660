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

struct Title {
    const char* title;
    const char* unit;
};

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
        Preset();
        if (g.m_plotVariant == 3) {
            TwoPlot();
        } else {
            Main();
            Processing();
        }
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
    std::string Reference(const char* unit) const
    {
        std::string text = unit;
        if (g.m_vsReference && !g.m_refElectrode.empty()) {
            text += " vs " + g.m_refElectrode;
        }
        return text;
    }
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
            Y("Current", "A");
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
    void YSignedCurrent() { Y(g.m_negateCurrent ? "-Current" : "Current", "A"); }
    bool Kind(int kind) const { return g.m_plotKind == kind; }
    bool qcm() const { return g.m_qcmSignal != 0; }
    bool aux() const { return g.m_auxSignal != 0; }
    bool dual() const { return g.m_dualChannel != 0; }

    void Preset()
    {
        XPotentialVsReference();
        if ((g.m_technique == TechId::CV || g.m_technique == TechId::LSV) && g_cvTimeDisplay && !g.m_liveDisplay) {
            XTime();
        }
        YCurrentOrDensity();
    }

    // ---- Two-plot display: the data and their second recorded signal. ----

    void TwoPlot()
    {
        if (aux()) {
            Y("Voltage", "V");
        }
        if (qcm()) {
            Y("Delta Freq", "Hz");
        }
        switch (g.m_technique) {
        case TechId::CV:
        case TechId::LSV:
            TwoPlotChargeMassFrequency(false);
            break;
        case TechId::CA:
            XTime();
            if (Kind(5) && qcm()) {
                Y("Delta Mass", "g");
            } else if (Kind(7)) {
                qcm() ? Y("Resistance", "ohm") : Y("Delta Freq", "Hz");
            }
            break;
        case TechId::IT:
        case TechId::SMPL:
        case TechId::ACTB:
            XTime();
            TwoPlotChargeMassFrequency(true);
            break;
        case TechId::IMP:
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
            Y("Potential", "V");
            if (Kind(5) && qcm()) {
                Y("Delta Freq", "Hz");
            } else if (Kind(6) && qcm()) {
                Y("Delta Mass", "g");
            } else if (Kind(8)) {
                qcm() ? Y("Resistance", "ohm") : Y("Delta Freq", "Hz");
            }
            break;
        case TechId::QCM:
            XTime();
            if (Kind(3)) {
                qcm() ? Y("Resistance", "ohm") : Y("Delta Freq", "Hz");
            }
            break;
        case TechId::ECN:
            TwoPlotNoise();
            break;
        default:
            break;
        }
    }

    void TwoPlotChargeMassFrequency(bool chargeOfKind1)
    {
        if (chargeOfKind1 && Kind(1) && qcm()) {
            Y("Charge", "C");
        } else if (Kind(5) && !qcm()) {
            Y("Charge", "C");
        } else if (Kind(6) && qcm()) {
            Y("Delta Mass", "g");
        } else if (Kind(7)) {
            qcm() ? Y("Delta Mass", "g") : Y("Charge", "C");
        } else if (Kind(9)) {
            qcm() ? Y("Resistance", "ohm") : Y("Delta Freq", "Hz");
        }
    }

    void TwoPlotChronopotentiometry()
    {
        XTime();
        Y("Potential", "V");
        if (aux()) {
            Y("Voltage", "V");
        }
        if (dual()) {
            Y("Current", "A");
        }
        if (Kind(8) && qcm()) {
            Y("Delta Frequency", "Hz");
        } else if (Kind(9) && qcm()) {
            Y("Delta Mass", "g");
        } else if (Kind(10) || Kind(11)) {
            if (aux()) {
                Y("Voltage", "V");
            }
            if (dual()) {
                Y("Current", "A");
            }
            if (!aux() && !dual() && !qcm()) {
                Y("Delta Freq", "Hz");
            }
            if (qcm()) {
                Y("Resistance", "ohm");
            }
        }
    }

    void TwoPlotNoise()
    {
        XTime();
        static constexpr std::array<Title, 6> kNoise = {{{"Current", "A"},
                                                         {"Potential", "V"},
                                                         {nullptr, nullptr},
                                                         {"Current", "A"},
                                                         {"Potential", "V"},
                                                         {"Z", "ohm"}}};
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
            Y("Charge", "C");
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
                Y("Charge", "C");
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
                X("Potential", "V");
            }
            break;
        default:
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
                Y("Current", "A");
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
            if (g.m_plotKind == 14 || (g.m_plotKind >= 1 && g.m_plotKind <= 13 && g.m_plotKind % 2 == 1)) {
                XTime();
            }
            if (g.m_graphData2 == 1) {
                Y("Voltage", "V");
            }
            break;
        case TechId::IMPE:
            MainImpedanceVsPotential();
            break;
        case TechId::QCM:
            XTime();
            Y("Delta Freq", "Hz");
            if (Kind(1)) {
                Y("Delta Mass", "g");
            } else if (Kind(2)) {
                Y("Resistance", "ohm");
            }
            break;
        case TechId::ECN:
            MainNoise();
            break;
        case TechId::SISECM:
            if (Kind(0)) {
                X("Potential", "V");
            } else if (Kind(1)) {
                XTime();
            }
            break;
        case TechId::LVDT:
            XTime();
            Kind(1) ? Y("Voltage", "V") : Y("Distance", "um");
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
                Y("Current", "A");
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
            g.m_dualChannel = 0;
        }
        if (dual()) {
            return;
        }
        switch (g.m_plotKind) {
        case 1:
            if (aux()) {
                Y("Voltage", "V");
            } else if (qcm()) {
                Y("Charge", "C");
            }
            break;
        case 2:
            if (qcm()) {
                Y("Delta Freq", "Hz");
            }
            break;
        case 3:
            if (qcm()) {
                Y("Delta Mass", "g");
            }
            break;
        case 8:
            Y("Resistance", "ohm");
            break;
        case 20:
            qcm() ? Y("Delta Freq", "Hz") : Y("Current", "A");
            break;
        case 21:
            aux() ? Y("Voltage", "V") : Y("Current", "A");
            break;
        default:
            break;
        }
    }

    void MainTafel()
    {
        const char* logCurrent = g.m_currentDensity ? "log(Current Density)" : "log(Current/A)";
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
        if (Kind(1)) {
            X("1/Sqrt(time/sec)", "");
        }
        switch (g.m_plotKind) {
        case 2:
            if (qcm()) {
                Y("Delta Freq", "Hz");
            }
            if (aux()) {
                Y("Voltage", "V");
            }
            break;
        case 3:
            if (qcm()) {
                Y("Delta Mass", "g");
            }
            break;
        case 6:
            Y("Resistance", "ohm");
            break;
        case 20:
            qcm() ? Y("Delta Freq", "Hz") : Y("Current", "A");
            break;
        case 21:
            aux() ? Y("Voltage", "V") : Y("Current", "A");
            break;
        default:
            break;
        }
    }

    void MainAcVoltammetry()
    {
        switch (g.m_plotKind) {
        case 0:
        case 1:
            YAcCurrent();
            break;
        case 2:
            Y("Phase", "Degree");
            break;
        case 3:
            Y("Capacitance", "F");
            break;
        case 4:
            Y("Resistance", " ohm");
            break;
        case 5:
            Y("Delta Freq", "Hz");
            break;
        case 6:
            Y("QCM Resistance", "Ohm");
            break;
        case 7:
            qcm() ? Y("Delta Freq", "Hz") : YAcCurrent();
            break;
        case 20:
            YAcCurrent();
            if (qcm()) {
                Y("Delta Freq", "Hz");
            }
            break;
        default:
            break;
        }
    }

    void MainAmperometric()
    {
        XTime();
        if (dual()) {
            return;
        }
        switch (g.m_plotKind) {
        case 1:
            if (qcm() || !aux()) {
                Y("Charge", "C");
            }
            if (aux()) {
                Y("Voltage", "V");
            }
            break;
        case 2:
            if (qcm()) {
                Y("Delta Freq", "Hz");
            }
            break;
        case 3:
            if (qcm()) {
                Y("Delta Mass", "g");
            }
            break;
        case 8:
            if (qcm()) {
                Y("Resistance", "ohm");
            }
            break;
        case 20:
            qcm() ? Y("Delta Freq", "Hz") : Y("Current", "A");
            break;
        case 21:
            aux() ? Y("Voltage", "V") : Y("Current", "A");
            break;
        default:
            break;
        }
    }

    void MainImpedance()
    {
        X("log (Freq/Hz)", "");
        switch (g.m_plotKind) {
        case 0:
            X("Z'", "ohm");
            Y("-Z\"", "ohm");
            break;
        case 1:
        case 2:
            Y("log (Z/ohm)", "");
            break;
        case 3:
            Y("-Phase", "deg");
            break;
        case 5:
            Y("log (Z\" & Z')", "");
            break;
        case 6:
            Y("log (Y)", "");
            break;
        case 7:
            X("Y'", "");
            Y("-Y\"", "");
            break;
        case 8:
            X("1 / Sqrt (w)", "");
            Y("Z\" & Z'", "ohm");
            break;
        case 9:
            X("w Z\"", "");
            Y("Z'", "ohm");
            break;
        case 10:
            X("Z\" / w", "");
            Y("Z'", "ohm");
            break;
        case 11:
            X("Sqrt (w)", "");
            Y("cot (Phase)", "");
            break;
        case 12:
            X("1 / w Z'", "");
            Y("-1 / w Z\"", "");
            break;
        case 13:
            X("Y' / w", "");
            Y("-Y\" / w", "");
            break;
        case 50:
            Y("Z' / ohm", "");
            break;
        case 51:
            Y("-Z \"/ ohm", "");
            break;
        default:
            break;
        }
    }

    // Impedance kinds 0..16 and the two logarithmic parts of technique 17.
    void MainImpedanceKinds()
    {
        if (g.m_plotKind >= 0 && g.m_plotKind < static_cast<int>(kImpedanceKinds.size())) {
            Y(kImpedanceKinds[g.m_plotKind]);
        } else if (Kind(50)) {
            Y("Z' / ohm", "");
        } else if (Kind(51)) {
            Y("-Z \"/ ohm", "");
        }
    }

    void MainImpedanceVsPotential()
    {
        X("Potential", "V");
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
            XPotentialVsReference();
            break;
        case 20:
            XTime();
            qcm() ? Y("Delta Freq", "Hz") : Y("Potential", "V");
            break;
        case 21:
            Y(aux() ? "Voltage" : "Potential", "V");
            if (dual()) {
                Y("Current", "A");
            }
            break;
        case 22:
            Y("Current", "A");
            break;
        case 23:
            Y("Voltage", "V");
            break;
        default:
            break;
        }
    }

    void MainChronopotentiometry()
    {
        XTime();
        Y("Potential", "V");
        switch (g.m_plotKind) {
        case 0:
        case 5:
            YPotentialVsReference();
            break;
        case 3:
        case 4:
            g.m_currentDensity ? X("Charge Density", "(Q/cm^2)") : X("Capacity", "mAh");
            Y("Potential", "V");
            break;
        case 6:
            qcm() ? Y("Delta Freq", "Hz") : Y("Current", "A");
            break;
        case 7:
        case 9:
            if (qcm()) {
                Y("Delta Mass", "g");
            }
            break;
        case 10:
            aux() ? Y("Voltage", "V") : Y("Potential", "V");
            if (dual()) {
                Y("Current", "A");
            }
            if (qcm()) {
                Y("Resistance", "ohm");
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
        Y("Potential", "V");
        const bool ramp = g.m_technique == TechId::CPCR;
        switch (g.m_plotKind) {
        case 0:
            YPotentialVsReference();
            break;
        case 3:
            if (ramp) {
                g.m_currentDensity ? X("Current Density", "(A/cm^2)") : X("Current", "A");
                YPotentialVsReference();
            }
            break;
        case 4:
            if (ramp) {
                X("Current", "A");
                Y("Power", "Watt");
            }
            break;
        case 5:
            qcm() ? Y("Delta Freq", "Hz") : Y("Current", "A");
            break;
        case 6:
        case 8:
            if (qcm()) {
                Y("Delta Mass", "g");
            }
            break;
        case 9:
            aux() ? Y("Voltage", "V") : Y("Potential", "V");
            if (dual()) {
                Y("Current", "A");
            }
            break;
        default:
            PotentialTimeKinds(g.m_plotKind);
            break;
        }
    }

    void MainOpenCircuit()
    {
        XTime();
        Y("Potential", "V");
        switch (g.m_plotKind) {
        case 0:
            YPotentialVsReference();
            break;
        case 3:
            if (qcm()) {
                Y("Delta Freq", "Hz");
            }
            break;
        case 4:
            if (qcm()) {
                Y("Delta Mass", "g");
            }
            break;
        case 7:
            Y("Resistance", "ohm");
            break;
        case 21:
            aux() ? Y("Voltage", "V") : Y("Potential", "V");
            break;
        case 1:
        case 2:
        case 20:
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
            Y("Potential", "V");
            break;
        case 2:
            Y("Height", "um");
            break;
        case 3:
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
        const bool current = g.m_ecnMode == 0 || (g.m_ecnMode == 2 && Kind(0));
        const bool potential = (g.m_ecnMode == 1 && Kind(0)) || (g.m_ecnMode == 2 && Kind(1));
        const bool currentSpectrum = (g.m_ecnMode == 0 && Kind(1)) || (g.m_ecnMode == 2 && Kind(3));
        const bool potentialSpectrum = (g.m_ecnMode == 1 && Kind(1)) || (g.m_ecnMode == 2 && Kind(4));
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
            Y("Current", "A");
        } else if (potential) {
            Y("Potential", "V");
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

    void Processing()
    {
        const int t = g.m_technique;
        const bool anyDerivative =
            g.m_procDeriv1 || g.m_procDeriv2 || g.m_procDeriv3 || g.m_procDeriv4 || g.m_procDeriv5;
        const bool timeBase = OfTechniques(t, {0, 1, 4, 11});
        const bool potentialBase = OfTechniques(t, {2, 6, 7, 8, 9, 10, 22});
        if (t == TechId::LSV && Kind(10)) {
            g.m_currentDensity ? Y("Power Density", "(W/cm^2)") : Y("Power", "W");
        }
        if (g.m_procIntegrated && !anyDerivative && !g.m_procSemiDerivative) {
            if (timeBase) {
                Y("Charge", "C");
            } else if (potentialBase) {
                Y("Charge", "VA");
            } else if (t == TechId::PSA) {
                Y("Time", "s");
            } else {
                Y("Integral", "");
            }
        }
        const bool notIntegrated = !g.m_procIntegrated && !g.m_procSemiIntegral;
        if (g.m_procDeriv1 && notIntegrated) {
            Y("Derivative", timeBase ? "A/s" : potentialBase ? "A/V" : "");
        }
        const std::array<std::pair<std::int32_t, const char*>, 4> higher = {{{g.m_procDeriv2, "2nd Derivative"},
                                                                              {g.m_procDeriv3, "3rd Derivative"},
                                                                              {g.m_procDeriv4, "4th Derivative"},
                                                                              {g.m_procDeriv5, "5th Derivative"}}};
        for (const auto& [set, title] : higher) {
            if (set && notIntegrated) {
                Y(title, "");
            }
        }
        if (g.m_procSemiIntegral && !anyDerivative && !g.m_procIntegrated && !g.m_procSemiDerivative) {
            Y("Semi Integral", "");
        }
        if (g.m_procSemiDerivative && !anyDerivative && !g.m_procIntegrated && !g.m_procSemiIntegral) {
            Y("Semi Derivative", "");
        }
        if (g.m_fourierData) {
            FourierTitles();
        }
        if (g.m_dimensionless) {
            Y("Dimensionless Current", "");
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
        const std::size_t part = g.m_ftOptionC == 1 ? 1 : g.m_ftOptionC == 2 ? 2 : 0;
        if (g.m_ftYMode == 0) {
            Y(kPlain[part], "");
        } else if (g.m_ftYMode == 1) {
            Y(kLog[part], "");
        }
    }

    CDrawGraph& g;
};

}  // namespace

void CDrawGraph::AxisTitle()
{
    TitleChooser(*this).Choose();
}
