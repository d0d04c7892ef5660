#pragma once

#include <string>
#include <string_view>

#include "platform/DrawContext.h"

// The prefix and a file's path as one line no wider than `room` logical units of the context's
// font and mapping. A path too long loses its leading folders to "..." first, then the end of its
// name, so that the file's own name stays readable longest.
std::string FitPathToWidth(const plat::DrawContext& dc, std::string_view prefix, std::string_view path, int room);
