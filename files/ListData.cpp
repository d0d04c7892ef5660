// The listing object: arrays, sinks, separators, number formatters and the order of the sections.
#include "files/ListData.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <string_view>

#include "app/DocGlobals.h"
#include "app/FileBytes.h"
#include "app/TechniqueIds.h"
#include "platform/CodePage.h"
#include "platform/Format.h"
#include "platform/FormatReal.h"
#include "platform/ReplacingFile.h"
#include "platform/Saturate.h"
#include "platform/UiServices.h"
#include "res/ListingTemplates.h"

namespace {

constexpr std::size_t kFileBufferSize = 1 << 16;

// Strips the leading zeros of the exponent of a printf %e text, keeping its sign and one digit.
void CompactExponent(std::string& text)
{
    const std::size_t e = text.find('e');
    if (e == std::string::npos || e + 2 >= text.size()) return;
    const std::size_t digits = e + 2;
    std::size_t first = digits;
    while (first + 1 < text.size() && text[first] == '0') ++first;
    text.erase(digits, first - digits);
}

// A number text of the formatter whose digits are all zero: its exponent, if any, says nothing.
bool ReadsAsZero(std::string_view text)
{
    const std::string_view mantissa = text.substr(0, text.find_first_of("eE"));
    return std::none_of(mantissa.begin(), mantissa.end(), [](char c) { return c >= '1' && c <= '9'; });
}

// A negative zero, or a small negative value that the decimals round to zero, is written as zero.
void DropSignOfZero(std::string& text)
{
    if (!text.empty() && text.front() == '-' && ReadsAsZero(text)) {
        text.erase(0, 1);
    }
}

int BoundedCount(std::int32_t value, std::int64_t limit)
{
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, std::max<std::int64_t>(limit, 0)));
}

// Signal planes that the sections read: second channels, forward and reverse currents, in-phase
// and out-of-phase currents, fitted impedance planes, the planes of a Fourier spectrum.
int PlanesRead(const ExperimentParams& d)
{
    if (d.procFourier != 0) return 3;
    switch (d.technique) {
    case TechId::SWV:
    case TechId::ACV:
    case TechId::SHACV:
    case TechId::IMP:
    case TechId::DPA:
    case TechId::DDPA: return 4;
    case TechId::SSTEP: return 3;
    case TechId::CV:
    case TechId::LSV: return d.dualChannelData != 0 || d.auxInputOn != 0 || d.qcmOn != 0 ? 2 : 1;
    default: return 2;
    }
}

}  // namespace

CListData::CListData() : plat::Dialog(DataListTemplate())
{
    m_arraysReady = AllocateArrays();
}

CListData::~CListData() = default;

bool CListData::AllocateArrays()
{
    m_capacity = static_cast<std::size_t>(std::max(g_maxPoints, 0));
    for (CWorkArray* array : {&m_x, &m_y, &m_aux, &m_workX, &m_workY}) {
        if (!array->Allocate(m_capacity)) return false;
    }
    return true;
}

// ---- Sections -----------------------------------------------------------------------------------

bool CListData::OnInitDialog()
{
    plat::Dialog::OnInitDialog();
    WriteSections();
    SetText(kIdcDataListText, m_dialogText);
    return true;
}

bool CListData::WriteTextFile()
{
    // The old listing is replaced only by a whole new one.
    plat::ReplacingFile target{std::filesystem::path(m_outputPath)};
    m_textFile = target.Open();
    if (m_textFile == nullptr) {
        FileBytes::ShowWriteFailure("Can not open file for write", target.Error());
        return false;
    }
    m_writeFailed = false;
    WriteSections();
    FlushFile();
    m_textFile = nullptr;
    if (m_writeFailed || !target.Commit()) {
        FileBytes::ShowWriteFailure("Can not write file " + m_outputPath, m_writeFailed ? m_writeError : target.Error());
        return false;
    }
    return true;
}

void CListData::WriteSections()
{
    if (!m_arraysReady) return;
    BoundSnapshot();
    if (m_sectMemo != 0) WriteMemo();
    if (m_sectParameters != 0) WriteParameters();
    if (m_sectResults != 0) WriteResults();
    if (m_sectNumericData != 0) WriteNumericData();
}

