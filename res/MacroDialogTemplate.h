/*
 * Names the macro editor's dialog and control ids, which its template and the code handling it
 * must share.
 */
#pragma once

#include "platform/DialogTemplate.h"

// The "Macro Command" editor.
inline constexpr int kIddMacroCommand = 164;
inline constexpr int kIdcMacroEditor = 308;
inline constexpr int kIdcMacroRead = 309;
inline constexpr int kIdcMacroSave = 310;
inline constexpr int kIdcMacroRun = 312;
inline constexpr int kIdcMacroTest = 1450;
inline constexpr int kIdcMacroRunOnOk = 1713;

const plat::DialogTemplate& MacroCommandTemplate();
