/*
 * Turns Qt events into calls of the callbacks the window's owner sets. The window's own events
 * arrive through the overridden handlers, those of watched children through eventFilter. An empty
 * callback is skipped; a close request, for one, is then accepted.
 */
#include "platform/qt/QtMainWindowWidget.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QUrl>

namespace plat {

QtMainWindowWidget::QtMainWindowWidget()
{
    setAcceptDrops(true);
}

bool QtMainWindowWidget::event(QEvent* event)
{
    // A prompt ends (the pointer left the item, the menu closed): the idle text again.
    if (event->type() == QEvent::StatusTip && static_cast<QStatusTipEvent*>(event)->tip().isEmpty()) {
        // Returning here keeps QMainWindow from handling the empty tip itself, which would clear
        // the status bar.
        statusBar()->showMessage(idleText);
        return true;
    }
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::WindowActivate && onWindowActivated)
        onWindowActivated();
    return handled;
}

void QtMainWindowWidget::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void QtMainWindowWidget::dropEvent(QDropEvent* event)
{
    // dragEnterEvent lets in URLs of any kind; here only local files are kept, and a drop without
    // one calls nothing.
    QStringList files;
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile())
            files << url.toLocalFile();
    }
    if (!files.isEmpty() && onDrop) {
        event->acceptProposedAction();
        onDrop(files);
    }
}

void QtMainWindowWidget::closeEvent(QCloseEvent* event)
{
    if (onClose && !onClose())
        event->ignore();
    else
        event->accept();
}

bool QtMainWindowWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Close && onChildClose && !onChildClose(watched)) {
        event->ignore();
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease && onMiddleClick) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The release is consumed, and the point passed on is in the watched widget's own
        // coordinates.
        if (mouse->button() == Qt::MiddleButton) {
            onMiddleClick(watched, mouse->position().toPoint());
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace plat
