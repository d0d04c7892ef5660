#pragma once

#include <string>

#include "platform/CommandTable.h"

class CIzDoc;

namespace plat {
class CommandTable;
class Frame;
}

// What the main frame's logic needs of the window layer: the main window itself and the
// multiple-document operations that only the toolkit can do. The Qt program implements it.
class MainFrameHost {
public:
    virtual ~MainFrameHost() = default;

    virtual plat::Frame& Window() = 0;
    // The command table the bars were built from.
    virtual const plat::CommandTable& Commands() const = 0;
    // Routes a command as if the main window had received it (active document, frame, app).
    virtual void SendCommand(plat::CommandId command) = 0;
    // Sends a command to every document window, each to its own document.
    virtual void SendCommandToAllDocuments(plat::CommandId command) = 0;
    // The title of the document's windows.
    virtual void SetDocumentTitle(CIzDoc& document, const std::string& title) = 0;
    // Closes every document as an ordinary close: each asks about its unsaved data itself and
    // may refuse.
    virtual void CloseAllDocuments() = 0;
    // Closes and destroys the main window (print previews forgotten first).
    virtual void DestroyFrame() = 0;
    // Activates the next (or previous) document window relative to the active one.
    virtual void ActivateNextDocument(bool forward) = 0;
    virtual void MaximizeActiveDocument() = 0;
    // Rearranging tool-bar buttons by dragging with Alt held.
    virtual void SetQuickCustomize(bool on) = 0;
    // The tool-bar customisation: the user shows or hides the main tool bar's buttons, or resets
    // the bar.
    virtual void ShowCustomizeDialog() = 0;
    // The modal Window List dialog over the frame.
    virtual void RunWindowList() = 0;
};
