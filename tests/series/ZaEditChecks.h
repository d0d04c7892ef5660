#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "app/TechniqueIds.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "tests/TestEnvironment.h"
#include "tests/series/SeriesSetTesting.h"
#include "tests/series/ZaSetTesting.h"

// The edit behaviours series Za C and Za D share, each a table run on either class; the dialog
// template ids are the series' (both series open the same dialogs for these).
namespace zatest {

using plat::HeadlessDialogScript;

inline constexpr int kSecmBase = 731;
inline constexpr int kSecmModelsBC = 732;
inline constexpr int kScanBase = 733;
inline constexpr int kScanModelsBC = 734;

// A count shows as its integer part and comes back as that integer; `segments` follows
// `sweepSegments` where the technique says so, and the polarity is cut like a count.
template <class Set>
void ExpectCountsCutToTheirIntegerPart(int cyclicDialog)
{
    struct Case {
        int technique;
        int dialog;
        bool segmentsFollow;
        int polarityControl;  // 0: not shown
    };
    const Case cases[] = {
        {0, cyclicDialog, true, 436}, {2, 649, true, 0}, {3, 654, true, 0}, {4, 632, true, 436},
        {5, 633, true, 0},           {15, 713, true, 377}, {18, 639, true, 0}, {19, 655, true, 0},
        {20, 637, true, 0},          {13, 641, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.technique);
        BoxLog boxes;
        Set set;
        set.technique = c.technique;
        set.sweepSegments = 3.9f;
        set.segments = 5.0f;
        set.initPolarity = 0.7f;
        set.sampleInterval = 0.01f;
        auto script = HeadlessDialogScript();
        if (c.technique == 13) {
            set.segments = 3.9f;
            script.ExpectText(465, "3");
        } else {
            script.ExpectText(128, "3");
        }
        if (c.polarityControl != 0) {
            script.ExpectSelection(c.polarityControl, 0);
        }
        TestDialogs().Script(c.dialog, script.Run(&seriestest::PressOkOrGiveUp));
        EXPECT_EQ(set.EditParameters(), 1);
        if (c.technique == 13) {
            EXPECT_EQ(set.segments, 3.0f);
            EXPECT_EQ(set.sweepSegments, 3.9f);
        } else {
            EXPECT_EQ(set.sweepSegments, 3.0f);
            EXPECT_EQ(set.segments, c.segmentsFollow ? 3.0f : 5.0f);
        }
        if (c.polarityControl != 0) {
            EXPECT_EQ(set.initPolarity, 0.0f);
        }
        TestDialogs().Reset();
    }
}

// After an accepted edit the index of each channel gives its value: channel 1 on twelve decades
// from 0.1 A/V, then the charge ranges 1e-6 .. 1e-9 C/V at 12 .. 15; channel 2 on the twelve
// decades. An index outside its table leaves the value as it was.
template <class Set>
void ExpectIndexToValueOnBothChannels()
{
    constexpr std::array<float, 16> kChannel1{1e-1f, 1e-2f, 1e-3f, 1e-4f,  1e-5f,  1e-6f, 1e-7f, 1e-8f,
                                             1e-9f, 1e-10f, 1e-11f, 1e-12f, 1e-6f, 1e-7f, 1e-8f, 1e-9f};
    constexpr float kUnchanged = 0.5f;
    for (int index = -1; index <= 17; ++index) {
        SCOPED_TRACE(index);
        BoxLog boxes;
        Set set;
        set.technique = TechId::CPWA;  // no dialog in these series
        set.sensIndex = index;
        set.sens2Index = index;
        set.sensitivity = kUnchanged;
        set.sensitivity2 = kUnchanged;
        EXPECT_EQ(set.EditParameters(), 1);
        const bool inChannel1 = index >= 0 && index < 16;
        const bool inChannel2 = index >= 0 && index < 12;
        EXPECT_EQ(set.sensitivity, inChannel1 ? kChannel1[static_cast<std::size_t>(index)] : kUnchanged);
        EXPECT_EQ(set.sensitivity2, inChannel2 ? kChannel1[static_cast<std::size_t>(index)] : kUnchanged);
        EXPECT_EQ(set.sensIndex, index);
        EXPECT_EQ(set.sens2Index, index);
    }
}

// The mappers: every decade of both channels maps to its own index and value; a value just above
// 1.001 times the next decade goes up, one at that bound does not; at or below the last bound,
// zero, negative or not a number change nothing. Chronocoulometry keeps a charge index of channel
// 1 and takes its charge value.
template <class Set>
void ExpectMapperRoundTripsAndTheChargeShortCut()
{
    for (int index = 0; index < 12; ++index) {
        const float decade = static_cast<float>(std::pow(10.0, -1 - index));
        Set set;
        set.sensitivity = decade;
        set.sensitivity2 = decade;
        set.sensIndex = -5;
        set.sens2Index = -5;
        set.SensitivityToIndex1();
        set.SensitivityToIndex2();
        EXPECT_EQ(set.sensIndex, index);
        EXPECT_EQ(set.sens2Index, index);
        EXPECT_EQ(set.sensitivity, decade);
        EXPECT_EQ(set.sensitivity2, decade);
        if (index > 0) {
            // Between two decades a value goes up unless it lies within 0.1 % above the lower one.
            Set between;
            between.sensitivity = decade * 1.002f;
            between.sensitivity2 = decade * 1.0005f;
            between.SensitivityToIndex1();
            between.SensitivityToIndex2();
            EXPECT_EQ(between.sensIndex, index - 1) << index;
            EXPECT_EQ(between.sens2Index, index) << index;
        }
    }
    for (const float value : {1.001e-13f * 0.999f, 0.0f, -1e-6f, std::nanf("")}) {
        Set set;
        set.sensitivity = value;
        set.sensitivity2 = value;
        set.sensIndex = 7;
        set.sens2Index = 8;
        set.SensitivityToIndex1();
        set.SensitivityToIndex2();
        EXPECT_EQ(set.sensIndex, 7) << value;
        EXPECT_EQ(set.sens2Index, 8) << value;
        EXPECT_TRUE(seriestest::SameBits(set.sensitivity, value) || std::isnan(value)) << value;
    }
    const float kCharges[] = {1e-6f, 1e-7f, 1e-8f, 1e-9f};
    for (int charge = 0; charge < 4; ++charge) {
        Set set;
        set.technique = 5;
        set.sensIndex = 12 + charge;
        set.sensitivity = 0.5f;
        set.SensitivityToIndex1();
        EXPECT_EQ(set.sensIndex, 12 + charge);
        EXPECT_EQ(set.sensitivity, kCharges[charge]);
    }
    Set current;
    current.technique = 4;
    current.sensIndex = 13;
    current.sensitivity = 1e-7f;
    current.SensitivityToIndex1();
    EXPECT_EQ(current.sensIndex, 6);
    EXPECT_EQ(current.sensitivity, 1e-7f);
    Set ladder;
    ladder.technique = 5;
    ladder.sensIndex = 16;
    ladder.sensitivity = 3e-4f;
    ladder.SensitivityToIndex1();
    EXPECT_EQ(ladder.sensIndex, 2);
    EXPECT_EQ(ladder.sensitivity, 1e-3f);
}

// FT A.C. voltammetry: the two lists open on the entry equal to the set's value, or on none;
// after OK an entry sets the value, no entry leaves it.
template <class Set>
void ExpectFourierListsByExactEquality()
{
    struct Case {
        float totalPoints;  // currentTolerance
        float perSine;      // runTime
        int totalShown;
        int perSineShown;
        int totalChosen;  // -1: the user leaves the list
        int perSineChosen;
        float totalHeld;
        float perSineHeld;
    };
    const Case cases[] = {
        {5.0f, 400.0f, -1, -1, -1, -1, 5.0f, 400.0f},
        {16384.0f, 32.0f, 1, 3, -1, -1, 16384.0f, 32.0f},
        {16384.0f, 32.0f, 1, 3, 3, 0, 65536.0f, 4.0f},
        {8192.5f, 256.0001f, -1, -1, 0, 6, 8192.0f, 256.0f},
        {65536.0f, 4.0f, 3, 0, 2, 2, 32768.0f, 16.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.totalPoints << " " << c.perSine);
        BoxLog boxes;
        Set set;
        set.technique = TechId::FTACV;
        set.currentTolerance = c.totalPoints;
        set.runTime = c.perSine;
        auto script = HeadlessDialogScript().ExpectSelection(1629, c.totalShown).ExpectSelection(1630, c.perSineShown);
        if (c.totalChosen >= 0) {
            script.Choose(1629, c.totalChosen);
        }
        if (c.perSineChosen >= 0) {
            script.Choose(1630, c.perSineChosen);
        }
        TestDialogs().Script(784, script.Run(&seriestest::PressOkOrGiveUp));
        EXPECT_EQ(set.EditParameters(), 1);
        EXPECT_EQ(set.currentTolerance, c.totalHeld);
        EXPECT_EQ(set.runTime, c.perSineHeld);
        TestDialogs().Reset();
    }
}

// The chronopotentiometry radio ("No", "Ext Voltage", "Current Control") from and back to the two
// switches; the cases are the class's own (its interval conditions).
struct AuxiliaryRadioCase {
    int auxInputOn;
    int auxCurrentControlOn;
    float sampleInterval;
    int shown;
    int chosen;  // -1: as shown
    float intervalTyped;  // 0: as shown
    int auxHeld;
    int currentControlHeld;
};

template <class Set>
void ExpectAuxiliaryRadio(std::span<const AuxiliaryRadioCase> cases)
{
    constexpr int kRadio = 203;
    for (const AuxiliaryRadioCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.auxInputOn << c.auxCurrentControlOn << " " << c.sampleInterval << " "
                                          << c.chosen);
        BoxLog boxes;
        Set set;
        set.technique = TechId::CP;
        set.auxInputOn = c.auxInputOn;
        set.auxCurrentControlOn = c.auxCurrentControlOn;
        set.sampleInterval = c.sampleInterval;
        auto script = HeadlessDialogScript().Run([&](plat::Dialog& d) { EXPECT_EQ(RadioChoice(d, kRadio), c.shown); });
        if (c.chosen >= 0) {
            script.Click(kRadio + c.chosen);
        }
        if (c.intervalTyped != 0.0f) {
            script.SetText(138, Text(c.intervalTyped));
        }
        TestDialogs().Script(713, script.Run(&seriestest::PressOkOrGiveUp));
        EXPECT_EQ(set.EditParameters(), 1);
        EXPECT_EQ(set.auxInputOn, c.auxHeld);
        EXPECT_EQ(set.auxCurrentControlOn, c.currentControlHeld);
        TestDialogs().Reset();
    }
}

