#pragma once

#include <array>
#include <string_view>

// The month names of a listing's date line, which the text import reads back. Data that never
// carried a run date (a month outside 1..12) list the placeholder, read back as month 0.
namespace listing_date {

inline constexpr std::array<std::string_view, 12> kMonthNames{"Jan.", "Feb.", "Mar.", "Apr.", "May",  "June",
                                                              "July", "Aug.", "Sept.", "Oct.", "Nov.", "Dec."};
inline constexpr std::string_view kNoMonth = "---";

}  // namespace listing_date
