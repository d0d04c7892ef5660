/*
 * Pairs plain structs of dialog values with classes derived from TechniqueDialog on those structs,
 * for the impedance dialogs and the manual sensitivity dialogs. The structs carry the starting
 * values, and the constructors are only declared here. The manual sensitivity classes also publish
 * their band rows through a static Bands(), which needs no dialog object. Band members have the
 * same names across the structs, but the sets of bands and the defaults differ, so a transfer
 * between two dialogs has to go member by member.
 */
#pragma once

#include <span>

#include "techdlg/ImpedanceBands.h"
#include "techdlg/TechniqueDialog.h"

// A.C. impedance dialogs of the other series and their manual sensitivity dialogs. Each impedance
// dialog declares its exchanged members first, then `m_sensAutomatic`, `m_ftMode` where it has one
// and the manual sensitivity of each of its bands from the highest down.

// ---- Manual sensitivity dialogs ----

struct ImpsnsKiMembers {
    // The bands start at -1 here and at 0 in the impedance dialogs, so a band that nobody has set
    // can be told from one set to 0.
    int m_sens10k = -1;
    int m_sens1k = -1;
    int m_sens100 = -1;
    int m_sens10 = -1;
    int m_sens1 = -1;
    int m_sens0p1 = -1;
    int m_sens0p01 = -1;
    int m_sens0p001 = -1;
    int m_sens0p0001 = -1;
    int m_sens0p00001 = -1;
    int m_sensAutomatic = 1;
};

class CImpsnsKi : public TechniqueDialog<ImpsnsKiMembers> {
public:
    CImpsnsKi();
    // Returns a view, not a copy. The span does not own the rows, so they have to outlive a caller
    // that keeps it.
    static std::span<const ManualBandRow<ImpsnsKiMembers>> Bands();
};

// ---- Impedance dialog of series Ki ----

struct ImpKiMembers {
    float m_amplitude = 0.0f;
    int m_cycles0p1 = 0;
    int m_cycles0p01 = 0;
    int m_cycles0p001 = 0;
    int m_cycles0p0001 = 0;
    float m_initE = 0.0f;
    // Stands before m_highFreq, the reverse of the impedance structs further down. A positional
    // initialiser taken from one of those would swap the two floats and still compile.
    float m_lowFreq = 0.0f;
    float m_highFreq = 0.0f;
    float m_quietTime = 0.0f;
    int m_zeroCorrection = 0;
    int m_sensAutomatic = 1;
    int m_sens10k = 0;
    int m_sens1k = 0;
    int m_sens100 = 0;
    int m_sens10 = 0;
    int m_sens1 = 0;
    int m_sens0p1 = 0;
    int m_sens0p01 = 0;
    int m_sens0p001 = 0;
    // Lowest band of this dialog. CImpsnsKi goes one band further, to 0p00001, and that value has
    // no counterpart here.
    int m_sens0p0001 = 0;
};

class CImpKi : public TechniqueDialog<ImpKiMembers> {
public:
    CImpKi();
};

// ---- Manual sensitivity dialogs of series KeA and KiC ----

struct ImpSnsKeAMembers {
    // Comes on top of the ten bands of ImpsnsKiMembers. The resulting eleven are the same bands
    // for which ImpBandTableMembers holds a sensitivity.
    int m_sens100k = -1;
    int m_sens10k = -1;
    int m_sens1k = -1;
    int m_sens100 = -1;
    int m_sens10 = -1;
    int m_sens1 = -1;
    int m_sens0p1 = -1;
    int m_sens0p01 = -1;
    int m_sens0p001 = -1;
    int m_sens0p0001 = -1;
    int m_sens0p00001 = -1;
    int m_sensAutomatic = 1;
};

class CImpSnsKeA : public TechniqueDialog<ImpSnsKeAMembers> {
public:
    CImpSnsKeA();
    // The row type names the member struct, so rows of CImpsnsKi or CImpSnsKiC cannot stand in for
    // these even where the member names agree.
    static std::span<const ManualBandRow<ImpSnsKeAMembers>> Bands();
};

struct ImpSnsKiCMembers {
    // Members and defaults match ImpsnsKiMembers, but the two are separate types. A band added to
    // one does not appear in the other.
    int m_sens10k = -1;
    int m_sens1k = -1;
    int m_sens100 = -1;
    int m_sens10 = -1;
    int m_sens1 = -1;
    int m_sens0p1 = -1;
    int m_sens0p01 = -1;
    int m_sens0p001 = -1;
    int m_sens0p0001 = -1;
    int m_sens0p00001 = -1;
    int m_sensAutomatic = 1;
};

class CImpSnsKiC : public TechniqueDialog<ImpSnsKiCMembers> {
public:
    CImpSnsKiC();
    static std::span<const ManualBandRow<ImpSnsKiCMembers>> Bands();
};

// ---- Impedance dialogs with a band table ----

