#include <gtest/gtest.h>

#include "app/GlobalState.h"

TEST(GlobalState, ResetCanRunRepeatedly)
{
    ResetGlobalState();
    ResetGlobalState();
    SUCCEED();
}
