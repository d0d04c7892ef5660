#include "plot/XYDataFile.h"

#include "platform/BinaryExchange.h"

namespace {

constexpr std::uint16_t kFirstWideVersion = 13;
constexpr std::size_t kReservedShorts = 5;
constexpr std::size_t kReservedCounts = 10;
constexpr std::size_t kReservedWords = 10;

}  // namespace

bool XYDataFile::Transfer(plat::BinaryExchange& io, std::size_t maxPoints)
{
    io.Exchange(signature);
    io.Exchange(version);
    const bool wide = version >= kFirstWideVersion;
    const auto width = wide ? plat::BinaryExchange::CountWidth::Bits32 : plat::BinaryExchange::CountWidth::Bits16;

    std::int32_t count = static_cast<std::int32_t>(x.size());
    if (wide) {
        io.Exchange(count);
    } else {
        auto narrow = static_cast<std::int16_t>(count);
        io.Exchange(narrow);
        count = narrow;
    }
    if (io.Failed() || count < 0 || static_cast<std::size_t>(count) > maxPoints) return false;
    if (io.IsLoading()) {
        x.assign(static_cast<std::size_t>(count), 0.0f);
        y.assign(static_cast<std::size_t>(count), 0.0f);
    }
    for (std::size_t i = 0; i < x.size() && !io.Failed(); ++i) {
        io.Exchange(x[i]);
        io.Exchange(y[i]);
    }
    for (std::size_t i = 0; i < kTextCount; ++i) {
        const std::size_t limit = io.IsStoring() && i != kEditorText ? kMaxShortTextBytes : kMaxTextBytes;
        io.ExchangeString8(texts[i], limit, width);
    }
    io.Exchange(linearFit);
    io.Skip(kReservedShorts * 2);
    io.Skip(kReservedCounts * (wide ? 4 : 2));
    io.Skip(kReservedWords * 4);
    return !io.Failed();
}
