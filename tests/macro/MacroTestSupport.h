#pragma once

// A document that runs macro lines and texts, with the developer trace going to a log of its own
// so that "disp" lines can be read back.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/DebugTrace.h"
#include "app/DocGlobals.h"
#include "app/IzDoc.h"
#include "platform/headless/HeadlessUi.h"
#include "tests/TestEnvironment.h"
#include "tests/app/AppTestSupport.h"
#include "view/ViewHooks.h"

class MacroDocument : public testing::Test {
protected:
    MacroDocument()
    {
        apptest::QuickCalibration();
        apptest::UseProgramFolder(m_folder);
        m_doc = std::make_unique<CIzDoc>();
        m_doc->m_showErrors = 1;
        // Documents start without a view; a fixture that paints installs its own, for itself alone.
        g_viewHooks.updateAllViews = nullptr;
    }
    ~MacroDocument() override
    {
        g_viewHooks.updateAllViews = nullptr;
        ResetDebugTrace();
    }

    // Runs a text as the start paths do (one LF appended).
    void RunText(const std::string& text)
    {
        g_macroText = text + "\n";
        m_doc->RunMacro();
    }
    // Executes one line; its result.
    std::int32_t Line(const std::string& line)
    {
        m_doc->m_macroLine = line;
        return m_doc->ExecuteMacroLine();
    }
    void TraceToLog() { OpenDebugConsole(80, 25, TraceLog()); }
    std::vector<std::string> TraceLines() const
    {
        std::vector<std::string> lines;
        std::ifstream log(TraceLog());
        for (std::string line; std::getline(log, line);) {
            lines.push_back(line);
        }
        return lines;
    }
    std::filesystem::path TraceLog() const { return m_folder.Path() / "trace.log"; }
    std::vector<std::string> ErrorTexts() const
    {
        std::vector<std::string> texts;
        for (const plat::MessageRequest& message : TestUi().Messages()) {
            texts.push_back(message.caption + ": " + message.text);
        }
        return texts;
    }

    apptest::TempFolder m_folder;
    std::unique_ptr<CIzDoc> m_doc;
};