// The base model's mode radio offers three buttons: impedance (3) shows as its third and the
// third comes back as 3; the dialogs of models B and C show and return every mode as it is.
template <class Set>
void ExpectScanningProbeModes()
{
    struct Case {
        int technique;
        std::int32_t model;
        int dialog;
        int radio;
        int mode;
        int shown;
        int chosen;  // -1: as shown (base model only)
        int held;
    };
    const Case cases[] = {
        {23, kBaseModel, kSecmBase, 203, 3, 2, -1, 3}, {23, kBaseModel, kSecmBase, 203, 1, 1, -1, 1},
        {23, kBaseModel, kSecmBase, 203, 0, 0, 2, 3},  {23, kBaseModel, kSecmBase, 203, 3, 2, 1, 1},
        {25, kBaseModel, kScanBase, 207, 3, 2, -1, 3}, {25, kBaseModel, kScanBase, 207, 0, 0, 2, 3},
        {23, kModelB, kSecmModelsBC, 206, 3, 3, -1, 3}, {23, kModelC, kSecmModelsBC, 206, 2, 2, -1, 2},
        {25, kModelB, kScanModelsBC, 1654, 3, 3, -1, 3}, {25, kModelC, kScanModelsBC, 1654, 4, 4, -1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.technique << " model " << c.model << " mode " << c.mode);
        BoxLog boxes;
        Set set;
        set.technique = c.technique;
        set.modelNumber = c.model;
        set.secmMode = c.mode;
        FillAcceptedProbeValues(set);
        auto script = HeadlessDialogScript().Run([&](plat::Dialog& d) { EXPECT_EQ(RadioChoice(d, c.radio), c.shown); });
        if (c.chosen >= 0) {
            script.Click(c.radio + c.chosen);  // the base model's buttons have consecutive ids
        }
        TestDialogs().Script(c.dialog, script.Run(&seriestest::PressOkOrGiveUp));
        EXPECT_EQ(set.EditParameters(), 1);
        EXPECT_EQ(set.secmMode, c.held);
        TestDialogs().Reset();
    }
}

