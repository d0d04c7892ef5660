/*
 * Runs the firmware update dialog. OnCommand sends the two button clicks to OnBrowse, which fills
 * in the file name, and OnUpdate, which fetches the name from the field and starts Download.
 * Download checks the file, calibrates the busy loop, asks for program mode, switches the speed if
 * the port runs fast, and then hands over to Transfer. The steps report their own failures through
 * ShowError, whose codes are positions in the table of texts.
 */
#include "link/Downld.h"

#include <array>
#include <filesystem>
#include <optional>

#include "app/BusyLoopCalibration.h"
#include "app/DocGlobals.h"
#include "app/HelpTopic.h"
#include "app/MainFrame.h"
#include "app/MainFrameHost.h"
#include "link/FirmwareDownload.h"
#include "link/IntelHexFile.h"
#include "platform/DataExchange.h"
#include "platform/Format.h"
#include "platform/Frame.h"
#include "res/FirmwareDialogTemplate.h"

namespace {

// The position of a text is its error code, so texts must not be moved or removed. Entries 1, 3
// and 10 have no name in ErrorCode but keep the later ones in place.
constexpr std::array<const char*, 12> kErrorTexts{
    "Not a hex file.",
    "Link Failed.",
    "Can not open the specified com port. It may be in use.",
    "Faied to find instrument. Please set the instrument at program mode and turn the power on.",
    "Can not find the specified download file. Please use Browse to find the file.",
    "Can not open the specified download file. Please check the file name.",
    "This is not a proper file.",
    "File must have a .hex extension.",
    "Failed to download.",
    "Failed to read hex file.",
    "Erase failed.",
    "Can not change baud rate to 19.2K. Upload terminated.",
};

enum ErrorCode : std::uint32_t {
    kNotHexFile = 0,
    kSpeedChangeFailed = 2,
    kFileNotFound = 4,
    kFileNotOpened = 5,
    kNotProperFile = 6,
    kNotHexExtension = 7,
    kDownloadFailed = 8,
    kHexFileUnreadable = 9,
    kBootSpeedRefused = 11,
};

// Help topics of windows: this base plus the resource id.
constexpr int kWindowHelpBase = 0x20000;

const plat::Window* MainWindow()
{
    // Without a main frame the boxes and the file dialog get a null owner.
    CMainFrame* frame = TheMainFrame();
    return frame != nullptr ? &frame->Host().Window() : nullptr;
}

void ShowInformation(const std::string& text)
{
    plat::ShowMessage("Information", text, plat::MessageIcon::None);
}

// Called only for a status other than Ok; one without a case of its own is told as an unreadable
// hex file.
std::uint32_t ErrorCodeOf(IntelHexFile::Status status)
{
    switch (status) {
    case IntelHexFile::Status::NotFound: return kFileNotFound;
    case IntelHexFile::Status::CannotOpen: return kFileNotOpened;
    case IntelHexFile::Status::NotProper: return kNotProperFile;
    default: return kHexFileUnreadable;
    }
}

}  // namespace

CDownld::CDownld() : plat::Dialog(FirmwareDialogTemplate()) {}

void CDownld::DoDataExchange(plat::DataExchange& exchange)
{
    exchange.Text(kIdcFirmwareFileName, m_fileName);
}

bool CDownld::OnCommand(int id, plat::Notification notification)
{
    if (notification != plat::Notification::Clicked) {
        return false;
    }
    if (id == kIdcFirmwareBrowse) {
        OnBrowse();
        return true;
    }
    if (id == kIdcFirmwareUpdate) {
        OnUpdate();
        return true;
    }
    return false;
}

void CDownld::OnHelp()
{
    ShowHelpTopic(kWindowHelpBase + kIddFirmwareDownload);
}

void CDownld::ShowError(std::uint32_t code, const std::string& detail)
{
    // A code beyond the table is dropped without beep or box.
    if (code >= kErrorTexts.size()) {
        return;
    }
    plat::Ui().Beep(plat::BeepKind::Default);
    std::string text = kErrorTexts[code];
    if (!detail.empty()) {
        text += "\n" + detail;
    }
    plat::ShowMessage("Error", text, plat::MessageIcon::Warning, plat::MessageButtons::Ok, MainWindow());
}

