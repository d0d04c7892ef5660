#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "res/CircuitDialogTemplates.h"
#include "techdlg/TechniqueDialog.h"

// The member record of the element and fitting dialogs: the name, the values and the "Fix"
// boxes, each at the slot its row names (the element's value index for an element dialog).
struct CircuitDialogMembers {
    std::string m_name;
    std::array<float, 3> m_values{};
    std::array<int, 3> m_fixed{};
};

// One dialog of the circuit editor, made from its row (res/CircuitDialogTemplates).
class CircuitParamDialog : public TechniqueDialog<CircuitDialogMembers> {
public:
    explicit CircuitParamDialog(const CircuitDialogRow& row);
    // The element dialog of a type 1..10.
    static const CircuitDialogRow& RowOfType(std::int32_t type);
};

// The element dialogs.
class CSimR : public CircuitParamDialog { public: CSimR() : CircuitParamDialog(RowOfType(1)) {} };
class CSimC : public CircuitParamDialog { public: CSimC() : CircuitParamDialog(RowOfType(2)) {} };
class CSimL : public CircuitParamDialog { public: CSimL() : CircuitParamDialog(RowOfType(3)) {} };
class CSimW : public CircuitParamDialog { public: CSimW() : CircuitParamDialog(RowOfType(4)) {} };
class CSimQ : public CircuitParamDialog { public: CSimQ() : CircuitParamDialog(RowOfType(5)) {} };
class CSimCC : public CircuitParamDialog { public: CSimCC() : CircuitParamDialog(RowOfType(6)) {} };
class CSimCD : public CircuitParamDialog { public: CSimCD() : CircuitParamDialog(RowOfType(7)) {} };
class CSimO : public CircuitParamDialog { public: CSimO() : CircuitParamDialog(RowOfType(8)) {} };
class CSimT : public CircuitParamDialog { public: CSimT() : CircuitParamDialog(RowOfType(9)) {} };
class CSimG : public CircuitParamDialog { public: CSimG() : CircuitParamDialog(RowOfType(10)) {} };

// The fitting dialogs, which no command opens.
class CFitR : public CircuitParamDialog { public: CFitR() : CircuitParamDialog(CircuitFitDialogRows()[0]) {} };
class CFitC : public CircuitParamDialog { public: CFitC() : CircuitParamDialog(CircuitFitDialogRows()[1]) {} };
class CFitL : public CircuitParamDialog { public: CFitL() : CircuitParamDialog(CircuitFitDialogRows()[2]) {} };
class CFitQ : public CircuitParamDialog { public: CFitQ() : CircuitParamDialog(CircuitFitDialogRows()[3]) {} };
class CFitT : public CircuitParamDialog { public: CFitT() : CircuitParamDialog(CircuitFitDialogRows()[4]) {} };
class CFitO : public CircuitParamDialog { public: CFitO() : CircuitParamDialog(CircuitFitDialogRows()[5]) {} };

// The simulation's frequency range and points per decade.
struct SimParamMembers {
    float m_highFreq = 0.0f;
    float m_lowFreq = 0.0f;
    int m_pointsPerDecade = 0;
};

class CSIPar : public TechniqueDialog<SimParamMembers> {
public:
    CSIPar();
};
