/*
 * Draws into a picture in memory and hands it out as an RgbImage, a PNG file or a clipboard image.
 * Impl holds the image with its painter and context for the canvas's whole life. Each way out
 * flushes the context first, so that the result includes the drawing done so far.
 */
#include "platform/qt/QtImageCanvas.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>

#include <algorithm>

#include "platform/qt/QPainterDrawContext.h"
#include "platform/qt/QtImageConversion.h"

namespace plat {

struct QtImageCanvas::Impl {
    // Member order matters: Begin fills the image before the painter opens on it, and the context
    // needs both. Sizes below 1 are raised because Qt cannot paint on a null image: 0 x 20 gives 1
    // x 20.
    Impl(int width, int height, Rgb fill)
        : image(std::max(1, width), std::max(1, height), QImage::Format_RGB32), painter(&Begin(image, fill)),
          context(painter, QPainterDrawContext::CapsOf(image, false))
    {
    }

    static QImage& Begin(QImage& image, Rgb fill)
    {
        image.fill(QColor(fill.r, fill.g, fill.b));
        return image;
    }

    QImage image;
    QPainter painter;
    QPainterDrawContext context;
};

QtImageCanvas::QtImageCanvas(int width, int height, Rgb fill) : m_impl(std::make_unique<Impl>(width, height, fill)) {}

QtImageCanvas::~QtImageCanvas()
{
    m_impl->context.Flush();
}

int QtImageCanvas::Width() const
{
    return m_impl->image.width();
}

int QtImageCanvas::Height() const
{
    return m_impl->image.height();
}

DrawContext& QtImageCanvas::Context()
{
    return m_impl->context;
}

RgbImage QtImageCanvas::Picture()
{
    m_impl->context.Flush();
    return ToRgbImage(m_impl->image);
}

bool QtImageCanvas::SavePng(const std::filesystem::path& path)
{
    m_impl->context.Flush();
    return m_impl->image.save(QString::fromStdString(path.string()), "PNG");
}

void QtImageCanvas::CopyToClipboard()
{
    m_impl->context.Flush();
    // A deep copy, so drawing that continues on the canvas does not touch the clipboard's picture.
    QGuiApplication::clipboard()->setImage(m_impl->image.copy());
}

Size ClipboardPictureSize()
{
    const QImage image = QGuiApplication::clipboard()->image();
    return image.isNull() ? Size{} : Size{image.width(), image.height()};
}

bool SavePngFile(const RgbImage& picture, const std::filesystem::path& path)
{
    return ToQImage(picture).save(QString::fromStdString(path.string()), "PNG");
}

}  // namespace plat
