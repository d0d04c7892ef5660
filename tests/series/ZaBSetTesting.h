#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Dialog.h"
#include "platform/NullUiServices.h"
#include "platform/RadioGroup.h"
#include "platform/UiServices.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "tests/TestEnvironment.h"
#include "tests/series/SeriesSetTesting.h"

// Helpers of the tests of the scanning-probe sets Za and Za B.
namespace zabtest {

// One expected routing row: technique, the one-channel and the
// two-channel dialog (the same where one serves both), "member@control" of the exchanged members
// and the two-channel additions. "member#group" names a radio group by its first button.
struct Row {
    int technique;
    int oneChannel;
    int twoChannels;
    std::string members;
    std::string additions;
};

// The boxes an edit shows, with what a probe of the set read at the moment each box came up (so a
// test sees whether a member was corrected before or after its warning), and the beeps.
class BoxLog : public plat::NullUiServices {
public:
    explicit BoxLog(std::function<std::string()> probe = {}) : m_probe(std::move(probe)) { plat::InstallUi(this); }
    ~BoxLog() override { plat::InstallUi(&TestUi()); }
    BoxLog(const BoxLog&) = delete;
    BoxLog& operator=(const BoxLog&) = delete;

    plat::MessageResult ShowMessage(const plat::MessageRequest& request) override
    {
        m_boxes.push_back(request.caption + ": " + request.text);
        m_seen.push_back(m_probe ? m_probe() : std::string());
        m_icons.push_back(request.icon);
        m_beepsBefore.push_back(static_cast<int>(m_beeps));
        return plat::MessageResult::Ok;
    }
    void Beep(plat::BeepKind) override { ++m_beeps; }

