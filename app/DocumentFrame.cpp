/*
 * Presents one document tab as a frame by splitting the calls between two objects. Title,
 * redrawing and size go to the tab's view, while menu, tool bars, status panes and command states
 * go to the shared main frame. Both are kept as references and not owned, so they must outlive
 * this object.
 */
#include "app/DocumentFrame.h"

#include "platform/View.h"

DocumentFrame::DocumentFrame(plat::View& view, plat::Frame& mainFrame) : m_view(view), m_mainFrame(mainFrame) {}

std::string DocumentFrame::Title() const
{
    return m_view.Title();
}

void DocumentFrame::SetTitle(const std::string& title)
{
    m_view.SetTitle(title);
}

void DocumentFrame::Invalidate()
{
    m_view.Invalidate();
}

void DocumentFrame::Update()
{
    m_view.Update();
}

plat::WindowSize DocumentFrame::ClientSize() const
{
    return m_view.ClientSize();
}

const plat::Window* DocumentFrame::Owner() const
{
    return &m_mainFrame;
}

void DocumentFrame::SetStatusText(int pane, const std::string& text)
{
    m_mainFrame.SetStatusText(pane, text);
}

std::string DocumentFrame::StatusText(int pane) const
{
    return m_mainFrame.StatusText(pane);
}

// The menu belongs to the main window, so a change made through one tab shows for the other tabs
// as well.
void DocumentFrame::SetMenu(int menuResourceId)
{
    m_mainFrame.SetMenu(menuResourceId);
}

int DocumentFrame::MenuId() const
{
    return m_mainFrame.MenuId();
}

void DocumentFrame::ShowToolBar(int toolBarResourceId, bool shown)
{
    m_mainFrame.ShowToolBar(toolBarResourceId, shown);
}

bool DocumentFrame::IsToolBarShown(int toolBarResourceId) const
{
    return m_mainFrame.IsToolBarShown(toolBarResourceId);
}

void DocumentFrame::RefreshCommandStates()
{
    m_mainFrame.RefreshCommandStates();
}

// A tab has no border of its own to add, so outer and client size are the same.
plat::WindowSize DocumentFrame::OuterSize() const
{
    return m_view.ClientSize();
}

// Sizing, maximising and restoring are accepted and ignored, so frame logic can call them on a tab
// without a special case.
void DocumentFrame::Resize(plat::WindowSize /*size*/) {}

void DocumentFrame::ShowMaximized() {}

bool DocumentFrame::IsMinimized() const
{
    return false;
}

void DocumentFrame::RestoreMinimized() {}
