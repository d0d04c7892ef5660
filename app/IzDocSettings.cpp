/*
 * Loads and saves the settings of a session and the positioner values as two binary files of fixed
 * field order. One routine per file lists the fields and serves both directions: an exchange built
 * on bytes loads them, an empty one collects bytes for storing. The values move straight between
 * the file and the globals or document members, so reading takes effect at once. For the settings
 * a check of the whole file must therefore come before the load, and the corrections of values out
 * of range after it. The status paths remember which file a later plain save goes to.
 */
#include <algorithm>
#include <cmath>
#include <system_error>

#include "app/DocGlobals.h"
#include "app/FileBytes.h"
#include "app/IzDoc.h"
#include "app/SettingsFileFormat.h"
#include "app/SettingsGlobals.h"
#include "probe/PositionerState.h"
#include "platform/BinaryExchange.h"
#include "platform/CodePage.h"

namespace {

constexpr std::int32_t kMaxTextPointInterval = 1000;
constexpr std::int32_t kMaxComPort = 12;
// The highest index, not the number of separators: the values run from 0 to 3.
constexpr std::int32_t kMaxTextSeparator = 3;  // comma, TAB, space, line feed
constexpr std::int32_t kMaxCurveSymbol = 14;
// Bounds of the display settings, as their dialogs offer them; a damaged file keeps the nearest
// valid value so that no paint is asked for a line a screen wide or ten thousand divisions.
constexpr std::int32_t kMaxAxisThickness = 10;
constexpr std::int32_t kMaxGridStyle = 5;
constexpr std::int32_t kMaxCurveSize = 20;
constexpr std::int32_t kMaxFontPoints = 200;
constexpr std::int32_t kMaxFontUnits = 2000;  // height and width of a plot font, logical units
constexpr std::int32_t kMaxGraphPanes = 3;
// The graph's size as a share of the window, across and down.
constexpr float kMinGraphScale = 0.01f;
constexpr float kMaxGraphScale = 10.0f;
// A UTF-16 unit takes two bytes, so the longest text in units is half the byte limit.
constexpr std::size_t kMaxStringUnits = SettingsFileFormat::kMaxStringBytes / 2;

constexpr std::int32_t kPositionerSignature = 6;
// Adds up to 252 bytes: the signature, then the values in the order of ExchangePositionerValues. A
// value added there needs its bytes here too, because ReadProbeSettings uses this sum both as the
// read limit and as the least size it accepts.
constexpr std::size_t kPositionerFileSize = 4 + 18 * 4 + 6 * 8 + 4 + 12 * 8 + 7 * 4;

// No element count goes into the file, so the array's length is part of the layout: a longer array
// would shift all the fields after it.
template <typename T, std::size_t N>
void ExchangeEach(plat::BinaryExchange& exchange, std::array<T, N>& values)
{
    for (T& value : values) {
        exchange.Exchange(value);
    }
}

// Keeps the place of words that have no variable here, so that the fields behind them stay at
// their offsets. The count is in words of 4 bytes: the 10 words after offset 772 lead to 812.
void ExchangeReserved(plat::BinaryExchange& exchange, std::size_t wordCount)
{
    exchange.Skip(4 * wordCount);
}

// The bytes of a UTF-16 buffer in file order (little-endian), the first byteCount of them.
void ExchangeUtf16Bytes(plat::BinaryExchange& exchange, char16_t* units, std::size_t byteCount)
{
    for (std::size_t k = 0; k < byteCount; ++k) {
        char16_t& unit = units[k / 2];
        const unsigned shift = (k % 2) * 8;
        std::uint8_t byte = static_cast<std::uint8_t>((unit >> shift) & 0xFF);
        exchange.Exchange(byte);
        if (exchange.IsLoading()) {
            // Only the half that this byte belongs to is replaced. With the unit at 0x0041 and k =
            // 1, the shift is 8 and a byte of 0x03 gives 0x0341. An odd byte count thus leaves the
            // high half of the last unit as it was in memory.
            unit = static_cast<char16_t>((unit & ~(0xFF << shift)) | (byte << shift));
        }
    }
}

// A counted string: byte count 2 x length, then UTF-16 text. A count of 0 or less leaves the
// string as it is.
void ExchangeCountedString(plat::BinaryExchange& exchange, std::string& text)
{
    std::u16string units;
    std::int32_t byteCount = 0;
    if (exchange.IsStoring()) {
        units = plat::Utf8ToUtf16(text);
        // Longer texts would make a file the reader refuses as a whole.
        units.resize(std::min(units.size(), kMaxStringUnits));
        byteCount = static_cast<std::int32_t>(2 * units.size());
    }
    exchange.Exchange(byteCount);
    if (byteCount <= 0) {
        return;
    }
    // The cut above keeps a stored text within the limit, so this catches a count read from a
    // file, before any memory is taken for it.
    if (byteCount > SettingsFileFormat::kMaxStringBytes) {
        exchange.Fail();
        return;
    }
    if (exchange.IsLoading()) {
        // Rounded up so that an odd count has room for its last byte. A count of 7 gives 4 units
        // here, and the resize after the load drops the half-filled one, leaving 3.
        units.assign((static_cast<std::size_t>(byteCount) + 1) / 2, u'\0');
    }
    ExchangeUtf16Bytes(exchange, units.data(), static_cast<std::size_t>(byteCount));
    // The text is replaced only after all its bytes have arrived; a failed load leaves the old one
    // in place.
    if (exchange.IsLoading() && !exchange.Failed()) {
        units.resize(static_cast<std::size_t>(byteCount) / 2);
        text = plat::Utf16ToUtf8(units);
    }
}

// A value out of its range keeps the value it had before the file was read.
void KeepIfOutside(std::int32_t& value, std::int32_t previous, std::int32_t low, std::int32_t high)
{
    if (value < low || value > high) {
        value = previous;
    }
}

// The test for a finite value comes first because std::clamp would hand a NaN through unchanged.
// So 0.001 becomes 0.01 and 50 becomes 10, but NaN and infinity both become 1.
float ClampedScale(float scale)
{
    return std::isfinite(scale) ? std::clamp(scale, kMinGraphScale, kMaxGraphScale) : 1.0f;
}

// These values move to the nearest bound, unlike those that go through KeepIfOutside and fall back
// to the setting before the read. A thickness of 50 becomes 10, one of 0 becomes 1.
void BoundDisplaySettings()
{
    g_axisThickness = std::clamp(g_axisThickness, 1, kMaxAxisThickness);
    g_gridStyle = std::clamp(g_gridStyle, 0, kMaxGridStyle);
    g_yTitleRotation = std::clamp(g_yTitleRotation, 0, 1);
    g_graphPanes = std::clamp(g_graphPanes, 1, kMaxGraphPanes);
    for (std::int32_t& size : g_curveSymbolSize) {
        size = std::clamp(size, 1, kMaxCurveSize);
    }
    for (std::int32_t& points : g_fontSizes) {
        points = std::clamp(points, 1, kMaxFontPoints);
    }
    for (LogFontRecord& font : g_plotFonts) {
        // The height may be negative: in a Windows LOGFONT that asks for a character height, a
        // positive value for a cell height. A width of 0 leaves the choice to the system.
        font.height = std::clamp(font.height, -kMaxFontUnits, kMaxFontUnits);
        font.width = std::clamp(font.width, 0, kMaxFontUnits);
        // Angles are in tenths of a degree, so 3600 is a full turn. The remainder keeps the sign
        // and the direction: 4500 becomes 900 and -4500 becomes -900.
        font.escapement %= 3600;
        font.orientation %= 3600;
    }
    g_xScale = ClampedScale(g_xScale);
    g_yScale = ClampedScale(g_yScale);
}

// The order is the file's layout after the signature, which the caller exchanges first. The stage
// position sits between two groups of the positioner values although it is a global of its own.
void ExchangePositionerValues(plat::BinaryExchange& exchange)
{
    ExchangeEach(exchange, g_positionerValues.intsA);
    ExchangeEach(exchange, g_positionerValues.realsA);
    ExchangeEach(exchange, g_stagePosition);
    exchange.Exchange(g_positionerValues.intB);
    ExchangeEach(exchange, g_positionerValues.realsB);
    ExchangeEach(exchange, g_positionerValues.intsC);
}

}  // namespace

