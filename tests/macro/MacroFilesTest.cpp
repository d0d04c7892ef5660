// The file keywords: the folder, the names built from the loop passes, and what "save" and
// "tsave" write.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/TechniqueIds.h"
#include "tests/macro/MacroTestSupport.h"

namespace {

using plat::MessageResult;

// The lines are a whole macro. The name is the path that its last save or tsave built.
struct NameCase {
    const char* lines;
    const char* name;
};

class MacroSaveNames : public MacroDocument, public testing::WithParamInterface<NameCase> {};

// The folders named in the cases need not exist: the document has no data points, so the save
// lines build the name and write nothing.
TEST_P(MacroSaveNames, FollowFolderDotAndLoops)
{
    RunText(GetParam().lines);
    EXPECT_EQ(m_doc->m_autoSaveBase, GetParam().name);
}

// Only an extension in the file name itself is replaced: the dot in "run.2024" belongs to the
// folder, and the leading dot of ".x" starts a name. A trailing slash or backslash of the folder
// is dropped and '/' joins the parts. Open loops add their pass after the extension is removed, so
// "cv1.old" in pass 2 of loop a and pass 3 of the plain loop becomes cv1_A2_3.bin. The tags follow
// the order in which the loops were opened, J before C.
INSTANTIATE_TEST_SUITE_P(
    Names, MacroSaveNames,
    testing::Values(NameCase{"folder:/data/x/\nsave:cv1.old", "/data/x/cv1.bin"},
                    NameCase{"folder: /data/x\ntsave:cv1", "/data/x/cv1.txt"},
                    NameCase{"folder:d:\\data\\\nsave:cv", "d:\\data/cv.bin"},
                    NameCase{"folder:/data/x\nsave:.x", "/data/x/.x.bin"},
                    NameCase{"folder:\nsave:/data/run.2024/cv1.b", "/data/run.2024/cv1.bin"},
                    NameCase{"folder:/d\nfora:2\nfor:3\nsave:cv1.old\nnext\nnexta", "/d/cv1_A2_3.bin"},
                    NameCase{"folder:/d\nforj:1\nforc:1\nfor:1\nsave:a\nend", "/d/a_J1_C1_1.bin"}));

// The two keywords share the name "run" without clashing, as each has its own extension. The title
// keeps the .bin path even though the listing is written after it.
TEST_F(MacroDocument, SaveWritesTheDataFileAndTheListingWhenThereAreData)
{
    m_doc->m_params.pointCount = 3;
    m_doc->m_dataParams.pointCount = 3;
    RunText("folder:" + m_folder.Path().string() + "\nsave:run\ntsave:run");
    EXPECT_TRUE(std::filesystem::exists(m_folder.Path() / "run.bin"));
    EXPECT_TRUE(std::filesystem::exists(m_folder.Path() / "run.txt"));
    EXPECT_EQ(m_doc->m_titleText, (m_folder.Path() / "run.bin").string());
}

// A save with no points is not an error: no file appears, no box opens, and no answer has to be
// queued.
TEST_F(MacroDocument, SaveWithoutDataWritesNothing)
{
    RunText("folder:" + m_folder.Path().string() + "\nsave:run\ntsave:run");
    EXPECT_FALSE(std::filesystem::exists(m_folder.Path() / "run.bin"));
    EXPECT_FALSE(std::filesystem::exists(m_folder.Path() / "run.txt"));
    EXPECT_TRUE(TestUi().Messages().empty());
}

// The folder does not exist, so the save fails with one box. The "disp" line after it must still
// run, since a failed save must not cost the rest of a long macro.
TEST_F(MacroDocument, FailedSaveLetsTheMacroGoOn)
{
    TraceToLog();
    m_doc->m_params.pointCount = 3;
    TestUi().QueueMessageResult(MessageResult::Ok);
    RunText("folder:" + (m_folder.Path() / "missing").string() + "\nsave:run\ndisp:after");
    EXPECT_EQ(TraceLines(), std::vector<std::string>{"after"});
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages()[0].caption, "Error");
}

