/*
 * Gives the Window List dialog and its controls the numbers that tie the template to code handling
 * the dialog, and declares the accessor for that template.
 */
#pragma once

#include "platform/DialogTemplate.h"

// The Window List dialog.
inline constexpr int kIddWindowList = 16927;
// Minus one is no unique ID.
inline constexpr int kIdcWindowListLabel = -1;
inline constexpr int kIdcWindowList = 16923;
inline constexpr int kIdcWindowActivate = 16920;
inline constexpr int kIdcWindowSave = 16921;
inline constexpr int kIdcWindowClose = 16922;
inline constexpr int kIdcWindowCascade = 16926;
inline constexpr int kIdcWindowTileHorizontally = 16924;
inline constexpr int kIdcWindowTileVertically = 16928;
inline constexpr int kIdcWindowMinimize = 16925;
inline constexpr int kIdcWindowHelp = 57670;

const plat::DialogTemplate& WindowListTemplate();
