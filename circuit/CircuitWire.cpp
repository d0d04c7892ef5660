/*
 * Runs a wire record's fields through the exchange in declaration order, all 21 points whatever
 * pointCount says.
 */
#include "circuit/CircuitWire.h"

#include "platform/BinaryExchange.h"

void ExchangeCircuitWire(plat::BinaryExchange& io, CircuitWire& wire)
{
    io.Exchange(wire.endA);
    io.Exchange(wire.endB);
    io.Exchange(wire.pointCount);
    for (CircuitPoint& point : wire.points) {
        io.Exchange(point.x);
        io.Exchange(point.y);
    }
}
