/*
 * Lets the user pick one of the offered techniques from a list or a category tree, and keeps the
 * chooser's settings in globals and a profile section. Both views are filled from one technique
 * table; a selection in either sets m_technique and m_row, then brings the other view, the shown
 * name and active help into step. OnInitDialog has to fill the list before selecting a row, and
 * build the tree before computing the layout or expanding categories. OK copies the check boxes
 * into the globals and records the expanded categories, and closing either way takes the final
 * technique from m_row.
 */
#include "setup/MWu.h"

#include <cmath>
#include <string_view>

#include "app/FileExists.h"
#include "app/HelpTopic.h"
#include "app/IniSection.h"
#include "app/IzApp.h"
#include "app/ProgramFiles.h"
#include "app/TechName.h"
#include "platform/DataExchange.h"
#include "platform/UiServices.h"
#include "res/TechniqueChooserTemplate.h"
#include "setup/SetupGlobals.h"
#include "techdlg/TechniqueHelp.h"

namespace {

// The index is the list row. Lookups that fail fall back to row 0, and GetDefaultTechnique falls
// back to the literal id 0, so technique 0 has to stay first. Raising kRowCount without adding an
// id would zero-fill the array and list technique 0 twice.
constexpr std::int32_t kOfferedTechniques[CMWu::kRowCount] = {0, 1, 6, 7, 26};

// Categories in the order the tree shows them.
constexpr const char* kCategoryTexts[CMWu::kCategoryCount] = {
    "Specialty",  "Potential Sweep",          "Potential Step/Pulse", "Galvanostatic (controlled current)",
    "Time-Based", "Alternating Current (AC)", "Other",
};
constexpr int kSpecialty = 0;
constexpr int kPotentialSweep = 1;
constexpr int kPotentialStepPulse = 2;
constexpr int kGalvanostatic = 3;
constexpr int kTimeBased = 4;
constexpr int kAlternatingCurrent = 5;
constexpr int kOther = 6;

// count bounds the search because unused places in techniques are zero, and 0 is itself a
// technique id.
struct CategoryMembers {
    int category;
    std::int32_t techniques[8];
    int count;
};
constexpr CategoryMembers kCategoryMembers[] = {
    {kPotentialSweep, {0, 1, 3}, 3},
    {kPotentialStepPulse, {2, 4, 5, 6, 7, 8, 22, 29}, 8},
    {kAlternatingCurrent, {9, 10, 14, 17, 28, 41, 44}, 7},
    {kTimeBased, {11, 12, 18, 19, 20, 26, 27, 33}, 8},
    {kGalvanostatic, {15, 16, 21, 32, 43}, 5},
    {kSpecialty, {23, 24, 25, 30, 34, 39, 42}, 7},
};

// Help topics by technique id; 0 where the technique has none.
constexpr int kHelpTopics[45] = {
    144, 163, 234, 252, 138, 139, 148, 173, 250, 134, 237, 253, 136, 155, 156, 150, 225, 133, 194, 217, 191, 186, 193,
    298, 303, 327, 341, 343, 352, 361, 376, 0,   512, 515, 542, 0,   0,   667, 728, 761, 0,   784, 796, 0,   888,
};
constexpr int kChooserHelpTopic = 263;

const CIniSection g_chooserProfile("CMWu");

// Entry i names the variable that SettingOfKey(i) returns, so both lists need the same order and
// length; SettingOfKey checks no bounds.
constexpr const char* kSettingKeys[] = {"ShowOnStartup", "ShowOnNewDocument", "RunNow",
                                        "AlwaysShowParams", "ViewAsTree", "DefaultTechnique"};

std::int32_t* SettingOfKey(int index)
{
    std::int32_t* const settings[] = {&g_showOnStartup,    &g_showOnNewDocument, &g_runNow,
                                      &g_alwaysShowParams, &g_viewAsTree,        &g_defaultTechnique};
    return settings[index];
}

}  // namespace

CMWu::CMWu(const plat::Window* /*parent*/) : plat::Dialog(TechniqueChooserTemplate()), m_viewAsTree(g_viewAsTree)
{
    if (IsHelpUnavailable()) {
        m_helpActive = 0;
    }
}

