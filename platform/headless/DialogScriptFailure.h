#pragma once

#include <stdexcept>
#include <string>

namespace plat {

// Thrown by the headless dialog backend when a scripted step cannot be done as a user would do it
// (a disabled or missing control, an entry that is not there), when an expectation of the script
// does not hold, or when the dialog does not end where its script does.
class DialogScriptFailure : public std::logic_error {
public:
    explicit DialogScriptFailure(const std::string& description);
};

}  // namespace plat