void CDownld::OnBrowse()
{
    plat::FileDialogRequest request;
    request.folder = "/";
    request.filters = {{"Data Files (*.hex) ", {"*.hex"}}};
    request.owner = MainWindow();
    const std::optional<plat::FileDialogResult> chosen = plat::Ui().ChooseOpenFiles(request);
    // A cancelled dialog leaves the earlier file name as it was.
    if (!chosen || chosen->paths.empty()) {
        return;
    }
    const std::filesystem::path& path = chosen->paths.front();
    std::string extension = path.extension().string();
    // Only this copy is lowered, and only for A to Z: a file named A.HEX passes the test, and its
    // name goes into the field with its case kept.
    for (char& c : extension) {
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    if (extension != ".hex") {
        ShowError(kNotHexFile);
        return;
    }
    m_fileName = path.string();
    SetText(kIdcFirmwareFileName, m_fileName);
}

void CDownld::OnUpdate()
{
    // Brings the name in the field into m_fileName, which the user may have typed without Browse,
    // so it must come before Download.
    if (!UpdateData(true)) {
        return;
    }
    SetRange(kIdcFirmwareProgress, 0, 100);
    SetPosition(kIdcFirmwareProgress, 0);
    plat::Ui().SetCursor(m_waitCursor);
    Download();
    // Download reports its failures and returns, so each of its ways out comes back here and the
    // wait cursor does not stay.
    plat::Ui().SetCursor(m_arrowCursor);
}

bool CDownld::LoadImage(IntelHexFile& file)
{
    // Update takes only the exact lower-case extension, whatever Browse accepted.
    const std::string extension = ".hex";
    // The length is tested first because the subtraction below would wrap for a shorter name:
    // "a.hex" is compared from position 1, while "hex" stops here.
    if (m_fileName.size() < extension.size() ||
        m_fileName.compare(m_fileName.size() - extension.size(), extension.size(), extension) != 0) {
        ShowError(kNotHexExtension);
        return false;
    }
    const IntelHexFile::Status status = file.Load(m_fileName);
    if (status != IntelHexFile::Status::Ok) {
        ShowError(ErrorCodeOf(status), file.FaultText());
        return false;
    }
    return true;
}

void CDownld::Download()
{
    // The whole file is checked before the instrument is told anything: a bad file must leave
    // the instrument running its present program.
    IntelHexFile file;
    if (!LoadImage(file)) {
        return;
    }
    // Measured before program mode: the boot loader leaves it after a silence, and the measurement
    // is silent for 110 ms or, on a loaded machine, far longer.
    CalibrateBusyLoopOnce();
    // The model number decides which code the handshake sends for the program mode command.
    CFirmwareDownload download(m_modelNumber);
    // An instrument already in program mode does not answer; the download goes on regardless.
    m_linkOk = download.SendCommand(CFirmwareDownload::kProgramModeCommand);
    // A port not set to fast needs no switch, and so nothing has to be restored after the
    // transfer.
    if (g_comFast != 1) {
        Transfer(download, file);
        return;
    }
    // The switch comes after the program mode command, whose handshake still runs at the
    // configured speed. If it fails, two boxes appear and no byte of the image is sent.
    if (!download.SetBaudRate(CFirmwareDownload::kBootLoaderBaud)) {
        ShowError(kSpeedChangeFailed);
        ShowError(kBootSpeedRefused);
        return;
    }
    Transfer(download, file);
    // Reached whether or not the transfer succeeded, because Transfer shows its own errors and
    // returns nothing.
    RestoreSpeed(download);
}

void CDownld::Transfer(CFirmwareDownload& download, const IntelHexFile& file)
{
    CFirmwareDownload::BusyWait(CFirmwareDownload::kSettleMs);
    const std::int32_t failedStep = download.ProbeBootLoader();
    if (failedStep != CFirmwareDownload::kBootLoaderReady) {
        // The number tells which step of the probe got no proper answer; the image is not started
        // then.
        ShowInformation(plat::Format("Error %d.", failedStep));
        ShowError(kDownloadFailed);
        return;
    }
    const bool sent = download.SendImage(
        file.Bytes(), [this](std::int32_t position) { SetPosition(kIdcFirmwareProgress, position); });
    if (!sent) {
        ShowError(kDownloadFailed);
        return;
    }
    // SendImage stops short of 100 for small files: the last of 4 bytes reports 3 * 100 / 4 + 1 =
    // 76, and an empty image reports nothing.
    SetPosition(kIdcFirmwareProgress, 100);
    ShowInformation("Upload successful.");
}

void CDownld::RestoreSpeed(CFirmwareDownload& download)
{
    if (!download.SetBaudRate(CFirmwareDownload::kFastBaud)) {
        ShowError(kSpeedChangeFailed);
        g_linkOk = 0;
    }
}
