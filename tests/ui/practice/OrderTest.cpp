/*
 * Drives the Word Order activity, opened as window 7. Up to ten words fill the Unordered column
 * (lblNo). Clicking one, or pressing Enter or Space on it, moves it to the lowest empty place of
 * the Ordered column (lblYes), where the arrow points. Filling the last empty place judges the
 * column. If the order is right, a tada plays and the game ends. If not, an uh-oh plays and only
 * the misplaced words go back to their entries. The helpers read both columns, the arrow's place,
 * and the state of the controls as one line to compare with Playing(n) or Ended().
 */
#include "GameFixture.h"
#include "UiKit.h"
#include "frmOrder.h"

#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QSvgWidget>
#include <QtTest>

using namespace lexaroo;
using namespace lexaroo::fakes;
using namespace lexaroo::uitest;

class OrderTest : public GameTest {
    Q_OBJECT

    WindowDriver* drive = nullptr;

    // The list; unless `shuffled`, the game's random order keeps the words
    // where they are, so entry k holds word k + 1.
    void SetList(const QStringList& words, bool shuffled = false)
    {
        // A non-shuffled list keeps the words in order, which lets tests name an entry by its
        // index.
        f->SetList(words);
        if (shuffled)
            f->fake.random.Script({});
    }
    void Open() { f->Open(7); }

    // Only visible labels are read, so the labels beyond the words in play are left out. An entry
    // whose word has moved still reads as an empty string.
    QStringList Column(const char* base)
    {
        QStringList texts;
        for (int k = 0; k < 10; ++k) {
            auto& label = drive->Find<QLabel>(ArrayName(QString::fromLatin1(base), k));
            if (label.isVisible())
                texts << label.text();
        }
        return texts;
    }
    QStringList Entries() { return Column("lblNo"); }
    QStringList Places() { return Column("lblYes"); }

    // The place the arrow points at, -1 when hidden or elsewhere.
    int ArrowAt()
    {
        // The arrow is matched to a place by sharing its y position with that place's label.
        auto& arrow = drive->Find<QSvgWidget>("imgArrow");
        if (!arrow.isVisible())
            return -1;
        for (int k = 0; k < 10; ++k)
            if (arrow.y() == drive->Find<QLabel>(ArrayName("lblYes", k)).y())
                return k;
        return -1;
    }

    // The controls that change between a game and the time after it.
    QString Controls()
    {
        // "on" or "off" tells whether the named control is enabled.
        const auto onOff = [&](const char* name) {
            return drive->Enabled(QString::fromLatin1(name)) ? QStringLiteral("on") : QStringLiteral("off");
        };
        // The line reads as follows: the Stop button's text, whether New List shows, whether Hint
        // is enabled and the letters label is visible, whether Start Over and Order Words are
        // enabled, and the arrow's place.
        return QStringLiteral("%1 | New List %2 | hint %3 %4 | over %5 | order %6 | arrow %7")
            .arg(drive->Text("cmdStop"),
                 drive->Visible("cmdOK") ? QStringLiteral("shown") : QStringLiteral("hidden"),
                 onOff("cmdHint"),
                 drive->Visible("lblLetters") ? QStringLiteral("letters") : QStringLiteral("-"),
                 onOff("cmdOver"), onOff("cmdOrder"),
                 ArrowAt() < 0 ? QStringLiteral("-") : QString::number(ArrowAt()));
    }
    // During a game: Stop is offered, New List is hidden, and every game control is enabled with
    // the arrow at `arrow`.
    static QString Playing(int arrow)
    {
        return QStringLiteral("&Stop | New List hidden | hint on - | over on | order on | arrow %1")
            .arg(arrow);
    }
    // After a game: the Stop button reads Exit, New List shows, the game controls are off and the
    // arrow is hidden.
    static QString Ended() { return QStringLiteral("&Exit | New List shown | hint off - | over off | order off | arrow -"); }

    void ClickEntries(std::initializer_list<int> entries)
    {
        for (int k : entries)
            drive->Click(ArrayName("lblNo", k));
    }

