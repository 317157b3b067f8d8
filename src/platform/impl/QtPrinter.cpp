/*
 * Draws one page with a QPainter on a QPrinter, or into a PDF file when no printer is installed.
 * Callers work in a fixed 850 by 1100 unit page, which Map scales onto the printable area.
 * BeginDoc must come first. Text, lines and boxes then draw at a current position that each call
 * moves, and EndDoc finishes the page and drops the painter and printer. Drawing calls made
 * without a started page do nothing.
 */
#include "QtPrinter.h"

#include <QDir>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace lexaroo {

namespace {
// The page callers draw in, in the 8.5 : 11 proportions of the Letter page set in BeginDoc.
constexpr double kPageWidth = 850.0;
constexpr double kPageHeight = 1100.0;
} // namespace

QtPrinter::QtPrinter(Dialogs& dialogs) : dialogs_(dialogs)
{
    font_ = QFont(QStringLiteral("Courier New"));
    font_.setPointSizeF(12);
}

QtPrinter::~QtPrinter()
{
    if (painter_)
        painter_->end();
}

bool QtPrinter::BeginDoc(const QString& documentName, QString* error)
{
    // The old painter is dropped before the printer it draws on is replaced.
    painter_.reset();
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setDocName(documentName);
    // With no printer the page can still be saved as a PDF file.
    QString pdf;
    // The PDF is offered only when the system reports neither a default printer nor any available
    // one. Declining, or cancelling the file chooser, leaves pdf empty and ends with an error.
    if (QPrinterInfo::defaultPrinterName().isEmpty()
        && QPrinterInfo::availablePrinterNames().isEmpty()) {
        const auto answer = dialogs_.MsgBox(
            QStringLiteral("No printer is installed on this computer.\n\n"
                           "Do you want to save the page as a PDF file instead?"),
            QStringLiteral("Print"), MsgIcon::Question, MsgButtons::YesNo, MsgAnswer::Yes);
        if (answer == MsgAnswer::Yes)
            pdf = dialogs_.SaveFileName(QStringLiteral("Save Page as PDF"),
                                        QDir::home().filePath(documentName + QStringLiteral(".pdf")),
                                        QStringLiteral("PDF Files (*.pdf)"));
        if (pdf.isEmpty()) {
            if (error)
                *error = QStringLiteral("Nothing was printed: no printer is installed.");
            printer_.reset();
            return false;
        }
    }
    if (!pdf.isEmpty()) {
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(pdf);
    }
    printer_->setPageSize(QPageSize(QPageSize::Letter));
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(printer_.get())) {
        if (error)
            *error = pdf.isEmpty()
                         ? QStringLiteral("The printer could not be started.")
                         : QStringLiteral("The file %1 could not be written.").arg(pdf);
        painter_.reset();
        printer_.reset();
        return false;
    }
    // The printable area in device pixels is what Map scales page units onto.
    area_ = printer_->pageRect(QPrinter::DevicePixel);
    area_.moveTo(0, 0); // the painter's origin is the printable area's corner
    painter_->setFont(font_);
    x_ = y_ = 0;
    return true;
}

QPointF QtPrinter::Map(double x, double y) const
{
    return {x * area_.width() / kPageWidth, y * area_.height() / kPageHeight};
}

void QtPrinter::SetFont(const QString& family, double points, bool bold)
{
    font_ = QFont(family);
    font_.setPointSizeF(points);
    font_.setBold(bold);
    if (painter_)
        painter_->setFont(font_);
}

void QtPrinter::SetPos(double x, double y)
{
    x_ = x;
    y_ = y;
}

double QtPrinter::LineHeight() const
{
    // Before a page is begun there are no metrics, so a 12-point line is assumed: 12/72 of 100
    // units, about 16.7 units.
    if (!painter_)
        return 12.0 / 72.0 * 100.0;
    const QFontMetricsF m(font_, printer_.get());
    // Turns the font height from device pixels into page units, e.g. 60 pixels on an area 6,600
    // pixels high gives 10 units.
    return m.height() * kPageHeight / area_.height();
}

void QtPrinter::PrintText(const QString& text, bool newline)
{
    if (!painter_)
        return;
    const QFontMetricsF m(font_, printer_.get());
    const QPointF at = Map(x_, y_);
    // Text is black whatever colour the last line was drawn in.
    painter_->setPen(QPen(Qt::black, 0));
    // The current position is the top of the text; adding the ascent gives the baseline that
    // drawText expects.
    painter_->drawText(QPointF(at.x(), at.y() + m.ascent()), text);
    if (newline) {
        x_ = 0;
        y_ += LineHeight();
    } else {
        // Without a newline, the position moves right by the text's width in page units, so the
        // next call continues the line.
        x_ += m.horizontalAdvance(text) * kPageWidth / area_.width();
    }
}

void QtPrinter::Line(double x1, double y1, double x2, double y2, std::optional<Rgb> colour,
                     double width)
{
    if (!painter_)
        return;
    const QColor ink = colour ? QColor(colour->r, colour->g, colour->b) : QColor(Qt::black);
    // The width is in page units and scaled by the horizontal factor alone.
    QPen pen(ink, width * area_.width() / kPageWidth);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter_->setPen(pen);
    painter_->drawLine(Map(x1, y1), Map(x2, y2));
    x_ = x2;
    y_ = y2;
}

void QtPrinter::Box(double x1, double y1, double x2, double y2, std::optional<Rgb> fill)
{
    if (!painter_)
        return;
    // Normalising lets the corners come in either order.
    const QRectF r(Map(x1, y1), Map(x2, y2));
    if (fill) {
        painter_->fillRect(r.normalized(), QColor(fill->r, fill->g, fill->b));
    } else {
        painter_->setPen(QPen(Qt::black, 0));
        painter_->setBrush(Qt::NoBrush);
        painter_->drawRect(r.normalized());
    }
    // Like Line, this leaves the current position at the second point given.
    x_ = x2;
    y_ = y2;
}

bool QtPrinter::EndDoc(QString* error)
{
    if (!painter_) {
        if (error)
            *error = QStringLiteral("No page was started.");
        return false;
    }
    // The painter and printer are dropped whether or not end succeeds, so the next BeginDoc starts
    // afresh.
    const bool ok = painter_->end();
    painter_.reset();
    printer_.reset();
    if (!ok && error)
        *error = QStringLiteral("The page could not be sent to the printer.");
    return ok;
}

} // namespace lexaroo
