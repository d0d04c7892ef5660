/*
 * Drives a positioning controller from a bench panel over the instrument link. A click goes
 * through OnCommand, which finds the button in a table, checks for the controller, reads the boxes
 * if the handler needs them and then calls it. Handlers put a function code and argument into
 * members, and SendCommand packs these into command 90 and records the outcome in linkOk. Pauses
 * between commands are plain sleeps, so the panel is blocked until a handler returns.
 */
#include "setup/CloseLp.h"

#include "link/ModelCatalog.h"
#include "platform/Clock.h"
#include "platform/DataExchange.h"
#include "platform/Format.h"
#include "platform/Saturate.h"
#include "platform/UiServices.h"
#include "res/HardwareTestTemplates.h"
#include "setup/PanelLink.h"

namespace {

// Serves both as the command code and as one of the two answers that count as presence in
// CheckController.
constexpr int kController = 90;
constexpr std::uint32_t kPresenceReplyMs = 1000;
constexpr std::uint32_t kSettleMs = 100;
constexpr std::uint32_t kTrackSettleMs = 60;
constexpr double kMidCode = 8388608.0;  // 800000h

// Controller functions of command 90.
enum Function {
    kPresence = 0,
    // Handlers add the axis, 0 to 2, to the X code. Codes 2 and 3 are therefore in use for Y and
    // Z, as are 5 and 6 for the DACs and 8 and 9 for the channels; do not give them to other
    // functions.
    kTrackX = 1,
    kDacXOut = 4,
    kReadXChannel = 7,
    kStartTracking = 10,
    kStopTracking = 11,
    kDataRate = 12,
    kGain = 13,
    kHvFilter = 14,
};

struct Button {
    int id;
    void (CCloseLp::*handler)();
    // True when the handler uses box values, which must then pass UpdateData first.
    bool takesValues;
};

constexpr Button kButtons[] = {
    {kIdcLoopTrack, &CCloseLp::OnTrack, true},     {kIdcLoopStop, &CCloseLp::OnStop, false},
    {kIdcLoopSetDacs, &CCloseLp::OnSetDacs, true}, {kIdcLoopRead, &CCloseLp::OnRead, false},
    {kIdcLoopSetConverter, &CCloseLp::OnSetConverter, true},
};

}  // namespace

CCloseLp::CCloseLp() : plat::Dialog(CloseLpTemplate()), modelNumber(ModelCatalog::kModelYi) {}

void CCloseLp::DoDataExchange(plat::DataExchange& exchange)
{
    exchange.Real(kIdcLoopTrackX, trackX, 0.0f, 100.0f);
    exchange.Real(kIdcLoopTrackY, trackY, 0.0f, 100.0f);
    exchange.Real(kIdcLoopTrackZ, trackZ, 0.0f, 100.0f);
    float* dacs[] = {&dacX, &dacY, &dacZ, &dacU};
    // Relies on the four DAC boxes having consecutive ids from kIdcLoopDacX.
    for (int k = 0; k < 4; ++k) {
        exchange.Real(kIdcLoopDacX + k, *dacs[k], 0.0f, 10.0f);
    }
    exchange.Real(kIdcLoopReadX, readX);
    exchange.Real(kIdcLoopReadY, readY);
    exchange.Real(kIdcLoopReadZ, readZ);
    exchange.Check(kIdcLoopHvFilter, hvFilterOn);
    exchange.Selection(kIdcLoopDataRate, dataRateIndex);
    exchange.Selection(kIdcLoopGain, gainIndex);
}

bool CCloseLp::OnCommand(int id, plat::Notification notification)
{
    if (notification != plat::Notification::Clicked) {
        return plat::Dialog::OnCommand(id, notification);
    }
    for (const Button& button : kButtons) {
        if (button.id != id) {
            continue;
        }
        CheckController();
        // Stop and Read skip UpdateData, so a bad entry in a box cannot keep them from running.
        if (linkOk && controllerPresent && (!button.takesValues || UpdateData(true))) {
            (this->*button.handler)();
        }
        return true;
    }
    return plat::Dialog::OnCommand(id, notification);
}

void CCloseLp::Wait(std::uint32_t milliseconds)
{
    plat::CurrentClock().Sleep(milliseconds);
}

void CCloseLp::SendCommand(int code)
{
    std::optional<std::vector<std::int32_t>> words;
    // Only command 90 carries words, in this fixed order; any other code goes out without them.
    if (code == kController) {
        words = std::vector<std::int32_t>{function, argFlag, argValue, argWord4, argWord5};
    }
    linkOk = SendPanelCommand(link, modelNumber, code, words);
}

void CCloseLp::SendFunction(int f, int value)
{
    function = f;
    argFlag = 1;
    argValue = value;
    SendCommand(kController);
}

