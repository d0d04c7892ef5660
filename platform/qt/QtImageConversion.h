#pragma once

#include <QImage>

#include "platform/RgbImage.h"

namespace plat {

// Pictures between Qt and the toolkit-free layer, pixel for pixel.
RgbImage ToRgbImage(const QImage& image);
QImage ToQImage(const RgbImage& image);

}  // namespace plat
