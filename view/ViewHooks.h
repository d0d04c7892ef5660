#pragma once

#include <functional>
#include <string>

#include "platform/DrawContext.h"
#include "platform/PopupMenu.h"
#include "platform/Window.h"

class CIzDoc;

// What the view's paint hands to other subsystems: the long operations that run inside a paint on
// its drawing context, the circuit editor that owns the view while it is shown, and the frame's
// services. Each subsystem installs its entries at start-up; an entry left empty does nothing.
struct ViewHooks {
    // Has every view of the document repaint (each view's Invalidate).
    std::function<void(CIzDoc&)> updateAllViews;
    // The main frame's bar refresh (its command 32992); clears g_barRefreshPending.
    std::function<void()> refreshBars;

    // Run, simulation and fit, each synchronous on the paint's context while pumping messages.
    std::function<void(CIzDoc&, plat::DrawContext&)> runExperiment;
    std::function<void(CIzDoc&, plat::DrawContext&)> runCvSimulation;
    std::function<void(CIzDoc&, plat::DrawContext&)> runCvFitting;
    std::function<void(CIzDoc&, plat::DrawContext&)> editSimMechanism;
    std::function<void(CIzDoc&, plat::DrawContext&)> drawFitWindowMarks;
    std::function<void(CIzDoc&, plat::DrawContext&, int refresh)> drawElapsedTime;

    // The impedance circuit editor: the mechanism command, its drawing with the view's window
    // rectangle and printing flag, and the hand-over of its results to the document.
    std::function<void(CIzDoc&)> onSimMechanism;
    std::function<void(CIzDoc&, plat::DrawContext&, const plat::Rect& window, int printing)> drawCircuitEditor;
    std::function<void(CIzDoc&)> takeCircuitResults;

    // The main window's drawing area between its tool bar and status bar: its size in pixels, and
    // its picture put on the clipboard (false when no picture could be made).
    std::function<plat::WindowSize()> mainDrawingAreaSize;
    std::function<bool()> copyMainDrawingArea;
    // A pop-up menu of the main frame at a screen point, tracking the right button; its update
    // handlers decide the items' states and its command goes through the frame's routing.
    std::function<void(const plat::PopupMenu&, plat::Point screen)> trackPopupMenu;
    // A message in the status bar until the next prompt takes its place.
    std::function<void(const std::string&)> showStatusMessage;
};

extern ViewHooks g_viewHooks;

void ResetViewHooks();
