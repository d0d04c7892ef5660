// The cyclic and linear sweep dialogs of the other series as the window system lays them out.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "platform/qt/QtApplication.h"
#include "platform/qt/QtUserInput.h"
#include "techdlg/TechniqueClassList.h"
#include "tests/qt/QtTestApp.h"
#include "tests/support/TechniqueLayoutCheck.h"
#include "tests/techdlg/SweepDialogsOtherFixture.h"

namespace {

// A class belongs here if its name stands in either of the fixture's tables, cyclic or linear. The
// tables are shared with the fixture, so a row added there widens this filter too.
bool IsSweepDialogOfTheOtherSeries(const TechniqueClassEntry& entry)
{
    const auto named = [&entry](const sweep_fixture::ClassRow& row) { return row.name == entry.className; };
    return std::any_of(std::begin(sweep_fixture::kCyclicRows), std::end(sweep_fixture::kCyclicRows), named) ||
           std::any_of(std::begin(sweep_fixture::kLinearRows), std::end(sweep_fixture::kLinearRows), named);
}

// Goes through all technique classes and checks those the filter accepts; an empty list of
// complaints means that the layout is right.
TEST(SweepDialogsOtherLayout, EveryDialogShowsEveryControlUnclippedInTabOrder)
{
    plat::QtApplication& application = TestQtApp();
    application.InstallBackends();
    const plat::QtUserInput user(application.Dialogs());
    int checked = 0;
    for (const TechniqueClassEntry& entry : TechniqueClasses()) {
        if (IsSweepDialogOfTheOtherSeries(entry)) {
            EXPECT_EQ(CheckTechniqueLayout(entry, user), std::vector<std::string>{}) << entry.className;
            ++checked;
        }
    }
    // A name in the tables that no listed class bears would simply never match, and the count is
    // what reveals it. It has to follow when a dialog is added or removed.
    EXPECT_EQ(checked, 55);
    application.UninstallBackends();
}

}  // namespace
