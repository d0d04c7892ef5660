#pragma once

#include <filesystem>
#include <memory>

#include "platform/DrawContext.h"
#include "platform/RgbImage.h"

namespace plat {

// A picture in memory with a drawing context on it: the backing image of a view, a picture for
// the clipboard or a PNG file. Drawn without anti-aliasing, so overdraw and XOR restore pixels.
class QtImageCanvas {
public:
    QtImageCanvas(int width, int height, Rgb fill = Rgb{255, 255, 255});
    ~QtImageCanvas();
    QtImageCanvas(const QtImageCanvas&) = delete;
    QtImageCanvas& operator=(const QtImageCanvas&) = delete;

    int Width() const;
    int Height() const;
    DrawContext& Context();
    // The picture as drawn so far.
    RgbImage Picture();
    // False when the file cannot be written.
    bool SavePng(const std::filesystem::path& path);
    void CopyToClipboard();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

// The size of the picture on the clipboard; 0 x 0 when it holds none.
Size ClipboardPictureSize();
// Writes a picture as a PNG file; false when it cannot be written.
bool SavePngFile(const RgbImage& picture, const std::filesystem::path& path);

}  // namespace plat
