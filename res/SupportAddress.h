#pragma once

#include <string_view>

// Where users report a fault the program finds in itself.
inline constexpr std::string_view kSupportAddress = "support@izlab.example";
