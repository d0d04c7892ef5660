#include "app/HelpBook.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <system_error>
#include <vector>

#include "app/HelpBookText.h"
#include "app/HelpTopic.h"
#include "platform/DataExchange.h"
#include "platform/HelpPages.h"
#include "res/ContextMenuResource.h"
#include "res/DialogTemplateList.h"
#include "res/MenuTable.h"
#include "techdlg/TechniqueClassList.h"

using helptext::Escape;
using helptext::Link;
using helptext::PlainLabel;

namespace {

// The menus a help request can name: the two main menus, the tool-bar drop-downs and the graph's
// context menu.
constexpr int kHelpMenus[] = {kMenuDocument, kMenuMainFrame, kMenuMovePopup, kMenuRankPopup, kMenuCustomizePopup,
                              kMenuGraphContext};

bool IsField(plat::ControlKind kind)
{
    using plat::ControlKind;
    switch (kind) {
    case ControlKind::Edit:
    case ControlKind::CheckBox:
    case ControlKind::ThreeStateCheckBox:
    case ControlKind::RadioButton:
    case ControlKind::ComboDropDown:
    case ControlKind::ComboDropList:
    case ControlKind::ListBox:
    case ControlKind::Tree:
        return true;
    default:
        return false;
    }
}

const char* KindWord(plat::ControlKind kind)
{
    using plat::ControlKind;
    switch (kind) {
    case ControlKind::Edit:
        return "entry";
    case ControlKind::CheckBox:
    case ControlKind::ThreeStateCheckBox:
        return "check box";
    case ControlKind::RadioButton:
        return "option";
    case ControlKind::ComboDropDown:
        return "list or entry";
    case ControlKind::ComboDropList:
    case ControlKind::ListBox:
    case ControlKind::Tree:
        return "list";
    default:
        return "";
    }
}

// "a number between -5 and 5", as the dialog's refusal says it.
std::string RangeText(const TechniqueFieldFacts& field)
{
    std::string prompt;
    switch (field.kind) {
    case plat::FieldKind::Real:
        prompt = plat::DataExchange::RangePrompt(static_cast<float>(field.minimum), static_cast<float>(field.maximum));
        break;
    case plat::FieldKind::Integer:
        prompt = plat::DataExchange::RangePrompt(static_cast<int>(field.minimum), static_cast<int>(field.maximum));
        break;
    case plat::FieldKind::Text:
        return "no more than " + std::to_string(static_cast<int>(field.maximum)) + " characters";
    default:
        return {};
    }
    return helptext::WithoutEnterAndStop(prompt);
}

// What the technique dialogs' tables add to their templates, by template id and control id: the
// ranges of their fields and the entries of their fixed lists.
struct TableFacts {
    std::map<std::pair<int, int>, std::string> ranges;
    std::map<std::pair<int, int>, std::vector<std::string_view>> entries;
    std::map<int, std::string_view> classes;  // the technique dialog class of a template id
};

TableFacts TechniqueTableFactsOf(std::vector<const plat::DialogTemplate*>& templates)
{
    TableFacts tables;
    for (const TechniqueClassEntry& entry : TechniqueClasses()) {
        const TechniqueTableFacts facts = entry.facts();
        const int id = facts.dialogTemplate->id;
        templates.push_back(facts.dialogTemplate);
        tables.classes.try_emplace(id, entry.className);
        for (const TechniqueFieldFacts& field : facts.fields) {
            if (field.bounded) {
                tables.ranges[{id, field.controlId}] = RangeText(field);
            }
        }
        for (const auto& [comboId, entries] : facts.listEntries) {
            tables.entries[{id, comboId}].assign(entries.begin(), entries.end());
        }
    }
    return tables;
}

std::string Choices(const plat::DialogTemplate& form, const plat::ControlTemplate& control, const TableFacts& tables)
{
    std::vector<std::string_view> items(control.items.begin(), control.items.end());
    const auto filled = tables.entries.find({form.id, control.id});
    if (filled != tables.entries.end()) {
        items = filled->second;
    }
    std::string choices;
    for (const std::string_view item : items) {
        choices += (choices.empty() ? "" : ", ") + Escape(item);
    }
    return choices;
}

std::string GroupName(const plat::DialogTemplate& form, int groupBoxId)
{
    for (const plat::ControlTemplate& control : form.controls) {
        if (control.kind == plat::ControlKind::GroupBox && control.id == groupBoxId && groupBoxId != 0) {
            return PlainLabel(control.label);
        }
    }
    return {};
}

std::string FieldTable(const plat::DialogTemplate& form, const TableFacts& tables)
{
    std::string rows;
    for (const plat::ControlTemplate& control : form.controls) {
        if (!IsField(control.kind)) {
            continue;
        }
        const auto range = tables.ranges.find({form.id, control.id});
        rows += "<tr><td>" + Escape(GroupName(form, control.groupBox)) + "</td><td>" +
                Escape(PlainLabel(control.label)) + "</td><td>" + KindWord(control.kind) + "</td><td>" +
                (range != tables.ranges.end() ? Escape(range->second) : std::string()) + "</td><td>" +
                Choices(form, control, tables) + "</td></tr>\n";
    }
    if (rows.empty()) {
        return "<p>This dialog has no fields to fill in.</p>\n";
    }
    return "<table>\n<tr><th>Group</th><th>Field</th><th>Kind</th><th>Accepts</th><th>Choices</th></tr>\n" + rows +
           "</table>\n";
}

std::string ButtonList(const plat::DialogTemplate& form)
{
    std::string buttons;
    for (const plat::ControlTemplate& control : form.controls) {
        if (control.kind == plat::ControlKind::PushButton || control.kind == plat::ControlKind::DefaultButton) {
            buttons += (buttons.empty() ? "" : ", ") + Escape(PlainLabel(control.label));
        }
    }
    return buttons.empty() ? std::string() : "<p>Buttons: " + buttons + ".</p>\n";
}

std::string MenuTitle(int menuId)
{
    switch (menuId) {
    case kMenuGraphContext:
        return "The graph's context menu";
    case kMenuMainFrame:
        return "Menus without a document";
    case kMenuMovePopup:
        return "The Move button's menu";
    case kMenuRankPopup:
        return "The Rank button's menu";
    case kMenuCustomizePopup:
        return "The Customize button's menu";
    default:
        return "Menus";
    }
}

// Menu text without its key: "&Equations...\tCtrl+E" gives "Equations...".
std::string MenuWords(const std::string& text)
{
    return PlainLabel(text.substr(0, text.find('\t')));
}

std::string KeyOf(const std::string& text)
{
    const std::size_t tab = text.find('\t');
    return tab == std::string::npos ? std::string() : text.substr(tab + 1);
}

struct CommandPlace {
    std::string title;  // "Equations"
    std::string path;   // "View > Equations..."
    std::string key;
};

std::string WithoutEllipsis(std::string words)
{
    if (words.ends_with("...")) {
        words.resize(words.size() - 3);
    }
    return words;
}

void CollectCommands(const std::vector<plat::MenuItem>& items, const std::string& path,
                     std::map<plat::CommandId, CommandPlace>& commands)
{
    for (const plat::MenuItem& item : items) {
        if (item.kind == plat::MenuItem::Kind::Popup) {
            CollectCommands(item.items, path + MenuWords(item.text) + " > ", commands);
        } else if (item.kind == plat::MenuItem::Kind::Command && item.command != 0) {
            const std::string words = MenuWords(item.text);
            commands.try_emplace(item.command, CommandPlace{WithoutEllipsis(words), path + words, KeyOf(item.text)});
        }
    }
}

std::string MenuTree(const std::vector<plat::MenuItem>& items, const plat::CommandTable& table)
{
    std::string list = "<ul>\n";
    for (const plat::MenuItem& item : items) {
        if (item.kind == plat::MenuItem::Kind::Popup) {
            list += "<li>" + Escape(MenuWords(item.text)) + "\n" + MenuTree(item.items, table) + "</li>\n";
        } else if (item.kind == plat::MenuItem::Kind::Command && item.command != 0) {
            const std::string key = KeyOf(item.text);
            list += "<li>" + Link(kCommandHelpBase + item.command, MenuWords(item.text)) +
                    (key.empty() ? "" : " (" + Escape(key) + ")") + ": " + Escape(table.StatusPrompt(item.command)) +
                    "</li>\n";
        }
    }
    return list + "</ul>\n";
}

// Links in the order of their titles.
std::string LinkList(const std::multimap<std::string, std::string>& links)
{
    std::string list = "<ul>\n";
    for (const auto& [title, link] : links) {
        list += "<li>" + link + "</li>\n";
    }
    return list + "</ul>\n";
}

}  // namespace

