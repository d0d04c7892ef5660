#pragma once

#include <cstdint>
#include <string>

#include "platform/Dialog.h"
#include "platform/UiServices.h"

class CFirmwareDownload;
class IntelHexFile;

// "Update Flash Memory in the Instrument": the user picks an Intel hex file and presses Update.
// The file is checked whole before anything is sent; then the instrument is put into program
// mode, the boot loader probed and the file sent unchanged, byte by byte, while the bar advances.
// Success is reported only when the boot loader acknowledged the image, and the port is always
// left at the speed the program believes it has.
class CDownld : public plat::Dialog {
public:
    CDownld();

    // "&Browse": choose a ".hex" file.
    void OnBrowse();
    // "&Update": the download.
    void OnUpdate();
    // The box for error code 0..11, with an optional second line that says more.
    static void ShowError(std::uint32_t code, const std::string& detail = {});

    std::string m_fileName;
    std::int32_t m_linkOk = 0;
    std::int32_t m_modelNumber = 0;
    plat::CursorShape m_arrowCursor = plat::CursorShape::Arrow;
    plat::CursorShape m_waitCursor = plat::CursorShape::Wait;

protected:
    void DoDataExchange(plat::DataExchange& exchange) override;
    bool OnCommand(int id, plat::Notification notification) override;
    void OnHelp() override;

private:
    // The checks and the transfer; every failure reports once and returns.
    void Download();
    bool LoadImage(IntelHexFile& file);
    // From the boot loader's probes to the last byte of the image, at the boot loader's speed.
    void Transfer(CFirmwareDownload& download, const IntelHexFile& file);
    // Back to the configured speed after a switch; a port left at another speed is marked
    // unlinked, so that the next use reopens it.
    void RestoreSpeed(CFirmwareDownload& download);
};
