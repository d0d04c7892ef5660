/*
 * Converts points and lengths between logical and device coordinates with integer ratios of the
 * two extents. Points are taken relative to one origin, scaled by ScaleExact and added to the
 * other origin; lengths go through ScaleRounded and skip the origins. Results outside the range of
 * int are clamped to its ends, and only after the last addition.
 */
#include "platform/Mapping.h"

#include <algorithm>
#include <limits>

namespace plat {

namespace {

int ClampToInt(__int128 value)
{
    return static_cast<int>(std::clamp<__int128>(value, std::numeric_limits<int>::min(),
                                                 std::numeric_limits<int>::max()));
}

// value * numerator / denominator to nearest, halves away from zero, without any overflow.
std::int64_t ScaleExact64(std::int64_t value, std::int64_t numerator, std::int64_t denominator)
{
    // The caller keeps each factor below 2^30 in size, so the product stays below 2^60 and
    // doubling it further down still fits.
    std::int64_t product = value * numerator;
    // Moves the sign to the product, since the rounding needs a positive denominator.
    if (denominator < 0) {
        product = -product;
        denominator = -denominator;
    }
    const std::int64_t magnitude = product >= 0 ? product : -product;
    // Adding half the denominator before a truncating division rounds to nearest: 7 / 2 gives (14
    // + 2) / 4 = 4. Working on the magnitude makes -7 / 2 give -4 in the same way.
    const std::int64_t rounded = (2 * magnitude + denominator) / (2 * denominator);
    return product >= 0 ? rounded : -rounded;
}

__int128 ScaleExact(__int128 value, __int128 numerator, __int128 denominator)
{
    // Every curve point passes here: stay in 64 bits whenever the product cannot overflow.
    constexpr __int128 kSmall = std::int64_t{1} << 30;
    if (value > -kSmall && value < kSmall && numerator > -kSmall && numerator < kSmall &&
        denominator > -kSmall && denominator < kSmall)
        return ScaleExact64(static_cast<std::int64_t>(value), static_cast<std::int64_t>(numerator),
                            static_cast<std::int64_t>(denominator));
    // The difference of two ints times an extent can reach about 2^63, too much for 64 bits but
    // far within 128.
    __int128 product = value * numerator;
    if (denominator < 0) {
        product = -product;
        denominator = -denominator;
    }
    const __int128 magnitude = product >= 0 ? product : -product;
    const __int128 rounded = (2 * magnitude + denominator) / (2 * denominator);
    return product >= 0 ? rounded : -rounded;
}

}  // namespace

int ScaleRounded(std::int64_t value, std::int64_t numerator, std::int64_t denominator)
{
    return ClampToInt(ScaleExact(value, numerator, denominator));
}

bool Mapping::SetWindowExt(Size extent)
{
    // Both extents act as divisors, one in each direction, so neither may have a zero on either
    // axis.
    if (extent.cx == 0 || extent.cy == 0)
        return false;
    windowExt_ = extent;
    return true;
}

bool Mapping::SetViewportExt(Size extent)
{
    if (extent.cx == 0 || extent.cy == 0)
        return false;
    viewportExt_ = extent;
    return true;
}

// A mirrored axis flips the sign: with window extent 100 and viewport extent -50, length 10
// becomes -5.
int Mapping::LogicalToDeviceX(int length) const
{
    return ScaleRounded(length, viewportExt_.cx, windowExt_.cx);
}

int Mapping::LogicalToDeviceY(int length) const
{
    return ScaleRounded(length, viewportExt_.cy, windowExt_.cy);
}

int Mapping::DeviceToLogicalX(int length) const
{
    return ScaleRounded(length, windowExt_.cx, viewportExt_.cx);
}

int Mapping::DeviceToLogicalY(int length) const
{
    return ScaleRounded(length, windowExt_.cy, viewportExt_.cy);
}

Point Mapping::LogicalToDevice(Point logical) const
{
    // Widened before subtracting, because the difference of two ints may not fit in an int.
    const std::int64_t dx = std::int64_t{logical.x} - windowOrg_.x;
    const std::int64_t dy = std::int64_t{logical.y} - windowOrg_.y;
    // Window extent 100, viewport origin 400 and viewport extent -400 take logical 25 to 400 + 25
    // * -400 / 100 = 300.
    return {ClampToInt(__int128{viewportOrg_.x} + ScaleExact(dx, viewportExt_.cx, windowExt_.cx)),
            ClampToInt(__int128{viewportOrg_.y} + ScaleExact(dy, viewportExt_.cy, windowExt_.cy))};
}

// Swaps the roles of window and viewport. Rounding can keep a round trip from returning the same
// point when one device pixel covers several logical units.
Point Mapping::DeviceToLogical(Point device) const
{
    const std::int64_t dx = std::int64_t{device.x} - viewportOrg_.x;
    const std::int64_t dy = std::int64_t{device.y} - viewportOrg_.y;
    return {ClampToInt(__int128{windowOrg_.x} + ScaleExact(dx, windowExt_.cx, viewportExt_.cx)),
            ClampToInt(__int128{windowOrg_.y} + ScaleExact(dy, windowExt_.cy, viewportExt_.cy))};
}

Rect Mapping::LogicalToDeviceRect(const Rect& logical) const
{
    const Point a = LogicalToDevice({logical.left, logical.top});
    const Point b = LogicalToDevice({logical.right, logical.bottom});
    // A negative extent swaps the mapped edges: logical 0 and 25 in the example above become 400
    // and 300, so the smaller one must be chosen as left or top.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

}  // namespace plat