HelpBook::HelpBook()
{
    AddDialogPages();
    AddMenuPages();
    AddTechniquePages();
    AddEquationPages();
    AddDataFilePage();
    AddListingPage();
    AddMacroPage();
    NameSharedTitles();
    AddContents();
}

const HelpBook::Page* HelpBook::Find(int topic) const
{
    const auto found = m_pages.find(topic);
    return found != m_pages.end() ? &found->second : nullptr;
}

HelpBook::Page& HelpBook::At(int topic, const std::string& title)
{
    Page& page = m_pages[topic];
    if (page.title.empty()) {
        page.title = title;
    }
    return page;
}

// Two forms may share an id (the same dialog for two instrument families): their page shows both.
void HelpBook::AddDialogPages()
{
    std::vector<const plat::DialogTemplate*> templates = AllDialogTemplates();
    const TableFacts tables = TechniqueTableFactsOf(templates);
    std::map<int, std::vector<std::string>> sectionsOfTopic;
    for (const plat::DialogTemplate* form : templates) {
        const int topic = kResourceHelpBase + form->id;
        At(topic, form->caption);
        const auto named = tables.classes.find(form->id);
        m_distinctions.try_emplace(topic, named != tables.classes.end() ? std::string(named->second)
                                                                        : "dialog " + std::to_string(form->id));
        const std::string section = FieldTable(*form, tables) + ButtonList(*form);
        std::vector<std::string>& sections = sectionsOfTopic[topic];
        const std::string headed = "<h2>" + Escape(form->caption) + "</h2>\n" + section;
        if (std::find(sections.begin(), sections.end(), headed) == sections.end()) {
            sections.push_back(headed);
        }
    }
    // A form of its own has no heading of its own; forms that share an id each have one.
    for (const auto& [topic, sections] : sectionsOfTopic) {
        Page& page = m_pages[topic];
        for (const std::string& section : sections) {
            page.body += sections.size() == 1 ? section.substr(section.find("</h2>\n") + 6) : section;
        }
    }
}

