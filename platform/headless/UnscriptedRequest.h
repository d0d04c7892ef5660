#pragma once

#include <stdexcept>
#include <string>

namespace plat {

// Thrown by the headless backend when the code under test asks the user something that the test
// did not script; the message names the request, so the failing test says what was asked.
class UnscriptedRequest : public std::logic_error {
public:
    explicit UnscriptedRequest(const std::string& description);
};

}  // namespace plat
