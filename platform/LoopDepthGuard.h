#pragma once

namespace plat {

// Marks a long loop (a run, a simulation, a fit, a macro) on the stack for as long as it lives.
class LoopDepthGuard {
public:
    LoopDepthGuard();
    ~LoopDepthGuard();
    LoopDepthGuard(const LoopDepthGuard&) = delete;
    LoopDepthGuard& operator=(const LoopDepthGuard&) = delete;
};

}  // namespace plat
