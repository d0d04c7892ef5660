/*
 * Lets the dialog tests script file choices and message boxes and look into the saved files byte
 * by byte. Choices and answers are queued first and used when the dialog action runs, so
 * ChooseFile has to come before the action.
 */
#pragma once

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/headless/HeadlessUi.h"
#include "tests/TestEnvironment.h"

namespace analysistest {

using Bytes = std::vector<std::uint8_t>;

inline void ChooseFile(bool open, const std::filesystem::path& path)
{
    plat::FileDialogResult result;
    result.paths = {path};
    if (open) {
        TestUi().QueueOpenFiles(result);
    } else {
        TestUi().QueueSaveFile(result);
    }
}

// Runs `action` with `answers` boxes answered OK; the number of boxes it showed and the last text.
struct Shown {
    std::size_t count = 0;
    std::string lastText;
    std::string lastCaption;
};

template <class Action>
Shown WithBoxes(std::size_t answers, Action&& action, plat::MessageResult answer = plat::MessageResult::Ok)
{
    for (std::size_t i = 0; i < answers; ++i) TestUi().QueueMessageResult(answer);
    // The message list still holds boxes from earlier actions, so the difference gives the number
    // shown by this one.
    const std::size_t before = TestUi().Messages().size();
    action();
    Shown shown;
    shown.count = TestUi().Messages().size() - before;
    if (shown.count > 0) {
        shown.lastText = TestUi().Messages().back().text;
        shown.lastCaption = TestUi().Messages().back().caption;
    }
    return shown;
}

// Copies in the machine's byte order and works at unaligned offsets. The caller keeps offset plus
// the size of T within the buffer, as with Put.
template <class T>
T At(const Bytes& bytes, std::size_t offset)
{
    T value{};
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

template <class T>
void Put(Bytes& bytes, std::size_t offset, T value)
{
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

}  // namespace analysistest