// The colours are globals while the legend options are members of the document, so the reset has
// to reach both.
void CIzDoc::SetDefaultDisplayColors()
{
    SetDefaultDisplayColorGlobals();
    m_legendOption.fill(1);
}

void CIzDoc::SetDefaultFonts()
{
    SetDefaultFontGlobals();
}

// Without a path or a readable file, nothing changes, the status path included. Once bytes were
// read, the status path is set even if the check then refuses them, which is what lets
// WriteSettingsFile(0) replace that file.
void CIzDoc::ReadSettingsFile()
{
    if (m_settingsPath.empty()) {
        return;
    }
    const std::optional<std::vector<std::uint8_t>> bytes =
        FileBytes::Read(m_settingsPath, SettingsFileFormat::kMaxFileSize);
    if (!bytes) {
        return;
    }
    // A file of another signature or version changes nothing, and neither does a damaged one;
    // both are rewritten whole with the session's settings, so that these are kept.
    m_settingsStatus = m_settingsPath;
    const SettingsFileFormat::Shape shape = SettingsFileFormat::Check(*bytes);
    if (shape != SettingsFileFormat::Shape::Whole) {
        return;
    }
    // The load overwrites the globals directly, so the values to fall back on must be copied
    // before it.
    const std::int32_t previousComPort = g_comPort;
    const std::int32_t previousSeparator = g_textSeparator;
    const std::array<std::int32_t, kCurveCount> previousSymbols = g_curveSymbol;
    plat::BinaryExchange exchange(*bytes);
    ExchangeSettings(exchange);
    ApplySettingsReadAdjustments();
    KeepIfOutside(g_comPort, previousComPort, 1, kMaxComPort);
    KeepIfOutside(g_textSeparator, previousSeparator, 0, kMaxTextSeparator);
    // Tested curve by curve: one bad symbol falls back alone and the others keep what the file
    // gave them.
    for (std::size_t curve = 0; curve < kCurveCount; ++curve) {
        KeepIfOutside(g_curveSymbol[curve], previousSymbols[curve], 0, kMaxCurveSymbol);
    }
    BoundDisplaySettings();
}

