/*
 * Checks how CheckCircuitTables treats tables damaged in a single place or in their link lists.
 * ValidTables builds a small sound circuit, a test alters it, and the check either rejects the
 * tables as a whole or repairs them in place by shortening a list. Counts, wire ends and types out
 * of range lead to rejection, while a bad entry inside a list only cuts that list.
 */
#include <functional>

#include "CircuitTestSupport.h"

using circuit_test::CircuitBuilder;
using circuit_test::NewModel;

namespace {

// R between the terminals, C hanging off R's right end: n = 4, m = 3.
CircuitTables ValidTables()
{
    auto model = NewModel();
    CircuitBuilder build(*model);
    // Add hands out slots 3 and 4, the numbers the tests below use directly.
    const std::int32_t r = build.Add(1, 10.0f);
    const std::int32_t c = build.Add(2, 1e-6f);
    build.Wire(1, -r);
    build.Wire(r, -2);
    build.Wire(r, -c);
    // CircuitBuilder sets no terminal types, so they are filled in here; the check rejects a
    // terminal of unknown type.
    model->m_elements[1].type = 90;
    model->m_elements[2].type = 89;
    CircuitTables tables;
    tables.elementCount = model->m_elementCount;
    tables.wireCount = model->m_wireCount;
    tables.elements = model->m_elements;
    tables.wires = model->m_wires;
    return tables;
}

}  // namespace

TEST(CircuitTablesCheck, DamageThatDropsTheCircuit)
{
    // The numeric damages sit just past a limit where there is one: 20 slots over 19, 41 wires
    // over 40, end -5 with n = 4.
    const std::vector<std::pair<const char*, std::function<void(CircuitTables&)>>> damages = {
        {"one element slot", [](CircuitTables& t) { t.elementCount = 1; }},
        {"beyond the editor's 19", [](CircuitTables& t) { t.elementCount = 20; }},
        {"negative wire count", [](CircuitTables& t) { t.wireCount = -1; }},
        {"41 wires", [](CircuitTables& t) { t.wireCount = 41; }},
        {"20 left links", [](CircuitTables& t) { t.elements[3].leftCount = 20; }},
        {"negative right count", [](CircuitTables& t) { t.elements[4].rightCount = -1; }},
        {"wire end 0", [](CircuitTables& t) { t.wires[2].endA = 0; }},
        {"wire end beyond n", [](CircuitTables& t) { t.wires[3].endB = -5; }},
        {"21 wire points", [](CircuitTables& t) { t.wires[1].pointCount = 21; }},
        {"negative wire points", [](CircuitTables& t) { t.wires[1].pointCount = -1; }},
        {"unknown type", [](CircuitTables& t) { t.elements[4].type = 11; }},
        {"terminal of unknown type", [](CircuitTables& t) { t.elements[1].type = 91; }},
    };
    for (const auto& [name, damage] : damages) {
        // Built anew for each damage, so that a rejection has just one possible cause.
        CircuitTables tables = ValidTables();
        damage(tables);
        EXPECT_FALSE(CheckCircuitTables(tables)) << name;
    }
}

TEST(CircuitTablesCheck, ValidCircuitPassesUnchanged)
{
    CircuitTables tables = ValidTables();
    ASSERT_TRUE(CheckCircuitTables(tables));
    // R's right end links to -2 and -4, and neither entry may be cut.
    EXPECT_EQ(tables.elements[3].rightCount, 2);
    tables.wires[5].endA = 99;  // beyond the wire count: not looked at
    // Slots 5 to 19 were never filled by the builder, and such slots must pass.
    tables.elementCount = 19;
    EXPECT_TRUE(CheckCircuitTables(tables));
}

TEST(CircuitTablesCheck, ListsAreCutAtTheirFirstEntryNamingNoEnd)
{
    CircuitTables tables = ValidTables();
    CircuitElement& r = tables.elements[3];
    // The list reads -2, -4, 0, -4: the 0 at entry 3 ends it, and the valid -4 behind it is lost
    // too.
    r.rightCount = 4;
    r.rightLinks[3] = 0;
    r.rightLinks[4] = -4;
    CircuitElement& c = tables.elements[4];
    c.leftCount = 3;
    // 5 is beyond n = 4, so the list 3, 5, 3 keeps only its first entry.
    c.leftLinks[2] = 5;
    c.leftLinks[3] = 3;
    ASSERT_TRUE(CheckCircuitTables(tables));
    EXPECT_EQ(r.rightCount, 2);
    EXPECT_EQ(c.leftCount, 1);
}

// A record whose writer kept only its first 216 bytes has zeros from right link 5 on.
TEST(CircuitTablesCheck, ShortRecordKeepsItsFirstFourRightLinks)
{
    CircuitTables tables = ValidTables();
    // Raised so that -5 and -6 name existing slots; with n = 4 the list would be cut to 2 instead
    // of 4.
    tables.elementCount = 8;
    CircuitElement& r = tables.elements[3];
    r.rightCount = 7;
    r.rightLinks = {0, -2, -4, -5, -6, 0, 0, 0};
    ASSERT_TRUE(CheckCircuitTables(tables));
    EXPECT_EQ(r.rightCount, 4);
}
