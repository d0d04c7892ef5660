/*
 * Builds the dialog templates of the analysis commands as plain data: an ordered list of controls,
 * each with its kind, id, label, style bits and the id of the group box that holds it. Small
 * makers produce single controls, row and block helpers combine them, and Make adds the closing
 * buttons; only the report viewer is written out directly. Each public function builds its
 * template on the first call, keeps it in a function-local static and returns the same object by
 * reference from then on. Control order matters, because a radio group runs from one group-start
 * flag to the next.
 */
#include "res/AnalysisTemplates.h"

#include <string>
#include <vector>

namespace {

using plat::ControlKind;
using plat::ControlTemplate;
using plat::DialogTemplate;
using Controls = std::vector<ControlTemplate>;

// Like the other makers except Radio, this sets kGroupStart, so a control placed after a pair of
// radios closes their group. A group of 0 leaves the field outside any group box.
ControlTemplate Edit(int id, std::string label, int group = 0)
{
    return {ControlKind::Edit, id, std::move(label), plat::kGroupStart, group};
}

ControlTemplate Shown(int id, std::string label, int group = 0)
{
    // Same kind as Edit, with kReadOnly added: the user can't type in it, but it is still an edit
    // control under its own id.
    return {ControlKind::Edit, id, std::move(label), plat::kGroupStart | plat::kReadOnly, group};
}

ControlTemplate List(int id, std::string label, std::vector<std::string> items)
{
    // The items are the sixth field, so the group box has to be given as 0 to reach them. The
    // lists below pass {} and therefore carry no entries in the template.
    return {ControlKind::ComboDropList, id, std::move(label), plat::kGroupStart, 0, std::move(items)};
}

ControlTemplate Group(int id, std::string label)
{
    return {ControlKind::GroupBox, id, std::move(label), plat::kGroupStart};
}

// The first radio of a group must be given kGroupStart and the others must not; a flag on the
// second would split the pair into two groups.
ControlTemplate Radio(int id, std::string label, int group, unsigned style = plat::kStyleNone)
{
    return {ControlKind::RadioButton, id, std::move(label), style, group};
}

ControlTemplate Check(int id, std::string label, int group = 0)
{
    return {ControlKind::CheckBox, id, std::move(label), plat::kGroupStart, group};
}

// Group boxes of the forms.
constexpr int kEntryGroup = 1050;  // + row
// The box ids of the corrosion form lie above its last control id, 1124, so that no box shares an
// id with a field of the same dialog.
constexpr int kCathodicGroup = 1130;
constexpr int kAnodicGroup = 1131;
constexpr int kFittingGroup = 1132;
// Four species use 1240 to 1243, which stays below kReportTypeGroup at 1245.
constexpr int kSpeciesGroup = 1240;  // + species
constexpr int kReportTypeGroup = 1245;
constexpr int kTimeReportTypeGroup = 1320;
constexpr int kCombineGroup = 1321;

// Takes no group box, so the two buttons inside the combine box of TimeDepTemplate are spelled out
// as full initializers instead.
ControlTemplate Button(int id, std::string label)
{
    return {ControlKind::PushButton, id, std::move(label), plat::kGroupStart};
}

void Append(Controls& controls, const Controls& more)
{
    // Copies the elements of more to the end, keeping their order. The two arguments must be
    // different vectors, since insert may not take a range from the vector it is growing.
    controls.insert(controls.end(), more.begin(), more.end());
}

// OK starts a group so that a radio group before it ends there.
DialogTemplate Make(int id, std::string caption, Controls controls, const Controls& buttons)
{
    // The form's own buttons go after its fields and before OK, Cancel and Help, so the order is
    // the same in each form built here.
    Append(controls, buttons);
    controls.push_back({ControlKind::DefaultButton, plat::kIdOk, "OK", plat::kGroupStart});
    controls.push_back({ControlKind::PushButton, plat::kIdCancel, "Cancel"});
    controls.push_back({ControlKind::PushButton, plat::kIdHelp, "&Help"});
    return {id, std::move(caption), std::move(controls)};
}

Controls AxisTexts()
{
    // Shared by calibration and standard addition, which therefore use the same ids for these six
    // texts.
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

// A box "<title>" with the row's "Concentration" and "Peak Height" fields.
Controls EntryRow(const std::string& title, int row, int concId, int peakId, bool concShown)
{
    // The box id comes from the row's place on the form, while the field ids are passed in
    // separately, because the two don't always run in step.
    const int group = kEntryGroup + row;
    return {Group(group, title),
            concShown ? Shown(concId, "Concentration", group) : Edit(concId, "Concentration", group),
            Edit(peakId, "Peak Height", group)};
}

// Rows "<name> 1:" .. "<name> n:".
Controls EntryRows(const std::string& name, int rows, int firstGroupRow)
{
    Controls controls;
    // At most six rows fit: a seventh would get the concentration id 1000 + 6 = 1006, which is
    // kIdcUnknownConc, and the peak id 1016, which is kIdcUnknownPeak.
    for (int row = 0; row < rows; ++row) {
        const std::string title = name + " " + std::to_string(row + 1) + ":";
        // Field ids count from 0 whatever the box offset. With firstGroupRow 1, "Addition 1:" has
        // box 1051 but fields 1000 and 1010.
        Append(controls, EntryRow(title, firstGroupRow + row, kIdcEntryConc + row, kIdcEntryPeak + row, false));
    }
    return controls;
}

Controls UnknownRow(int groupRow)
{
    // The concentration is read-only here and the peak height can be edited; in the numbered rows
    // both can be.
    return EntryRow("Unknown:", groupRow, kIdcUnknownConc, kIdcUnknownPeak, true);
}

}  // namespace

const DialogTemplate& CalibTemplate()
{
    // The lambda runs once, on the first call, and the language guards that initialization against
    // concurrent callers.
    static const DialogTemplate t = [] {
        // The standards take boxes 1050 to 1055, so the unknown's row follows as 6, with box 1056.
        Controls controls = EntryRows("Standard", 6, 0);
        Append(controls, UnknownRow(6));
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
        // The unknown comes first here and takes box 1050, which is why the additions start at
        // group row 1 and end at box 1054.
        Controls controls = UnknownRow(0);
        Append(controls, EntryRows("Addition", 4, 1));
        // Unlike the calibration form there is no intercept field, so code shared by the two forms
        // can't count on finding kIdcIntercept.
        Append(controls, {Shown(kIdcSlope, "Slope:"), Shown(kIdcCorrelation, "Correlation:")});
        Append(controls, AxisTexts());
        return Make(kIddStdadd, "Standard Addition", std::move(controls), TableButtons());
    }();
    return t;
}

const DialogTemplate& CorrTemplate()
{
    // Inputs come first, then the nine read-only results, then the buttons. The from and to fields
    // repeat their labels in both range boxes, so only the id or the box tells a cathodic field
    // from an anodic one.
    static const DialogTemplate t = Make(
        kIddCorr, "Corrosion Rate Calculation",
        {
            List(kIdcCorrSegment, "Data Segment:", {}),
            Edit(kIdcCorrEqPotential, "Equilibrium Potential (V):"),
            Edit(kIdcCorrTafelRange, "Tafel Slope E Range:"),
            Group(kCathodicGroup, "Cathodic Tafel Slope Potential Range"),
            Edit(kIdcCorrCathFrom, "from", kCathodicGroup),
            Edit(kIdcCorrCathTo, "to", kCathodicGroup),
            Group(kAnodicGroup, "Anodic Tafel Slope Potential Range"),
            Edit(kIdcCorrAnodFrom, "from", kAnodicGroup),
            Edit(kIdcCorrAnodTo, "to", kAnodicGroup),
            Edit(kIdcCorrArea, "Area (cm^2):"),
            Edit(kIdcCorrFormulaWeight, "Formular Weight:"),
            Edit(kIdcCorrElectrons, "No of Electrons:"),
            Edit(kIdcCorrDensity, "Density (g/cm^3):"),
            Group(kFittingGroup, "Exchange Current Fitting"),
            Check(kIdcCorrFixCathodic, "Fix Cathodic E Range", kFittingGroup),
            Check(kIdcCorrFixAnodic, "Fix Anodic E Range", kFittingGroup),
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
        // Four is fixed by the ids: each species field has a block of four, and a fifth name would
        // get 1204, the first "Ep From (V):" id.
        for (int k = 0; k < 4; ++k) {
            const int group = kSpeciesGroup + k;
            // For k = 2 this gives "Species 3" in box 1242 with the fields 1202, 1206, 1210, 1214
            // and 1218.
            Append(controls, {
                                 Group(group, "Species " + std::to_string(k + 1)),
                                 Edit(kIdcSpeciesName + k, "Species:", group),
                                 Edit(kIdcSpeciesEpFrom + k, "Ep From (V):", group),
                                 Edit(kIdcSpeciesEpTo + k, "Ep To (V):", group),
                                 Edit(kIdcSpeciesSlope + k, "Slope:", group),
                                 Edit(kIdcSpeciesIntercept + k, "Intercept:", group),
                             });
        }
        // The two radios have consecutive ids and must stay adjacent; the header edit after them
        // starts a new group and so ends theirs.
        Append(controls, {
                             List(kIdcReportPeakShape, "Peak Shape:", {}),
                             List(kIdcReportDataType, "Data Type:", {}),
                             Edit(kIdcSpeciesCount, "Number of Species:"),
                             Edit(kIdcConcUnit, "Concentration Uni&t:"),
                             Edit(kIdcReportName, "Report Filename:"),
                             Group(kReportTypeGroup, "Report Data Type"),
                             Radio(kIdcReportConc, "Conc.", kReportTypeGroup, plat::kGroupStart),
                             Radio(kIdcReportConc + 1, "Current", kReportTypeGroup),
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
    // Doesn't go through Make, so it has OK but neither Cancel nor Help. The text field is
    // multi-line and read-only.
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
    // The "Conc." and "Current" radios are closed by the Y axis title edit that follows. The
    // controls of the combine box all name kCombineGroup, and a new one must do the same to belong
    // to it.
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
            Group(kTimeReportTypeGroup, "Report Data Type"),
            Radio(kIdcTimeConc, "Conc.", kTimeReportTypeGroup, plat::kGroupStart),
            Radio(kIdcTimeConc + 1, "Current", kTimeReportTypeGroup),
            Edit(kIdcTimeYAxisTitle, "Y Axis Title:"),
            Edit(kIdcTimeYAxisUnit, "Y Axis Uni&t:"),
            Edit(kIdcTimeHeader, "&Header:"),
            Edit(kIdcTimeNote, "&Note:"),
            Group(kCombineGroup, "Combine Mulitiple Time based Data Files into One Time Based File "),
            Edit(kIdcTimeBaseName, "Folder and Base Filename: ", kCombineGroup),
            Edit(kIdcTimeFileCount, "Number of Files:", kCombineGroup),
            Check(kIdcTimeOnePoint, "Combine to One Point per File", kCombineGroup),
            {ControlKind::PushButton, kIdcTimeFolderBrowse, "Folder Browse", plat::kGroupStart, kCombineGroup},
            {ControlKind::PushButton, kIdcTimeCombine, "Combine", plat::kGroupStart, kCombineGroup},
        },
        {Button(kIdcTimeRead, "&Read"), Button(kIdcTimeSave, "&Save"), Button(kIdcReportRun, "R&eport"),
         Button(kIdcTimePlot, "Plot")});
    return t;
}