    const std::vector<std::string>& Boxes() const { return m_boxes; }
    const std::vector<std::string>& Seen() const { return m_seen; }
    const std::vector<plat::MessageIcon>& Icons() const { return m_icons; }
    // Beeps heard before each box.
    const std::vector<int>& BeepsBefore() const { return m_beepsBefore; }
    int Beeps() const { return static_cast<int>(m_beeps); }

private:
    std::function<std::string()> m_probe;
    std::vector<std::string> m_boxes;
    std::vector<std::string> m_seen;
    std::vector<plat::MessageIcon> m_icons;
    std::vector<int> m_beepsBefore;
    unsigned m_beeps = 0;
};

// Checks each "member@control" as SeriesSetTesting's ExpectShown does, and each "member#group":
// the radio button of the group at the member's value is the checked one.
inline void ExpectShownWithRadios(const plat::Dialog& dialog, const std::map<std::string, seriestest::Shown>& shown,
                        const std::string& list)
{
    std::istringstream tokens(list);
    std::string token;
    std::string plain;
    while (tokens >> token) {
        const std::size_t hash = token.find('#');
        if (hash == std::string::npos) {
            plain += token + " ";
            continue;
        }
        const std::string member = token.substr(0, hash);
        const auto found = shown.find(member);
        ASSERT_NE(found, shown.end()) << member;
        const std::vector<int> buttons = plat::RadioGroupIds(dialog.Template(), std::stoi(token.substr(hash + 1)));
        const int position = found->second.position;
        ASSERT_LT(static_cast<std::size_t>(position), buttons.size()) << token;
        for (std::size_t k = 0; k < buttons.size(); ++k) {
            EXPECT_EQ(dialog.Check(buttons[k]), static_cast<int>(k) == position ? 1 : 0) << token;
        }
    }
    seriestest::ExpectShown(dialog, shown, plain);
}

// Sets a member the common fill leaves out and records how it shows.
inline void Real(std::map<std::string, seriestest::Shown>& shown, const std::string& name, float& member, float value,
                 const std::string& text)
{
    member = value;
    shown[name] = {seriestest::Shown::Kind::Text, text};
}

inline void Word(std::map<std::string, seriestest::Shown>& shown, const std::string& name, std::int32_t& member,
                 int value, seriestest::Shown::Kind kind = seriestest::Shown::Kind::Check)
{
    member = value;
    shown[name] = {kind, std::to_string(value), value};
}

// The probe, substrate and travel members both series share.
template <class Set>
void FillProbe(Set& s, std::map<std::string, seriestest::Shown>& shown)
{
    using K = seriestest::Shown::Kind;
    Real(shown, "probeE", s.probeE, 0.15f, "0.15");
    Real(shown, "probeEOnValue", s.probeEOnValue, 0.25f, "0.25");
    Real(shown, "substrateE", s.substrateE, -0.15f, "-0.15");
    Real(shown, "substrateEOnValue", s.substrateEOnValue, -0.25f, "-0.25");
    Real(shown, "pulseE", s.pulseE, 0.35f, "0.35");
    Real(shown, "pulseT", s.pulseT, 0.75f, "0.75");
    Real(shown, "delayTime", s.delayTime, 1.5f, "1.5");
    Real(shown, "xDistance", s.xDistance, 300.0f, "300");
    Real(shown, "yDistance", s.yDistance, 200.0f, "200");
    Real(shown, "incrDist", s.incrDist, 2.5f, "2.5");
    Real(shown, "incrTime", s.incrTime, 0.05f, "0.05");
    Real(shown, "maxIncr", s.maxIncr, 0.25f, "0.25");
    Real(shown, "withdrawDist", s.withdrawDist, 75.0f, "75");
    Real(shown, "endCurrentLevel", s.endCurrentLevel, 2e-9f, "2e-009");
    Real(shown, "currentLimit", s.currentLimit, 3e-9f, "3e-009");
    Real(shown, "currentTolerance", s.currentTolerance, 2.5f, "2.5");
    Real(shown, "endCurrentRatio", s.endCurrentRatio, 20.0f, "20");
    Word(shown, "probeEOn", s.probeEOn, 1);
    Word(shown, "returnToOrigin", s.returnToOrigin, 1);
    Word(shown, "externalTrigger", s.externalTrigger, 1);
    Word(shown, "channelsSwapped", s.channelsSwapped, 1);
    Word(shown, "secmLongMove", s.secmLongMove, 1, K::Selection);
    Word(shown, "secmMode", s.secmMode, 0, K::Selection);
    Word(shown, "secmScanDir", s.secmScanDir, 1, K::Selection);
    Word(shown, "endCurrentMode", s.endCurrentMode, 1, K::Selection);
    s.e2OffsetScan = 0;
}

// The routing rows: every row in both variants opens with the set's values shown, and Cancel
// returns 0 with every bit of the set as it was (the filled values trip no correction made
// before a dialog).
template <class Set>
void ExpectRowsShowTheSetAndCancelKeepsIt(const std::vector<Row>& rows,
                                          std::map<std::string, seriestest::Shown> (*fill)(Set&))
{
    for (const Row& row : rows) {
        for (const int twoChannel : {0, 1}) {
            Set set;
            const auto shown = fill(set);
            set.technique = row.technique;
            set.twoChannel = twoChannel;
            set.sensitivity = 0.5f;  // disagrees with its index
            const Set before = set;
            const bool two = twoChannel != 0 && row.twoChannels != row.oneChannel;
            const std::string members = two ? row.members + " " + row.additions : row.members;
            TestDialogs().Script(two ? row.twoChannels : row.oneChannel,
                                 plat::HeadlessDialogScript()
                                     .Run([&](plat::Dialog& d) { ExpectShownWithRadios(d, shown, members); })
                                     .PressCancel());
            EXPECT_EQ(set.EditParameters(), 0) << row.technique;
            EXPECT_TRUE(seriestest::SameBits(set, before)) << row.technique << " " << twoChannel;
            EXPECT_EQ(TestDialogs().Runs().size(), 1u) << row.technique;
            TestDialogs().Reset();
        }
    }
}

// The template a set opens, 0 for none.
template <class Set>
int DialogOf(const std::vector<Row>& rows, const Set& set)
{
    for (const Row& row : rows) {
        if (row.technique == set.technique) {
            return set.twoChannel != 0 ? row.twoChannels : row.oneChannel;
        }
    }
    return 0;
}

// Edits with the set's dialog given up (-1): its members, as copied in, come back as after OK.
template <class Set>
int EditAsIs(const std::vector<Row>& rows, Set& set)
{
    if (const int dialog = DialogOf(rows, set); dialog != 0) {
        TestDialogs().Script(dialog, plat::HeadlessDialogScript().Run([](plat::Dialog& d) { d.EndDialog(-1); }));
    }
    return set.EditParameters();
}

}  // namespace zabtest
