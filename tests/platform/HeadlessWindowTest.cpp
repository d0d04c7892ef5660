/*
 * Checks that the windowless view and frame keep the state a real window would show. A view paints
 * from Update only while it is invalid, and a frame stores what its setters receive for later
 * queries.
 */
#include <gtest/gtest.h>

#include "platform/headless/HeadlessFrame.h"
#include "platform/headless/HeadlessView.h"

namespace {

TEST(HeadlessWindow, UpdateRepaintsOnlyWhatWasInvalidated)
{
    plat::HeadlessFrame frame;
    plat::HeadlessView view(&frame);
    int paints = 0;
    view.SetPaintHandler([&] { ++paints; });

    // A new view starts out valid, so this update paints nothing.
    view.Update();
    EXPECT_EQ(paints, 0);
    // Both calls are counted, but they merge into one repaint, and the second Update finds nothing
    // left to do.
    view.Invalidate();
    view.Invalidate();
    EXPECT_TRUE(view.IsInvalid());
    view.Update();
    view.Update();
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(view.PaintCount(), 1);
    EXPECT_EQ(view.InvalidationCount(), 2);
    EXPECT_EQ(view.ParentFrame(), &frame);
    EXPECT_EQ(view.Owner(), &frame);
}

TEST(HeadlessWindow, FrameRemembersTitleStatusBarsMenuAndSize)
{
    plat::HeadlessFrame frame;
    frame.SetTitle("ZOV1000A Electrochemical Analyzer");
    frame.SetStatusText(1, "CV        COM OK");
    frame.SetMenu(884);
    frame.ShowToolBar(356, true);
    frame.ShowToolBar(412, true);
    // The last call for a bar decides; bar 356 is unaffected.
    frame.ShowToolBar(412, false);
    frame.Resize({1000, 625});
    frame.SetClientSize({980, 560});
    frame.RefreshCommandStates();
    frame.ShowMaximized();

    EXPECT_EQ(frame.Title(), "ZOV1000A Electrochemical Analyzer");
    EXPECT_EQ(frame.StatusText(1), "CV        COM OK");
    // A pane that was not set reads as empty.
    EXPECT_EQ(frame.StatusText(0), "");
    EXPECT_EQ(frame.MenuId(), 884);
    EXPECT_TRUE(frame.IsToolBarShown(356));
    EXPECT_FALSE(frame.IsToolBarShown(412));
    EXPECT_EQ(frame.OuterSize(), (plat::WindowSize{1000, 625}));
    EXPECT_EQ(frame.ClientSize(), (plat::WindowSize{980, 560}));
    EXPECT_EQ(frame.RefreshCount(), 1);
    EXPECT_TRUE(frame.IsMaximized());
    EXPECT_EQ(frame.Owner(), nullptr);
}

}  // namespace
