#pragma once

#include <cstdint>

#include "platform/DrawTypes.h"

namespace plat {

// Anisotropic mapping between logical and device coordinates:
//   device = viewportOrg + (logical - windowOrg) * viewportExt / windowExt
// per axis, computed exactly in integers and rounded to the nearest pixel, halves away from
// zero. A negative extent mirrors the axis (viewport origin at the bottom with extent -H gives
// y up). A fresh mapping is the identity. Zero extents are refused and leave the mapping as it
// was, so no division by zero can happen.
class Mapping {
public:
    Point WindowOrg() const { return windowOrg_; }
    Size WindowExt() const { return windowExt_; }
    Point ViewportOrg() const { return viewportOrg_; }
    Size ViewportExt() const { return viewportExt_; }

    void SetWindowOrg(Point origin) { windowOrg_ = origin; }
    void SetViewportOrg(Point origin) { viewportOrg_ = origin; }
    bool SetWindowExt(Size extent);
    bool SetViewportExt(Size extent);

    Point LogicalToDevice(Point logical) const;
    Point DeviceToLogical(Point device) const;

    // Lengths (no origins); the sign follows the axis direction.
    int LogicalToDeviceX(int length) const;
    int LogicalToDeviceY(int length) const;
    int DeviceToLogicalX(int length) const;
    int DeviceToLogicalY(int length) const;

    // A rectangle's corners mapped and put in order (left <= right, top <= bottom).
    Rect LogicalToDeviceRect(const Rect& logical) const;

    bool operator==(const Mapping&) const = default;

private:
    Point windowOrg_{0, 0};
    Size windowExt_{1, 1};
    Point viewportOrg_{0, 0};
    Size viewportExt_{1, 1};
};

// value * numerator / denominator rounded to nearest, halves away from zero; exact for any int
// inputs. The denominator must not be 0.
int ScaleRounded(std::int64_t value, std::int64_t numerator, std::int64_t denominator);

}  // namespace plat
