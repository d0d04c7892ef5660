#include "res/AnalysisTemplates.h"

#include <string>
#include <vector>

namespace {

using plat::ControlKind;
using plat::ControlTemplate;
using plat::DialogTemplate;
using Controls = std::vector<ControlTemplate>;

ControlTemplate Label(std::string text)
{
    return {ControlKind::Label, plat::kIdStatic, std::move(text), plat::kGroupStart};
}

ControlTemplate Edit(int id, std::string label)
{
    return {ControlKind::Edit, id, std::move(label), plat::kGroupStart};
}

ControlTemplate Shown(int id, std::string label)
{
    return {ControlKind::Edit, id, std::move(label), plat::kGroupStart | plat::kReadOnly};
}

ControlTemplate List(int id, std::string label, std::vector<std::string> items)
{
    return {ControlKind::ComboDropList, id, std::move(label), plat::kGroupStart, 0, std::move(items)};
}

ControlTemplate Group(std::string label)
{
    return {ControlKind::GroupBox, plat::kIdStatic, std::move(label), plat::kGroupStart};
}

ControlTemplate Radio(int id, std::string label, unsigned style = plat::kStyleNone)
{
    return {ControlKind::RadioButton, id, std::move(label), style};
}

ControlTemplate Check(int id, std::string label)
{
    return {ControlKind::CheckBox, id, std::move(label), plat::kGroupStart};
}

ControlTemplate Button(int id, std::string label)
{
    return {ControlKind::PushButton, id, std::move(label), plat::kGroupStart};
}

void Append(Controls& controls, const Controls& more)
{
    controls.insert(controls.end(), more.begin(), more.end());
}

// OK starts a group so that a radio group before it ends there.
DialogTemplate Make(int id, std::string caption, Controls controls, const Controls& buttons)
{
    Append(controls, buttons);
    controls.push_back({ControlKind::DefaultButton, plat::kIdOk, "OK", plat::kGroupStart});
    controls.push_back({ControlKind::PushButton, plat::kIdCancel, "Cancel"});
    controls.push_back({ControlKind::PushButton, plat::kIdHelp, "&Help"});
    return {id, std::move(caption), std::move(controls)};
}

Controls AxisTexts()
{
    return {
        Edit(kIdcXAxisTitle, "X Axis Title:"), Edit(kIdcXAxisUnit, "X Axis &Unit:"),
        Edit(kIdcYAxisTitle, "Y Axis Title:"), Edit(kIdcYAxisUnit, "Y Axis Uni&t:"),
        Edit(kIdcHeader, "&Header:"),          Edit(kIdcNote, "&Note:"),
    };
}

Controls TableButtons()
{
    return {Button(kIdcRead, "&Read"), Button(kIdcSave, "&Save"), Button(kIdcCalculate, "&Calculate"),
            Button(kIdcPlot, "&Plot")};
}

// Rows "<name> 1:" .. "<name> n:" of a concentration and a peak height.
Controls EntryRows(const std::string& name, int rows)
{
    Controls controls;
    for (int row = 0; row < rows; ++row) {
        controls.push_back(Edit(kIdcEntryConc + row, name + " " + std::to_string(row + 1) + ":"));
        controls.push_back(Edit(kIdcEntryPeak + row, ""));
    }
    return controls;
}

Controls UnknownRow()
{
    return {Shown(kIdcUnknownConc, "Unknown:"), Edit(kIdcUnknownPeak, "")};
}

Controls ColumnTitles()
{
    return {Label("Concentration"), Label("Peak Height")};
}

}  // namespace

const DialogTemplate& CalibTemplate()
{
    static const DialogTemplate t = [] {
        Controls controls = ColumnTitles();
        Append(controls, EntryRows("Standard", 6));
        Append(controls, UnknownRow());
        Append(controls, {Shown(kIdcSlope, "Slope:"), Shown(kIdcIntercept, "Intercept:"),
                          Shown(kIdcCorrelation, "Correlation:")});
        Append(controls, AxisTexts());
        return Make(kIddCalib, "Calibration Curve", std::move(controls), TableButtons());
    }();
    return t;
}

const DialogTemplate& StdaddTemplate()
{
    static const DialogTemplate t = [] {
        Controls controls = ColumnTitles();
        Append(controls, UnknownRow());
        Append(controls, EntryRows("Addition", 4));
        Append(controls, {Shown(kIdcSlope, "Slope:"), Shown(kIdcCorrelation, "Correlation:")});
        Append(controls, AxisTexts());
        return Make(kIddStdadd, "Standard Addition", std::move(controls), TableButtons());
    }();
    return t;
}

