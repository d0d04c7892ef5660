/*
 * Gives the ids of the technique chooser and its controls and declares the accessor of its
 * template.
 */
#pragma once

#include "platform/DialogTemplate.h"

// Dialog resource of the technique chooser "Electrochemical Techniques".
inline constexpr int kIddTechniqueChooser = 263;
// List and tree are two separate controls over the same area, so each needs its own id.
inline constexpr int kIdcChooserList = 1120;
inline constexpr int kIdcChooserTree = 1721;
inline constexpr int kIdcChooserName = 349;
inline constexpr int kIdcPolarographicMode = 122;
inline constexpr int kIdcViewAsTree = 1722;
inline constexpr int kIdcShowOnStartup = 1712;
inline constexpr int kIdcShowForNewDocuments = 1717;
inline constexpr int kIdcUseAsDefault = 1714;
inline constexpr int kIdcAlwaysConfirmParameters = 1715;
inline constexpr int kIdcRunPromptAfterParams = 1713;
inline constexpr int kIdcTechniqueHelp = 1723;

// Returns a constant that lives until the program ends.
const plat::DialogTemplate& TechniqueChooserTemplate();
