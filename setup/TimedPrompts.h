#pragma once

#include "setup/CountDownPrompt.h"

// The four prompts that count seconds while the instrument keeps the cell on, purges, stirs or
// waits. Each is its row of the count-down table; the caller (cell dialogs, macro language) sets
// m_total and m_remaining to the whole number of seconds and runs it modally.

class CCleanPrm : public CountDownPrompt {
public:
    CCleanPrm();
};

class CPurgePrm : public CountDownPrompt {
public:
    CPurgePrm();
};

class CStirPrm : public CountDownPrompt {
public:
    CStirPrm();
};

class CDelayPrm : public CountDownPrompt {
public:
    CDelayPrm();
};
