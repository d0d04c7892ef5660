#include <gtest/gtest.h>

#include <cstdint>

#include "dataproc/DataArray.h"
#include "plot/DisplayExtremes.h"

namespace {

// 0, 1, ..., 99 with a dip to -5 at 40 and a peak of 500 at 70.
DataArray Ramp()
{
    DataArray values(100);
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<float>(i);
    values[40] = -5.0f;
    values[70] = 500.0f;
    return values;
}

void ExpectRange(DisplayExtremes::Range range, float min, float max)
{
    EXPECT_EQ(range.min, min);
    EXPECT_EQ(range.max, max);
}

TEST(DisplayExtremes, EachIndexRangeIsScannedFromItsFirstValue)
{
    DisplayExtremes kept;
    const DataArray values = Ramp();
    ExpectRange(kept.Of(values, 0, 100), -5.0f, 500.0f);
    ExpectRange(kept.Of(values, 50, 60), 50.0f, 59.0f);
    ExpectRange(kept.Of(values, 45, 45), 45.0f, 45.0f);  // no point: the value at from
    ExpectRange(kept.Of(values, 0, 41), -5.0f, 39.0f);
}

TEST(DisplayExtremes, KeptUntilForgottenPerArrayAndRange)
{
    DisplayExtremes kept;
    DataArray x = Ramp();
    const DataArray y = Ramp();
    ExpectRange(kept.Of(x, 0, 100), -5.0f, 500.0f);
    ExpectRange(kept.Of(y, 0, 100), -5.0f, 500.0f);
    x[10] = 900.0f;  // written without telling: the kept range answers
    ExpectRange(kept.Of(x, 0, 100), -5.0f, 500.0f);
    ExpectRange(kept.Of(x, 0, 50), -5.0f, 900.0f);  // another range is scanned
    kept.Forget();
    ExpectRange(kept.Of(x, 0, 100), -5.0f, 900.0f);
    ExpectRange(kept.Of(y, 0, 100), -5.0f, 500.0f);
}

TEST(DisplayExtremes, ManyRangesKeepTheirOwnAnswers)
{
    DisplayExtremes kept;
    const DataArray values = Ramp();
    for (int pass = 0; pass < 2; ++pass) {
        for (std::int64_t from = 0; from < 20; ++from) {
            ExpectRange(kept.Of(values, from, from + 5), static_cast<float>(from), static_cast<float>(from + 4));
        }
    }
}

}  // namespace
