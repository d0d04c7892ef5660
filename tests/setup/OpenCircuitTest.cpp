// Control > Open Circuit Potential on an in-memory instrument.
#include <gtest/gtest.h>

#include <memory>

#include "app/DocGlobals.h"
#include "app/IzDoc.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "platform/headless/HeadlessUi.h"
#include "res/CellDialogTemplates.h"
#include "setup/CalibrationGlobals.h"
#include "setup/OpenCirE.h"
#include "tests/TestEnvironment.h"
#include "tests/app/AppTestSupport.h"
#include "tests/setup/DocumentOnLine.h"

namespace {

using plat::HeadlessDialogScript;

// gtest builds a fresh fixture for each test, so the constructor body runs after the
// DocumentOnLine base is ready and before the test body, and g_adcOffset[0] is non-zero by the
// time the menu handler is called.
class OpenCircuit : public DocumentOnLine {
protected:
    OpenCircuit() { g_adcOffset[0] = 1e-6f; }  // calibration loaded
};

TEST_F(OpenCircuit, TheDisplayShowsFiveDecimals)
{
    COpenCirE dialog;
    // The sixth decimal decides the result: 0.0123456 rounds up to 0.01235, whereas cutting the
    // digits off would show 0.01234.
    dialog.m_value = -0.0123456f;
    TestDialogs().Script(kIddOpenCirE, HeadlessDialogScript()
                                           .ExpectCaption("Open Circuit Potential Measurement")
                                           .ExpectText(kIdcOpenCircuitValue, "-0.01235")
                                           .ExpectEnabled(kIdcOpenCircuitValue, false)
                                           .PressOk());
    EXPECT_EQ(dialog.DoModal(), plat::kIdOk);
    EXPECT_FALSE(dialog.HasControl(plat::kIdCancel));
}

TEST_F(OpenCircuit, TheMeasuredPotentialIsShownUnderAWaitCursor)
{
    // 0.25 V: 20000 samples of 32768 + 3276.8 counts on the potential input.
    const std::uint32_t sum = 720896000u;
    // The 32-bit sum goes out least significant byte first. 720896000 is 0x2AF80000, so the reply
    // is 00 00 F8 2A.
    line->ReplyAfter(9, 3,
                     {static_cast<std::uint8_t>(sum), static_cast<std::uint8_t>(sum >> 8),
                      static_cast<std::uint8_t>(sum >> 16), static_cast<std::uint8_t>(sum >> 24)});
    TestDialogs().Script(kIddOpenCirE, HeadlessDialogScript().ExpectText(kIdcOpenCircuitValue, "0.25000").PressOk());
    // Cursor changes recorded up to this point are skipped, so the comparison below covers just
    // what the handler does.
    const std::size_t cursorsBefore = TestUi().Cursors().size();
    doc->OnControlOpenCircuitPotential();
    // gtest evaluates the streamed text when the expectation fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(TestDialogs().Failures().empty()) << TestDialogs().Failures().front();
    const std::vector<plat::CursorShape> cursors(TestUi().Cursors().begin() + static_cast<long>(cursorsBefore),
                                                 TestUi().Cursors().end());
    EXPECT_EQ(cursors, (std::vector<plat::CursorShape>{plat::CursorShape::Wait, plat::CursorShape::Arrow}));
}

TEST_F(OpenCircuit, ASilentInstrumentGivesABeepAndTheLinkFailureError)
{
    line->answering = false;
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    const std::uint64_t before = TestClock().ElapsedNanoseconds();
    doc->OnControlOpenCircuitPotential();
    // Nanoseconds divided by 1000000 are milliseconds: the handler has to give up in under 10 s of
    // the test clock.
    EXPECT_LT((TestClock().ElapsedNanoseconds() - before) / 1000000, 10000u);
    // ASSERT stops the test here, because the next lines index the first message.
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages()[0].caption, "Error");
    EXPECT_EQ(TestUi().Messages()[0].text, CIzDoc::ErrorText(12, ""));
    EXPECT_GE(TestUi().Beeps().size(), 1u);
    EXPECT_TRUE(TestDialogs().Runs().empty());
}

TEST_F(OpenCircuit, NothingHappensWhileARunIsGoing)
{
    doc->m_running = 1;
    doc->OnControlOpenCircuitPotential();
    // The refusal comes before any traffic: no handshake reaches the line and no dialog opens.
    EXPECT_EQ(line->Handshakes(), 0);
    EXPECT_TRUE(TestDialogs().Runs().empty());
}

}  // namespace
