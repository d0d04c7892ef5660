#include <random>
#include <sstream>

#include "CircuitTestSupport.h"
#include "TestEnvironment.h"
#include "platform/headless/HeadlessUi.h"

using circuit_test::Connect;
using circuit_test::NewModel;
using circuit_test::Place;
using circuit_test::PreparedContext;

namespace {

// Every wire end and list entry names an end of the table, and every count fits its array.
::testing::AssertionResult TablesConsistent(const CCircuitModel& model)
{
    const std::int32_t n = model.m_elementCount;
    auto names = [n](std::int32_t end) { return end != 0 && std::abs(end) <= n; };
    std::ostringstream fault;
    if (n < 2 || n > 19) fault << "n = " << n << "; ";
    if (model.m_wireCount < 0 || model.m_wireCount > 40) fault << "m = " << model.m_wireCount << "; ";
    if (model.m_hitWireCount < 0 || model.m_hitWireCount > 9) fault << "hits = " << model.m_hitWireCount << "; ";
    for (std::int32_t w = 1; w <= model.m_wireCount && w <= 40; ++w) {
        const CircuitWire& wire = model.m_wires[static_cast<std::size_t>(w)];
        if (!names(wire.endA) || !names(wire.endB)) fault << "wire " << w << " joins " << wire.endA << ", " << wire.endB << "; ";
        if (wire.pointCount < 0 || wire.pointCount > 20) fault << "wire " << w << " has " << wire.pointCount << " points; ";
    }
    for (std::int32_t i = 1; i <= n && i <= 20; ++i) {
        const CircuitElement& element = model.m_elements[static_cast<std::size_t>(i)];
        for (const auto& [count, links] : {std::pair{element.leftCount, &element.leftLinks},
                                           std::pair{element.rightCount, &element.rightLinks}}) {
            if (count < 0 || count > 19) {
                fault << "element " << i << " lists " << count << " ends; ";
                continue;
            }
            for (std::int32_t p = 1; p <= count; ++p) {
                if (!names((*links)[static_cast<std::size_t>(p)])) fault << "element " << i << " lists " << (*links)[static_cast<std::size_t>(p)] << "; ";
            }
        }
    }
    if (fault.str().empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << fault.str();
}

TEST(CircuitEditProperty, RandomEditingKeepsTheTablesConsistent)
{
    std::mt19937 random(20261214);
    auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (int sequence = 0; sequence < 150; ++sequence) {
        auto model = NewModel();
        auto dc = PreparedContext(*model, 900 + pick(0, 600), 500 + pick(0, 400));
        for (int step = 0; step < 80; ++step) {
            dc->Clear();
            TestUi().Reset();
            const std::int32_t n = model->m_elementCount;
            auto anyEnd = [&] { return pick(0, 1) == 0 ? -pick(1, n) : pick(1, n); };
            switch (pick(0, 9)) {
            case 0:
            case 1: {
                if (n >= 19) TestUi().QueueMessageResult(plat::MessageResult::Ok);
                const int commands[] = {6, 7, 8, 9, 10, 31, 32, 33, 34, 35};
                Place(*model, commands[pick(0, 9)], pick(800, 8800), pick(800, 9200));
                break;
            }
            case 2:
            case 3:
            case 4:
                Connect(*model, anyEnd(), anyEnd(), *dc);
                break;
            case 5: {
                if (n >= 19) TestUi().QueueMessageResult(plat::MessageResult::Ok);
                const std::int32_t dropped = Place(*model, 6 + pick(0, 4), pick(800, 8800), 5000 + pick(-300, 300));
                if (dropped == 0) break;
                model->m_activeElement = dropped;
                model->WiresAt(model->m_elements[static_cast<std::size_t>(dropped)].x,
                               model->m_elements[static_cast<std::size_t>(dropped)].y);
                model->SpliceIntoWires(dropped, *dc);
                break;
            }
            case 6:
                model->DeleteElement(pick(2, n + 1));
                break;
            case 7:
                model->DeleteWire(pick(0, model->m_wireCount + 1));
                break;
            case 8:
                model->PruneWires();
                break;
            default:
                model->m_rankMode = pick(1, 4);
                model->ArrangeCircuit();
                model->DrawElements(*dc);
                model->DrawWires(*dc);
                break;
            }
            ASSERT_TRUE(TablesConsistent(*model)) << "sequence " << sequence << ", step " << step;
        }
    }
}

}  // namespace
