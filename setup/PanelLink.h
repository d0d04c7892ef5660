#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "link/ComPort.h"

// The command sender of the bench panels: the model into the link, the handshake, then the code
// word and, when the command carries data, the word count and the words, each low byte first.
// Returns the handshake's result; nothing is sent when it failed.
std::int32_t SendPanelCommand(CComPort& link, std::int32_t modelNumber, int code,
                              const std::optional<std::vector<std::int32_t>>& words);
