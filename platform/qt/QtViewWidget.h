#pragma once

#include <QEvent>
#include <QImage>
#include <QWidget>

#include <functional>

namespace plat {

// The widget of a view: it only shows the backing image. Input and size changes go to the
// handlers; it never runs the system's painting inside its paint event.
class QtViewWidget : public QWidget {
public:
    std::function<void(QMouseEvent*, QEvent::Type)> onMouse;
    std::function<void(QKeyEvent*, bool down)> onKey;
    std::function<void()> onResize;
    std::function<bool()> onClose;

    explicit QtViewWidget(QWidget* parent = nullptr);

    QImage& Backing() { return m_backing; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Mouse(QMouseEvent* event, QEvent::Type type);

    QImage m_backing;
};

}  // namespace plat
