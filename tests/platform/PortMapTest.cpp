#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <unistd.h>

#include "platform/PortMap.h"

namespace {

namespace fs = std::filesystem;

// A device folder of our own with empty files standing in for device nodes.
class PortMapTest : public testing::Test {
protected:
    void SetUp() override
    {
        ClearEnvironment();
        folder_ = fs::temp_directory_path() / ("izlab-portmap-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        for (const char* name : {"ttyS10", "ttyS2", "ttyS0", "ttyUSB1", "ttyACM0", "ttyUSB0", "ttySx", "ttyS", "tty0",
                                 "console", "ttyUSB1a"})
            std::ofstream(folder_ / name).put('\n');
    }
    void TearDown() override
    {
        ClearEnvironment();
        fs::remove_all(folder_);
    }
    static void ClearEnvironment()
    {
        for (int port = 0; port <= 13; ++port)
            ::unsetenv(plat::PortMap::EnvironmentVariable(port).c_str());
    }
    fs::path folder_;
};

TEST_F(PortMapTest, DefaultMapPutsUsbFirstThenAcmThenSerialInNumericOrder)
{
    const plat::PortMap map(folder_);
    const std::vector<fs::path> expected{folder_ / "ttyUSB0", folder_ / "ttyUSB1", folder_ / "ttyACM0",
                                         folder_ / "ttyS0",   folder_ / "ttyS2",   folder_ / "ttyS10"};
    EXPECT_EQ(map.DefaultDevices(), expected);
    for (int port = 1; port <= 6; ++port)
        EXPECT_EQ(map.DevicePath(port), expected[static_cast<std::size_t>(port - 1)]) << port;
    EXPECT_EQ(map.DevicePath(7), std::nullopt);
}

TEST_F(PortMapTest, NumbersOutsideOneToTwelveHaveNoDevice)
{
    plat::PortMap map(folder_);
    map.SetOverrides({{0, "/dev/ttyS9"}, {13, "/dev/ttyS9"}});
    ::setenv("IZLAB_COM13", "/dev/null", 1);
    for (int port : {0, -1, 13, 100})
        EXPECT_EQ(map.DevicePath(port), std::nullopt) << port;
}

TEST_F(PortMapTest, ProfileOverridesTheDefaultAndTheEnvironmentOverridesBoth)
{
    plat::PortMap map(folder_);
    map.SetOverrides({{1, "/dev/ttyS7"}, {2, "/dev/ttyUSB9"}, {3, ""}});
    ::setenv("IZLAB_COM2", "/dev/pts/5", 1);
    ::setenv("IZLAB_COM4", "", 1);  // empty: ignored
    EXPECT_EQ(map.DevicePath(1), fs::path("/dev/ttyS7"));
    EXPECT_EQ(map.DevicePath(2), fs::path("/dev/pts/5"));
    EXPECT_EQ(map.DevicePath(3), folder_ / "ttyACM0");
    EXPECT_EQ(map.DevicePath(4), folder_ / "ttyS0");
}

// The links of serial/by-id name the device they lead to, relative or absolute, a device node as
// well as a file; a link to a device that went does not hide the others.
TEST_F(PortMapTest, AStableNameIsTheDevicesByIdLinkElseItsOwnPath)
{
    const fs::path byId = folder_ / "serial" / "by-id";
    fs::create_directories(byId);
    fs::create_symlink("../../ttyUSB1", byId / "usb-Maker_Adapter_0001-if00-port0");
    fs::create_symlink(folder_ / "ttyACM0", byId / "usb-Maker_Modem_0002-if00");
    fs::create_symlink("../../ttyUSB7", byId / "usb-Maker_Adapter_0003-if00-port0");
    fs::create_symlink("/dev/null", byId / "usb-Maker_Adapter_0004-if00-port0");
    const plat::PortMap map(folder_);
    const struct {
        fs::path device;
        fs::path stableName;
    } cases[] = {
        {folder_ / "ttyUSB1", byId / "usb-Maker_Adapter_0001-if00-port0"},
        {folder_ / "ttyACM0", byId / "usb-Maker_Modem_0002-if00"},
        {"/dev/null", byId / "usb-Maker_Adapter_0004-if00-port0"},
        {folder_ / "ttyUSB0", folder_ / "ttyUSB0"},
        {folder_ / "ttyUSB7", folder_ / "ttyUSB7"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(map.StableName(c.device), c.stableName) << c.device;
}

TEST_F(PortMapTest, NamesOfPortsAndVariables)
{
    EXPECT_EQ(plat::PortMap::PortName(12), "COM12");
    EXPECT_EQ(plat::PortMap::EnvironmentVariable(3), "IZLAB_COM3");
}

TEST(PortMapMissingFolderTest, AMissingDeviceFolderGivesNoDevices)
{
    const plat::PortMap map("/nonexistent-izlab-folder");
    EXPECT_TRUE(map.DefaultDevices().empty());
    EXPECT_EQ(map.DevicePath(1), std::nullopt);
}

}  // namespace
