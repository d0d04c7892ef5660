#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "platform/Dialog.h"
#include "techdlg/TechniqueDescriptor.h"

// The frequency decades of the A.C. impedance dialogs and the blocks that keep their manual
// current sensitivities: the "Automatic" box and "Manual" button of an impedance dialog, the
// "Automatic" button of the manual sensitivity dialog, and the "FT" / "Single Freq." switch.

enum class ImpedanceBand { k100k, k10k, k1k, k100, k10, k1, k0p1, k0p01, k0p001, k0p0001, k0p00001 };

// One decade's manual sensitivity in an impedance dialog: an index in the manual dialog's list,
// 0 for "Automatic".
template <class M>
struct BandSensitivity {
    ImpedanceBand band;
    int M::*sens;
};

// One decade's row of a manual sensitivity dialog.
template <class M>
struct ManualBandRow {
    ImpedanceBand band;
    int M::*sens;
    int comboId;
};

// The list fills of a manual sensitivity dialog: its list goes into every band row's combo, which
// then selects the row's member.
template <class M, std::size_t N>
std::array<ListFill<M>, N> BandListFills(const ManualBandRow<M> (&rows)[N], std::span<const std::string_view> entries)
{
    std::array<ListFill<M>, N> lists{};
    for (std::size_t i = 0; i < N; ++i) {
        lists[i] = {rows[i].comboId, entries, rows[i].sens};
    }
    return lists;
}

inline constexpr int kIdcSensAutomatic = 508;
inline constexpr int kIdcSensManual = 507;
inline constexpr int kIdcManualAllAutomatic = 519;

// An impedance dialog's "Sensitivity Scale Setting": the box shows whether every band of the class
// is on "Automatic"; the button edits the bands in the class's manual dialog.
template <class M>
struct SensitivityScale {
    std::span<const BandSensitivity<M>> bands;
    int M::*automatic;
    // Runs the manual dialog over the bands; false when it was cancelled.
    bool (*runManual)(std::span<const BandSensitivity<M>> bands, M& caller);
};

// The manual dialog Nested takes the caller's automatic flag and the bands both carry, by band; a
// band the caller lacks keeps the dialog's default and is not taken back.
template <class Nested, class M>
bool RunManualSensitivity(std::span<const BandSensitivity<M>> bands, M& caller)
{
    Nested nested;
    nested.m_sensAutomatic = caller.m_sensAutomatic;
    const auto rows = Nested::Bands();
    auto rowOf = [&](ImpedanceBand band) {
        return std::find_if(rows.begin(), rows.end(), [band](const auto& row) { return row.band == band; });
    };
    for (const BandSensitivity<M>& band : bands) {
        if (const auto row = rowOf(band.band); row != rows.end()) {
            nested.*(row->sens) = caller.*(band.sens);
        }
    }
    if (nested.DoModal() == plat::kIdCancel) {
        return false;
    }
    caller.m_sensAutomatic = nested.m_sensAutomatic;
    for (const BandSensitivity<M>& band : bands) {
        if (const auto row = rowOf(band.band); row != rows.end()) {
            caller.*(band.sens) = nested.*(row->sens);
        }
    }
    return true;
}

template <class M>
int EveryBandAutomatic(const M& members, std::span<const BandSensitivity<M>> bands)
{
    return std::all_of(bands.begin(), bands.end(), [&](const BandSensitivity<M>& band) {
        return members.*band.sens == 0;
    }) ? 1 : 0;
}

template <class M>
void OpenBlock(plat::Dialog& dialog, M& members, const SensitivityScale<M>& scale)
{
    members.*scale.automatic = EveryBandAutomatic(members, scale.bands);
    dialog.SetCheck(kIdcSensAutomatic, members.*scale.automatic);
}

// The box can be cleared only by the manual dialog: a click on it always leaves it checked.
template <class M>
bool BlockCommand(plat::Dialog& dialog, M& members, const SensitivityScale<M>& scale, int id,
                  plat::Notification notification)
{
    if (notification != plat::Notification::Clicked) {
        return false;
    }
    if (id == kIdcSensAutomatic) {
        if (members.*scale.automatic == 0) {
            members.*scale.automatic = 1;
            for (const BandSensitivity<M>& band : scale.bands) {
                members.*band.sens = 0;
            }
        }
        dialog.SetCheck(kIdcSensAutomatic, members.*scale.automatic);
        return true;
    }
    if (id == kIdcSensManual) {
        if (scale.runManual(scale.bands, members)) {
            members.*scale.automatic = EveryBandAutomatic(members, scale.bands);
            dialog.SetCheck(kIdcSensAutomatic, members.*scale.automatic);
        }
        return true;
    }
    return false;
}

template <class M>
std::vector<int> BlockControlIds(const SensitivityScale<M>&)
{
    return {kIdcSensAutomatic, kIdcSensManual};
}

// The manual dialog's "Automatic" button puts every band on "Automatic"; the dialog's own automatic
// flag is left as the caller passed it.
template <class M>
struct ManualAllAutomatic {
    std::span<const ManualBandRow<M>> rows;
};

template <class M>
void OpenBlock(plat::Dialog&, M&, const ManualAllAutomatic<M>&)
{
}

template <class M>
bool BlockCommand(plat::Dialog& dialog, M& members, const ManualAllAutomatic<M>& reset, int id,
                  plat::Notification notification)
{
    if (id != kIdcManualAllAutomatic || notification != plat::Notification::Clicked) {
        return false;
    }
    for (const ManualBandRow<M>& row : reset.rows) {
        members.*row.sens = 0;
        dialog.SetSelection(row.comboId, 0);
    }
    return true;
}

template <class M>
std::vector<int> BlockControlIds(const ManualAllAutomatic<M>& reset)
{
    std::vector<int> ids{kIdcManualAllAutomatic};
    for (const ManualBandRow<M>& row : reset.rows) {
        ids.push_back(row.comboId);
    }
    return ids;
}

// "FT" (201) and "Single Freq." (202), not exchanged: the member is 1 for "FT" and 0 for
// "Single Freq.", the reverse of the buttons' positions.
inline constexpr int kIdcFtMode = 201;
inline constexpr int kIdcSingleFrequency = 202;

template <class M>
struct FtModeSwitch {
    int M::*ftMode;
};

template <class M>
void OpenBlock(plat::Dialog& dialog, M& members, const FtModeSwitch<M>& ft)
{
    dialog.CheckRadioButton(kIdcFtMode, kIdcSingleFrequency,
                            members.*ft.ftMode != 0 ? kIdcFtMode : kIdcSingleFrequency);
}

template <class M>
bool BlockCommand(plat::Dialog&, M& members, const FtModeSwitch<M>& ft, int id, plat::Notification notification)
{
    if (notification != plat::Notification::Clicked || (id != kIdcFtMode && id != kIdcSingleFrequency)) {
        return false;
    }
    members.*ft.ftMode = id == kIdcFtMode ? 1 : 0;
    return true;
}

template <class M>
std::vector<int> BlockControlIds(const FtModeSwitch<M>&)
{
    return {kIdcFtMode, kIdcSingleFrequency};
}
