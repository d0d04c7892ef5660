#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/DocCommandTarget.h"
#include "app/DocGlobals.h"
#include "app/FrameGlobals.h"
#include "app/IzDoc.h"
#include "app/MainFrame.h"
#include "circuit/CircuitHooks.h"
#include "platform/CommandUi.h"
#include "platform/RecordingDrawContext.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessUi.h"
#include "res/CommandIds.h"
#include "tests/TestEnvironment.h"
#include "tests/app/FrameTestSupport.h"
#include "view/IzView.h"
#include "view/ViewGlobals.h"
#include "view/ViewHooks.h"

namespace circuit_test {

// An impedance document whose view holds the circuit editor, driven as a user drives it: events
// recorded by the view, each carried out by the next paint. The view is 1000 x 1000 pixels, so a
// logical point (x, y) lies at the pixel (x / 10, (10000 - y) / 10).
class EditorSession : public testing::Test {
public:
    static constexpr int kViewPixels = 1000;

    EditorSession() : frame(host)
    {
        frame.OnCreate();
        InstallCircuitHooks();
        g_viewHooks.updateAllViews = [this](CIzDoc&) { ++repaintRequests; };
        document = std::make_unique<CIzDoc>();
        view = std::make_unique<CIzView>(*document);
        view->OnSize(kViewPixels, kViewPixels);
        document->m_params.technique = 14;
        document->m_dataParams.technique = 14;
        g_frameTechnique = 14;  // as the frame's idle update leaves it
        Command(kIdSimMechanism);
        Paint();  // notices the editor and re-enters it
        Paint();
    }

    static plat::Point PixelOf(int x, int y) { return {x / 10, (10000 - y) / 10}; }

    void Command(plat::CommandId command) { DocCommandTarget(*document).OnCommand(command); }

    bool Enabled(plat::CommandId command)
    {
        plat::CommandUi ui(command);
        ui.Enable(true);
        DocCommandTarget(*document).OnUpdate(command, ui);
        return ui.Enabled().value_or(true);
    }

    // One paint of the view on a blank picture; the picture is kept for inspection.
    void Paint()
    {
        plat::DeviceCaps caps;
        caps.widthPixels = kViewPixels;
        caps.heightPixels = kViewPixels;
        picture = std::make_unique<plat::RecordingDrawContext>(caps);
        view->OnDraw(*picture);
    }

    void Move(int x, int y)
    {
        view->OnMouseMove(PixelOf(x, y));
        Paint();
    }
    void Press(int x, int y)
    {
        view->OnLButtonDown(PixelOf(x, y));
        Paint();
    }
    void Release(int x, int y)
    {
        view->OnLButtonUp(PixelOf(x, y));
        Paint();
    }
    void DoubleClick(int x, int y)
    {
        view->OnLButtonDblClk(PixelOf(x, y));
        Paint();
    }
    void Key(int scanCode)
    {
        view->OnKeyDown(scanCode);
        Paint();
    }
    void Click(int x, int y)
    {
        Press(x, y);
        Release(x, y);
    }
    void Drag(int fromX, int fromY, int toX, int toY)
    {
        Press(fromX, fromY);
        Move(toX, toY);
        Release(toX, toY);
    }

    // The element command, then a click whose placement puts the element's left end at (x, y).
    std::int32_t PlaceAt(plat::CommandId command, int x, int y)
    {
        Command(command);
        Move(x + 200, y + 100);
        Click(x + 200, y + 100);
        return circuit().m_elementCount;
    }

    // A press near one end and a release near another: the ends' link regions lie beside the
    // element bodies, 300 units above the ends, where no wire runs.
    void LinkRightEnd(std::int32_t from, int toX, int toY)
    {
        const CircuitElement& element = circuit().m_elements[static_cast<std::size_t>(from)];
        const int x = from == 1 ? 400 : element.x + 500;
        Move(x, element.y + 300);
        Press(x, element.y + 300);
        Move(toX, toY + 300);
        Release(toX, toY + 300);
    }
    void LinkToLeftEnd(std::int32_t from, std::int32_t to)
    {
        const CircuitElement& target = circuit().m_elements[static_cast<std::size_t>(to)];
        LinkRightEnd(from, to == 2 ? 9500 : target.x - 100, target.y);
    }

    // R1 in series with R2 || C between the terminals, placed and wired with the mouse.
    void DrawSeriesAndParallel()
    {
        r1 = PlaceAt(kIdCircuitResistance, 2000, 5000);
        r2 = PlaceAt(kIdCircuitResistance, 5000, 6500);
        c = PlaceAt(kIdCircuitCapacitance, 5000, 3500);
        LinkToLeftEnd(1, r1);
        LinkToLeftEnd(r1, r2);
        LinkToLeftEnd(r1, c);
        LinkToLeftEnd(r2, 2);
        LinkToLeftEnd(c, 2);
    }

    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const plat::RecordedOp& op : picture->Ops()) {
            if (op.kind == plat::RecordedKind::Text) texts.push_back(picture->Text(op));
        }
        return texts;
    }
    bool Shows(const std::string& text) const
    {
        for (const std::string& shown : Texts()) {
            if (shown.find(text) != std::string::npos) return true;
        }
        return false;
    }

    CCircuitModel& circuit() { return document->m_circuit; }

    apptest::FakeFrameHost host;
    CMainFrame frame;
    std::unique_ptr<CIzDoc> document;
    std::unique_ptr<CIzView> view;
    std::unique_ptr<plat::RecordingDrawContext> picture;
    int repaintRequests = 0;
    std::int32_t r1 = 0, r2 = 0, c = 0;
};

}  // namespace circuit_test
