/*
 * Extends the run prompt so that a byte from the instrument can end it. The link is polled on the
 * timer of the base class, which still counts the seconds whenever no trigger came.
 */
#include "macro/MrunPrm3.h"

#include "app/DocGlobals.h"
#include "link/ModelCatalog.h"
#include "res/SeriesTemplates.h"

namespace {

constexpr std::int32_t kTriggerByte = 0;

}  // namespace

CMrunPrm3::CMrunPrm3() : CMrunPrm2(MrunPrm3Template()), m_modelNumber(kDefaultModelNumber)
{
}

void CMrunPrm3::SendCommand(std::uint32_t code)
{
    // The handshake uses the link's model number, so it is set first.
    m_link.m_modelNumber = m_modelNumber;
    if (m_link.Handshake() != 1) {
        return;
    }
    WriteWord(static_cast<std::int32_t>(code));
    if (code == kTriggerCommand) {
        WriteWord(0);
    }
}

void CMrunPrm3::WriteWord(std::int32_t value)
{
    // Low byte first: 101 goes out as 0x65, then 0x00.
    m_link.WriteByte(value & 0xff);
    m_link.WriteByte((value >> 8) & 0xff);
}

void CMrunPrm3::OnTimer(unsigned timerId)
{
    if (timerId != kTimerId) {
        return;
    }
    // One byte a tick; anything but the trigger is dropped.
    if (m_link.ReadAvailableByte() == kTriggerByte) {
        EndDialog(plat::kIdOk);
        return;
    }
    CMrunPrm2::OnTimer(timerId);
}

void CMrunPrm3::OnOK()
{
    m_link.WriteByte(ModelCatalog::kEscape);
    EndDialog(plat::kIdOk);
}
