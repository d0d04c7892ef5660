#include "platform/qt/QtApplication.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>

#include "platform/DialogBackend.h"
#include "platform/FontFaces.h"
#include "platform/MessagePump.h"
#include "platform/PrintServices.h"
#include "platform/UiServices.h"
#include "platform/qt/QtDialogBackend.h"
#include "platform/qt/QtPrintServices.h"
#include "platform/qt/QtPumpBackend.h"
#include "platform/qt/QtUiServices.h"

namespace plat {

struct QtApplication::Impl {
    Impl(int& argc, char** argv) : application(argc, argv) {}

    QApplication application;
    QtUiServices ui;
    QtPrintServices printing;
    QtDialogBackend dialogs;
    std::unique_ptr<QtPumpBackend> pump;  // made after the application: it needs Qt's dispatcher
    bool installed = false;
};

QtApplication::QtApplication(int& argc, char** argv) : m_impl(std::make_unique<Impl>(argc, argv))
{
    // The plot's faces are not installed on Linux; their metric-compatible stand-ins are.
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial Narrow"), QStringLiteral("Liberation Sans Narrow"));
    m_impl->pump = std::make_unique<QtPumpBackend>();
}

QtApplication::~QtApplication()
{
    UninstallBackends();
}

void QtApplication::InstallBackends()
{
    InstallUi(&m_impl->ui);
    InstallPrinting(&m_impl->printing);
    InstallDialogBackend(&m_impl->dialogs);
    Pump().SetBackend(m_impl->pump.get());
    // The family fontconfig picks for the name, with the substitutions above.
    InstallFaceMatcher([](const std::string& stored) {
        return QFontInfo(QFont(QString::fromStdString(stored))).family().toStdString();
    });
    m_impl->installed = true;
}

void QtApplication::UninstallBackends()
{
    if (!m_impl->installed)
        return;
    m_impl->installed = false;
    InstallUi(nullptr);
    InstallPrinting(nullptr);
    InstallDialogBackend(nullptr);
    InstallFaceMatcher(nullptr);
    Pump().SetBackend(nullptr);
}

QtDialogBackend& QtApplication::Dialogs()
{
    return m_impl->dialogs;
}

int QtApplication::Run()
{
    return QApplication::exec();
}

void QtApplication::ProcessEvents()
{
    QApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace plat
