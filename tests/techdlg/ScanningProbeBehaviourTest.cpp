// What the scanning-probe dialogs and the microbalance, transducer, sampling-scheme and sonication
// dialogs do for their opener and user: their edge cases, one scenario each, run by name
// through the dialog registry as the series parameter sets run them.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Format.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "techdlg/TechniqueClassList.h"
#include "tests/TestEnvironment.h"
#include "tests/support/DialogRegistry.h"
#include "tests/support/RandomTextCheck.h"

namespace {

struct Step {
    enum class Kind { Type, Click } kind;
    int id;
    std::string text;
};

Step Type(int id, std::string text)
{
    return {Step::Kind::Type, id, std::move(text)};
}

Step Click(int id)
{
    return {Step::Kind::Click, id, {}};
}

// The rows below fill this by position, so the fields must keep their order and a new one belongs
// at the end with a default. The prompt decides which of two outcomes is expected: left empty, OK
// must end the dialog; filled, OK must be refused with that text, and focus names the edit.
struct Scenario {
    std::string title;
    std::string className;
    std::vector<std::string> settings;  // "member=value", written by the opener
    std::vector<int> checkedAtOpen;     // buttons shown checked (visible or not)
    std::vector<int> clearAtOpen;
    std::vector<std::pair<int, std::string>> shownAtOpen;  // a field's text at open
    std::vector<Step> steps;
    std::string prompt;  // empty: OK ends the dialog
    int focus = 0;       // where a refusal puts the focus
    // Compared as text with what Members reports, so a number needs that spelling: a typed 1e-6
    // comes back as 1e-006.
    std::vector<std::string> handedBack;  // "member=value" after OK
    // Switched off where out-of-range members must reach OK untouched. The CQcm row opens with
    // m_sampleInterval=100 and m_runTime=0 to see which is reported first; filling would put both
    // at their minimum and no prompt would come.
    bool userFillsOtherFields = true;
};

// GoogleTest finds this by overload and prints the title for a parameter instead of its raw bytes.
void PrintTo(const Scenario& scenario, std::ostream* out)
{
    *out << scenario.title;
}

// Reads one member from the full list Members returns. A missing name gives a text that no
// scenario expects, so the failed comparison shows which name was wrong.
std::string MemberValue(RegisteredDialog& dialog, const std::string& name)
{
    for (const auto& [member, value] : dialog.Members()) {
        if (member == name) {
            return value;
        }
    }
    return "(no member " + name + ")";
}

// The other shown bounded fields that hold an out-of-range member get their minimum at open, as a
// user would fill them before pressing OK; a hidden field keeps what the opener wrote.
void FillOutOfRangeFields(plat::Dialog& open, const TechniqueTableFacts& facts)
{
    // Runs through the table's fields on the open dialog, before a scenario's own steps, so a
    // value typed by a step replaces the filled one.
    for (const TechniqueFieldFacts& field : facts.fields) {
        const double value = field.value(open);
        // The bounds go through float so that a value stored as a float compares equal to its own
        // bound. A float of 0.8 widens to about 0.800000012, which is above the double 0.8 but
        // equal to the narrowed maximum, and so is left alone.
        if (field.bounded && open.IsVisible(field.controlId) && (value < double(float(field.minimum)) || value > double(float(field.maximum)))) {
            open.SetText(field.controlId, plat::Format("%.9g", field.minimum));
        }
    }
}

TechniqueTableFacts FactsOf(const std::string& name)
{
    for (const TechniqueClassEntry& entry : TechniqueClasses()) {
        if (entry.className == name) {
            return entry.facts();
        }
    }
    // ADD_FAILURE is used because the ASSERT macros need a function that returns void. The test is
    // marked failed and goes on with empty facts.
    ADD_FAILURE() << "no technique class " << name;
    return {};
}

class ScanningProbeScenario : public testing::TestWithParam<Scenario> {};

// Plays one scenario in the order a caller and user would: settings are written, the dialog opens
// and is looked at, remaining fields are filled, the steps run and OK is pressed. What happens
// inside the dialog is recorded in stayedOpen, focus and prompts, and judged after DoModal
// returns.
TEST_P(ScanningProbeScenario, EndsAsTheDialogsTablesSay)
{
    const Scenario& s = GetParam();
    const DialogClass* registered = FindDialogClass(s.className);
    ASSERT_NE(registered, nullptr);
    const std::unique_ptr<RegisteredDialog> dialog = registered->make();
    for (const std::string& setting : s.settings) {
        const std::size_t equals = setting.find('=');
        // A setting the dialog does not take stops the test here, as the scenario would otherwise
        // run from a different starting point.
        ASSERT_TRUE(dialog->Set(setting.substr(0, equals), setting.substr(equals + 1))) << setting;
    }
    const TechniqueTableFacts facts = FactsOf(s.className);
    bool stayedOpen = false;
    int focus = 0;
    PromptRecorder prompts;
    // Only registers the script, under the dialog's id; the lambda runs while DoModal has the
    // dialog open. It captures by reference, which holds because DoModal returns before these
    // locals go away.
    TestDialogs().Script(dialog->Dialog().Id(), plat::HeadlessDialogScript().Run([&](plat::Dialog& open) {
        // The opening state is checked before anything is filled or clicked, since both could
        // change it.
        for (const int id : s.checkedAtOpen) {
            EXPECT_EQ(open.Check(id), 1) << "button " << id;
        }
        for (const int id : s.clearAtOpen) {
            EXPECT_EQ(open.Check(id), 0) << "button " << id;
        }
        for (const auto& [id, text] : s.shownAtOpen) {
            EXPECT_EQ(open.Text(id), text) << "control " << id;
        }
        if (s.userFillsOtherFields) {
            FillOutOfRangeFields(open, facts);
        }
        for (const Step& step : s.steps) {
            const bool done = step.kind == Step::Kind::Type ? open.UserEditText(step.id, step.text)
                                                            : open.UserClick(step.id);
            EXPECT_TRUE(done) << "control " << step.id;
        }
        // A step may already have ended the dialog, in which case OK must not be pressed again.
        if (!open.IsEnded()) {
            open.UserClick(plat::kIdOk);
        }
        // Still open after OK means the input was refused. The focus has to be read first, as
        // Cancel then ends the dialog.
        if (!open.IsEnded()) {
            stayedOpen = true;
            focus = open.FocusId();
            open.UserClick(plat::kIdCancel);
        }
    }));
    const int result = dialog->Dialog().DoModal();
    if (s.prompt.empty()) {
        EXPECT_EQ(result, plat::kIdOk);
        EXPECT_EQ(prompts.Prompts(), std::vector<std::string>{});
    } else {
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(result, plat::kIdCancel);
        // The call to front() needs at least one prompt. Only the first is compared, which settles
        // the order in which fields are checked when several are out of range.
        ASSERT_FALSE(prompts.Prompts().empty());
        EXPECT_EQ(prompts.Prompts().front(), s.prompt);
        EXPECT_EQ(focus, s.focus);
    }
    for (const std::string& expected : s.handedBack) {
        const std::size_t equals = expected.find('=');
        EXPECT_EQ(MemberValue(*dialog, expected.substr(0, equals)), expected.substr(equals + 1)) << expected;
    }
}

// Builds the whole list: the fixed rows first, then rows for edges that several classes share.
// GoogleTest asks for it while tests are being registered, before any of them runs, so it must not
// rely on anything a test sets up.
std::vector<Scenario> Scenarios()
{
    // Range rows type a value at, inside or beyond a bound: -50000 in 1010 is taken, while -50001
    // is refused with a prompt that prints the upper bound 2550000 as 2.55e+006. In radio groups a
    // member holds its button's position, counted from 0 in template order and not by id: with
    // 1654 first, a click on 1223 gives m_secmMode=2. A member of -1 checks no button and comes
    // back as -1. CSecmZa rows that expect OK set m_currentTolerance=5, because that field is
    // hidden yet checked, and the filling step skips it.
    std::vector<Scenario> cases{
        // ---- Scanning electrochemical microscope ----
        {"XDistanceTakesTheFarBound", "CSecmWiC", {}, {}, {}, {}, {Type(1010, "2550000")}, "", 0,
         {"m_xDistance=2550000"}},
        {"XDistanceTakesTheNearBound", "CSecmWiC", {}, {}, {}, {}, {Type(1010, "-50000")}, "", 0,
         {"m_xDistance=-50000"}},
        {"XDistanceRefusesBelowItsRange", "CSecmWiC", {}, {}, {}, {}, {Type(1010, "-50001")},
         "Enter a number between -50000 and 2.55e+006.", 1010, {}},
        {"YDistanceRefusesAboveItsRange", "CSecmZaC", {}, {}, {}, {}, {Type(1011, "50001")},
         "Enter a number between -50000 and 50000.", 1011, {}},
        {"ZaRefusesAnIncrementTimeOfOne", "CSecmZa", {"m_currentTolerance=5"}, {}, {}, {}, {Type(1014, "1")},
         "Enter a number between 0.002 and 0.8.", 1014, {}},
        {"WiCAcceptsAnIncrementTimeOfOne", "CSecmWiC", {}, {}, {}, {}, {Type(1014, "1")}, "", 0, {"m_incrTime=1"}},
        {"ZaRefusesAProbePotentialOf3277", "CSecmZa", {"m_currentTolerance=5"}, {}, {}, {}, {Type(1006, "3.277")},
         "Enter a number between -3.276 and 3.276.", 1006, {}},
        // The hidden tolerance is still checked: a caller's 0 keeps OK refused.
        {"ZaHiddenToleranceOfZeroKeepsOkRefused", "CSecmZa",
         {"m_incrDist=1", "m_incrTime=0.1", "m_quietTime=2", "m_endCurrentRatio=10"}, {}, {}, {}, {},
         "Enter a number between 1 and 20.", 1109, {}},
        {"ZaConstantCurrentModeShowsNoVisibleButton", "CSecmZa", {"m_secmMode=2", "m_currentTolerance=5"}, {1108},
         {1106, 1107}, {}, {Click(1106)}, "", 0, {"m_secmMode=0"}},
        {"ZaGroupsFollowTheirClicks", "CSecmZa", {"m_currentTolerance=5", "m_longDirection=1", "m_endCurrentMode=1"},
         {202, 208}, {201, 207}, {}, {Click(201), Click(207)}, "", 0,
         {"m_longDirection=0", "m_endCurrentMode=0", "m_samplingScheme=0"}},
        {"RadioMembersOfMinusOneShowNoButtonAndComeBack", "CSecmWiC", {}, {},
         {201, 202, 203, 204, 205, 206, 207, 208, 209}, {}, {}, "", 0,
         {"m_longDirection=-1", "m_motorSelection=-1", "m_secmMode=-1"}},
        {"WiCChecksItsGroupsAtOpen", "CSecmWiC", {"m_longDirection=1", "m_secmMode=3", "m_motorSelection=2"},
         {202, 209, 205}, {201, 206, 203}, {}, {}, "", 0,
         {"m_longDirection=1", "m_secmMode=3", "m_motorSelection=2"}},
        {"ZaCModeComesFromTheExchange", "CSecmZaC", {"m_secmMode=2", "m_longDirection=0"}, {205, 201}, {203, 204},
         {}, {Click(204)}, "", 0, {"m_secmMode=1"}},
        {"ConstantCurrentTakesItsLowerBound", "CSecmWiC", {}, {}, {}, {}, {Type(1110, "5e-12")}, "", 0,
         {"m_constantCurrent=5e-012"}},
        {"ConstantCurrentTakesItsUpperBound", "CSecmWiC", {}, {}, {}, {}, {Type(1110, "1e-6")}, "", 0,
         {"m_constantCurrent=1e-006"}},
        {"ConstantCurrentRefusesTwoMicroamps", "CSecmWiC", {}, {}, {}, {}, {Type(1110, "2e-6")},
         "Enter a number between 5e-012 and 1e-006.", 1110, {}},
        // ---- Probe approach curve ----
        {"PacZaRefusesAMaximumIncrementOfTwo", "CPacZa", {}, {}, {}, {}, {Type(1043, "2")},
         "Enter a number between 0.0001 and 1.", 1043, {}},
        {"PacWiCAcceptsAMaximumIncrementOfTwo", "CPacWiC", {}, {}, {}, {}, {Type(1043, "2")}, "", 0, {"m_maxIncr=2"}},
        {"PacZaStartsOnTheAbsoluteLevel", "CPacZa", {"m_endCurrentMode=1"}, {202}, {201}, {}, {Click(201)}, "", 0,
         {"m_endCurrentMode=0"}},
        {"PacWiCMotorGroupIsStepperAndPiezo", "CPacWiC", {"m_motorSelection=1", "m_endCurrentMode=0"}, {205, 201},
         {204, 202}, {}, {}, "", 0, {"m_motorSelection=1"}},
        {"PacZaBMotorGroupStartsWithAuto", "CPacZaB", {"m_motorSelection=0"}, {203}, {204, 205}, {}, {}, "", 0,
         {"m_motorSelection=0"}},
        {"PacWiCRadioOfMinusOneComesBack", "CPacWiC", {}, {}, {201, 202, 204, 205}, {}, {}, "", 0,
         {"m_endCurrentMode=-1", "m_approachSpeed=-1", "m_motorSelection=-1"}},
        // ---- Probe scan curve ----
        {"PxcWiCModeFourChecksTheFifthButton", "CPxcWiC", {"m_secmMode=4"}, {1225}, {1654, 1222, 1223, 1224}, {}, {},
         "", 0, {"m_secmMode=4"}},
        {"PxcWiCModeCountsButtonsInTemplateOrder", "CPxcWiC", {"m_secmMode=0"}, {1654}, {1222}, {}, {Click(1223)}, "",
         0, {"m_secmMode=2"}},
        {"PxcWiCRefusesAConstantCurrentOf2e8", "CPxcWiC", {}, {}, {}, {}, {Type(1110, "2e-8")},
         "Enter a number between 5e-012 and 1e-008.", 1110, {}},
        {"PxcZaBAcceptsAConstantCurrentOf2e8", "CPxcZaB", {}, {}, {}, {}, {Type(1110, "2e-8")}, "", 0,
         {"m_constantCurrent=2e-008"}},
        {"PxcWiCRefusesAFrequencyOf999", "CPxcWiC", {}, {}, {}, {}, {Type(157, "999")},
         "Enter a number between 1000 and 1e+006.", 157, {}},
        {"PxcZaCAcceptsAFrequencyOf999", "CPxcZaC", {}, {}, {}, {}, {Type(157, "999")}, "", 0, {"m_frequency=999"}},
        {"PxcZaStartsOnZAndFollowsAClickOnX", "CPxcZa", {"m_scanDirection=2"}, {203}, {201, 202}, {}, {Click(201)},
         "", 0, {"m_scanDirection=0"}},
        {"PxcZaStopFollowsItsClicks", "CPxcZa", {"m_stopMode=0"}, {204}, {205}, {}, {Click(205)}, "", 0,
         {"m_stopMode=1"}},
        {"PxcZaAcceptsAFineIncrementDistance", "CPxcZa", {}, {}, {}, {}, {Type(1013, "0.0005")}, "", 0,
         {"m_incrDist=0.0005"}},
        {"PxcZaCRefusesAFineIncrementDistance", "CPxcZaC", {}, {}, {}, {}, {Type(1013, "0.0005")},
         "Enter a number between 0.001 and 100.", 1013, {}},
        {"PxcTravelMayBeNegative", "CPxcWiC", {}, {}, {}, {}, {Type(1033, "-50000")}, "", 0,
         {"m_travelDistance=-50000"}},
        // ---- Surface interrogation ----
        {"SisecmRefusesNoSubstrateSegments", "CSisecm", {}, {}, {}, {}, {Type(128, "0")},
         "Enter an integer between 1 and 100.", 128, {}},
        {"SisecmRefusesTooManyProbeSegments", "CSisecm", {}, {}, {}, {}, {Type(129, "101")},
         "Enter an integer between 1 and 100.", 129, {}},
        {"SisecmRefusesANegativeProbeQuietTime", "CSisecm", {}, {}, {}, {}, {Type(143, "-1")},
         "Enter a number between 0 and 50000.", 143, {}},
        {"SisecmTakesOcpBetweenRuns", "CSisecm", {}, {}, {205, 206, 207}, {}, {Click(207)}, "", 0,
         {"m_betweenRunsAction=2"}},
        {"SisecmValidatesTheDelayWhateverTheChoice", "CSisecm", {"m_betweenRunsAction=1"}, {206}, {205, 207}, {},
         {Type(1261, "10001")}, "Enter a number between 0 and 10000.", 1261, {}},
        {"SisecmValidatesTheOcpWhateverTheChoice", "CSisecm", {"m_betweenRunsAction=0"}, {205}, {206, 207}, {},
         {Type(1553, "11")}, "Enter a number between -10 and 10.", 1553, {}},
        // ---- Z-probe constant current ----
        {"ZcccTakesTheSampleIntervalBound", "CZcccZaC", {}, {}, {}, {}, {Type(138, "0.016666")}, "", 0,
         {"m_sampleInterval=0.016666"}},
        {"ZcccRefusesASixtiethBelowIt", "CZcccZaC", {}, {}, {}, {}, {Type(138, "0.0166")},
         "Enter a number between 0.016666 and 1.", 138, {}},
        {"ZcccRefusesARunTimeOf4_9", "CZcccZaC", {}, {}, {}, {}, {Type(158, "4.9")},
         "Enter a number between 5 and 5000.", 158, {}},
        {"ZcccRefusesARunTimeOf5001", "CZcccZaC", {}, {}, {}, {}, {Type(158, "5001")},
         "Enter a number between 5 and 5000.", 158, {}},
        // ---- Surface patterned conditioning ----
        {"ScZaRefusesAProbePotentialOf3_3", "CScZa", {}, {}, {}, {}, {Type(1006, "3.3")},
         "Enter a number between -3.276 and 3.276.", 1006, {}},
        {"SpcZaBAcceptsAProbePotentialOf3_3", "CSpcZaB", {}, {}, {}, {}, {Type(1006, "3.3")}, "", 0,
         {"m_probeE1=3.3", "m_createNewPattern=0"}},
        {"SpcZaCChecksItsMotorAtOpen", "CSpcZaC", {"m_motorSelection=2"}, {205}, {203, 204}, {}, {}, "", 0,
         {"m_motorSelection=2"}},
        // ---- Microbalance, transducer, sampling scheme, sonication ----
        {"QcmReportsTheSampleIntervalFirst", "CQcm", {"m_sampleInterval=100", "m_runTime=0"}, {}, {}, {}, {},
         "Enter a number between 0.0002 and 50.", 138, {}, false},
        {"QcmTakesARunTimeOfAMillisecond", "CQcm", {"m_sampleInterval=1"}, {}, {}, {}, {Type(158, "0.001")}, "", 0,
         {"m_runTime=0.001"}},
        {"QcmRefusesHalfAMillisecond", "CQcm", {"m_sampleInterval=1"}, {}, {}, {}, {Type(158, "0.0005")},
         "Enter a number between 0.001 and 500000.", 158, {}},
        {"LvdtRefusesAHalfVolt", "CLvdt", {}, {}, {}, {}, {Type(154, "0.5")}, "Enter a number between 1 and 4.", 154,
         {}},
        {"LvdtRefuses4_5Volts", "CLvdt", {}, {}, {}, {}, {Type(154, "4.5")}, "Enter a number between 1 and 4.", 154,
         {}},
        {"LvdtTakes100Hz", "CLvdt", {}, {}, {}, {}, {Type(157, "100")}, "", 0, {"m_frequency=100"}},
        {"LvdtTakes10kHz", "CLvdt", {}, {}, {}, {}, {Type(157, "10000")}, "", 0, {"m_frequency=10000"}},
        {"SmplTakesAnyPointCountBetween", "CSmpl", {}, {}, {}, {}, {Type(1530, "1000")}, "", 0, {"m_points=1000"}},
        {"SmplTakesSixteenPoints", "CSmpl", {}, {}, {}, {}, {Type(1530, "16")}, "", 0, {"m_points=16"}},
        {"SmplTakes65536Points", "CSmpl", {}, {}, {}, {}, {Type(1530, "65536")}, "", 0, {"m_points=65536"}},
        {"SmplRefuses15Points", "CSmpl", {}, {}, {}, {}, {Type(1530, "15")}, "Enter an integer between 16 and 65536.",
         1530, {}},
        {"SmplRefuses65537Points", "CSmpl", {}, {}, {}, {}, {Type(1530, "65537")},
         "Enter an integer between 16 and 65536.", 1530, {}},
        {"SmplTakesAPhaseOf360", "CSmpl", {}, {}, {}, {}, {Type(273, "360")}, "", 0, {"m_phase=360"}},
        {"SmplRefusesANegativePhase", "CSmpl", {}, {}, {}, {}, {Type(273, "-1")}, "Enter a number between 0 and 360.",
         273, {}},
        {"SmplShowsTheSecondChannelAsSpelt", "CSmpl", {"m_channelIndex=1", "m_gain2Index=1", "m_sensIndex=0"}, {}, {},
         {{1527, "Potentiai"}, {1525, "10"}, {321, "1.e-000"}}, {}, "", 0,
         {"m_channelIndex=1", "m_gain2Index=1", "m_sensIndex=0"}},
        {"SmplShowsNoChannelPastTheList", "CSmpl", {"m_channelIndex=10"}, {}, {}, {{1527, ""}}, {}, "", 0,
         {"m_channelIndex=-1"}},
        {"SonicTakesTheNegativeCurrentBound", "CSonicKiB", {}, {}, {}, {}, {Type(458, "-0.25")}, "", 0,
         {"m_current=-0.25"}},
        {"SonicRefuses0_3Amps", "CSonicKiB", {}, {}, {}, {}, {Type(458, "0.3")},
         "Enter a number between -0.25 and 0.25.", 458, {}},
        {"SonicRefusesNoCycles", "CSonicKiB", {}, {}, {}, {}, {Type(128, "0")}, "Enter an integer between 1 and 65000.",
         128, {}},
        {"SonicRefuses65001Cycles", "CSonicKiB", {}, {}, {}, {}, {Type(128, "65001")},
         "Enter an integer between 1 and 65000.", 128, {}},
        {"SonicShowsNeitherWhenOfMinusOne", "CSonicKiB", {}, {}, {201, 202}, {}, {}, "", 0, {"m_sonicationWhen=-1"}},
    };
    // Every approach curve class refuses a maximum increment and a quiet time of 0.
    for (const char* name : {"CPacZa", "CPacWiC", "CPacZaB", "CPacZaC"}) {
        // The upper bound as the prompt prints it: 1 for CPacZa, 10 for the other three. The
        // comparison goes through std::string because == on two char pointers would compare
        // addresses.
        const std::string maxIncr = std::string(name) == "CPacZa" ? "1" : "10";
        cases.push_back({std::string(name) + "RefusesNoMaximumIncrement", name, {}, {}, {}, {}, {Type(1043, "0")},
                         "Enter a number between 0.0001 and " + maxIncr + ".", 1043, {}});
        cases.push_back({std::string(name) + "RefusesNoQuietTime", name, {}, {}, {}, {}, {Type(139, "0")},
                         "Enter a number between 1 and 100000.", 139, {}});
    }
    // "Delay time (s)" 0.05: taken from 0.001, refused from 0.1.
    for (const char* name : {"CPacWiC", "CPacZaC"}) {
        // These two classes have the lower minimum, so 0.05 must end the dialog and come back
        // unchanged. Between them, this list and the next one cover the four approach curve
        // classes.
        cases.push_back({std::string(name) + "TakesADelayOf0_05", name, {}, {}, {}, {}, {Type(1261, "0.05")}, "", 0,
                         {"m_delayTime=0.05"}});
    }
    // The same 0.05 is under the minimum of 0.1 in these six classes, two for approach curves and
    // four for scan curves.
    for (const char* name : {"CPacZa", "CPacZaB", "CPxcZa", "CPxcWiC", "CPxcZaB", "CPxcZaC"}) {
        cases.push_back({std::string(name) + "RefusesADelayOf0_05", name, {}, {}, {}, {}, {Type(1261, "0.05")},
                         "Enter a number between 0.1 and 50.", 1261, {}});
    }
    // Complements the fixed rows: those try 0 in 128 and 101 in 129, these try 101 in 128 and 0 in
    // 129, so both counts are tested past both ends. The titles are fixed texts, so a second class
    // in this list would produce duplicates.
    for (const char* name : {"CSisecm"}) {
        cases.push_back({"SisecmRefusesTooManySubstrateSegments", name, {}, {}, {}, {}, {Type(128, "101")},
                         "Enter an integer between 1 and 100.", 128, {}});
        cases.push_back({"SisecmRefusesNoProbeSegments", name, {}, {}, {}, {}, {Type(129, "0")},
                         "Enter an integer between 1 and 100.", 129, {}});
        cases.push_back({"SisecmRefusesANegativeSubstrateQuietTime", name, {}, {}, {}, {}, {Type(139, "-1")},
                         "Enter a number between 0 and 50000.", 139, {}});
    }
    return cases;
}

// The title becomes part of the test's name, so it must be unique and made of letters, digits and
// underscores; that is why 3.3 appears as 3_3 in titles.
std::string ScenarioName(const testing::TestParamInfo<Scenario>& info)
{
    return info.param.title;
}

INSTANTIATE_TEST_SUITE_P(EdgeCases, ScanningProbeScenario, testing::ValuesIn(Scenarios()), ScenarioName);

// ---- "Create New Pattern": a flag, then OK ----

class CreateNewPattern : public testing::TestWithParam<const char*> {};

// Follows the flag through a failed attempt: the button sets it and tries OK, the hold time is
// refused, the user corrects it and presses the ordinary OK. The flag must still be 1 then,
// although the button was not what closed the dialog.
TEST_P(CreateNewPattern, ARefusalLeavesTheFlagSetAndALaterOkHandsItBack)
{
    const std::unique_ptr<RegisteredDialog> dialog = FindDialogClass(GetParam())->make();
    // Leaves m_holdTime1 as the only field to be refused; the single prompt expected below depends
    // on it.
    ASSERT_TRUE(dialog->Set("m_incrDist", "1"));
    ASSERT_TRUE(dialog->Set("m_holdTime1", "5000"));
    PromptRecorder prompts;
    bool openAfterPattern = false;
    int focus = 0;
    TestDialogs().Script(dialog->Dialog().Id(), plat::HeadlessDialogScript().Run([&](plat::Dialog& open) {
        open.UserClick(1335);
        // State is read between the refusal and the correction, because the later edit and OK
        // would change it.
        openAfterPattern = !open.IsEnded();
        focus = open.FocusId();
        open.UserEditText(524, "100");
        open.UserClick(plat::kIdOk);
    }));
    EXPECT_EQ(dialog->Dialog().DoModal(), plat::kIdOk);
    EXPECT_TRUE(openAfterPattern);
    EXPECT_EQ(focus, 524);
    // Comparing the whole list also shows that the second OK raised no further prompt.
    EXPECT_EQ(prompts.Prompts(), std::vector<std::string>{"Enter a number between 0 and 4000."});
    EXPECT_EQ(MemberValue(*dialog, "m_createNewPattern"), "1");
    EXPECT_EQ(MemberValue(*dialog, "m_holdTime1"), "100");
}

// The button alone must act as a full OK. Nothing in the script presses OK, so a result of kIdOk
// can only come from the click.
TEST_P(CreateNewPattern, WithEveryFieldValidEndsTheDialogAtOnce)
{
    const std::unique_ptr<RegisteredDialog> dialog = FindDialogClass(GetParam())->make();
    ASSERT_TRUE(dialog->Set("m_incrDist", "1"));
    TestDialogs().Script(dialog->Dialog().Id(), plat::HeadlessDialogScript().Run([](plat::Dialog& open) {
        // Typed just before the click, so that 250 in m_xDistance afterwards shows the click also
        // carried the fields back to the members.
        open.UserEditText(1010, "250");
        open.UserClick(1335);
    }));
    EXPECT_EQ(dialog->Dialog().DoModal(), plat::kIdOk);
    EXPECT_EQ(MemberValue(*dialog, "m_createNewPattern"), "1");
    EXPECT_EQ(MemberValue(*dialog, "m_xDistance"), "250");
}

// The counterpart of the tests above: without a click on 1335 the flag is 0, so the 1 seen there
// comes from the button.
TEST_P(CreateNewPattern, OkAloneHandsBackNoNewPattern)
{
    const std::unique_ptr<RegisteredDialog> dialog = FindDialogClass(GetParam())->make();
    ASSERT_TRUE(dialog->Set("m_incrDist", "1"));
    TestDialogs().Script(dialog->Dialog().Id(), plat::HeadlessDialogScript().PressOk());
    EXPECT_EQ(dialog->Dialog().DoModal(), plat::kIdOk);
    EXPECT_EQ(MemberValue(*dialog, "m_createNewPattern"), "0");
}

// No name function is given, so tests are numbered by position: /0 is CScZa, /1 CSpcZaB, /2
// CSpcZaC. Reordering the list renames them.
INSTANTIATE_TEST_SUITE_P(SurfacePatternedConditioning, CreateNewPattern, testing::Values("CScZa", "CSpcZaB", "CSpcZaC"));

// Asks the dialog object directly and never opens it. The OK and Cancel checks show that
// HasControl does find controls before DoModal, so its false for Help means something.
TEST(SonicKiBTemplate, HasNoHelpButton)
{
    const std::unique_ptr<RegisteredDialog> dialog = FindDialogClass("CSonicKiB")->make();
    EXPECT_FALSE(dialog->Dialog().HasControl(plat::kIdHelp));
    EXPECT_TRUE(dialog->Dialog().HasControl(plat::kIdOk));
    EXPECT_TRUE(dialog->Dialog().HasControl(plat::kIdCancel));
}

}  // namespace
