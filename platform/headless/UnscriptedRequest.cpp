#include "platform/headless/UnscriptedRequest.h"

namespace plat {

UnscriptedRequest::UnscriptedRequest(const std::string& description)
    : std::logic_error("unscripted " + description)
{
}

}  // namespace plat
