// The element symbols of the circuit drawing: resistor, capacitor and inductor drawn as lines and
// arcs, the other seven types as one box with a text.
#include <array>
#include <cmath>

#include "circuit/CircuitModel.h"
#include "platform/DrawContext.h"
#include "platform/Saturate.h"

namespace {

// Draws an element symbol to the right of the point (x, y), which is the start of its left lead.
// DrawSymbol picks the routine by type number, and seven of the routines hand a constant
// description to the shared DrawBox. Heights follow m_symbolScale through truncation to whole
// units, while horizontal distances are fixed, so a change of scale does not move the leads' ends
// sideways.
std::int32_t Scaled(float length, float s)
{
    return plat::SaturateToInt(std::trunc(length * s));
}

// A box symbol: its text, where the text starts, how far below the box's top it sits, and where
// the lead out to the right end starts.
struct Box {
    // TenScaled scales a distance of 10 directly, EighthOfBox divides the scaled half height by 8;
    // at scale 1 both give 10, at 0.5 both give 5.
    enum class TextDrop { TenScaled, EighthOfBox };
    const char* text;
    std::int32_t textX;
    TextDrop drop;
    std::int32_t leadOutX;
};

constexpr Box kWarburg{"W", 160, Box::TextDrop::TenScaled, 350};
constexpr Box kConstantPhase{"Q", 160, Box::TextDrop::EighthOfBox, 350};
constexpr Box kColeCole{"C C", 120, Box::TextDrop::EighthOfBox, 360};
constexpr Box kColeDavidson{"C D", 120, Box::TextDrop::EighthOfBox, 360};
constexpr Box kOpenDiffusion{"OFD", 100, Box::TextDrop::EighthOfBox, 360};
constexpr Box kFiniteDiffusion{"F D", 120, Box::TextDrop::EighthOfBox, 360};
constexpr Box kGerischer{"G I", 120, Box::TextDrop::EighthOfBox, 360};

// Types 4 to 10: a lead, the closed outline, the text and the lead out.
void DrawBox(const Box& symbol, std::int32_t x, std::int32_t y, float s, plat::DrawContext& dc)
{
    // Half the height of the box: at scale 0.5 this is 40, and the outline runs from y - 40 to y +
    // 40.
    const std::int32_t H = Scaled(80.0f, s);
    dc.MoveTo({x, y});
    dc.LineTo({x + 50, y});
    // The first corner is repeated at the end, since a polyline does not close itself.
    const std::array<plat::Point, 5> outline = {{{x + 50, y + H}, {x + 350, y + H}, {x + 350, y - H}, {x + 50, y - H},
                                                 {x + 50, y + H}}};
    dc.Polyline(outline);
    const std::int32_t drop = symbol.drop == Box::TextDrop::TenScaled ? Scaled(10.0f, s) : H / 8;
    dc.TextOut({x + symbol.textX, y + H - drop}, symbol.text);
    // The lead starts at a distance given by the symbol but ends at x + 400 for every box.
    dc.MoveTo({x + symbol.leadOutX, y});
    dc.LineTo({x + 400, y});
}

}  // namespace

void CCircuitModel::DrawSymbol(std::int32_t type, std::int32_t x, std::int32_t y, plat::DrawContext& dc) const
{
    using Routine = void (CCircuitModel::*)(std::int32_t, std::int32_t, plat::DrawContext&) const;
    // The position in the table is the type number less one, so the order must not change: type 1
    // is the resistor, type 4 the first box.
    static constexpr std::array<Routine, 10> kRoutines = {
        &CCircuitModel::DrawResistor,      &CCircuitModel::DrawCapacitor,     &CCircuitModel::DrawInductor,
        &CCircuitModel::DrawWarburg,       &CCircuitModel::DrawConstantPhase, &CCircuitModel::DrawColeCole,
        &CCircuitModel::DrawColeDavidson,  &CCircuitModel::DrawOpenDiffusion, &CCircuitModel::DrawFiniteDiffusion,
        &CCircuitModel::DrawGerischer,
    };
    // The range test comes before the table access; a type outside 1 to 10 draws nothing.
    if (type >= 1 && type <= 10) (this->*kRoutines[static_cast<std::size_t>(type - 1)])(x, y, dc);
}

