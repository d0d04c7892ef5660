/*
 * Copies pictures row by row between QImage and RgbImage, dropping any alpha.
 */
#include "platform/qt/QtImageConversion.h"

namespace plat {

RgbImage ToRgbImage(const QImage& image)
{
    // Brings every source format to 32 bits per pixel, without which the scan lines could not be
    // read as QRgb. A null image has no rows, so the loops do nothing.
    const QImage source = image.convertToFormat(QImage::Format_RGB32);
    RgbImage result(source.width(), source.height());
    for (int y = 0; y < source.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            result.SetPixel(x, y, Rgb{static_cast<unsigned char>(qRed(line[x])), static_cast<unsigned char>(qGreen(line[x])),
                                      static_cast<unsigned char>(qBlue(line[x]))});
        }
    }
    return result;
}

QImage ToQImage(const RgbImage& image)
{
    QImage result(image.Width(), image.Height(), QImage::Format_RGB32);
    for (int y = 0; y < image.Height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < image.Width(); ++x) {
            const Rgb pixel = image.Pixel(x, y);
            // qRgb sets alpha to 255: the pixel (1, 2, 3) is stored as 0xff010203.
            line[x] = qRgb(pixel.r, pixel.g, pixel.b);
        }
    }
    return result;
}

}  // namespace plat