void CCloseLp::SendFunction(int f)
{
    function = f;
    argFlag = 0;
    SendCommand(kController);
}

void CCloseLp::ShowError(int code)
{
    plat::Ui().Beep(plat::BeepKind::Default);
    const char* text = code == 1 ? "Link failed." : (code == 2 ? "Closed loop controller does not exist." : "");
    plat::ShowMessage("Error", text, plat::MessageIcon::Warning);
}

void CCloseLp::CheckController()
{
    if (controllerPresent) {
        return;
    }
    SendFunction(kPresence);
    if (!linkOk) {
        ShowError(1);
        return;
    }
    // Cleared first, so that a timeout left from an earlier read is not taken for this one.
    link.m_timedOut = 0;
    const std::int32_t answer = link.ReadByteTimed(kPresenceReplyMs);
    controllerPresent = !link.m_timedOut && (answer == 2 || answer == kController) ? 1 : 0;
    if (!controllerPresent) {
        ShowError(2);
    }
    Wait(kSettleMs);
}

std::optional<std::int32_t> CCloseLp::ReadSample()
{
    std::int32_t sample = 0;
    link.m_timedOut = 0;
    for (std::size_t k = 0; k < lastBytes.size(); ++k) {
        lastBytes[k] = link.ReadByte();
        if (link.m_timedOut) {
            return std::nullopt;
        }
        // Bytes 00h, 00h, 80h build 800000h, the code for 0 V.
        sample |= lastBytes[k] << (8 * k);
    }
    return sample;
}

float CCloseLp::ReadingVolts(std::int32_t sample) const
{
    // With the full scale of 2, code 12582912 lies 4194304 above the middle and gives 1 V; code 0
    // gives -2 V.
    return static_cast<float>((sample - kMidCode) * adcFullScale / kMidCode);
}

void CCloseLp::OnTrack()
{
    const float positions[] = {trackX, trackY, trackZ};
    for (int axis = 0; axis < 3; ++axis) {
        // One count is 0.002 of a box unit: 25 is sent as 12500 and the limit of 100 as 50000.
        SendFunction(kTrackX + axis, plat::SaturateToInt(positions[axis] * 1000.0 / 2.0));
        Wait(kTrackSettleMs);
    }
    // Sent last, when all three targets have gone out.
    SendFunction(kStartTracking);
}

void CCloseLp::OnStop()
{
    SendFunction(kStopTracking);
}

void CCloseLp::OnSetDacs()
{
    const float volts[] = {dacX, dacY, dacZ};
    for (int axis = 0; axis < 3; ++axis) {
        // Scales 0 to 10 V onto 0 to 65535, so 2 V becomes 13107.
        SendFunction(kDacXOut + axis, plat::SaturateToInt(volts[axis] * 65535.0 / 10.0));
        Wait(kSettleMs);
    }
}

void CCloseLp::OnRead()
{
    float* readings[] = {&readX, &readY, &readZ};
    for (int axis = 0; axis < 3; ++axis) {
        SendFunction(kReadXChannel + axis);
        // After a failed send there is no reply to wait for, so the read is skipped.
        const std::optional<std::int32_t> sample = linkOk ? ReadSample() : std::nullopt;
        if (!sample) {
            ShowError(1);
            return;
        }
        *readings[axis] = ReadingVolts(*sample);
        Wait(kSettleMs);
    }
    const int ids[] = {kIdcLoopReadX, kIdcLoopReadY, kIdcLoopReadZ};
    for (int axis = 0; axis < 3; ++axis) {
        SetText(ids[axis], plat::Format("%g", static_cast<double>(*readings[axis])));
    }
}

std::uint32_t CCloseLp::RateWaitMs() const
{
    // The slow rates: "25", "15", "10", "5" and "2.5" Hz.
    constexpr std::uint32_t kSlowWaits[] = {120, 180, 300, 600, 1200};
    // The last five rates need longer: index 11 gives slot 0 and 120 ms, index 15 slot 4 and 1200
    // ms, while index 5 gives -6 and the usual 100 ms.
    const int slow = dataRateIndex - (kDataRates - 5);
    return slow >= 0 && slow < 5 ? kSlowWaits[slow] : kSettleMs;
}

void CCloseLp::OnSetConverter()
{
    // No selection, or an index out of range, falls back to index 0.
    const int rate = dataRateIndex >= 0 && dataRateIndex < kDataRates ? dataRateIndex : 0;
    SendFunction(kDataRate, kDataRateCodes[static_cast<std::size_t>(rate)]);
    Wait(RateWaitMs());
    SendFunction(kGain, gainIndex);
    Wait(kSettleMs);
    Wait(RateWaitMs());
    SendFunction(kHvFilter, hvFilterOn);
    Wait(kSettleMs);
}
