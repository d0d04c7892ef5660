#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "app/SettingsGlobals.h"
#include "platform/Dialog.h"

// Axis Options: the settings of one axis (range, grid, inversion, title, label notation,
// divisions) with those both axes share (grid and axis colours and styles, the label and title
// fonts, the printer's Y title rotation, current density, electrode area, reference electrode).
// The caller fills every member, runs the dialog and copies them back after OK; fonts, colours
// and list choices are stored in the members as they change.
class COptionX : public plat::Dialog {
public:
    COptionX();

    std::int32_t currentDensity = 0;
    std::int32_t eVsReference = 0;
    std::int32_t freeze = 0;
    std::int32_t grid = 0;
    std::int32_t invert = 0;
    std::int32_t titleOn = 0;
    std::string refElectrode;  // at most 32 characters
    float axisMax = 0.0f;
    float axisMin = 0.0f;
    std::string title;  // at most 60 characters
    std::string unit;   // at most 10 characters
    std::int32_t labelNotation = -1;  // 0 Scientific, 1 Engineering, -1 neither
    std::int32_t longDivisions = -1;  // list index: 0 "Auto", n the entry "n"
    std::int32_t shortTicks = -1;
    float electrodeArea = 0.0f;  // cm^2
    std::int32_t gridStyle = 0;       // 0 "Point" .. 5 "Solid Line"
    std::int32_t yTitleRotation = 0;  // 0 " 90 degree", 1 "270 degree"
    std::int32_t axisThickness = 0;   // 1..10, the list index + 1
    std::int32_t labelPointSize = 10;
    std::int32_t titlePointSize = 10;
    ColorRef gridColor = 0;
    ColorRef axisColor = 0;
    ColorRef labelColor = 0;
    ColorRef titleColor = 0;
    std::array<ColorRef, kCustomColorCount> customColors{};
    LogFontRecord labelFont;
    LogFontRecord titleFont;

    ColorRef pickedColor = 0;
    std::int32_t swatchesPainted = 0;
    std::string labelFaceName;
    std::string labelStyleName;
    std::string labelSizeText;
    std::string titleFaceName;
    std::string titleStyleName;
    std::string titleSizeText;

    void ShowFontDescriptions();
    void PaintSwatches();
    void OnChangeLabelFont();
    void OnChangeTitleFont();
    void OnChangeGridColor();
    void OnChangeAxisColor();
    void OnGridStyleChanged();
    void OnAxisThicknessChanged();
    void OnTitleRotationChanged();

protected:
    void DoDataExchange(plat::DataExchange& exchange) override;
    bool OnInitDialog() override;
    bool OnCommand(int id, plat::Notification notification) override;
    void OnMouseMove() override;

private:
    void ChangeFont(LogFontRecord& font, ColorRef& colour, std::int32_t& pointSize);
    void ChangeColor(ColorRef& colour);
};
