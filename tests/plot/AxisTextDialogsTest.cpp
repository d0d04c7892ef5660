#include <gtest/gtest.h>

#include <string>

#include "platform/RecordingDrawContext.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "platform/headless/HeadlessUi.h"
#include "plot/Instext.h"
#include "plot/OptionX.h"
#include "res/StyleDialogTemplates.h"
#include "tests/TestEnvironment.h"

namespace {

using plat::HeadlessDialogScript;

constexpr ColorRef kGridColour = MakeColorRef(64, 128, 0);
constexpr ColorRef kAxisColour = MakeColorRef(0, 0, 128);
constexpr ColorRef kLabelColour = MakeColorRef(1, 2, 3);
constexpr ColorRef kTitleColour = MakeColorRef(4, 5, 6);

ColorRef SwatchColour(int dialogId, int controlId)
{
    const plat::RecordingDrawContext* recording = TestDialogs().ControlRecording(dialogId, controlId);
    if (recording == nullptr || recording->Ops().empty()) {
        return 0xFFFFFFFF;
    }
    const plat::Rgb c = recording->StateOf(recording->Ops().back()).brush.colour;
    return MakeColorRef(c.r, c.g, c.b);
}

LogFontRecord Font(const char16_t* face, std::int32_t weight, bool italic)
{
    LogFontRecord font;
    font.SetFace(face);
    font.weight = weight;
    font.italic = italic ? 1 : 0;
    return font;
}

void Fill(COptionX& d)
{
    d.freeze = 1;
    d.grid = 1;
    d.titleOn = 1;
    d.refElectrode = "Ag/AgCl";
    d.axisMin = -0.5f;
    d.axisMax = 1.234567f;
    d.title = "Potential";
    d.unit = "V";
    d.labelNotation = 1;
    d.longDivisions = 5;
    d.shortTicks = 0;
    d.electrodeArea = 0.0707f;
    d.gridStyle = 2;
    d.yTitleRotation = 0;
    d.axisThickness = 3;
    d.labelPointSize = 11;
    d.titlePointSize = 16;
    d.gridColor = kGridColour;
    d.axisColor = kAxisColour;
    d.labelColor = kLabelColour;
    d.titleColor = kTitleColour;
    d.customColors.fill(MakeColorRef(5, 5, 5));
    d.labelFont = Font(u"Arial Narrow", 550, false);
    d.titleFont = Font(u"Times New Roman", 700, true);
}

TEST(AxisOptions, ConstructionValues)
{
    const COptionX d;
    EXPECT_EQ(d.labelNotation, -1);
    EXPECT_EQ(d.longDivisions, -1);
    EXPECT_EQ(d.shortTicks, -1);
    EXPECT_EQ(d.labelPointSize, 10);
    EXPECT_EQ(d.titlePointSize, 10);
    EXPECT_EQ(d.axisThickness, 0);
    EXPECT_TRUE(d.title.empty());
    EXPECT_EQ(d.Caption(), "Axis Options");
}

TEST(AxisOptions, ShowsTheMembersAndTheListsAndReturnsThemAfterOk)
{
    COptionX d;
    Fill(d);
    TestDialogs().Script(kIddOptionX, HeadlessDialogScript()
                                          .ExpectCheck(kIdcAxisFreeze, 1)
                                          .ExpectCheck(kIdcAxisInvert, 0)
                                          .ExpectText(kIdcAxisMax, "1.23457")
                                          .ExpectText(kIdcAxisMin, "-0.5")
                                          .ExpectText(kIdcAxisRefElectrode, "Ag/AgCl")
                                          .ExpectCheck(kIdcAxisScientific, 0)
                                          .ExpectCheck(kIdcAxisEngineering, 1)
                                          .ExpectSelection(kIdcAxisLongDivisions, 5)
                                          .ExpectSelection(kIdcAxisShortTicks, 0)
                                          .ExpectSelection(kIdcAxisThickness, 2)
                                          .ExpectSelection(kIdcGridStyle, 2)
                                          .ExpectItems(kIdcAxisTitleRotation, {" 90 degree", "270 degree"})
                                          .ExpectSelection(kIdcAxisTitleRotation, 0)
                                          .Run([](plat::Dialog& dialog) {
                                              EXPECT_EQ(dialog.ItemCount(kIdcAxisLongDivisions), 21);
                                              EXPECT_EQ(dialog.ItemText(kIdcAxisShortTicks, 0), "Auto");
                                              EXPECT_EQ(dialog.ItemText(kIdcAxisShortTicks, 20), "20");
                                              EXPECT_EQ(dialog.ItemCount(kIdcAxisThickness), 10);
                                              EXPECT_EQ(dialog.ItemText(kIdcGridStyle, 5), "Solid Line");
                                          })
                                          .ExpectText(kTextStyleRows[0].face, "Arial Narrow")
                                          .ExpectText(kTextStyleRows[0].style, "Demibold")
                                          .ExpectText(kTextStyleRows[0].size, "11")
                                          .ExpectText(kTextStyleRows[1].style, "Bold Italic")
                                          .MoveMouse()
                                          .Run([](plat::Dialog&) {
                                              EXPECT_EQ(SwatchColour(kIddOptionX, kIdcGridSwatch), kGridColour);
                                              EXPECT_EQ(SwatchColour(kIddOptionX, kIdcAxisSwatch), kAxisColour);
                                              EXPECT_EQ(SwatchColour(kIddOptionX, kTextStyleRows[0].swatch),
                                                        kLabelColour);
                                              EXPECT_EQ(SwatchColour(kIddOptionX, kTextStyleRows[1].swatch),
                                                        kTitleColour);
                                          })
                                          .Click(kIdcAxisInvert)
                                          .SetText(kIdcAxisMin, "-1e30")  // no range checks
                                          .SetText(kIdcAxisTitle, "E")
                                          .Choose(kIdcAxisShortTicks, 20)
                                          .Choose(kIdcGridStyle, 5)
                                          .Choose(kIdcAxisThickness, 9)
                                          .PressOk());
    ASSERT_EQ(d.DoModal(), plat::kIdOk);
    EXPECT_EQ(d.invert, 1);
    EXPECT_EQ(d.freeze, 1);
    EXPECT_FLOAT_EQ(d.axisMin, -1e30f);
    EXPECT_FLOAT_EQ(d.axisMax, 1.23457f);  // what the field showed
    EXPECT_EQ(d.title, "E");
    EXPECT_EQ(d.labelNotation, 1);
    EXPECT_EQ(d.shortTicks, 20);
    EXPECT_EQ(d.gridStyle, 5);
    EXPECT_EQ(d.axisThickness, 10);
    EXPECT_EQ(d.labelFaceName, "Arial Narrow");
    EXPECT_EQ(d.titleStyleName, "Bold Italic");
}

TEST(AxisOptions, RegularWeightAndAChosenFontOfTenAndAHalfPoints)
{
    COptionX d;
    Fill(d);
    d.labelFont = Font(u"Arial", 400, false);
    plat::FontChoice chosen;
    chosen.faceName = "Courier New";
    chosen.pointSizeTenths = 105;
    chosen.weight = 700;
    chosen.colour = plat::Rgb{0, 255, 0};
    TestUi().QueueFont(chosen);
    TestUi().QueueFont(std::nullopt);
    TestDialogs().Script(kIddOptionX, HeadlessDialogScript()
                                          .ExpectText(kTextStyleRows[0].style, "Regular")
                                          .Click(kTextStyleRows[1].change)
                                          .ExpectText(kTextStyleRows[1].face, "Courier New")
                                          .ExpectText(kTextStyleRows[1].style, "Bold")
                                          .ExpectText(kTextStyleRows[1].size, "10")
                                          .Click(kTextStyleRows[0].change)
                                          .PressOk());
    ASSERT_EQ(d.DoModal(), plat::kIdOk);
    EXPECT_EQ(d.titlePointSize, 10);
    EXPECT_EQ(d.titleFont.Face(), u"Courier New");
    EXPECT_EQ(d.titleColor, MakeColorRef(0, 255, 0));
    EXPECT_EQ(SwatchColour(kIddOptionX, kTextStyleRows[1].swatch), MakeColorRef(0, 255, 0));
    EXPECT_EQ(d.labelPointSize, 11);  // chooser cancelled
    EXPECT_EQ(d.labelFont.Face(), u"Arial");
    EXPECT_EQ(d.labelColor, kLabelColour);
    ASSERT_EQ(TestUi().FontRequests().size(), 2u);
    EXPECT_EQ(TestUi().FontRequests()[0].initial.pointSizeTenths, 160);
}

TEST(AxisOptions, ColourChangesUseTheCustomColoursAndCancelKeepsSwatchAndMember)
{
    COptionX d;
    Fill(d);
    TestUi().QueueColour(plat::Rgb{10, 20, 30});
    TestUi().QueueColour(std::nullopt);
    TestDialogs().Script(kIddOptionX, HeadlessDialogScript()
                                          .Click(kIdcAxisGridChange)
                                          .Click(kIdcAxisColorChange)
                                          .Run([](plat::Dialog&) {
                                              EXPECT_EQ(SwatchColour(kIddOptionX, kIdcGridSwatch),
                                                        MakeColorRef(10, 20, 30));
                                              EXPECT_EQ(SwatchColour(kIddOptionX, kIdcAxisSwatch), kAxisColour);
                                          })
                                          .PressOk());
    ASSERT_EQ(d.DoModal(), plat::kIdOk);
    EXPECT_EQ(d.gridColor, MakeColorRef(10, 20, 30));
    EXPECT_EQ(d.axisColor, kAxisColour);
    ASSERT_EQ(TestUi().ColourRequests().size(), 2u);
    EXPECT_EQ(TestUi().ColourRequests()[1].initial, (plat::Rgb{0, 0, 128}));
    EXPECT_EQ(TestUi().ColourRequests()[0].customColours[15], (plat::Rgb{5, 5, 5}));
}

TEST(AxisOptions, NoneStaysNone)
{
    COptionX d;
    Fill(d);
    d.labelNotation = -1;
    d.axisThickness = 0;
    d.longDivisions = 21;
    TestDialogs().Script(kIddOptionX, HeadlessDialogScript()
                                          .ExpectCheck(kIdcAxisScientific, 0)
                                          .ExpectCheck(kIdcAxisEngineering, 0)
                                          .ExpectSelection(kIdcAxisThickness, -1)
                                          .ExpectSelection(kIdcAxisLongDivisions, -1)
                                          .PressOk());
    ASSERT_EQ(d.DoModal(), plat::kIdOk);
    EXPECT_EQ(d.labelNotation, -1);
    EXPECT_EQ(d.axisThickness, 0);
    EXPECT_EQ(d.longDivisions, -1);
}

TEST(AxisOptions, RotationIsStoredWhenChosen)
{
    COptionX d;
    Fill(d);
    TestDialogs().Script(kIddOptionX, HeadlessDialogScript()
                                          .Choose(kIdcAxisTitleRotation, 1)
                                          .RunAs<COptionX>([](COptionX& dialog) { EXPECT_EQ(dialog.yTitleRotation, 1); })
                                          .PressCancel());
    EXPECT_EQ(d.DoModal(), plat::kIdCancel);
}

struct Refusal {
    int controlId;
    std::string typed;  // empty: the member holds the bad value
    std::string message;
};

TEST(AxisOptions, RefusalsKeepTheDialogOpenOnTheField)
{
    const Refusal refusals[] = {
        {kIdcAxisMax, "abc", "Enter a number."},
        {kIdcAxisElectrodeArea, "x", "Enter a number."},
        {kIdcAxisTitle, "", "Enter no more than 60 characters."},
        {kIdcAxisRefElectrode, "", "Enter no more than 32 characters."},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.controlId);
        TestUi().Reset();
        COptionX d;
        Fill(d);
        d.title = std::string(61, 't');
        d.refElectrode = std::string(33, 'r');
        if (refusal.controlId != kIdcAxisTitle) {
            d.title = "ok";
        }
        if (refusal.controlId != kIdcAxisRefElectrode) {
            d.refElectrode = "ok";
        }
        HeadlessDialogScript script;
        if (!refusal.typed.empty()) {
            script.SetText(refusal.controlId, refusal.typed);
        }
        script.PressOk().ExpectFocus(refusal.controlId).ExpectWholeTextSelected(refusal.controlId).PressCancel();
        TestUi().QueueMessageResult(plat::MessageResult::Ok);
        TestDialogs().Script(kIddOptionX, std::move(script));
        EXPECT_EQ(d.DoModal(), plat::kIdCancel);
        ASSERT_EQ(TestUi().Messages().size(), 1u);
        EXPECT_EQ(TestUi().Messages()[0].text, refusal.message);
    }
}