// The probe-scan dialog of models B and C measures from 1000 Hz: a lower frequency is raised
// before it opens and stays raised after a Cancel; the base model's dialog takes it as it is.
template <class Set>
void ExpectTheProbeScanFrequencyRaisedForModelsBAndC()
{
    struct Case {
        std::int32_t model;
        float frequency;
        int dialog;
        const char* shown;
        float held;
    };
    const Case cases[] = {
        {kModelB, 100.0f, kScanModelsBC, "1000", 1000.0f},  {kModelC, 999.9f, kScanModelsBC, "1000", 1000.0f},
        {kModelB, 1000.0f, kScanModelsBC, "1000", 1000.0f}, {kModelC, 1500.0f, kScanModelsBC, "1500", 1500.0f},
        {kBaseModel, 100.0f, kScanBase, "100", 100.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.model << " " << c.frequency);
        Set set;
        set.technique = TechId::PSC;
        set.modelNumber = c.model;
        set.frequency = c.frequency;
        Set expected = set;
        expected.frequency = c.held;
        TestDialogs().Script(c.dialog, HeadlessDialogScript().ExpectText(157, c.shown).PressCancel());
        EXPECT_EQ(set.EditParameters(), 0);
        EXPECT_TRUE(seriestest::SameBits(set, expected));
        TestDialogs().Reset();
    }
}

