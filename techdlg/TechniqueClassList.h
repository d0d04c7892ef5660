#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "platform/Dialog.h"
#include "techdlg/TechniqueTableFacts.h"

// The technique dialog classes as entries of one list, each with what its tables say, so that the
// checks over every table, the random-text and layout checks and the dialog opener of the tests
// reach every class the same way. A family adds its classes to TechniqueClasses().

// The families of technique dialogs, by the techniques they set up.
enum class TechniqueFamily {
    SupportedSeries,      // every technique of the supported series
    SweepAndAc,           // other series: sweep, staircase, Tafel, A.C., hydrodynamic and sweep-step
    Pulse,                // other series: pulse voltammetries, pulse amperometries and stripping
    StepTimeBaseAndProbe, // other series: step, current, time-base, impedance and scanning-probe
};

struct TechniqueClassEntry {
    std::string_view className;
    TechniqueFamily family;
    std::unique_ptr<plat::Dialog> (*create)();
    TechniqueTableFacts (*facts)();
};

// Built through its base alone: a unit that lists many classes then instantiates none of their
// engines (the class's own unit does), which kept the list's unit from compiling in minutes.
template <class Class>
std::unique_ptr<DescribedTechniqueDialog> NewTechniqueDialog()
{
    return std::unique_ptr<DescribedTechniqueDialog>(new Class);
}

template <class Class>
TechniqueClassEntry TechniqueClass(std::string_view className, TechniqueFamily family)
{
    return {className, family, [] { return std::unique_ptr<plat::Dialog>(NewTechniqueDialog<Class>()); },
            [] { return NewTechniqueDialog<Class>()->TableFacts(); }};
}

// Every technique dialog class of the program's tables.
std::span<const TechniqueClassEntry> TechniqueClasses();
