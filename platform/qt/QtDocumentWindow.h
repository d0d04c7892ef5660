#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/DrawContext.h"
#include "platform/Frame.h"
#include "platform/RgbImage.h"
#include "platform/View.h"
#include "platform/ViewSurface.h"
#include "platform/qt/QtWidgetHolder.h"

class QImage;
class QKeyEvent;
class QMouseEvent;

namespace plat {

enum class MouseAction { Press, Move, Release, DoubleClick };
enum class MouseButton { None, Left, Right, Middle };

// A mouse event in the view's client coordinates (pixels).
struct MouseInput {
    MouseAction action = MouseAction::Move;
    MouseButton button = MouseButton::None;  // the button that changed; None for moves
    Point at;
    bool leftDown = false;
    bool rightDown = false;
    bool shift = false;
    bool control = false;
};

// The PC scan codes of the keys the system code answers: Escape and the arrow keys and Delete.
inline constexpr int kScanEscape = 1;
inline constexpr int kScanUp = 72;
inline constexpr int kScanLeft = 75;
inline constexpr int kScanRight = 77;
inline constexpr int kScanDown = 80;
inline constexpr int kScanDelete = 83;

// A document's window in the main window's tabs: a view that shows its backing image. The
// system's paint handler runs from a posted event of the message pump, drawing into that image
// through the QPainter context; so it may pump, open boxes and run long loops safely.
class QtDocumentWindow : public View, public ViewSurface, public QtWidgetHolder {
public:
    struct Handlers {
        std::function<void(DrawContext&)> paint;
        std::function<void(const MouseInput&)> mouse;
        std::function<void(int scanCode, bool down)> key;
        // The context-menu key.
        std::function<void()> menuKey;
        std::function<void(WindowSize)> resized;
        // The close box: false keeps the window open.
        std::function<bool()> canClose;
    };

    // Made by the main window.
    QtDocumentWindow(Frame* parentFrame, QWidget* viewWidget, QWidget* frameWidget);
    ~QtDocumentWindow() override;
    QtDocumentWindow(const QtDocumentWindow&) = delete;
    QtDocumentWindow& operator=(const QtDocumentWindow&) = delete;

    void SetHandlers(Handlers handlers);

    std::string Title() const override;
    void SetTitle(const std::string& title) override;
    // Posts a repaint into the backing image; several invalidations before it runs make one.
    void Invalidate() override;
    // Repaints into the backing image now if something was invalidated.
    void Update() override;
    WindowSize ClientSize() const override;
    // The top-left corner of the client area on the screen.
    Point ScreenOrigin() const;
    const Window* Owner() const override;
    Frame* ParentFrame() const override;
    QWidget* Widget() const override;

    // The backing image between paints (none while the paint handler draws into it); the widget
    // shows what was drawn when the drawing ends.
    std::unique_ptr<ControlDrawing> DrawOnClient() override;
    // Mouse capture: moves and the release reach the view even outside it. Never while a modal box
    // is up, and it ends when one opens or the window goes to the back: the box must have the mouse.
    bool SetCapture(bool captured) override;
    bool HasCapture() const override;
    // The backing image as shown.
    RgbImage Picture() const;
    int PaintCount() const { return m_paints; }
    // How often a paint showed its picture before it ended (DrawContext::Present).
    int PresentCount() const { return m_presents; }
    // Asks the close handler; true when there is none.
    bool CanClose() const;

private:
    void Repaint();
    // Runs the paint handler on the picture; the widget, if any, shows the progress.
    void PaintInto(QImage& picture, QWidget* shownIn);
    void Resized();
    void Mouse(QMouseEvent* event, int type);
    void Key(QKeyEvent* event, bool down);

    Frame* m_parentFrame;
    QWidget* m_frameWidget;
    QWidget* m_viewWidget;
    Handlers m_handlers;
    bool m_invalid = false;
    bool m_posted = false;
    bool m_painting = false;  // the handler draws into the backing image
    int m_paints = 0;
    int m_presents = 0;
};

}  // namespace plat
