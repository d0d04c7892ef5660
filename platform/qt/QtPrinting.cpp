#include "platform/qt/QtPrinting.h"

#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <memory>

#include "platform/qt/QPainterDrawContext.h"
#include "platform/qt/QtWidgetHolder.h"

namespace plat {

namespace {

// The session's printer settings, made on first use (a printer needs the application object).
QPrinter& SessionPrinter()
{
    static std::unique_ptr<QPrinter> printer;
    if (!printer) {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setPageOrientation(QPageLayout::Landscape);
    }
    return *printer;
}

bool PaintPages(QPrinter& printer, int pageCount, const PagePainter& drawPage)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    for (int page = 0; page < pageCount; ++page) {
        if (page > 0 && !printer.newPage())
            return false;
        QPainterDrawContext dc(painter, QPainterDrawContext::CapsOf(printer, true), true);
        drawPage(dc, page);
        dc.Flush();
    }
    return painter.end();
}

}  // namespace

void QtPrinting::SetLandscapeDefault()
{
    SessionPrinter().setPageOrientation(QPageLayout::Landscape);
}

bool QtPrinting::IsLandscape()
{
    return SessionPrinter().pageLayout().orientation() == QPageLayout::Landscape;
}

bool QtPrinting::PrintSetup(const Window* owner)
{
    QPageSetupDialog dialog(&SessionPrinter(), OwnerWidget(owner));
    return dialog.exec() == QDialog::Accepted;
}

bool QtPrinting::Print(const std::string& jobName, int pageCount, const PagePainter& drawPage, bool askUser,
                       const Window* owner)
{
    QPrinter& printer = SessionPrinter();
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setDocName(QString::fromStdString(jobName));
    if (askUser) {
        QPrintDialog dialog(&printer, OwnerWidget(owner));
        if (dialog.exec() != QDialog::Accepted)
            return false;
    }
    return PaintPages(printer, pageCount, drawPage);
}

bool QtPrinting::PrintToPdf(const std::filesystem::path& path, int pageCount, const PagePainter& drawPage)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageLayout(SessionPrinter().pageLayout());
    printer.setOutputFileName(QString::fromStdString(path.string()));
    return PaintPages(printer, pageCount, drawPage);
}

void QtPrinting::Preview(int pageCount, const PagePainter& drawPage, const Window* owner)
{
    QPrintPreviewDialog dialog(&SessionPrinter(), OwnerWidget(owner));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [pageCount, &drawPage](QPrinter* printer) { PaintPages(*printer, pageCount, drawPage); });
    dialog.exec();
}

}  // namespace plat
