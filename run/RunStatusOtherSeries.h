#pragma once

#include "run/RunStatusDialog.h"

// The Run Status dialogs of the other instrument series, one class per series over the shared
// engine. The program's commands open only the dialog of its own series (CRunStaZo); these are
// reached by the tests.
class CRunStaWa : public RunStatusDialog {
public:
    CRunStaWa();
};

class CRunStaKia : public RunStatusDialog {
public:
    CRunStaKia();
};

class CRunStaKib : public RunStatusDialog {
public:
    CRunStaKib();
};

class CRunStaKo : public RunStatusDialog {
public:
    CRunStaKo();
};

class CRunStaKu : public RunStatusDialog {
public:
    CRunStaKu();
};

class CRunStaZa : public RunStatusDialog {
public:
    CRunStaZa();
};

class CRunStaZaA : public RunStatusDialog {
public:
    CRunStaZaA();
};

class CRunStaZaB : public RunStatusDialog {
public:
    CRunStaZaB();
};

class CRunStaZaC : public RunStatusDialog {
public:
    CRunStaZaC();
};
