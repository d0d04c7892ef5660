#pragma once

#include "platform/DrawTypes.h"

class MainFrameHost;

namespace plat {
class Frame;
}

// The logic of a document window: opened maximised, refuses to close while a run, a fit or
// another long loop needs its document, and publishes its client size for the live drawing.
class CChildFrame {
public:
    // `window` is the document window; `host` reaches the main window's command routing.
    CChildFrame(plat::Frame& window, MainFrameHost& host);

    void PreCreateWindow();
    // A close request; true when the window may close by the usual rule.
    bool OnClose();
    void OnSize(int width, int height);

    const plat::Rect& ClientRect() const { return m_clientRect; }

private:
    void WarnCloseRefused();

    plat::Frame& m_window;
    MainFrameHost& m_host;
    plat::Rect m_clientRect;
};
