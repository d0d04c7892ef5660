#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The instrument's boot loader: echoes the probe bytes, reports ready, then takes an Intel hex
// image as it comes, record by record, without answering it. It judges the image for the log
// (taken at the end-of-file record, refused at the first bad record) and keeps a count and an
// FNV-1a hash of every byte after the ready byte, so that a test can compare them with the file
// that was sent.
class BootLoader {
public:
    // Feeds one received byte; appends the answer to a probe, if any, to `reply`.
    void Receive(std::uint8_t byte, std::vector<std::uint8_t>& reply);

    bool Ready() const;
    // The image was judged; later bytes are only counted.
    bool Finished() const { return m_verdict != Verdict::None; }
    bool Accepted() const { return m_verdict == Verdict::Accepted; }
    std::size_t ImageBytes() const { return m_imageBytes; }
    std::uint32_t ImageHash() const { return m_imageHash; }

private:
    enum class Verdict { None, Accepted, Refused };

    void ReceiveImageByte(std::uint8_t byte);
    // The verdict on the record in m_record once it is complete, or None while it is not.
    Verdict TakeRecordDigit(char digit);

    std::size_t m_probesAnswered = 0;
    std::size_t m_imageBytes = 0;
    std::uint32_t m_imageHash = 2166136261u;
    bool m_inRecord = false;
    std::vector<std::uint8_t> m_record;  // bytes of the record being received
    int m_pendingNibble = -1;
    Verdict m_verdict = Verdict::None;
};
