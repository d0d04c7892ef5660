/*
 * Keeps one holder pointer for the whole program; m_taken records whether this scope set it, so
 * the end of a refused scope cannot free another's hold.
 */
#include "link/LinkHold.h"

namespace {

const CComPort* g_linkHolder = nullptr;

}  // namespace

CLinkHold::CLinkHold(const CComPort& holder) : m_taken(g_linkHolder == nullptr)
{
    if (m_taken) {
        g_linkHolder = &holder;
    }
}

CLinkHold::~CLinkHold()
{
    if (m_taken) {
        g_linkHolder = nullptr;
    }
}

bool CLinkHold::Refuses(const CComPort* user)
{
    return g_linkHolder != nullptr && g_linkHolder != user;
}
