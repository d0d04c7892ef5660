// Random macro texts under "macrotest" on the virtual clock, with no confirmation word set: every
// text ends (a stop request comes after a few thousand lines, as a user's would), and nothing
// crashes or reads out of bounds.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "macro/MacroKeyword.h"
#include "macro/MacroLine.h"
#include "platform/MessagePump.h"
#include "run/RunGlobals.h"
#include "tests/macro/MacroTestSupport.h"

namespace {

constexpr int kTexts = 300;
constexpr int kPumpsBeforeStop = 3000;

class MacroFuzz : public MacroDocument {
protected:
    MacroFuzz()
    {
        m_doc->m_showErrors = 0;
        for (const MacroKeyword& row : MacroKeywords()) {
            // The message box waits for a user; every other keyword may come.
            if (row.name != "mbox") {
                m_words.emplace_back(row.name);
            }
        }
    }

    std::string RandomText(std::mt19937& random)
    {
        static const std::string kParameters[] = {"", "0", "1", "2", "-1", "0", "0", "0.5", "3e9", "-3e9", "1e-12", "p",
                                                  "Z", "imp", "a", "x.y", "cv", "lsv", "scv", "/tmp/none/x"};
        static const std::string kSeparators[] = {":", "=", " : ", ":=", "", "#", ";"};
        std::string text = "macrotest\n";
        const int lines = std::uniform_int_distribution<int>(0, 40)(random);
        for (int k = 0; k < lines; ++k) {
            if (random() % 8 == 0) {
                // Noise of any bytes but the line feed.
                const int length = std::uniform_int_distribution<int>(0, 300)(random);
                for (int c = 0; c < length; ++c) {
                    const char byte = static_cast<char>(std::uniform_int_distribution<int>(1, 255)(random));
                    text += byte == '\n' ? ' ' : byte;
                }
            } else {
                // Flow words often, so that loops and calls nest and repeat.
                static const std::string kFlow[] = {"for", "next", "fora", "nexta", "forj", "nextj", "call", "sub", "ret"};
                text += random() % 3 == 0 ? kFlow[random() % std::size(kFlow)] : m_words[random() % m_words.size()];
                text += kSeparators[random() % std::size(kSeparators)];
                text += kParameters[random() % std::size(kParameters)];
            }
            if (random() % 10 != 0) {
                text += random() % 4 == 0 ? "\r\n" : "\n";
            }
        }
        return text;
    }

    // Stops the running macro after a number of pumps, as Stop Run between experiments does.
    void StopAfterPumps(int pumps)
    {
        plat::Pump().Post([this, pumps] {
            if (g_macroExecuting == 0) {
                return;
            }
            if (pumps <= 1) {
                ++m_stops;
                m_doc->OnStopRun();
            } else {
                StopAfterPumps(pumps - 1);
            }
        });
    }

    std::vector<std::string> m_words;
    int m_stops = 0;
};

TEST_F(MacroFuzz, EveryRandomTextEnds)
{
    std::mt19937 random(20261214);
    for (int k = 0; k < kTexts; ++k) {
        const std::string text = RandomText(random);
        SCOPED_TRACE(text);
        StopAfterPumps(kPumpsBeforeStop);
        g_macroText = text;
        m_doc->RunMacro();
        EXPECT_EQ(g_macroExecuting, 0);
        while (plat::Pump().PumpPending() > 0) {
        }
        if (HasFailure()) {
            break;
        }
    }
    EXPECT_GT(m_stops, 0) << "some texts loop until they are stopped";
}

TEST(MacroSplitFuzz, AnyBytesSplitIntoFilteredParts)
{
    std::mt19937 random(7);
    for (int k = 0; k < 20000; ++k) {
        std::string line(std::uniform_int_distribution<std::size_t>(0, 400)(random), ' ');
        for (char& c : line) {
            c = static_cast<char>(random());
        }
        const MacroLineParts parts = SplitMacroText(line);
        EXPECT_EQ(parts.command.find_first_of(":=# \r\n"), std::string::npos);
        (void)MacroNumber(FilterMacroParameter(parts.parameter));
    }
}

}  // namespace
