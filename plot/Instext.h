#pragma once

#include <cstdint>
#include <string>

#include "app/SettingsGlobals.h"
#include "platform/Dialog.h"

// Insert Text: one note on the graph (text, anchor in data units, rotation) and the common style
// of all notes (font, colour, whole points) with the switch that shows them. The caller fills the
// members, runs the dialog and reads them back after OK.
class CInstext : public plat::Dialog {
public:
    CInstext();

    std::string m_text;  // at most 100 characters
    float m_y = 0.0f;
    float m_x = 0.0f;
    std::int32_t m_rotation = 0;  // degrees, 0 to 360
    std::int32_t m_textDisplayEnabled = 0;
    std::int32_t m_swatchesPainted = 0;
    std::string m_faceText;
    std::string m_styleText;
    std::string m_sizeText;
    std::int32_t m_size = 0;
    ColorRef m_color = 0;
    LogFontRecord m_font;

    void ShowStyle();
    void PaintSwatch();
    void OnErase();
    void OnChangeFont();
    void OnDefault();
    void OnMonochrome();

protected:
    void DoDataExchange(plat::DataExchange& exchange) override;
    bool OnInitDialog() override;
    bool OnCommand(int id, plat::Notification notification) override;
    void OnMouseMove() override;
};