// Whether the conditioning dialog was closed through "Create New Pattern" comes back alone.
template <class Set>
void ExpectNewPatternReadBackOnly()
{
    constexpr int kCreateNewPattern = 1335;
    for (const bool create : {false, true}) {
        BoxLog boxes;
        Set set;
        set.technique = TechId::SPC;
        set.newPattern = create ? 0 : 1;
        set.incrDist = 1.0f;
        set.levelT[0] = 1.0f;
        set.levelT[1] = 1.0f;
        auto script = HeadlessDialogScript();
        if (create) {
            script.Click(kCreateNewPattern);
        } else {
            script.PressOk();
        }
        TestDialogs().Script(740, script);
        EXPECT_EQ(set.EditParameters(), 1);
        EXPECT_EQ(set.newPattern, create ? 1 : 0);
        TestDialogs().Reset();
    }
}

// The i-t curve's interval is also the interval used, in both variants.
template <class Set>
void ExpectTheItIntervalInBothFields()
{
    for (const int twoChannel : {0, 1}) {
        BoxLog boxes;
        Set set;
        set.technique = TechId::IT;
        set.twoChannel = twoChannel;
        set.sampleInterval = 0.01f;
        set.sampleIntervalUsed = 0.3f;
        TestDialogs().Script(twoChannel != 0 ? 645 : 644,
                             HeadlessDialogScript().SetText(138, "0.05").Run(&seriestest::PressOkOrGiveUp));
        EXPECT_EQ(set.EditParameters(), 1);
        EXPECT_EQ(set.sampleInterval, 0.05f) << twoChannel;
        EXPECT_EQ(set.sampleIntervalUsed, 0.05f) << twoChannel;
        TestDialogs().Reset();
    }
}

// The two-channel triple pulse dialog is told list 1: both channels from 1e-1 A/V. The
// one-channel dialogs keep their own lists, which also start there.
template <class Set>
void ExpectTheTriplePulseListsFromADecimalTenth()
{
    for (const int twoChannel : {0, 1}) {
        Set set;
        set.technique = TechId::TPA;
        set.twoChannel = twoChannel;
        auto script = HeadlessDialogScript().Run([&](plat::Dialog& d) {
            EXPECT_EQ(d.ItemText(321, 0), "1.e-001");
            EXPECT_EQ(d.ItemCount(321), 12);
            if (twoChannel != 0) {
                EXPECT_EQ(d.ItemText(510, 0), "1.e-001");
                EXPECT_EQ(d.ItemCount(510), 12);
            }
        });
        TestDialogs().Script(twoChannel != 0 ? 673 : 655, script.PressCancel());
        EXPECT_EQ(set.EditParameters(), 0);
        TestDialogs().Reset();
    }
}

