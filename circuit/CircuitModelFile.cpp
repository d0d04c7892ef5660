// The circuit file (.imp): the signature, the wire records, a count word that carries the version
// and the element records (version 1 whole, version 0 in its older 216-byte layout). A file is
// read into scratch tables and taken over only when it is whole and sane.
#include <algorithm>
#include <cstring>
#include <optional>

#include "app/FileBytes.h"
#include "platform/ReplacingFile.h"
#include "circuit/CircuitModel.h"
#include "circuit/ElementTypeTable.h"
#include "platform/BinaryExchange.h"
#include "platform/UiServices.h"
#include "sim/SimFile.h"

namespace {

// Saves the model's wires and elements as one binary image and loads them back. WriteFile builds
// the whole image in memory and hands it over in a single call. ReadFile checks the signature,
// fills its tables from the stream, picks the element reader by version, and runs the link and
// table checks before TakeReadTables touches the model, so a refused file leaves the circuit as it
// was. Both work on m_fileName, which ChooseFile sets. Wires and elements are numbered from 1, and
// slot 0 of the tables is not stored.
constexpr char kSignature[] = "ZOV_imp_sim";
// The terminating zero is left out, so 11 bytes stand at the head of the file.
constexpr std::size_t kSignatureSize = sizeof(kSignature) - 1;
// The count word is version * 1000 + element count: 1012 means version 1 with 12 elements, and a
// plain 12 means version 0 with 12.
constexpr std::int32_t kVersionStep = 1000;
constexpr std::int32_t kCurrentVersion = 1;
constexpr std::size_t kLegacyRecordSize = 216;
constexpr std::size_t kNameLimit = 20;
// The largest sane file: 40 wires and 19 whole element records.
constexpr std::size_t kMaxFileSize = kSignatureSize + 4 + 40 * sizeof(CircuitWire) + 4 + 19 * sizeof(CircuitElement);

constexpr char kNotCircuitFile[] = "It is not ZuzAzi file!";

std::size_t Slot(std::int32_t index)
{
    return static_cast<std::size_t>(index);
}

void RefuseFile(const char* text)
{
    plat::ShowMessage("ERROR", text, plat::MessageIcon::None, plat::MessageButtons::Ok);
}

// Types are numbered from 1 while the table starts at 0, so type 1 is row 0. A type outside the
// table gives null, which callers have to test for.
const ElementTypeDefaults* DefaultsOf(std::int32_t type)
{
    const auto& table = ElementTypeTable();
    if (type < 1 || type > static_cast<std::int32_t>(table.size())) return nullptr;
    return &table[Slot(type - 1)];
}

// Every link entry in use names an end of the circuit: the file is refused otherwise.
bool LinksNameEnds(const CircuitTables& tables)
{
    const std::int32_t n = tables.elementCount;
    // The sign tells the two ends of an element apart, so both signs are valid. With n = 5, the
    // entries 5 and -5 pass while 0 and 6 do not.
    auto names = [n](std::int32_t end) { return end != 0 && end >= -n && end <= n; };
    for (std::int32_t i = 1; i <= n; ++i) {
        const CircuitElement& element = tables.elements[Slot(i)];
        for (const auto& [count, links] : {std::pair{element.leftCount, &element.leftLinks},
                                          std::pair{element.rightCount, &element.rightLinks}}) {
            // Links occupy slots 1 to count, so count has to stay below kLinkSlots or the loop
            // below would read past the array.
            if (count < 0 || count >= static_cast<std::int32_t>(CircuitElement::kLinkSlots)) return false;
            for (std::int32_t p = 1; p <= count; ++p) {
                if (!names((*links)[Slot(p)])) return false;
            }
        }
    }
    return true;
}

// The version-0 record: the fields it has, in its own order, and the fixing mark in the label.
void TakeLegacyRecord(plat::BinaryExchange& io, CircuitElement& element)
{
    std::array<char, CircuitElement::kLabelSize> label{};
    io.ExchangeBytes(label.data(), label.size());
    // Only 11 characters are taken and the twelfth is forced to zero, so a label stored without a
    // terminator still ends.
    std::copy_n(label.begin(), 11, element.label.begin());
    element.label[11] = '\0';
    io.Exchange(element.type);
    io.Exchange(element.x);
    io.Exchange(element.y);
    // For a type of 5 or more that the table does not know, paramCount keeps what the scratch slot
    // already held.
    if (element.type < 5) {
        element.paramCount = 1;
    } else if (const ElementTypeDefaults* row = DefaultsOf(element.type)) {
        element.paramCount = row->paramCount;
    }
    element.freeCount = 1;
    // Only the first parameter starts out free; the mark tested next can fix that one as well.
    element.fixed = {0, 1, 1, 1, 1};
    // A 'T' as the eleventh character is the fixing mark and not part of the name: it is cut off,
    // and the first parameter becomes fixed.
    if (element.label[10] == 'T') {
        element.label[10] = '\0';
        element.fixed[0] = 1;
        element.freeCount = 0;
    }
    // The order of these calls is the byte layout of the record. It carries two values and one
    // pair of bounds, so the further values and bounds stay as the slot had them.
    io.Exchange(element.value[0]);
    io.Exchange(element.value[1]);
    io.Exchange(element.zRe);
    io.Exchange(element.zIm);
    io.Exchange(element.lower[0]);
    io.Exchange(element.upper[0]);
    io.Exchange(element.leftCount);
    for (std::int32_t& link : element.leftLinks) io.Exchange(link);
    io.Exchange(element.rightCount);
    for (std::int32_t& link : element.rightLinks) io.Exchange(link);
}

}  // namespace

