#pragma once

#include <array>

#include "platform/DialogTemplate.h"

// Dialog resources of the digital simulation's mechanism entry and of the CV fit's parameters.
inline constexpr int kIddCvSim = 190;
inline constexpr int kIddSimDlg = 239;
inline constexpr int kIddSimC0 = 240;
inline constexpr int kIddSimC1 = 241;
inline constexpr int kIddSimEq = 242;
inline constexpr int kIddSimK = 243;
inline constexpr int kIddSimVar = 244;
inline constexpr int kIddSimCvFitK = 783;

inline constexpr int kSimTableRows = 14;
inline constexpr int kSimSpeciesRowCount = 9;

// One mechanism line of the kinetics dialogs: its reaction, the captions of its three values, the
// "Determined" marker that stands in for value 2, the value edits and (fit only) their "Fix" boxes.
struct SimKineticsRowIds {
    int reaction;
    int caption1, caption2, caption3;
    int marker;
    int value1, value2, value3;
    int fix1, fix2, fix3;  // 0 where the dialog has none
};

inline constexpr std::array<SimKineticsRowIds, kSimTableRows> kSimKRows{{
    {434, 432, 418, 391, 448, 349, 387, 351, 0, 0, 0},
    {435, 431, 417, 392, 449, 350, 361, 352, 0, 0, 0},
    {436, 430, 416, 393, 450, 353, 366, 378, 0, 0, 0},
    {437, 429, 415, 394, 451, 354, 367, 379, 0, 0, 0},
    {438, 428, 414, 395, 452, 355, 368, 380, 0, 0, 0},
    {439, 427, 413, 396, 453, 356, 369, 381, 0, 0, 0},
    {440, 426, 412, 397, 454, 357, 370, 382, 0, 0, 0},
    {441, 425, 411, 398, 455, 358, 371, 383, 0, 0, 0},
    {442, 424, 410, 399, 456, 359, 372, 384, 0, 0, 0},
    {443, 423, 409, 400, 457, 360, 373, 385, 0, 0, 0},
    {444, 422, 408, 401, 458, 362, 374, 386, 0, 0, 0},
    {445, 421, 407, 402, 459, 363, 375, 388, 0, 0, 0},
    {446, 420, 406, 403, 460, 364, 376, 389, 0, 0, 0},
    {447, 419, 405, 404, 461, 365, 377, 390, 0, 0, 0},
}};

inline constexpr std::array<SimKineticsRowIds, kSimTableRows> kSimCvFitRows{{
    {434, 432, 418, 391, 448, 349, 387, 388, 1466, 1222, 1236},
    {435, 431, 417, 392, 449, 350, 361, 378, 1467, 1223, 1237},
    {436, 430, 416, 393, 450, 353, 366, 379, 1468, 1224, 1238},
    {437, 429, 415, 394, 451, 354, 367, 380, 1469, 1225, 1239},
    {438, 428, 414, 395, 452, 355, 368, 381, 1470, 1226, 1240},
    {439, 427, 413, 396, 453, 356, 369, 382, 1471, 1227, 1241},
    {440, 426, 412, 397, 454, 357, 370, 1594, 1472, 1228, 1242},
    {441, 425, 411, 398, 455, 358, 371, 1595, 1473, 1229, 1243},
    {442, 424, 410, 399, 456, 359, 372, 1596, 1474, 1230, 1244},
    {443, 423, 409, 400, 457, 360, 373, 1597, 1217, 1231, 1245},
    {444, 422, 408, 401, 458, 362, 374, 1600, 1218, 1232, 1246},
    {445, 421, 407, 402, 459, 363, 375, 1599, 1219, 1233, 1247},
    {446, 420, 406, 403, 460, 364, 376, 433, 1220, 1234, 1248},
    {447, 419, 405, 404, 461, 365, 377, 462, 1221, 1235, 1249},
}};

// The group boxes "Potentials and Rate Constants" that frame 1 to 14 rows of the fit dialog.
inline constexpr std::array<int, kSimTableRows> kSimCvFitRowGroups{1625, 1626, 1627, 1628, 1629, 1630, 1633,
                                                                    1634, 1635, 1636, 1637, 1638, 1639, 1615};

// The reaction list of the species dialogs (concentrations, surface concentrations, equilibrium).
inline constexpr std::array<int, kSimTableRows> kSimReactionLabels{434, 435, 436, 437, 438, 439, 440,
                                                                    441, 442, 443, 444, 445, 446, 447};

// One species row of those dialogs: its letter, its concentration and its diffusion coefficient.
struct SimSpeciesRowIds {
    int letter;
    int concentration;
    int diffusion;
};

inline constexpr std::array<SimSpeciesRowIds, kSimSpeciesRowCount> kSimSpeciesRows{{
    {432, 349, 387},
    {431, 350, 361},
    {430, 353, 366},
    {429, 354, 367},
    {428, 355, 368},
    {427, 356, 369},
    {426, 357, 370},
    {425, 358, 371},
    {424, 359, 372},
}};

// Designed heights (dialog units) from which the row-count rules size the dialogs.
inline constexpr int kSimKHeight = 340;
inline constexpr int kSimCvFitKHeight = 420;
inline constexpr int kSimSpeciesDialogHeight = 240;

const plat::DialogTemplate& SimDlgTemplate();
const plat::DialogTemplate& CvSimTemplate();
const plat::DialogTemplate& SimC0Template();
const plat::DialogTemplate& SimC1Template();
const plat::DialogTemplate& SimEqTemplate();
const plat::DialogTemplate& SimKTemplate();
const plat::DialogTemplate& SimVarTemplate();
const plat::DialogTemplate& SimCvFitKTemplate();
