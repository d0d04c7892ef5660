#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "app/SettingsGlobals.h"
#include "platform/Dialog.h"

// Graphics > Font: the six text styles of the graph (font, colour, whole points) and the
// rotation of the Y axis title on the printer. Every change is stored in the members at once.
class CFontDlg : public plat::Dialog {
public:
    static constexpr std::size_t kStyleCount = 6;

    CFontDlg();

    std::int32_t m_swatchesPainted = 0;
    std::array<std::string, kStyleCount> m_faceText;
    std::array<std::string, kStyleCount> m_styleText;
    std::array<std::string, kStyleCount> m_sizeText;
    std::array<std::int32_t, kStyleCount> m_textSize{};
    std::int32_t m_yTitleRotation = 0;  // 0 " 90 degree", 1 "270 degree"
    std::array<ColorRef, kStyleCount> m_textColor{};
    std::array<LogFontRecord, kStyleCount> m_textFont{};

    void ShowEntries();
    void OnChangeFont(std::size_t entry);
    void OnDefault();
    void OnMonochrome();
    void PaintSwatches();

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, plat::Notification notification) override;
    void OnMouseMove() override;
};

// The settings slots of the six styles: fonts 0 to 4 and 6, colours and sizes 0 to 5.
inline constexpr std::array<std::size_t, CFontDlg::kStyleCount> kTextStyleFontSlots = {0, 1, 2, 3, 4, 6};