// The impedance dialog: the cycles of the five lowest bands shown as trunc(x + 0.1), back as
// integers; the points per decade in the dialog's band order.
template <class Set>
void ExpectImpedanceBands(int dialog)
{
    BoxLog boxes;
    Set set;
    set.technique = TechId::IMP;
    set.cycleCounts = {2.9f, 1.95f, 1.85f, 4.0f, 2.89f};
    const std::array<const char*, 5> shown{"3", "2", "1", "4", "2"};
    const std::array<int, 5> cycleIds{466, 467, 468, 470, 471};
    // pointsPerDecade in the set's order: 0.1-1, 0.01-0.1, 0.001-0.01, .0001-.001, .00001-.0001,
    // 1-10, 10-100, 100-1K, 1K-10K, 10K-100K, 100K-1M Hz.
    const std::array<int, 11> pointIds{1425, 1426, 1427, 1428, 1429, 1424, 1423, 1422, 1421, 1420, 1419};
    for (int k = 0; k < 11; ++k) {
        set.pointsPerDecade[static_cast<std::size_t>(k)] = 10 + k;
    }
    auto script = HeadlessDialogScript();
    for (std::size_t k = 0; k < 5; ++k) {
        script.ExpectText(cycleIds[k], shown[k]);
    }
    for (std::size_t k = 0; k < 11; ++k) {
        script.ExpectText(pointIds[k], std::to_string(10 + k));
    }
    script.SetText(471, "3").SetText(1429, "5").SetText(1419, "6");
    TestDialogs().Script(dialog, script.Run(&seriestest::PressOkOrGiveUp));
    EXPECT_EQ(set.EditParameters(), 1);
    EXPECT_EQ(set.cycleCounts[4], 3.0f);
    EXPECT_EQ(set.cycleCounts[0], 3.0f);
    EXPECT_EQ(set.pointsPerDecade[4], 5);
    EXPECT_EQ(set.pointsPerDecade[10], 6);
    EXPECT_EQ(set.pointsPerDecade[0], 10);
    TestDialogs().Reset();
}

// Above 25 V/s the electrodes of the two-channel sweeps are not swapped, whatever the dialog
// returned (electrode 2 held at a potential, which the normalisers let swap).
template <class Set>
void ExpectNoSwapAbove25VoltsPerSecond(int cyclicTwoChannels)
{
    struct Case {
        int technique;
        int dialog;
        float scanRate;
        int swapped;
    };
    const Case cases[] = {{0, cyclicTwoChannels, 30.0f, 0}, {1, 720, 30.0f, 0}, {0, cyclicTwoChannels, 25.0f, 1},
                          {1, 720, 25.0f, 1}};
    for (const Case& c : cases) {
        BoxLog boxes;
        Set set;
        set.technique = c.technique;
        set.twoChannel = 1;
        set.scanRate = c.scanRate;
        set.sampleInterval = 0.01f;
        set.channelsSwapped = 0;
        set.e2On = 1;
        TestDialogs().Script(c.dialog, HeadlessDialogScript().Click(1063).Run(&seriestest::PressOkOrGiveUp));
        EXPECT_EQ(set.EditParameters(), 1);
        EXPECT_EQ(set.channelsSwapped, c.swapped) << c.technique << " " << c.scanRate;
        TestDialogs().Reset();
    }
}

// The stripping current goes in as its magnitude, and stays so after a Cancel.
template <class Set>
void ExpectTheStrippingCurrentAsItsMagnitude()
{
    Set set;
    set.technique = TechId::PSA;
    set.current1 = -0.002f;
    TestDialogs().Script(517, HeadlessDialogScript().ExpectText(458, "0.002").PressCancel());
    EXPECT_EQ(set.EditParameters(), 0);
    EXPECT_EQ(set.current1, 0.002f);
}

// An id without a case: the invalid-technique box, then the set is converted and normalised
// and the result is 1.
template <class Set>
void ExpectTheInvalidTechniqueBox()
{
    for (const int technique : {43, 30, 31, 35, 36, 45, -1}) {
        BoxLog boxes;
        Set set;
        set.technique = technique;
        set.sensIndex = 3;
        EXPECT_EQ(set.EditParameters(), 1);
        ASSERT_FALSE(boxes.texts.empty());
        EXPECT_EQ(boxes.texts.front(), "Invalid technique ID = " + std::to_string(technique) +
                                           ".\n\nPlease report this error to support@izlab.example.");
        EXPECT_EQ(set.sensitivity, 1e-4f);
        EXPECT_TRUE(TestDialogs().Runs().empty());
    }
}

}  // namespace zatest
