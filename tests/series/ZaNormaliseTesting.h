#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "app/DocGlobals.h"
#include "app/SettingsGlobals.h"
#include "platform/UiServices.h"
#include "platform/headless/HeadlessUi.h"
#include "tests/TestEnvironment.h"
#include "tests/series/SeriesSetTesting.h"
#include "tests/series/ZaSetTesting.h"

// Test kit of the normalisers of series Za C and Za D: one case is a set-up, what it must become
// and the boxes it raises in order; the boxes are told apart by caption, icon and beep.
namespace zanorm {

struct Box {
    enum class Kind { Warning, Inform, Notice } kind;
    std::string text;
};

inline Box Warning(std::string text)
{
    return {Box::Kind::Warning, std::move(text)};
}

inline Box Inform(std::string text)
{
    return {Box::Kind::Inform, std::move(text)};
}

inline Box Notice(std::string text)
{
    return {Box::Kind::Notice, std::move(text)};
}

template <class Set>
struct Case {
    std::string name;
    int technique;
    std::function<void(Set&)> setUp;
    std::function<void(const Set&)> expect;
    std::vector<Box> boxes;
};

// The process-wide settings the normalisers read, as a test sets them, restored afterwards.
class Settings {
public:
    Settings(std::int32_t comFast, std::int32_t maxPoints, std::int32_t pointInterval = 1)
        : m_comFast(g_comFast), m_maxPoints(g_maxPoints), m_pointInterval(g_textPointInterval)
    {
        g_comFast = comFast;
        g_maxPoints = maxPoints;
        g_textPointInterval = pointInterval;
    }
    ~Settings()
    {
        g_comFast = m_comFast;
        g_maxPoints = m_maxPoints;
        g_textPointInterval = m_pointInterval;
    }
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

private:
    std::int32_t m_comFast;
    std::int32_t m_maxPoints;
    std::int32_t m_pointInterval;
};

inline void ExpectBoxes(const std::vector<Box>& boxes)
{
    const auto& messages = TestUi().Messages();
    ASSERT_EQ(messages.size(), boxes.size());
    std::size_t warnings = 0;
    for (std::size_t k = 0; k < boxes.size(); ++k) {
        EXPECT_EQ(messages[k].text, boxes[k].text) << k;
        switch (boxes[k].kind) {
        case Box::Kind::Warning:
            ++warnings;
            EXPECT_EQ(messages[k].caption, "Warning") << k;
            EXPECT_EQ(messages[k].icon, plat::MessageIcon::Warning) << k;
            break;
        case Box::Kind::Inform:
            EXPECT_EQ(messages[k].caption, "Inform") << k;
            EXPECT_EQ(messages[k].icon, plat::MessageIcon::None) << k;
            break;
        case Box::Kind::Notice:
            EXPECT_EQ(messages[k].caption, "izlab") << k;
            break;
        }
    }
    EXPECT_EQ(TestUi().Beeps().size(), warnings) << "a beep before each warning, none before a notice";
}

// Normalises each case once from the constructor's defaults with its technique and set-up.
template <class Set>
void RunCases(const std::vector<Case<Set>>& cases)
{
    for (const Case<Set>& c : cases) {
        SCOPED_TRACE(c.name);
        TestUi().Reset();
        for (std::size_t k = 0; k < c.boxes.size(); ++k) {
            TestUi().QueueMessageResult(plat::MessageResult::Ok);
        }
        Set set;
        set.technique = c.technique;
        c.setUp(set);
        set.NormalizeParameters();
        c.expect(set);
        ExpectBoxes(c.boxes);
    }
}

// A hostile value in any one float member, for every id and the given models, with the switches
// the rules read on and off: normalising ends (every loop of the rules included).
template <class Set>
void ExpectNormaliseEnds(const std::vector<std::int32_t>& models)
{
    constexpr float kValues[] = {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(),
                                 std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                                 1e30f, 1e-30f};
    seriestest::PermissiveUi ui;
    Settings settings(0, 262144);
    std::size_t members = 0;
    {
        Set plain;
        zatest::ForEachFloat(plain, [&](float&) { ++members; });
    }
    for (int technique = -2; technique <= 46; ++technique) {
        // The model matters to the scanning-probe techniques only.
        const bool byModel = technique >= 23 && technique <= 25;
        for (const std::int32_t model : byModel ? models : std::vector<std::int32_t>{models.front()}) {
            for (const int switches : {0, 1}) {
                for (const float value : kValues) {
                    for (std::size_t member = 0; member < members; ++member) {
                        Set set;
                        set.technique = technique;
                        set.modelNumber = model;
                        set.e2On = switches;
                        set.i2On = switches;
                        set.autoSens = switches;
                        set.auxInputOn = switches;
                        set.channelsSwapped = switches;
                        set.secmMode = switches != 0 ? 2 : 1;
                        set.secmScanDir = 2;
                        set.impMeasureMode = switches != 0 ? 2 : 0;
                        std::size_t at = 0;
                        zatest::ForEachFloat(set, [&](float& f) {
                            if (at++ == member) {
                                f = value;
                            }
                        });
                        set.NormalizeParameters();
                    }
                }
            }
        }
    }
}

}  // namespace zanorm