// Line returns 1 when the macro may go on and 0 when it ends. An unknown name such as "xyz" falls
// back to technique 0, CV, without a message, while "scv" is refused with a box and leaves the
// technique as it was. That is why one queued answer is enough.
TEST_F(MacroDocument, TechniqueKeyword)
{
    TestUi().QueueMessageResult(MessageResult::Ok);
    EXPECT_EQ(Line("ei:0.2"), 1);
    EXPECT_EQ(Line("tech:dpp"), 1);
    EXPECT_EQ(m_doc->m_params.technique, 6);
    EXPECT_EQ(m_doc->m_params.polarographicMode, 1);
    EXPECT_NE(m_doc->m_params.initE, 0.2f) << "the defaults replace what came before";
    EXPECT_EQ(Line("tech:xyz"), 1);
    EXPECT_EQ(m_doc->m_params.technique, 0);
    EXPECT_EQ(m_doc->m_paramText[0], "CV");
    EXPECT_EQ(Line("tech:scv"), 0);
    EXPECT_EQ(m_doc->m_params.technique, 0);
    EXPECT_EQ(ErrorTexts(), std::vector<std::string>{"Error: Invalid technique for this model."});
}

// A "tech" line over points never saved asks first, with the override warning off or on; Cancel
// ends the macro and keeps the points. Saved data, no points or a technique not offered: no question.
TEST_F(MacroDocument, TechniqueOverPointsNeverSavedAsksFirst)
{
    const std::string lost = "Warning: Present data will be lost if a different technique is selected!";
    const std::string notOffered = "Error: Invalid technique for this model.";
    const struct {
        const char* name;
        std::int32_t saved;
        std::int32_t points;
        const char* line;
        std::optional<MessageResult> answer;  // the box's answer; none when the line says nothing
        std::vector<std::string> said;
        std::int32_t result;
    } cases[] = {
        {"cancelled", 0, 5, "tech:lsv", MessageResult::Cancel, {lost}, 0},
        {"accepted", 0, 5, "tech:lsv", MessageResult::Ok, {lost}, 1},
        {"saved", 1, 5, "tech:lsv", std::nullopt, {}, 1},
        {"no points", 0, 0, "tech:lsv", std::nullopt, {}, 1},
        {"not offered", 0, 5, "tech:scv", MessageResult::Ok, {notOffered}, 0},
    };
    // The outcome must not depend on the override warning, so each case runs with both settings
    // and the same expectations.
    for (const std::int32_t warning : {0, 1}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (warning != 0 ? ", warning on" : ", warning off"));
            g_overrideWarning = warning;
            // A new document for each case, so that points, saved state and technique do not carry
            // over from the one before.
            m_doc = std::make_unique<CIzDoc>();
            m_doc->m_dataSaved = c.saved;
            m_doc->m_params.pointCount = c.points;
            m_doc->m_dataParams.pointCount = c.points;
            const std::size_t before = TestUi().Messages().size();
            // An answer is queued only where a box is expected, so that none is left over for a
            // later case.
            if (c.answer) {
                TestUi().QueueMessageResult(*c.answer);
            }
            EXPECT_EQ(Line(c.line), c.result);
            std::vector<std::string> said = ErrorTexts();
            // ErrorTexts() returns all messages since the test began, so the ones from earlier
            // cases are cut off.
            said.erase(said.begin(), said.begin() + static_cast<std::ptrdiff_t>(before));
            EXPECT_EQ(said, c.said);
            // Whenever the technique is changed the points go, whether saved before or given up by
            // OK: 5 become 0. After a Cancel or a refusal all 5 stay and the technique is still
            // CV.
            const bool dropped = c.result == 1 && c.points > 0;
            EXPECT_EQ(m_doc->m_dataParams.pointCount, dropped ? 0 : c.points);
            EXPECT_EQ(m_doc->m_params.technique, c.result == 1 ? TechId::LSV : TechId::CV);
        }
    }
}

// Blanks and the exclamation mark are dropped, while letters, digits and capitals stay, so "Add 1
// mL!" is shown as "Add1mL".
TEST_F(MacroDocument, MessageBoxShowsTheFilteredText)
{
    TestUi().QueueMessageResult(MessageResult::Ok);
    EXPECT_EQ(Line("mbox:Add 1 mL!"), 1);
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    const plat::MessageRequest& box = TestUi().Messages()[0];
    EXPECT_EQ(box.caption, "Inform");
    EXPECT_EQ(box.text, "Add1mL");
    EXPECT_EQ(box.icon, plat::MessageIcon::None);
    EXPECT_EQ(box.buttons, plat::MessageButtons::Ok);
}

}  // namespace
