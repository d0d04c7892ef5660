/*
 * Follows the Sim > Mechanism command from the menu to the document. The command only leaves a
 * request; the dialog opens when the view is next painted, takes its values from the document and,
 * after OK, writes the text, options, values and parsed tables back. Scripts for all the dialogs
 * therefore have to be queued before ChooseMechanismCommand, which does both steps. A document
 * with technique 14 goes another way and turns on the circuit editor.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/DocCommandTarget.h"
#include "app/DocGlobals.h"
#include "app/IzDoc.h"
#include "app/MainFrame.h"
#include "platform/RecordingDrawContext.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "platform/headless/HeadlessUi.h"
#include "res/CommandIds.h"
#include "res/SimDialogTemplates.h"
#include "sim/SimDlg.h"
#include "sim/SimHooks.h"
#include "tests/TestEnvironment.h"
#include "tests/app/FrameTestSupport.h"
#include "view/IzView.h"
#include "view/ViewGlobals.h"
#include "view/ViewHooks.h"

namespace {

using plat::HeadlessDialogScript;

// Sim > Mechanism on a CV document: the command, the main frame's request, the view's paint and
// the dialog, all the program's own objects.
class SimMechanismCommand : public testing::Test {
protected:
    SimMechanismCommand() : frame(host)
    {
        frame.OnCreate();
        InstallSimHooks();
        document = std::make_unique<CIzDoc>();
        view = std::make_unique<CIzView>(*document);
        view->OnSize(800, 600);
        // This is a global that outlives each test's document, so it is set again to match the new
        // one before anything is painted.
        g_paintTechnique = document->m_params.technique;
    }

    void ChooseMechanismCommand()
    {
        DocCommandTarget target(*document);
        ASSERT_TRUE(target.OnCommand(kIdSimMechanism));
        plat::RecordingDrawContext dc(plat::DeviceCaps{800, 600});
        view->OnDraw(dc);
    }

    apptest::FakeFrameHost host;
    CMainFrame frame;
    std::unique_ptr<CIzDoc> document;
    // Declared after the document it is made from, so that it is destroyed first.
    std::unique_ptr<CIzView> view;
};

TEST_F(SimMechanismCommand, SquareSchemeSetUpReachesTheDocument)
{
    TestDialogs().Script(kIddSimC0, HeadlessDialogScript().SetText(349, "0.001").SetText(353, "0.0005").PressOk());
    TestDialogs().Script(kIddSimK, HeadlessDialogScript()
                                       .ExpectText(451, "Determined")
                                       .ExpectText(452, "Determined")
                                       .ExpectVisible(367, false)
                                       .SetText(366, "2")
                                       .PressOk());
    TestDialogs().Script(kIddSimEq, HeadlessDialogScript().ExpectVisible(354).ExpectVisible(355, false).PressOk());
    TestDialogs().Script(kIddSimDlg, HeadlessDialogScript()
                                         .Choose(377, 10)
                                         .Click(382)
                                         .Click(383)
                                         .Click(439)
                                         .SetText(354, "12")
                                         .PressOk());
    ChooseMechanismCommand();
    const CIzDoc& doc = *document;
    EXPECT_EQ(doc.m_simMechanism, CSimDlg::CannedMechanismText(10));
    // 10 is the chosen list entry; 4 and 5 match the species A to D and the five lines of the
    // square scheme.
    EXPECT_EQ(doc.m_simOptions2, (std::array<std::int32_t, 4>{10, 0, 4, 5}));
    // Concentrations start at 46 for species 1, so 48 is species 3, typed into field 353. In the
    // same way 17 + 3 below is row 3 of the rate table.
    EXPECT_FLOAT_EQ(doc.m_simValues[46], 0.001f);
    EXPECT_FLOAT_EQ(doc.m_simValues[48], 0.0005f);
    EXPECT_FLOAT_EQ(doc.m_simValues[17 + 3], 2.0f);
    EXPECT_FLOAT_EQ(doc.m_simDisplay[2], 12.0f);
    EXPECT_EQ(doc.m_simSpecies[1], u'A');
    EXPECT_EQ(doc.m_simSpecies[4], u'D');
    // Each reaction has 8 units, so the fifth starts at 4 * 8 = 32; it is stored without the
    // spaces of the text.
    EXPECT_EQ(std::u16string(doc.m_simReactions.data() + 32, 7), u"A+D=C+B");
    EXPECT_EQ(g_simMechanismPending, 0);
}

TEST_F(SimMechanismCommand, CancelChangesNothing)
{
    document->m_simMechanism = "A + e = B";
    TestDialogs().Script(kIddSimDlg, HeadlessDialogScript().Choose(377, 10).PressCancel());
    ChooseMechanismCommand();
    EXPECT_EQ(document->m_simMechanism, "A + e = B");
    EXPECT_EQ(document->m_simOptions2[0], 0);
}

TEST_F(SimMechanismCommand, RefusedMechanismKeepsTheDocumentTables)
{
    // Q is a marker: if the refused mechanism were still written into the tables, A would take its
    // place. The text itself is stored even though the parser refuses it.
    document->m_simSpecies[1] = u'Q';
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    TestDialogs().Script(kIddSimDlg, HeadlessDialogScript().SetText(349, "A + e = B\r\nAB = C").PressOk());
    ChooseMechanismCommand();
    EXPECT_EQ(document->m_simMechanism, "A + e = B\r\nAB = C");
    EXPECT_EQ(document->m_simSpecies[1], u'Q');
    EXPECT_EQ(document->m_simOptions2[3], 1);
    EXPECT_EQ(TestUi().Messages().back().caption, "Edit Error");
}

// Several steps after OK need the total concentration; a zero total is said once, not once per step.
TEST_F(SimMechanismCommand, ZeroTotalConcentrationIsSaidOnce)
{
    document->m_simValues[46] = 0.0f;
    document->m_simValues[47] = 0.0f;
    TestDialogs().Script(kIddSimDlg, HeadlessDialogScript().Choose(377, 1).PressOk());  // "E"
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    ChooseMechanismCommand();
    int said = 0;
    // Counts only this text, so other messages do not disturb the result.
    for (const plat::MessageRequest& message : TestUi().Messages())
        said += message.text == "Total concentration is zero, please check the concentration." ? 1 : 0;
    EXPECT_EQ(said, 1);
}

TEST_F(SimMechanismCommand, DelayIsTruncatedIntoTheDialog)
{
    // 2.6 tells cutting off from rounding, which would show 3.
    document->m_simDisplay[2] = 2.6f;
    TestDialogs().Script(kIddSimDlg, HeadlessDialogScript().ExpectText(354, "2").PressCancel());
    ChooseMechanismCommand();
}

TEST_F(SimMechanismCommand, ImpedanceDocumentOpensTheCircuitEditorInstead)
{
    document->m_params.technique = 14;
    g_frameTechnique = 14;  // as the frame's idle update leaves it
    DocCommandTarget target(*document);
    target.OnCommand(kIdSimMechanism);
    // No request was left, so no dialog waits for a paint; calling EditSimMechanism directly must
    // not open one either.
    EXPECT_EQ(g_simMechanismPending, 0);
    EXPECT_EQ(document->m_circuitEditorOn, 1);
    plat::RecordingDrawContext dc(plat::DeviceCaps{800, 600});
    document->EditSimMechanism(dc);
    EXPECT_TRUE(TestDialogs().Runs().empty());
}

}  // namespace
