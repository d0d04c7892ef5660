// The Font and Color and Legend dialogs as their forms lay them out: each heading stands over its
// column of the rows below it, and a face name shows whole.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/Dialog.h"
#include "platform/qt/QtApplication.h"
#include "platform/qt/QtUserInput.h"
#include "res/StyleDialogTemplates.h"
#include "tests/qt/QtTestApp.h"

namespace {

using ShownControl = plat::QtUserInput::ShownControl;

// Returns the first control with the id, or null if there is none. The pointer leads into the
// vector passed in, so it holds only while that vector lives unchanged.
const ShownControl* Find(const std::vector<ShownControl>& controls, int id)
{
    for (const ShownControl& control : controls) {
        if (control.id == id)
            return &control;
    }
    return nullptr;
}

// The frame of the top dialog's static text that reads `text`.
plat::Rect HeadingFrame(const plat::QtUserInput& user, const std::string& text)
{
    // A missing heading is recorded as a failure and replaced by an empty frame, so the test runs
    // on and reports the other columns too.
    const std::optional<plat::Rect> frame = user.TopDialogTextFrame(text);
    EXPECT_TRUE(frame.has_value()) << "no heading " << text;
    return frame.value_or(plat::Rect{});
}

// The heading's text begins within the column of the cell (its left edge at most a few pixels
// off the cell's), and the heading stands above the cell.
bool StandsOver(const plat::Rect& heading, const ShownControl& cell)
{
    // With the heading's left edge at 100, cells starting from 96 to 104 pass. Heights grow
    // downward, so "above" means that the heading's bottom is no greater than the cell's top;
    // touching is allowed.
    constexpr int kSlack = 4;
    return std::abs(heading.left - cell.frame.left) <= kSlack && heading.bottom <= cell.frame.top;
}

// Two cells of one row share a line: each one's middle lies within the other's height.
bool OnOneLine(const ShownControl& a, const ShownControl& b)
{
    // A cell from 20 to 34 has its middle at 27, which lies in a neighbour from 18 to 30. Cells of
    // different heights can thus share a line without equal edges.
    const int middle = (a.frame.top + a.frame.bottom) / 2;
    return middle >= b.frame.top && middle <= b.frame.bottom;
}

TEST(StyleTableLayout, FontHeadingsStandOverTheirColumnsAndFacesShowWhole)
{
    plat::QtApplication& application = TestQtApp();
    application.InstallBackends();
    const plat::QtUserInput user(application.Dialogs());
    plat::Dialog dialog(FontDlgTemplate());
    for (const TextStyleRowIds& row : kTextStyleRows) {
        // A long face name and the two-word style go into every row before the window is created,
        // so the layout has to cope with them from the start.
        dialog.SetText(row.face, "Liberation Sans Narrow");
        dialog.SetText(row.style, "Bold Italic");
        dialog.SetText(row.size, "16");
    }
    // Create returns with the dialog open, unlike DoModal. The events are then processed so that
    // the layout is settled before the frames are read.
    dialog.Create();
    plat::QtApplication::ProcessEvents();
    const std::vector<ShownControl> controls = user.TopDialogControls();
    // There is one set of headings for all rows, so comparing each row with the same four frames
    // also proves that the rows line up with one another.
    const plat::Rect font = HeadingFrame(user, "Font");
    const plat::Rect style = HeadingFrame(user, "Style");
    const plat::Rect size = HeadingFrame(user, "Size");
    const plat::Rect color = HeadingFrame(user, "Color");
    for (const TextStyleRowIds& row : kTextStyleRows) {
        const ShownControl* face = Find(controls, row.face);
        const ShownControl* styleField = Find(controls, row.style);
        const ShownControl* sizeField = Find(controls, row.size);
        const ShownControl* swatch = Find(controls, row.swatch);
        const ShownControl* change = Find(controls, row.change);
        // The pointers are followed below, so a control that was not found has to end the test
        // here.
        ASSERT_TRUE(face && styleField && sizeField && swatch && change) << row.face;
        EXPECT_TRUE(face->textFits) << row.face;
        EXPECT_TRUE(styleField->textFits) << row.style;
        EXPECT_TRUE(StandsOver(font, *face)) << row.face;
        EXPECT_TRUE(StandsOver(style, *styleField)) << row.style;
        EXPECT_TRUE(StandsOver(size, *sizeField)) << row.size;
        EXPECT_TRUE(StandsOver(color, *swatch)) << row.swatch;
        // The swatch must be at least as wide as the button that changes its color.
        EXPECT_GE(swatch->frame.right - swatch->frame.left, change->frame.right - change->frame.left) << row.swatch;
        // The face field is the reference for the row; the other four cells are each compared with
        // it.
        for (const ShownControl* cell : {styleField, sizeField, swatch, change})
            EXPECT_TRUE(OnOneLine(*face, *cell)) << row.face << " and " << cell->id;
    }
    // The window goes first and its remaining events are processed while the Qt backends are still
    // installed.
    dialog.DestroyWindow();
    plat::QtApplication::ProcessEvents();
    application.UninstallBackends();
}

// Works like the font test but sets no texts, as only positions are checked here.
TEST(StyleTableLayout, ColorHeadingsStandOverTheirColumnsBesideTheCurveCaptions)
{
    plat::QtApplication& application = TestQtApp();
    application.InstallBackends();
    const plat::QtUserInput user(application.Dialogs());
    plat::Dialog dialog(ColorTemplate());
    dialog.Create();
    plat::QtApplication::ProcessEvents();
    const std::vector<ShownControl> controls = user.TopDialogControls();
    // The curves' captions go without a heading.
    const plat::Rect color = HeadingFrame(user, "Color");
    const plat::Rect legend = HeadingFrame(user, "Legend");
    const plat::Rect size = HeadingFrame(user, "Size");
    const plat::Rect interval = HeadingFrame(user, "Interval");
    // One heading serves a whole column, so every curve row must start within the slack of the
    // same left edge.
    for (const CurveRowIds& row : kCurveRows) {
        const ShownControl* swatch = Find(controls, row.swatch);
        const ShownControl* legendList = Find(controls, row.legend);
        const ShownControl* sizeList = Find(controls, row.size);
        const ShownControl* intervalList = Find(controls, row.interval);
        ASSERT_TRUE(swatch && legendList && sizeList && intervalList) << row.swatch;
        EXPECT_TRUE(StandsOver(color, *swatch)) << row.swatch;
        EXPECT_TRUE(StandsOver(legend, *legendList)) << row.legend;
        EXPECT_TRUE(StandsOver(size, *sizeList)) << row.size;
        EXPECT_TRUE(StandsOver(interval, *intervalList)) << row.interval;
        // Only the swatch and the interval list are compared for height.
        EXPECT_TRUE(OnOneLine(*swatch, *intervalList)) << row.swatch;
    }
    dialog.DestroyWindow();
    plat::QtApplication::ProcessEvents();
    application.UninstallBackends();
}

}  // namespace