// Series ZaD and KeA share one dialog but for its template and its highest frequency.
struct ImpBandTableMembers {
    float m_amplitude = 0.0f;
    float m_initE = 0.0f;
    float m_highFreq = 0.0f;
    float m_lowFreq = 0.0f;
    float m_quietTime = 0.0f;
    // The cycle counts of the bands below 1 are whole numbers, while those from 1 to 100k further
    // down are floats. A value of 2.5 fits m_cycles1 but would be cut to 2 on conversion to this
    // type.
    int m_cycles0p1 = 1;
    int m_cycles0p01 = 1;
    int m_cycles0p001 = 1;
    int m_cycles0p0001 = 1;
    int m_cycles0p00001 = 1;
    int m_biasIndex = 0;
    // The points are not declared in band order: they climb from 0p00001 to 10, then run 10k, 1k,
    // 100 and 100k. Address them by name, since position says nothing about the band.
    int m_points0p00001 = 10;
    int m_points0p0001 = 10;
    int m_points0p001 = 10;
    int m_points0p01 = 10;
    int m_points0p1 = 10;
    int m_points1 = 10;
    int m_points10 = 10;
    int m_points10k = 10;
    int m_points1k = 10;
    int m_points100 = 10;
    int m_points100k = 10;
    float m_cycles1 = 1.0f;
    float m_cycles10k = 1.0f;
    float m_cycles1k = 1.0f;
    float m_cycles100 = 1.0f;
    float m_cycles100k = 1.0f;
    float m_cycles10 = 1.0f;
    int m_measureMode = -1;
    int m_sensAutomatic = 1;
    int m_sens100k = 0;
    int m_sens10k = 0;
    int m_sens1k = 0;
    int m_sens100 = 0;
    int m_sens10 = 0;
    int m_sens1 = 0;
    int m_sens0p1 = 0;
    int m_sens0p01 = 0;
    int m_sens0p001 = 0;
    int m_sens0p0001 = 0;
    int m_sens0p00001 = 0;
};

class CImpZaD : public TechniqueDialog<ImpBandTableMembers> {
public:
    CImpZaD();
};

// Has the very same base type as CImpZaD, so a reference to that base can hold either dialog. The
// compiler cannot tell their descriptors apart by type either, and a mix-up would still build.
class CImpKeA : public TechniqueDialog<ImpBandTableMembers> {
public:
    CImpKeA();
};

// Cycles and points cover just the four bands from 0p1 to 0p0001, although nine bands from 10k
// down have a manual sensitivity.
struct ImpKiAMembers {
    float m_amplitude = 0.0f;
    int m_cycles0p1 = 0;
    int m_cycles0p01 = 0;
    int m_cycles0p001 = 0;
    int m_cycles0p0001 = 0;
    float m_initE = 0.0f;
    float m_highFreq = 0.0f;
    float m_lowFreq = 0.0f;
    float m_quietTime = 0.0f;
    int m_points0p1 = -1;
    int m_points0p01 = -1;
    int m_points0p001 = -1;
    int m_points0p0001 = -1;
    int m_sensAutomatic = 1;
    int m_ftMode = 1;
    int m_sens10k = 0;
    int m_sens1k = 0;
    int m_sens100 = 0;
    int m_sens10 = 0;
    int m_sens1 = 0;
    int m_sens0p1 = 0;
    int m_sens0p01 = 0;
    int m_sens0p001 = 0;
    int m_sens0p0001 = 0;
};

class CImpKiA : public TechniqueDialog<ImpKiAMembers> {
public:
    CImpKiA();
};

// Goes one band lower than ImpKiAMembers, to 0p00001, for cycles, points and sensitivity alike. A
// new lowest band therefore needs a member in each of the three groups.
struct ImpKiBMembers {
    float m_amplitude = 0.0f;
    int m_cycles0p1 = 0;
    int m_cycles0p01 = 0;
    int m_cycles0p001 = 0;
    int m_cycles0p0001 = 0;
    int m_cycles0p00001 = 0;
    float m_initE = 0.0f;
    float m_highFreq = 0.0f;
    float m_lowFreq = 0.0f;
    float m_quietTime = 0.0f;
    int m_points0p1 = -1;
    int m_points0p01 = -1;
    int m_points0p001 = -1;
    int m_points0p0001 = -1;
    int m_points0p00001 = -1;
    int m_biasIndex = -1;
    float m_time1to100 = 0.0f;
    int m_sensAutomatic = 1;
    int m_ftMode = 1;
    int m_sens10k = 0;
    int m_sens1k = 0;
    int m_sens100 = 0;
    int m_sens10 = 0;
    int m_sens1 = 0;
    int m_sens0p1 = 0;
    int m_sens0p01 = 0;
    int m_sens0p001 = 0;
    int m_sens0p0001 = 0;
    int m_sens0p00001 = 0;
};

class CImpKiB : public TechniqueDialog<ImpKiBMembers> {
public:
    CImpKiB();
};

struct ImpKiCMembers {
    float m_amplitude = 0.0f;
    int m_cycles0p1 = 1;
    int m_cycles0p01 = 1;
    int m_cycles0p001 = 1;
    int m_cycles0p0001 = 1;
    int m_cycles0p00001 = 1;
    float m_initE = 0.0f;
    float m_highFreq = 0.0f;
    float m_lowFreq = 0.0f;
    float m_quietTime = 0.0f;
    int m_points0p1 = -1;
    int m_points0p01 = -1;
    int m_points0p001 = -1;
    int m_points0p0001 = -1;
    int m_points0p00001 = -1;
    int m_biasIndex = -1;
    int m_cycles1 = 1;
    int m_cycles10 = 1;
    int m_cycles10k = 1;
    int m_cycles1k = 1;
    int m_cycles100 = 1;
    int m_points1 = -1;
    int m_points10 = -1;
    int m_points10k = -1;
    int m_points1k = -1;
    int m_points100 = -1;
    int m_sensAutomatic = 1;
    int m_ftMode = 1;
    int m_sens10k = 0;
    int m_sens1k = 0;
    int m_sens100 = 0;
    int m_sens10 = 0;
    int m_sens1 = 0;
    int m_sens0p1 = 0;
    int m_sens0p01 = 0;
    int m_sens0p001 = 0;
    int m_sens0p0001 = 0;
    int m_sens0p00001 = 0;
};

class CImpKiC : public TechniqueDialog<ImpKiCMembers> {
public:
    CImpKiC();
};
