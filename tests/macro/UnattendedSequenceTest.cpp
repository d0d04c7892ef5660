// The model Ja's unattended sequence from the idle hook: its macro file beside the program, one
// level of for...next, then runs until one fails or a Stop comes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/FrameGlobals.h"
#include "app/ProgramFiles.h"
#include "link/ModelCatalog.h"
#include "platform/CommandUi.h"
#include "platform/MessagePump.h"
#include "res/CommandIds.h"
#include "tests/macro/MacroTestSupport.h"
#include "view/ViewHooks.h"

namespace {

using Lines = std::vector<std::string>;

class UnattendedSequence : public MacroDocument {
protected:
    UnattendedSequence()
    {
        TraceToLog();
        m_doc->m_modelNumber = ModelCatalog::kModelJa;
        // The view's paint runs each requested run; the third one fails.
        g_viewHooks.updateAllViews = [this](CIzDoc& doc) {
            // The run is ended from the message pump and not inside the update call, as a paint
            // would do it. The condition lets a request be taken once: further posted updates find
            // no run waiting and add nothing to m_techniques.
            plat::Pump().Post([this, &doc] {
                if (doc.m_running != 0 && doc.m_runStarted == 0) {
                    m_techniques.push_back(doc.m_params.technique);
                    doc.EndRunHold();
                    // The sequence goes on until a run fails, so without this failure at the third
                    // run Idle would not come back.
                    doc.m_runFailed = m_techniques.size() >= 3 ? 1 : 0;
                }
            });
        };
    }

    // Writes the counted format: a 32-bit length, then the text. The count is passed separately so
    // that a test can claim more text than there is.
    void WriteMacro(const std::string& text, std::int32_t count)
    {
        std::vector<std::uint8_t> bytes(4);
        apptest::PutInt32At(bytes, 0, count);
        bytes.insert(bytes.end(), text.begin(), text.end());
        apptest::WriteBytes(g_programFiles.DataFileNamed("zovJa.mcr"), bytes);
    }

    // The sequence starts from the update handler of a menu command, which serves as the idle
    // hook.
    void Idle()
    {
        plat::CommandUi ui(kIdPresentDataPlot);
        m_doc->OnUpdatePresentDataPlot(ui);
    }

    std::vector<std::int32_t> m_techniques;
};

TEST_F(UnattendedSequence, RunsItsMacroThenSquareWaveRunsOnce)
{
    const std::string text = "for:2\ndisp:x\nnext";
    WriteMacro(text, static_cast<std::int32_t>(text.size()));
    Idle();
    // The loop variable is appended to the text, so two passes over "disp:x" trace x_1 and x_2.
    EXPECT_EQ(TraceLines(), (Lines{"filename=x_1", "filename=x_2"}));
    EXPECT_EQ(m_techniques, (std::vector<std::int32_t>{8, 8, 8}));
    // The failed third run is counted too.
    EXPECT_EQ(g_autorunCount, 3);
    EXPECT_EQ(m_doc->m_autorunActive, 1);
    Idle();
    EXPECT_EQ(m_techniques.size(), 3u) << "once per process";
}

TEST_F(UnattendedSequence, TextIsCutToItsBufferAndAMissingFileRunsNoLine)
{
    WriteMacro("note:" + std::string(1100, 'a'), 5000);
    Idle();
    // The buffer holds 1023 characters of text. "note:" takes 5 of them, so 1018 of the 1100
    // letters remain, although the count claims 5000.
    EXPECT_EQ(m_doc->m_paramText[3], std::string(1023 - 5, 'a'));
    EXPECT_EQ(m_techniques.size(), 3u);

    std::filesystem::remove(g_programFiles.DataFileNamed("zovJa.mcr"));
    // Both the process-wide count and the document's flag are put back, so that the sequence can
    // start a second time in this process.
    g_autorunCount = 0;
    m_doc->m_autorunActive = 0;
    m_techniques.clear();
    Idle();
    EXPECT_EQ(m_techniques.size(), 3u) << "the runs follow without the file";
}

TEST_F(UnattendedSequence, OtherModelsRunNothing)
{
    m_doc->m_modelNumber = 100;
    Idle();
    EXPECT_TRUE(m_techniques.empty());
    EXPECT_EQ(g_autorunCount, 0);
}

}  // namespace
