#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/PrintServices.h"
#include "platform/RecordingDrawContext.h"

namespace plat {

// The scripted printers of tests: a printer is a page size (in pixels and millimetres) or none
// installed. Every job keeps its pages as recordings; the Print Setup and Print dialogs answer
// from scripts and are logged, and one that was not scripted fails the test.
class HeadlessPrinting : public PrintServices {
public:
    // An A4 sheet at 300 dots per inch.
    static DeviceCaps LandscapeA4();
    static DeviceCaps PortraitA4();

    struct Job {
        std::string name;
        bool preview = false;
        std::vector<std::unique_ptr<RecordingDrawContext>> pages;
    };

    HeadlessPrinting();

    // The printer of the next jobs (chosen with Print Setup or the default one); none: no printer
    // installed.
    void SetPrinter(std::optional<DeviceCaps> page);
    const std::optional<DeviceCaps>& Printer() const { return m_printer; }
    // Answers of the Print Setup and Print dialogs: the printer chosen there, or none when the user
    // cancels.
    void QueuePrintSetup(std::optional<DeviceCaps> page);
    void QueuePrintDialog(std::optional<DeviceCaps> page);

    bool PrintSetup(const Window* owner) override;
    bool ChoosePrinter(bool askUser, const Window* owner) override;
    bool Print(const std::string& jobName, const PrintRender& render) override;
    // The preview draws its pages once and is closed at once.
    bool Preview(const PrintRender& render, const std::function<void()>& opened, const Window* owner) override;

    const std::vector<Job>& Jobs() const { return m_jobs; }
    // The dialogs shown so far: "Print Setup" and "Print".
    const std::vector<std::string>& Dialogs() const { return m_dialogs; }
    const std::vector<std::string>& Failures() const { return m_failures; }
    std::vector<std::string> UnconsumedScripts() const;

private:
    bool AnswerDialog(const std::string& name, std::deque<std::optional<DeviceCaps>>& script);
    void RunJob(const std::string& name, bool preview, const PrintRender& render);

    std::optional<DeviceCaps> m_printer;
    std::deque<std::optional<DeviceCaps>> m_setupScript;
    std::deque<std::optional<DeviceCaps>> m_printScript;
    std::vector<Job> m_jobs;
    std::vector<std::string> m_dialogs;
    std::vector<std::string> m_failures;
};

}  // namespace plat
