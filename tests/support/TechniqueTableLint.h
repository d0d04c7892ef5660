/*
 * Walks the class entries once and gathers the findings as text, each led by its class name, so
 * one run reports all problems instead of stopping at the first. For each class it maps the
 * template's control ids to their controls, then tests the other table facts against that map.
 * Only the map of template ids lives across classes, so a shared id shows up only between entries
 * passed in the same call.
 */
#pragma once

#include <algorithm>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "platform/RadioGroup.h"
#include "techdlg/TechniqueClassList.h"

// Checks over technique dialog tables that hold for every class: what a table names exists in its
// template, radio groups are well formed, the standard buttons are there, template ids are not
// shared within the pulse, step and time-base dialogs, and every class with a list selector has a
// convention. Returns one line per problem; a family's test runs it over its class entries.
inline std::vector<std::string> LintTechniqueTables(std::span<const TechniqueClassEntry> classes)
{
    std::vector<std::string> problems;
    std::map<int, std::string_view> pulseAndStepTemplates;
    for (const TechniqueClassEntry& entry : classes) {
        const TechniqueTableFacts facts = entry.facts();
        const plat::DialogTemplate& shown = *facts.dialogTemplate;
        const std::string name(entry.className);
        auto problem = [&](const std::string& text) { problems.push_back(name + ": " + text); };

        std::map<int, const plat::ControlTemplate*> controls;
        for (const plat::ControlTemplate& control : shown.controls) {
            // Static controls may share kIdStatic, so they stay out of the map. emplace keeps the
            // first control of a repeated id; an id used three times gives two problems.
            if (control.id != plat::kIdStatic && !controls.emplace(control.id, &control).second) {
                problem("control id " + std::to_string(control.id) + " twice in the template");
            }
        }
        auto has = [&](int id) { return controls.count(id) != 0; };
        for (const TechniqueFieldFacts& field : facts.fields) {
            if (!has(field.controlId)) {
                problem("exchanged control " + std::to_string(field.controlId) + " not in the template");
            }
            // Equal limits pass, since a range of 5 to 5 still holds one value.
            if (field.bounded && field.minimum > field.maximum) {
                problem("control " + std::to_string(field.controlId) + " has an empty range");
            }
        }
        for (const int id : facts.namedControlIds) {
            if (!has(id)) {
                problem("control " + std::to_string(id) + " named by the tables not in the template");
            }
        }
        for (const auto& [firstId, size] : facts.radioGroups) {
            const std::vector<int> group = plat::RadioGroupIds(shown, firstId);
            // has() must come first: operator[] on a missing id would insert a null pointer, which
            // is then dereferenced.
            const bool startsGroup = has(firstId) && (controls[firstId]->style & plat::kGroupStart) != 0;
            // A size of 0 means the table states none, so two or more buttons pass; a stated 3
            // with 2 found fails.
            if (group.size() < 2 || !startsGroup || (size != 0 && static_cast<int>(group.size()) != size)) {
                problem("radio group at " + std::to_string(firstId) + " is not well formed");
            }
        }
        for (const auto& [id, label] : {std::pair{plat::kIdOk, "OK"}, std::pair{plat::kIdCancel, "Cancel"}}) {
            if (!has(id) || !plat::DialogControl(*controls[id]).IsPushButton()) {
                problem(std::string("no ") + label + " button");
            }
        }
        if (name != "CSonicKiB" && !has(plat::kIdHelp)) {
            problem("no Help button");
        }
        if (entry.family == TechniqueFamily::Pulse || entry.family == TechniqueFamily::StepTimeBaseAndProbe) {
            // On a clash emplace leaves the first class in place, so each later user of the id is
            // reported against that one.
            const auto [previous, fresh] = pulseAndStepTemplates.emplace(shown.id, entry.className);
            if (!fresh) {
                problem("template id " + std::to_string(shown.id) + " also used by " + std::string(previous->second));
            }
        }
        if (facts.hasSelectorMember && facts.convention == nullptr) {
            problem("list selector without a convention");
        }
        if (facts.convention != nullptr && facts.selectorDefault != facts.convention->defaultValue) {
            problem("list selector does not start at the default of " + std::string(facts.convention->name));
        }
    }
    return problems;
}
