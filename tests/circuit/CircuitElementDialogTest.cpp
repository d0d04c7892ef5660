// The element dialogs opened by a double-click on an element's body, and the dialogs that no
// command opens, through the shared dialog engine.
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "CircuitTestSupport.h"
#include "circuit/CircuitDialogs.h"
#include "platform/Format.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessUi.h"
#include "tests/TestEnvironment.h"

namespace {

using namespace circuit_test;

// A control number does not tell which value slot it fills: in the constant phase dialog kSecond
// goes to value[0] and kValue, the exponent, to value[1].
constexpr int kValue = 350;
constexpr int kSecond = 353;
constexpr int kThird = 354;
constexpr int kFix1 = 1462;
constexpr int kFix2 = 1463;
constexpr int kFix3 = 1551;

// Gives each test a fresh model, whose slots 1 and 2 are the terminals, so the first element
// placed lands in slot 3. Edit drives the model directly, without a view or a paint.
class ElementDialog : public testing::Test {
protected:
    ElementDialog() : model(NewModel()), dc(PreparedContext(*model, 1000, 1000)) {}

    // Places an element of the command's type at (4000, 5000) and double-clicks its body.
    std::int32_t Edit(std::int32_t command, plat::HeadlessDialogScript script)
    {
        // An element already in slot 3 is edited as it stands and the command is ignored. Tests
        // use this to place an element, prepare its fields and only then call Edit.
        const std::int32_t slot = model->m_elementCount >= 3 ? 3 : Place(*model, command, 4000, 5000);
        model->m_pendingCommand = 0;
        // The script has to be queued before EditElement, because the dialog runs to its end
        // inside that call. The template is looked up from the type found in the slot, not from
        // the command.
        TestDialogs().Script(CircuitParamDialog::RowOfType(Element(slot).type).templateId, std::move(script));
        model->m_dblClickPending = 1;
        // At ten drawing units to a pixel this is (4200, 5000), 200 to the right of the point
        // where the element was placed.
        model->m_dblClickPoint = {420, 500};
        model->EditElement(*dc);
        return slot;
    }
    CircuitElement& Element(std::int32_t slot) { return model->m_elements[static_cast<std::size_t>(slot)]; }

