#pragma once

#include "setup/FilterDialog.h"

// Control > Filter Setting of the supported series and the filter dialogs of other series (which
// no command opens). Each class is its row of the filter table over the FilterDialog engine.

class CFilterZo : public FilterDialog {
public:
    CFilterZo();
};

class CFilterZi : public FilterDialog {
public:
    CFilterZi();
};

class CFilterKaA : public FilterDialog {
public:
    CFilterKaA();
};

class CFilterKi : public FilterDialog {
public:
    CFilterKi();
};

class CFilterKo : public FilterDialog {
public:
    CFilterKo();
};

class CFilterKoB : public FilterDialog {
public:
    CFilterKoB();
};

class CFilterZa : public FilterDialog {
public:
    CFilterZa();
};

class CFilterZaB : public FilterDialog {
public:
    CFilterZaB();
};

class CFilterZaC : public FilterDialog {
public:
    CFilterZaC();
};

class CFltZeA : public FilterDialog {
public:
    CFltZeA();
};