void CCircuitModel::DrawResistor(std::int32_t x, std::int32_t y, plat::DrawContext& dc) const
{
    const std::int32_t h = Scaled(64.0f, m_symbolScale);
    // Six peaks, 32 apart, alternate above and below the axis between x + 120 and x + 280; the
    // flat parts at both ends are the leads.
    const std::array<plat::Point, 10> zigzag = {{{x, y},
                                                 {x + 102, y},
                                                 {x + 120, y + h},
                                                 {x + 152, y - h},
                                                 {x + 184, y + h},
                                                 {x + 216, y - h},
                                                 {x + 248, y + h},
                                                 {x + 280, y - h},
                                                 {x + 300, y},
                                                 {x + 402, y}}};
    dc.Polyline(zigzag);
}

void CCircuitModel::DrawCapacitor(std::int32_t x, std::int32_t y, plat::DrawContext& dc) const
{
    // The 1 is added before truncation, so scale 1 gives 65 and scale 0.5 gives 33.
    const std::int32_t h = plat::SaturateToInt(std::trunc(64.0f * m_symbolScale + 1.0f));
    auto line = [&dc](plat::Point from, plat::Point to) {
        dc.MoveTo(from);
        dc.LineTo(to);
    };
    line({x, y}, {x + 170, y});
    line({x + 230, y}, {x + 400, y});
    for (const std::int32_t plateX : {x + 165, x + 170, x + 175, x + 225, x + 230, x + 235})
        line({plateX, y - h}, {plateX, y + h});
}

void CCircuitModel::DrawInductor(std::int32_t x, std::int32_t y, plat::DrawContext& dc) const
{
    const std::int32_t h = Scaled(48.0f, m_symbolScale);
    dc.MoveTo({x, y});
    dc.LineTo({x + 70, y});
    dc.LineTo({x + 70, y + Scaled(20.0f, m_symbolScale)});
    for (std::int32_t j = 0; j < 3; ++j) {
        // The three arcs join end to end, from 70 to 166, 262 and 358, and the lead out therefore
        // starts at x + 358. A change of the width 96 or of the arc count must move that lead too.
        const std::int32_t left = x + 70 + 96 * j;
        // The rectangle passed to Arc spans the full ellipse from y - h to y + h; the two points
        // after it select the half that is drawn.
        const std::int32_t right = left + 96;
        // From the right end to the left end, counter-clockwise: the upper half.
        dc.Arc({left, y + h, right, y - h}, {right, y}, {left, y});
    }
    dc.MoveTo({x + 358, y});
    dc.LineTo({x + 422, y});
}

// This routine and the six after it give each box type a member of the signature kRoutines needs.
// DrawBox is a free function, so the scale has to be passed along.
void CCircuitModel::DrawWarburg(std::int32_t x, std::int32_t y, plat::DrawContext& dc) const
{
    DrawBox(kWarburg, x, y, m_symbolScale, dc);
}

void CCircuitModel::DrawConstantPhase(std::int32_t x, std::int32_t y, plat::DrawContext& dc) const
{
    DrawBox(kConstantPhase, x, y, m_symbolScale, dc);
}

void CCircuitModel::DrawColeCole(std::int32_t x, std::int32_t y, plat::DrawContext& dc) const
{
    DrawBox(kColeCole, x, y, m_symbolScale, dc);
}

void CCircuitModel::DrawColeDavidson(std::int32_t x, std::int32_t y, plat::DrawContext& dc) const
{
    DrawBox(kColeDavidson, x, y, m_symbolScale, dc);
}

void CCircuitModel::DrawOpenDiffusion(std::int32_t x, std::int32_t y, plat::DrawContext& dc) const
{
    DrawBox(kOpenDiffusion, x, y, m_symbolScale, dc);
}

void CCircuitModel::DrawFiniteDiffusion(std::int32_t x, std::int32_t y, plat::DrawContext& dc) const
{
    DrawBox(kFiniteDiffusion, x, y, m_symbolScale, dc);
}

void CCircuitModel::DrawGerischer(std::int32_t x, std::int32_t y, plat::DrawContext& dc) const
{
    DrawBox(kGerischer, x, y, m_symbolScale, dc);
}
