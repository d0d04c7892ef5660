#pragma once

#include "setup/ControlOptionDialog.h"

// Control > Preconditioning, Rotating Disk Electrode and Stripping Mode, and the option dialogs of
// other series (which no command opens). Each class is its row over the ControlOptionDialog engine.

class CPreCond : public ControlOptionDialog {
public:
    CPreCond();
};

class CPreconZo : public ControlOptionDialog {
public:
    CPreconZo();
};

class CRde : public ControlOptionDialog {
public:
    CRde();
};

class CStrip : public ControlOptionDialog {
public:
    CStrip();
};

class CStripZo : public ControlOptionDialog {
public:
    CStripZo();
};

class COther : public ControlOptionDialog {
public:
    COther();
};

class COther2 : public ControlOptionDialog {
public:
    COther2();
};

class COther4 : public ControlOptionDialog {
public:
    COther4();
};