// The default is stored here, after WindowDestroyed has taken m_technique from the row.
// DoDataExchange fills m_useAsDefault on OK, so a cancelled dialog leaves the default alone unless
// the caller set the flag.
CMWu::~CMWu()
{
    if (m_useAsDefault != 0 && IsTechniqueOffered() != 0) {
        g_defaultTechnique = m_technique;
    }
}

// ---- Techniques, rows and categories ----

int CMWu::IsTechniqueOffered() const
{
    for (const std::int32_t offered : kOfferedTechniques) {
        if (offered == m_technique) {
            return 1;
        }
    }
    return 0;
}

int CMWu::RowOfTechnique(std::int32_t technique)
{
    for (int row = 0; row < kRowCount; ++row) {
        if (kOfferedTechniques[row] == technique) {
            return row;
        }
    }
    return 0;
}

// kNone passes through, so a selected category still means no technique; other rows outside 0 to 4
// give the first one, for example row 7 gives technique 0.
std::int32_t CMWu::TechniqueOfRow(int row)
{
    if (row >= 0 && row < kRowCount) {
        return kOfferedTechniques[row];
    }
    return row == kNone ? kNone : kOfferedTechniques[0];
}

std::string CMWu::TechniqueName(std::int32_t technique) const
{
    if (technique == kNone) {
        return {};
    }
    CTechName name;
    name.m_technique = technique;
    name.m_polarographic = m_polarographic;
    // Only the technique the dialog was opened with can carry the stripping flag; the others are
    // named with it off.
    name.m_stripping = technique == m_openedTechnique ? m_stripping : 0;
    name.GetNames();
    return name.m_shortName + " - " + name.m_longName;
}

// Ids found in no table row go to kOther. Of the offered ids, 0 and 1 land in Potential Sweep, 6
// and 7 in Potential Step/Pulse and 26 in Time-Based, so three categories survive
// DeleteEmptyCategories.
int CMWu::CategoryOf(std::int32_t technique)
{
    for (const CategoryMembers& members : kCategoryMembers) {
        for (int i = 0; i < members.count; ++i) {
            if (members.techniques[i] == technique) {
                return members.category;
            }
        }
    }
    return kOther;
}

const char* CMWu::CategoryText(int category)
{
    return kCategoryTexts[category];
}

// "Potential Step/Pulse" becomes "PotentialStep/Pulse". Category texts must not contain '|' or
// '=', because LoadSettings splits at the first and drops keys with the second. Changing a text
// also changes its key, so the stored state is no longer found.
std::string CMWu::CategoryKey(int category)
{
    std::string key;
    for (const char c : std::string_view(kCategoryTexts[category])) {
        if (c != ' ') {
            key += c;
        }
    }
    return key;
}

// Technique 26 gives the base plus 341. Ids outside 0 to 44 give the base alone, like those whose
// table entry is 0; kNone lies outside that range too, so it is tested first.
int CMWu::HelpContextOf(std::int32_t technique)
{
    if (technique == kNone) {
        return kTechniqueHelpBase + kChooserHelpTopic;
    }
    const bool known = technique >= 0 && technique < static_cast<std::int32_t>(std::size(kHelpTopics));
    return kTechniqueHelpBase + (known ? kHelpTopics[technique] : 0);
}

bool CMWu::IsHelpUnavailable()
{
    const CIzApp* app = TheIzApp();
    return app == nullptr || app->GetUseOldHelp() != 0 || FileExists(app->GetHelpFilePath()) == 0;
}

// ---- Sizing ----

