/*
 * Passes the description to std::logic_error, whose what() returns it.
 */
#include "platform/headless/DialogScriptFailure.h"

namespace plat {

DialogScriptFailure::DialogScriptFailure(const std::string& description) : std::logic_error(description)
{
}

}  // namespace plat