    // Declared before dc because members are initialised in declaration order and dc is built from
    // *model.
    std::unique_ptr<CCircuitModel> model;
    std::unique_ptr<plat::RecordingDrawContext> dc;
};

TEST_F(ElementDialog, BothFixBoxesOfAConstantPhaseElementFixEverything)
{
    // The exponent's box is expected to be set already, so the script clicks only kFix1. A click
    // on kFix2 would clear it and leave one parameter free.
    const std::int32_t q = Edit(10, plat::HeadlessDialogScript()
                                        .ExpectCaption("Constant Phase Component")
                                        .ExpectCheck(kFix2, 1)
                                        .SetText(kSecond, "2e-5")
                                        .SetText(kValue, "0.8")
                                        .Click(kFix1)
                                        .PressOk());
    const CircuitElement& e = Element(q);
    EXPECT_EQ(e.freeCount, 0);
    EXPECT_EQ(e.paramCount, 2);
    for (std::size_t j = 0; j < 2; ++j) {
        EXPECT_EQ(e.fixed[j], 1);
        // Fixing a parameter closes both bounds onto its value and also stores it in
        // m_savedValues, the copy from which the start value estimate restores fixed parameters.
        EXPECT_EQ(e.lower[j], e.value[j]);
        EXPECT_EQ(e.upper[j], e.value[j]);
        EXPECT_EQ(model->m_savedValues[static_cast<std::size_t>(q)][j], e.value[j]);
    }
    EXPECT_FLOAT_EQ(e.value[0], 2e-5f);
    EXPECT_FLOAT_EQ(e.value[1], 0.8f);
    EXPECT_EQ(model->m_undoHasElements, 5);
}

TEST_F(ElementDialog, ColeColeWithOnlyAlphaFixedChangesOnlyThatParametersBounds)
{
    // Placed here, ahead of Edit, so that the fields can be prepared first; Edit then finds slot 3
    // occupied and reuses it, which also keeps the reference e on the edited element.
    const std::int32_t cc = Place(*model, 31, 4000, 5000);
    CircuitElement& e = Element(cc);
    e.fixed = {0, 0, 0};
    // The nine numbers in the bounds and the saved values all differ, so a write to a wrong index
    // or a wrong table shows up in the checks below.
    e.lower = {1.0f, 2.0f, 3.0f};
    e.upper = {4.0f, 5.0f, 6.0f};
    model->m_savedValues[static_cast<std::size_t>(cc)] = {7.0f, 8.0f, 9.0f};
    Edit(31, plat::HeadlessDialogScript().SetText(kSecond, "0.7").Click(kFix3).PressOk());
    // Three parameters less the one fixed here.
    EXPECT_EQ(e.freeCount, 2);
    EXPECT_EQ(e.fixed[1], 1);
    EXPECT_FLOAT_EQ(e.lower[1], 0.7f);
    EXPECT_FLOAT_EQ(e.upper[1], 0.7f);
    EXPECT_FLOAT_EQ(model->m_savedValues[static_cast<std::size_t>(cc)][1], 0.7f);
    EXPECT_EQ(e.lower[0], 1.0f);
    EXPECT_EQ(e.lower[2], 3.0f);
    EXPECT_EQ(e.upper[0], 4.0f);
    EXPECT_EQ(e.upper[2], 6.0f);
    EXPECT_EQ(model->m_savedValues[static_cast<std::size_t>(cc)][0], 7.0f);
    EXPECT_EQ(model->m_savedValues[static_cast<std::size_t>(cc)][2], 9.0f);
}

TEST_F(ElementDialog, WarburgOkFixesItsSecondValueAtOneHalf)
{
    const std::int32_t w = Place(*model, 9, 4000, 5000);
    // Puts the element into a state the dialog must correct: pressing OK with nothing typed still
    // has to bring back one half and the fix mark.
    Element(w).value[1] = 0.3f;
    Element(w).fixed[1] = 0;
    Edit(9, plat::HeadlessDialogScript().PressOk());
    EXPECT_EQ(Element(w).value[1], 0.5f);
    EXPECT_EQ(Element(w).fixed[1], 1);
    EXPECT_EQ(Element(w).freeCount, 1);
}

TEST_F(ElementDialog, NegativeResistanceIsAcceptedAndTheNameKeepsElevenBytes)
{
    Place(*model, 31, 4000, 5000);
    // The name has exactly eleven characters, the most that fit a twelve-byte label together with
    // its terminating zero.
    Edit(31, plat::HeadlessDialogScript().SetText(349, "Relaxation1").SetText(kValue, "12").PressOk());
    EXPECT_STREQ(Element(3).label.data(), "Relaxation1");
    // Drops the element just edited and leaves the terminals, so that the next Edit places a
    // resistor in slot 3 instead of reopening the old one.
    model->m_elementCount = 2;
    const std::int32_t r = Edit(6, plat::HeadlessDialogScript().SetText(349, "Rs").SetText(kValue, "-5").PressOk());
    EXPECT_FLOAT_EQ(Element(r).value[0], -5.0f);
    EXPECT_STREQ(Element(r).label.data(), "Rs");
}

TEST_F(ElementDialog, AnExponentAboveOneIsRefusedWithTheRangeMessage)
{
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    // The refused OK leaves the dialog open, so the script needs a second step, Cancel, to end it.
    // The element then keeps its insertion exponent of 0.5.
    const std::int32_t q = Edit(10, plat::HeadlessDialogScript().SetText(kValue, "2").PressOk().PressCancel());
    ASSERT_FALSE(TestUi().Messages().empty());
    EXPECT_EQ(TestUi().Messages().back().text, "Enter a number between 0 and 1.");
    EXPECT_FLOAT_EQ(Element(q).value[1], 0.5f);
}

TEST_F(ElementDialog, CancelChangesNeitherTheElementNorTheHistory)
{
    const std::int32_t c = Place(*model, 7, 4000, 5000);
    const CircuitElement before = Element(c);
    // Read after the element is placed, so that only the cancelled edit can account for a
    // difference.
    const std::int32_t undoBefore = model->m_undoHasElements;
    Edit(7, plat::HeadlessDialogScript().SetText(kValue, "0.5").Click(kFix1).PressCancel());
    // Comparing the whole record covers the name, fix marks and bounds as well as the typed value.
    EXPECT_EQ(std::memcmp(&before, &Element(c), sizeof(CircuitElement)), 0);
    EXPECT_EQ(model->m_undoHasElements, undoBefore);
    EXPECT_EQ(model->m_selectedElement, c);
}

TEST_F(ElementDialog, ADoubleClickBesideEveryBodyOpensNothing)
{
    Place(*model, 6, 4000, 5000);
    model->m_dblClickPending = 1;
    // In drawing units this is (7000, 2000), well away from the element at (4000, 5000).
    model->m_dblClickPoint = {700, 200};
    model->EditElement(*dc);
    EXPECT_EQ(model->m_dialogElement, 0);
    // A miss consumes the double-click too; left pending, it would be tried again by the next
    // call.
    EXPECT_EQ(model->m_dblClickPending, 0);
}

// Every element dialog's exchange: its caption, and a value at each end of each field's range.
TEST_F(ElementDialog, EveryElementDialogTakesItsRangeEnds)
{
    for (const CircuitDialogRow& row : CircuitElementDialogRows()) {
        CircuitParamDialog dialog(row);
        plat::HeadlessDialogScript script;
        script.ExpectCaption(row.caption);
        for (std::size_t f = 0; f < row.fieldCount; ++f) {
            // Nine significant digits are enough for a float to read back as itself, so the typed
            // maximum cannot be rounded past the limit and refused.
            script.SetText(row.fields[f].control, plat::Format("%.9g", static_cast<double>(row.fields[f].maximum)));
        }
        TestDialogs().Script(row.templateId, script.PressOk());
        ASSERT_EQ(dialog.DoModal(), plat::kIdOk) << row.caption;
        for (std::size_t f = 0; f < row.fieldCount; ++f) {
            // The row's slot member links a control to its place in m_values, so the check follows
            // the row and not the order of the fields.
            EXPECT_FLOAT_EQ(dialog.m_values[row.fields[f].slot], row.fields[f].maximum) << row.caption;
        }
    }
}

// Holds a factory instead of a dialog, so that each case builds its own object of the right class
// when it runs.
struct FitDialogCase {
    const char* caption;
    std::function<std::unique_ptr<CircuitParamDialog>()> make;
};

TEST(CircuitFitDialogs, TheSixFittingDialogsExchangeTheirThreeValues)
{
    const FitDialogCase cases[] = {
        {"Resistor Fitting", [] { return std::make_unique<CFitR>(); }},
        {"Capacitor Fitting", [] { return std::make_unique<CFitC>(); }},
        {"Inductor Fitting", [] { return std::make_unique<CFitL>(); }},
        {"Conatant Phase Element Fitting", [] { return std::make_unique<CFitQ>(); }},
        {"Thin Layer Cell Parameter Fitting", [] { return std::make_unique<CFitT>(); }},
        {"Constant Thickness Diffusion Layer Fitting", [] { return std::make_unique<CFitO>(); }},
    };
    for (const FitDialogCase& fit : cases) {
        auto dialog = fit.make();
        TestDialogs().Script(dialog->Id(), plat::HeadlessDialogScript()
                                               .ExpectCaption(fit.caption)
                                               .SetText(349, "Fit")
                                               .SetText(kValue, "0.5")
                                               .SetText(kSecond, "0.25")
                                               .SetText(kThird, "0.75")
                                               .PressOk());
        ASSERT_EQ(dialog->DoModal(), plat::kIdOk) << fit.caption;
        EXPECT_EQ(dialog->m_name, "Fit");
        // Sorted because the slot that a control fills need not be the same in all six dialogs.
        // The check asks only that each typed number arrives once; the three are exact in binary,
        // so plain equality works.
        std::vector<float> values(dialog->m_values.begin(), dialog->m_values.end());
        std::sort(values.begin(), values.end());
        EXPECT_EQ(values, (std::vector<float>{0.25f, 0.5f, 0.75f})) << fit.caption;
    }
}

TEST(CircuitFitDialogs, ResistorMinimumTakesANegativeValueAndItsInitialValueDoesNot)
{
    // The answer to the one message box of this test, raised by the refused value in the second
    // run.
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    CFitR dialog;
    TestDialogs().Script(399, plat::HeadlessDialogScript()
                                  .SetText(kValue, "1")
                                  .SetText(kSecond, "-5")
                                  .SetText(kThird, "10")
                                  .PressOk());
    ASSERT_EQ(dialog.DoModal(), plat::kIdOk);
    EXPECT_FLOAT_EQ(dialog.m_values[1], -5.0f);
    // The same dialog object is run again. Its initial value has a lower limit of 0.001, so -1 is
    // refused and the script goes on to Cancel.
    TestDialogs().Script(399, plat::HeadlessDialogScript().SetText(kValue, "-1").PressOk().PressCancel());
    EXPECT_EQ(dialog.DoModal(), plat::kIdCancel);
    // The upper limit is shown with a three-digit exponent, and the text must match that form
    // exactly.
    EXPECT_EQ(TestUi().Messages().back().text, "Enter a number between 0.001 and 1e+012.");
}

}  // namespace