// A flag other than 0 writes to the settings path even if no file was read there. With 0 the
// target is the file last read or written, and nothing happens when there is none. The user gets a
// message only when a write was tried and failed.
void CIzDoc::WriteSettingsFile(std::int32_t flag)
{
    const std::filesystem::path target = flag != 0 ? m_settingsPath : m_settingsStatus;
    if (target.empty()) {
        return;
    }
    if (!WriteSettingsTo(target)) {
        ErrorMessage(32);
    }
}

// The bytes are complete in memory before the file is touched, so a failed exchange leaves the
// file alone. The status path moves to the new file only on success; later calls of
// WriteSettingsFile(0) then go there.
bool CIzDoc::WriteSettingsTo(const std::filesystem::path& path)
{
    plat::BinaryExchange exchange;
    ExchangeSettings(exchange);
    if (exchange.Failed() || !FileBytes::WriteReplacing(path, exchange.Bytes())) {
        return false;
    }
    m_settingsStatus = path;
    return true;
}

// Values out of range go to a fixed default here, not to the nearest bound: a point interval of
// 5000 becomes 1, not 1000.
void CIzDoc::ApplySettingsReadAdjustments()
{
    // Stored with the other settings but cleared after each load, so the file's value never takes
    // effect.
    g_fourElectrode = 0;
    // A point interval of 0 or less would never advance a listing.
    if (g_textPointInterval > kMaxTextPointInterval || g_textPointInterval < 1) {
        g_textPointInterval = 1;
    }
    if (g_comFast > 1 || g_comFast < 0) {
        g_comFast = 0;
    }
}

