/*
 * Checks the model catalog's tables against each other and against the bytes the line protocol
 * reserves, with no port or instrument involved. One test expands each series row into its model
 * numbers, so that overlapping rows, or a resync code that differs from its row's code, are
 * reported by number. The others pin the table sizes and sample the lookups, including numbers
 * that find nothing.
 */
#include <gtest/gtest.h>

#include <set>

#include "link/ModelCatalog.h"

namespace {

bool IsControlByte(std::uint8_t byte)
{
    return byte == ModelCatalog::kEscape || byte == ModelCatalog::kXoff || byte == ModelCatalog::kXon ||
           byte == ModelCatalog::kReverse;
}

TEST(ModelCatalog, TablesHoldTheirSizes)
{
    EXPECT_EQ(ModelCatalog::ModelCount(), 355);
    EXPECT_EQ(ModelCatalog::TitleCount(), 354);
    EXPECT_EQ(ModelCatalog::ResyncCount(), 23);
}

TEST(ModelCatalog, RowsDoNotOverlapAndCodesStayClearOfTheLineBytes)
{
    std::set<std::int32_t> numbers;
    for (const ModelCatalog::SeriesRow& row : ModelCatalog::Rows()) {
        // A row with first above last would skip the inner loop and pass unchecked, so this ends
        // the test.
        ASSERT_LE(row.first, row.last);
        EXPECT_FALSE(IsControlByte(row.code)) << row.series;
        EXPECT_NE(row.code, ModelCatalog::kSyncByte);
        EXPECT_NE(row.code, ModelCatalog::kAcknowledgeByte);
        EXPECT_NE(row.code, ModelCatalog::kDefaultModelCode) << "no instrument may accept the default code";
        for (std::int32_t model = row.first; model <= row.last; ++model) {
            // The insert yields false for a number already held: rows 100 to 110 and 110 to 120
            // would fail at 110.
            EXPECT_TRUE(numbers.insert(model).second) << model;
            if (const auto resync = ModelCatalog::ResyncCode(model)) {
                EXPECT_EQ(*resync, row.code);
            }
        }
    }
    EXPECT_FALSE(IsControlByte(ModelCatalog::kSyncByte));
    EXPECT_GT(ModelCatalog::kSyncByte, 145) << "the sync byte must not read as a command code";
}

TEST(ModelCatalog, LooksUpCodesTitlesAndClasses)
{
    EXPECT_EQ(ModelCatalog::HandshakeCode(ModelCatalog::kModelWu), 0x30);
    // A number outside the rows falls back to the default code, which the row test shows no row
    // uses.
    EXPECT_EQ(ModelCatalog::HandshakeCode(12345), ModelCatalog::kDefaultModelCode);
    EXPECT_FALSE(ModelCatalog::ResyncCode(300).has_value());
    EXPECT_EQ(ModelCatalog::Title(100), "ZOV100A Electrochemical Analyzer");
    EXPECT_EQ(ModelCatalog::Title(999), "");
    EXPECT_EQ(ModelCatalog::Title(5), "");
    EXPECT_EQ(ModelCatalog::SeriesOf(410), "Ka");
    EXPECT_EQ(ModelCatalog::SeriesOf(500), "Ke");
    EXPECT_TRUE(ModelCatalog::IsPulseOnlyModel(ModelCatalog::kPulseOnlyModel));
    EXPECT_TRUE(ModelCatalog::IsNoStirrerModel(ModelCatalog::kNoStirrerModel));
    EXPECT_TRUE(ModelCatalog::IsRotatingDiskModel(171));
    EXPECT_FALSE(ModelCatalog::IsRotatingDiskModel(100));
    for (const std::int32_t named : {ModelCatalog::kModelWu, ModelCatalog::kPulseOnlyModel, ModelCatalog::kNoStirrerModel,
                                     ModelCatalog::kModelJa, ModelCatalog::kRotatingDiskModels[0]}) {
        EXPECT_TRUE(ModelCatalog::IsKnownModel(named)) << named;
    }
}

}  // namespace
