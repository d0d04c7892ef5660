#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "app/IzDoc.h"
#include "tests/app/AppTestSupport.h"
#include "tests/setup/InstrumentLine.h"

// A document with its program files in a folder of its own, talking to an in-memory instrument.
class DocumentOnLine : public testing::Test {
protected:
    DocumentOnLine()
    {
        apptest::QuickCalibration();
        apptest::UseProgramFolder(folder);
        doc = std::make_unique<CIzDoc>();
        line = std::make_unique<InstrumentLine>();
    }

    apptest::TempFolder folder;
    std::unique_ptr<CIzDoc> doc;
    std::unique_ptr<InstrumentLine> line;
};