// The sequence of calls is the file format. The offsets noted beside them hold only while no field
// before them is added, removed, reordered or resized.
void CIzDoc::ExchangeSettings(plat::BinaryExchange& exchange)
{
    // Local copies: storing writes the constants, while loading reads the file's words into them
    // and drops them, ReadSettingsFile having run its check before.
    std::int32_t signature = SettingsFileFormat::kSignature;
    std::int32_t version = SettingsFileFormat::kVersion;
    exchange.Exchange(signature);
    exchange.Exchange(version);
    ExchangeEach(exchange, g_plotOptions);
    // The order of this list counts, not that of the arrays: g_peakOptionD lies between two
    // elements of g_peakOptions. The 35 words take 140 bytes, from offset 48 to 188.
    for (std::int32_t* value : {&g_textMemo, &g_textParameters, &g_textResults, &g_textNumericData,
                                &g_textNanoscopeHeader, &g_textDigiSimFormat, &g_textExcel3D, &g_textImpThreeColumn,
                                &g_textCharge, &g_textTime, &g_cathodicPositive, &g_potentialAxisLeft,
                                &g_currentAxisUp, &g_overrideWarning, &g_saveRetrieveData, &g_saveTextAsWell,
                                &g_axisOptionA, &g_axisOptionB, &g_peakOptions[0], &g_peakOptions[1], &g_peakOptionD,
                                &g_peakOptions[2], &g_graphOptionA, &g_smoothAfterRun, &g_macroOption, &g_probeOption,
                                &g_rdeDuringDeposition, &g_rdeDuringQuiet, &g_rdeDuringRun, &g_rdeBetweenRuns,
                                &g_graphOptionB, &g_purgeBetweenRuns, &g_stirBetweenRuns, &g_stirPurgeTogether,
                                &g_stirLineLevel}) {
        exchange.Exchange(*value);
    }
    ExchangeEach(exchange, m_simOptions);  // offset 188
    for (std::int32_t* value : {&g_reservedSetting1, &g_checkConnectionBeforeRun, &g_externalTrigger,
                                &g_cellOnBetweenRuns, &g_returnToInitE, &g_fourElectrode}) {
        exchange.Exchange(*value);
    }
    ExchangeReserved(exchange, 1);           // offset 224
    ExchangeEach(exchange, g_muxChannels);  // offset 228
    for (std::int32_t* value : {&g_reservedSetting2, &g_reservedSetting3, &g_textSegmentSeparator, &g_checkComIdle,
                                &g_textBatteryCP, &g_textChargeReset, &g_textSelectedSegments, &g_autoSaveAfterRun}) {
        exchange.Exchange(*value);
    }
    ExchangeReserved(exchange, 2);  // offset 516
    for (std::int32_t* value : {&g_drawOptionA, &g_drawOptionB, &g_comPort, &g_lineFrequency, &g_lengthSetting,
                                &g_textSeparator, &g_textSigFigures, &g_textPointInterval}) {
        exchange.Exchange(*value);
    }
    ExchangeEach(exchange, g_curveSymbol);      // offset 556
    ExchangeEach(exchange, g_curveSymbolSize);  // offset 596
    exchange.Exchange(g_gridStyle);
    exchange.Exchange(g_axisThickness);
    ExchangeEach(exchange, g_fontSizes);  // offset 644
    exchange.Exchange(g_yTitleRotation);
    ExchangeEach(exchange, m_simOptions2);  // offset 676
    for (std::int32_t* value : {&g_graphPanes, &g_colorBar, &g_quietCurrentDisplay, &g_comFast, &g_reservedSetting4,
                                &g_triggerMode, &g_orientalWindows, &g_textCompareLimit, &g_textFromPoint,
                                &g_textToPoint}) {
        exchange.Exchange(*value);
    }
    ExchangeReserved(exchange, 3);  // offset 732
    exchange.Exchange(g_xScale);
    exchange.Exchange(g_yScale);
    exchange.Exchange(m_simValues[0]);  // offset 752
    // This field and scaleFactorA belong to the document's experiment parameters, so loading the
    // settings changes those as well.
    exchange.Exchange(m_params.electrodeArea);
    exchange.Exchange(m_simValues[1]);
    exchange.Exchange(m_simValues[2]);
    exchange.Exchange(m_params.scaleFactorA);  // offset 768
    ExchangeReserved(exchange, 10);
    // The file goes reaction by reaction, memory value by value: reaction 0 takes elements 3, 17
    // and 31. With 4 bytes a value, 14 x 3 values fill 168 bytes, from 812 to 980.
    for (std::size_t reaction = 0; reaction < 14; ++reaction) {  // offset 812
        exchange.Exchange(m_simValues[3 + reaction]);
        exchange.Exchange(m_simValues[17 + reaction]);
        exchange.Exchange(m_simValues[31 + reaction]);
    }
    // Interleaved likewise: species 0 takes elements 45 and 55, species 9 takes 54 and 64. The 20
    // values fill the 80 bytes up to 1060.
    for (std::size_t species = 0; species < 10; ++species) {  // offset 980
        exchange.Exchange(m_simValues[45 + species]);
        exchange.Exchange(m_simValues[55 + species]);
    }
    ExchangeEach(exchange, g_curveColors);  // offset 1060
    exchange.Exchange(g_backgroundColor);
    exchange.Exchange(g_gridColor);
    exchange.Exchange(g_axisColor);
    ExchangeEach(exchange, g_fontColors);    // offset 1112
    ExchangeEach(exchange, g_customColors);  // offset 1140
    // From here on the lengths depend on the faces and strings, so what follows the first face has
    // no fixed offset.
    ExchangeFontRecords(exchange);           // offset 1204
    ExchangeSimulationText(exchange);
    ExchangeSettingsStrings(exchange);
}

