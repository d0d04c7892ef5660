#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/DialogTemplate.h"
#include "platform/qt/QtApplication.h"
#include "platform/qt/QtDialogBackend.h"
#include "platform/qt/QtUserInput.h"
#include "series/ParamZo.h"
#include "tests/qt/QtTestApp.h"

namespace {

constexpr int kIddCvZo = 481;

// The series set edited in the real cyclic voltammetry window: what the user types comes back
// into the set, converted and normalised.
TEST(ParamZoQt, CyclicVoltammetryEditInTheRealDialog)
{
    plat::QtApplication& application = TestQtApp();
    application.InstallBackends();
    const plat::QtUserInput user(application.Dialogs());
    std::optional<int> shownDialog;
    std::string shownInitE;
    const std::vector<std::function<void()>> steps{
        [&] {
            shownDialog = user.TopDialogId();
            shownInitE = user.ShownText(134);
            EXPECT_TRUE(user.Type(137, "0.25"));
            EXPECT_TRUE(user.Type(138, "0.0026"));
        },
        [&] { EXPECT_TRUE(user.Click(plat::kIdOk)); },
        [&] {
            while (user.TopDialogId().has_value()) {
                ADD_FAILURE() << "dialog " << *user.TopDialogId() << " still open after the session";
                user.Click(plat::kIdCancel);
            }
        },
    };
    plat::QtUserInput::RunLater(steps);
    CParamZo set;
    set.initE = 0.0005f;
    set.sensIndex = 3;
    const int result = set.EditParameters();
    plat::QtApplication::ProcessEvents();
    application.UninstallBackends();

    EXPECT_EQ(result, 1);
    EXPECT_EQ(shownDialog, kIddCvZo);
    EXPECT_EQ(shownInitE, "0.0005");
    EXPECT_EQ(set.scanRate, 0.25f);
    // Onto the millivolt grid, near-half form: three steps of the widened 0.001.
    EXPECT_EQ(set.sampleInterval, static_cast<float>(3 * static_cast<double>(0.001f)));
    EXPECT_EQ(set.initE, 0.001f);           // half a millivolt rounds away from zero
    EXPECT_EQ(set.sensitivity, 1e-6f);      // index 3 of the decades from 1e-3 A/V
}

}  // namespace
