#pragma once

#include <cstdint>

// Turns a technique id into the help topic of that technique's equations and opens it.
class CEquationHelp {
public:
    std::int32_t m_technique = 0;

    void ShowForTechnique();
    void ShowTopic(int contextId);
    // The help context of a technique's equations; the Equations command's own topic for a
    // technique without one.
    static int ContextIdForTechnique(std::int32_t technique);
};
