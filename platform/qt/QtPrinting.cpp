/*
 * Runs print jobs, previews and printer dialogs on one QPrinter that lives for the session, so a
 * choice made in one dialog holds for the next job. Jobs go through RunJob, which opens a
 * QtPrintSession, lets the render callback draw its pages and closes the session. PrintToPdf works
 * on a printer of its own and borrows only the page layout.
 */
#include "platform/qt/QtPrinting.h"

#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTimer>

#include <memory>

#include "platform/LoopDepthGuard.h"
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
        // Set only at creation, so a later choice in Print Setup is kept.
        printer->setPageOrientation(QPageLayout::Landscape);
    }
    return *printer;
}

// A job open on a printer: one painter and one drawing context for all its pages.
class QtPrintSession : public PrintSession {
public:
    explicit QtPrintSession(QPrinter& printer) : m_printer(printer) {}

    // Must succeed before Context, NewPage or End is called, since the drawing context exists only
    // from here on; RunJob sees to that order.
    bool Begin()
    {
        if (!m_painter.begin(&m_printer))
            return false;
        m_context = std::make_unique<QPainterDrawContext>(m_painter, QPainterDrawContext::CapsOf(m_printer, true), true);
        return true;
    }
    bool End()
    {
        // The context goes before the painter it draws with is ended.
        m_context->Flush();
        m_context.reset();
        return m_painter.end();
    }

    DrawContext& Context() override { return *m_context; }
    bool NewPage() override
    {
        // Flushed before the page changes, so that drawing still held by the context lands on the
        // page it was meant for.
        m_context->Flush();
        return m_printer.newPage();
    }

private:
    QPrinter& m_printer;
    QPainter m_painter;
    std::unique_ptr<QPainterDrawContext> m_context;
};

bool RunJob(QPrinter& printer, const PrintRender& render)
{
    QtPrintSession session(printer);
    if (!session.Begin())
        return false;
    render(session);
    return session.End();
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
    const LoopDepthGuard modalLoop;
    QPageSetupDialog dialog(&SessionPrinter(), OwnerWidget(owner));
    return dialog.exec() == QDialog::Accepted;
}

void QtPrinting::UsePdfFile(const std::filesystem::path& path)
{
    // This changes the shared printer, so later calls of Print write to the file as well. The
    // format is set explicitly, so the path needs no .pdf suffix.
    QPrinter& printer = SessionPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(path.string()));
}

bool QtPrinting::HasPrinter()
{
    const QPrinter& printer = SessionPrinter();
    // A PDF printer counts by its file name, as no device name is needed for it.
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return !printer.outputFileName().isEmpty();
    return !printer.printerName().isEmpty();
}

bool QtPrinting::AskForPrinter(const Window* owner)
{
    const LoopDepthGuard modalLoop;
    QPrintDialog dialog(&SessionPrinter(), OwnerWidget(owner));
    return dialog.exec() == QDialog::Accepted;
}

bool QtPrinting::Print(const std::string& jobName, const PrintRender& render)
{
    QPrinter& printer = SessionPrinter();
    printer.setDocName(QString::fromStdString(jobName));
    return RunJob(printer, render);
}

bool QtPrinting::PrintToPdf(const std::filesystem::path& path, int pageCount, const PagePainter& drawPage)
{
    // A separate printer leaves the session's output format and file name as they are.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageLayout(SessionPrinter().pageLayout());
    printer.setOutputFileName(QString::fromStdString(path.string()));
    return RunJob(printer, [pageCount, &drawPage](PrintSession& session) {
        for (int page = 0; page < pageCount; ++page) {
            // The first page is open once the job begins, so a new one is needed only between
            // pages: 3 pages make 2 calls of NewPage.
            if (page > 0 && !session.NewPage())
                return;
            drawPage(session.Context(), page);
        }
    });
}

bool QtPrinting::Preview(const PrintRender& render, const std::function<void()>& opened, const Window* owner)
{
    const LoopDepthGuard modalLoop;
    QPrintPreviewDialog dialog(&SessionPrinter(), OwnerWidget(owner));
    // The dialog asks for the pages again whenever it needs them anew, so render can run several
    // times. Capturing it by reference holds because exec returns before render goes out of scope.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&render](QPrinter* printer) { RunJob(*printer, render); });
    if (opened)
        QTimer::singleShot(0, &dialog, opened);
    dialog.exec();
    return true;
}

}  // namespace plat
