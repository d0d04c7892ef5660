#include <array>
#include <cstring>

#include "CircuitTestSupport.h"
#include "TestEnvironment.h"
#include "circuit/CircuitPens.h"
#include "platform/headless/HeadlessUi.h"

using circuit_test::Connect;
using circuit_test::DrawnTexts;
using circuit_test::NewModel;
using circuit_test::Place;
using circuit_test::PreparedContext;

namespace {

constexpr std::int32_t kResistor = 6;

std::vector<const plat::RecordedOp*> OpsOf(const plat::RecordingDrawContext& dc, plat::RecordedKind kind)
{
    std::vector<const plat::RecordedOp*> ops;
    for (const plat::RecordedOp& op : dc.Ops()) {
        if (op.kind == kind) ops.push_back(&op);
    }
    return ops;
}

class CircuitDraw : public ::testing::Test {
protected:
    void SetUp() override { dc = PreparedContext(*model, 1000, 1000); }

    void Draw()
    {
        dc->Clear();
        model->DrawElements(*dc);
        model->DrawWires(*dc);
    }

    std::unique_ptr<CCircuitModel> model = NewModel();
    std::unique_ptr<plat::RecordingDrawContext> dc;
};

TEST_F(CircuitDraw, AWideViewScalesSymbolsAndFontVertically)
{
    dc = PreparedContext(*model, 2000, 1000);
    EXPECT_EQ(model->m_symbolScale, 2.0f);
    EXPECT_EQ(model->m_pixelToLogicalX, 5.0f);
    EXPECT_EQ(model->m_pixelToLogicalY, 10.0f);
    EXPECT_EQ(model->m_font.height, -200);
    EXPECT_EQ(model->m_font.faceName, "Arial Narrow");
    const plat::Mapping& mapping = dc->GetMapping();
    EXPECT_EQ(mapping.WindowExt(), (plat::Size{10000, 10000}));
    EXPECT_EQ(mapping.ViewportOrg(), (plat::Point{0, 1000}));
    EXPECT_EQ(mapping.ViewportExt(), (plat::Size{2000, -1000}));
    const plat::TextMetrics metrics = dc->GetTextMetrics();
    EXPECT_EQ(model->m_charWidth, metrics.maxCharWidth);
    EXPECT_EQ(model->m_lineHeight, metrics.height * 5 / 4 + 128);
    EXPECT_EQ(dc->State().textColour, kCircuitBlue);

    Place(*model, kResistor, 3000, 5000);
    Draw();
    bool found = false;
    for (const plat::RecordedOp* op : OpsOf(*dc, plat::RecordedKind::Polyline)) {
        const auto points = dc->LogicalPoints(*op);
        if (points.size() != 10 || points[0] != plat::Point{3000, 5000}) continue;
        found = true;
        const auto [low, high] = std::minmax_element(points.begin(), points.end(),
                                                     [](plat::Point a, plat::Point b) { return a.y < b.y; });
        EXPECT_EQ(high->y, 5128);
        EXPECT_EQ(low->y, 4872);
        EXPECT_EQ(points[9], (plat::Point{3402, 5000}));
    }
    EXPECT_TRUE(found);
}

TEST_F(CircuitDraw, SetUpRewritesTheTerminals)
{
    model->m_elements[1] = CircuitElement{};
    model->m_elements[2].x = 77;
    dc = PreparedContext(*model, 800, 600);
    EXPECT_EQ(model->m_elements[1].type, 90);
    EXPECT_EQ(model->m_elements[2].type, 89);
    EXPECT_EQ(model->m_elements[1].x, 300);
    EXPECT_EQ(model->m_elements[2].x, 9600);
    EXPECT_EQ(model->m_elements[2].y, 5000);
}

TEST_F(CircuitDraw, NoViewOrPrinterSizeDrawsNothing)
{
    const float scale = model->m_symbolScale;
    for (const plat::Rect rect : {plat::Rect{0, 0, 0, 500}, plat::Rect{0, 0, 500, 0}, plat::Rect{10, 10, 5, 400}}) {
        model->m_viewRect = rect;
        EXPECT_EQ(model->PrepareDC(*dc), 0);
        EXPECT_EQ(model->m_symbolScale, scale);
    }
    plat::DeviceCaps printer;
    printer.printing = true;
    printer.widthPixels = 4800;
    printer.heightPixels = 3400;
    plat::RecordingDrawContext page(printer);
    model->m_printing = 1;
    model->m_viewRect = {0, 0, 1200, 800};
    EXPECT_EQ(model->PrepareDC(page), 0);  // no size in millimetres
}

TEST_F(CircuitDraw, PrintingRescalesTheViewToThePage)
{
    plat::DeviceCaps printer;
    printer.printing = true;
    printer.widthPixels = 4800;
    printer.heightPixels = 3400;
    printer.widthMillimetres = 280;
    printer.heightMillimetres = 200;
    plat::RecordingDrawContext page(printer);
    model->m_printing = 1;
    model->m_viewRect = {0, 0, 1200, 800};
    ASSERT_EQ(model->PrepareDC(page), 1);
    EXPECT_EQ(model->m_viewRect, (plat::Rect{0, 0, 4800, 3428}));
    EXPECT_EQ(model->m_symbolScale, 4800.0f / 3428.0f);
    EXPECT_EQ(page.GetMapping().ViewportExt(), (plat::Size{4800, -3428}));
}

TEST(CircuitValueText, ValuesPrintCompactly)
{
    auto model = NewModel();
    struct Case {
        float value;
        const char* text;
    };
    for (const Case& c : {Case{1e25f, "Great"}, Case{-1e25f, "Great"}, Case{1e-25f, "0"}, Case{2.5e7f, "2.5e7"},
                          Case{0.00012f, "0.00012"}, Case{-1.5e-5f, "-1.5e-5"}, Case{1000.0f, "1000"},
                          Case{123456.0f, "1.235e5"}, Case{0.5f, "0.5"}}) {
        EXPECT_EQ(model->FormatValue(c.value), c.text) << c.value;
    }
    EXPECT_EQ(model->FormatInteger(90000), "90000");
    EXPECT_EQ(model->FormatInteger(-90001), "Great");
    struct Compact {
        const char* in;
        const char* out;
        std::int32_t length;
    };
    for (const Compact& c : {Compact{"1.5e+003", "1.5e3", 5}, Compact{"2e-005", "2e-5", 4}, Compact{"7", "7", 2},
                             Compact{"", "", 1}, Compact{"1e+100", "1e100", 5}}) {
        std::array<char, 16> text{};
        std::strcpy(text.data(), c.in);
        EXPECT_EQ(CCircuitModel::CompactNumberText(text), c.length) << c.in;
        EXPECT_STREQ(text.data(), c.out);
    }
}

TEST_F(CircuitDraw, LabelAndValuesAreBlueAndAFixedValueDarkRed)
{
    const std::int32_t q = Place(*model, 10, 4000, 5000);  // Q: 1e-4 free, 0.5 fixed
    Draw();
    const auto texts = DrawnTexts(*dc);
    auto find = [&](const std::string& text) {
        const auto it = std::find_if(texts.begin(), texts.end(), [&](const auto& t) { return t.text == text; });
        return it == texts.end() ? nullptr : &*it;
    };
    ASSERT_NE(find("Q"), nullptr);
    ASSERT_NE(find("0.0001"), nullptr);
    ASSERT_NE(find("0.5"), nullptr);
    EXPECT_EQ(find("Q")->colour, kCircuitBlack);  // the symbol's own text
    const auto label = std::find_if(texts.begin(), texts.end(), [](const auto& t) { return t.text == "Q"; }) + 1;
    EXPECT_EQ(label->text, "Q");
    EXPECT_EQ(label->colour, kCircuitBlue);
    EXPECT_EQ(find("0.0001")->colour, kCircuitBlue);
    EXPECT_EQ(find("0.5")->colour, kCircuitFixedRed);
    const std::int32_t lineHeight = model->m_lineHeight;
    EXPECT_EQ(label->at.y, 5000 + lineHeight + static_cast<std::int32_t>(static_cast<float>(lineHeight) * 0.05f));
    EXPECT_LT(label->at.x, find("0.0001")->at.x);
    EXPECT_LT(find("0.0001")->at.x, find("0.5")->at.x);
    EXPECT_EQ(model->m_elements[static_cast<std::size_t>(q)].type, 5);
}

TEST_F(CircuitDraw, TheSelectedElementIsDrawnWithTheRedPen)
{
    Place(*model, kResistor, 2000, 5000);
    Place(*model, kResistor, 5000, 5000);
    model->m_selectedElement = 4;
    Draw();
    std::vector<plat::Pen> pens;
    for (const plat::RecordedOp* op : OpsOf(*dc, plat::RecordedKind::Polyline)) {
        if (dc->LogicalPoints(*op).size() == 10) pens.push_back(dc->StateOf(*op).pen);
    }
    ASSERT_EQ(pens.size(), 2u);
    EXPECT_EQ(pens[0], g_penThin);
    EXPECT_EQ(pens[1], g_penSelect);
    EXPECT_EQ(g_penSelect.width, 16);
    EXPECT_EQ(g_penSelect.colour, (plat::Rgb{255, 0, 0}));
    EXPECT_EQ(dc->State().pen, g_penThin);
}

TEST_F(CircuitDraw, OnlyTheTerminalsDrawTwoCirclesAndNoText)
{
    Draw();
    const auto ellipses = OpsOf(*dc, plat::RecordedKind::Ellipse);
    ASSERT_EQ(ellipses.size(), 2u);
    EXPECT_EQ(dc->StateOf(*ellipses[0]).pen, g_penThick);
    EXPECT_EQ(dc->LogicalPoints(*ellipses[0])[0].x, 250);
    EXPECT_TRUE(DrawnTexts(*dc).empty());
}

TEST_F(CircuitDraw, AnElementWiredToItselfIsShorted)
{
    const std::int32_t r = Place(*model, kResistor, 4000, 5000);
    Place(*model, kResistor, 7000, 5000);  // one pass of the rules per element beyond the first
    ASSERT_TRUE(Connect(*model, r, -r, *dc));
    Draw();
    const auto texts = DrawnTexts(*dc);
    const auto shorted = std::find_if(texts.begin(), texts.end(), [](const auto& t) { return t.text == "shorted!"; });
    ASSERT_NE(shorted, texts.end());
    EXPECT_EQ(shorted->colour, kCircuitRed);
    EXPECT_EQ(shorted->at, (plat::Point{4000, 5000 - model->m_lineHeight / 4}));
}

// Each short-circuit rule on a circuit of its own, with element 3 as k; a series chain meets none.
TEST_F(CircuitDraw, EachShortRuleFlagsItsElement)
{
    struct Fixture {
        std::int32_t rule;
        std::vector<std::pair<std::int32_t, std::int32_t>> wires;  // slots 3 (k) to 6
    };
    // f (4) is shorted by its own wiring wherever a rule needs a shorted neighbour.
    const std::vector<Fixture> fixtures = {
        {1, {{3, -3}}},
        {2, {{-3, -5}, {3, -5}}},
        {3, {{-3, -5}, {3, -6}, {-6, -5}}},
        {4, {{-4, -5}, {4, -5}, {-3, 4}, {3, -4}}},
        {5, {{4, -4}, {-3, -5}, {4, -5}, {3, -6}, {-4, -6}}},
        {6, {{4, -4}, {-3, -5}, {3, -6}, {4, -6}, {-4, -3}}},
        {7, {{4, -4}, {-3, -5}, {4, -5}, {3, -4}}},
    };
    for (const Fixture& fixture : fixtures) {
        auto circuit = NewModel();
        auto page = PreparedContext(*circuit, 1000, 1000);
        for (int i = 0; i < 4; ++i) Place(*circuit, kResistor, 1500 + 2000 * i, 3000 + 1000 * i);
        for (const auto& [a, b] : fixture.wires) ASSERT_TRUE(Connect(*circuit, a, b, *page)) << fixture.rule;
        circuit->FindShortedElements();
        EXPECT_EQ(circuit->m_shorted[3], 1) << "rule " << fixture.rule;
        circuit->m_shorted[3] = 0;
        EXPECT_EQ(circuit->ShortCircuitRule(3), fixture.rule);
    }
    auto series = NewModel();
    auto page = PreparedContext(*series, 1000, 1000);
    for (int i = 0; i < 4; ++i) Place(*series, kResistor, 1500 + 2000 * i, 5000);
    for (const auto& [a, b] : {std::pair{1, -3}, std::pair{3, -4}, std::pair{4, -5}, std::pair{5, -6}, std::pair{6, -2}})
        ASSERT_TRUE(Connect(*series, a, b, *page));
    series->FindShortedElements();
    EXPECT_EQ(std::count(series->m_shorted.begin(), series->m_shorted.end(), 1), 0);
}

TEST_F(CircuitDraw, ATJunctionGetsOneDotOfOneAndAHalfPixels)
{
    const std::int32_t r = Place(*model, kResistor, 2000, 5000);
    const std::int32_t q1 = Place(*model, kResistor, 5000, 5000);
    const std::int32_t q2 = Place(*model, kResistor, 3500, 3000);
    ASSERT_TRUE(Connect(*model, r, -q1, *dc));
    ASSERT_TRUE(Connect(*model, r, -q2, *dc));
    dc->Clear();
    model->DrawJunctionDots(*dc);
    const auto dots = OpsOf(*dc, plat::RecordedKind::Ellipse);
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_EQ(dc->StateOf(*dots[0]).pen, g_penThick);
    const auto corners = dc->DevicePoints(*dots[0]);
    EXPECT_EQ(dc->LogicalPoints(*dots[0])[0], (plat::Point{3335, 5015}));
    EXPECT_EQ(corners[1].x - corners[0].x, 3);
    EXPECT_EQ(dc->State().pen, g_penThin);
}

TEST_F(CircuitDraw, SymbolsShowOrHideAndEndMarkersScale)
{
    dc = PreparedContext(*model, 2000, 1000);
    const std::int32_t w = Place(*model, 9, 3000, 5000);
    dc->Clear();
    model->DrawElementAt(w, 3000, 6000, 0, *dc);
    const auto texts = DrawnTexts(*dc);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "W");
    EXPECT_EQ(texts[0].colour, kCircuitWhite);
    EXPECT_EQ(texts[0].at, (plat::Point{3160, 6000 + 160 - 20}));
    EXPECT_EQ(dc->StateOf(dc->Ops()[0]).pen, g_penErase);
    EXPECT_EQ(dc->State().pen, g_penThin);
    dc->Clear();
    model->DrawElementAt(2, 3000, 6000, 1, *dc);
    EXPECT_TRUE(dc->Ops().empty());
    model->DrawEndMarker(1000, 2000, *dc);
    const auto rings = OpsOf(*dc, plat::RecordedKind::Ellipse);
    ASSERT_EQ(rings.size(), 2u);
    EXPECT_EQ(dc->LogicalPoints(*rings[0])[0], (plat::Point{960, 2080}));
    EXPECT_EQ(dc->LogicalPoints(*rings[1])[1], (plat::Point{1020, 1960}));
}

}  // namespace
