/*
 * Keeps an INI file parsed in memory and tied to its copy on disk by a stamp of existence, size
 * and time. Lookups and edits call Refresh before they touch the parsed lists, and it loads again
 * when the stamp differs. Load picks the decoding and hands UTF-8 text to Parse, which fills the
 * preamble and the section list. An edit changes those lists, then Save serializes them, encodes
 * the text and replaces the file. Load can run inside const getters, so a pointer into the lists
 * holds only until the next refresh or edit.
 */
#include "platform/IniProfile.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/CodePage.h"
#include "platform/Parse.h"
#include "platform/ReplacingFile.h"

namespace plat {

namespace {


// A profile is a few kilobytes; anything this large is not one and is left alone.
constexpr std::uintmax_t kLargestProfile = 64u * 1024u * 1024u;

// The newline is left out because Parse splits on it first; the carriage return is in, so a CRLF
// line loses its ending in Trim.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string Trim(std::string_view text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    return std::string(text.substr(begin, end - begin));
}

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

// Parse ends a section name at the first ']', so a name such as "a]b" would read back as "a".
bool IsValidSectionName(const std::string& name)
{
    return !name.empty() && !HasLineBreak(name) && name.find(']') == std::string::npos;
}

// Expects a trimmed key. Parse splits at the first '=', so key "a=b" with value "c" would read
// back as key "a" with value "b=c"; a leading '[' could turn the line into a section header.
bool IsValidKey(const std::string& key)
{
    return !key.empty() && !HasLineBreak(key) && key.find('=') == std::string::npos && key[0] != '[';
}

// Bytes count as UTF-8 only when the trip through UTF-16 gives them back unchanged.
bool IsValidUtf8(const std::string& bytes) { return Utf16ToUtf8(Utf8ToUtf16(bytes)) == bytes; }

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Without a byte-order mark, UTF-16LE shows by zero bytes at odd positions: the ASCII that
// profiles are made of has a zero high byte in UTF-16LE and no zero at all in UTF-8. A stray
// zero in an otherwise valid UTF-8 file does not make it UTF-16.
bool LooksLikeUtf16Le(const std::string& bytes)
{
    std::size_t zerosAtOdd = 0;
    std::size_t zerosAtEven = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\0') ++(i % 2 == 1 ? zerosAtOdd : zerosAtEven);
    }
    // UTF-16LE needs more zeros at odd positions than at even ones; a tie or no odd zero rules it
    // out.
    if (zerosAtOdd == 0 || zerosAtOdd <= zerosAtEven) return false;
    // One unit in eight with a zero high byte is enough: 80 bytes are 40 units, so 5 zeros at odd
    // positions pass (5 * 8 >= 40). With fewer, the bytes must also fail as UTF-8.
    return zerosAtOdd * 8 >= bytes.size() / 2 || !IsValidUtf8(bytes);
}

// Asks the same questions in the same order as Load, so Save can tell whether text without a mark
// would be recognised. Empty text passes, and an empty profile therefore gains no mark.
bool ReadsAsUtf16LeWithoutMark(const std::string& bytes)
{
    return bytes.empty() || (bytes.rfind("\xFF\xFE", 0) != 0 && bytes.rfind("\xEF\xBB\xBF", 0) != 0 &&
                             LooksLikeUtf16Le(bytes));
}

