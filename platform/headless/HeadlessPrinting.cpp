/*
 * Plays the printers and print dialogs from queued answers and records what is drawn. A dialog
 * answer sets m_printer, and Print and Preview then run the caller's render function against a
 * session that adds its pages to the newest entry in m_jobs. Without a printer both return false
 * and record no job.
 */
#include "platform/headless/HeadlessPrinting.h"

#include <utility>

#include "platform/headless/UnscriptedRequest.h"

namespace plat {

namespace {

// The pixel sizes follow from the millimetres at 300 dots per inch: 297 / 25.4 * 300 is about
// 3508, and 210 / 25.4 * 300 is about 2480. Change them together.
constexpr int kA4LongPixels = 3508;
constexpr int kA4ShortPixels = 2480;
constexpr int kA4LongMillimetres = 297;
constexpr int kA4ShortMillimetres = 210;
constexpr int kPrinterDotsPerInch = 300;

DeviceCaps A4(bool landscape)
{
    DeviceCaps caps;
    caps.widthPixels = landscape ? kA4LongPixels : kA4ShortPixels;
    caps.heightPixels = landscape ? kA4ShortPixels : kA4LongPixels;
    caps.widthMillimetres = landscape ? kA4LongMillimetres : kA4ShortMillimetres;
    caps.heightMillimetres = landscape ? kA4ShortMillimetres : kA4LongMillimetres;
    caps.pixelsPerInchX = kPrinterDotsPerInch;
    caps.pixelsPerInchY = kPrinterDotsPerInch;
    caps.printing = true;
    return caps;
}

// A job's pages, each a recording on the printer's page.
class RecordedSession : public PrintSession {
public:
    // The first page is made here, so Context has a page from the start. A render function that
    // calls NewPage twice leaves three pages.
    RecordedSession(HeadlessPrinting::Job& job, const DeviceCaps& page) : m_job(job), m_page(page) { NewPage(); }

    DrawContext& Context() override { return *m_job.pages.back(); }
    bool NewPage() override
    {
        m_job.pages.push_back(std::make_unique<RecordingDrawContext>(m_page));
        return true;
    }

private:
    // Refers to an element of m_jobs, so that vector must not grow while the session is in use.
    HeadlessPrinting::Job& m_job;
    DeviceCaps m_page;
};

}  // namespace

DeviceCaps HeadlessPrinting::LandscapeA4()
{
    return A4(true);
}

DeviceCaps HeadlessPrinting::PortraitA4()
{
    return A4(false);
}

HeadlessPrinting::HeadlessPrinting() : m_printer(LandscapeA4()) {}

void HeadlessPrinting::SetPrinter(std::optional<DeviceCaps> page)
{
    m_printer = page;
}

void HeadlessPrinting::QueuePrintSetup(std::optional<DeviceCaps> page)
{
    m_setupScript.push_back(page);
}

void HeadlessPrinting::QueuePrintDialog(std::optional<DeviceCaps> page)
{
    m_printScript.push_back(page);
}

bool HeadlessPrinting::AnswerDialog(const std::string& name, std::deque<std::optional<DeviceCaps>>& script)
{
    // Logged before the answer is looked up, so cancelled and unscripted dialogs appear in the log
    // too.
    m_dialogs.push_back(name);
    if (script.empty()) {
        const UnscriptedRequest failure(name + " dialog");
        m_failures.push_back(failure.what());
        throw failure;
    }
    const std::optional<DeviceCaps> answer = script.front();
    script.pop_front();
    // A queued empty answer is a cancel: it is used up, and the current printer stays.
    if (!answer) {
        return false;
    }
    m_printer = answer;
    return true;
}

bool HeadlessPrinting::PrintSetup(const Window*)
{
    return AnswerDialog("Print Setup", m_setupScript);
}

bool HeadlessPrinting::ChoosePrinter(bool askUser, const Window*)
{
    // Asks even when askUser is false if there is no printer to fall back on.
    if (askUser || !m_printer) {
        return AnswerDialog("Print", m_printScript);
    }
    return true;
}

// Requires a printer; both callers check for one first.
void HeadlessPrinting::RunJob(const std::string& name, bool preview, const PrintRender& render)
{
    m_jobs.push_back(Job{name, preview, {}});
    RecordedSession session(m_jobs.back(), *m_printer);
    render(session);
}

bool HeadlessPrinting::Print(const std::string& jobName, const PrintRender& render)
{
    if (!m_printer) {
        return false;
    }
    RunJob(jobName, false, render);
    return true;
}

bool HeadlessPrinting::Preview(const PrintRender& render, const std::function<void()>& opened, const Window*)
{
    if (!m_printer) {
        return false;
    }
    RunJob("Print Preview", true, render);
    // Runs after the pages are drawn, so the callback can already inspect the finished job. It may
    // be empty.
    if (opened) {
        opened();
    }
    return true;
}

std::vector<std::string> HeadlessPrinting::UnconsumedScripts() const
{
    std::vector<std::string> leftOver;
    if (!m_setupScript.empty()) {
        leftOver.push_back(std::to_string(m_setupScript.size()) + " scripted Print Setup answer(s) never asked for");
    }
    if (!m_printScript.empty()) {
        leftOver.push_back(std::to_string(m_printScript.size()) + " scripted Print dialog answer(s) never asked for");
    }
    return leftOver;
}

}  // namespace plat
