#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

class CIzDoc;

// A macro file as read, before its check.
struct MacroFile {
    std::string text;    // the macro text, UTF-8
    std::string folder;  // the folder of the macro file
    bool quitsProgram = false;  // a "forcequit" line with the profile's word ends the program
};

// The Macro Command editor's result on OK.
struct EditedMacro {
    std::string text;    // the editor's text, UTF-8
    std::string folder;  // the folder the editor ended with
    bool run = false;    // the macro passed the full check and is to run
};

// What the document core calls in the link, data-file and macro subsystems. Those subsystems
// install their entries at start-up; an entry left empty does nothing (a document then starts
// without a link, without the journal retrieve, and runs no macro).
struct DocHooks {
    // First document of the process with automatic detection on: scan the ports, choose, save
    // and open one.
    std::function<void(CIzDoc&)> detectInstrument;
    // Instrument detection on request (System Setup): force a scan, report errors or not.
    std::function<void(CIzDoc&, int force, int showErrors)> autoDetectInstrument;
    // Opens the configured port unless the link is already up; non-zero on success.
    std::function<int(CIzDoc&)> openComPort;
    // File > Retrieve: the run journal of the last run becomes the present data.
    std::function<void(CIzDoc&)> fileRetrieve;
    // Reads a macro file; nullopt when it cannot be read, after its message.
    std::function<std::optional<MacroFile>(const std::filesystem::path&)> readMacro;
    // Checks a macro read from a file as the Macro Command editor checks its text: every line, the
    // loops and the subroutines; false after the message of the first refusal.
    std::function<bool(const MacroFile&)> checkMacro;
    // Shows the Macro Command editor over a text and a folder; nullopt on Cancel.
    std::function<std::optional<EditedMacro>(const std::string& text, const std::string& folder)> editMacro;
    // Executes g_macroText line by line on the document.
    std::function<void(CIzDoc&)> runMacro;
};

extern DocHooks g_docHooks;

void ResetDocHooks();
