/*
 * Copies a bar's remembered position and visibility between the members and a profile section.
 * Save and Load name each value separately, so a name or type changed in one must be changed in
 * the other, or the stored value is no longer found.
 */
#include "app/BarPaneState.h"

#include "app/SettingsStoreZOV.h"

bool BarPaneState::Save(const std::string& section) const
{
    CSettingsStore_ZOV paneStore;
    if (paneStore.CreateKey(section)) {
        paneStore.Write("ID", id);
        paneStore.Write("RectRecentFloat", rectRecentFloat);
        paneStore.Write("RectRecentDocked", rectRecentDocked);
        paneStore.WriteWord("RecentFrameAlignment", recentFrameAlignment);
        paneStore.Write("RecentRowIndex", recentRowIndex);
        paneStore.Write("IsFloating", isFloating);
        paneStore.Write("MRUWidth", mruWidth);
        paneStore.Write("PinState", pinState);
    }
    // The visibility is tried on its own, even when the first store could not create the section.
    CSettingsStore_ZOV visibilityStore;
    if (visibilityStore.CreateKey(section)) {
        visibilityStore.Write("IsVisible", isVisible);
    }
    return true;
}

void BarPaneState::Load(const std::string& section)
{
    CSettingsStore_ZOV paneStore;
    paneStore.Open(section);
    paneStore.Read("ID", id);
    paneStore.Read("RectRecentFloat", rectRecentFloat);
    paneStore.Read("RectRecentDocked", rectRecentDocked);
    paneStore.ReadWord("RecentFrameAlignment", recentFrameAlignment);
    paneStore.Read("RecentRowIndex", recentRowIndex);
    paneStore.Read("IsFloating", isFloating);
    paneStore.Read("MRUWidth", mruWidth);
    paneStore.Read("PinState", pinState);
    CSettingsStore_ZOV visibilityStore;
    visibilityStore.Open(section);
    visibilityStore.Read("IsVisible", isVisible);
    // Set once the reads have been tried, whether or not the section held the values; absent ones
    // keep what the members had before.
    loaded = true;
}
