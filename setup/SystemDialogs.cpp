/*
 * Gives each System Setup dialog a constant row, which the base keeps by reference, so rows must
 * outlive the dialogs.
 */
#include "setup/SystemDialogs.h"

#include "res/SystemSetupTemplates.h"

namespace {

constexpr SystemSetupRow kSystem2{&System2Template, true, true, false};
constexpr SystemSetupRow kSystem{&SystemTemplate, false, false, true};

}  // namespace

CSystem2::CSystem2() : SystemSetupDialog(kSystem2)
{
}

CSystem::CSystem() : SystemSetupDialog(kSystem)
{
}
