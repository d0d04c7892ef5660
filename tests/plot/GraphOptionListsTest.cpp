/*
 * Checks, for technique numbers 0 to 44 and for 50, which dialog CGraphOptions::Edit opens and
 * which lines its two lists show. CasesOf supplies the flag combinations, and ExpectedFor turns a
 * technique and its flags into a dialog id and two lists, going through OptionCCList for dialog
 * 175 and OptCV2List for dialog 177. The test copies the same flags into an options record, reads
 * the lists from a scripted dialog while it is open, cancels it and compares. Lines are compared
 * by position and exact text, so order and spacing count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "plot/GraphOptions.h"
#include "res/GraphOptionsTemplates.h"
#include "tests/TestEnvironment.h"

// Which Graph Options dialog each data set opens and what its lists hold, written out here from
// the dialogs' own tables, independently of the program's tables.
namespace {

using Lines = std::vector<std::string>;

// Takes the first list by value and extends that copy, so shared tables such as kCp and kPsa stay
// unchanged when a longer list is built from them.
Lines Join(Lines a, const Lines& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One data set as the dialogs see it. The first five members are used as 0 or 1, while secm, ecn
// and extra hold a mode or a count. All are int, so that CasesOf can vary any of the last three
// through one kind of member pointer.
struct Flags {
    int dual = 0, aux = 0, qcm = 0, res = 0, current = 0, secm = 0, ecn = 0, extra = 0;
};

// The dialog id is a plain number, not a constant from the templates header, so a changed constant
// shows up as a failure. An empty list stands both for a list without lines and for a dialog
// without that list, because Items returns the same for the two.
struct Expected {
    int dialogId;
    Lines data;
    Lines data2;
};

const Lines kCurrents = {"Current 1", "Current 2", "Current 1 & 2"};
// The six kinds that every CpList variant starts with. Additions go after them, so these keep
// positions 0 to 5 whatever else was recorded.
const Lines kCp = {"Potential - time",          "dE/dt - time",         "dt/dE - potential", "Potential - capacity",
                   "Potential - capacity_zero", "Potential - time_zero"};
const Lines kPsa = {"Potential - time", "dE/dt - time", "dt/dE - potential"};
const Lines kSwv = {"Difference",        "Summation",       "Forward",       "Reverse",
                    "Forward & Reverse", "For, Rev & Diff", "For, Rev & Sum"};

// The order of the tests is the rule: aux outranks qcm, and qcm outranks dual. With aux and qcm
// both set the result is the four voltage lines, without any frequency line. The res flag counts
// only together with qcm, where it lengthens six lines to eight.
Lines CaList(const Flags& f)
{
    const Lines qcm = {"Current - time", "Current - 1/sqrt(time)", "Freq - time", "Mass - time",
                       "Current & Freq - Time", "Current & Mass - Time"};
    if (f.aux) return {"Current - time", "Current - 1/sqrt(time)", "Voltage - time", "Current & Voltage - time"};
    if (f.qcm && !f.res) return qcm;
    if (f.qcm) return Join(qcm, {"Res - time", "Freq & Res - time"});
    if (f.dual) return kCurrents;
    return {"Current - time", "Current - 1/sqrt(time)"};
}

// Ranks the flags as CaList does, but has its own lines: eight with qcm, ten with qcm and res.
Lines ItList(const Flags& f)
{
    const Lines qcm = {"Current - time",        "Charge - time",        "Freq - time",           "Mass - time",
                       "Current & Freq - time", "Charge & Freq - time", "Current & Mass - time", "Charge & Mass - time"};
    if (f.aux) return {"Current - time", "Voltage - time", "Current & Voltage - time"};
    if (f.qcm && !f.res) return qcm;
    if (f.qcm) return Join(qcm, {"Res - time", "Freq & Res - time"});
    if (f.dual) return kCurrents;
    return {"Current - time", "Charge - time"};
}

// Here dual comes before aux, the reverse of CaList and ItList, and a recorded current comes
// before qcm. With current and qcm both set the list therefore has seven lines, the six of kCp and
// the current, and no frequency or mass.
Lines CpList(const Flags& f)
{
    const Lines qcm = Join(kCp, {"Freq - time", "Mass - time", "Potential & Freq - time", "Potential & Mass - time"});
    if (f.dual) return Join(kCp, {"Current - time", "Potential & Currnt - time"});
    if (f.aux) return Join(kCp, {"Voltage - time", "Potential & Voltage - time"});
    if (f.current) return Join(kCp, {"Current - time"});
    if (f.qcm && !f.res) return qcm;
    if (f.qcm) return Join(qcm, {"Res - time", "Freq & Res - time"});
    return kCp;
}

// The x text ends each line, so "t" gives "log Z  -  t". There are 7 impedance lines, and 10 more
// with admittance, 17 in all.
Lines ZList(const std::string& x, bool withAdmittance)
{
    Lines lines = {"log Z  -  " + x, "phase  -  " + x,     "Z  -  " + x, "Z'  -  " + x,
                   "Z\"  -  " + x,   "Z\" & Z'  -  " + x, "log (Z\" & Z')  -  " + x};
    if (withAdmittance) {
        lines = Join(lines, {"log Y  -  " + x, "Y  -  " + x, "Y'  -  " + x, "Y\"  -  " + x, "Y\" & Y'  -  " + x,
                             "log (Y\" & Y')  -  " + x, "Rs  -  " + x, "Cs  -  " + x, "Rp  -  " + x, "Cp  -  " + x});
    }
    return lines;
}

// Lists for the dialogs that ExpectedFor sends to id 175. Techniques it settles earlier, such as
// 9, 10 and 23, have no case here.
Lines OptionCCList(int t, const Flags& f)
{
    switch (t) {
    case 4: return CaList(f);
    case 5: return {"Charge - time", "Charge - sqrt(time)"};
    case 6: case 7: case 19: case 22: case 24: case 29: return kCurrents;
    case 8: return f.dual ? kCurrents : kSwv;
    case 11: return ItList(f);
    case 12: return {"Charge - time", "Current - time", "log(current) - time"};
    case 14:
        return {"Nyquist:   Z\"  -  Z'",     "Bode: log Z & Phase  -  log freq",       "log Z  -  log freq",
                "phase  -  log freq",        "Interactive 3D Plot - log freq",         "log Z\" & Z'  -  log freq",
                "log Y  -  log freq",        "Admittance:   Y\"  -  Y'",               "Warburg:   Z\" & Z'  -  1 / sqrt (w)",
                "Z'  -  w Z\"",              "Z'  -  Z\" / w",                         "cot (phase)  -  sqrt (w)",
                "1 / wZ\"  -  1 / wZ'",      "Y\" / w  -  Y' / w"};
    case 15: return CpList(f);
    case 16: return kPsa;
    case 17: return ZList("t", true);
    case 18: return f.dual ? kCurrents : Lines{"Difference", "Forward", "Reverse", "Forward & Reverse"};
    case 20:
        return {"Difference 1", "Difference 2", "Difference 1 & 2", "Forward 1", "Reverse 1", "Forward and Reverse 1",
                "Forward 2", "Reverse 2", "Forward and Reverse 2", "Forward and Reverse 1 & 2"};
    // Extends the three lines of kPsa to five; the power and current lines do not depend on any
    // flag.
    case 21: return Join(kPsa, {"Potential - Current", "Power - Current"});
    // Mode 3 and mode 4 decide the list before dual is looked at. In the other modes a single
    // channel leaves nothing to choose, so the list is empty.
    case 25:
        if (f.secm == 3) return ZList("dist", false);
        if (f.secm == 4) return {"Height - dist", "Current  -  dist"};
        return f.dual ? kCurrents : Lines{};
    case 26: {
        const Lines qcm = Join(kPsa, {"Freq - time", "Mass - time", "Potential & Freq - time", "Potential & Mass - time"});
        if (f.qcm && !f.res) return qcm;
        if (f.qcm) return Join(qcm, {"Res - time", "Freq & Res - time"});
        return kPsa;
    }
    case 27: {
        if (f.dual) return kCurrents;
        Lines lines;
        // Twelve segment lines are expected whatever the record holds, and three collective lines
        // bring the list to 15. Odd segments are sweeps and even ones steps. Numbers below 10 get
        // two spaces after the colon and the rest one, so 9 gives "Segment 9:  Sweep" and 10 gives
        // "Segment 10: Step".
        for (int s = 1; s <= 12; ++s) {
            const std::string number = std::to_string(s) + ":" + (s < 10 ? "  " : " ");
            lines.push_back("Segment " + number + (s % 2 == 1 ? "Sweep" : "Step"));
        }
        return Join(lines, {"All Sweep Segments", "All Step Segments", "All Segments"});
    }
    case 28:
        return Join(ZList("E", true), {"1/(Cs*Cs)  -  E     Mott-Schottky", "1/(Cp*Cp)  -  E     Mott-Schottky"});
    case 30:
        return f.res ? Lines{"Freq  -  time", "Mass  -  time", "Res - time", "Freq & Res - time"}
                     : Lines{"Freq  -  time", "Mass  -  time"};
    case 31: return {"Current 1", "Current 2", "Current 3", "All Current"};
    case 32: return Join(kPsa, {"Potential - Time"});
    // Modes 0 and 1 hold one signal and offer it with its spectrum; mode 2 holds both and adds the
    // combined and impedance lines. Any other mode, such as the 3 that CasesOf tries, has an empty
    // list.
    case 37:
        if (f.ecn == 0) return {"Current - time", "Current Spectrum"};
        if (f.ecn == 1) return {"Potential - time", "Potential Spectrum"};
        if (f.ecn == 2)
            return {"Current - time",   "Potential - time",   "Current & Voltage - time",
                    "Current Spectrum", "Potential Spectrum", "Impedance Spectrum"};
        return {};
    case 39: return {"First Run", "Second Run"};
    case 40: return {"Distance", "Voltage"};
    case 41: {
        Lines lines = {"Original", "ACV", "DCV"};
        // The loop variable is a std::string because the + below could not join two character
        // literals. Each harmonic adds two lines, so the list has 3 + 12 + 1 = 16.
        for (const std::string n : {"1st", "2nd", "3rd", "4th", "5th", "6th"}) {
            lines = Join(lines, {n + " Harmonic", n + " Harmonic ACV"});
        }
        return Join(lines, {"Spectrum"});
    }
    case 42: return {"Current", "Distance"};
    // One extra point is not enough for the current line: counts 0 and 1 give the six lines of
    // kCp, and 2 gives seven.
    case 43: return f.extra > 1 ? Join(kCp, {"Current - time"}) : kCp;
    // Reached by techniques 33 and 44, which open dialog 175 with an empty list.
    default: return {};
    }
}

// Unlike the lists above, the parts add up here: aux and qcm together give the voltage lines
// followed by the qcm lines, 3 + 8 = 11, or 13 with res. The plain channel lines appear only when
// neither is set, which for the calls from ExpectedFor means that dual is.
Lines OptCV2List(const Flags& f)
{
    Lines lines;
    if (!f.aux && !f.qcm) lines = kCurrents;
    if (f.aux) lines = Join(lines, {"Current - E", "Voltage - E", "Current & Voltage - E"});
    const Lines qcm = {"Current - E", "Charge - E", "Freq - E", "Mass - E", "Current & Freq - E",
                       "Charge & Freq - E", "Current & Mass - E", "Charge & Mass - E"};
    if (f.qcm && !f.res) lines = Join(lines, qcm);
    if (f.qcm && f.res) lines = Join(lines, Join(qcm, {"Res - E", "Freq & Res - E"}));
    return lines;
}

// The order of the tests matters, since the last line takes whatever is left as dialog 175.
// Techniques 0 and 2 change from dialog 176 to 177 as soon as dual, aux or qcm is set, whereas
// technique 1 opens 177 either way and only its list changes.
Expected ExpectedFor(int t, const Flags& f)
{
    const bool extra = f.dual || f.aux || f.qcm;
    if (t == 0 || t == 2) return extra ? Expected{177, OptCV2List(f), {}} : Expected{176, {}, {}};
    if (t == 1) {
        return extra ? Expected{177, OptCV2List(f), {}}
                     : Expected{177, {"Current - E", "Linear Pol Res", "Solar Plot", "Power - E"}, {}};
    }
    if (t == 3) return {179, {"Log i - E", "E - log i", "i - E"}, {}};
    // Technique 10 keeps the three basic kinds whatever the flags. Technique 9 has five, or eight
    // with qcm, and is the only one of the two with a channel list, which it shows when dual is
    // set.
    if (t == 9 || t == 10) {
        const Lines acv = {"Absolute Current", "Phase Selective", "Phase -  E"};
        const Lines data = t == 10 ? acv
                           : f.qcm ? Join(acv, {"Capacitance", "Resistance", "QCM Freq", "QCM Resistance",
                                                "Abs i and QCM F"})
                                   : Join(acv, {"Capacitance", "Resistance"});
        const Lines data2 = t == 9 && f.dual ? Lines{"Channel 1", "Channel 2", "Channel 1 & 2"} : Lines{};
        return {174, data, data2};
    }
    if (t == 6 || t == 7 || t == 19 || t == 22 || t == 24 || t == 29) {
        return f.dual ? Expected{175, kCurrents, {}} : Expected{178, {}, {}};
    }
    // The first list always holds the eight views; what is plotted goes into the second, so the
    // local data is passed as data2. Modes 0 to 2 offer channels, mode 3 the impedance kinds, and
    // modes above 3 nothing.
    if (t == 23) {
        const Lines data = f.secm == 3   ? Lines{"log Z", "phase", "Z", "Z'", "Z\""}
                           : f.secm <= 2 ? (f.dual ? kCurrents : Lines{"Current 1"})
                                         : Lines{};
        return {326,
                {"Color Scale Plot", "Interactive 3D Graphics", "3D Surface Plot - Front View",
                 "3D Surface Plot - Rear View", "3D Surface Plot - Left View", "3D Surface Plot - Right View",
                 "3D Surface Plot - Top View", "3D Surface Plot - Bottom View"},
                data};
    }
    // These techniques have no lists. The range test catches 50, the number tried beyond 44.
    if (t == 13 || t == 34 || t == 35 || t == 36 || t == 38 || t < 0 || t > 44) return {178, {}, {}};
    const Lines data2 = t == 27 && f.aux ? Lines{"Current", "voltage"} : Lines{};
    return {175, OptionCCList(t, f), data2};
}

// Asks for the control first, because not every dialog has both lists; a missing one reads as
// empty.
Lines Items(const plat::Dialog& dialog, int id)
{
    Lines lines;
    if (!dialog.HasControl(id)) return lines;
    for (int i = 0; i < dialog.ItemCount(id); ++i) lines.push_back(dialog.ItemText(id, i));
    return lines;
}

// Bits 0 to 4 run through all 32 combinations of the five on-off flags. For example, bits = 13
// sets dual, qcm and res. The mode members stay 0 in these cases.
std::vector<Flags> CasesOf(int technique)
{
    std::vector<Flags> cases;
    for (int bits = 0; bits < 32; ++bits) {
        Flags f;
        f.dual = bits & 1;
        f.aux = (bits >> 1) & 1;
        f.qcm = (bits >> 2) & 1;
        f.res = (bits >> 3) & 1;
        f.current = (bits >> 4) & 1;
        cases.push_back(f);
    }
    // Adds every value of one mode member with dual off and on and the other flags 0. For
    // techniques 23 and 25 that is 6 values times 2, so 44 cases in all. The ranges run past the
    // last mode with a list of its own, to cover the fallback too.
    const auto vary = [&cases](int Flags::*member, int from, int to) {
        for (int value = from; value <= to; ++value) {
            for (int dual = 0; dual <= 1; ++dual) {
                Flags f;
                f.dual = dual;
                f.*member = value;
                cases.push_back(f);
            }
        }
    };
    if (technique == 23 || technique == 25) vary(&Flags::secm, 0, 5);
    if (technique == 37) vary(&Flags::ecn, 0, 3);
    if (technique == 43) vary(&Flags::extra, 0, 2);
    return cases;
}

}  // namespace

TEST(GraphOptionLists, EveryTechniqueAndSignalCombinationOpensItsDialogWithItsLists)
{
    std::vector<int> techniques;
    for (int t = 0; t <= 44; ++t) techniques.push_back(t);
    techniques.push_back(50);
    for (const int t : techniques) {
        for (const Flags& f : CasesOf(t)) {
            CGraphOptions options;
            options.technique = t;
            options.dualChannel = f.dual;
            options.auxInput = f.aux;
            options.qcmData = f.qcm;
            options.qcmResistance = f.res;
            options.currentRecorded = f.current;
            options.secmMode = f.secm;
            options.ecnMode = f.ecn;
            options.extraPointCount = f.extra;
            const Expected expected = ExpectedFor(t, f);
            // Declared inside the loop so that each case starts with empty lists, and before the
            // script because its callback fills them by reference while Edit is running.
            Lines data, data2;
            TestDialogs().Script(expected.dialogId, plat::HeadlessDialogScript()
                                                        .Run([&](plat::Dialog& dialog) {
                                                            data = Items(dialog, kIdcDataList);
                                                            data2 = Items(dialog, kIdcDataList2);
                                                        })
                                                        .PressCancel());
            // All cases fail at the same source lines, so this text is what identifies the
            // technique and flags.
            const std::string where = "technique " + std::to_string(t) + " dual " + std::to_string(f.dual) +
                                      " aux " + std::to_string(f.aux) + " qcm " + std::to_string(f.qcm) + " res " +
                                      std::to_string(f.res) + " current " + std::to_string(f.current) + " secm " +
                                      std::to_string(f.secm) + " ecn " + std::to_string(f.ecn) + " extra " +
                                      std::to_string(f.extra);
            // Cancelling makes Edit return 0. These two checks stop the test at once: a script
            // left over means that another dialog id was opened, and it would still be queued for
            // the following cases.
            ASSERT_EQ(options.Edit(), 0) << where;
            ASSERT_TRUE(TestDialogs().UnconsumedScripts().empty()) << where;
            EXPECT_EQ(data, expected.data) << where;
            EXPECT_EQ(data2, expected.data2) << where;
        }
    }
}
