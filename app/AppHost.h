#pragma once

#include <filesystem>

class CIzDoc;

// What the application object needs of the window layer (main frame, document template, bars,
// printer) and of the technique chooser and macro editor. The Qt program implements it; the
// neighbours' entries default to doing nothing until their subsystems are built.
class AppHost {
public:
    virtual ~AppHost() = default;

    // Creates and loads the main frame; false ends start-up.
    virtual bool CreateMainFrame() = 0;
    virtual void ShowMainFrame() = 0;
    virtual void RestoreBarState() = 0;
    // Makes landscape the default orientation of the default printer.
    virtual void SetLandscapePrintDefault() = 0;
    // The document template: a new document with its frame and view, or none when it failed.
    virtual CIzDoc* NewDocument() = 0;
    // Opens a data file as a new document, or none when it failed.
    virtual CIzDoc* OpenDocumentFile(const std::filesystem::path& path) = 0;
    // The active document of the main frame, or none.
    virtual CIzDoc* ActiveDocument() = 0;

    // Technique chooser.
    virtual void LoadChooserSettings() {}
    virtual void SaveChooserSettings() {}
    virtual bool ChooserShowsOnStartup() { return false; }
    virtual bool ChooserShowsOnNewDocument() { return false; }
    virtual void ChooseTechnique(CIzDoc& /*document*/) {}
    // Macro editor.
    virtual void LoadMacroEditorSettings() {}
    virtual void SaveMacroEditorSettings() {}
};