// Returns 1 after OK and 0 otherwise; m_fileName changes only on OK.
std::int32_t CCircuitModel::ChooseFile(std::int32_t open, const plat::Window* owner)
{
    CSimFile dialog(open != 0, "imp", ".imp", kSimFileHideReadOnly | kSimFileOverwritePrompt,
                    {{"imp Files (*.imp)", {"*.imp"}}}, owner);
    if (dialog.DoModal() != plat::kIdOk) return 0;
    m_fileName = dialog.GetPathName().string();
    return 1;
}

// Accepts both kinds of slash and cuts the name to 20 characters. A path without a separator is
// taken whole, and one that ends in a separator gives an empty name.
std::string CCircuitModel::FileNamePart(std::string_view path)
{
    const std::size_t separator = path.find_last_of("/\\");
    const std::string_view name = separator == std::string_view::npos ? path : path.substr(separator + 1);
    return std::string(name.substr(0, kNameLimit));
}

std::int32_t CCircuitModel::WriteFile()
{
    plat::BinaryExchange io;
    std::array<char, kSignatureSize> signature{};
    std::memcpy(signature.data(), kSignature, kSignatureSize);
    io.ExchangeBytes(signature.data(), signature.size());
    // The clamped count is both written and used as the loop limit, so the file's count matches
    // its records.
    std::int32_t m = std::clamp(m_wireCount, 0, CircuitTables::kMaxWireCount);
    io.Exchange(m);
    for (std::int32_t w = 1; w <= m; ++w) ExchangeCircuitWire(io, m_wires[Slot(w)]);
    // At least two elements are written because ReadFile refuses a file with fewer.
    const std::int32_t n = std::clamp(m_elementCount, 2, CircuitTables::kMaxElementCount);
    std::int32_t countWord = kCurrentVersion * kVersionStep + n;
    io.Exchange(countWord);
    for (std::int32_t i = 1; i <= n; ++i) ExchangeCircuitElement(io, m_elements[Slot(i)]);
    const std::vector<std::uint8_t>& bytes = io.Bytes();
    if (const int error = FileBytes::Replace(m_fileName, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
        error != 0) {
        plat::ShowMessage("Error", "Can not open file for write.\n" + plat::FileErrorReason(error), plat::MessageIcon::Warning);
        return 0;
    }
    return 1;
}

// Each record gets an exchange of its own over exactly 216 bytes, so a record that is not read to
// its end cannot shift the next one. Record 3 starts at byte 432 of the element area.
bool CCircuitModel::ReadLegacyElements(std::span<const std::uint8_t> bytes, CircuitTables& tables)
{
    for (std::int32_t i = 1; i <= tables.elementCount; ++i) {
        const std::size_t offset = Slot(i - 1) * kLegacyRecordSize;
        // Checked before the iterators are formed, since they must not point past the end of the
        // data.
        if (bytes.size() < offset + kLegacyRecordSize) return false;
        plat::BinaryExchange io(std::vector<std::uint8_t>(bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                                                          bytes.begin() + static_cast<std::ptrdiff_t>(offset + kLegacyRecordSize)));
        TakeLegacyRecord(io, tables.elements[Slot(i)]);
        if (io.Failed()) return false;
    }
    return true;
}

std::int32_t CCircuitModel::ReadFile()
{
    const std::optional<std::vector<std::uint8_t>> bytes = FileBytes::Read(m_fileName, kMaxFileSize + 1);
    if (!bytes) {
        RefuseFile("This file is not exist!");
        return 0;
    }
    // The size test comes first so that the comparison cannot run past a short file.
    if (bytes->size() < kSignatureSize || std::memcmp(bytes->data(), kSignature, kSignatureSize) != 0) {
        RefuseFile(kNotCircuitFile);
        return 0;
    }
    // Fields the older layout lacks keep what the slots hold now.
    auto scratch = std::make_unique<CircuitTables>();
    scratch->elements = m_elements;
    scratch->wires = m_wires;
    plat::BinaryExchange io(std::vector<std::uint8_t>(bytes->begin() + kSignatureSize, bytes->end()));
    io.Exchange(scratch->wireCount);
    // The range is tested before the loop uses the count as an index; a failure here also keeps
    // the later readers from running.
    bool sane = !io.Failed() && scratch->wireCount >= 0 && scratch->wireCount <= CircuitTables::kMaxWireCount;
    for (std::int32_t w = 1; sane && w <= scratch->wireCount; ++w) ExchangeCircuitWire(io, scratch->wires[Slot(w)]);
    std::int32_t countWord = 0;
    io.Exchange(countWord);
    // 1012 splits into version 1 and count 12. The division truncates toward zero, so -5 gives
    // version 0 and count -5, which the lower limit of 2 refuses.
    const std::int32_t version = countWord / kVersionStep;
    scratch->elementCount = countWord - version * kVersionStep;
    sane = sane && !io.Failed() && (version == 0 || version == kCurrentVersion) && scratch->elementCount >= 2 &&
           scratch->elementCount <= CircuitTables::kMaxElementCount;
    if (sane && version == kCurrentVersion) {
        for (std::int32_t i = 1; i <= scratch->elementCount; ++i) ExchangeCircuitElement(io, scratch->elements[Slot(i)]);
        sane = !io.Failed();
    } else if (sane) {
        // The 8 bytes are the wire count and the count word. This offset holds only as long as a
        // wire takes sizeof(CircuitWire) bytes in the stream.
        const std::size_t offset = kSignatureSize + 8 + Slot(scratch->wireCount) * sizeof(CircuitWire);
        sane = ReadLegacyElements(std::span(*bytes).subspan(offset), *scratch);
    }
    // The order matters: LinksNameEnds indexes by elementCount, so it may run only once sane has
    // confirmed the count.
    if (!sane || !LinksNameEnds(*scratch) || !CheckCircuitTables(*scratch)) {
        RefuseFile(kNotCircuitFile);
        return 0;
    }
    TakeReadTables(*scratch);
    return 1;
}

// Copies slots 1 to count without clamping, so the counts must have been checked. Slots beyond
// them keep their old contents.
void CCircuitModel::TakeReadTables(const CircuitTables& tables)
{
    m_elementCount = tables.elementCount;
    m_wireCount = tables.wireCount;
    std::copy_n(tables.elements.begin() + 1, m_elementCount, m_elements.begin() + 1);
    std::copy_n(tables.wires.begin() + 1, m_wireCount, m_wires.begin() + 1);
    for (std::int32_t i = 3; i <= m_elementCount; ++i) {
        CircuitElement& element = m_elements[Slot(i)];
        const ElementTypeDefaults* row = DefaultsOf(element.type);
        const std::int32_t count = std::clamp(element.paramCount, 0, static_cast<std::int32_t>(kParamSlots));
        for (std::int32_t j = 0; j < count; ++j) {
            const std::size_t p = Slot(j);
            m_savedValues[Slot(i)][p] = element.value[p];
            // A fixed parameter gets a range of one point: a value of 50 gives bounds 50 and 50. A
            // free one takes the table's bounds in place of those from the file.
            if (element.fixed[p] == 1) {
                element.lower[p] = element.upper[p] = element.value[p];
            } else if (row != nullptr && p < row->lower.size()) {
                element.lower[p] = row->lower[p];
                element.upper[p] = row->upper[p];
            }
        }
    }
    // These fields name elements and wires by number, and the numbers mean something else once the
    // tables are replaced.
    m_rankMode = m_moveDirection = 0;
    m_selectedElement = m_selectedSegment = m_selectedWire = 0;
    m_hoverRightEnd = m_hoverLeftEnd = 0;
    m_linkFromRightEnd = m_linkFromLeftEnd = 0;
}
