#pragma once

// Help of a technique dialog: the topic of its template id in the application's help file.
inline constexpr int kTechniqueHelpBase = 0x20000;

void ShowTechniqueDialogHelp(int dialogId);
