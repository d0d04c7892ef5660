#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/Dialog.h"

namespace plat {
class Window;
}

// The technique chooser "Electrochemical Techniques": the user picks the document's technique
// from a flat list or from a tree of categories. It also owns the process-wide chooser settings
// (profile section "CMWu") that steer start-up, File > New and Setup > Parameters, and the one
// predicate that says which techniques the program offers.
class CMWu : public plat::Dialog {
public:
    // No technique (a category is selected); also the item data of a category.
    static constexpr std::int32_t kNone = 65537;
    static constexpr int kRowCount = 5;
    static constexpr int kCategoryCount = 7;

    // Sizes of the chooser, recomputed when it opens (dialog units, top-left of the dialog at 0).
    struct Layout {
        int dialogHeight = 0;
        int listX = 0;
        int listY = 0;
        int listHeight = 0;
        int columnWidth = 0;
        int polarographicX = 0;
        int polarographicY = 0;
        int viewAsTreeX = 0;
        int viewAsTreeY = 0;
    };

    explicit CMWu(const plat::Window* parent = nullptr);
    ~CMWu() override;

    // 1 when m_technique is one of the offered techniques (CV, LSV, DPV, NPV, OCPT), else 0.
    int IsTechniqueOffered() const;
    static int RowOfTechnique(std::int32_t technique);
    static std::int32_t TechniqueOfRow(int row);
    // "CV - Cyclic Voltammetry"; empty for kNone.
    std::string TechniqueName(std::int32_t technique) const;
    // Help context of a technique's topic (kNone: the chooser's own topic).
    static int HelpContextOf(std::int32_t technique);
    // The old help file is in use or the help file is missing.
    static bool IsHelpUnavailable();
    // Index of the technique's category in the tree's order.
    static int CategoryOf(std::int32_t technique);
    static const char* CategoryText(int category);
    // The category's text without blanks: its key in g_categoryExpanded and the profile.
    static std::string CategoryKey(int category);
    // Sizing from the dialog's height, the list's height and width as created, the number of
    // rows and of categories shown, and the Polarographic Mode box's width and View as tree box's
    // height.
    static Layout ComputeLayout(int dialogHeight, int listHeight, int listWidth, int rows, int categories,
                                int polarographicWidth, int viewAsTreeHeight);
    const Layout& CurrentLayout() const { return m_layout; }

    // Settings, loaded at start-up and saved at exit by the application object.
    static void LoadSettings();
    static void SaveSettings();
    static int GetShowOnStartup();
    static int GetShowOnNewDocument();
    static int GetRunNow();
    static int GetAlwaysShowParams();
    static std::int32_t GetDefaultTechnique();

    std::int32_t m_polarographic = 0;
    std::int32_t m_polarographicAllowed = 0;
    std::int32_t m_stripping = 0;
    std::int32_t m_technique = 0;
    std::int32_t m_row = 0;
    std::int32_t m_showPolarographicBox = 1;
    std::int32_t m_useAsDefault = 0;
    std::int32_t m_viewAsTree = 0;
    std::int32_t m_helpActive = 0;
    std::int32_t m_helpPlaced = 0;
    std::int32_t m_helpRequested = 0;
    std::array<plat::TreeItem, kCategoryCount> m_categoryItems{};

protected:
    bool OnInitDialog() override;
    void DoDataExchange(plat::DataExchange& exchange) override;
    bool OnCommand(int id, plat::Notification notification) override;
    void OnOK() override;
    void OnCancel() override;
    void OnHelp() override;

private:
    void FillList();
    void BuildTree();
    void InsertTechniqueItems();
    void DeleteEmptyCategories();
    void ApplyLayout();
    void ExpandStoredCategories();
    void RefreshNames();
    void ShowChosenView();
    void SelectTreeItemOfTechnique();
    void ShowName();
    void ResetPolarographic();
    void SetPolarographic(std::int32_t flag);
    void OnPolarographicMode();
    void ShowTechniqueHelp();
    void OnTechniqueHelp();
    void OnListSelectionChanged();
    void OnTreeSelectionChanged();
    void OnListDoubleClick();
    void OnTreeDoubleClick();
    void OnViewAsTree();
    void StoreExpandedStates();
    void WindowDestroyed();
    bool IsLiveCategory(int category) const;
    plat::DialogRect GeometryOf(int id) const;

    std::int32_t m_openedTechnique = 0;
    Layout m_layout;
};
