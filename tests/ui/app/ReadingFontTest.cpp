// The reading letters: with the option on, the letters and words a child
// reads are set in Andika and the window's captions and buttons keep their
// designed letters; with it off, every control keeps its designed letters.
#include "GameFixture.h"
#include "UiKit.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QFontMetricsF>
#include <QtTest>

using namespace lexaroo;
using namespace lexaroo::uitest;

namespace {
const QString kAndika = QStringLiteral("Andika");
} // namespace

class ReadingFontTest : public GameTest {
    Q_OBJECT

    void SetUp() override
    {
        // The program depends on it (scripts/deps): its absence is a fault here.
        QVERIFY2(QFontDatabase::hasFamily(kAndika), "Andika (fonts-sil-andika) is not installed");
    }

private slots:
    void childReadControlsTakeTheReadingLetters_data()
    {
        QTest::addColumn<int>("activity");
        QTest::addColumn<QString>("read");     // a control whose text a child reads
        QTest::addColumn<QString>("designed"); // a caption or button beside it
        QTest::addColumn<bool>("readingFont");
        const struct {
            const char* row;
            int activity;
            const char* read;
            const char* designed;
        } rows[] = {
            {"Spelling Bee tile", 2, "lblLetter(0)", "cmdFlash"},
            {"Spelling Bee word box", 2, "lblWord", "Label2"},
            {"Scrambled Word pan letter", 4, "lblPan(0)", "cmdOK"},
            {"Find a Word grid", 8, "lblLetter(1)", "Label1"},
            {"Find a Word list", 8, "lblWord(1)", "cmdNew"},
            {"Cross Words grid", 9, "lblLetter(1)", "lblTitle"},
            {"Typewriter text", 0, "picDisplay", "lblSpeed"},
            {"List Review letter box", 10, "lblLetter(0)", "lblNext"},
        };
        for (const auto& r : rows)
            for (bool on : {true, false})
                QTest::addRow("%s, option %s", r.row, on ? "on" : "off")
                    << r.activity << QString::fromLatin1(r.read) << QString::fromLatin1(r.designed)
                    << on;
    }
    void childReadControlsTakeTheReadingLetters()
    {
        QFETCH(int, activity);
        QFETCH(QString, read);
        QFETCH(QString, designed);
        QFETCH(bool, readingFont);
        f->state.options.readingFont = readingFont;
        f->SetList({"cat", "dog", "emu", "fox"});
        QVERIFY(f->Open(activity));
        QCOMPARE(f->drive.Find(read).font().family() == kAndika, readingFont);
        QVERIFY(f->drive.Find(designed).font().family() != kAndika);
    }

    // The longest words of the built-in lists, in wide capitals, stay inside
    // Spelling Bee's word box when set in the reading letters.
    void aLongWordFitsItsBoxInTheReadingLetters_data()
    {
        QTest::addColumn<QString>("word");
        QTest::newRow("built-in") << QStringLiteral("JACK-O'-LANTERN");
        QTest::newRow("wide capitals") << QStringLiteral("MWMWMWMWMWMWMWM");
    }
    void aLongWordFitsItsBoxInTheReadingLetters()
    {
        QFETCH(QString, word);
        f->state.options.readingFont = true;
        f->state.BeeShowWord = 0;
        f->SetList({word, "dog"});
        QVERIFY(f->Open(2));
        f->drive.Click(f->drive.Find<QPushButton>(QStringLiteral("cmdFlash")));
        f->drive.Type(word);
        auto& box = f->drive.Find<QLabel>(QStringLiteral("lblWord"));
        QCOMPARE(box.text(), word);
        QCOMPARE(box.font().family(), kAndika);
        const int textWidth = QFontMetrics(box.font()).horizontalAdvance(word);
        QVERIFY2(textWidth <= box.contentsRect().width(),
                 qPrintable(QStringLiteral("%1 px in %2 px").arg(textWidth).arg(box.contentsRect().width())));
    }

    // Grid squares hold a whole letter, foot and all, in either letters.
    void aGridSquareHoldsAWholeLetter()
    {
        for (const bool on : {true, false}) {
            f->state.options.readingFont = on;
            f->SetList({"cat", "dog", "emu", "fox"});
            QVERIFY(f->Open(9));
            const auto& square = f->drive.Find<QLabel>(QStringLiteral("lblLetter(1)"));
            const qreal tall = QFontMetricsF(square.font()).height();
            QVERIFY2(tall <= square.height(),
                     qPrintable(QStringLiteral("%1 px in %2 px").arg(tall).arg(square.height())));
            f->Window()->close();
        }
    }

    // List Review's letter boxes hold the widest capital even lit in bold.
    void theWidestCapitalFitsListReviewsBoxes()
    {
        f->state.options.readingFont = true;
        f->SetList({"MWMWMWMWMWMWMWM", "dog"});
        QVERIFY(f->Open(10));
        auto& box = f->drive.Find<QLabel>(QStringLiteral("lblLetter(1)"));
        QCOMPARE(box.text(), QStringLiteral("W"));
        QFont lit = box.font();
        lit.setBold(true);
        QVERIFY(QFontMetrics(lit).horizontalAdvance(box.text()) <= box.contentsRect().width());
    }
};

QTEST_MAIN(ReadingFontTest)
#include "ReadingFontTest.moc"
