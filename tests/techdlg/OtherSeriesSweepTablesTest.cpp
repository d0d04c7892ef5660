// The staircase, A.C., second harmonic, hydrodynamic, Tafel, multi-electrode, eight-channel,
// Fourier-transform A.C. and sweep-step dialogs of the other series against the description written
// down in OtherSeriesSweepFixture.h: template, caption, exchange order, kinds, ranges and the range
// refusals, first field first.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/techdlg/OtherSeriesSweepFixture.h"
#include "tests/techdlg/OtherSeriesSweepRuns.h"

namespace {

using namespace other_series;

TEST(OtherSeriesSweepTables, AreTheFortyFourDescribedClasses)
{
    EXPECT_EQ(Classes().size(), 44u);
    for (const ExpectedDialog& listed : Classes()) {
        SCOPED_TRACE(listed.name);
        const TechniqueClassEntry* entry = FindTechniqueClass(listed.name);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->family, TechniqueFamily::SweepAndAc);
        ASSERT_NE(FindDialogClass(listed.name), nullptr) << "not reachable by the dialog opener";
        const TechniqueTableFacts facts = entry->facts();
        EXPECT_EQ(facts.dialogTemplate->id, listed.dialogId);
        EXPECT_EQ(facts.dialogTemplate->caption, listed.caption);
        const std::vector<FieldToken> expected = ParseFields(listed.fields);
        ASSERT_EQ(facts.fields.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE("field " + std::to_string(i) + " (" + std::to_string(expected[i].id) + ")");
            const TechniqueFieldFacts& field = facts.fields[i];
            EXPECT_EQ(field.controlId, expected[i].id);
            EXPECT_EQ(field.kind, expected[i].Kind());
            EXPECT_EQ(field.bounded, expected[i].Ranged());
            if (expected[i].Ranged()) {
                EXPECT_FLOAT_EQ(static_cast<float>(field.minimum), static_cast<float>(expected[i].minimum));
                EXPECT_FLOAT_EQ(static_cast<float>(field.maximum), static_cast<float>(expected[i].maximum));
            }
        }
    }
}

// Both bounds of every ranged field pass OK; a value just outside is refused with the exchange's
// message and keeps the dialog open.
TEST(OtherSeriesSweepTables, EveryRangeTakesItsBoundsAndRefusesJustOutside)
{
    for (const ExpectedDialog& listed : Classes()) {
        const std::vector<FieldToken> fields = ParseFields(listed.fields);
        for (const FieldToken& field : fields) {
            if (!field.Ranged()) {
                continue;
            }
            SCOPED_TRACE(listed.name + " " + std::to_string(field.id));
            for (const double bound : {field.minimum, field.maximum}) {
                const RunOutcome inside = RunWithTexts(listed.name, ValidTexts(fields, {{field.id, Text(bound)}}), false);
                EXPECT_EQ(inside.result, plat::kIdOk) << Text(bound);
                EXPECT_TRUE(inside.messages.empty()) << Text(bound) << ": " << inside.FirstMessage();
            }
            for (const double outside : {JustBelow(field), JustAbove(field)}) {
                const RunOutcome refused = RunWithTexts(listed.name, ValidTexts(fields, {{field.id, Text(outside)}}), true);
                EXPECT_EQ(refused.result, plat::kIdCancel) << Text(outside);
                EXPECT_EQ(refused.FirstMessage(), RangeMessage(field)) << Text(outside);
                EXPECT_EQ(refused.focus, field.id) << Text(outside);
            }
        }
    }
}