CMWu::Layout CMWu::ComputeLayout(int dialogHeight, int listHeight, int listWidth, int rows, int categories,
                                 int polarographicWidth, int viewAsTreeHeight)
{
    // The size measure is held between 13 and 42. With 5 rows and 3 categories it is 13, so b is
    // 12. A dialog height of 320 then gives 130 + 50 - 32 = 148, and a list height of 265 gives a
    // listExtent of 120, a final list height of 95 and a polarographicY of 170.
    int a = rows + 2 + 2 * categories;
    a = a < 13 ? 13 : (a > 42 ? 42 : a);
    const double b = a - 1;
    const double h = dialogHeight;
    const double l = listHeight;
    Layout layout;
    layout.dialogHeight = static_cast<int>(std::trunc(h * a / 32)) + (5 * dialogHeight) / 32 -
                          static_cast<int>(std::trunc(a / 40.0 * 100));
    const int listExtent = static_cast<int>(std::trunc(l * b / 26.5));
    layout.listX = 22;
    layout.listY = 73;
    layout.listHeight = listExtent - 25;
    layout.columnWidth = listWidth - (rows >= 40 ? 23 : 6);
    layout.polarographicX = 15;
    layout.polarographicY = listExtent + 50;
    layout.viewAsTreeX = polarographicWidth + 25;
    layout.viewAsTreeY = layout.polarographicY;
    const int boxBottom = layout.viewAsTreeY + viewAsTreeHeight;
    // The dialog grows when the check box would reach its lower edge: with the 148 above, a box 10
    // high placed at 170 ends at 180, so the height becomes 184.
    if (boxBottom >= layout.dialogHeight) {
        layout.dialogHeight = boxBottom + 4;
    }
    return layout;
}

// Starts from the template's sizes rather than m_layout, so repeated calls do not compound. The
// count of categories is right only after BuildTree has deleted the empty ones.
void CMWu::ApplyLayout()
{
    int categories = 0;
    for (int category = 0; category < kCategoryCount; ++category) {
        categories += IsLiveCategory(category) ? 1 : 0;
    }
    const plat::DialogRect list = GeometryOf(kIdcChooserList);
    m_layout = ComputeLayout(Template().height, list.height, list.width, kRowCount, categories,
                             GeometryOf(kIdcPolarographicMode).width, GeometryOf(kIdcViewAsTree).height);
}

plat::DialogRect CMWu::GeometryOf(int id) const
{
    for (const plat::ControlTemplate& control : Template().controls) {
        if (control.id == id && control.geometry) {
            return *control.geometry;
        }
    }
    return {};
}

// ---- Opening ----

bool CMWu::OnInitDialog()
{
    plat::Dialog::OnInitDialog();
    // Set before FillList, because TechniqueName compares with it to decide on the stripping flag.
    m_openedTechnique = m_technique;
    // Cleared before the selection handler runs, so ResetPolarographic returns early and the
    // caller's m_polarographic survives into the names.
    m_showPolarographicBox = 0;
    Show(kIdcPolarographicMode, false);
    FillList();
    // Selecting the row is what a user's selection would do: a technique that is not offered
    // opens as CV.
    SetSelection(kIdcChooserList, RowOfTechnique(m_technique));
    OnListSelectionChanged();
    BuildTree();
    ApplyLayout();
    ExpandStoredCategories();
    RefreshNames();
    ShowChosenView();
    if (IsHelpUnavailable()) {
        Enable(kIdcTechniqueHelp, false);
        m_helpActive = 0;
    }
    return false;
}

void CMWu::FillList()
{
    ClearItems(kIdcChooserList);
    for (int row = 0; row < kRowCount; ++row) {
        AddItem(kIdcChooserList, TechniqueName(kOfferedTechniques[row]));
    }
}

// Inserts all seven categories first so that techniques can be attached by index, then removes
// those left without children. The handles of deleted items stay in m_categoryItems, so check
// IsLiveCategory before using one.
void CMWu::BuildTree()
{
    ClearTree(kIdcChooserTree);
    for (int category = 0; category < kCategoryCount; ++category) {
        m_categoryItems[category] = InsertTreeItem(kIdcChooserTree, plat::kTreeRoot, kCategoryTexts[category], kNone);
    }
    InsertTechniqueItems();
    SelectTreeItemOfTechnique();
    DeleteEmptyCategories();
}

void CMWu::InsertTechniqueItems()
{
    for (int row = 0; row < kRowCount; ++row) {
        const std::int32_t technique = kOfferedTechniques[row];
        InsertTreeItem(kIdcChooserTree, m_categoryItems[CategoryOf(technique)], TechniqueName(technique), technique);
    }
}

void CMWu::DeleteEmptyCategories()
{
    for (const plat::TreeItem item : m_categoryItems) {
        if (TreeChildren(kIdcChooserTree, item).empty()) {
            DeleteTreeItem(kIdcChooserTree, item);
        }
    }
}

