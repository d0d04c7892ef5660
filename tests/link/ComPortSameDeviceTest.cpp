// A port opened again after its device went away opens that device, never one that took its COM
// number: the real port on a device folder of the test's own, simulated instruments on
// pseudo-terminals exposed there as ttyUSB<n> or under a name the user set, and serial/by-id links
// as the system makes them for USB adapters.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "app/DocGlobals.h"
#include "app/IzDoc.h"
#include "link/ComPort.h"
#include "link/LinkGlobals.h"
#include "link/ModelCatalog.h"
#include "platform/PortMap.h"
#include "platform/SerialPort.h"
#include "platform/headless/HeadlessUi.h"
#include "tests/TestEnvironment.h"
#include "tests/app/AppTestSupport.h"
#include "tests/support/SimInstrument.h"
#include "tests/support/WaitFor.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kNoDevice = "Can not open COM 1.\n\nMake sure the instrument is connected and powered on.\n\n"
                                  "To change COM ports, use the Setup > System command.";
// The instruments' own IZLAB_COM<n> variables go to ports the test never opens.
constexpr int kFirstSparePort = 10;

enum class Naming { DefaultMap, Profile, Environment };

struct SameDeviceCase {
    const char* name;
    Naming naming;
    const char* node;          // where the instrument behind COM 1 is first
    bool byId;                 // with its adapter's serial/by-id link
    const char* otherNode;     // the other instrument, which takes COM 1 in the default map once the first goes
    const char* returnNode;    // where the instrument behind COM 1 comes back
    bool returnsById;          // under the same serial/by-id link
};

void PrintTo(const SameDeviceCase& c, std::ostream* out)
{
    *out << c.name;
}

class ComPortSameDevice : public testing::TestWithParam<SameDeviceCase> {
protected:
    ComPortSameDevice() : m_line(plat::PortMap(m_folder.Path()))
    {
        fs::create_directories(ByIdFolder());
        ::unsetenv(plat::PortMap::EnvironmentVariable(1).c_str());
        g_comPort = 1;
    }
    ~ComPortSameDevice() override
    {
        ::unsetenv(plat::PortMap::EnvironmentVariable(1).c_str());
        g_hComPort = &RealComPort();
    }

    fs::path ByIdFolder() const { return m_folder.Path() / "serial" / "by-id"; }

    // An instrument exposed as `node` of the device folder, and under the adapter's by-id link.
    std::unique_ptr<SimInstrumentProcess> StartInstrument(const std::string& node, bool byId)
    {
        auto instrument = std::make_unique<SimInstrumentProcess>(kFirstSparePort + m_started++);
        if (instrument->Started()) {
            fs::create_symlink(instrument->DevicePath(), m_folder.Path() / node);
            if (byId) {
                fs::create_symlink(fs::path("../..") / node, ByIdFolder() / kAdapter);
            }
        }
        return instrument;
    }

    // The user names `node` for COM 1, as the case does.
    void NameThePort(Naming naming, const std::string& node)
    {
        const fs::path device = m_folder.Path() / node;
        if (naming == Naming::Profile) {
            m_line.Map().SetOverrides({{1, device}});
        } else if (naming == Naming::Environment) {
            ::setenv(plat::PortMap::EnvironmentVariable(1).c_str(), device.c_str(), 1);
        }
    }

    // The instrument's adapter is pulled: its line hangs up and its names go.
    void Pull(SimInstrumentProcess& instrument, const std::string& node)
    {
        instrument.Kill();
        fs::remove(m_folder.Path() / node);
        fs::remove(ByIdFolder() / kAdapter);
        ASSERT_TRUE(WaitFor([this] { return m_line.HungUp(); }, std::chrono::seconds(15)));
    }

    // The handshake of the next command, on the port as it is.
    static std::int32_t NextHandshake()
    {
        CComPort link;
        return link.Handshake();
    }

    // What `instrument` received from anyone before a sync sent to it now, by another program.
    static std::vector<std::string> ReceivedBefore(const SimInstrumentProcess& instrument)
    {
        plat::SerialPort otherProgram(plat::PortMap("/nonexistent-izlab-folder"));
        EXPECT_EQ(otherProgram.OpenPath(instrument.DevicePath(), 19200), plat::SerialOpenStatus::Ok);
        const std::uint8_t sync = ModelCatalog::kSyncByte;
        EXPECT_EQ(otherProgram.Write(std::span(&sync, 1), 1000), 1u);
        EXPECT_TRUE(instrument.WaitForLine("sync"));
        std::vector<std::string> log = instrument.LogLines();
        log.pop_back();
        return log;
    }

