#pragma once

#include <vector>

#include "platform/UiServices.h"

namespace plat {

// A plain RGB picture, rows top to bottom. Reads and writes outside the picture are ignored
// (a read gives black), so a caller's off-by-one never touches foreign memory.
class RgbImage {
public:
    RgbImage() = default;
    RgbImage(int width, int height, Rgb fill = {});

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return pixels_.empty(); }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    Rgb Pixel(int x, int y) const;
    void SetPixel(int x, int y, Rgb colour);
    const std::vector<Rgb>& Pixels() const { return pixels_; }

    bool operator==(const RgbImage&) const = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Rgb> pixels_;
};

}  // namespace plat
