/*
 * Turns a view widget's Qt events into calls of the window's handlers and keeps the picture the
 * widget shows. Invalidate marks that picture stale and posts one Update to the message pump;
 * Update leads to Repaint, which runs the paint handler on the backing image and then has the
 * widget show it. Mouse, key and resize events come in through callbacks that the constructor
 * installs and the destructor removes. m_invalid and m_posted merge repeated requests, while
 * m_painting keeps nested paints and DrawOnClient off an image in use.
 */
#include "platform/qt/QtDocumentWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <array>
#include <utility>

#include "platform/MessagePump.h"
#include "platform/qt/QPainterDrawContext.h"
#include "platform/qt/QtImageConversion.h"
#include "platform/qt/QtPumpBackend.h"
#include "platform/qt/QtViewWidget.h"

namespace plat {

namespace {

constexpr int kProgressMilliseconds = 50;

MouseButton ButtonOf(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return MouseButton::Left;
    case Qt::RightButton:
        return MouseButton::Right;
    case Qt::MiddleButton:
        return MouseButton::Middle;
    default:
        return MouseButton::None;
    }
}

// Keys outside the table give 0, which Key treats as not handled: Qt::Key_Up gives 72, Qt::Key_A
// gives 0.
int ScanCodeOf(int qtKey)
{
    static constexpr std::array<std::pair<int, int>, 6> kScanCodes{{
        {Qt::Key_Escape, kScanEscape},
        {Qt::Key_Up, kScanUp},
        {Qt::Key_Left, kScanLeft},
        {Qt::Key_Right, kScanRight},
        {Qt::Key_Down, kScanDown},
        {Qt::Key_Delete, kScanDelete},
    }};
    for (const auto& [key, scan] : kScanCodes) {
        if (key == qtKey)
            return scan;
    }
    return 0;
}

QtViewWidget& ViewWidgetOf(QWidget* widget)
{
    return *static_cast<QtViewWidget*>(widget);
}

}  // namespace

QtDocumentWindow::QtDocumentWindow(Frame* parentFrame, QWidget* viewWidget, QWidget* frameWidget)
    : m_parentFrame(parentFrame), m_frameWidget(frameWidget), m_viewWidget(viewWidget)
{
    QtViewWidget& view = ViewWidgetOf(m_viewWidget);
    view.onMouse = [this](QMouseEvent* event, QEvent::Type type) { Mouse(event, static_cast<int>(type)); };
    view.onKey = [this](QKeyEvent* event, bool down) { Key(event, down); };
    view.onResize = [this] { Resized(); };
}

QtDocumentWindow::~QtDocumentWindow()
{
    // The update posted by Invalidate captures this and is posted with it as the tag, so the same
    // pointer tells the pump which work to drop.
    Pump().Forget(this);
    // A grab must not outlive its widget: the toolkit would go on sending the mouse to it.
    if (QWidget::mouseGrabber() == m_viewWidget)
        m_viewWidget->releaseMouse();
    // The widget is not deleted here and its callbacks capture this, so they are emptied lest a
    // later event reach a destroyed window.
    QtViewWidget& view = ViewWidgetOf(m_viewWidget);
    view.onMouse = nullptr;
    view.onKey = nullptr;
    view.onResize = nullptr;
}

void QtDocumentWindow::SetHandlers(Handlers handlers)
{
    m_handlers = std::move(handlers);
}

std::string QtDocumentWindow::Title() const
{
    return m_frameWidget->windowTitle().toStdString();
}

void QtDocumentWindow::SetTitle(const std::string& title)
{
    m_frameWidget->setWindowTitle(QString::fromStdString(title));
}

void QtDocumentWindow::Invalidate()
{
    m_invalid = true;
    if (m_posted)
        return;
    m_posted = true;
    Pump().Post(
        [this] {
            // Cleared before Update so that an Invalidate from inside the paint handler can post
            // again.
            m_posted = false;
            Update();
        },
        this);
}

void QtDocumentWindow::Update()
{
    if (!m_invalid)
        return;
    // Cleared before painting, so an invalidation made by the handler is not lost. After a direct
    // Update, the posted one finds the flag false and does nothing.
    m_invalid = false;
    Repaint();
}

void QtDocumentWindow::Repaint()
{
    // At least 1 x 1, since a QImage without width or height is null and cannot be painted on: 0 x
    // 300 becomes 1 x 300.
    const QSize size = m_viewWidget->size().expandedTo(QSize(1, 1));
    ++m_paints;
    if (m_painting) {
        // A paint that comes while a long operation draws inside the paint handler still reaches
        // the handler (which hands it to the operation), but on a picture of its own: the backing
        // image stays the operation's until it returns.
        QImage scratch(size, QImage::Format_RGB32);
        scratch.fill(Qt::white);
        PaintInto(scratch, nullptr);
        return;
    }
    QImage& backing = ViewWidgetOf(m_viewWidget).Backing();
    if (backing.size() != size)
        backing = QImage(size, QImage::Format_RGB32);
    backing.fill(Qt::white);
    m_painting = true;
    PaintInto(backing, m_viewWidget);
    m_painting = false;
    m_viewWidget->update();
}