bool CMWu::IsLiveCategory(int category) const
{
    const plat::TreeItem item = m_categoryItems[category];
    return item != plat::kTreeRoot && Control(kIdcChooserTree).IsLive(item);
}

void CMWu::ExpandStoredCategories()
{
    for (int category = 0; category < kCategoryCount; ++category) {
        const auto stored = g_categoryExpanded.find(CategoryKey(category));
        if (IsLiveCategory(category) && stored != g_categoryExpanded.end() && stored->second != 0) {
            ExpandTreeItem(kIdcChooserTree, m_categoryItems[category], true);
        }
    }
}

// The names follow the polarographic flag: every row and every technique item is written again.
void CMWu::RefreshNames()
{
    FillList();
    for (int category = 0; category < kCategoryCount; ++category) {
        if (!IsLiveCategory(category)) {
            continue;
        }
        // Only the children are replaced; the category items stay, so the handles in
        // m_categoryItems remain valid.
        for (const plat::TreeItem child : TreeChildren(kIdcChooserTree, m_categoryItems[category])) {
            DeleteTreeItem(kIdcChooserTree, child);
        }
    }
    for (int row = 0; row < kRowCount; ++row) {
        const std::int32_t technique = kOfferedTechniques[row];
        if (IsLiveCategory(CategoryOf(technique))) {
            InsertTreeItem(kIdcChooserTree, m_categoryItems[CategoryOf(technique)], TechniqueName(technique),
                           technique);
        }
    }
    SelectTreeItemOfTechnique();
    // FillList emptied the list, so the selection is put back from m_row; -1 stands for no row
    // when a category is selected.
    SetSelection(kIdcChooserList, m_row == kNone ? -1 : m_row);
    ShowName();
}

void CMWu::ShowChosenView()
{
    const int shown = m_viewAsTree != 0 ? kIdcChooserTree : kIdcChooserList;
    const int hidden = m_viewAsTree != 0 ? kIdcChooserList : kIdcChooserTree;
    Show(hidden, false);
    Show(shown, true);
    SetFocus(shown);
    SetCheck(kIdcViewAsTree, m_viewAsTree != 0 ? 1 : 0);
}

// Looks through the live categories for the child whose data is m_technique. With kNone nothing
// matches, since children carry offered ids, and the tree selection stays as it is.
void CMWu::SelectTreeItemOfTechnique()
{
    for (const plat::TreeItem category : m_categoryItems) {
        if (category == plat::kTreeRoot || !Control(kIdcChooserTree).IsLive(category)) {
            continue;
        }
        for (const plat::TreeItem child : TreeChildren(kIdcChooserTree, category)) {
            if (TreeNodeAt(kIdcChooserTree, child).data == m_technique) {
                SelectTreeItem(kIdcChooserTree, child);
                return;
            }
        }
    }
}

void CMWu::ShowName()
{
    SetText(kIdcChooserName, TechniqueName(m_technique));
}

// ---- Selection ----

void CMWu::OnListSelectionChanged()
{
    const int row = Selection(kIdcChooserList);
    if (row < 0) {
        return;
    }
    m_row = row;
    m_technique = TechniqueOfRow(row);
    SelectTreeItemOfTechnique();
    // This can rewrite the names through RefreshNames, which reads m_row and m_technique, so both
    // are set first.
    ResetPolarographic();
    ShowName();
    ShowTechniqueHelp();
}

// A category item carries kNone as its data. Selecting one clears the list selection and sets
// m_row to kNone, so OnOK refuses to close and a cancel ends with no technique.
void CMWu::OnTreeSelectionChanged()
{
    const plat::TreeItem item = SelectedTreeItem(kIdcChooserTree);
    m_technique = static_cast<std::int32_t>(TreeNodeAt(kIdcChooserTree, item).data);
    if (m_technique != kNone) {
        m_row = RowOfTechnique(m_technique);
        SetSelection(kIdcChooserList, m_row);
    } else {
        SetSelection(kIdcChooserList, -1);
        m_row = kNone;
    }
    ResetPolarographic();
    ShowName();
    ShowTechniqueHelp();
}

