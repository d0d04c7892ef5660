#include "tests/instrument/Readings.h"

#include "tests/instrument/FrontEnd.h"

namespace Readings {

void AppendLittleEndian(std::vector<std::uint8_t>& out, std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

void AppendCurrent(std::vector<std::uint8_t>& out, double amperes, int range, std::uint64_t samples, int bytes)
{
    AppendLittleEndian(out, samples * FrontEnd::CurrentCode(amperes, range), bytes);
}

double CollectorCurrent(double amperes)
{
    return -kCollectionEfficiency * amperes;
}

}  // namespace Readings
