/*
 * Checks the macro keyword table against a fixed list of names, and then what single macro lines
 * leave behind in the document and the run globals. The edge cases are rows of one table: a
 * parametrised test takes a row by its index, prepares the document, feeds the lines in order and
 * lets the row's own check read the result. Order within a row matters, because later lines often
 * build on or undo what earlier ones stored. Two smaller tests cover keywords that must leave the
 * parameters alone and the word that selects a multiplexer channel.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/SettingsGlobals.h"
#include "app/TechniqueIds.h"
#include "link/ModelCatalog.h"
#include "macro/MacroHandlers.h"
#include "macro/MacroKeyword.h"
#include "platform/VirtualClock.h"
#include "run/RunGlobals.h"
#include "tests/macro/MacroTestSupport.h"

namespace {

using plat::MessageResult;

// Every keyword of the language.
constexpr const char* kLanguage =
    "3-e 4-e abort10s abortchgt abortigt abortilt abortov abortq aflt amp automotor autosens auxoff "
    "auxon bcalgor bce1a bce1b bce2a bce2b bce3a bce3b bce4a bce4b bce5a bce5b bcorder beep bepe "
    "bept call celloff cellon ch1 ch2 ch3 ch4 ch5 ch6 ch7 ch8 chall ci cl cl1 cl2 cl3 cl4 cl5 "
    "conductor delay depe depeoff depeon dept deptincr dir disp dist dummyoff dummyon e1off e1on e2 "
    "e2d e2dscan e2incr e2off e2on e2scan e3 e3incr e3off e3on e3scan e4 e4incr e4off e4on e4scan e5 "
    "e5ac e5dc e5gain1 e5gain10 e5incr e5off e5on e5scan e6 e6ac e6dc e6gain1 e6gain10 e6incr e6off "
    "e6on e6scan e7 e7ac e7dc e7gain1 e7gain10 e7incr e7off e7on e7scan e8 e8ac e8dc e8gain1 "
    "e8gain10 e8incr e8off e8on e8scan ecn2 ecne ecngain1 ecngain10 ecngain100 ecngain1000 ecni ef "
    "ef1 ef2 ef3 ef4 ef5 ef6 efincr efo efoff efon eh ehincr eho ei ei1 ei2 ei3 ei4 ei5 ei6 eief "
    "eiincr eio eiocenter eioef eioei el elincr elo end ep ep2 epoff epon es1 es10 es11 es12 es2 es3 "
    "es4 es5 es6 es7 es8 es9 ev1 ev2 fh file fileoverride fl flt1 flt2 flt3 flt4 flt5 folder for "
    "fora forb forc forcequit ford fore forf forg forh fori forj freq fullcycleoff fullcycleon "
    "header heht ht i i2off i2on ia iabs iabson ibias ic ilimitoff ilimiton imax imin impautosens "
    "impft impgs impsens0 impsens1 impsens10 impsens2 impsens3 impsens4 impsens5 impsens6 impsens7 "
    "impsens8 impsens9 impsf incrdist incre incrtime indcell initeoff initeon ip00001 ip0001 ip001 "
    "ip01 ip1 ip10 ip100 ip100k ip10k ip1k ip1m iratio iratioon ircompoff ircompon is1 is10 is11 "
    "is12 is2 is3 is4 is5 is6 is7 is8 is9 knockoff knockon leht macrotest maxincr mbox mch mchn mir "
    "modamp mrcoff mrcon mt next nexta nextb nextc nextd nexte nextf nextg nexth nexti nextj noabort "
    "note onecell originoff originon pce1 pce2 pce3 pcoff pcoff2 pcon pcon2 pct1 pct2 pct3 peakwidth "
    "piezo pn prioe priot prod purge purgeoffdep purgeoffprecond purgeondep purgeonprecond pw pw1 "
    "pw2 pwincr qcmoff qcmon qt quiete quieteoff quieteon rdebetweenrunoff rdebetweenrunon "
    "rdedepositionoff rdedepositionon rdeoff rdeon rdequietoff rdequieton rderunoff rderunon rdvers "
    "ret rpm rpmincr rpmsqrt rpmsqrtincr run save secmmode sens sens2 sens3 sens4 sens5 sens6 sens7 "
    "sens8 sequential si sidelay sief sief2 sief2incr siefincr siei siei2 siei2incr sieiincr "
    "simanual simultaneous siocp sipw sipw2 siqt siqt2 siseg siseg2 sistpsi sistpsi2 siswpsi "
    "siswpsi2 siswpstp siswpstp2 siv siv2 smodeoff smodeon st st1 st10 st11 st12 st2 st3 st4 st5 st6 "
    "st7 st8 st9 stepper stir stiroffdep stiroffprecond stirondep stironprecond sub sw swapoff "
    "swapon ta taprevt tc tcprevt td tech tol tp tp2 trigmode trigoff trigon tsave v v1 v2 v3 v4 v5 "
    "v6 vincr wait wbox withdraw xdist xlong ydist ylong ";

// Comparing whole sets catches a difference either way: a keyword missing from the table and a row
// that the list does not know. A new keyword therefore needs a change in both places.
TEST(MacroKeywordTable, HoldsEveryKeywordOnce)
{
    std::set<std::string> expected;
    std::istringstream words(kLanguage);
    for (std::string word; words >> word;) {
        expected.insert(word);
    }
    std::set<std::string> names;
    for (const MacroKeyword& row : MacroKeywords()) {
        // A set would swallow a duplicate silently, so the result of insert is checked here, where
        // the name of the repeated row is still at hand.
        EXPECT_TRUE(names.insert(std::string(row.name)).second) << row.name << " stands twice";
    }
    EXPECT_EQ(names, expected);
}

// A row marked channelCopy must have a parameter field as the target of its first write. The table
// cases for "sens" and "ei" check the copied values themselves, in setups[0] of the channel
// parameters.
TEST(MacroKeywordTable, ChannelCopiesAreFieldsOfTheParameters)
{
    for (const MacroKeyword& row : MacroKeywords()) {
        if (row.channelCopy) {
            EXPECT_TRUE(row.writes[0].target.IsParam()) << row.name;
        }
    }
}

// One edge case: the document before, the lines, what must hold after.
struct KeywordCase {
    // Shown by SCOPED_TRACE when a check fails, since the generated test names carry just an
    // index.
    const char* what;
    // May be nullptr when the fixture's fresh document will do; the test looks for that before
    // calling it.
    std::function<void(CIzDoc&)> before;
    std::vector<std::string> lines;
    // Must be set in every row, because the test calls it without looking and an empty
    // std::function throws. It gets a const document, so a check cannot alter what it inspects;
    // global settings are read directly.
    std::function<void(const CIzDoc&)> check;
};

// Builds the table on first call and returns the same one afterwards, so the size used to register
// the tests and the rows used by them agree. Rows with several lines show how values build up:
// "rpmsqrt:10" gives 10 * 10 = 100, and each "rpmsqrtincr:10" adds to the root, so the rate goes
// to 20 * 20 = 400 and then to 30 * 30 = 900.
const std::vector<KeywordCase>& KeywordCases()
{
    static const std::vector<KeywordCase> cases = {
        {"vincr adds", nullptr, {"v:0.05", "vincr:0.05"}, [](const CIzDoc& d) { EXPECT_FLOAT_EQ(d.m_params.scanRate, 0.1f); }},
        {"vincr below 0 undoes", [](CIzDoc& d) { d.m_params.scanRate = 0.1f; }, {"vincr:-1"},
         [](const CIzDoc& d) { EXPECT_FLOAT_EQ(d.m_params.scanRate, 0.1f); }},
        {"vincr ceiling", nullptr, {"vincr:20000"}, [](const CIzDoc& d) { EXPECT_EQ(d.m_params.scanRate, 10000.0f); }},
        {"sens 8e-6", nullptr, {"sens:8e-6"},
         [](const CIzDoc& d) {
             // The value moves to a decade, here up to 1e-5, and the index counts decades down
             // from 1e-2 at 0, which makes 1e-5 index 3. The first channel set-up gets the same
             // index.
             EXPECT_FLOAT_EQ(d.m_params.sensitivity, 1e-5f);
             EXPECT_EQ(d.m_params.sensIndex, 3);
             EXPECT_EQ(d.m_channelParams.setups[0].sensIndex, 3);
         }},
        {"sens 5e-6 stays on 1e-6", nullptr, {"sens:5e-6"},
         [](const CIzDoc& d) {
             // At 5e-6 the lower decade still wins, so the change to the upper one lies somewhere
             // above 5 and no higher than 8 times the decade.
             EXPECT_FLOAT_EQ(d.m_params.sensitivity, 1e-6f);
             EXPECT_EQ(d.m_params.sensIndex, 4);
         }},
        {"sens 1", nullptr, {"sens:1"},
         [](const CIzDoc& d) {
             // Values above the range end at its upper limit, 1e-2 with index 0.
             EXPECT_FLOAT_EQ(d.m_params.sensitivity, 1e-2f);
             EXPECT_EQ(d.m_params.sensIndex, 0);
         }},
        {"sens 0", [](CIzDoc& d) { d.m_params.autoSens = 1; }, {"sens:0"},
         [](const CIzDoc& d) {
             // Zero belongs to no decade: it is stored as it is, the index stands at 4, and
             // automatic sensitivity is switched off.
             EXPECT_EQ(d.m_params.sensitivity, 0.0f);
             EXPECT_EQ(d.m_params.sensIndex, 4);
             EXPECT_EQ(d.m_params.autoSens, 0);
         }},
        {"sens2", nullptr, {"sens2:3e-8"},
         [](const CIzDoc& d) {
             // The second sensitivity uses the same index scale: 3e-8 goes down to 1e-8, six
             // decades below 1e-2.
             EXPECT_FLOAT_EQ(d.m_params.sensitivity2, 1e-8f);
             EXPECT_EQ(d.m_params.sens2Index, 6);
         }},
        {"sens on technique 28", [](CIzDoc& d) { d.m_params.technique = 28; }, {"sens:1e-7"},
         [](const CIzDoc& d) { EXPECT_EQ(d.m_impSensFlags[1], 6); }},
        {"autosens at 0.1 V/s", [](CIzDoc& d) { d.m_params.scanRate = 0.1f; }, {"autosens"},
         [](const CIzDoc& d) { EXPECT_EQ(d.m_params.autoSens, 0); }},
        {"autosens at 0.01 V/s", [](CIzDoc& d) { d.m_params.scanRate = 0.01f; }, {"autosens"},
         [](const CIzDoc& d) { EXPECT_EQ(d.m_params.autoSens, 1); }},
        {"pn upper case", nullptr, {"pn:P"}, [](const CIzDoc& d) { EXPECT_EQ(d.m_params.initPolarity, 1.0f); }},
        {"pn other letter", [](CIzDoc& d) { d.m_params.initPolarity = 1.0f; }, {"pn:q"},
         [](const CIzDoc& d) { EXPECT_EQ(d.m_params.initPolarity, 1.0f); }},
        {"fullcycleon", nullptr, {"ei:0.3", "fullcycleon", "ei:0.1"},
         [](const CIzDoc& d) {
             // The final potential takes the initial potential in force when "fullcycleon" runs.
             // The later "ei:0.1" does not move it, so it stays at 0.3.
             EXPECT_FLOAT_EQ(d.m_params.finalE, 0.3f);
             EXPECT_EQ(d.m_params.completeCycles, 1);
         }},
        {"ei clears the open-circuit options",
         [](CIzDoc& d) {
             // All the flags start as set, so the check can tell those that "ei" clears from those
             // it must leave.
             d.m_ocpAsInitE = 1;
             d.m_vsOcpFlags = {1, 1, 1, 1, 1, 1};
             d.m_params.initEMode = 1;
         },
         {"ei:-0.2"},
         [](const CIzDoc& d) {
             // An explicit initial potential ends its link to the open-circuit potential. Just the
             // first two of the six flags are cleared, while the probe potential and the first
             // channel set-up follow the new value.
             EXPECT_EQ(d.m_ocpAsInitE, 0);
             EXPECT_EQ(d.m_vsOcpFlags, (std::array<std::int32_t, 6>{0, 0, 1, 1, 1, 1}));
             EXPECT_EQ(d.m_params.initEMode, 0);
             EXPECT_FLOAT_EQ(d.m_params.probeE, -0.2f);
             EXPECT_FLOAT_EQ(d.m_channelParams.setups[0].initE, -0.2f);
         }},
        {"qt without parameter", [](CIzDoc& d) { d.m_params.quietTime = 2.0f; }, {"qt"},
         [](const CIzDoc& d) { EXPECT_EQ(d.m_params.quietTime, 0.0f); }},
        {"per-run increments", nullptr, {"eiincr:0.01", "e8incr:-0.5"},
         [](const CIzDoc& d) {
             // Increments have their own slots, 2 for "eiincr" and 12 for "e8incr", and a negative
             // step keeps its sign.
             EXPECT_FLOAT_EQ(d.m_ocpOffsets[2], 0.01f);
             EXPECT_FLOAT_EQ(d.m_ocpOffsets[12], -0.5f);
         }},
        {"e2off clears both scans", nullptr, {"e2scan", "e2dscan", "e2off", "e2on"},
         [](const CIzDoc& d) {
             // Turning the electrode on again must not bring back either scan, which is why "e2on"
             // comes last in this row.
             EXPECT_EQ(d.m_params.e2Scan, 0);
             EXPECT_EQ(d.m_params.e2OffsetScan, 0);
             EXPECT_EQ(d.m_params.e2On, 1);
         }},
        {"auxon at 1 V/s", [](CIzDoc& d) { d.m_params.scanRate = 1.0f; }, {"auxon"},
         [](const CIzDoc& d) { EXPECT_EQ(d.m_params.auxInputOn, 0); }},
        {"auxon at 0.1 V/s", [](CIzDoc& d) { d.m_params.scanRate = 0.1f; }, {"auxon"},
         [](const CIzDoc& d) { EXPECT_EQ(d.m_params.auxInputOn, 1); }},
        {"auxon with the second electrode", [](CIzDoc& d) { d.m_params.scanRate = 0.1f; }, {"e2on", "auxon"},
         [](const CIzDoc& d) { EXPECT_EQ(d.m_params.auxInputOn, 0); }},
        {"i2on and i2off", nullptr, {"i2on"},
         [](const CIzDoc& d) { EXPECT_EQ(d.m_params.e2On + d.m_params.i2On + d.m_params.electrodeOn[1], 3); }},
        {"i2off", nullptr, {"i2on", "i2off"},
         [](const CIzDoc& d) { EXPECT_EQ(d.m_params.e2On + d.m_params.i2On + d.m_params.electrodeOn[1], 0); }},
        {"rpmincr ceiling", [](CIzDoc& d) { d.m_params.rdeRate = 9800.0f; }, {"rpmincr:500"},
         [](const CIzDoc& d) { EXPECT_EQ(d.m_params.rdeRate, 10000.0f); }},
        {"rpmsqrt ceiling", nullptr, {"rpmsqrt:200"}, [](const CIzDoc& d) { EXPECT_EQ(d.m_params.rdeRate, 10000.0f); }},
        {"rpmsqrtincr steps in the root", nullptr, {"rpmsqrt:10", "rpmsqrtincr:10", "rpmsqrtincr:10"},
         [](const CIzDoc& d) { EXPECT_EQ(d.m_params.rdeRate, 900.0f); }},
        {"rpmsqrtincr on a negative rate", nullptr, {"rpm:-50", "rpmsqrtincr:3"},
         [](const CIzDoc& d) { EXPECT_EQ(d.m_params.rdeRate, 9.0f); }},
        {"rotating disk on an instrument without one", [](CIzDoc& d) { d.m_modelNumber = 100; },
         {"rpm:2000", "rderunon"},
         [](const CIzDoc& d) {
             // Both lines are accepted, as the test expects 1 from each, yet the rate stays 0 and
             // none of the four rotation flags is set. A macro with such lines can therefore go on
             // with this model.
             EXPECT_EQ(d.m_params.rdeRate, 0.0f);
             EXPECT_EQ(g_rdeDuringDeposition + g_rdeDuringQuiet + g_rdeDuringRun + g_rdeBetweenRuns, 0);
         }},
        {"is3 and es3 share a word", nullptr, {"is3:1e-4", "es3:0.2"},
         [](const CIzDoc& d) { EXPECT_FLOAT_EQ(d.m_params.levelE[2], 0.2f); }},
        {"abortchgt keeps the mode", [](CIzDoc& d) { d.m_abortMode = 3; }, {"abortchgt:30"},
         [](const CIzDoc& d) {
             // "abortchgt" stores its level in slot 4 without choosing a mode, so the 3 set
             // beforehand survives.
             EXPECT_EQ(d.m_abortMode, 3);
             EXPECT_EQ(d.m_abortLevels[4], 30.0f);
         }},
        {"abort10s after abortchgt", nullptr, {"abortchgt:30", "abort10s:0.001"},
         [](const CIzDoc& d) {
             // "abort10s" does choose a mode, 5, and writes slot 3. The level that "abortchgt" put
             // in slot 4 must still be there.
             EXPECT_EQ(d.m_abortMode, 5);
             EXPECT_EQ(d.m_abortLevels[4], 30.0f);
             EXPECT_FLOAT_EQ(d.m_abortLevels[3], 0.001f);
         }},
        {"flt1 2.9999", nullptr, {"flt1:2.9999"}, [](const CIzDoc& d) { EXPECT_EQ(d.m_params.filterSetting[0], 3); }},
        {"flt1 2.998", nullptr, {"flt1:2.998"}, [](const CIzDoc& d) { EXPECT_EQ(d.m_params.filterSetting[0], 2); }},
        {"trigmode 0.9999", nullptr, {"trigmode:0.9999"}, [](const CIzDoc&) { EXPECT_EQ(g_triggerMode, 0); }},
        {"4-e", nullptr, {"4-e"},
         [](const CIzDoc& d) { EXPECT_EQ(g_fourElectrode + d.m_params.fourElectrode, 2); }},
        {"tcprevt after a run of 1000 points",
         [](CIzDoc& d) {
             // The time is taken from the last point of the run, so with 1000 points the value has
             // to stand at index 999. The next row shows that without data the old time is kept.
             d.m_params.pointCount = 1000;
             d.m_params.displayTo = 1000;
             d.m_xRaw[999] = 12.5f;
         },
         {"tcprevt"}, [](const CIzDoc& d) { EXPECT_EQ(d.m_params.levelT[0], 12.5f); }},
        {"taprevt without data", [](CIzDoc& d) { d.m_params.levelT[1] = 7.0f; }, {"taprevt"},
         [](const CIzDoc& d) { EXPECT_EQ(d.m_params.levelT[1], 7.0f); }},
        {"bce and bcorder", nullptr, {"bce3b:0.4", "bcorder:2.9999", "bcalgor:1"},
         [](const CIzDoc& d) {
             // Counting the names in pairs from "bce1a" at 0 puts "bce3b" at 5. The order is read
             // as a count with a small tolerance, so 2.9999 gives 3 and not 2.
             EXPECT_FLOAT_EQ(d.m_baselineCoeffs[5], 0.4f);
             EXPECT_EQ(d.m_baselineOptions[0], 3);
             EXPECT_EQ(d.m_baselineOptions[2], 1);
         }},
        {"impft lowers both", [](CIzDoc& d) { d.m_params.highFreq = 1e6f; d.m_params.lowFreq = 1e5f; }, {"impft"},
         [](const CIzDoc& d) {
             // Both limits come down together: 1e6 becomes 1e5 and 1e5 becomes 1e4, which leaves
             // one decade between them.
             EXPECT_EQ(d.m_params.highFreq, 1e5f);
             EXPECT_EQ(d.m_params.lowFreq, 1e4f);
             EXPECT_EQ(d.m_params.impMeasureMode, 1);
         }},
        {"impft leaves a decade alone", [](CIzDoc& d) { d.m_params.highFreq = 1e4f; d.m_params.lowFreq = 0.01f; },
         {"impft"},
         [](const CIzDoc& d) {
             // Here the range already lies low and wide enough, so neither frequency may change.
             EXPECT_EQ(d.m_params.highFreq, 1e4f);
             EXPECT_EQ(d.m_params.lowFreq, 0.01f);
         }},
        {"impgs", [](CIzDoc& d) { d.m_params.highFreq = 5e4f; d.m_params.lowFreq = 2e3f; }, {"impgs"},
         [](const CIzDoc& d) {
             // The upper limits are lower than for "impft": 5e4 comes down to 1e4 and 2e3 to 1e3.
             // The mode also goes to a different field, impMeasureMode2.
             EXPECT_EQ(d.m_params.highFreq, 1e4f);
             EXPECT_EQ(d.m_params.lowFreq, 1e3f);
             EXPECT_EQ(d.m_params.impMeasureMode2, 2);
         }},
        {"impsens words", [](CIzDoc& d) { d.m_impSensFlags[3] = 4; }, {"impsens3:0", "impsens5:1e-6", "impsens10:3e-8"},
         [](const CIzDoc& d) {
             // The number in the keyword is the index of the flag, and a parameter of 0 clears it.
             // These values run one higher than the "sens" index: 1e-6 gives 5 here and 4 there.
             EXPECT_EQ(d.m_impSensFlags[3], 0);
             EXPECT_EQ(d.m_impSensFlags[5], 5);
             EXPECT_EQ(d.m_impSensFlags[10], 7);
         }},
        {"ip1k truncates, ibias counts", nullptr, {"ip1k:2.9999", "ibias:2.9999"},
         [](const CIzDoc& d) {
             // The same 2.9999 gives 2 where the keyword truncates and 3 where it counts with a
             // tolerance. Swapping the two readings would pass with whole numbers, so the
             // parameter is just below one.
             EXPECT_EQ(d.m_params.impPeriods[3], 2);
             EXPECT_EQ(d.m_params.impBias, 3);
         }},
        {"dir Z", nullptr, {"dir:Z"}, [](const CIzDoc& d) { EXPECT_EQ(d.m_params.secmScanDir, 2); }},
        {"dir 1", [](CIzDoc& d) { d.m_params.secmScanDir = 1; }, {"dir:1"},
         [](const CIzDoc& d) { EXPECT_EQ(d.m_params.secmScanDir, 1); }},
        {"secmmode CI and imp", nullptr, {"secmmode:CI"}, [](const CIzDoc& d) { EXPECT_EQ(d.m_params.secmMode, 2); }},
        {"secmmode imp", nullptr, {"secmmode:imp"}, [](const CIzDoc& d) { EXPECT_EQ(d.m_params.secmMode, 3); }},
        {"sief2incr", [](CIzDoc& d) { d.m_params.stepFinalE[0] = 0.7f; }, {"sief2:0.5", "sief2incr:0.1"},
         [](const CIzDoc& d) {
             // The increment adds to the second step alone, 0.5 + 0.1 = 0.6. The first step holds
             // 0.7 so that a write to the wrong element would show.
             EXPECT_FLOAT_EQ(d.m_params.stepFinalE[1], 0.6f);
             EXPECT_EQ(d.m_params.stepFinalE[0], 0.7f);
         }},
        {"siswpstp 1.9999", nullptr, {"siswpstp:1.9999"}, [](const CIzDoc& d) { EXPECT_EQ(d.m_params.secmScanDir, 1); }},
        {"originon", nullptr, {"originon"}, [](const CIzDoc&) { EXPECT_EQ(g_originOption, 1); }},
        {"note and header keep their text", nullptr, {"note: a, b (c) ", "header:Run 3 (blank)"},
         [](const CIzDoc& d) {
             // Text keywords take the parameter before filtering, so commas, brackets and inner
             // blanks stay and just the outer blanks go. The header is stored twice, with the
             // parameters and with the data.
             EXPECT_EQ(d.m_paramText[3], "a, b (c)");
             EXPECT_EQ(d.m_paramText[2], "Run 3 (blank)");
             EXPECT_EQ(d.m_dataText[2], "Run 3 (blank)");
         }},
        {"peakwidth", nullptr, {"peakwidth:0.05"},
         [](const CIzDoc& d) { EXPECT_FLOAT_EQ(d.m_dataParams.peakWidth, 0.05f); }},
        {"file takes the filtered name", nullptr, {"file: my run!"}, [](const CIzDoc& d) { EXPECT_EQ(d.m_autoSaveBase, "myrun"); }},
        {"rdvers asks for the information again", [](CIzDoc&) { g_infoQueried = 1; }, {"rdvers"},
         [](const CIzDoc&) { EXPECT_EQ(g_infoQueried, 0); }},
    };
    return cases;
}

// The parameter is an index into KeywordCases() and not the row itself, which holds functions that
// have no useful printed form.
class MacroKeywordCases : public MacroDocument, public testing::WithParamInterface<std::size_t> {};

TEST_P(MacroKeywordCases, StoreWhatTheKeywordSays)
{
    const KeywordCase& c = KeywordCases()[GetParam()];
    SCOPED_TRACE(c.what);
    if (c.before) {
        c.before(*m_doc);
    }
    // Each line must return 1, also where the keyword is expected to refuse or ignore its value,
    // so a row cannot pass because an early line ended the sequence.
    for (const std::string& line : c.lines) {
        EXPECT_EQ(Line(line), 1) << line;
    }
    c.check(*m_doc);
}

// The range ends before size(), so a row added to the table is tested without any change here.
INSTANTIATE_TEST_SUITE_P(EdgeCases, MacroKeywordCases, testing::Range<std::size_t>(0, KeywordCases().size()));

// Comparing the whole parameter structure shows a stray write to any field it compares, not just
// to one whose name resembles the keyword.
TEST_F(MacroDocument, KeywordsWithoutEffectChangeNothing)
{
    const ExperimentParams before = m_doc->m_params;
    for (const char* line : {"sens5:1e-3", "flt3:2", "wbox:hello", "fileoverride", "eief:3"}) {
        EXPECT_EQ(Line(line), 1);
    }
    EXPECT_TRUE(m_doc->m_params == before);
}

// The low byte holds two parts, counted from channel - 1: the upper four bits are 7 minus the
// remainder by 8, and the lower four are the quotient. For channel 9 that is 8, with remainder 0
// and quotient 1, so the word is 9 * 256 + 7 * 16 + 1 = 2417.
TEST(MacroChannelWord, PutsTheChannelInTheHighByte)
{
    EXPECT_EQ(macro::ChannelWord(1), 368);
    EXPECT_EQ(macro::ChannelWord(9), 2417);
    EXPECT_EQ(macro::ChannelWord(64), 16391);
    // Channel 0 is not rejected: the remainder of -1 is -1, which makes the upper part 8 and the
    // word 128.
    EXPECT_EQ(macro::ChannelWord(0), 128);
    EXPECT_EQ(macro::ChannelWord(3), 0x0350);
}

}  // namespace
