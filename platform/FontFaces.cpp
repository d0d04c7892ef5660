/*
 * Gives the face name to draw with by asking one replaceable matcher, and falls back to the stored
 * name when there is no matcher or it returns an empty name.
 */
#include "platform/FontFaces.h"

#include <utility>

namespace plat {

namespace {

std::function<std::string(const std::string&)>& Matcher()
{
    static std::function<std::string(const std::string&)> matcher;
    return matcher;
}

}  // namespace

std::string FaceInUse(const std::string& stored)
{
    if (!Matcher() || stored.empty())
        return stored;
    const std::string matched = Matcher()(stored);
    return matched.empty() ? stored : matched;
}

void InstallFaceMatcher(std::function<std::string(const std::string&)> matcher)
{
    Matcher() = std::move(matcher);
}

}  // namespace plat
