#pragma once

#include <filesystem>
#include <map>
#include <string>

// The program's HTML help, made from its own tables so that it cannot say other than the program
// does: a page per dialog (caption, every field with its label, kind and range), the menus and
// every command, the techniques, the data file, the listing, the macro language and the
// equations. Pages are keyed by the help topics the program asks for (HelpTopic.h); topic 0 is the
// contents.
class HelpBook {
public:
    struct Page {
        std::string title;
        std::string body;  // HTML; links name other pages by topic ("131216.html")
    };

    HelpBook();

    const std::map<int, Page>& Pages() const { return m_pages; }
    const Page* Find(int topic) const;

    // Writes the contents page to the help file and every other page into the folder beside it
    // (plat::HelpTopicPage). False with the reason when a file cannot be written.
    bool Write(const std::filesystem::path& helpFile, std::string& error) const;

private:
    void AddDialogPages();
    void AddMenuPages();
    void AddTechniquePages();
    void AddEquationPages();
    void AddDataFilePage();
    void AddListingPage();
    void AddMacroPage();
    void NameSharedTitles();
    void AddContents();

    Page& At(int topic, const std::string& title);

    std::map<int, Page> m_pages;
    // What tells a page apart from others of the same title: the dialog's class or the command's
    // menu path.
    std::map<int, std::string> m_distinctions;
};