void HelpBook::AddMenuPages()
{
    const plat::CommandTable table = BuildCommandTable();
    std::vector<plat::Menu> menus;
    for (const int menuId : kHelpMenus) {
        if (menuId == kMenuGraphContext) {
            menus.push_back(GraphContextMenu());
        } else if (const plat::Menu* menu = table.FindMenu(menuId)) {
            menus.push_back(*menu);
        }
    }
    std::map<plat::CommandId, CommandPlace> commands;
    for (const plat::Menu& menu : menus) {
        Page& page = At(kResourceHelpBase + menu.resourceId, MenuTitle(menu.resourceId));
        const bool context = menu.resourceId == kMenuGraphContext;
        page.body += MenuTree(menu.items, table);
        CollectCommands(menu.items, context ? "Context menu > " : "", commands);
    }
    // The context menu's own help topic when no item of it has a topic.
    At(kCommandHelpBase, "The graph's context menu").body = Find(kResourceHelpBase + kMenuGraphContext)->body;
    for (const auto& [command, place] : commands) {
        const std::string tip = table.ToolTip(command);
        Page& page = At(kCommandHelpBase + command, place.title);
        m_distinctions.try_emplace(kCommandHelpBase + command, place.path);
        page.body += "<p>Menu: " + Escape(place.path) + "</p>\n" +
                     (place.key.empty() ? "" : "<p>Key: " + Escape(place.key) + "</p>\n") + "<p>" +
                     Escape(table.StatusPrompt(command)) + ".</p>\n" +
                     (tip.empty() ? "" : "<p>Tool tip: " + Escape(tip) + "</p>\n");
    }
}

// Pages of one title (a technique's dialogs of the instrument series, commands of one name in
// several menus) are told apart in their titles, so that the contents lists each page once under
// a title of its own.
void HelpBook::NameSharedTitles()
{
    std::map<std::string, int> pagesOfTitle;
    for (const auto& [topic, page] : m_pages) {
        ++pagesOfTitle[page.title];
    }
    for (auto& [topic, page] : m_pages) {
        const auto distinction = m_distinctions.find(topic);
        if (pagesOfTitle[page.title] > 1 && distinction != m_distinctions.end()) {
            page.title += " (" + distinction->second + ")";
        }
    }
}

void HelpBook::AddContents()
{
    Page& contents = At(0, "izlab Help");
    std::multimap<std::string, std::string> dialogs;
    std::multimap<std::string, std::string> commands;
    // A page that repeats another (the context menu's own topic) is listed once.
    std::set<std::pair<std::string, std::string>> listed;
    for (const auto& [topic, page] : m_pages) {
        if (topic != 0 && listed.emplace(page.title, page.body).second) {
            (topic >= kResourceHelpBase ? dialogs : commands).emplace(page.title, Link(topic, page.title));
        }
    }
    contents.body = helptext::ContentsIntroduction() + "<h2>Dialogs, menus and topics</h2>\n" + LinkList(dialogs) +
                    "<h2>Commands</h2>\n" + LinkList(commands);
}

bool HelpBook::Write(const std::filesystem::path& helpFile, std::string& error) const
{
    std::error_code folderError;
    std::filesystem::create_directories(plat::HelpPageFolder(helpFile), folderError);
    if (folderError) {
        error = "Cannot make the folder " + plat::HelpPageFolder(helpFile).string() + ": " + folderError.message();
        return false;
    }
    const std::string pagesFolder = plat::HelpPageFolder(helpFile).filename().string() + "/";
    const std::string contentsFromPage = "../" + helpFile.filename().string();
    for (const auto& [topic, page] : m_pages) {
        const std::filesystem::path path = plat::HelpTopicPage(helpFile, topic);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << helptext::Document(page.title, page.body, topic == 0 ? pagesFolder : std::string(),
                                  topic == 0 ? std::string() : contentsFromPage);
        out.close();
        if (!out) {
            error = "Cannot write " + path.string();
            return false;
        }
    }
    return true;
}
