#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Dialog.h"

// Every dialog class that the tests and the dialog opener can build by name, with its public
// members readable and writable by name: "m_initE=0.5", an array whole ("m_levelE=1,2,3") or one
// element ("m_electrodeOn[2]=1").
class RegisteredDialog {
public:
    virtual ~RegisteredDialog() = default;
    virtual plat::Dialog& Dialog() = 0;
    // False when the class has no such member or the value does not suit it (nothing changes).
    virtual bool Set(std::string_view member, std::string_view value) = 0;
    // Every member with its value as text, in declaration order.
    virtual std::vector<std::pair<std::string, std::string>> Members() = 0;
};

struct DialogClass {
    std::string name;
    bool technique;  // a technique dialog on the shared engine
    // Builds the dialog as its opener in the program does (members at their opening values).
    std::function<std::unique_ptr<RegisteredDialog>()> make;
};

const std::vector<DialogClass>& AllDialogClasses();
const DialogClass* FindDialogClass(std::string_view name);
