#include <gtest/gtest.h>

#include <string>

#include "platform/FontFaces.h"
#include "tests/qt/QtTestApp.h"

namespace {

// The faces the plot stores by name show as the installed families that draw them (the
// metric-compatible stand-ins the program relies on), never as a name this machine lacks.
TEST(FontFacesQt, AStoredFaceShowsAsTheInstalledFamilyThatDrawsIt)
{
    plat::QtApplication& application = TestQtApp();
    application.InstallBackends();
    const struct {
        const char* stored;
        const char* drawn;
    } kCases[] = {
        {"Arial", "Liberation Sans"},
        {"Arial Narrow", "Liberation Sans Narrow"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(plat::FaceInUse(c.stored), c.drawn) << c.stored;
    const std::string unknown = plat::FaceInUse("No Such Face Here");
    EXPECT_FALSE(unknown.empty());
    EXPECT_NE(unknown, "No Such Face Here");
    application.UninstallBackends();
    EXPECT_EQ(plat::FaceInUse("Times New Roman"), "Times New Roman");
}

}  // namespace
