#pragma once

#include <utility>

namespace plat {

// Runs `action` when the scope ends, however it ends, an exception included: state that must be
// set back on every road out of a function.
template <typename Action>
class ScopeExit {
public:
    explicit ScopeExit(Action action) : m_action(std::move(action)) {}
    ~ScopeExit() { m_action(); }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

private:
    Action m_action;
};

}  // namespace plat
