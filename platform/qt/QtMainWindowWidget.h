#pragma once

#include <QMainWindow>

#include <functional>

namespace plat {

// The main window widget: hands dropped files and the close request to its owner.
class QtMainWindowWidget : public QMainWindow {
public:
    std::function<void(const QStringList&)> onDrop;
    std::function<bool()> onClose;
    // A watched child window asks to close; false keeps it open.
    std::function<bool(QObject*)> onChildClose;
    // A middle click on a watched tab bar, at a point of it.
    std::function<void(QObject*, QPoint)> onMiddleClick;
    // The window became the active one, its children told.
    std::function<void()> onWindowActivated;

    // What pane 0 shows while no prompt of a menu or button is shown.
    QString idleText;

    QtMainWindowWidget();

protected:
    bool event(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace plat
