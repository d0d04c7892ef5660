#pragma once

#include "setup/CellDialog.h"

// Control > Cell of the supported series and the cell dialogs of six other series (which no
// command opens). Each class is its row of the family table over the CellDialog engine.

class CCellZa : public CellDialog {
public:
    CCellZa();
};

class CCell : public CellDialog {
public:
    CCell();
};

class CCellKa : public CellDialog {
public:
    CCellKa();
};

class CCellKo : public CellDialog {
public:
    CCellKo();
};

class CCellKu : public CellDialog {
public:
    CCellKu();
};

class CCellZo : public CellDialog {
public:
    CCellZo();
};

class CCellZaB : public CellDialog {
public:
    CCellZaB();
};
