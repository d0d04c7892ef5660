/*
 * Stands in for a real frame by storing each setting in a member and handing it back on request;
 * nothing is drawn. The settings are independent of each other: maximizing does not change the
 * outer size, and restoring from minimized does not clear the maximized flag.
 */
#include "platform/headless/HeadlessFrame.h"

namespace plat {

HeadlessFrame::HeadlessFrame(const Window* owner) : HeadlessWindowBase<Frame>(owner) {}

void HeadlessFrame::SetStatusText(int pane, const std::string& text)
{
    m_statusTexts[pane] = text;
}

// Looks the pane up without creating it, so a pane that was never set reads as empty.
std::string HeadlessFrame::StatusText(int pane) const
{
    const auto found = m_statusTexts.find(pane);
    return found == m_statusTexts.end() ? std::string() : found->second;
}

void HeadlessFrame::SetMenu(int menuResourceId)
{
    m_menuId = menuResourceId;
}

int HeadlessFrame::MenuId() const
{
    return m_menuId;
}

// Showing a bar twice still takes only one hide to remove it, and hiding one that is not shown
// does nothing.
void HeadlessFrame::ShowToolBar(int toolBarResourceId, bool shown)
{
    if (shown) {
        m_shownToolBars.insert(toolBarResourceId);
    } else {
        m_shownToolBars.erase(toolBarResourceId);
    }
}

bool HeadlessFrame::IsToolBarShown(int toolBarResourceId) const
{
    return m_shownToolBars.contains(toolBarResourceId);
}

void HeadlessFrame::RefreshCommandStates()
{
    ++m_refreshes;
}

WindowSize HeadlessFrame::OuterSize() const
{
    return m_outerSize;
}

void HeadlessFrame::Resize(WindowSize size)
{
    m_outerSize = size;
}

void HeadlessFrame::ShowMaximized()
{
    m_maximized = true;
}

bool HeadlessFrame::IsMinimized() const
{
    return m_minimized;
}

void HeadlessFrame::RestoreMinimized()
{
    m_minimized = false;
}

void HeadlessFrame::SetMinimized(bool minimized)
{
    m_minimized = minimized;
}

int HeadlessFrame::RefreshCount() const
{
    return m_refreshes;
}

bool HeadlessFrame::IsMaximized() const
{
    return m_maximized;
}

}  // namespace plat
