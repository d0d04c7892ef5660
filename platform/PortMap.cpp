/*
 * Turns a COM number into a device path. DevicePath asks NamedDevice first, which tries the
 * environment and then overrides_, and only without a name does it index the sorted list from
 * DefaultDevices. The environment and the folder are read at each call, so the answer can change
 * between calls. Directory listing reports errors through an error code, so a missing folder gives
 * no devices instead of an exception.
 */
#include "platform/PortMap.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <string_view>
#include <system_error>
#include <utility>

#include <sys/stat.h>

namespace plat {

namespace {

// The kinds of serial device in COM order: USB adapters first, as an instrument is most often
// on one.
constexpr std::array<std::string_view, 3> kDevicePrefixes{"ttyUSB", "ttyACM", "ttyS"};

// `kind` is the index in kDevicePrefixes and so the first sort key.
struct Candidate {
    std::size_t kind = 0;
    unsigned long number = 0;
    std::filesystem::path path;
};

std::optional<Candidate> Classify(const std::filesystem::path& path)
{
    const std::string name = path.filename().string();
    for (std::size_t kind = 0; kind < kDevicePrefixes.size(); ++kind) {
        const std::string_view prefix = kDevicePrefixes[kind];
        // The name must be longer than the prefix: a bare "ttyS" has no number to sort by.
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0)
            continue;
        const std::string digits = name.substr(prefix.size());
        // With one to six digits and nothing else, std::stoul below can neither throw nor
        // overflow.
        if (digits.size() > 6 || !std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); }))
            continue;
        return Candidate{kind, std::stoul(digits), path};
    }
    return std::nullopt;
}

// Both paths lead to one file. std::filesystem::equivalent refuses to compare two device nodes.
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b)
{
    // stat follows symbolic links, so a link and the node it leads to compare equal. A path that
    // cannot be read matches nothing.
    struct stat first {};
    struct stat second {};
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

bool InRange(int portNumber)
{
    return portNumber >= PortMap::kFirstPort && portNumber <= PortMap::kLastPort;
}

}  // namespace

PortMap::PortMap(std::filesystem::path deviceFolder) : deviceFolder_(std::move(deviceFolder)) {}

void PortMap::SetOverrides(std::map<int, std::filesystem::path> overrides)
{
    // The new map replaces the old one entirely. Empty paths are dropped, so such a port falls
    // back to the default map.
    overrides_.clear();
    for (auto& [number, path] : overrides)
        if (InRange(number) && !path.empty())
            overrides_.emplace(number, std::move(path));
}

std::string PortMap::PortName(int portNumber)
{
    return "COM" + std::to_string(portNumber);
}

std::string PortMap::EnvironmentVariable(int portNumber)
{
    return "IZLAB_" + PortName(portNumber);
}

std::vector<std::filesystem::path> PortMap::DefaultDevices() const
{
    std::vector<Candidate> found;
    std::error_code error;
    for (std::filesystem::directory_iterator it(deviceFolder_, error), end; !error && it != end; it.increment(error))
        if (auto candidate = Classify(it->path()))
            found.push_back(std::move(*candidate));
    // Numbers are compared as values: ttyUSB2 comes before ttyUSB10, which sorting by name would
    // reverse.
    std::sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) {
        return a.kind != b.kind ? a.kind < b.kind : a.number < b.number;
    });
    std::vector<std::filesystem::path> paths;
    for (Candidate& candidate : found)
        paths.push_back(std::move(candidate.path));
    return paths;
}

std::optional<std::filesystem::path> PortMap::NamedDevice(int portNumber) const
{
    if (!InRange(portNumber))
        return std::nullopt;
    // A variable set to an empty string counts as unset. The path is returned without checking
    // that it exists.
    if (const char* fromEnvironment = std::getenv(EnvironmentVariable(portNumber).c_str()); fromEnvironment && *fromEnvironment)
        return std::filesystem::path(fromEnvironment);
    if (auto it = overrides_.find(portNumber); it != overrides_.end())
        return it->second;
    return std::nullopt;
}

std::filesystem::path PortMap::StableName(const std::filesystem::path& device) const
{
    std::optional<std::filesystem::path> found;
    std::error_code error;
    for (std::filesystem::directory_iterator it(deviceFolder_ / "serial" / "by-id", error), end; !error && it != end;
         it.increment(error)) {
        // The first by name, should two links lead to one node: the same one at every look-up.
        if (SameFile(it->path(), device) && (!found || it->path() < *found))
            found = it->path();
    }
    // Without a by-id folder the loop never runs and the device's own path is returned.
    return found.value_or(device);
}

std::optional<std::filesystem::path> PortMap::DevicePath(int portNumber) const
{
    if (!InRange(portNumber))
        return std::nullopt;
    // A named port does not shift the others: with ttyUSB0 and ttyS0 present and COM1 overridden,
    // COM2 is still ttyS0.
    if (auto named = NamedDevice(portNumber))
        return named;
    const std::vector<std::filesystem::path> defaults = DefaultDevices();
    const auto index = static_cast<std::size_t>(portNumber - kFirstPort);
    if (index < defaults.size())
        return defaults[index];
    return std::nullopt;
}

}  // namespace plat