std::string DecodeUtf16Le(std::string_view bytes)
{
    std::u16string units(bytes.size() / 2, u'\0');  // a cut last byte is dropped
    for (std::size_t i = 0; i < units.size(); ++i) {
        // Going through unsigned char keeps bytes from 0x80 up from being sign-extended: E9 00
        // must give 0x00E9, not 0xFFE9.
        units[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                         (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
    }
    return Utf16ToUtf8(units);
}

std::string EncodeUtf16Le(const std::string& utf8)
{
    std::string bytes;
    const std::u16string units = Utf8ToUtf16(utf8);
    bytes.reserve(units.size() * 2);
    for (const char16_t unit : units) {
        // Low byte first: the unit 0x20AC becomes AC 20.
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

}  // namespace

IniProfile::IniProfile(std::filesystem::path path, Encoding newFileEncoding)
    : path_(std::move(path)), newFileEncoding_(newFileEncoding)
{
    Load();
}

bool IniProfile::Exists() const
{
    std::error_code error;
    // The error_code overload reports a failed query as false instead of throwing. A directory at
    // this path does not count as a profile.
    return !path_.empty() && std::filesystem::is_regular_file(path_, error);
}

IniProfile::FileStamp IniProfile::CurrentStamp() const
{
    FileStamp stamp;
    // A missing file gives the default stamp, so two looks at a file that stays absent compare
    // equal and cause no reload.
    if (!Exists()) return stamp;
    std::error_code error;
    stamp.exists = true;
    // A failed size query yields the largest uintmax_t, which Load then rejects as too large.
    stamp.size = std::filesystem::file_size(path_, error);
    stamp.time = std::filesystem::last_write_time(path_, error);
    return stamp;
}

void IniProfile::Refresh() const
{
    if (CurrentStamp() != stamp_) Load();
}

// Starts from an empty profile in the new-file encoding, which is what a missing or empty file
// leaves behind.
void IniProfile::Load() const
{
    preamble_.clear();
    sections_.clear();
    unreadable_ = false;
    encoding_ = newFileEncoding_;
    byteOrderMark_ = false;
    // Taken before the read: if someone writes the file meanwhile, the next Refresh sees a
    // different stamp and reads again.
    stamp_ = CurrentStamp();
    if (!stamp_.exists) return;
    if (stamp_.size > kLargestProfile) {
        unreadable_ = true;
        return;
    }
    std::ifstream file(path_, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // A failed open sets the fail bit without the end-of-file bit. The profile then reads as
    // empty, and the flag stops Save from replacing a file whose contents were not seen.
    if (!file && !file.eof()) {
        unreadable_ = true;
        return;
    }
    if (bytes.empty()) return;
    // The marks are tested before the zero-byte guess, since they settle the encoding outright.
    if (bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE') {
        encoding_ = Encoding::Utf16Le;
        byteOrderMark_ = true;
        Parse(DecodeUtf16Le(std::string_view(bytes).substr(2)));
    } else if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        encoding_ = Encoding::Utf8;
        byteOrderMark_ = true;
        bytes.erase(0, 3);
        Parse(IsValidUtf8(bytes) ? bytes : Cp1252ToUtf8(bytes));
    } else if (LooksLikeUtf16Le(bytes)) {
        // byteOrderMark_ stays false here, so a later Save adds a mark only if the text would not
        // be recognised without one.
        encoding_ = Encoding::Utf16Le;
        Parse(DecodeUtf16Le(bytes));
    } else {
        // A hand-edited profile in the old 8-bit code page still reads correctly.
        encoding_ = Encoding::Utf8;
        // A lone E9 byte, for instance, is not valid UTF-8 and is read through the code page.
        // encoding_ is Utf8 all the same, so the next write converts the file.
        Parse(IsValidUtf8(bytes) ? bytes : Cp1252ToUtf8(bytes));
    }
}

void IniProfile::Parse(std::string text) const
{
    // Profile texts end at a zero character; a stray one in a damaged file is dropped. A mark
    // that it or blank lines hid is then a mark, as it will be when the file is read after a
    // write, which leaves out the blank lines.
    std::erase(text, '\0');
    const std::size_t firstText = text.find_first_not_of(" \t\r\v\f\n");
    if (firstText != std::string::npos && text.compare(firstText, 3, "\xEF\xBB\xBF") == 0) text.erase(firstText, 3);
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // The last line may lack a newline; start then moves past the end of the text and the loop
        // stops.
        if (end == std::string::npos) end = text.size();
        const std::string line = Trim(std::string_view(text).substr(start, end - start));
        start = end + 1;
        if (line.empty()) continue;
        const std::size_t close = line.find(']');
        // "[ Main ]" opens the section "Main". A line with '[' but no ']' is treated below as an
        // ordinary line. Repeated names make separate sections, kept in file order.
        if (line[0] == '[' && close != std::string::npos) {
            sections_.push_back(Section{Trim(std::string_view(line).substr(1, close - 1)), {}});
            continue;
        }
        const std::size_t equals = line.find('=');
        // Only the first '=' separates, so "a=b=c" is key "a" with value "b=c". A line without '='
        // is held whole in the key field and marked as no key, which keeps it out of lookups.
        Entry entry = equals == std::string::npos
                          ? Entry{line, {}, false}
                          : Entry{Trim(std::string_view(line).substr(0, equals)),
                                  Trim(std::string_view(line).substr(equals + 1)), true};
        // Lines ahead of any section are kept as text, even those of the form key=value, so no
        // lookup finds them; Serialize writes them back first.
        if (sections_.empty()) {
            preamble_.push_back(line);
        } else {
            sections_.back().entries.push_back(std::move(entry));
        }
    }
}

std::string IniProfile::Serialize() const
{
    std::string text;
    for (const std::string& line : preamble_) text += line + "\r\n";
    for (std::size_t i = 0; i < sections_.size(); ++i) {
        const Section& section = sections_[i];
        if (i > 0) text += "\r\n";  // a blank line between sections
        text += "[" + section.name + "]\r\n";
        for (const Entry& entry : section.entries) {
            // For a line that is not a key, the key field holds the full text and no '=' may be
            // added.
            text += entry.isKey ? entry.key + "=" + entry.value : entry.key;
            text += "\r\n";
        }
    }
    return text;
}

bool IniProfile::Save() const
{
    // Encodes the whole profile and replaces the file; false means that there is no path, the file
    // on disk could not be read, or the write failed.
    if (path_.empty() || unreadable_) return false;
    std::string bytes;
    if (encoding_ == Encoding::Utf16Le) {
        bytes = EncodeUtf16Le(Serialize());
        // Without a mark the reader must still see UTF-16LE: text that starts like a mark or
        // lacks the zero bytes of ASCII gets one.
        if (byteOrderMark_ || !ReadsAsUtf16LeWithoutMark(bytes)) {
            // Remembered so that later saves keep the mark too, even if the text would then do
            // without it.
            byteOrderMark_ = true;
            bytes.insert(0, "\xFF\xFE");
        }
    } else {
        if (byteOrderMark_) bytes = "\xEF\xBB\xBF";
        bytes += Serialize();
    }
    // A reader or a crash sees the old profile or the new one, never half of one.
    ReplacingFile file(path_);
    std::FILE* stream = file.Open();
    // The conditions run in order: Commit is reached only after the file opened and the full byte
    // count was accepted.
    if (stream == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), stream) != bytes.size() || !file.Commit())
        return false;
    // Without the new stamp, the next Refresh would take our own write for a foreign one and load
    // the file again.
    stamp_ = CurrentStamp();
    return true;
}

