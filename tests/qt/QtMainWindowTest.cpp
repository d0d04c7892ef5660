/*
 * Drives the Qt main window and its document windows through real events: repainting, status
 * panes, closing, activation and input. A test builds its own window over the fixture's command
 * table and router, and most hang lambdas on it that record into locals. They pump events until
 * the window has settled, inject input through QtUserInput or call the window directly, and
 * compare the records with what was expected. The backends go in before a window is made and come
 * out after it is destroyed.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/CommandRouter.h"
#include "platform/CommandTable.h"
#include "platform/DrawContext.h"
#include "platform/MessagePump.h"
#include "platform/qt/QtApplication.h"
#include "platform/qt/QtDocumentWindow.h"
#include "platform/qt/QtImageCanvas.h"
#include "platform/qt/QtMainWindow.h"
#include "platform/qt/QtUserInput.h"
#include "tests/qt/QtTestApp.h"

namespace {

// SetMenu has to be given the same menu number that AddMenu registered in the fixture.
constexpr plat::CommandId kCommand = 32800;
constexpr int kMenu = 884;

// The window is a local of the test body, so it is gone before TearDown runs, while the table and
// router it was built on are still alive.
class MainWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The application itself is made once and shared by the whole program; only the backends
        // are put in and taken out around each test.
        TestQtApp().InstallBackends();
        m_commands.AddMenu({kMenu, {plat::MenuPopup("&File", {plat::MenuCommand(kCommand, "&Plot")})}});
        m_commands.SetPrompt(kCommand, "Plot the present data\nPlot");
    }
    void TearDown() override { TestQtApp().UninstallBackends(); }

    // Both are passed to the constructor of the main window in each test, so they must outlive it;
    // as fixture members they do.
    plat::CommandTable m_commands;
    plat::CommandRouter m_router;
};

// Paints a black frame one pixel inside the view, whatever its size.
void PaintFrame(plat::DrawContext& dc, int& paints)
{
    // Counted on entry, so the total is the number of repaints and does not depend on what is
    // drawn.
    ++paints;
    const plat::DeviceCaps& caps = dc.Caps();
    // With a null brush the rectangle is an outline only, which is why the test finds the middle
    // of the view still white.
    dc.SelectBrush({plat::BrushStyle::Null, {}});
    // The right and bottom edges are exclusive: in a view 200 pixels wide the rectangle runs from
    // 1 to 199 and its last black column is 198, the width - 2 that the test reads.
    dc.Rectangle({1, 1, caps.widthPixels - 1, caps.heightPixels - 1});
}

TEST_F(MainWindowTest, ViewPaintsIntoItsImageFromAPostedEventOnly)
{
    plat::QtMainWindow main(m_commands, m_router);
    main.SetMenu(kMenu);
    main.Resize({800, 600});
    main.Show();
    plat::QtDocumentWindow& view = main.AddDocumentWindow("Untitled");
    int paints = 0;
    plat::QtDocumentWindow::Handlers handlers;
    handlers.paint = [&paints](plat::DrawContext& dc) { PaintFrame(dc, paints); };
    view.SetHandlers(handlers);
    // Showing the window and adding the document may post paints of their own. They are used up
    // here and the counter is reset below, so that only the two invalidations are counted.
    plat::Pump().ProcessUntilIdle();
    EXPECT_EQ(main.ActiveDocumentWindow(), &view);

    paints = 0;
    view.Invalidate();
    view.Invalidate();
    EXPECT_EQ(paints, 0) << "invalidating only posts the repaint";
    plat::Pump().PumpPending();
    EXPECT_EQ(paints, 1) << "two invalidations make one repaint";

    const plat::WindowSize size = view.ClientSize();
    // These stop the test before any pixel is read: in a tiny view the middle could fall on the
    // frame, and the coordinates below could lie outside the picture.
    ASSERT_GT(size.width, 100);
    ASSERT_GT(size.height, 100);
    const plat::RgbImage picture = view.Picture();
    ASSERT_EQ(picture.Width(), size.width);
    EXPECT_EQ(picture.Pixel(1, 1), (plat::Rgb{0, 0, 0}));
    EXPECT_EQ(picture.Pixel(size.width - 2, size.height - 2), (plat::Rgb{0, 0, 0}));
    EXPECT_EQ(picture.Pixel(size.width / 2, size.height / 2), (plat::Rgb{255, 255, 255}));
}

TEST_F(MainWindowTest, StatusPanesKeepTheirTexts)
{
    plat::QtMainWindow main(m_commands, m_router);
    // The panes are set from the last to the first and read in another order, so a text that lands
    // in the wrong pane or wipes a neighbour shows up. The leading blanks are part of the text and
    // must survive.
    main.SetStatusText(2, "        COM OK");
    main.SetStatusText(1, "CV");
    main.SetStatusText(0, "Ready");
    EXPECT_EQ(main.StatusText(1), "CV");
    EXPECT_EQ(main.StatusText(2), "        COM OK");
    EXPECT_EQ(main.StatusText(0), "Ready");
    // A pane that was never given a text reads as an empty string.
    EXPECT_EQ(main.StatusText(3), "");
}

TEST_F(MainWindowTest, TheCloseBoxOfADocumentAsksItsHandlerFirst)
{
    plat::QtMainWindow main(m_commands, m_router);
    main.Show();
    plat::QtDocumentWindow& view = main.AddDocumentWindow("Run Unsaved");
    bool mayClose = false;
    int asked = 0;
    int closed = 0;
    plat::QtDocumentWindow::Handlers handlers;
    // The answer is captured by reference, so changing mayClose later changes what the same
    // handler says to the second close.
    handlers.canClose = [&mayClose, &asked] {
        ++asked;
        return mayClose;
    };
    view.SetHandlers(handlers);
    main.SetClosedHandler([&closed](plat::QtDocumentWindow&) { ++closed; });

    plat::QtUserInput::CloseDocument(view);
    plat::Pump().ProcessUntilIdle();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(closed, 0) << "a refused close keeps the document";
    // The rest of the test uses the view again, so it must not go on if the document has been
    // removed.
    ASSERT_EQ(main.DocumentWindows().size(), 1u);

    mayClose = true;
    // From here on only the main window is examined, since the accepted close takes the document
    // out of it.
    plat::QtUserInput::CloseDocument(view);
    plat::QtApplication::ProcessEvents();
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(main.DocumentWindows().empty());
    EXPECT_EQ(main.ActiveDocumentWindow(), nullptr);
}

// A box that closes can leave the program with no window focused for a moment: the area then
// loses its active document, and when the main window is active again the area alone would not
// bring one back. The document in front is active again, so that its commands stay enabled.
TEST_F(MainWindowTest, TheDocumentInFrontIsActiveAgainOnceTheFocusComesBack)
{
    plat::QtMainWindow main(m_commands, m_router);
    main.Show();
    main.AddDocumentWindow("Run Unsaved");
    plat::QtDocumentWindow& front = main.AddDocumentWindow("Untitled");
    std::vector<plat::QtDocumentWindow*> activated;
    main.SetActivationHandler([&activated](plat::QtDocumentWindow* window) { activated.push_back(window); });
    plat::Pump().ProcessUntilIdle();
    // The starting point has to hold first: the document added last is the active one, and it is
    // the one expected back.
    ASSERT_EQ(main.ActiveDocumentWindow(), &front);

    plat::QtUserInput::FocusLeavesTheProgramAndComesBack(main);
    plat::Pump().ProcessUntilIdle();

    EXPECT_EQ(main.ActiveDocumentWindow(), &front);
    ASSERT_FALSE(activated.empty());
    // Only the last report counts, so reports made while no document was active do not matter.
    EXPECT_EQ(activated.back(), &front) << "the program is told which document is active again";
}

TEST_F(MainWindowTest, MouseAndKeysReachTheViewWithPcScanCodes)
{
    plat::QtMainWindow main(m_commands, m_router);
    main.Show();
    plat::QtDocumentWindow& view = main.AddDocumentWindow("Untitled");
    std::vector<plat::MouseInput> mouse;
    std::vector<std::pair<int, bool>> keys;
    plat::QtDocumentWindow::Handlers handlers;
    handlers.mouse = [&mouse](const plat::MouseInput& input) { mouse.push_back(input); };
    handlers.key = [&keys](int scan, bool down) { keys.emplace_back(scan, down); };
    view.SetHandlers(handlers);
    plat::Pump().ProcessUntilIdle();

    plat::QtUserInput::ClickInView(view, {40, 30});
    // The last argument asks for the right button. Each click is a press and a release, so two
    // clicks give four records: 0 and 1 for the left button, 2 and 3 for the right.
    plat::QtUserInput::ClickInView(view, {50, 60}, true);
    ASSERT_EQ(mouse.size(), 4u);
    EXPECT_EQ(mouse[0].action, plat::MouseAction::Press);
    EXPECT_EQ(mouse[0].button, plat::MouseButton::Left);
    EXPECT_EQ(mouse[0].at, (plat::Point{40, 30}));
    // The flag tells the state after the event: true on the press, false on the release that
    // follows.
    EXPECT_TRUE(mouse[0].leftDown);
    EXPECT_EQ(mouse[1].action, plat::MouseAction::Release);
    EXPECT_FALSE(mouse[1].leftDown);
    EXPECT_EQ(mouse[2].button, plat::MouseButton::Right);
    EXPECT_TRUE(mouse[2].rightDown);

    for (plat::Key key : {plat::Key::Escape, plat::Key::Up, plat::Key::Left, plat::Key::Right, plat::Key::Down,
                          plat::Key::Delete, plat::Key::Space})
        plat::QtUserInput::PressKeyInView(view, key);
    // Seven keys are pressed but only six pairs of down and up are expected, in the order of the
    // loop: Escape gives 1, Up 72, Left 75, Right 77, Down 80 and Delete 83. Space leaves no
    // record.
    const std::vector<std::pair<int, bool>> expected = {{1, true},  {1, false},  {72, true}, {72, false}, {75, true},
                                                        {75, false}, {77, true}, {77, false}, {80, true}, {80, false},
                                                        {83, true},  {83, false}};
    EXPECT_EQ(keys, expected) << "only the keys with scan codes the program answers reach it";
}

}  // namespace