// ---- Insert Text ----

void Fill(CInstext& d)
{
    d.m_text = "peak a";
    d.m_x = 0.25f;
    d.m_y = -1.5e-6f;
    d.m_rotation = 90;
    d.m_textDisplayEnabled = 1;
    d.m_font = Font(u"Arial", 700, false);
    d.m_size = 12;
    d.m_color = MakeColorRef(0, 0, 255);
}

TEST(InsertText, ShowsTheNoteAndItsStyle)
{
    CInstext d;
    Fill(d);
    TestDialogs().Script(kIddInstext, HeadlessDialogScript()
                                          .ExpectCaption("Insert Text")
                                          .ExpectText(kIdcNoteText, "peak a")
                                          .ExpectText(kIdcNoteX, "0.25")
                                          .ExpectText(kIdcNoteY, "-1.5e-006")
                                          .ExpectText(kIdcNoteRotation, "90")
                                          .ExpectCheck(kIdcNoteDisplayEnabled, 1)
                                          .ExpectText(kIdcNoteFace, "Arial")
                                          .ExpectText(kIdcNoteStyle, "Bold")
                                          .ExpectText(kIdcNoteSize, "12")
                                          .MoveMouse()
                                          .Run([](plat::Dialog&) {
                                              EXPECT_EQ(SwatchColour(kIddInstext, kIdcNoteSwatch),
                                                        MakeColorRef(0, 0, 255));
                                          })
                                          .SetText(kIdcNoteY, "2.5")
                                          .SetText(kIdcNoteRotation, "360")
                                          .PressOk());
    ASSERT_EQ(d.DoModal(), plat::kIdOk);
    EXPECT_FLOAT_EQ(d.m_y, 2.5f);
    EXPECT_EQ(d.m_rotation, 360);
}

