/*
 * Tell shows a port box at once or queues it in the innermost waiting object, found through
 * g_waiting. The objects form a stack linked by m_outer, so they must end in the reverse order of
 * their creation.
 */
#include "link/HeldPortBoxes.h"

#include "platform/UiServices.h"

namespace {

// The innermost boxes that wait; all calls come from the UI thread.
CHeldPortBoxes* g_waiting = nullptr;

}  // namespace

CHeldPortBoxes::CHeldPortBoxes() : m_outer(g_waiting)
{
    g_waiting = this;
}

CHeldPortBoxes::~CHeldPortBoxes()
{
    if (m_holding) {
        g_waiting = m_outer;
    }
}

void CHeldPortBoxes::Show()
{
    if (!m_holding) {
        return;
    }
    // Step aside before the loop: a Tell made while a box is open then cannot append to m_texts
    // and invalidate the iteration.
    m_holding = false;
    g_waiting = m_outer;
    for (const std::string& text : m_texts) {
        ShowBox(text);
    }
    m_texts.clear();
}

void CHeldPortBoxes::Tell(const std::string& text)
{
    if (g_waiting != nullptr) {
        g_waiting->m_texts.push_back(text);
    } else {
        ShowBox(text);
    }
}

void CHeldPortBoxes::ShowBox(const std::string& text)
{
    plat::Ui().Beep(plat::BeepKind::Default);
    plat::ShowMessage("Error", text, plat::MessageIcon::Warning);
}
