#pragma once

#include "platform/DialogTemplate.h"

// Dialog resources of the scanning-probe technique dialogs: scanning electrochemical microscope,
// probe approach curve, probe scan curve, surface interrogation, Z-probe constant current and
// surface patterned conditioning.
inline constexpr int kIddSecmZa = 298;
inline constexpr int kIddSecmWiC = 732;
inline constexpr int kIddSecmZaB = 552;
inline constexpr int kIddSecmZaC = 731;
inline constexpr int kIddPacZa = 303;
inline constexpr int kIddPacWiC = 736;
inline constexpr int kIddPacZaB = 550;
inline constexpr int kIddPacZaC = 735;
inline constexpr int kIddPxcZa = 327;
inline constexpr int kIddPxcWiC = 734;
inline constexpr int kIddPxcZaB = 551;
inline constexpr int kIddPxcZaC = 733;
inline constexpr int kIddSisecm = 761;
inline constexpr int kIddZcccZaC = 796;
inline constexpr int kIddScZa = 542;
inline constexpr int kIddSpcZaB = 553;
inline constexpr int kIddSpcZaC = 740;

// The "Create New Pattern" push button of the surface patterned conditioning dialogs.
inline constexpr int kIdcCreateNewPattern = 1335;

const plat::DialogTemplate& SecmZaTemplate();
const plat::DialogTemplate& SecmWiCTemplate();
const plat::DialogTemplate& SecmZaBTemplate();
const plat::DialogTemplate& SecmZaCTemplate();
const plat::DialogTemplate& PacZaTemplate();
const plat::DialogTemplate& PacWiCTemplate();
const plat::DialogTemplate& PacZaBTemplate();
const plat::DialogTemplate& PacZaCTemplate();
const plat::DialogTemplate& PxcZaTemplate();
const plat::DialogTemplate& PxcWiCTemplate();
const plat::DialogTemplate& PxcZaBTemplate();
const plat::DialogTemplate& PxcZaCTemplate();
const plat::DialogTemplate& SisecmTemplate();
const plat::DialogTemplate& ZcccZaCTemplate();
const plat::DialogTemplate& ScZaTemplate();
const plat::DialogTemplate& SpcZaBTemplate();
const plat::DialogTemplate& SpcZaCTemplate();