TEST(InsertText, RotationOutsideZeroTo360IsRefused)
{
    for (const char* typed : {"361", "-1"}) {
        SCOPED_TRACE(typed);
        TestUi().Reset();
        CInstext d;
        Fill(d);
        TestUi().QueueMessageResult(plat::MessageResult::Ok);
        TestDialogs().Script(kIddInstext, HeadlessDialogScript()
                                              .SetText(kIdcNoteRotation, typed)
                                              .PressOk()
                                              .ExpectFocus(kIdcNoteRotation)
                                              .PressCancel());
        EXPECT_EQ(d.DoModal(), plat::kIdCancel);
        ASSERT_EQ(TestUi().Messages().size(), 1u);
        EXPECT_EQ(TestUi().Messages()[0].text, "Enter an integer between 0 and 360.");
        EXPECT_EQ(d.m_rotation, 90);
    }
}

TEST(InsertText, EraseEmptiesTheTextAndDropsWhatWasTyped)
{
    CInstext d;
    Fill(d);
    TestDialogs().Script(kIddInstext, HeadlessDialogScript()
                                          .SetText(kIdcNoteX, "9")
                                          .Click(kIdcNoteErase)
                                          .ExpectText(kIdcNoteText, "")
                                          .ExpectText(kIdcNoteX, "0.25")
                                          .PressOk());
    ASSERT_EQ(d.DoModal(), plat::kIdOk);
    EXPECT_TRUE(d.m_text.empty());
    EXPECT_FLOAT_EQ(d.m_x, 0.25f);
}

