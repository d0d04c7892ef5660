/*
 * Builds the dialog templates of the data processing commands from small helpers that each make
 * one control. An accessor lists its controls, Make appends the closing buttons and adds the id
 * and caption, and the caller gets a const reference. Each template is a function-local static,
 * built on the first call and shared by later ones. The order of controls matters, since a radio
 * group runs from one control with kGroupStart to the next that has it. Control ids repeat between
 * dialogs, so 201 has a meaning only together with its dialog.
 */
#include "res/DataProcTemplates.h"

#include <string>
#include <vector>

namespace {

using plat::ControlKind;
using plat::ControlTemplate;
using plat::DialogTemplate;
using Controls = std::vector<ControlTemplate>;

// With the default style the button continues the current group, so a plain Radio has to come
// after a FirstRadio or another Radio of the same set.
ControlTemplate Radio(int id, std::string label, unsigned style = plat::kStyleNone)
{
    return {ControlKind::RadioButton, id, std::move(label), style};
}

// Opens a set of exclusive choices. In the smoothing dialog 201 carries the flag and opens the
// set, and 202, made by Radio, joins it.
ControlTemplate FirstRadio(int id, std::string label)
{
    return Radio(id, std::move(label), plat::kGroupStart);
}

// The label is part of the edit control's own entry, so no separate static text is listed for it.
// The group start also closes a radio set that stands just before the edit.
ControlTemplate Number(int id, std::string label)
{
    return {ControlKind::Edit, id, std::move(label), plat::kGroupStart};
}

// The 0 only fills the position between style and items. An empty items vector is valid and gives
// a list without entries, as in ModifyCCTemplate.
ControlTemplate List(int id, std::string label, std::vector<std::string> items)
{
    return {ControlKind::ComboDropList, id, std::move(label), plat::kGroupStart, 0, std::move(items)};
}

// The boxes all share kIdStatic, so a single one cannot be picked out by its id. What a box
// encloses follows from the order of the list, not from a link between the entries.
ControlTemplate Group(std::string label)
{
    return {ControlKind::GroupBox, plat::kIdStatic, std::move(label), plat::kGroupStart};
}

// Starts its own group, which in ConvoTemplate keeps the override box out of the radio set 201,
// 202 before it.
ControlTemplate Check(int id, std::string label)
{
    return {ControlKind::CheckBox, id, std::move(label), plat::kGroupStart};
}

// Keeps id and label the same wherever the box appears. BaseCorrTemplate, BasecrZeTemplate and
// ModifySECMTemplate do not use it.
ControlTemplate OverrideCheck()
{
    return Check(kIdcOverride, "&Override Present Data");
}

ControlTemplate OperandEdit()
{
    return Number(kIdcOperand, "&Operand for Add, Sub, Mul, Div:");
}

// "5", "7", ... "49".
std::vector<std::string> LeastSquarePoints()
{
    std::vector<std::string> items;
    // Stepping by two from 5 keeps each count odd, so a window of that size has a centre point.
    // The loop gives 23 entries, and index i stands for 5 + 2 * i points: index 0 is 5, index 3 is
    // 11 and index 22 is 49. Another start or step would change what a stored index means.
    for (int points = 5; points <= 49; points += 2) {
        items.push_back(std::to_string(points));
    }
    return items;
}

// OK starts a group so that a radio group before it ends there.
DialogTemplate Make(int id, std::string caption, Controls controls, Controls buttons = {})
{
    controls.push_back({ControlKind::DefaultButton, plat::kIdOk, "OK", plat::kGroupStart});
    // Cancel and Help carry no group flag, so they stay in the group that OK opens.
    controls.push_back({ControlKind::PushButton, plat::kIdCancel, "Cancel"});
    controls.push_back({ControlKind::PushButton, plat::kIdHelp, "&Help"});
    // Extra buttons come after Help and, without a flag of their own, join the same group. The
    // default empty vector adds nothing.
    controls.insert(controls.end(), buttons.begin(), buttons.end());
    return {id, std::move(caption), std::move(controls)};
}

// The nine ids run without a gap, so id minus 201 gives the position of the operation: 207,
// Square, is position 6. The set is left open at 209, and the group box that both callers add next
// closes it.
Controls MathOperations()
{
    return {
        Group("Operation"),
        FirstRadio(201, "&Addition"),
        Radio(202, "&Subtraction"),
        Radio(203, "&Multiplication"),
        Radio(204, "Di&vision"),
        Radio(205, "&Exponential"),
        Radio(206, "&Logarithm"),
        Radio(207, "S&quare"),
        Radio(208, "Square Roo&t"),
        Radio(209, "&Reciprocal"),
    };
}

// The five From/To pairs skip 351 and 352, and their labels repeat, so only the id tells one
// window from another. The order matches kBaselineWindowIds. The algorithm set 204, 205 is listed
// before the save set 201 to 203; each begins with FirstRadio, so the ids need not rise through
// the list.
Controls BaselineFitting()
{
    return {
        Group("Two Sides of Peak Foot"),
        Number(349, "From"), Number(350, "To"),
        Number(353, "From"), Number(354, "To"),
        Number(355, "From"), Number(356, "To"),
        Number(357, "From"), Number(358, "To"),
        Number(359, "From"), Number(360, "To"),
        Group("Baseline Fitting Algorithm and Orders"),
        Number(kIdcFitOrder, "Baseline Fitting Orders:"),
        FirstRadio(204, "Orthogonal L.S."),
        Radio(205, "Least Square"),
        Group("Save to Override Original Data"),
        FirstRadio(201, "No Action"),
        Radio(202, "Difference"),
        Radio(203, "Baseline"),
    };
}

Controls ViewButtons()
{
    return {
        {ControlKind::PushButton, kIdcViewBaseline, "View Baseline"},
        {ControlKind::PushButton, kIdcViewDifference, "View Difference"},
    };
}

// Takes first by value, so the caller's list stays unchanged when an lvalue is passed, and copies
// second behind it. The last radio set of first continues into second unless second begins with a
// group start.
Controls Join(Controls first, const Controls& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

}  // namespace

const DialogTemplate& SmoothTemplate()
{
    static const DialogTemplate t = Make(kIddSmooth, "Smoothing",
                                         {
                                             FirstRadio(201, "Least &Square Smoothing"),
                                             Radio(202, "Fourier &Transform Smoothing"),
                                             List(kIdcLeastSquarePoints, "&Least Square Point:", LeastSquarePoints()),
                                             Number(kIdcFtCutoff, "&FT Cutoff (1/s or 1/V):"),
                                             Check(kIdcSmoothAfterRunOption, "Smooth After &Run"),
                                             OverrideCheck(),
                                         });
    return t;
}

// Shares the point list and its control id with SmoothTemplate. Entries of the order list are
// one-based while the index is zero-based: index 0 is the 1st order and index 4 the 5th.
const DialogTemplate& DerivTemplate()
{
    static const DialogTemplate t =
        Make(kIddDeriv, "Derivative",
             {
                 List(kIdcDerivOrder, "&Derivative Order:",
                      {"1st Order Derivative", "2nd Order Derivative", "3rd Order Derivative", "4th Order Derivative",
                       "5th Order Derivative"}),
                 List(kIdcLeastSquarePoints, "&Least Square Point:", LeastSquarePoints()),
                 OverrideCheck(),
             });
    return t;
}

const DialogTemplate& IntegTemplate()
{
    static const DialogTemplate t = Make(kIddInteg, "Integration", {OverrideCheck()});
    return t;
}

const DialogTemplate& ConvoTemplate()
{
    static const DialogTemplate t = Make(kIddConvo, "Semi-derivative and Semi-integral",
                                         {
                                             FirstRadio(201, "Semi-&Derivative"),
                                             Radio(202, "Semi-&Integral"),
                                             OverrideCheck(),
                                         });
    return t;
}

// The entries are powers of two, so index i means a factor of 2 to the power i + 1: index 0 is x2,
// index 2 is x8 and index 5 is x64.
const DialogTemplate& InsertTemplate()
{
    static const DialogTemplate t = Make(kIddInsert, "Interpolation",
                                         {
                                             List(kIdcInsertionDensity, "&Data Insertion Density:",
                                                  {"x2", "x4", "x8", "x16", "x32", "x64"}),
                                             OverrideCheck(),
                                         });
    return t;
}

const DialogTemplate& BaselineTemplate()
{
    static const DialogTemplate t = Make(kIddBaseline, "Baseline Correction", {OverrideCheck()});
    return t;
}

// The Y2 button has id 1198, far from 210 and 211, so the choice cannot be found by subtracting
// 210. It belongs to the set because it is listed before the next group start, the operand edit.
const DialogTemplate& MathOpTemplate()
{
    static const DialogTemplate t = Make(kIddMathOp, "Math Operation",
                                         Join(MathOperations(), {
                                                                    Group("Data Array"),
                                                                    FirstRadio(210, "&X Data Array"),
                                                                    Radio(211, "&Y Data Array"),
                                                                    Radio(1198, "Y&2 Data Array"),
                                                                    OperandEdit(),
                                                                    OverrideCheck(),
                                                                }));
    return t;
}

// Ids 201 to 208 run on without a gap but form three sets, opened at 201, 204 and 206. One button
// can be chosen in each, and the override box ends the last set.
const DialogTemplate& FtTemplate()
{
    static const DialogTemplate t = Make(kIddFt, "Fourier Spectrum",
                                         {
                                             Group("X Scale"),
                                             FirstRadio(201, "&nth comp"),
                                             Radio(202, "1/&sec (Hz)"),
                                             Radio(203, "1 / &V"),
                                             Group("Y Scale"),
                                             FirstRadio(204, "&Linear"),
                                             Radio(205, "Lo&grithmic"),
                                             Group("Y Expression"),
                                             FirstRadio(206, "Magnitude"),
                                             Radio(207, "Real"),
                                             Radio(208, "Imag"),
                                             OverrideCheck(),
                                         });
    return t;
}

// There is no override box here, because the radio set 201 to 203 already decides whether the
// difference, the baseline or nothing replaces the data.
const DialogTemplate& BaseCorrTemplate()
{
    static const DialogTemplate t =
        Make(kIddBaseCorr, "Baseline Fitting & Subtraction", BaselineFitting(), ViewButtons());
    return t;
}

// Extends the array choice of MathOpTemplate to eight Y arrays. From Y2 on the id is 1196 plus the
// array number, so Y2 is 1198 and Y8 is 1204; Y1 keeps 211 and falls outside that rule, and 1205
// selects all of them.
const DialogTemplate& MathopZeTemplate()
{
    static const DialogTemplate t =
        Make(kIddMathopZe, "Math Operation",
             Join(MathOperations(), {
                                        Group("Data Array"),
                                        FirstRadio(210, "&X Data Array"),
                                        Radio(211, "&Y1 Data Array"),
                                        Radio(1198, "Y&2 Data Array"),
                                        Radio(1199, "Y&3 Data Array"),
                                        Radio(1200, "Y&4 Data Array"),
                                        Radio(1201, "Y&5 Data Array"),
                                        Radio(1202, "Y&6 Data Array"),
                                        Radio(1203, "Y&7 Data Array"),
                                        Radio(1204, "Y&8 Data Array"),
                                        Radio(1205, "All Y Data"),
                                        OperandEdit(),
                                        OverrideCheck(),
                                    }));
    return t;
}

const DialogTemplate& BaselnZeTemplate()
{
    static const DialogTemplate t = Make(kIddBaselnZe, "Baseline Correction", {OverrideCheck()});
    return t;
}

// The segment list starts a group and so closes the save set 201 to 203 that BaselineFitting
// leaves open. The direction buttons take 206 and 207 because 201 to 205 are already used in this
// dialog.
const DialogTemplate& BasecrZeTemplate()
{
    static const DialogTemplate t = Make(kIddBasecrZe, "Baseline Fitting & Subtraction",
                                         Join(BaselineFitting(), {
                                                                     List(kIdcZeSegment, "&Segment:", {}),
                                                                     Group("Direction"),
                                                                     FirstRadio(206, "&Forward"),
                                                                     Radio(207, "&Reverse"),
                                                                 }),
                                         ViewButtons());
    return t;
}

const DialogTemplate& RemoveTemplate()
{
    static const DialogTemplate t = Make(kIddRemove, "Data Point Removing",
                                         {
                                             Number(kIdcRemoveBegin, "Remove &Beginning Points............"),
                                             Number(kIdcRemoveEnd, "Remove &Ending Points................."),
                                             OverrideCheck(),
                                         });
    return t;
}

// The list of the data set chooser is filled by the dialog for the technique of the data.
const DialogTemplate& ModifyCVTemplate()
{
    // The segment is typed into an edit box here, while ModifyZeTemplate gives the same id to a
    // drop-down list. Code that reads kIdcModifySegment has to know which dialog it serves.
    static const DialogTemplate t =
        Make(kIddModifyCV, "Data Point Modifying", {Number(kIdcModifySegment, "Segment:"), OverrideCheck()});
    return t;
}

const DialogTemplate& ModifyCCTemplate()
{
    static const DialogTemplate t =
        Make(kIddModifyCC, "Data Point Modifying", {List(kIdcDataSet, "D&ata Set:", {}), OverrideCheck()});
    return t;
}

const DialogTemplate& ModifyGETemplate()
{
    static const DialogTemplate t = Make(kIddModifyGE, "Data Point Modifying", {OverrideCheck()});
    return t;
}

// Both lists start without entries, so nothing can be chosen in them until they are filled at run
// time.
const DialogTemplate& ModifyZeTemplate()
{
    static const DialogTemplate t = Make(kIddModifyZe, "Data Point Modifying",
                                         {
                                             List(kIdcModifyChannel, "&Channel:", {}),
                                             List(kIdcModifySegment, "&Segment:", {}),
                                             OverrideCheck(),
                                         });
    return t;
}

const DialogTemplate& ModifySECMTemplate()
{
    static const DialogTemplate t = Make(kIddModifySECM, "SECM Data Point Modifying",
                                         {
                                             Number(kIdcSecmOriginal, "Original:"),
                                             Number(kIdcSecmChangeTo, "Change to:"),
                                         });
    return t;
}
