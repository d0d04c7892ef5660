// What the A.C. impedance dialogs do with their "Automatic" box, their "Manual" button and the
// manual sensitivity dialog it opens, their measurement-mode radios and their points lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "techdlg/ImpedanceDialogs.h"
#include "tests/techdlg/DocumentedClassTable.h"

namespace {

using namespace documented;

Settings operator+(Settings a, const Settings& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Bands of the classes from the highest down, by the manual sensitivity member's tag.
const std::vector<std::string> kElevenBands{"100k", "10k", "1k", "100", "10", "1", "0p1", "0p01", "0p001", "0p0001",
                                            "0p00001"};
const std::vector<std::string> kTenBands(kElevenBands.begin() + 1, kElevenBands.end());
const std::vector<std::string> kKiBands(kElevenBands.begin() + 1, kElevenBands.end() - 1);

struct ImpedanceClass {
    std::string name;
    std::vector<std::string> bands;
    int manualIdd;
};

const std::vector<ImpedanceClass> kClasses{
    {"CImpZaD", kElevenBands, 674}, {"CImpKeA", kElevenBands, 674}, {"CImpKi", kKiBands, 157},
    {"CImpKiA", kKiBands, 157},     {"CImpKiB", kTenBands, 157},    {"CImpKiC", kTenBands, 665},
};

Settings AllBands(const ImpedanceClass& c, const std::string& value)
{
    Settings settings;
    for (const std::string& tag : c.bands) {
        settings.emplace_back("m_sens" + tag, value);
    }
    return settings;
}

std::vector<std::string> BandValues(RegisteredDialog& dialog, const ImpedanceClass& c)
{
    std::vector<std::string> values;
    for (const std::string& tag : c.bands) {
        values.push_back(MemberOf(dialog, "m_sens" + tag));
    }
    return values;
}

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
    int bandTwoAfter;  // m_sens1k afterwards
    int automaticAfter;
};

TEST(ImpedanceManual, OkTakesTheBandsBackAndCancelChangesNothing)
{
    for (const ImpedanceClass& c : kClasses) {
        const std::string second = "m_sens1k";  // combo 510
        const std::vector<ManualCase> cases{
            {"every band on Automatic", HeadlessDialogScript().ExpectSelection(510, 0).PressOk(), 0, 1},
            {"one band set by hand", HeadlessDialogScript().Choose(510, 4).PressOk(), 4, 0},
            {"all reset inside, then OK", HeadlessDialogScript().Choose(510, 4).Click(519).ExpectSelection(510, 0).PressOk(), 0, 1},
            {"set by hand, then Cancel", HeadlessDialogScript().Choose(510, 4).PressCancel(), 0, 1},
        };
        for (const ManualCase& m : cases) {
            SCOPED_TRACE(c.name + ": " + m.what);
            auto dialog = Built(c.name, AllBands(c, "0"));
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
    for (const std::string name : {"CImpKi", "CImpKiA"}) {
        SCOPED_TRACE(name);
        auto dialog = Built(name);
        TestDialogs().Script(157, HeadlessDialogScript()
                                      .ExpectSelection(518, -1)
                                      .RunAs<CImpsnsKi>([](CImpsnsKi& manual) { EXPECT_EQ(manual.m_sens0p00001, -1); })
                                      .Choose(518, 3)
                                      .PressOk());
        EXPECT_EQ(RunOk(*dialog, name, HeadlessDialogScript().Click(507).ExpectCheck(508, 1)), plat::kIdOk);
        EXPECT_EQ(MemberOf(*dialog, "m_sensAutomatic"), "1");
    }
}

// ---- Defaults left by the caller ----

TEST(ImpedanceDefaults, OkStopsAtTheAmplitudeFirst)
{
    const std::vector<std::pair<std::string, std::string>> cases{
        {"CImpZaD", "Enter a number between 1e-005 and 0.7."}, {"CImpKeA", "Enter a number between 1e-005 and 0.7."},
        {"CImpKi", "Enter a number between 0.001 and 0.4."},    {"CImpKiA", "Enter a number between 0.0001 and 0.4."},
        {"CImpKiB", "Enter a number between 0.0001 and 1.5."},  {"CImpKiC", "Enter a number between 0.0001 and 1.5."},
    };
    for (const auto& [name, prompt] : cases) {
        SCOPED_TRACE(name);
        auto dialog = Built(name);
        const std::size_t before = TestUi().Messages().size();
        TestUi().QueueMessageResult(plat::MessageResult::Ok);
        TestDialogs().Script(IddOf(name), HeadlessDialogScript().PressOk().ExpectFocus(154).PressCancel());
        EXPECT_EQ(dialog->Dialog().DoModal(), plat::kIdCancel);
        ASSERT_EQ(TestUi().Messages().size(), before + 1);
        EXPECT_EQ(TestUi().Messages().back().text, prompt);
    }
}

TEST(ImpedanceDefaults, AComboAtMinusOneOpensEmptyAndStaysSo)
{
    for (const std::string name : {"CImpKiA", "CImpKiB", "CImpKiC"}) {
        SCOPED_TRACE(name);
        auto dialog = Built(name);
        HeadlessDialogScript script;
        script.ExpectSelection(1068, -1).ExpectSelection(1073, -1);
        if (name != "CImpKiA") {
            script.ExpectSelection(1338, -1);
        }
        EXPECT_EQ(RunOk(*dialog, name, script), plat::kIdOk);
        EXPECT_EQ(MemberOf(*dialog, "m_points0p1"), "-1");
        EXPECT_EQ(MemberOf(*dialog, "m_points0p0001"), "-1");
        if (name != "CImpKiA") {
            EXPECT_EQ(MemberOf(*dialog, "m_biasIndex"), "-1");
        }
    }
}

// ---- Lists ----

TEST(ImpedanceLists, OnlySeriesKiCOffersZeroPointsPerDecade)
{
    const std::vector<std::string> six{"12", "6", "4", "3", "2", "1"};
    const std::vector<std::string> seven{"12", "6", "4", "3", "2", "1", "0"};
    const std::vector<std::string> bias{"Off", "Below 0.01 Hz", "Below 1 Hz", "Below 100 Hz", "On"};
    struct Case {
        std::string name;
        std::vector<int> combos;
        const std::vector<std::string>& entries;
    };
    const std::vector<Case> cases{
        {"CImpKiA", {1068, 1071, 1072, 1073}, six},
        {"CImpKiB", {1068, 1071, 1072, 1073, 1074}, six},
        {"CImpKiC", {1075, 1076, 1077, 1078, 1079, 1068, 1071, 1072, 1073, 1074}, seven},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Entry 6 is "0" where the list has it, beyond the list where it does not.
        Settings settings{{"m_points0p1", "6"}};
        if (c.name != "CImpKiA") {
            settings.emplace_back("m_biasIndex", "4");
        }
        auto dialog = Built(c.name, settings);
        HeadlessDialogScript script;
        for (const int combo : c.combos) {
            script.ExpectItems(combo, c.entries);
        }
        if (c.name != "CImpKiA") {
            script.ExpectItems(1338, bias).ExpectSelection(1338, 4);
        }
        EXPECT_EQ(RunOk(*dialog, c.name, script.ExpectSelection(1068, c.entries.size() == 7 ? 6 : -1)),
                  plat::kIdOk);
    }
}

TEST(ImpedanceLists, TheManualDialogsOfferTheirSeriesList)
{
    struct Case {
        std::string caller;
        int manualIdd;
        std::size_t entries;
        std::string last;
    };
    for (const Case& c : std::vector<Case>{{"CImpZaD", 674, 14, "1.e-012"},
                                           {"CImpKi", 157, 27, "5.e-010"},
                                           {"CImpKiC", 665, 14, "1.e-012"}}) {
        SCOPED_TRACE(c.caller);
        auto dialog = Built(c.caller);
        TestDialogs().Script(c.manualIdd, HeadlessDialogScript().Run([&](plat::Dialog& manual) {
            EXPECT_EQ(manual.ItemCount(509), static_cast<int>(c.entries));
            EXPECT_EQ(manual.ItemText(509, static_cast<int>(c.entries) - 1), c.last);
            EXPECT_EQ(manual.ItemText(509, 0), "Automatic");
        }).PressCancel());
        EXPECT_EQ(RunOk(*dialog, c.caller, HeadlessDialogScript().Click(507)), plat::kIdOk);
    }
}

// ---- Measurement mode ----

TEST(ImpedanceMeasurementMode, TheExchangedGroupShowsTheMemberAndAValueOutsideShowsNone)
{
    struct Case {
        std::string name;
        std::string mode;
        std::vector<int> checks;  // 201, 202 (203 where present)
        std::string after;
    };
    const std::vector<Case> cases{
        {"CImpZaD", "2", {0, 0, 1}, "2"},
        {"CImpZaD", "-1", {0, 0, 0}, "-1"},
        {"CImpKeA", "2", {0, 0}, "-1"},
        {"CImpKeA", "1", {0, 1}, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + " " + c.mode);
        auto dialog = Built(c.name, {{"m_measureMode", c.mode}});
        HeadlessDialogScript script;
        for (std::size_t i = 0; i < c.checks.size(); ++i) {
            script.ExpectCheck(201 + static_cast<int>(i), c.checks[i]);
        }
        EXPECT_EQ(RunOk(*dialog, c.name, script), plat::kIdOk);
        EXPECT_EQ(MemberOf(*dialog, "m_measureMode"), c.after);
    }
}

TEST(ImpedanceMeasurementMode, FtIsOneAndSingleFrequencyZeroReversedFromTheirPositions)
{
    struct Case {
        std::string ftMode;
        int clicked;  // 0: none
        int ftCheck;
        std::string after;
    };
    const std::vector<Case> cases{{"1", 0, 1, "1"}, {"0", 0, 0, "0"}, {"5", 0, 1, "5"},
                                  {"1", 202, 1, "0"}, {"0", 201, 0, "1"}};
    for (const std::string name : {"CImpKiA", "CImpKiB", "CImpKiC"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(name + " m_ftMode " + c.ftMode + " click " + std::to_string(c.clicked));
            auto dialog = Built(name, {{"m_ftMode", c.ftMode}});
            HeadlessDialogScript script;
            script.ExpectCheck(201, c.ftCheck).ExpectCheck(202, 1 - c.ftCheck);
            if (c.clicked != 0) {
                script.Click(c.clicked).ExpectCheck(c.clicked, 1);
            }
            EXPECT_EQ(RunOk(*dialog, name, script), plat::kIdOk);
            EXPECT_EQ(MemberOf(*dialog, "m_ftMode"), c.after);
        }
    }
}

}  // namespace
