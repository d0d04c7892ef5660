// What the A.C. impedance dialogs do with their "Automatic" box, their "Manual" button and the
// manual sensitivity dialog it opens, their measurement-mode radios and their points lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "techdlg/ImpedanceDialogs.h"
#include "tests/techdlg/DocumentedClassTable.h"

namespace {

using namespace documented;

// Entries of b follow those of a and nothing is merged, so a member named on both sides appears
// twice.
Settings operator+(Settings a, const Settings& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Bands of the classes from the highest down, by the manual sensitivity member's tag.
const std::vector<std::string> kKiBands{"10k", "1k", "100", "10", "1", "0p1", "0p01", "0p001", "0p0001"};

// Band tags are appended to "m_sens" to name members, so "1k" gives m_sens1k. The tests use
// bands[1] and bands.back(), so a class needs at least two bands. The script for the dialog behind
// button 507 is registered under manualIdd.
struct ImpedanceClass {
    std::string name;
    std::vector<std::string> bands;
    int manualIdd;
};

const std::vector<ImpedanceClass> kClasses{
    {"CImpKi", kKiBands, 157},
};

// Gives each band the same combo index, where "0" is Automatic: for CImpKi and "3" the result is
// nine pairs, from m_sens10k=3 to m_sens0p0001=3.
Settings AllBands(const ImpedanceClass& c, const std::string& value)
{
    Settings settings;
    for (const std::string& tag : c.bands) {
        settings.emplace_back("m_sens" + tag, value);
    }
    return settings;
}

// Keeps the order of c.bands, so the result can be compared whole with a vector of equal values
// and a change in a single band shows.
std::vector<std::string> BandValues(RegisteredDialog& dialog, const ImpedanceClass& c)
{
    std::vector<std::string> values;
    for (const std::string& tag : c.bands) {
        values.push_back(MemberOf(dialog, "m_sens" + tag));
    }
    return values;
}

// OK refuses a dialog left at its defaults, whose amplitude of 0 is out of range, so the steps
// pass through AcceptableScript before OK is pressed. The script has to be registered before
// DoModal, which plays it.
int RunOk(RegisteredDialog& dialog, const std::string& name, HeadlessDialogScript script)
{
    TestDialogs().Script(IddOf(name), AcceptableScript(name, std::move(script)).PressOk());
    return dialog.Dialog().DoModal();
}

TEST(ImpedanceAutomatic, AClickWhileCheckedKeepsItCheckedAndChangesNoBand)
{
    for (const ImpedanceClass& c : kClasses) {
        SCOPED_TRACE(c.name);
        auto dialog = Built(c.name, AllBands(c, "0"));
        // The first check pins the starting state: without it, a box that opened clear and was
        // checked by the click would pass too.
        EXPECT_EQ(RunOk(*dialog, c.name, HeadlessDialogScript().ExpectCheck(508, 1).Click(508).ExpectCheck(508, 1)),
                  plat::kIdOk);
        EXPECT_EQ(MemberOf(*dialog, "m_sensAutomatic"), "1");
        EXPECT_EQ(BandValues(*dialog, c), std::vector<std::string>(c.bands.size(), "0"));
    }
}

TEST(ImpedanceAutomatic, AClickWhileClearChecksItAndPutsEveryBandOnAutomatic)
{
    for (const ImpedanceClass& c : kClasses) {
        SCOPED_TRACE(c.name);
        // The caller's flag says automatic, but a band is set by hand: the box opens clear.
        auto dialog = Built(c.name, AllBands(c, "3") + Settings{{"m_sensAutomatic", "1"}});
        EXPECT_EQ(RunOk(*dialog, c.name, HeadlessDialogScript().ExpectCheck(508, 0).Click(508).ExpectCheck(508, 1)),
                  plat::kIdOk);
        EXPECT_EQ(MemberOf(*dialog, "m_sensAutomatic"), "1");
        EXPECT_EQ(BandValues(*dialog, c), std::vector<std::string>(c.bands.size(), "0"));
    }
}

TEST(ImpedanceAutomatic, UntouchedTheFlagIsRecomputedFromTheBands)
{
    for (const ImpedanceClass& c : kClasses) {
        SCOPED_TRACE(c.name);
        // Only the lowest band departs from 0, so the flag has to take in the last band too: the 1
        // passed in ends as 0.
        auto dialog = Built(c.name, Settings{{"m_sensAutomatic", "1"}, {"m_sens" + c.bands.back(), "2"}});
        EXPECT_EQ(RunOk(*dialog, c.name, HeadlessDialogScript().ExpectCheck(508, 0)), plat::kIdOk);
        EXPECT_EQ(MemberOf(*dialog, "m_sensAutomatic"), "0");
        EXPECT_EQ(MemberOf(*dialog, "m_sens" + c.bands.back()), "2");
    }
}

// ---- "Manual" and the manual sensitivity dialog ----

struct ManualCase {
    const char* what;
    HeadlessDialogScript manual;
    int bandTwoAfter;  // m_sens<second band> afterwards
    // Expected twice: as the state of box 508 once the manual dialog has closed, and as
    // m_sensAutomatic after OK.
    int automaticAfter;
};

TEST(ImpedanceManual, OkTakesTheBandsBackAndCancelChangesNothing)
{
    for (const ImpedanceClass& c : kClasses) {
        const std::string second = "m_sens" + c.bands[1];
        // Combo 510 shows the second band, 1k, which starts at 0. Choosing 4 and OK gives band 4
        // and flag 0. Button 519 turns the 4 back to 0 before OK, and Cancel drops it, so both end
        // with band 0 and flag 1.
        const std::vector<ManualCase> cases{
            {"every band on Automatic", HeadlessDialogScript().ExpectSelection(510, 0).PressOk(), 0, 1},
            {"one band set by hand", HeadlessDialogScript().Choose(510, 4).PressOk(), 4, 0},
            {"all reset inside, then OK", HeadlessDialogScript().Choose(510, 4).Click(519).ExpectSelection(510, 0).PressOk(), 0, 1},
            {"set by hand, then Cancel", HeadlessDialogScript().Choose(510, 4).PressCancel(), 0, 1},
        };
        for (const ManualCase& m : cases) {
            SCOPED_TRACE(c.name + ": " + m.what);
            auto dialog = Built(c.name, AllBands(c, "0"));
            // Registered before the outer dialog runs, because the click on 507 opens the manual
            // dialog in the middle of the outer script.
            TestDialogs().Script(c.manualIdd, m.manual);
            EXPECT_EQ(RunOk(*dialog, c.name,
                            HeadlessDialogScript().Click(507).ExpectCheck(508, m.automaticAfter)),
                      plat::kIdOk);
            EXPECT_EQ(MemberOf(*dialog, second), std::to_string(m.bandTwoAfter));
            EXPECT_EQ(MemberOf(*dialog, "m_sensAutomatic"), std::to_string(m.automaticAfter));
        }
    }
}

TEST(ImpedanceManual, CancelAfterItsAutomaticButtonChangesNothing)
{
    for (const ImpedanceClass& c : kClasses) {
        SCOPED_TRACE(c.name);
        auto dialog = Built(c.name, AllBands(c, "2"));
        // The reset to 0 is seen inside the dialog on two combos, 509 and 513, before Cancel; the
        // caller's bands must still all be 2.
        TestDialogs().Script(c.manualIdd, HeadlessDialogScript()
                                              .ExpectSelection(509, 2)
                                              .Click(519)
                                              .ExpectSelection(509, 0)
                                              .ExpectSelection(513, 0)
                                              .PressCancel());
        EXPECT_EQ(RunOk(*dialog, c.name, HeadlessDialogScript().Click(507).ExpectCheck(508, 0)), plat::kIdOk);
        EXPECT_EQ(BandValues(*dialog, c), std::vector<std::string>(c.bands.size(), "2"));
        EXPECT_EQ(MemberOf(*dialog, "m_sensAutomatic"), "0");
    }
}

TEST(ImpedanceManual, ABandTheCallerLacksShowsEmptyAndIsNotTakenBack)
{
    for (const std::string name : {"CImpKi"}) {
        SCOPED_TRACE(name);
        auto dialog = Built(name);
        // The bands of CImpKi end at 0p0001, so combo 518 for 0p00001 has no value to show and its
        // member stays at -1.
        TestDialogs().Script(157, HeadlessDialogScript()
                                      .ExpectSelection(518, -1)
                                      .RunAs<CImpsnsKi>([](CImpsnsKi& manual) { EXPECT_EQ(manual.m_sens0p00001, -1); })
                                      .Choose(518, 3)
                                      .PressOk());
        // If the 3 chosen for the extra band counted, box 508 would be clear here.
        EXPECT_EQ(RunOk(*dialog, name, HeadlessDialogScript().Click(507).ExpectCheck(508, 1)), plat::kIdOk);
        EXPECT_EQ(MemberOf(*dialog, "m_sensAutomatic"), "1");
    }
}

// ---- Defaults left by the caller ----

TEST(ImpedanceDefaults, OkStopsAtTheAmplitudeFirst)
{
    const std::vector<std::pair<std::string, std::string>> cases{
        {"CImpKi", "Enter a number between 0.001 and 0.4."},
    };
    for (const auto& [name, prompt] : cases) {
        SCOPED_TRACE(name);
        auto dialog = Built(name);
        const std::size_t before = TestUi().Messages().size();
        TestUi().QueueMessageResult(plat::MessageResult::Ok);
        // AcceptableScript is left out on purpose of the test: the defaults must reach OK
        // unchanged. The refusal keeps the dialog open, so Cancel is needed to end DoModal.
        TestDialogs().Script(IddOf(name), HeadlessDialogScript().PressOk().ExpectFocus(154).PressCancel());
        EXPECT_EQ(dialog->Dialog().DoModal(), plat::kIdCancel);
        // Exactly one prompt, although the cycles of 0 are out of range as well: the exchange
        // stops at the first refused field. The assertion also keeps back() from reading an
        // earlier test's message.
        ASSERT_EQ(TestUi().Messages().size(), before + 1);
        EXPECT_EQ(TestUi().Messages().back().text, prompt);
    }
}

}  // namespace
