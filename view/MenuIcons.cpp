#include "view/MenuIcons.h"

#include <algorithm>
#include <array>
#include <utility>

#include "res/CommandIds.h"
#include "res/ContextMenuResource.h"

namespace {

constexpr std::array<std::pair<plat::CommandId, int>, 16> kMenuBitmaps{{
    {kIdSetupTechnique, 871}, {kIdSetupParameters, 872}, {kIdRunExperiment, 862}, {kIdPauseResume, 863},
    {kIdStopRun, 864},        {kIdReverseScan, 865},     {kIdMacroCommand, 870},  {kIdPresentDataPlot, 867},
    {kIdZoomIn, 873},         {kIdManualResults, 874},   {kIdPeakDefinition, 875}, {kIdGraphOptions, 868},
    {kIdZeroCurrent, 866},    {kIdFileNew, 876},         {kIdFileOpen, 869},      {kIdFileSaveAs, 877},
}};

}  // namespace

// The toolkit scales the picture to the menu's check-mark size as it draws it.
plat::MenuBitmap LoadMenuIcon(int resourceId)
{
    return {resourceId, MenuBitmapFile(resourceId)};
}

int GetMenuIcon(plat::CommandId command)
{
    const auto found = std::find_if(kMenuBitmaps.begin(), kMenuBitmaps.end(),
                                    [command](const auto& row) { return row.first == command; });
    return found != kMenuBitmaps.end() ? found->second : 0;
}

void SetMenuItemIcon(plat::PopupMenu& popup, plat::CommandId command)
{
    if (const int bitmap = GetMenuIcon(command)) {
        popup.SetIcon(command, LoadMenuIcon(bitmap));
    }
}

void SetMenuItemCheckIcon(plat::PopupMenu& popup, plat::CommandId command)
{
    if (const int bitmap = GetMenuIcon(command)) {
        popup.SetCheckIcon(command, LoadMenuIcon(bitmap));
    }
}
