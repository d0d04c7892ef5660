#include "platform/qt/QtPumpBackend.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QObject>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <vector>

#include "platform/MessagePump.h"

namespace plat {

struct QtPumpBackend::Impl {
    QObject context;     // queued wake-ups and the timer belong to it
    QTimer timerTick;    // runs while the pump has timers of its own
    int processingDepth = 0;
    bool pumping = false;
    bool wakeHeld = false;

    void PumpFromQt()
    {
        // Inside ProcessToolkitEvents the pump that called it runs the tasks once Qt returns. A
        // wake that comes while the pump runs a task (a paint that hosts a dialog, say) is held:
        // once that pump is done, its tasks get a pump of their own.
        if (processingDepth > 0 || pumping) {
            wakeHeld = wakeHeld || processingDepth == 0;
            return;
        }
        pumping = true;
        wakeHeld = false;
        Pump().PumpPending();
        pumping = false;
        UpdateTimerTick();
        if (wakeHeld)
            QMetaObject::invokeMethod(&context, [this] { PumpFromQt(); }, Qt::QueuedConnection);
    }

    void UpdateTimerTick()
    {
        if (Pump().TimerCount() > 0 && !timerTick.isActive())
            timerTick.start();
        else if (Pump().TimerCount() == 0 && timerTick.isActive())
            timerTick.stop();
    }
};

QtPumpBackend::QtPumpBackend() : m_impl(std::make_unique<Impl>())
{
    Impl* impl = m_impl.get();
    impl->timerTick.setInterval(static_cast<int>(MessagePump::kMinimumTimerPeriod));
    QObject::connect(&impl->timerTick, &QTimer::timeout, &impl->context, [impl] { impl->PumpFromQt(); });
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(QCoreApplication::instance()->thread())) {
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &impl->context, [impl] {
            impl->UpdateTimerTick();
            Pump().RunIdle();
        });
    }
}

QtPumpBackend::~QtPumpBackend() = default;

namespace {
// The long-loop depth at each open toolkit dispatch, innermost last: a long loop started inside one
// pumps as every long loop does.
std::vector<int> g_dispatchLoopDepths;
}  // namespace

QtPumpBackend::ToolkitDispatch::ToolkitDispatch() { g_dispatchLoopDepths.push_back(Pump().LoopDepth()); }
QtPumpBackend::ToolkitDispatch::~ToolkitDispatch() { g_dispatchLoopDepths.pop_back(); }

bool QtPumpBackend::InsideToolkitDispatch()
{
    return !g_dispatchLoopDepths.empty() && g_dispatchLoopDepths.back() == Pump().LoopDepth();
}

void QtPumpBackend::ProcessToolkitEvents()
{
    if (InsideToolkitDispatch())
        return;
    ++m_impl->processingDepth;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    --m_impl->processingDepth;
    m_impl->UpdateTimerTick();
}

void QtPumpBackend::WaitForEvents(std::uint32_t maxMilliseconds)
{
    if (maxMilliseconds == 0)
        return;
    // The time limit arrives as a timer event, which ends the wait like any other event.
    QTimer limit;
    limit.setSingleShot(true);
    limit.start(static_cast<int>(std::min<std::uint32_t>(maxMilliseconds, 1u << 30)));
    // One wake-up of any kind ends the wait; the caller pumps what arrived.
    ++m_impl->processingDepth;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    --m_impl->processingDepth;
}

void QtPumpBackend::Wake()
{
    Impl* impl = m_impl.get();
    // Safe from any thread: the call is queued to the thread of the context object.
    QMetaObject::invokeMethod(&impl->context, [impl] { impl->PumpFromQt(); }, Qt::QueuedConnection);
}

}  // namespace plat
