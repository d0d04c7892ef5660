/*
 * Checks the read-out text for many combinations of technique, plot kind and option fields by
 * comparing it with a literal string. A table pairs a technique number with an optional lambda
 * that changes a default set of conditions, and a single test walks the table, builds the
 * conditions and passes them to ReadoutText with fixed numbers. Because those numbers hardly vary,
 * a difference between two expected strings comes from the chosen format. A new case needs only a
 * new row, unless it depends on an input that the conditions do not carry.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "view/ReadoutTable.h"

namespace {

// What a row needs beyond the technique: header and set-up fields, the Graph Options choices.
struct Conditions {
    // The loop writes the technique here and Kind writes the plot kind here. Most signal switches
    // are set in this record too, and they can compete: with technique 0, auxInputOn alone expects
    // a V reading, but adding dualChannelData brings the current reading back.
    ExperimentParams header;
    // Separate from the header because some cases depend on this record instead: the technique 15
    // rows switch qcmOn on here, while the technique 4 and 11 rows do so in the header. A new row
    // must set the field in the right record.
    ExperimentParams setup;
    // Set to 1 by the two technique 27 rows with plot kinds 12 and 13, which expect a V reading in
    // place of the current.
    std::int32_t graphData2 = 0;
    // With technique 14 and plot kind 0, a value of 1 turns the plain x and y text into the one
    // with Freq; with plot kind 1 the text stays plain.
    std::int32_t cursorLock = 0;
    // Overrides the technique's own format: the last row uses technique 3 and expects plain X and
    // Y instead of log(i/A).
    bool derived = false;
    // 0.25 is exact in binary, so no representation error blurs the expected digits. With one
    // decimal it is a true tie, and the technique 40 rows expect 0.3; rounding ties to even would
    // give 0.2.
    float x = 0.25f;
};

// One case of the table. Expected strings include the spacing and the trailing blanks, since the
// comparison is exact.
struct Row {
    int technique;
    // Null when the defaults are enough; the loop tests for this, because calling an empty
    // std::function throws.
    std::function<void(Conditions&)> adjust;
    std::string expected;
};

// Changes the header only; the plot kind in the set-up record keeps its default.
void Kind(Conditions& c, int kind) { c.header.plotKind = kind; }

// Shared by rows that must give the same text, so a change to this format is made once. The
// exponent has one digit here, e-6, whereas kTimeMass expects three, e-006; both styles are
// intended and must not be merged.
constexpr const char* kCurrent = "E=0.2500V  i=-1.500e-6A  ";
constexpr const char* kTimeCurrent = "t=0.25s  i=-1.500e-6A  ";
// At two decimals -1.5e-6 rounds to zero but keeps its sign, hence -0.00. Formatting that drops
// the sign of a negative zero fails here, and likewise in the resistance and potential texts.
constexpr const char* kTimeFrequency = "t=0.25s  dF=-0.00Hz  ";
constexpr const char* kTimeMass = "t=0.25s  dM=-1.500e-006g  ";
constexpr const char* kTimeResistance = "t=0.25s  dR=-0.0 Ohm  ";
constexpr const char* kTimePotential = "t=2.500e-1s  E=-0.0000V  ";

// x 0.25, y -1.5e-6, raw X 1000, one row per line of the read-out table.
const Row kRows[] = {
    {6, nullptr, kCurrent},
    {0, nullptr, kCurrent},
    {0, [](Conditions& c) { c.header.auxInputOn = 1; }, "E=0.2500V  V=-0.0000V  "},
    {0, [](Conditions& c) { c.header.dualChannelData = 1; c.header.auxInputOn = 1; }, kCurrent},
    {0, [](Conditions& c) { c.header.qcmOn = 1; c.header.plotData2 = 2; }, "E=0.2500V  dF=-0.00Hz  "},
    {0, [](Conditions& c) { c.header.qcmOn = 1; c.header.auxInputOn = 1; c.header.plotData2 = 3; }, "E=0.2500V  dM=-1.500e-006g  "},
    {0, [](Conditions& c) { c.header.qcmOn = 1; c.header.plotData2 = 8; }, "E=0.2500V  dR=-0.0 Ohm  "},
    {0, [](Conditions& c) { c.header.qcmOn = 1; c.header.plotData2 = 5; }, ""},
    {1, [](Conditions& c) { c.header.dualChannelData = 1; c.header.qcmOn = 1; }, kCurrent},
    {1, [](Conditions& c) { c.header.auxInputOn = 1; }, "E=0.2500V  V=-0.0000V  "},
    {1, [](Conditions& c) { c.header.qcmOn = 1; c.header.plotData2 = 2; }, "E=0.2500V  dF=-0.00Hz  "},
    {1, [](Conditions& c) { c.header.plotData2 = 3; }, "E=0.2500V  P=-1.5000e-006W  "},
    {1, nullptr, kCurrent},
    {3, [](Conditions& c) { Kind(c, 0); }, "E=0.2500V  log(i/A)=-0.0000  "},
    {3, [](Conditions& c) { Kind(c, 1); }, "log(i/A)=0.2500  E=-0.0000V  "},
    {3, [](Conditions& c) { Kind(c, 2); }, kCurrent},
    {4, [](Conditions& c) { Kind(c, 0); }, "t=2.500e-1s  i=-1.500e-6A  "},
    {4, [](Conditions& c) { Kind(c, 1); }, "x=2.500e-1  i=-1.500e-6A  "},
    {4, [](Conditions& c) { Kind(c, 2); c.header.auxInputOn = 1; }, "t=0.25s  V=-0.0000V  "},
    {4, [](Conditions& c) { Kind(c, 2); c.header.auxInputOn = 1; c.header.qcmOn = 1; }, kTimeFrequency},
    {4, [](Conditions& c) { Kind(c, 3); c.header.qcmOn = 1; }, kTimeMass},
    {4, [](Conditions& c) { Kind(c, 6); }, kTimeResistance},
    {5, [](Conditions& c) { Kind(c, 0); }, "t=2.500e-1s  Q=-1.500e-6C  "},
    {5, [](Conditions& c) { Kind(c, 1); }, "x=2.500e-1  Q=-1.500e-6C  "},
    {5, [](Conditions& c) { Kind(c, 2); }, ""},
    {9, [](Conditions& c) { Kind(c, 1); }, kCurrent},
    {9, [](Conditions& c) { Kind(c, 2); }, "E=0.2500V  Phase=-0.0 Degree  "},
    {9, [](Conditions& c) { Kind(c, 3); }, "E=0.2500V  Cap=-1.500e-6F  "},
    {9, [](Conditions& c) { Kind(c, 4); }, "E=0.2500V  R=-1.500e-6Ohm  "},
    {11, [](Conditions& c) { Kind(c, 0); }, "t=2.50000e-001s  i=-1.500e-6A  "},
    {38, [](Conditions& c) { Kind(c, 0); c.x = 2.5f; }, "t=2.500s  i=-1.500e-6A  "},
    {44, [](Conditions& c) { Kind(c, 1); c.header.auxInputOn = 1; }, "t=0.25s  V=-0.0000V  "},
    {11, [](Conditions& c) { Kind(c, 1); }, "t=0.25s  Q=-1.500e-006C  "},
    {11, [](Conditions& c) { Kind(c, 2); c.header.qcmOn = 1; }, kTimeFrequency},
    {11, [](Conditions& c) { Kind(c, 3); c.header.qcmOn = 1; }, kTimeMass},
    {11, [](Conditions& c) { Kind(c, 8); }, kTimeResistance},
    {12, [](Conditions& c) { Kind(c, 0); }, "t=0.25s  Q=-1.500e-6C  "},
    {12, [](Conditions& c) { Kind(c, 1); }, kTimeCurrent},
    {12, [](Conditions& c) { Kind(c, 2); }, "t=0.25s  log i/A=-0.0000  "},
    {14, [](Conditions& c) { Kind(c, 0); }, "x=2.500e-1  y=-1.500e-6  "},
    {14, [](Conditions& c) { Kind(c, 0); c.cursorLock = 1; }, "Freq=1.000e+003  Z\"=-1.500e-6  Z'=2.500e-1  "},
    {14, [](Conditions& c) { Kind(c, 1); c.cursorLock = 1; }, "x=2.500e-1  y=-1.500e-6  "},
    {15, nullptr, kTimePotential},
    {15, [](Conditions& c) { Kind(c, 6); c.setup.qcmOn = 1; }, kTimeFrequency},
    {15, [](Conditions& c) { Kind(c, 7); c.setup.qcmOn = 1; }, kTimeMass},
    {15, [](Conditions& c) { Kind(c, 10); c.setup.qcmOn = 1; }, kTimeResistance},
    {16, [](Conditions& c) { Kind(c, 0); }, kTimePotential},
    {26, [](Conditions& c) { Kind(c, 1); }, "dE/dt=2.500e-1  t=-1.500e-6s  "},
    {26, [](Conditions& c) { Kind(c, 2); }, "E=0.2500V  dt/dE=-1.500e-6  "},
    {16, [](Conditions& c) { Kind(c, 3); }, kTimeFrequency},
    {16, [](Conditions& c) { Kind(c, 4); }, kTimeMass},
    {16, [](Conditions& c) { Kind(c, 7); c.setup.qcmOn = 1; }, kTimeResistance},
    {17, nullptr, "t=0s  y=-1.500e-6  "},
    {20, nullptr, kTimeCurrent},
    {19, [](Conditions& c) { c.header.incrE = 0.005f; }, kCurrent},
    {19, nullptr, kTimeCurrent},
    {43, nullptr, kTimePotential},
    {24, nullptr, "d=0.2500um  i=-1.500e-6A  "},
    {25, [](Conditions& c) { c.setup.secmMode = 0; }, "dist=0.2500um  i=-1.500e-6A  "},
    {25, [](Conditions& c) { c.setup.secmMode = 1; }, "dist=0.2500um  E=-1.500e-6V  "},
    {25, [](Conditions& c) { c.setup.secmMode = 2; }, "dist=0.2500um  H=-1.500e-6um  "},
    {25, [](Conditions& c) { c.setup.secmMode = 3; }, "dist=0.2500um  y=-1.500e-6  "},
    {25, [](Conditions& c) { c.setup.secmMode = 4; Kind(c, 0); }, "dist=0.2500um  Height=-1.500e-6um  "},
    {25, [](Conditions& c) { c.setup.secmMode = 4; Kind(c, 1); }, "dist=0.2500um  i=-1.500e-6A  "},
    {27, [](Conditions& c) { Kind(c, 12); c.graphData2 = 1; }, "E=0.2500V  V=-1.500e-6V  "},
    {27, [](Conditions& c) { Kind(c, 2); }, kCurrent},
    {27, [](Conditions& c) { Kind(c, 13); c.graphData2 = 1; }, "t=2.500e-1s  V=-1.500e-6V  "},
    {27, [](Conditions& c) { Kind(c, 3); }, "t=2.500e-1s  i=-1.500e-6A  "},
    {28, nullptr, "E=0.2500V  y=-1.500e-6  "},
    {30, [](Conditions& c) { Kind(c, 0); }, kTimeFrequency},
    {30, [](Conditions& c) { Kind(c, 1); }, kTimeMass},
    {30, [](Conditions& c) { Kind(c, 2); }, kTimeResistance},
    {37, [](Conditions& c) { Kind(c, 0); }, kTimeCurrent},
    {37, [](Conditions& c) { Kind(c, 1); }, "log Freq=0.25  Log i=-1.500e-6  "},
    {37, [](Conditions& c) { c.header.ecnMode = 1; Kind(c, 0); }, "t=0.25s  E=-1.500e-6V  "},
    {37, [](Conditions& c) { c.header.ecnMode = 1; Kind(c, 1); }, "log Freq=0.25  Log E=-1.500e-6  "},
    {37, [](Conditions& c) { c.header.ecnMode = 2; Kind(c, 1); }, "t=0.25s  E=-1.500e-6V  "},
    {37, [](Conditions& c) { c.header.ecnMode = 2; Kind(c, 3); }, "log Freq=0.25  Log i=-1.500e-6  "},
    {37, [](Conditions& c) { c.header.ecnMode = 2; Kind(c, 4); }, "log Freq=0.25  Log E=-1.500e-6  "},
    {37, [](Conditions& c) { c.header.ecnMode = 2; Kind(c, 5); }, "log Freq=0.25  Log Z=-1.500e-6  "},
    {39, [](Conditions& c) { Kind(c, 0); }, "E=0.250V  i=-1.500e-6A  "},
    {39, [](Conditions& c) { Kind(c, 0); c.setup.secmScanDir = 1; }, "t=0.250s  i=-1.500e-6A  "},
    {39, [](Conditions& c) { Kind(c, 1); c.setup.plotData2 = 1; }, "t=0.250s  i=-1.500e-6A  "},
    {40, [](Conditions& c) { Kind(c, 0); }, "Time=0.3s  Distance=-0.00um  "},
    {40, [](Conditions& c) { Kind(c, 1); }, "Time=0.3s  Voltage=-0.000002V  "},
    {3, [](Conditions& c) { c.derived = true; }, "X=2.500e-1  Y=-1.500e-6  "},
};

// One test covers the whole table, so the trace message is what tells which row failed.
TEST(ReadoutTable, EveryRowWithFixedValues)
{
    for (const Row& row : kRows) {
        // Built afresh for each row, so a switch set by one row cannot leak into the next.
        Conditions c;
        // Written before the row's lambda runs, so the lambda sees the technique and has the last
        // word on every field.
        c.header.technique = row.technique;
        if (row.adjust) {
            row.adjust(c);
        }
        // Placed after the adjustment so that the message shows the plot kind the row really uses,
        // not the default.
        SCOPED_TRACE(testing::Message() << "technique " << row.technique << " kind " << c.header.plotKind);
        // The values are given by position and must follow the order of the input structure's
        // members. The last one, raw X 1000, shows up in the technique 14 row as Freq=1.000e+003.
        const std::string text =
            ReadoutText({c.header, c.setup, c.graphData2, c.cursorLock, c.derived, c.x, -1.5e-6f, 1000.0f});
        EXPECT_EQ(text, row.expected);
        // An empty text is a valid result, expected for technique 0 with plotData2 5 and for
        // technique 5 with plot kind 2. Without this test size() - 2 would wrap around and substr
        // would throw.
        if (!text.empty()) {
            EXPECT_EQ(text.substr(text.size() - 2), "  ");
        }
    }
}

}  // namespace
