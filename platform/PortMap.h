#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace plat {

// Maps the port numbers the program knows ("COM1" to "COM12") to serial devices. In order of
// precedence: the environment (IZLAB_COM<n>=/dev/pts/5, for tests), the profile's overrides,
// then the default map: the devices ttyUSB*, ttyACM* and ttyS* of the device folder, in that
// order and numerically within each kind, COM1 being the first. The folder is read at every
// look-up, so an adapter plugged in later is found. A number in the default map moves when a
// device before it goes; StableName gives a name that stays with the device.
class PortMap {
public:
    static constexpr int kFirstPort = 1;
    static constexpr int kLastPort = 12;

    explicit PortMap(std::filesystem::path deviceFolder = "/dev");

    // Port number -> device path, as the profile gives them; numbers outside 1..12 are ignored.
    void SetOverrides(std::map<int, std::filesystem::path> overrides);

    // The device for a port number, or none (number outside 1..12, or nothing there).
    std::optional<std::filesystem::path> DevicePath(int portNumber) const;
    // The device the user named for a port number (environment or profile), or none: the port
    // then comes from the default map.
    std::optional<std::filesystem::path> NamedDevice(int portNumber) const;
    // The name that follows `device` to whatever node it gets next: its link in the device
    // folder's serial/by-id (which names a USB adapter by maker, model and serial number),
    // else the device path itself.
    std::filesystem::path StableName(const std::filesystem::path& device) const;
    // The default candidates found in the device folder, in COM order.
    std::vector<std::filesystem::path> DefaultDevices() const;

    static std::string PortName(int portNumber);             // "COM3"
    static std::string EnvironmentVariable(int portNumber);  // "IZLAB_COM3"

private:
    std::filesystem::path deviceFolder_;
    std::map<int, std::filesystem::path> overrides_;
};

}  // namespace plat
