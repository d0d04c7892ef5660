// A profile of any content: read, a value written back, read again.

#include "fuzz/FuzzSupport.h"
#include "platform/IniProfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz::WithInputFile(data, size, ".ini", [](const std::filesystem::path& path) {
        {
            plat::IniProfile profile(path);
            for (const std::string& section : profile.Sections()) {
                for (const std::string& key : profile.Keys(section)) {
                    profile.GetString(section, key, "");
                    profile.GetBinary(section, key);
                }
            }
            profile.WriteInt("CIzApp", "ProgramVersion", 1608);
        }
        if (plat::IniProfile(path).GetInt("CIzApp", "ProgramVersion", 0) != 1608) {
            __builtin_trap();  // a write that does not read back lost the user's settings
        }
    });
}