const IniProfile::Section* IniProfile::FindSection(const std::string& name) const
{
    // Stored names are trimmed, so the wanted one must be as well. With repeated sections the
    // first match wins.
    const std::string wanted = Trim(name);
    for (const Section& section : sections_) {
        if (EqualsIgnoringCase(section.name, wanted)) return &section;
    }
    return nullptr;
}

// Finds the section as FindSection does, or appends an empty one. The reference is valid only
// until sections_ changes again.
IniProfile::Section& IniProfile::SectionFor(const std::string& name)
{
    const std::string wanted = Trim(name);
    for (Section& section : sections_) {
        if (EqualsIgnoringCase(section.name, wanted)) return section;
    }
    sections_.push_back(Section{wanted, {}});
    return sections_.back();
}

// Shared lookup of the getters. It searches the first section with the name and returns its first
// matching key; the pointer must be used before anything refreshes or edits the profile.
const IniProfile::Entry* IniProfile::FindEntry(const std::string& section, const std::string& key) const
{
    Refresh();
    const Section* found = FindSection(section);
    if (found == nullptr) return nullptr;
    const std::string wanted = Trim(key);
    for (const Entry& entry : found->entries) {
        if (entry.isKey && EqualsIgnoringCase(entry.key, wanted)) return &entry;
    }
    return nullptr;
}

int IniProfile::GetInt(const std::string& section, const std::string& key, int defaultValue) const
{
    const Entry* entry = FindEntry(section, key);
    if (entry == nullptr) return defaultValue;
    return ParseInt(entry->value).value_or(defaultValue);
}

std::string IniProfile::GetString(const std::string& section, const std::string& key,
                                  const std::string& defaultValue) const
{
    const Entry* entry = FindEntry(section, key);
    return entry == nullptr ? defaultValue : entry->value;
}

