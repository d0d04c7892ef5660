#pragma once

#include <functional>
#include <string>

namespace plat {

// The face the screen and the printer draw for a stored face name: the window system's match
// among the installed fonts once a backend has installed its matcher, else the name itself.
std::string FaceInUse(const std::string& stored);
void InstallFaceMatcher(std::function<std::string(const std::string&)> matcher);

}  // namespace plat
