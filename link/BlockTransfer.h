#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "platform/UiServices.h"

// The guarded block exchange that follows a block-write command (the calibration memory, the
// piezo controller's FLASH, the bench panels' tables): four guard bytes, each echoed by the
// instrument, then its ready byte, then the block. Some instruments confirm the stored block
// with a second ready byte. A broken exchange shows "Error N." in a box titled "Information".
// Who calls it gives its own waits, box icon and whether the confirmation is awaited.
struct BlockTransferSteps {
    std::uint32_t firstEchoMs;
    std::uint32_t echoMs;       // the second to fourth echoes
    std::uint32_t readyMs;      // the ready byte, and the confirmation when awaited
    bool awaitsConfirmation;    // its absence is "Error 6."
    plat::MessageIcon boxIcon;
};

// The line the exchange runs on: writes one byte; reads one within a time, none on expiry.
struct BlockTransferLine {
    std::function<void(std::uint8_t)> writeByte;
    std::function<std::optional<std::uint8_t>(std::uint32_t)> readByteTimed;
};

// Runs the exchange after the command frame; 0 when the block went out (and was confirmed when
// that is awaited), else the number of the step that failed, after its box.
int RunBlockTransfer(const BlockTransferLine& line, std::span<const std::uint8_t> block,
                     const BlockTransferSteps& steps);
