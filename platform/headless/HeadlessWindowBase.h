#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/Window.h"

namespace plat {

// The in-memory window state shared by the headless frame and view. Invalidations and repaints
// are counted, so tests can catch redundant redraws.
template <typename WindowInterface>
class HeadlessWindowBase : public WindowInterface {
public:
    explicit HeadlessWindowBase(const Window* owner = nullptr) : m_owner(owner) {}

    std::string Title() const override { return m_title; }
    void SetTitle(const std::string& title) override { m_title = title; }
    void Invalidate() override
    {
        m_invalid = true;
        ++m_invalidations;
    }
    void Update() override
    {
        if (!m_invalid) {
            return;
        }
        m_invalid = false;
        ++m_paints;
        if (m_paintHandler) {
            m_paintHandler();
        }
    }
    WindowSize ClientSize() const override { return m_clientSize; }
    const Window* Owner() const override { return m_owner; }

    void SetClientSize(WindowSize size) { m_clientSize = size; }
    // Runs at every repaint, as the window's paint handler would.
    void SetPaintHandler(std::function<void()> handler) { m_paintHandler = std::move(handler); }
    bool IsInvalid() const { return m_invalid; }
    int InvalidationCount() const { return m_invalidations; }
    int PaintCount() const { return m_paints; }

private:
    const Window* m_owner;
    std::string m_title;
    WindowSize m_clientSize;
    bool m_invalid = false;
    int m_invalidations = 0;
    int m_paints = 0;
    std::function<void()> m_paintHandler;
};

}  // namespace plat