const DialogTemplate& CorrTemplate()
{
    static const DialogTemplate t = Make(
        kIddCorr, "Corrosion Rate Calculation",
        {
            List(kIdcCorrSegment, "Data Segment:", {}),
            Edit(kIdcCorrEqPotential, "Equilibrium Potential (V):"),
            Edit(kIdcCorrTafelRange, "Tafel Slope E Range:"),
            Group("Cathodic Tafel Slope Potential Range"),
            Edit(kIdcCorrCathFrom, "from"),
            Edit(kIdcCorrCathTo, "to"),
            Group("Anodic Tafel Slope Potential Range"),
            Edit(kIdcCorrAnodFrom, "from"),
            Edit(kIdcCorrAnodTo, "to"),
            Edit(kIdcCorrArea, "Area (cm^2):"),
            Edit(kIdcCorrFormulaWeight, "Formular Weight:"),
            Edit(kIdcCorrElectrons, "No of Electrons:"),
            Edit(kIdcCorrDensity, "Density (g/cm^3):"),
            Group("Exchange Current Fitting"),
            Check(kIdcCorrFixCathodic, "Fix Cathodic E Range"),
            Check(kIdcCorrFixAnodic, "Fix Anodic E Range"),
            Shown(kIdcCorrCathSlope, "Cathodic Tafel Slope:"),
            Shown(kIdcCorrAnodSlope, "Anodic Tafel Slope:"),
            Shown(kIdcCorrCathIntercept, "Cathodic Intercept:"),
            Shown(kIdcCorrAnodIntercept, "Anodic Intercept:"),
            Shown(kIdcCorrPolarizationR, "Linear Polarization R:"),
            Shown(kIdcCorrCurrent, "Corrosion Current (A):"),
            Shown(kIdcCorrRateMil, "Corr Rate (mil/year):"),
            Shown(kIdcCorrRateAng, "Corr Rate (Angs/min):"),
            Shown(kIdcCorrRateGram, "Corr Rate (gram/hour):"),
        },
        {Button(kIdcCorrFit, "Fit"), Button(kIdcCorrCalculate, "&Calculate"),
         Button(kIdcCorrDefault, "&Default Setting")});
    return t;
}

const DialogTemplate& ReportTemplate()
{
    static const DialogTemplate t = [] {
        Controls controls;
        const auto row = [&controls](int firstId, const std::string& label) {
            for (int k = 0; k < 4; ++k) {
                controls.push_back(Edit(firstId + k, k == 0 ? label : ""));
            }
        };
        Append(controls, {Label("Species 1"), Label("Species 2"), Label("Species 3"), Label("Species 4")});
        row(kIdcSpeciesName, "Species:");
        row(kIdcSpeciesEpFrom, "Ep From (V):");
        row(kIdcSpeciesEpTo, "Ep To (V):");
        row(kIdcSpeciesSlope, "Slope:");
        row(kIdcSpeciesIntercept, "Intercept:");
        Append(controls, {
                             List(kIdcReportPeakShape, "Peak Shape:", {}),
                             List(kIdcReportDataType, "Data Type:", {}),
                             Edit(kIdcSpeciesCount, "Number of Species:"),
                             Edit(kIdcConcUnit, "Concentration Uni&t:"),
                             Edit(kIdcReportName, "Report Filename:"),
                             Group("Report Data Type"),
                             Radio(kIdcReportConc, "Conc.", plat::kGroupStart),
                             Radio(kIdcReportConc + 1, "Current"),
                             Edit(kIdcReportHeader, "&Header:"),
                             Edit(kIdcReportNote, "&Note:"),
                         });
        return Make(kIddReport, "Data File Report", std::move(controls),
                    {Button(kIdcReportRead, "&Read"), Button(kIdcReportSave, "&Save"),
                     Button(kIdcReportRun, "R&eport")});
    }();
    return t;
}

const DialogTemplate& ListRepTemplate()
{
    static const DialogTemplate t{
        kIddListRep,
        "Analytical Report",
        {
            {ControlKind::Edit, kIdcReportText, "", plat::kGroupStart | plat::kMultiLine | plat::kReadOnly},
            {ControlKind::DefaultButton, plat::kIdOk, "OK", plat::kGroupStart},
        }};
    return t;
}

const DialogTemplate& TimeDepTemplate()
{
    static const DialogTemplate t = Make(
        kIddTimeDep, "Time Dependence",
        {
            Edit(kIdcTimeEpFrom, "Ep From (V):"),
            Edit(kIdcTimeEpTo, "Ep To  (V):"),
            Edit(kIdcTimeSlope, "Slope:"),
            Edit(kIdcTimeIntercept, "Intercept:"),
            List(kIdcTimePeakShape, "Peak Shape:", {}),
            List(kIdcTimeDataType, "Data Type:", {}),
            Edit(kIdcTimeReportName, "Report Name:"),
            Group("Report Data Type"),
            Radio(kIdcTimeConc, "Conc.", plat::kGroupStart),
            Radio(kIdcTimeConc + 1, "Current"),
            Edit(kIdcTimeYAxisTitle, "Y Axis Title:"),
            Edit(kIdcTimeYAxisUnit, "Y Axis Uni&t:"),
            Edit(kIdcTimeHeader, "&Header:"),
            Edit(kIdcTimeNote, "&Note:"),
            Group("Combine Mulitiple Time based Data Files into One Time Based File "),
            Edit(kIdcTimeBaseName, "Folder and Base Filename: "),
            Edit(kIdcTimeFileCount, "Number of Files:"),
            Check(kIdcTimeOnePoint, "Combine to One Point per File"),
            Button(kIdcTimeFolderBrowse, "Folder Browse"),
            Button(kIdcTimeCombine, "Combine"),
        },
        {Button(kIdcTimeRead, "&Read"), Button(kIdcTimeSave, "&Save"), Button(kIdcReportRun, "R&eport"),
         Button(kIdcTimePlot, "Plot")});
    return t;
}
