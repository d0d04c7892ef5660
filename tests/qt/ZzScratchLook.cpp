#include <gtest/gtest.h>
#include "platform/CommandRouter.h"
#include "platform/CommandTable.h"
#include "platform/MessagePump.h"
#include "platform/Clock.h"
#include "platform/LoopDepthGuard.h"
#include "platform/qt/QtApplication.h"
#include "platform/qt/QtDocumentWindow.h"
#include "platform/qt/QtMainWindow.h"
#include "tests/qt/QtTestApp.h"
namespace {
TEST(Scratch, Look) {
  auto& app = TestQtApp(); app.InstallBackends();
  plat::InstallClock(nullptr);
  plat::CommandTable t; plat::CommandRouter r;
  t.AddMenu({1, {plat::MenuPopup("&File", {plat::MenuCommand(5, "&Run")})}});
  plat::QtMainWindow main(t, r); main.SetMenu(1); main.Show();
  auto& view = main.AddDocumentWindow("Run");
  plat::QtDocumentWindow::Handlers h;
  bool done = false;
  h.paint = [&done](plat::DrawContext& dc) {
    if (done) return;
    done = true;
    plat::LoopDepthGuard guard;
    for (int i = 0; i < 300; ++i) {
      dc.MoveTo({10 + i * 2, 10}); dc.LineTo({10 + i * 2, 300});
      plat::Pump().WaitForEvents(10); plat::Pump().PumpPending();
    }
  };
  view.SetHandlers(h);
  view.Invalidate();
  for (int i = 0; i < 100 && !done; ++i) { plat::Pump().WaitForEvents(50); plat::Pump().PumpPending(); }
  app.UninstallBackends();
}
}
