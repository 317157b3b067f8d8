// The real help window and printer, on the offscreen platform.
#include "FakePlatform.h"
#include "HelpWindow.h"
#include "QtPrinter.h"
#include "TestFiles.h"
#include "UiKit.h"
#include "WindowDriver.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

using namespace lexaroo;

namespace {
// One word from pdftotext with its box in points. Since y grows downward, yMax - yMin is the
// word's height.
struct PdfWord {
    QString text;
    double xMin, yMin, xMax, yMax; // points, origin top left
};

// Words of the first page with their boxes, read back by pdftotext.
QList<PdfWord> ReadPdfWords(const QString& pdf, QSizeF* pageSize)
{
    // Runs pdftotext with -bbox so its HTML goes to standard output, waiting up to ten seconds. If
    // it fails, the output is empty: the list comes back empty and pageSize is left unchanged.
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    p.waitForFinished(10000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression page(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\""));
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    if (auto m = page.match(html); m.hasMatch())
        *pageSize = QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
    QList<PdfWord> words;
    // Words come back in the order pdftotext writes them. Capture 5 is the text and captures 1 to
    // 4 are the box.
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        words << PdfWord{m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                         m.captured(3).toDouble(), m.captured(4).toDouble()};
    }
    return words;
}
} // namespace

class PlatformWindowsTest : public QObject {
    Q_OBJECT

    fakes::FakePlatform fake;
    uitest::WindowDriver drive{fake};

    // Attaches the driver to this help window each time, then reads the plain text of its
    // "helpText" browser.
    QString HelpText(HelpWindow& help)
    {
        drive.Attach(&help);
        return drive.Find<QTextBrowser>(QStringLiteral("helpText")).toPlainText();
    }

private slots:
    void initTestCase() { InstallFontSubstitutions(); }

    void helpWithoutItsFileSaysSoInTheWindow()
    {
        // The folder does not exist, so the file cannot be read. The window must still show,
        // naming the file and saying it could not be opened.
        HelpWindow help(QStringLiteral("/nonexistent/folder/lexaroo.hlp"));
        help.ShowTopic(2);
        QVERIFY(help.isVisible());
        QVERIFY(HelpText(help).contains(QLatin1String("lexaroo.hlp")));
        QVERIFY(HelpText(help).contains(QLatin1String("could not be opened")));
    }

    void helpForAnUnknownTopicOffersTheContents()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("lexaroo.hlp");
        // The file holds only topic 0. Topic 42 then gets the no-help message, and ShowContents
        // shows topic 0's text.
        QVERIFY(fakes::WriteFile(path, "@topic 0 Contents\n<p>All about it.</p>\n"));
        HelpWindow help(path);
        help.ShowTopic(42);
        QVERIFY(HelpText(help).contains(QLatin1String("There is no help on this subject.")));
        help.ShowContents();
        QVERIFY(HelpText(help).contains(QLatin1String("All about it.")));
    }

    void printedPageKeepsRealTextAtItsPlaceAndSize()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QTemporaryDir dir;
        const QString pdf = dir.filePath("page.pdf");
        // No printer here: the page is saved as the PDF file the user names.
        fakes::FakePlatform fake;
        // Yes accepts saving as a PDF, and the file dialog then returns `pdf`. CUPS_SERVER points
        // at a socket that does not exist, so the print system finds no printer.
        fake.dialogs.answers = {MsgAnswer::Yes};
        fake.dialogs.fileNames = {pdf};
        qputenv("CUPS_SERVER", "/nonexistent/cups.sock");
        QtPrinter real(fake.dialogs);
        // All drawing goes through the Printer interface, as the program's callers use it.
        Printer& printer = real;
        QString error;
        QVERIFY2(printer.BeginDoc(QStringLiteral("Word List"), &error), qPrintable(error));
        printer.SetFont(QStringLiteral("Courier New"), 12);
        printer.SetPos(100, 133);
        printer.PrintText(QStringLiteral("List: ANIMALS"));
        const double afterLine = printer.CurrentY();
        printer.PrintText(QStringLiteral("second"));
        // Boxes hold no text, so they leave the word count at the two lines' three words.
        printer.Box(100, 200, 728, 828, Rgb{192, 192, 192});
        printer.Box(110, 210, 148, 248);
        QVERIFY2(printer.EndDoc(&error), qPrintable(error));

        QSizeF page;
        const auto words = ReadPdfWords(pdf, &page);
        QCOMPARE(page, QSizeF(612, 792)); // letter, in points
        QCOMPARE(words.size(), 3);
        QCOMPARE(words[0].text, QStringLiteral("List:"));
        QCOMPARE(words[1].text, QStringLiteral("ANIMALS"));
        QCOMPARE(words[2].text, QStringLiteral("second"));
        // Page units map onto the printable area: x 100 lies 100/850 of its
        // width in from its left edge, whatever the margins.
        const double unitX = 612.0 / 850.0;
        QVERIFY(words[0].xMin > 100 * unitX * 0.85 && words[0].xMin < 100 * unitX + 72);
        // 12 point text stays 12 points high, not scaled with the page.
        const double height = words[0].yMax - words[0].yMin;
        // Text set at 12 points must measure between 10 and 15 points high.
        QVERIFY2(height > 10 && height < 15, qPrintable(QString::number(height)));
        // The next line starts one line height lower.
        QVERIFY(words[2].yMin > words[0].yMin + 10);
        // A 12-point line is 12 / 0.72, about 16.7 units. afterLine must lie between about 149.7
        // and 169.7 units, that is, one to 2.2 line heights below 133.
        QVERIFY(afterLine > 133 + 12 / 0.72 && afterLine < 133 + 2.2 * 12 / 0.72);
    }

    void noPrinterAndNoPdfIsReportedNotFatal()
    {
        // With no printer installed the user is offered a PDF; declining
        // ends the job with a message.
        fakes::FakePlatform fake;
        fake.dialogs.answers = {MsgAnswer::No};
        QtPrinter printer(fake.dialogs);
        qputenv("CUPS_SERVER", "/nonexistent/cups.sock");
        QString error;
        const bool began = printer.BeginDoc(QStringLiteral("Word List"), &error);
        // BeginDoc succeeds only when a printer exists; the job is ended before the test skips.
        if (began) {
            printer.EndDoc(&error);
            QSKIP("this machine has a printer");
        }
        QVERIFY(!error.isEmpty());
        // The Yes/No question titled Print is asked exactly once before the job fails.
        QCOMPARE(fake.log.Matching("msgbox \"Print\" question yesno").size(), 1);
    }
};

QTEST_MAIN(PlatformWindowsTest)
#include "PlatformWindowsTest.moc"