void CMWu::OnListDoubleClick()
{
    const int row = Selection(kIdcChooserList);
    if (row >= 0) {
        m_technique = TechniqueOfRow(row);
        OnOK();
    }
}

void CMWu::OnTreeDoubleClick()
{
    const plat::TreeItem item = SelectedTreeItem(kIdcChooserTree);
    if (item == plat::kTreeRoot) {
        return;
    }
    const plat::TreeNode& node = TreeNodeAt(kIdcChooserTree, item);
    if (node.data == kNone) {
        ExpandTreeItem(kIdcChooserTree, item, !node.expanded);
        return;
    }
    m_technique = static_cast<std::int32_t>(node.data);
    OnOK();
}

void CMWu::OnViewAsTree()
{
    // Only the member changes here; g_viewAsTree follows in DoDataExchange when OnOK calls
    // UpdateData.
    m_viewAsTree = Check(kIdcViewAsTree) != 0 ? 1 : 0;
    ShowChosenView();
}

// ---- Polarographic flag (the box stays hidden, so nothing changes it) ----

void CMWu::ResetPolarographic()
{
    m_polarographicAllowed = 0;
    if (m_showPolarographicBox == 0) {
        return;
    }
    const std::int32_t before = m_polarographic;
    m_polarographic = 0;
    if (before != m_polarographic) {
        RefreshNames();
    }
    SetCheck(kIdcPolarographicMode, 2);
}

void CMWu::SetPolarographic(std::int32_t flag)
{
    m_polarographic = flag;
    SetCheck(kIdcPolarographicMode, flag);
    RefreshNames();
}

void CMWu::OnPolarographicMode()
{
    if (m_polarographicAllowed != 0) {
        SetPolarographic(m_polarographic != 0 ? 0 : 1);
    }
}

// ---- Help ----

void CMWu::OnTechniqueHelp()
{
    // m_helpRequested marks this one click, while m_helpActive stays on so that later selections
    // bring up their own topics.
    m_helpRequested = 1;
    m_helpActive = 1;
    ShowTechniqueHelp();
}

// The request is consumed before the early returns, so it counts once. Without a request a
// selected category shows nothing, but a click on the help button brings up the chooser's own
// topic, the base plus 263.
void CMWu::ShowTechniqueHelp()
{
    const bool requestedNow = m_helpRequested != 0;
    m_helpRequested = 0;
    if (m_helpActive == 0) {
        return;
    }
    if (!requestedNow && m_technique == kNone) {
        return;
    }
    ShowHelpTopic(HelpContextOf(m_technique));
    SetFocus(m_viewAsTree != 0 ? kIdcChooserTree : kIdcChooserList);
    m_helpPlaced = 1;
}

void CMWu::OnHelp()
{
    ShowTechniqueDialogHelp(kIddTechniqueChooser);
}

// ---- Commands and ending ----

bool CMWu::OnCommand(int id, plat::Notification notification)
{
    using plat::Notification;
    if (id == kIdcChooserList && notification == Notification::SelectionChanged) {
        OnListSelectionChanged();
    } else if (id == kIdcChooserTree && notification == Notification::SelectionChanged) {
        OnTreeSelectionChanged();
    } else if (id == kIdcChooserList && notification == Notification::DoubleClicked) {
        OnListDoubleClick();
    } else if (id == kIdcChooserTree && notification == Notification::DoubleClicked) {
        OnTreeDoubleClick();
    } else if (id == kIdcViewAsTree && notification == Notification::Clicked) {
        OnViewAsTree();
    } else if (id == kIdcTechniqueHelp && notification == Notification::Clicked) {
        OnTechniqueHelp();
    } else if (id == kIdcPolarographicMode && notification == Notification::Clicked) {
        OnPolarographicMode();
    } else {
        return false;
    }
    return true;
}

// Most boxes exchange directly with the globals, so their changes arrive when OnOK calls
// UpdateData(true). m_useAsDefault is a member instead, and the destructor acts on it.
void CMWu::DoDataExchange(plat::DataExchange& exchange)
{
    exchange.Check(kIdcShowOnStartup, g_showOnStartup);
    exchange.Check(kIdcShowForNewDocuments, g_showOnNewDocument);
    exchange.Check(kIdcUseAsDefault, m_useAsDefault);
    exchange.Check(kIdcAlwaysConfirmParameters, g_alwaysShowParams);
    exchange.Check(kIdcRunPromptAfterParams, g_runNow);
    exchange.Check(kIdcViewAsTree, g_viewAsTree);
}

