#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/FontFaces.h"
#include "platform/RecordingDrawContext.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "platform/headless/HeadlessUi.h"
#include "plot/Color.h"
#include "plot/FontDlg.h"
#include "plot/GraphStyle.h"
#include "res/StyleDialogTemplates.h"
#include "tests/TestEnvironment.h"

namespace {

using plat::HeadlessDialogScript;

constexpr ColorRef kGreen = MakeColorRef(0, 255, 0);

// The colour of the last rectangle drawn on a swatch.
ColorRef SwatchColour(int dialogId, int controlId)
{
    const plat::RecordingDrawContext* recording = TestDialogs().ControlRecording(dialogId, controlId);
    if (recording == nullptr || recording->Ops().empty()) {
        return 0xFFFFFFFF;
    }
    const plat::RecordedOp& op = recording->Ops().back();
    EXPECT_EQ(op.kind, plat::RecordedKind::Rectangle);
    const plat::Rgb c = recording->StateOf(op).brush.colour;
    return MakeColorRef(c.r, c.g, c.b);
}

CColor& Filled(CColor& d)
{
    d.m_gridStyle = 3;
    d.m_curveSymbol.fill(4);
    d.m_curveWidth.fill(7);
    d.m_curveInterval.fill(17);
    d.m_axisThickness = 5;
    d.m_colorBarScheme = 4;
    d.m_curveColor.fill(MakeColorRef(1, 2, 3));
    d.m_backgroundColor = MakeColorRef(9, 9, 9);
    d.m_gridColor = MakeColorRef(8, 8, 8);
    d.m_axisColor = MakeColorRef(7, 7, 7);
    d.m_customColors.fill(MakeColorRef(5, 5, 5));
    return d;
}

TEST(GraphStyle, StyleNamesByWeightAndItalic)
{
    EXPECT_EQ(graph_style::StyleName(400, false), "Regular");
    EXPECT_EQ(graph_style::StyleName(400, true), "Italic");
    EXPECT_EQ(graph_style::StyleName(500, true), "Demibold Italic");
    EXPECT_EQ(graph_style::StyleName(550, false), "Demibold");
    EXPECT_EQ(graph_style::StyleName(600, false), "Demibold");
    EXPECT_EQ(graph_style::StyleName(699, false), "Demibold");
    EXPECT_EQ(graph_style::StyleName(700, false), "Bold");
    EXPECT_EQ(graph_style::StyleName(700, true), "Bold Italic");
    EXPECT_EQ(graph_style::PointSizeFromTenths(105), 10);
}

TEST(ColorDialog, ListsSelectionsAndSwatchesFollowTheMembers)
{
    CColor dialog;
    Filled(dialog);
    TestUi().QueueColour(plat::Rgb{0, 255, 0});
    TestUi().QueueColour(std::nullopt);
    TestDialogs().Script(kIddColor, HeadlessDialogScript()
                                        .Run([](plat::Dialog& d) {
                                            EXPECT_EQ(d.ItemCount(kCurveRows[0].legend), 15);
                                            EXPECT_EQ(d.ItemText(kCurveRows[0].legend, 14), "Asterisk");
                                            EXPECT_EQ(d.ItemCount(kCurveRows[9].size), 32);
                                            EXPECT_EQ(d.ItemText(kCurveRows[9].interval, 16), "512");
                                            EXPECT_EQ(d.Selection(kCurveRows[3].size), 6);
                                            EXPECT_EQ(d.Selection(kCurveRows[3].interval), 16);
                                            EXPECT_EQ(d.Selection(kIdcAxisThickness), 4);
                                            EXPECT_EQ(d.Selection(kIdcColorBar), 4);
                                        })
                                        .MoveMouse()
                                        .Run([](plat::Dialog&) {
                                            EXPECT_EQ(SwatchColour(kIddColor, kIdcGridSwatch), MakeColorRef(8, 8, 8));
                                        })
                                        .Click(kCurveRows[0].change)
                                        .Click(kIdcGridChange)
                                        .Choose(kCurveRows[2].interval, 3)
                                        .Choose(kIdcGridStyle, 5)
                                        .PressOk());
    ASSERT_EQ(dialog.DoModal(), plat::kIdOk);
    EXPECT_EQ(dialog.m_curveColor[0], kGreen);
    EXPECT_EQ(SwatchColour(kIddColor, kCurveRows[0].swatch), kGreen);
    EXPECT_EQ(dialog.m_gridColor, MakeColorRef(8, 8, 8));  // chooser cancelled
    EXPECT_EQ(dialog.m_curveInterval[2], 4);
    EXPECT_EQ(dialog.m_gridStyle, 5);
    ASSERT_EQ(TestUi().ColourRequests().size(), 2u);
    EXPECT_EQ(TestUi().ColourRequests()[0].customColours[15], (plat::Rgb{5, 5, 5}));
}

TEST(ColorDialog, DefaultKeepsTheSchemeAndCustomColoursAndMonochromeKeepsTheShapes)
{
    CColor dialog;
    Filled(dialog);
    TestDialogs().Script(kIddColor, HeadlessDialogScript()
                                        .Click(kIdcStyleDefault)
                                        .Run([](plat::Dialog& d) {
                                            EXPECT_EQ(d.ItemCount(kCurveRows[0].legend), 15);
                                            EXPECT_EQ(d.ItemCount(kIdcGridStyle), 6);
                                            EXPECT_EQ(d.ItemCount(kCurveRows[5].interval), 17);
                                            EXPECT_EQ(d.Selection(kCurveRows[5].interval), 0);
                                            EXPECT_EQ(d.Selection(kIdcAxisThickness), 0);
                                            EXPECT_EQ(SwatchColour(kIddColor, kCurveRows[1].swatch),
                                                      MakeColorRef(0, 0, 255));
                                        })
                                        .PressOk());
    ASSERT_EQ(dialog.DoModal(), plat::kIdOk);
    EXPECT_EQ(dialog.m_curveColor, DefaultCurveColors());
    EXPECT_EQ(dialog.m_gridColor, MakeColorRef(64, 128, 0));
    EXPECT_EQ(dialog.m_axisColor, MakeColorRef(0, 0, 128));
    EXPECT_EQ(dialog.m_backgroundColor, MakeColorRef(255, 255, 255));
    EXPECT_EQ(dialog.m_curveWidth[9], 1);
    EXPECT_EQ(dialog.m_curveInterval[9], 1);
    EXPECT_EQ(dialog.m_gridStyle, 0);
    EXPECT_EQ(dialog.m_colorBarScheme, 4);
    EXPECT_EQ(dialog.m_customColors[0], MakeColorRef(5, 5, 5));

    CColor mono;
    Filled(mono);
    TestDialogs().Script(kIddColor, HeadlessDialogScript().Click(kIdcStyleMonochrome).PressOk());
    ASSERT_EQ(mono.DoModal(), plat::kIdOk);
    EXPECT_EQ(mono.m_curveColor[4], 0u);
    EXPECT_EQ(SwatchColour(kIddColor, kCurveRows[4].swatch), 0u);
    EXPECT_EQ(mono.m_axisColor, 0u);
    EXPECT_EQ(mono.m_curveSymbol[4], 4);
    EXPECT_EQ(mono.m_curveWidth[4], 7);
    EXPECT_EQ(mono.m_curveInterval[4], 17);
    EXPECT_EQ(mono.m_gridStyle, 3);
}

// The face fields show the family the plot is drawn in; the stored face stays the one chosen.
TEST(FontDialog, FacesShowTheFamilyDrawnAndKeepTheStoredName)
{
    plat::InstallFaceMatcher([](const std::string& stored) {
        return stored == "Times New Roman" ? std::string("Liberation Serif") : stored;
    });
    struct Uninstall {
        ~Uninstall() { plat::InstallFaceMatcher(nullptr); }
    } uninstall;
    CFontDlg dialog;
    for (std::size_t i = 0; i < CFontDlg::kStyleCount; ++i) {
        dialog.m_textFont[i] = DefaultPlotFonts()[kTextStyleFontSlots[i]];
        dialog.m_textSize[i] = 9;
    }
    TestDialogs().Script(kIddFontDlg, HeadlessDialogScript()
                                          .ExpectText(kTextStyleRows[1].face, "Liberation Serif")
                                          .ExpectText(kTextStyleRows[2].face, "Arial")
                                          .PressOk());
    ASSERT_EQ(dialog.DoModal(), plat::kIdOk);
    EXPECT_EQ(dialog.m_textFont[1].Face(), u"Times New Roman");
    EXPECT_EQ(dialog.m_faceText[1], "Times New Roman");
}

TEST(FontDialog, EntriesChangeDefaultAndMonochrome)
{
    CFontDlg dialog;
    for (std::size_t i = 0; i < CFontDlg::kStyleCount; ++i) {
        dialog.m_textFont[i] = DefaultPlotFonts()[kTextStyleFontSlots[i]];
        dialog.m_textColor[i] = MakeColorRef(1, 1, 1);
        dialog.m_textSize[i] = 9;
    }
    dialog.m_yTitleRotation = 1;
    plat::FontChoice chosen;
    chosen.faceName = "Courier New";
    chosen.pointSizeTenths = 105;
    chosen.weight = 600;
    chosen.italic = true;
    chosen.colour = plat::Rgb{0, 255, 0};
    TestUi().QueueFont(chosen);
    TestUi().QueueFont(std::nullopt);
    TestDialogs().Script(kIddFontDlg, HeadlessDialogScript()
                                          .ExpectItems(kIdcYTitleRotation, {" 90 degree", "270 degree"})
                                          .ExpectSelection(kIdcYTitleRotation, 1)
                                          .ExpectText(kTextStyleRows[1].face, "Times New Roman")
                                          .ExpectText(kTextStyleRows[1].style, "Bold")
                                          .ExpectText(kTextStyleRows[1].size, "9")
                                          .Click(kTextStyleRows[2].change)
                                          .ExpectText(kTextStyleRows[2].face, "Courier New")
                                          .ExpectText(kTextStyleRows[2].style, "Demibold Italic")
                                          .ExpectText(kTextStyleRows[2].size, "10")
                                          .Click(kTextStyleRows[3].change)
                                          .PressOk());
    ASSERT_EQ(dialog.DoModal(), plat::kIdOk);
    EXPECT_EQ(dialog.m_textSize[2], 10);
    EXPECT_EQ(dialog.m_textColor[2], kGreen);
    EXPECT_EQ(dialog.m_textFont[2].weight, 600);
    EXPECT_EQ(SwatchColour(kIddFontDlg, kTextStyleRows[2].swatch), kGreen);
    EXPECT_EQ(dialog.m_textSize[3], 9);  // chooser cancelled
    EXPECT_EQ(dialog.m_textColor[3], MakeColorRef(1, 1, 1));

    TestDialogs().Script(kIddFontDlg, HeadlessDialogScript().Click(kIdcStyleMonochrome).PressOk());
    ASSERT_EQ(dialog.DoModal(), plat::kIdOk);
    EXPECT_EQ(dialog.m_textColor[5], 0u);
    EXPECT_EQ(dialog.m_textSize[2], 10);
    EXPECT_EQ(SwatchColour(kIddFontDlg, kTextStyleRows[5].swatch), 0u);

    TestDialogs().Script(kIddFontDlg, HeadlessDialogScript().Click(kIdcStyleDefault).PressOk());
    ASSERT_EQ(dialog.DoModal(), plat::kIdOk);
    EXPECT_EQ(dialog.m_textSize, (std::array<std::int32_t, 6>{11, 16, 12, 8, 8, 12}));
    EXPECT_EQ(dialog.m_textColor[1], MakeColorRef(0, 128, 0));
    EXPECT_EQ(dialog.m_textFont[5].Face(), u"Courier New");
    EXPECT_EQ(dialog.m_yTitleRotation, 1);
}

}  // namespace