// Each record keeps the first 18 bytes of the font (height, width, escapement, orientation and the
// low half of the weight) and the first n bytes of the face, n being its length in characters.
// The stored face is therefore cut: reading puts the bytes over the face in memory and ends it
// after character n, so the rest comes from the face the slot held before.
void CIzDoc::ExchangeFontRecords(plat::BinaryExchange& exchange)
{
    for (LogFontRecord& font : g_plotFonts) {
        exchange.Exchange(font.height);
        exchange.Exchange(font.width);
        exchange.Exchange(font.escapement);
        exchange.Exchange(font.orientation);
        std::uint16_t weightLow = static_cast<std::uint16_t>(font.weight & 0xFFFF);
        exchange.Exchange(weightLow);
        // The length in characters also serves as the number of bytes: "Arial" stores 5, followed
        // by both bytes of A and of r and the low byte of i.
        std::int32_t faceLength = std::min(static_cast<std::int32_t>(font.Face().size()), SettingsFileFormat::kMaxFaceBytes);
        exchange.Exchange(faceLength);
        // On loading, the length now comes from the file. It has to pass this test before it
        // serves as a byte count and as the index of the closing zero.
        if (faceLength < 0 || faceLength > SettingsFileFormat::kMaxFaceBytes) {
            exchange.Fail();
            return;
        }
        ExchangeUtf16Bytes(exchange, font.faceName.data(), static_cast<std::size_t>(faceLength));
        if (exchange.IsLoading() && !exchange.Failed()) {
            // The file holds only 16 bits of the weight; the upper half stays as it is in memory.
            // A stored 700 over a weight of 400 gives 700.
            font.weight = static_cast<std::int32_t>((static_cast<std::uint32_t>(font.weight) & 0xFFFF0000u) | weightLow);
            font.faceName[static_cast<std::size_t>(faceLength)] = u'\0';
        }
    }
}

// Both buffers go through at a fixed byte size with no count, however short the text in them is.
void CIzDoc::ExchangeSimulationText(plat::BinaryExchange& exchange)
{
    ExchangeUtf16Bytes(exchange, m_simSpecies.data(), SettingsFileFormat::kSpeciesBytes);
    ExchangeUtf16Bytes(exchange, m_simReactions.data(), SettingsFileFormat::kReactionBytes);
}

// The strings carry a length but no name, so their order alone tells the reader which is which.
void CIzDoc::ExchangeSettingsStrings(plat::BinaryExchange& exchange)
{
    for (std::string* text : {&g_fileFolder, &g_macroText, &m_simMechanism, &g_refElectrode, &g_firmwarePath}) {
        ExchangeCountedString(exchange, *text);
    }
}

void CIzDoc::ReadProbeSettings()
{
    if (m_secmSettingsPath.empty()) {
        return;
    }
    const std::optional<std::vector<std::uint8_t>> bytes = FileBytes::Read(m_secmSettingsPath, kPositionerFileSize);
    // A short file is refused before any value is touched, so the load cannot run out of bytes
    // halfway.
    if (!bytes || bytes->size() < kPositionerFileSize) {
        return;
    }
    plat::BinaryExchange check(*bytes);
    std::int32_t signature = 0;
    check.Exchange(signature);
    if (signature != kPositionerSignature) {
        return;
    }
    // A second exchange starts again at the first byte, so the signature is read once more just to
    // reach the values behind it.
    plat::BinaryExchange exchange(*bytes);
    exchange.Exchange(signature);
    ExchangePositionerValues(exchange);
    m_secmSettingsStatus = m_secmSettingsPath;
}

// With a flag other than 0 the file at the set path is replaced and remembered. With 0 only a file
// already read or written is updated. Neither case reports a failure to the user.
void CIzDoc::WriteProbeSettings(std::int32_t flag)
{
    plat::BinaryExchange exchange;
    std::int32_t signature = kPositionerSignature;
    exchange.Exchange(signature);
    ExchangePositionerValues(exchange);
    if (flag != 0) {
        if (!m_secmSettingsPath.empty() && FileBytes::WriteReplacing(m_secmSettingsPath, exchange.Bytes())) {
            m_secmSettingsStatus = m_secmSettingsPath;
        }
        return;
    }
    if (!m_secmSettingsStatus.empty()) {
        FileBytes::OverwriteExisting(m_secmSettingsStatus, exchange.Bytes());
    }
}
