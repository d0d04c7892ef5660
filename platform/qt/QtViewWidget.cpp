#include "platform/qt/QtViewWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace plat {

QtViewWidget::QtViewWidget(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The read-out holds the mouse while the pointer rests over the plot; a box that opens over the
// window (the toolkit tells the window's widgets that it is blocked), the window going to the back
// or the view being hidden end that hold, else the box would get none of the user's clicks.
bool QtViewWidget::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowBlocked:
    case QEvent::WindowDeactivate:
    case QEvent::Hide:
        if (mouseGrabber() == this)
            releaseMouse();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void QtViewWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!m_backing.isNull())
        painter.drawImage(QPoint(0, 0), m_backing);
}

void QtViewWidget::Mouse(QMouseEvent* event, QEvent::Type type)
{
    if (onMouse)
        onMouse(event, type);
}

void QtViewWidget::mousePressEvent(QMouseEvent* event)
{
    Mouse(event, QEvent::MouseButtonPress);
}

void QtViewWidget::mouseMoveEvent(QMouseEvent* event)
{
    Mouse(event, QEvent::MouseMove);
}

void QtViewWidget::mouseReleaseEvent(QMouseEvent* event)
{
    Mouse(event, QEvent::MouseButtonRelease);
}

void QtViewWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    Mouse(event, QEvent::MouseButtonDblClick);
}

void QtViewWidget::keyPressEvent(QKeyEvent* event)
{
    if (onKey)
        onKey(event, true);
    else
        QWidget::keyPressEvent(event);
}

void QtViewWidget::keyReleaseEvent(QKeyEvent* event)
{
    if (onKey)
        onKey(event, false);
    else
        QWidget::keyReleaseEvent(event);
}

void QtViewWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (onResize)
        onResize();
}

}  // namespace plat