void QtDocumentWindow::PaintInto(QImage& picture, QWidget* shownIn)
{
    if (!m_handlers.paint)
        return;
    QPainter painter(&picture);
    QPainterDrawContext dc(painter, QPainterDrawContext::CapsOf(picture, false));
    // A run or a simulation draws for a long time inside the handler while it pumps: the widget
    // shows what is drawn so far every so often.
    QTimer showProgress;
    if (shownIn != nullptr) {
        // The timer fires only while the handler lets Qt process events. Here update merely
        // schedules the widget's paint, whereas the presenter's repaint below paints at once,
        // without going back to the event loop.
        QObject::connect(&showProgress, &QTimer::timeout, shownIn, [shownIn, &dc] {
            dc.Flush();
            shownIn->update();
        });
        showProgress.start(kProgressMilliseconds);
        // Messages that hold the picture for a while show it without letting input in.
        dc.SetPresenter([this, shownIn] {
            ++m_presents;
            shownIn->repaint();
        });
    }
    m_handlers.paint(dc);
    dc.Flush();
}

WindowSize QtDocumentWindow::ClientSize() const
{
    return {m_viewWidget->width(), m_viewWidget->height()};
}

const Window* QtDocumentWindow::Owner() const
{
    return m_parentFrame;
}

Frame* QtDocumentWindow::ParentFrame() const
{
    return m_parentFrame;
}

QWidget* QtDocumentWindow::Widget() const
{
    return m_viewWidget;
}

namespace {

// The painter comes before the context in member order because the context is built on it. The
// destructor flushes while the painter is still active, ends it, and only then schedules the
// widget's paint.
class BackingDrawing : public ControlDrawing {
public:
    BackingDrawing(QImage& backing, QWidget& shownIn)
        : m_shownIn(shownIn), m_painter(&backing), m_context(m_painter, QPainterDrawContext::CapsOf(backing, false)),
          m_size{backing.width(), backing.height()}
    {
    }
    ~BackingDrawing() override
    {
        m_context.Flush();
        m_painter.end();
        m_shownIn.update();
    }
    BackingDrawing(const BackingDrawing&) = delete;
    BackingDrawing& operator=(const BackingDrawing&) = delete;

    DrawContext& Context() override { return m_context; }
    Size ClientSize() const override { return m_size; }

private:
    QWidget& m_shownIn;
    QPainter m_painter;
    QPainterDrawContext m_context;
    Size m_size;
};

}  // namespace

std::unique_ptr<ControlDrawing> QtDocumentWindow::DrawOnClient()
{
    QImage& backing = ViewWidgetOf(m_viewWidget).Backing();
    // Qt allows one active painter per image, so nothing is handed out while the paint handler
    // draws; a null image cannot be painted on at all.
    if (m_painting || backing.isNull())
        return nullptr;
    return std::make_unique<BackingDrawing>(backing, *m_viewWidget);
}

bool QtDocumentWindow::SetCapture(bool captured)
{
    // A refused request also drops a grab already held: SetCapture(true) with a modal box up
    // releases the mouse and returns false.
    if (captured && QApplication::activeModalWidget() == nullptr && m_viewWidget->isVisible())
        m_viewWidget->grabMouse();
    else if (HasCapture())
        m_viewWidget->releaseMouse();
    return HasCapture();
}

bool QtDocumentWindow::HasCapture() const
{
    return QWidget::mouseGrabber() == m_viewWidget;
}

RgbImage QtDocumentWindow::Picture() const
{
    return ToRgbImage(ViewWidgetOf(m_viewWidget).Backing());
}

bool QtDocumentWindow::CanClose() const
{
    return !m_handlers.canClose || m_handlers.canClose();
}

Point QtDocumentWindow::ScreenOrigin() const
{
    const QPoint origin = m_viewWidget->mapToGlobal(QPoint(0, 0));
    return {origin.x(), origin.y()};
}

void QtDocumentWindow::Resized()
{
    if (m_handlers.resized) {
        const QtPumpBackend::ToolkitDispatch dispatch;
        m_handlers.resized(ClientSize());
    }
    Invalidate();
}

void QtDocumentWindow::Mouse(QMouseEvent* event, int type)
{
    if (!m_handlers.mouse)
        return;
    MouseInput input;
    switch (static_cast<QEvent::Type>(type)) {
    case QEvent::MouseButtonPress:
        input.action = MouseAction::Press;
        break;
    case QEvent::MouseButtonRelease:
        input.action = MouseAction::Release;
        break;
    case QEvent::MouseButtonDblClick:
        input.action = MouseAction::DoubleClick;
        break;
    default:
        input.action = MouseAction::Move;
        break;
    }
    input.button = ButtonOf(event->button());
    const QPoint at = event->position().toPoint();
    input.at = {at.x(), at.y()};
    // buttons() is the state after the event, button() the one that changed: releasing the left
    // button gives button Left with leftDown false. A move has no changed button and gives None.
    input.leftDown = (event->buttons() & Qt::LeftButton) != 0;
    input.rightDown = (event->buttons() & Qt::RightButton) != 0;
    input.shift = (event->modifiers() & Qt::ShiftModifier) != 0;
    input.control = (event->modifiers() & Qt::ControlModifier) != 0;
    m_handlers.mouse(input);
}

void QtDocumentWindow::Key(QKeyEvent* event, bool down)
{
    // With a menuKey handler both press and release are consumed, but only the press calls it.
    // Without one the key goes on to the table, gets 0 and is ignored, which lets Qt offer the
    // event to the parent widget.
    if (event->key() == Qt::Key_Menu && m_handlers.menuKey) {
        if (down)
            m_handlers.menuKey();
        return;
    }
    const int scan = ScanCodeOf(event->key());
    if (scan == 0 || !m_handlers.key) {
        event->ignore();
        return;
    }
    m_handlers.key(scan, down);
}

}  // namespace plat
