/*
 * Collects a table byte by byte in a staging buffer and swaps it in with its identity once the
 * announced word count is reached, so an abandoned load leaves the held table untouched.
 */
#include "tests/instrument/ExcitationTable.h"

#include "tests/instrument/FrontEnd.h"

bool ExcitationTable::BeginLoad(const std::vector<std::uint16_t>& header)
{
    if (header.size() != 3) {
        return false;
    }
    m_expected = header[0];
    m_incomingIdentity = header[2];
    m_incoming.clear();
    m_lowByte.reset();
    m_loading = true;
    // A count of 0 replaces the held table with an empty one at once, without waiting for a byte.
    return m_expected == 0 && Complete();
}

bool ExcitationTable::Receive(std::uint8_t byte)
{
    if (!m_loading) {
        return false;
    }
    if (!m_lowByte) {
        m_lowByte = byte;
        return false;
    }
    // The cast to signed below makes the bytes 255, 255 a step of -1.
    const auto word = static_cast<std::uint16_t>(*m_lowByte | (byte << 8));
    m_lowByte.reset();
    m_incoming.push_back(static_cast<std::int16_t>(word));
    return m_incoming.size() == m_expected && Complete();
}

bool ExcitationTable::Complete()
{
    m_steps.swap(m_incoming);
    m_identity = m_incomingIdentity;
    AbandonLoad();
    return true;
}

void ExcitationTable::AbandonLoad()
{
    m_loading = false;
    m_incoming.clear();
    m_lowByte.reset();
}

double ExcitationTable::Volts(std::size_t k) const
{
    return k < m_steps.size() ? static_cast<double>(m_steps[k]) * FrontEnd::kDacVoltsPerCode : 0.0;
}