TEST(InsertText, DefaultChangesOnlyTheStyleAndMonochromeOnlyTheColour)
{
    CInstext d;
    Fill(d);
    TestDialogs().Script(kIddInstext, HeadlessDialogScript()
                                          .Click(kIdcStyleDefault)
                                          .ExpectText(kIdcNoteFace, "Arial Narrow")
                                          .ExpectText(kIdcNoteStyle, "Regular")
                                          .ExpectText(kIdcNoteSize, "6")
                                          .PressOk());
    ASSERT_EQ(d.DoModal(), plat::kIdOk);
    EXPECT_EQ(d.m_font.Face(), u"Arial Narrow");
    EXPECT_EQ(d.m_font.height, -10);
    EXPECT_EQ(d.m_font.weight, 400);
    EXPECT_EQ(d.m_font.pitchAndFamily, 34);
    EXPECT_EQ(d.m_font.outPrecision, 3);
    EXPECT_EQ(d.m_font.clipPrecision, 2);
    EXPECT_EQ(d.m_font.quality, 1);
    EXPECT_EQ(d.m_size, 6);
    EXPECT_EQ(d.m_color, MakeColorRef(128, 0, 128));
    EXPECT_EQ(SwatchColour(kIddInstext, kIdcNoteSwatch), MakeColorRef(128, 0, 128));
    EXPECT_EQ(d.m_text, "peak a");
    EXPECT_FLOAT_EQ(d.m_x, 0.25f);
    EXPECT_EQ(d.m_rotation, 90);
    EXPECT_EQ(d.m_textDisplayEnabled, 1);

    CInstext mono;
    Fill(mono);
    TestDialogs().Script(kIddInstext, HeadlessDialogScript().Click(kIdcStyleMonochrome).PressOk());
    ASSERT_EQ(mono.DoModal(), plat::kIdOk);
    EXPECT_EQ(mono.m_color, 0u);
    EXPECT_EQ(SwatchColour(kIddInstext, kIdcNoteSwatch), 0u);
    EXPECT_EQ(mono.m_font.Face(), u"Arial");
    EXPECT_EQ(mono.m_size, 12);
}

TEST(InsertText, AFontOfNineAndAHalfPointsIsStoredAsNine)
{
    CInstext d;
    Fill(d);
    plat::FontChoice chosen;
    chosen.faceName = "Times New Roman";
    chosen.pointSizeTenths = 95;
    chosen.italic = true;
    chosen.colour = plat::Rgb{200, 0, 0};
    TestUi().QueueFont(chosen);
    TestDialogs().Script(kIddInstext, HeadlessDialogScript()
                                          .Click(kIdcNoteChange)
                                          .ExpectText(kIdcNoteSize, "9")
                                          .ExpectText(kIdcNoteStyle, "Italic")
                                          .PressOk());
    ASSERT_EQ(d.DoModal(), plat::kIdOk);
    EXPECT_EQ(d.m_size, 9);
    EXPECT_EQ(d.m_color, MakeColorRef(200, 0, 0));
    EXPECT_EQ(SwatchColour(kIddInstext, kIdcNoteSwatch), MakeColorRef(200, 0, 0));
}

}  // namespace
