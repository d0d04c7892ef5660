#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "techdlg/TechniqueClassList.h"
#include "tests/support/BlockFixtures.h"
#include "tests/support/DialogRegistry.h"
#include "tests/support/RandomTextCheck.h"
#include "tests/support/TechniqueTableLint.h"

namespace {

// Every id a block names is in its class's template, and its radio groups are well formed.
TEST(BlockTablesTest, BlockFixturesPassTheTableChecks)
{
    EXPECT_EQ(LintTechniqueTables(BlockFixtureClasses()), std::vector<std::string>{});
}

TEST(BlockTablesTest, AnyTextInABlockDialogEndsInAStandardPromptOrValuesWithinBounds)
{
    std::mt19937 random(57);
    for (const TechniqueClassEntry& entry : BlockFixtureClasses()) {
        EXPECT_EQ(TypeRandomTextAndPressOk(entry, random, 30), std::vector<std::string>{}) << entry.className;
    }
}

// The dialog opener reaches every technique dialog of the engine's tables.
TEST(BlockTablesTest, EveryTechniqueClassIsRegisteredWithTheOpener)
{
    for (const TechniqueClassEntry& entry : TechniqueClasses()) {
        const DialogClass* registered = FindDialogClass(entry.className);
        ASSERT_NE(registered, nullptr) << entry.className;
        EXPECT_TRUE(registered->technique) << entry.className;
        EXPECT_EQ(registered->make()->Dialog().Id(), entry.create()->Id()) << entry.className;
    }
}

}  // namespace