void CMWu::OnOK()
{
    // Tested before UpdateData, so a refused OK leaves the settings untouched.
    if (m_technique == kNone) {
        plat::ShowMessage(g_programFiles.BaseName(), "Please select a technique.", plat::MessageIcon::None);
        return;
    }
    if (!UpdateData(true)) {
        return;
    }
    EndDialog(plat::kIdOk);
    // Reads the tree after EndDialog, so the control must still answer at this point. OnCancel
    // skips both this and UpdateData, which keeps the earlier expanded states and settings.
    StoreExpandedStates();
    WindowDestroyed();
}

void CMWu::OnCancel()
{
    EndDialog(plat::kIdCancel);
    WindowDestroyed();
}

void CMWu::StoreExpandedStates()
{
    for (int category = 0; category < kCategoryCount; ++category) {
        // Categories deleted from the tree keep their earlier entry in the map, and SaveSettings
        // writes it back.
        if (IsLiveCategory(category)) {
            g_categoryExpanded[CategoryKey(category)] =
                TreeNodeAt(kIdcChooserTree, m_categoryItems[category]).expanded ? 1 : 0;
        }
    }
}

// Runs for OK and Cancel alike, so m_technique follows the last selected row even after a cancel,
// and callers need the dialog's result to tell the two apart. Code that changes m_technique
// without m_row loses its change here.
void CMWu::WindowDestroyed()
{
    m_technique = TechniqueOfRow(m_row);
}

// ---- Settings ----

void CMWu::LoadSettings()
{
    for (int i = 0; i < static_cast<int>(std::size(kSettingKeys)); ++i) {
        std::int32_t& setting = *SettingOfKey(i);
        // The current value is passed as the default, so a missing key leaves the setting
        // unchanged.
        setting = g_chooserProfile.GetInt(kSettingKeys[i], setting);
    }
    const std::string categories = g_chooserProfile.GetString("Categories", "");
    std::size_t start = 0;
    // Each key ends with '|', as SaveSettings writes it: "PotentialSweep|Time-Based|" has bars at
    // 14 and 25 and yields two keys. Text after the last bar is ignored.
    for (std::size_t bar = categories.find('|'); bar != std::string::npos; bar = categories.find('|', start)) {
        const std::string key = categories.substr(start, bar - start);
        // A key that cannot name a profile entry came from a damaged profile: it is dropped.
        if (!key.empty() && key.find('=') == std::string::npos) {
            g_categoryExpanded[key] = g_chooserProfile.GetInt("ExpandCategory" + key, 0);
        }
        start = bar + 1;
    }
}

void CMWu::SaveSettings()
{
    for (int i = 0; i < static_cast<int>(std::size(kSettingKeys)); ++i) {
        g_chooserProfile.WriteInt(kSettingKeys[i], *SettingOfKey(i));
    }
    std::string categories;
    for (const auto& [key, expanded] : g_categoryExpanded) {
        // This list tells LoadSettings which ExpandCategory entries to ask for.
        categories += key + "|";
        g_chooserProfile.WriteInt("ExpandCategory" + key, expanded);
    }
    g_chooserProfile.WriteString("Categories", categories);
}

int CMWu::GetShowOnStartup()
{
    return g_showOnStartup;
}

int CMWu::GetShowOnNewDocument()
{
    return g_showOnNewDocument;
}

int CMWu::GetRunNow()
{
    return g_runNow;
}

int CMWu::GetAlwaysShowParams()
{
    return g_alwaysShowParams;
}

// Builds a temporary chooser because IsTechniqueOffered tests a member. Its m_useAsDefault is 0,
// so its destructor does not write g_defaultTechnique. A stored id that is not offered, such as 3,
// gives 0.
std::int32_t CMWu::GetDefaultTechnique()
{
    CMWu probe;
    probe.m_technique = g_defaultTechnique;
    return probe.IsTechniqueOffered() != 0 ? g_defaultTechnique : 0;
}
