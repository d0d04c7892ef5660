#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// The A.C. excitation the instrument keeps between runs: a table of signed DAC steps, one per
// sample of the cycle, loaded by command 23 (header: word count, a mode word, the identity) and
// followed by the table words themselves; command 67 asks for the identity of the table held.
// The table held stays as it was until a load completes.
class ExcitationTable {
public:
    // Starts a load from the header words; true when it is complete at once (no words follow).
    bool BeginLoad(const std::vector<std::uint16_t>& header);
    bool Loading() const { return m_loading; }
    // One byte of the table, low byte of each word first; true when it completed the table.
    bool Receive(std::uint8_t byte);
    void AbandonLoad();

    std::uint16_t Identity() const { return m_identity; }
    std::size_t Size() const { return m_steps.size(); }
    // Sample k of the table, V.
    double Volts(std::size_t k) const;

private:
    bool Complete();

    std::vector<std::int16_t> m_steps;
    std::uint16_t m_identity = 0;
    bool m_loading = false;
    std::vector<std::int16_t> m_incoming;
    std::size_t m_expected = 0;
    std::uint16_t m_incomingIdentity = 0;
    std::optional<std::uint8_t> m_lowByte;
};
