#include "platform/RgbImage.h"

#include <cstddef>

namespace plat {

RgbImage::RgbImage(int width, int height, Rgb fill)
{
    if (width <= 0 || height <= 0)
        return;
    width_ = width;
    height_ = height;
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
}

Rgb RgbImage::Pixel(int x, int y) const
{
    if (!Contains(x, y))
        return {};
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

void RgbImage::SetPixel(int x, int y, Rgb colour)
{
    if (!Contains(x, y))
        return;
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] = colour;
}

}  // namespace plat