    void SetUp() override
    {
        drive = &f->drive;
    }

private slots:
    void upAndDownChooseAWordAndEnterOrdersItAsAClickDoes_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QStringList>("placed");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<QString>("focus");
        const int down = Qt::Key_Down, up = Qt::Key_Up, enter = Qt::Key_Return;
        // With ant, bee and cow: two Downs reach bee and Enter places it at place 0. Focus then
        // goes to lblNo(2), the next word still to order.
        QTest::newRow("Down Down Enter") << QList<int>{down, down, enter} << QStringList{"bee", "", ""}
                                         << QStringList{"ant", "", "cow"} << "lblNo(2)";
        // Up from outside the column starts at its last word.
        QTest::newRow("Up from outside: the last") << QList<int>{up, enter} << QStringList{"cow", "", ""}
                                                   << QStringList{"ant", "bee", ""} << "lblNo(1)";
        // Down past the last word stays on it.
        QTest::newRow("past the end stays") << QList<int>{down, down, down, down, enter}
                                             << QStringList{"cow", "", ""}
                                             << QStringList{"ant", "bee", ""} << "lblNo(1)";
        // Space orders ant as Enter would. The following Up and Enter then order bee, leaving cow
        // alone.
        QTest::newRow("Space, over an ordered word")
            << QList<int>{down, int(Qt::Key_Space), up, enter} << QStringList{"ant", "bee", ""}
            << QStringList{"", "", "cow"} << "lblNo(2)";
    }
    void upAndDownChooseAWordAndEnterOrdersItAsAClickDoes()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QStringList, placed);
        QFETCH(QStringList, left);
        QFETCH(QString, focus);
        SetList({"ant", "bee", "cow"});
        Open();
        // The column does not hold the focus when the window opens.
        QVERIFY(!drive->Focus().startsWith(QStringLiteral("lblNo")));
        for (int key : keys)
            drive->Key(Qt::Key(key));
        QCOMPARE(Places(), placed);
        QCOMPARE(Entries(), left);
        QCOMPARE(drive->Focus(), focus);
        // The arrow stands at the first empty place, that is, the number of places already filled.
        QCOMPARE(ArrowAt(), 3 - static_cast<int>(Places().count(QString())));
        // Every move plays a ding and waits for it.
        QVERIFY(f->fake.log.Contains("sound xding.wav wait"));
    }

    void theColumnIsOneTabStopOnAWordStillToOrder()
    {
        SetList({"ant", "bee", "cow"});
        Open();
        drive->Key(Qt::Key_Down);
        // The column is left by Tab. Clicking lblNo(0) orders ant, and tabbing round lands on
        // lblNo(1), the first word still to order.
        drive->Key(Qt::Key_Tab); // off the column, then round to it
        QVERIFY(!drive->Focus().startsWith(QStringLiteral("lblNo")));
        drive->Click("lblNo(0)");
        for (int i = 0; i < 12 && !drive->Focus().startsWith(QStringLiteral("lblNo")); ++i)
            drive->Key(Qt::Key_Tab);
        QCOMPARE(drive->Focus(), QStringLiteral("lblNo(1)"));
        // Keypad Enter orders a word as Return does.
        drive->Key(Qt::Key_Enter);
        QCOMPARE(Places().mid(0, 2), (QStringList{"ant", "bee"}));
        QCOMPARE(drive->Focus(), QStringLiteral("lblNo(2)"));
    }
    void opensWithUpToTenWordsInPlay_data()
    {
        QTest::addColumn<int>("listSize");
        QTest::addColumn<int>("shown");
        QTest::newRow("1 word") << 1 << 1;
        QTest::newRow("4 words") << 4 << 4;
        // A list longer than ten shows ten of its words, all different.
        QTest::newRow("30 words") << 30 << 10;
    }
    void opensWithUpToTenWordsInPlay()
    {
        QFETCH(int, listSize);
        QFETCH(int, shown);
        QStringList words;
        for (int i = 1; i <= listSize; ++i)
            words << QStringLiteral("word%1").arg(i);
        SetList(words, true);
        QWidget* window = f->Make(7);
        QVERIFY(f->fake.log.Contains("randomize"));
        window->show();
        QCOMPARE(window->windowTitle(), QStringLiteral("Word Order, List Name: G2LIST3"));
        // The window size and label spots are in twips; Twips converts them to pixels.
        QCOMPARE(window->size(), QSize(Twips(8190), Twips(6795)));
        QCOMPARE(drive->Text("lblTitle"), QStringLiteral("Word Order"));
        QCOMPARE(drive->Text("lblUnordered"), QStringLiteral("Unordered"));
        QCOMPARE(drive->Text("lblOrdered"), QStringLiteral("Ordered"));
        QCOMPARE(drive->Text("cmdOK"), QStringLiteral("&New  List"));

        const QStringList entries = Entries();
        QCOMPARE(entries.size(), shown);
        QCOMPARE(QSet<QString>(entries.begin(), entries.end()).size(), shown);
        for (const QString& e : entries)
            QVERIFY(words.contains(e));
        QCOMPARE(Places(), QStringList(shown, QString()));
        QCOMPARE(Controls(), Playing(0));
        // Rows are 360 twips apart from y 1200: with ten words the last row sits at 1200 + 360 * 9
        // = 4440. The Ordered column starts at x 4920.
        QCOMPARE(drive->Find<QLabel>(ArrayName("lblNo", shown - 1)).pos(),
                 QPoint(Twips(600), Twips(1200 + 360 * (shown - 1))));
        QCOMPARE(drive->Find<QLabel>(ArrayName("lblYes", shown - 1)).pos(),
                 QPoint(Twips(4920), Twips(1200 + 360 * (shown - 1))));
    }

    void newListDrawsAFreshSelectionOfTen()
    {
        QStringList words;
        for (int i = 1; i <= 30; ++i)
            words << QStringLiteral("word%1").arg(i);
        SetList(words, true);
        Open();
        const QStringList first = Entries();
        // Stop ends the game, and New List then starts a new one from the same list.
        drive->Click("cmdStop");
        QCOMPARE(Controls(), Ended());
        drive->Click("cmdOK");
        QCOMPARE(Controls(), Playing(0));
        const QStringList second = Entries();
        QCOMPARE(second.size(), 10);
        QCOMPARE(QSet<QString>(second.begin(), second.end()).size(), 10);
        // The two sets of ten are compared as sets, so a new order of the same words would not
        // pass.
        QVERIFY2(QSet<QString>(first.begin(), first.end()) != QSet<QString>(second.begin(), second.end()),
                 qPrintable(first.join(' ') + " / " + second.join(' ')));
        QCOMPARE(Places(), QStringList(10, QString()));
    }

    void aOneWordListIsJudgedRightAtOnce()
    {
        SetList({"alone"});
        Open();
        f->fake.log.Clear();
        ClickEntries({0});
        // A single word fills the only place, so it is judged at once, right after its ding.
        QCOMPARE(drive->Events(), (QStringList{"sound xding.wav wait", "sound xtada.wav wait"}));
        QCOMPARE(Places(), QStringList{"alone"});
        // Once the game is over, the Unordered column shows all the words again.
        QCOMPARE(Entries(), QStringList{"alone"}); // both columns show the words
        QCOMPARE(Controls(), Ended());
        QCOMPARE(drive->Focus(), QStringLiteral("cmdOK"));
        // After the game ends, clicks on entries log nothing.
        ClickEntries({0});
        QCOMPARE(drive->Events(), QStringList{});
    }

    void aWrongJudgementSendsBackOnlyTheMisplacedWords()
    {
        SetList({"dog", "bat", "ant", "cat"});
        Open();
        f->fake.log.Clear();
        ClickEntries({2, 3});
        // Entries 2 and 3 (ant, cat) take places 0 and 1, so the arrow moves on to place 2.
        QCOMPARE(Places(), (QStringList{"ant", "cat", "", ""}));
        QCOMPARE(Entries(), (QStringList{"dog", "bat", "", ""}));
        QCOMPARE(ArrowAt(), 2);
        // An entry that has already moved is empty, and a click on it logs nothing.
        ClickEntries({2}); // already moved
        QCOMPARE(drive->Events(), (QStringList{"sound xding.wav wait", "sound xding.wav wait"}));

        ClickEntries({1, 0}); // filling place 3 judges the column
        QCOMPARE(drive->Events(), (QStringList{"sound xding.wav wait", "sound xding.wav wait",
                                               "sound xuhoh.wav wait"}));
        // The column ant, cat, bat, dog is wrong. Places 0 (ant) and 3 (dog) stay, while cat and
        // bat go back to their entries, 3 and 1.
        QCOMPARE(Places(), (QStringList{"ant", "", "", "dog"}));
        QCOMPARE(Entries(), (QStringList{"", "bat", "", "cat"}));
        QCOMPARE(Controls(), Playing(1)); // the lowest empty place

        ClickEntries({1});
        QCOMPARE(ArrowAt(), 2);
        // Entry 0 is empty, so its click logs nothing. Cat then fills the last empty place and the
        // column is right.
        ClickEntries({0, 3});
        QCOMPARE(drive->Events(), (QStringList{"sound xding.wav wait", "sound xding.wav wait",
                                               "sound xtada.wav wait"}));
        QCOMPARE(Places(), (QStringList{"ant", "bat", "cat", "dog"}));
        // At the end the Unordered column shows every word again, in its first order.
        QCOMPARE(Entries(), (QStringList{"dog", "bat", "ant", "cat"}));
        QCOMPARE(Controls(), Ended());
    }

    void theRefillSkipsThePlacesJudgedRight()
    {
        SetList({"egg", "dog", "bat", "ant", "cat"});
        Open();
        // The order ant, dog, cat, bat, egg keeps ant, cat and egg. Dog and bat go back, and the
        // arrow points at place 1.
        ClickEntries({3, 1, 4, 2, 0}); // ant, dog, cat, bat, egg
        QCOMPARE(Places(), (QStringList{"ant", "", "cat", "", "egg"}));
        QCOMPARE(Entries(), (QStringList{"", "dog", "bat", "", ""}));
        QCOMPARE(ArrowAt(), 1);
        f->fake.log.Clear();

        ClickEntries({2});
        QCOMPARE(Places(), (QStringList{"ant", "bat", "cat", "", "egg"}));
        // After place 1 is filled, the arrow skips place 2, which holds cat, and points at the
        // next empty place, 3.
        QCOMPARE(ArrowAt(), 3); // over cat, which stays
        ClickEntries({1});
        QCOMPARE(drive->Events(), (QStringList{"sound xding.wav wait", "sound xding.wav wait",
                                               "sound xtada.wav wait"}));
        QCOMPARE(Places(), (QStringList{"ant", "bat", "cat", "dog", "egg"}));
    }

    void theOrderRuleDecidesTheJudgement_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<QString>("judged");
        QTest::addColumn<QStringList>("placesAfter");
        // Two equal words are right in either order.
        QTest::newRow("identical words, one way")
            << QStringList{"dog", "cat", "dog"} << QList<int>{1, 0, 2} << "xtada"
            << QStringList{"cat", "dog", "dog"};
        QTest::newRow("identical words, the other way")
            << QStringList{"dog", "cat", "dog"} << QList<int>{1, 2, 0} << "xtada"
            << QStringList{"cat", "dog", "dog"};
        // Words equal but for case must have the small letter first, so "Polish" before "polish"
        // is wrong.
        QTest::newRow("equal but for case: small letter first")
            << QStringList{"Polish", "polish"} << QList<int>{1, 0} << "xtada"
            << QStringList{"polish", "Polish"};
        // Both places are wrong, so both words go back and the column is left empty.
        QTest::newRow("equal but for case: capital first is wrong")
            << QStringList{"Polish", "polish"} << QList<int>{0, 1} << "xuhoh"
            << QStringList{"", ""};
        // Apart from equal words, case is ignored: apple comes before Banana.
        QTest::newRow("case does not count otherwise")
            << QStringList{"Banana", "apple"} << QList<int>{1, 0} << "xtada"
            << QStringList{"apple", "Banana"};
        // The apostrophe is skipped, so can't compares as "cant". As "l" comes before "t", canal
        // is placed first.
        QTest::newRow("the apostrophe is passed over")
            << QStringList{"can't", "canal"} << QList<int>{1, 0} << "xtada"
            << QStringList{"canal", "can't"};
    }
    void theOrderRuleDecidesTheJudgement()
    {
        QFETCH(QStringList, words);
        QFETCH(QList<int>, clicks);
        QFETCH(QString, judged);
        QFETCH(QStringList, placesAfter);
        SetList(words);
        Open();
        for (int k : clicks)
            drive->Click(ArrayName("lblNo", k));
        // The last logged sound is the judgement of the full column.
        QCOMPARE(drive->Events().constLast(), QStringLiteral("sound %1.wav wait").arg(judged));
        QCOMPARE(Places(), placesAfter);
    }

    void startOverAfterHintKeepsTheHint()
    {
        SetList({"bee", "ant", "cow"});
        Open();
        drive->Click("cmdHint");
        // Hint shows the alphabet and turns itself off.
        QCOMPARE(drive->Text("lblLetters"),
                 QStringLiteral("A B C D E F G H I J K L M N O P Q R S T U V W X Y Z"));
        ClickEntries({1, 0});
        drive->Click("cmdOver");
        // Start Over sends every placed word back and keeps the hint shown and the Hint button
        // off.
        QCOMPARE(Entries(), (QStringList{"bee", "ant", "cow"}));
        QCOMPARE(Places(), (QStringList{"", "", ""}));
        QCOMPARE(Controls(), QStringLiteral("&Stop | New List hidden | hint off letters | over on | order on | arrow 0"));
        ClickEntries({1, 0, 2});
        QCOMPARE(Places(), (QStringList{"ant", "bee", "cow"}));
    }

    void orderWordsShowsTheOrderAndEndsTheGame()
    {
        SetList({"cow", "bee", "ant"});
        Open();
        drive->Click("cmdHint");
        ClickEntries({0});
        f->fake.log.Clear();
        // Order Words fills the Ordered column in the right order without a sound and ends the
        // game, while the entries show all the words.
        drive->Click("cmdOrder");
        QCOMPARE(drive->Events(), QStringList{});
        QCOMPARE(Entries(), (QStringList{"cow", "bee", "ant"}));
        QCOMPARE(Places(), (QStringList{"ant", "bee", "cow"}));
        QCOMPARE(Controls(), Ended());
    }

    void afterStopFillingTheColumnRightClosesTheWindow()
    {
        SetList({"bee", "ant", "cow"});
        Open();
        drive->Click("cmdHint");
        ClickEntries({1});
        drive->Click("cmdStop");
        QCOMPARE(Controls(), Ended());
        f->fake.log.Clear();
        // The words left still move, and a wrong column is still sent back.
        ClickEntries({2, 0});
        QCOMPARE(drive->Events(), (QStringList{"sound xding.wav wait", "sound xding.wav wait",
                                               "sound xuhoh.wav wait"}));
        QCOMPARE(Places(), (QStringList{"ant", "", ""}));
        QVERIFY(!f->WindowGone());

        QSignalSpy ended(f->Window(), &ActivityWindow::ended);
        ClickEntries({0, 2});
        QCOMPARE(drive->Events(), (QStringList{"sound xding.wav wait", "sound xding.wav wait",
                                               "sound xtada.wav wait"}));
        QCOMPARE(ended.count(), 1);
        // The window goes only once deferred deletes are delivered, after `ended` has fired.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(f->WindowGone());
    }

    void helpAndExit()
    {
        SetList({"bee", "ant"});
        Open();
        f->fake.log.Clear();
        drive->Click("cmdHelp");
        QCOMPARE(drive->Events(), QStringList{"help topic 7"});
        QSignalSpy ended(f->Window(), &ActivityWindow::ended);
        drive->Click("cmdStop");
        // The first Stop only ends the game and turns the button into Exit; the second one closes
        // the window.
        QCOMPARE(ended.count(), 0);
        QCOMPARE(drive->Text("cmdStop"), QStringLiteral("&Exit"));
        drive->Click("cmdStop");
        QCOMPARE(ended.count(), 1);
    }
};

QTEST_MAIN(OrderTest)
#include "OrderTest.moc"