std::optional<std::vector<std::uint8_t>> IniProfile::GetBinary(const std::string& section,
                                                               const std::string& key) const
{
    const Entry* entry = FindEntry(section, key);
    // A value needs at least two digits to make one byte.
    if (entry == nullptr || entry->value.size() < 2) return std::nullopt;
    const std::string& text = entry->value;
    // The halving drops an odd last digit: "1AF" gives one byte, 0x1A, computed below as 1 * 16 +
    // 10 = 26.
    std::vector<std::uint8_t> bytes(text.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const int high = HexDigitValue(text[2 * i]);
        const int low = HexDigitValue(text[2 * i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return bytes;
}

// Names come in file order, with repeated keys listed as often as they occur; an unknown section
// gives an empty list.
std::vector<std::string> IniProfile::Keys(const std::string& section) const
{
    Refresh();
    std::vector<std::string> keys;
    if (const Section* found = FindSection(section)) {
        for (const Entry& entry : found->entries) {
            if (entry.isKey) keys.push_back(entry.key);
        }
    }
    return keys;
}

std::vector<std::string> IniProfile::Sections() const
{
    Refresh();
    std::vector<std::string> names;
    for (const Section& section : sections_) names.push_back(section.name);
    return names;
}

// All writers end here. Names are checked after trimming, in the form in which they are stored,
// and before anything is read or changed.
bool IniProfile::SetValue(const std::string& section, const std::string& key, const std::string& value)
{
    const std::string sectionName = Trim(section);
    const std::string keyName = Trim(key);
    if (!IsValidSectionName(sectionName) || !IsValidKey(keyName) || HasLineBreak(value)) return false;
    // Picks up what another instance wrote, so that saving the whole profile does not undo it. The
    // unreadable_ test must follow, because a reload sets that flag afresh.
    Refresh();
    if (unreadable_) return false;
    Section& target = SectionFor(sectionName);
    const std::string stored = Trim(value);  // blanks around a value do not survive a read anyway
    for (Entry& entry : target.entries) {
        if (entry.isKey && EqualsIgnoringCase(entry.key, keyName)) {
            if (entry.value == stored) return true;
            entry.value = stored;
            return Save();
        }
    }
    // Reached for a new section as well, whose entry list is still empty. The key goes after the
    // section's existing lines.
    target.entries.push_back(Entry{keyName, stored, true});
    return Save();
}

bool IniProfile::WriteInt(const std::string& section, const std::string& key, int value)
{
    return SetValue(section, key, std::to_string(value));
}

bool IniProfile::WriteString(const std::string& section, const std::string& key, const std::string& value)
{
    return SetValue(section, key, value);
}

bool IniProfile::WriteBinary(const std::string& section, const std::string& key,
                             const std::vector<std::uint8_t>& value)
{
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(value.size() * 2);
    for (const std::uint8_t byte : value) {
        // High digit first, as GetBinary expects: 0x1A becomes "1A".
        text += kHexDigits[byte >> 4];
        text += kHexDigits[byte & 0x0F];
    }
    return SetValue(section, key, text);
}

// Searches every section of that name, not just the first. An absent key counts as success and
// causes no write.
bool IniProfile::DeleteKey(const std::string& section, const std::string& key)
{
    Refresh();
    if (unreadable_) return false;
    const std::string wanted = Trim(key);
    bool changed = false;
    for (Section& candidate : sections_) {
        if (!EqualsIgnoringCase(candidate.name, Trim(section))) continue;
        // Removes repeats too; if only the first were erased, the next lookup would find the
        // second and the key would seem to come back.
        const auto removed = std::erase_if(candidate.entries, [&](const Entry& entry) {
            return entry.isKey && EqualsIgnoringCase(entry.key, wanted);
        });
        changed = changed || removed > 0;
    }
    return changed ? Save() : true;
}

bool IniProfile::DeleteSection(const std::string& section)
{
    Refresh();
    if (unreadable_) return false;
    const std::string wanted = Trim(section);
    // All sections with the name go, so that no later duplicate takes the place of the first.
    const auto removed = std::erase_if(sections_, [&](const Section& candidate) {
        return EqualsIgnoringCase(candidate.name, wanted);
    });
    return removed > 0 ? Save() : true;
}

}  // namespace plat
