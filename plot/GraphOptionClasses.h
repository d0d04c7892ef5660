#pragma once

#include "plot/GraphOptionDialog.h"

// The Graph Options dialog classes: thin types over the one engine, each built on its descriptor.
class COptionCC : public GraphOptionDialog {
public:
    COptionCC();
};

class COptionCV : public GraphOptionDialog {
public:
    COptionCV();
};

class COptCV2 : public GraphOptionDialog {
public:
    COptCV2();
};

class COptionGE : public GraphOptionDialog {
public:
    COptionGE();
};

class COptTafel : public GraphOptionDialog {
public:
    COptTafel();
};

class COptionAC : public GraphOptionDialog {
public:
    COptionAC();
};

class COptionSECM : public GraphOptionDialog {
public:
    COptionSECM();
};