    // The next handshake finds no port: the one box, and nothing sent to `other`, the device
    // that now comes first in the folder.
    static void ExpectTheOneBoxAndNothingSentTo(const SimInstrumentProcess& other)
    {
        TestUi().QueueMessageResult(plat::MessageResult::Ok);
        EXPECT_EQ(NextHandshake(), 0);
        EXPECT_EQ(g_linkOk, 0);
        EXPECT_EQ(ReceivedBefore(other), std::vector<std::string>{});
        ASSERT_EQ(TestUi().Messages().size(), 1u);
        EXPECT_EQ(TestUi().Messages()[0].text, kNoDevice);
    }

    // The device came back as `node`: the next handshake runs on it.
    std::unique_ptr<SimInstrumentProcess> ExpectTheNextHandshakeOnItBack(const std::string& node, bool byId)
    {
        auto back = StartInstrument(node, byId);
        EXPECT_TRUE(back->Started());
        back->PaceThePort(m_line);
        EXPECT_EQ(NextHandshake(), 1);
        EXPECT_EQ(g_linkOk, 1);
        EXPECT_TRUE(back->WaitForLine("model 30 ack"));
        return back;
    }

    static constexpr const char* kAdapter = "usb-izlab_Adapter_A1B2C3-if00-port0";

    apptest::TempFolder m_folder;
    plat::SerialPort m_line;
    int m_started = 0;
};

// The device behind COM 1 goes while another stays: the next handshake says which port could not
// be opened and sends nothing to the other device; the device comes back, under its by-id link on a
// new node or on its old node or behind the name the user set, and the next handshake runs on it.
TEST_P(ComPortSameDevice, APortIsOpenedAgainOnlyOnItsOwnDevice)
{
    const SameDeviceCase& c = GetParam();
    auto first = StartInstrument(c.node, c.byId);
    auto other = StartInstrument(c.otherNode, false);
    ASSERT_TRUE(first->Started() && other->Started());
    NameThePort(c.naming, c.node);
    first->PaceThePort(m_line);
    CComPort opener;
    ASSERT_EQ(opener.Open(), 1);
    ASSERT_EQ(NextHandshake(), 1);
    ASSERT_TRUE(first->WaitForLine("model 30 ack"));

    Pull(*first, c.node);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NO_FATAL_FAILURE(ExpectTheOneBoxAndNothingSentTo(*other));

    const auto back = ExpectTheNextHandshakeOnItBack(c.returnNode, c.returnsById);
    EXPECT_EQ(TestUi().Messages().size(), 1u);
}

// "Check Com port while idling" opens the port at every idle pass: on the device it found. Once
// that device went, the pass finds no port, though another device now comes first in the folder,
// and the next handshake gives the one box and sends that device nothing; the device comes back on
// a new node under its by-id link, and the pass and the handshake find it.
TEST_F(ComPortSameDevice, TheIdleCheckOfThePortKeepsToTheDeviceItFound)
{
    auto first = StartInstrument("ttyUSB0", true);
    auto other = StartInstrument("ttyUSB1", false);
    ASSERT_TRUE(first->Started() && other->Started());
    first->PaceThePort(m_line);
    CComPort opener;
    ASSERT_EQ(opener.Open(), 1);
    CIzDoc doc;
    g_checkComIdle = 1;
    doc.ShowTechniqueStatus();
    EXPECT_EQ(g_linkOk, 1);

    Pull(*first, "ttyUSB0");
    ASSERT_FALSE(HasFatalFailure());
    doc.ShowTechniqueStatus();
    EXPECT_EQ(g_linkOk, 0) << "the idle pass opened the device that took COM 1";
    ASSERT_NO_FATAL_FAILURE(ExpectTheOneBoxAndNothingSentTo(*other));

    auto back = StartInstrument("ttyUSB2", true);
    ASSERT_TRUE(back->Started());
    back->PaceThePort(m_line);
    doc.ShowTechniqueStatus();
    EXPECT_EQ(g_linkOk, 1);
    EXPECT_EQ(NextHandshake(), 1);
    EXPECT_TRUE(back->WaitForLine("model 30 ack"));
    g_checkComIdle = 0;
}

INSTANTIATE_TEST_SUITE_P(
    Devices, ComPortSameDevice,
    testing::Values(
        // Without the link the number would now lead to ttyUSB1, and back to ttyUSB1 still.
        SameDeviceCase{"ByIdOnANewNode", Naming::DefaultMap, "ttyUSB0", true, "ttyUSB1", "ttyUSB2", true},
        SameDeviceCase{"SameNodeWithoutById", Naming::DefaultMap, "ttyUSB0", false, "ttyUSB1", "ttyUSB0", false},
        // The name stays with the port: the instrument behind it counts, not the adapter's link.
        SameDeviceCase{"NamedInTheProfile", Naming::Profile, "instrument", true, "ttyUSB0", "instrument", false},
        SameDeviceCase{"NamedInTheEnvironment", Naming::Environment, "instrument", true, "ttyUSB0", "instrument",
                       false}),
    [](const testing::TestParamInfo<SameDeviceCase>& info) { return std::string(info.param.name); });

}  // namespace