void CListData::BoundSnapshot()
{
    ExperimentParams& d = m_data;
    const auto capacity = static_cast<std::int64_t>(m_capacity);
    d.pointCount = BoundedCount(d.pointCount, capacity / PlanesRead(d));
    const int n = d.pointCount;
    d.extraPointCount = BoundedCount(d.extraPointCount, capacity - n);
    // Chronoamperometry and chronocoulometry: one or two steps of segmentCount points.
    d.segmentCount = BoundedCount(d.segmentCount, d.segments > 1.1f ? n / 2 : n);
    for (std::int32_t& flag : d.segmentFlags) flag = BoundedCount(flag, n);
    d.circuitFitResult[0] = BoundedCount(d.circuitFitResult[0], n);
    d.circuitFitResult[1] = std::clamp(d.circuitFitResult[1], d.circuitFitResult[0], n);
    d.displayFrom = BoundedCount(d.displayFrom, n);
    d.displayTo = std::clamp(d.displayTo, d.displayFrom, n);
    d.dataSetsA = BoundedCount(d.dataSetsA, kImageColumns);
    d.dataSetsB = BoundedCount(d.dataSetsB, static_cast<std::int64_t>(m_secmImage[0].size() / kImageColumns));
    // A Data Point Interval below 1 would never advance a row loop.
    m_pointInterval = std::max(m_pointInterval, 1);
}

bool CListData::AnyHeaderSection() const
{
    return m_sectMemo != 0 || m_sectParameters != 0 || m_sectResults != 0;
}

// ---- Sinks --------------------------------------------------------------------------------------

int CListData::EmitLine()
{
    if (m_toDialog != 0) {
        m_dialogText += m_line;
        m_dialogText += "\r\n";
    } else {
        // The line feed stays in m_line until the next writer replaces it.
        m_line += '\n';
        WriteToFile(m_line);
    }
    return 1;
}

void CListData::EmitText(std::string_view text)
{
    m_line.assign(text);
    EmitLine();
}

void CListData::WriteToFile(std::string_view text)
{
    if (!m_textFile || m_writeFailed) return;
    const bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    const std::string converted = ascii ? std::string() : plat::Utf8ToCp1252(text);
    std::string_view rest = ascii ? text : std::string_view(converted);
    for (std::size_t feed = rest.find('\n'); feed != std::string_view::npos; feed = rest.find('\n')) {
        m_fileBuffer.append(rest.substr(0, feed)).append("\r\n");
        rest.remove_prefix(feed + 1);
    }
    m_fileBuffer.append(rest);
    if (m_fileBuffer.size() >= kFileBufferSize) FlushFile();
}

void CListData::FlushFile()
{
    if (!m_textFile || m_fileBuffer.empty()) return;
    errno = 0;
    if (!m_writeFailed && std::fwrite(m_fileBuffer.data(), 1, m_fileBuffer.size(), m_textFile) != m_fileBuffer.size()) {
        m_writeFailed = true;
        m_writeError = errno != 0 ? errno : EIO;
    }
    m_fileBuffer.clear();
}

void CListData::AppendSeparator()
{
    if (m_toDialog != 0) {
        m_line += ",   ";
    } else if (m_separator == 3) {
        EmitLine();
        m_line.clear();
    } else {
        m_line += SeparatorText(m_separator);
    }
}

const char* CListData::SeparatorText(std::int32_t separator)
{
    switch (separator) {
    case 1: return "\t";
    case 2: return " ";
    case 3: return "\n";
    default: return ", ";
    }
}

// ---- Number texts -------------------------------------------------------------------------------

const std::string& CListData::FormatFixed(float value, int decimals)
{
    if (decimals < 0 || decimals > 6) decimals = 6;
    m_number.clear();
    plat::AppendReal(m_number, static_cast<double>(value), 'f', decimals);
    DropSignOfZero(m_number);
    return m_number;
}

const std::string& CListData::FormatExp(float value, int decimals)
{
    if (decimals < 0 || decimals > 9) decimals = 9;
    m_number.clear();
    plat::AppendReal(m_number, static_cast<double>(value), 'e', decimals);
    CompactExponent(m_number);
    DropSignOfZero(m_number);
    return m_number;
}

const std::string& CListData::FormatAuto(float value)
{
    const double x = value;
    const double a = std::fabs(x);
    if (a == 0.0) {
        m_number = "0";
        return m_number;
    }
    if (a < 0.001 || a > 1000.0) {
        m_number = plat::Format("%.3e", x);
        const std::size_t e = m_number.find('e');
        if (e != std::string::npos) {
            std::size_t end = e;
            for (int removed = 0; removed < 3 && m_number[end - 1] == '0'; ++removed) --end;
            if (m_number[end - 1] == '.') --end;
            m_number.erase(end, e - end);
        }
        CompactExponent(m_number);
    } else if (std::fabs(x - std::trunc(x)) < 0.001) {
        m_number = plat::Format("%.0f", x);
        return m_number;
    } else if (a < 100.0) {
        const int decimals = a < 0.01 ? 6 : a < 0.1 ? 5 : a < 1.0 ? 4 : a < 10.0 ? 3 : 1;
        m_number = plat::Format("%.*f", decimals, x);
        while (m_number.size() > 2 && m_number.back() == '0') m_number.pop_back();
    } else {
        m_number = plat::Format("%.0f", x);
    }
    if (ReadsAsZero(m_number)) m_number = "0";
    return m_number;
}

bool CListData::SurvivesAnsi(std::string_view text)
{
    return plat::SurvivesCp1252(text);
}
