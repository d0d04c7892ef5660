/*
 * One sequence of calls serves both reading and writing an element record, so their order is
 * itself the file layout.
 */
#include "circuit/CircuitElement.h"

#include "platform/BinaryExchange.h"

void ExchangeCircuitElement(plat::BinaryExchange& io, CircuitElement& element)
{
    io.ExchangeBytes(element.label.data(), element.label.size());
    io.Exchange(element.type);
    io.Exchange(element.x);
    io.Exchange(element.y);
    io.Exchange(element.paramCount);
    for (float& value : element.value) io.Exchange(value);
    io.Exchange(element.freeCount);
    for (std::uint8_t& flag : element.fixed) io.Exchange(flag);
    // The five flags end at offset 57; these three bytes bring lower to 60.
    io.Skip(element.padding.size());
    for (float& bound : element.lower) io.Exchange(bound);
    for (float& bound : element.upper) io.Exchange(bound);
    io.Exchange(element.zRe);
    io.Exchange(element.zIm);
    io.Exchange(element.leftCount);
    // All 20 slots pass whatever leftCount says, keeping the record length constant.
    for (std::int32_t& link : element.leftLinks) io.Exchange(link);
    io.Exchange(element.rightCount);
    for (std::int32_t& link : element.rightLinks) io.Exchange(link);
}
