#include "tests/qt/QtTestApp.h"

namespace {

// gtest owns the environment and ends the Qt application after the last test.
[[maybe_unused]] testing::Environment* const g_desktopEnvironment =
    testing::AddGlobalTestEnvironment(new QtTestEnvironment);

}  // namespace
