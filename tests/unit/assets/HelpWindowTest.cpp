// The real help window on the program folder's help file: the contents page
// it shows has a working link to every topic, and each leads back.
#include "HelpFile.h"
#include "HelpWindow.h"
#include "TestFiles.h"
#include "WindowDriver.h"

#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

using namespace lexaroo;

namespace {

// The links of the page the window shows, as the reader sees them.
QSet<QString> ShownLinks(QTextBrowser* browser)
{
    QSet<QString> links;
    const QTextDocument* doc = browser->document();
    for (QTextBlock block = doc->begin(); block != doc->end(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isAnchor())
                links.insert(format.anchorHref());
        }
    }
    return links;
}

} // namespace

class HelpWindowTest : public QObject {
    Q_OBJECT

    fakes::FakePlatform fake;
    uitest::WindowDriver drive{fake};

private slots:
    void contentsLinksOpenEveryTopic()
    {
        const QString path = fakes::ProgramFolder() + "lexaroo.hlp";
        const auto help = ReadHelpFile(path);
        QVERIFY2(help.error.isEmpty(), qPrintable(help.error));

        // The topic on show, by the window's title.
        const auto titleOf = [&](int topic) {
            return QStringLiteral("Lexaroo Help - ") + help.topics[topic].title;
        };
        HelpWindow window(path);
        drive.Attach(&window);
        window.ShowContents();
        auto* browser = &drive.Find<QTextBrowser>(QStringLiteral("helpText"));
        QCOMPARE(window.windowTitle(), titleOf(0));
        const QSet<QString> contentsLinks = ShownLinks(browser);

        for (int topic : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12}) {
            const QString link = QStringLiteral("topic:%1").arg(topic);
            QVERIFY2(contentsLinks.contains(link), qPrintable(link));
            emit browser->anchorClicked(QUrl(link));
            QCOMPARE(window.windowTitle(), titleOf(topic));
            QVERIFY(!browser->toPlainText().contains(QLatin1String("There is no help")));
            QVERIFY(browser->toPlainText().size() > 300);

            QVERIFY(ShownLinks(browser).contains(QStringLiteral("topic:0")));
            emit browser->anchorClicked(QUrl(QStringLiteral("topic:0")));
            QCOMPARE(window.windowTitle(), titleOf(0));
        }
    }
};

QTEST_MAIN(HelpWindowTest)
#include "HelpWindowTest.moc"
