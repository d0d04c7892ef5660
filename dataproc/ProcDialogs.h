#pragma once

#include <array>
#include <cstdint>

#include "dataproc/ProcDialog.h"

// The dialogs of the DataProc commands. Each class is its member record and its descriptor over
// the shared engine (ProcDialog); the command copies its settings in, runs DoModal and copies them
// back after OK.

struct SmoothMembers {
    int m_override = 1;
    int m_method = 0;  // 0 least squares, 1 Fourier transform
    int m_points = 7;
    float m_cutoff = 30.0f;
    int m_smoothAfterRun = 0;
};

struct DerivMembers {
    int m_override = 1;
    int m_order = 1;
    int m_points = 7;
};

struct OverrideMembers {
    int m_override = 1;
};

struct ConvoMembers {
    int m_override = 1;
    int m_semiIntegral = 0;
};

struct InsertMembers {
    int m_override = 1;
    int m_factor = 2;
};

struct MathOpMembers {
    int m_override = 1;
    int m_op = 0;
    int m_data = 1;  // 0 X, 1 Y, 2 Y2 (Ze: 1 .. 8 Y1 .. Y8, 9 all Y)
    float m_operand = 0.0f;
};

struct FtMembers {
    int m_override = 1;
    int m_xScale = 0;     // 0 component number, 1 1/s, 2 1/V
    int m_yScale = 0;     // 0 linear, 1 logarithmic
    int m_yPart = 0;      // 0 magnitude, 1 real, 2 imaginary
    int m_technique = 0;  // decides the X scales that make sense
};

struct RemoveMembers {
    int m_override = 1;
    int m_removeBegin = 0;
    int m_removeEnd = 0;
    int m_technique = 0;  // cyclic voltammetry keeps its beginning
};

struct ModifyMembers {
    int m_override = 1;
    int m_selection = 0;  // segment (1-based) or data set (0-based)
    int m_technique = 0;  // names the data sets
};

// The Ze variant: a channel and a segment, each a list index.
struct ModifyZeMembers {
    int m_override = 1;
    int m_channel = 0;
    int m_segment = 0;
};

// The SECM variant: the value of a point and the value it is changed to.
struct ModifySecmMembers {
    float m_original = 0.0f;
    float m_changeTo = 0.0f;
};

struct BaseCorrMembers {
    std::array<float, 10> m_windows{};  // From/To of five windows
    int m_order = 6;
    int m_algorithm = 0;   // 0 orthogonal least squares, 1 best exact fit
    int m_saveAction = 0;  // 0 no action, 1 difference, 2 baseline
    int m_viewBaseline = 0;
    int m_viewDifference = 0;
};

struct BasecrZeMembers : BaseCorrMembers {
    int m_segment = 0;
    int m_direction = 0;
};

class CSmooth : public ProcDialog<SmoothMembers> {
public:
    CSmooth();
};

class CDeriv : public ProcDialog<DerivMembers> {
public:
    CDeriv();
};

class CInteg : public ProcDialog<OverrideMembers> {
public:
    CInteg();
};

class CConvo : public ProcDialog<ConvoMembers> {
public:
    CConvo();
};

class CInsert : public ProcDialog<InsertMembers> {
public:
    CInsert();
};

class CBaseline : public ProcDialog<OverrideMembers> {
public:
    CBaseline();
};

class CMathOp : public ProcDialog<MathOpMembers> {
public:
    CMathOp();
};

class CFt : public ProcDialog<FtMembers> {
public:
    CFt();
};

class CRemove : public ProcDialog<RemoveMembers> {
public:
    CRemove();
};

// Data Point Modifying: a segment of sweep data, a data set of multi-block data, or neither.
class CModifyCV : public ProcDialog<ModifyMembers> {
public:
    CModifyCV();
};

class CModifyCC : public ProcDialog<ModifyMembers> {
public:
    CModifyCC();
};

class CModifyGE : public ProcDialog<ModifyMembers> {
public:
    CModifyGE();
};

class CBaseCorr : public ProcDialog<BaseCorrMembers> {
public:
    CBaseCorr();
};

// Variants of the series Ze; no command opens them.
class CMathopZe : public ProcDialog<MathOpMembers> {
public:
    CMathopZe();
};

class CBaselnZe : public ProcDialog<OverrideMembers> {
public:
    CBaselnZe();
};

class CBasecrZe : public ProcDialog<BasecrZeMembers> {
public:
    CBasecrZe();
};

class CModifyZe : public ProcDialog<ModifyZeMembers> {
public:
    CModifyZe();
};

class CModifySECM : public ProcDialog<ModifySecmMembers> {
public:
    CModifySECM();
};
