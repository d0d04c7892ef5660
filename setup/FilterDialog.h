#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "platform/Dialog.h"
#include "res/ControlDialogTemplates.h"
#include "setup/FilterSettings.h"

// Which index of the filter model a filter shows while its selection is Automatic.
enum class FilterAutoRule {
    AutoIndex1,
    AutoIndex2,
    AutoIndex3,
    AfterAutoIndex1,  // the item one after AutoFilterIndex1 (a list that starts one step faster)
    BaseIndex,
    PotentialIndex,
    SecondSignalIndex,
    FourStepIndex,
};

// What a manual selection becomes: the chosen item itself, or the index the model's clamp allows
// for that converter (which then replaces the stored selection).
enum class FilterManualRule { AsChosen, Clamp1, Clamp2, Clamp3 };

// One filter of a dialog: its read-only box, its "Selection:" combo, the combo's list and rules.
struct FilterSlot {
    int boxId;
    int comboId;
    FilterList list;
    FilterAutoRule automatic;
    FilterManualRule manual;
};

// One filter dialog class as data.
struct FilterDialogRow {
    const plat::DialogTemplate& (*dialogTemplate)();
    std::span<const FilterSlot> filters;
    bool passesPacOption;  // the model sees the option of technique 24
};

// The engine of the filter dialogs: each box shows the filter that the run will really use,
// computed by the filter model from the inputs and the combo's selection; a manual choice that the
// sensitivity does not allow is stored as the filter the model allows, while the combo keeps
// showing the item picked. The opener fills the inputs and the selections and reads the
// selections back after OK.
class FilterDialog : public plat::Dialog {
public:
    static constexpr std::size_t kMaxFilters = 5;

    std::array<std::int32_t, kMaxFilters> m_selection{};  // 0 Automatic, else the list item
    std::array<std::string, kMaxFilters> m_effective;     // texts of the read-only boxes

    // Inputs of the model.
    std::int32_t m_technique = 0;
    std::int32_t m_sensIndex = 0;
    std::int32_t m_sens2Index = 0;
    std::int32_t m_pacOption = 0;
    float m_scanRate = 0.1f;
    float m_pulseWidth = 0.05f;
    float m_sampleWidth = 0.0167f;
    float m_pulsePeriod = 0.2f;
    float m_frequency = 50.0f;
    float m_sampleIntervalUsed = 0.001f;
    float m_sampleInterval = 0.001f;
    float m_runTime = 400.0f;
    std::array<float, 6> m_levelT{0.01f, 0.01f, 0.01f, 0.01f, 0.01f, 0.01f};

    // The model as the dialog filled it.
    const CFilterSettings& Model() const { return m_model; }

protected:
    explicit FilterDialog(const FilterDialogRow& row);

    bool OnInitDialog() override;
    void DoDataExchange(plat::DataExchange& exchange) override;
    bool OnCommand(int id, plat::Notification notification) override;

private:
    void FillModel();
    // The effective filter index of filter k for its present selection.
    int EffectiveIndex(std::size_t k);
    int AutomaticIndex(FilterAutoRule rule);
    void SetManualFilter(FilterManualRule rule, std::int32_t selection);
    // Fills the box of filter k with its effective filter; returns that index.
    int ShowFilter(std::size_t k);

    const FilterDialogRow& m_row;
    CFilterSettings m_model;
};
