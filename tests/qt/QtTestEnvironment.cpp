#include "tests/qt/QtTestApp.h"

namespace {

// gtest owns the environment and tears it down after the last test.
[[maybe_unused]] testing::Environment* const g_qtEnvironment = testing::AddGlobalTestEnvironment(new QtTestEnvironment);

}  // namespace
