/*
 * Answers a probe handshake and then parses an image sent as hexadecimal text records. Receive
 * echoes the expected probe bytes in order and adds the ready byte after the last; from then on
 * bytes belong to the image. Digits gather in m_record until a record is complete and gives a
 * verdict. Once Finished() holds, bytes are still counted and hashed but no longer parsed.
 */
#include "tests/instrument/BootLoader.h"

#include "link/ModelCatalog.h"

namespace {

constexpr std::uint32_t kFnvPrime = 16777619u;

int NibbleOf(char digit)
{
    if (digit >= '0' && digit <= '9') {
        return digit - '0';
    }
    if (digit >= 'A' && digit <= 'F') {
        return digit - 'A' + 10;
    }
    if (digit >= 'a' && digit <= 'f') {
        return digit - 'a' + 10;
    }
    return -1;
}

}  // namespace

bool BootLoader::Ready() const
{
    return m_probesAnswered == ModelCatalog::kBootProbeBytes.size();
}

void BootLoader::Receive(std::uint8_t byte, std::vector<std::uint8_t>& reply)
{
    if (!Ready()) {
        // A byte other than the expected probe is noise on the line.
        if (byte == ModelCatalog::kBootProbeBytes[m_probesAnswered]) {
            reply.push_back(byte);
            ++m_probesAnswered;
            if (Ready()) {
                reply.push_back(ModelCatalog::kBootReadyByte);
            }
        }
        return;
    }
    ++m_imageBytes;
    // XOR before multiplying is the FNV-1a order; swapping the two gives a different hash.
    m_imageHash = (m_imageHash ^ byte) * kFnvPrime;
    if (!Finished()) {
        ReceiveImageByte(byte);
    }
}

void BootLoader::ReceiveImageByte(std::uint8_t byte)
{
    Verdict verdict = Verdict::None;
    if (byte == '\r' || byte == '\n') {
        // A line may end only between records.
        verdict = m_inRecord ? Verdict::Refused : Verdict::None;
    } else if (!m_inRecord) {
        m_inRecord = byte == ':';
        m_record.clear();
        m_pendingNibble = -1;
        verdict = m_inRecord ? Verdict::None : Verdict::Refused;
    } else {
        verdict = TakeRecordDigit(static_cast<char>(byte));
    }
    if (verdict != Verdict::None) {
        m_verdict = verdict;
    }
}

BootLoader::Verdict BootLoader::TakeRecordDigit(char digit)
{
    const int nibble = NibbleOf(digit);
    if (nibble < 0) {
        return Verdict::Refused;
    }
    if (m_pendingNibble < 0) {
        m_pendingNibble = nibble;
        return Verdict::None;
    }
    // The high digit comes first: '1' then '0' gives 16.
    m_record.push_back(static_cast<std::uint8_t>(m_pendingNibble * 16 + nibble));
    m_pendingNibble = -1;
    // Count, address (2), type, data, checksum.
    if (m_record.size() < 5 || m_record.size() < 5u + m_record[0]) {
        // A count byte of 16 makes a record of 21 bytes. The count is used only once five bytes
        // are present.
        return Verdict::None;
    }
    m_inRecord = false;
    std::uint8_t sum = 0;
    for (const std::uint8_t byte : m_record) {
        sum = static_cast<std::uint8_t>(sum + byte);
    }
    // The checksum byte brings the sum to zero modulo 256, as in 00 00 00 01 FF.
    if (sum != 0) {
        return Verdict::Refused;
    }
    const bool endOfFile = m_record[3] == 0x01;
    return endOfFile ? Verdict::Accepted : Verdict::None;
}