// With the first and the last ranged field out of range, typed last field first, the first in
// exchange order is the one reported.
TEST(OtherSeriesSweepTables, TheFirstBadFieldInExchangeOrderIsReported)
{
    for (const ExpectedDialog& listed : Classes()) {
        SCOPED_TRACE(listed.name);
        const std::vector<FieldToken> fields = ParseFields(listed.fields);
        std::vector<const FieldToken*> ranged;
        for (const FieldToken& field : fields) {
            if (field.Ranged()) {
                ranged.push_back(&field);
            }
        }
        ASSERT_GE(ranged.size(), 2u);
        const FieldToken& first = *ranged.front();
        const FieldToken& last = *ranged.back();
        const RunOutcome refused = RunWithTexts(
            listed.name, ValidTexts(fields, {{last.id, Text(JustAbove(last))}, {first.id, Text(JustAbove(first))}}), true);
        EXPECT_EQ(refused.FirstMessage(), RangeMessage(first));
        EXPECT_EQ(refused.focus, first.id);
    }
}

// The exact texts the family descriptions quote.
struct QuotedRefusal {
    const char* className;
    int controlId;
    const char* typed;
    const char* message;
};

class QuotedRefusals : public testing::TestWithParam<QuotedRefusal> {};

TEST_P(QuotedRefusals, AreShownWordForWord)
{
    const QuotedRefusal& c = GetParam();
    const ExpectedDialog listed = ExpectedDialogOf(c.className);
    const RunOutcome refused = RunWithTexts(listed.name, ValidTexts(ParseFields(listed.fields), {{c.controlId, c.typed}}), true);
    EXPECT_EQ(refused.FirstMessage(), c.message);
}

const QuotedRefusal kQuotedRefusals[] = {
    {"CHmvKiC", 157, "6", "Enter an integer between 1 and 5."},
    {"CHmvKo", 465, "11", "Enter an integer between 1 and 10."},
    {"CHmvKi", 157, "x", "Enter an integer."},
    {"CAcvKiC", 154, "0.6", "Enter a number between 0.001 and 0.5."},
    {"CAcvKi", 156, "0.5", "Enter a number between 1 and 50."},
    {"CAcvKo", 156, "0.5", "Enter a number between 1 and 50."},
    {"CShacvKi", 157, "2000", "Enter a number between 1 and 1000."},
    {"CShacvKo", 157, "2000", "Enter a number between 1 and 1000."},
    {"CScvKoC", 128, "1001", "Enter an integer between 1 and 1000."},
    {"CTafelKiC", 128, "3", "Enter an integer between 1 and 2."},
    {"CTafelKi", 137, "0.02", "Enter a number between 1e-006 and 0.01."},
    {"CFtAcv", 157, "51", "Enter a number between 0.1 and 50."},
    {"CSsfZeA", 134, "-9.5", "Enter a number between -3.276 and 3.276."},
    {"CSsfZe", 1095, "0.001", "Enter a number between 0.002 and 1."},
    {"CSsfZe", 351, "1", "Enter a number between 0.0001 and 0.5."},
    {"CCvZe", 534, "2.5", "Enter a number between -2 and 2."},
    {"CCvWa", 128, "65536", "Enter an integer between 1 and 65535."},
    {"CLsvWa", 138, "0.0001", "Enter a number between 0.0002 and 0.064."},
};
INSTANTIATE_TEST_SUITE_P(Families, QuotedRefusals, testing::ValuesIn(kQuotedRefusals));

// CHmvKo exchanges the modulation frequency before the increment, CHmvKiC after it.
TEST(OtherSeriesSweepTables, HydrodynamicClassesReportFrequencyAndIncrementInTheirOwnOrder)
{
    for (const auto& [name, message] : {std::pair{"CHmvKo", "Enter an integer between 1 and 5."},
                                        std::pair{"CHmvKiC", "Enter a number between 0.001 and 0.02."}}) {
        const ExpectedDialog listed = ExpectedDialogOf(name);
        const RunOutcome refused =
            RunWithTexts(name, ValidTexts(ParseFields(listed.fields), {{153, "0.03"}, {157, "6"}}), true);
        EXPECT_EQ(refused.FirstMessage(), message) << name;
    }
}

}  // namespace
