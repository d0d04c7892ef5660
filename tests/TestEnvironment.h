#pragma once

namespace plat {
class HeadlessDialogBackend;
class HeadlessPrinting;
class HeadlessUi;
class VirtualClock;
}  // namespace plat

// Every test starts with a fresh headless desktop, a fresh headless dialog backend, a fresh
// headless printer (landscape A4) and a fresh virtual clock at tick 0 installed; tests script the
// desktop, the dialogs and the printer and move the clock through these. A test that needs real time installs a RealClock of its own.
plat::HeadlessUi& TestUi();
plat::HeadlessDialogBackend& TestDialogs();
plat::HeadlessPrinting& TestPrinting();
plat::VirtualClock& TestClock();
