// The firmware download against the simulated instrument's boot loader on a pseudo-terminal.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "app/DocGlobals.h"
#include "link/ComPort.h"
#include "link/Downld.h"
#include "link/ModelCatalog.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "platform/headless/HeadlessUi.h"
#include "res/FirmwareDialogTemplate.h"
#include "tests/TestEnvironment.h"
#include "tests/link/HexTestSupport.h"
#include "tests/link/LinkTestSupport.h"
#include "tests/support/SimInstrument.h"

namespace {

constexpr int kPort = 4;

// The log line of the simulated boot loader for exactly these bytes: count and FNV-1a hash.
std::string ImageLine(const std::string& bytes)
{
    std::uint32_t hash = 2166136261u;
    for (const char c : bytes) {
        hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619u;
    }
    char line[48];
    std::snprintf(line, sizeof line, "boot image %zu %08X", bytes.size(), static_cast<unsigned>(hash));
    return line;
}

TEST(FirmwareSim, TheFileReachesTheSilentBootLoaderByteForByteAndTheLinkWorksAfterwards)
{
    SimInstrumentProcess instrument(kPort);
    ASSERT_TRUE(instrument.Started());
    linktest::IsolatePorts();
    g_comPort = kPort;
    g_comFast = 1;
    CComPort link;
    ASSERT_EQ(link.Open(), 1);

    hextest::ScratchFolder folder;
    // Lower-case digits, as many tools write them: valid, so sent and taken like any other.
    std::string image = hextest::Image(60);
    std::transform(image.begin(), image.end(), image.begin(), [](char c) { return static_cast<char>(std::tolower(c)); });
    const std::string path = folder.Write("firmware.hex", image).string();
    TestUi().QueueMessageResult(plat::MessageResult::Ok);
    TestDialogs().Script(kIddFirmwareDownload, plat::HeadlessDialogScript()
                                                   .SetText(kIdcFirmwareFileName, path)
                                                   .Click(kIdcFirmwareUpdate)
                                                   .PressOk());
    CDownld dialog;
    dialog.m_modelNumber = ModelCatalog::kModelWu;
    EXPECT_EQ(dialog.DoModal(), plat::kIdOk);
    ASSERT_EQ(TestUi().Messages().size(), 1u);
    EXPECT_EQ(TestUi().Messages()[0].text, "Upload successful.");
    EXPECT_EQ(dialog.m_linkOk, 1);

    ASSERT_TRUE(instrument.WaitForLine(ImageLine(image)));
    const std::vector<std::string> log = instrument.LogLines();
    EXPECT_EQ(log, (std::vector<std::string>{"sync", "model 30 ack", "frame 6E 00 00 00", "boot", "boot accepted",
                                             ImageLine(image)}));
    // Program mode is over and the port is at the speed the link expects.
    EXPECT_EQ(link.Handshake(), 1);
}

}  // namespace
