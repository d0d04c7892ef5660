#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/qt/QtApplication.h"

// The one Qt application of the test program: made on first use (offscreen, set by CTest) and
// ended when the tests are done, before the static objects of Qt itself go away.
class QtTestEnvironment : public testing::Environment {
public:
    static plat::QtApplication& Application()
    {
        if (!s_application) {
            static int argc = 1;
            static char name[] = "test_qt";
            static char* argv[] = {name, nullptr};
            s_application = std::make_unique<plat::QtApplication>(argc, argv);
        }
        return *s_application;
    }

    void TearDown() override { s_application.reset(); }

private:
    static inline std::unique_ptr<plat::QtApplication> s_application;
};

inline plat::QtApplication& TestQtApp()
{
    return QtTestEnvironment::Application();
}
