/*
 * Takes the place of the program's UI services for as long as an object lives: the constructor
 * installs it, and the destructor installs nullptr rather than whatever was there before. Boxes
 * and beeps are kept in the order they came, for a test to read afterwards.
 */
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/NullUiServices.h"

// Records every message box and beep and answers boxes from a queue (OK when it is empty).
class RecordingUi : public plat::NullUiServices {
public:
    RecordingUi() { plat::InstallUi(this); }
    ~RecordingUi() override { plat::InstallUi(nullptr); }
    // The installed pointer is this object's own address, so the destructor of a copy would
    // uninstall the recorder while it is still in use.
    RecordingUi(const RecordingUi&) = delete;
    RecordingUi& operator=(const RecordingUi&) = delete;

    plat::MessageResult ShowMessage(const plat::MessageRequest& request) override
    {
        boxes.push_back(request);
        if (answers.empty()) {
            return plat::MessageResult::Ok;
        }
        const plat::MessageResult answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void Beep(plat::BeepKind kind) override { beeps.push_back(kind); }

    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const auto& box : boxes) {
            texts.push_back(box.text);
        }
        return texts;
    }

    std::vector<plat::MessageRequest> boxes;
    std::vector<plat::BeepKind> beeps;
    std::deque<plat::MessageResult> answers;
};
