/*
 * Drives the Spelling Bee activity, opened as window 2 through the shared game fixture. Each test
 * sets a word list, opens the window, presses Say Word, then types keys or clicks letter tiles. It
 * then checks three things: the sounds, beeps and pauses in the fake log, the word label, and the
 * counters kept in f->state. Events() returns what was logged since its previous call, so a bare
 * Events() just clears the log. SetUp turns Show Word off before every test, so the word stays
 * hidden unless a test asks for it.
 */
#include "GameFixture.h"
#include "PercentBar.h"
#include "UiKit.h"

#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <functional>

using namespace lexaroo;
using namespace lexaroo::uitest;

class BeeTest : public GameTest {
    Q_OBJECT

    QPointer<ActivityWindow> bee;

    // Words named in `unrecorded` have no recording, so saying them falls back to the computer
    // voice or a silent pause.
    void SetList(const QStringList& words, const QStringList& unrecorded = {})
    {
        f->SetList(words, unrecorded);
    }
    // Make hands back the built window so a test can check it before and after showing it. Both
    // helpers keep it in the QPointer `bee`, which turns null once the window is deleted.
    ActivityWindow* Make() { return bee = f->Make(2); }
    void Open() { bee = f->Open(2); }

    // Returns and clears the events logged since the last call; tests call it bare to drop the
    // sound of Say Word.
    QStringList Events() { return f->drive.Events(); }
    template <class T> T* Control(const QString& name) { return &f->drive.Find<T>(name); }
    // Tiles form one control array: index 0 to 25 is a to z, 26 is the apostrophe and 27 the
    // hyphen.
    QLabel* Tile(int i) { return Control<QLabel>(ArrayName(QStringLiteral("lblLetter"), i)); }
    QString Word() { return f->drive.Text(QStringLiteral("lblWord")); }
    QPushButton* SayButton() { return Control<QPushButton>(QStringLiteral("cmdFlash")); }
    QPushButton* NextButton() { return Control<QPushButton>(QStringLiteral("cmdOK")); }
    // The bar shows points as a percent of ten per word tried. For example, 7 points over one word
    // gives 70, and 14 over two words also gives 70.
    int ScoreBar() { return Control<PercentBar>(QStringLiteral("pnlScore"))->value(); }

    void Say() { f->drive.Click(*SayButton()); }
    void Click(QPushButton* b) { f->drive.Click(*b); }
    void ClickTile(int i) { f->drive.Click(*Tile(i)); }
    void Type(const QString& text) { f->drive.Type(text); }
    ResultsSeen EndsOnResults(const std::function<void()>& action) { return f->EndsOnResults(action); }

    // Show Word starts off in every test, so the word label stays empty while a word is said
    // unless a test sets BeeShowWord to 1.
    void SetUp() override
    {
        f->state.BeeShowWord = 0;
    }

private slots:
    void opensReadyForTheFirstWord()
    {
        SetList({"cat", "dog", "fish"});
        // A status of -1 marks a missed word; opening must reset it to 0, as it resets the score
        // to 0.
        f->state.WordStatus[1] = -1; // left over from an earlier game
        f->state.ScorePoints = 25;
        Make();
        // The random order is seeded while the window is built, before it is ever shown.
        QVERIFY(f->fake.log.Contains("randomize"));
        bee->show();
        QCoreApplication::processEvents();

        QCOMPARE(bee->windowTitle(), QStringLiteral("Spelling Bee, List Name: G2LIST3"));
        QCOMPARE(bee->size(), QSize(Twips(7740), Twips(6315)));
        QCOMPARE(Control<QLabel>("lblTitle")->text(), QStringLiteral("Spelling Bee"));
        // Words left after the current one: a three-word list with the first word under way leaves
        // 2.
        QCOMPARE(Control<QLabel>("lblLeft")->text(), QStringLiteral("2"));
        // Opening already counts the first word as tried.
        QCOMPARE(f->state.WordsTried, 1);
        QCOMPARE(f->state.ScorePoints, 0);
        QCOMPARE(f->state.WordStatus[1], 0);
        QCOMPARE(ScoreBar(), 0);
        QVERIFY(Word().isEmpty());
        QVERIFY(!NextButton()->isVisible());
        QVERIFY(SayButton()->isEnabled());
        QCOMPARE(bee->focusWidget(), SayButton());
        QVERIFY(Control<QRadioButton>("optShow(0)")->isChecked());
        QCOMPARE(Control<QGroupBox>("fraShow")->title(), QStringLiteral("Show Word?"));
        QCOMPARE(Control<QRadioButton>("optShow(1)")->text(), QStringLiteral("Yes"));
        // The tiles: two rows of fourteen.
        QCOMPARE(Tile(0)->text(), QStringLiteral("a"));
        QCOMPARE(Tile(25)->text(), QStringLiteral("z"));
        QCOMPARE(Tile(26)->text(), QStringLiteral("'"));
        QCOMPARE(Tile(27)->text(), QStringLiteral("-"));
        // Tiles step 480 twips apart from x 600, fourteen to a row, so tile 13 sits at 600 + 480 *
        // 13 = 6840 twips. Tile 14 starts the second row, 480 twips lower at 3600.
        QCOMPARE(Tile(13)->geometry(), QRect(Twips(600 + 480 * 13), Twips(3120), Twips(375), Twips(420)));
        QCOMPARE(Tile(14)->pos(), QPoint(Twips(600), Twips(3600)));
        QCOMPARE(Control<QLabel>("lblWord")->geometry(),
                 QRect(Twips(960), Twips(1560), Twips(3735), Twips(495)));
        QCOMPARE(Control<PercentBar>("pnlScore")->size(), QSize(Twips(2415), Twips(495)));
        QStringList marks;
        // The scale marks are read in screen order, left to right, which is not the order of their
        // indexes.
        for (int i : {3, 2, 4})
            marks << Control<QLabel>(ArrayName("Label1", i))->text();
        QCOMPARE(marks, (QStringList{"0", "50", "100"}));
    }

    void capitalAndMixedListsKeepCapitalTiles()
    {
        // Both an all-capital list and a list with one capital show capital tiles. Each pass
        // deletes its window so the next pass opens a fresh one.
        for (const QString& word : {QStringLiteral("CAT"), QStringLiteral("Cat")}) {
            SetList({word});
            Open();
            QCOMPARE(Tile(0)->text(), QStringLiteral("A"));
            QCOMPARE(Tile(25)->text(), QStringLiteral("Z"));
            delete bee;
        }
    }

    void lettersBeforeSayWordAreIgnoredAndLeaveNoTrace()
    {
        // A mixed-case list, where a typed key must match the case: if the
        // early "a" were remembered, the tile click below would be judged
        // as that key and fail against the capital.
        SetList({"Ab", "cd"});
        // Before Say Word neither a typed key nor a tile click is judged or logged.
        Open();
        Type("a");
        ClickTile(1);
        QCOMPARE(Events(), QStringList{});
        QVERIFY(Word().isEmpty());

        Say();
        QCOMPARE(Events(), QStringList{"sound Ab.wav wait"});
        // The tile stands for the capital A, so it matches even though a lower-case "a" was typed
        // earlier.
        ClickTile(0);
        QCOMPARE(Events(), QStringList{"sound xding.wav nowait"});
        QCOMPARE(Word(), QStringLiteral("A"));
    }

    void rightLettersAreShownWithADingAndTheWordEndsWithATada()
    {
        SetList({"cat", "dog"});
        Open();
        Say();
        QCOMPARE(Events(), QStringList{"sound cat.wav wait"});
        QVERIFY(Word().isEmpty()); // Show Word is off
        // Say Word alone marks the word as tried (status 1), before any letter is entered.
        QCOMPARE(f->state.WordStatus[1], 1);

        Type("c");
        QCOMPARE(Word(), QStringLiteral("c"));
        QCOMPARE(Events(), QStringList{"sound xding.wav nowait"});
        ClickTile(0); // "a"
        QCOMPARE(Word(), QStringLiteral("ca"));
        // In an all lower-case list a key matches in either case, and the word shows the list's
        // own letter.
        Type("T"); // either case in a lower-case list
        QCOMPARE(Word(), QStringLiteral("cat"));
        QCOMPARE(Events(), (QStringList{"sound xding.wav nowait", "sound xding.wav nowait",
                                        "sound xtada.wav wait"}));

        // A word spelled with no wrong tries earns the full 10 points.
        QCOMPARE(f->state.ScorePoints, 10);
        QCOMPARE(ScoreBar(), 100);
        QCOMPARE(f->state.WordStatus[1], 1);
        QCOMPARE(f->state.WordsMissed, 0);
        QVERIFY(NextButton()->isVisible());
        QCOMPARE(bee->focusWidget(), NextButton());
        QVERIFY(!SayButton()->isEnabled());
        // Once the word is spelled, keys are ignored without even a beep.
        Type("x"); // the word is over
        QCOMPARE(Events(), QStringList{});

        Click(NextButton());
        QVERIFY(!NextButton()->isVisible());
        QVERIFY(Word().isEmpty());
        // After Next Word nothing is left, as "dog" is now the current word.
        QCOMPARE(Control<QLabel>("lblLeft")->text(), QStringLiteral("0"));
        QCOMPARE(f->state.WordsTried, 2);
        QVERIFY(SayButton()->isEnabled());
    }

    void aWrongLetterCostsATryAndWaitsOnTheSameLetter()
    {
        SetList({"cat"});
        Open();
        Say();
        Events();
        // The "x" is wrong, so the word stays at "c" and still waits for the "a".
        Type("cx");
        QCOMPARE(Events(), (QStringList{"sound xding.wav nowait", "sound xuhoh.wav wait"}));
        QCOMPARE(Word(), QStringLiteral("c"));
        Type("at");
        QCOMPARE(Word(), QStringLiteral("cat"));
        // One wrong try takes a third off the 10 points: 6 2/3, which shows as 7.
        QCOMPARE(f->state.ScorePoints, 7);
        QCOMPARE(ScoreBar(), 70);
    }

    void threeWrongLettersMissTheWord()
    {
        SetList({"ox", "cat"});
        Open();
        Say();
        Events();
        Type("o");
        // Tile 25 is "z". It and the two keys after it are three wrong tries in a row, which
        // misses the word.
        ClickTile(25); // "z"
        Type("q'");
        QCOMPARE(Events(), (QStringList{"sound xding.wav nowait", "sound xuhoh.wav wait",
                                        "sound xuhoh.wav wait", "sound xuhoh.wav wait"}));
        QCOMPARE(f->state.WordsMissed, 1);
        QCOMPARE(f->state.WordStatus[1], -1);
        // A missed word is shown in full, the score for it is 0 and only Next Word is left.
        QCOMPARE(Word(), QStringLiteral("ox"));
        QCOMPARE(f->state.ScorePoints, 0);
        QCOMPARE(ScoreBar(), 0);
        QVERIFY(NextButton()->isVisible());
        QVERIFY(!SayButton()->isEnabled());
        Type("x");
        QCOMPARE(Events(), QStringList{});
        QCOMPARE(Word(), QStringLiteral("ox"));
    }

    void aWordNoKeyCanSpellIsMissedAfterThreeTries()
    {
        SetList({"a.m."});
        Open();
        Say();
        Events();
        Type("a.");
        // The full stop is no letter entry at all: it beeps and costs nothing.
        QCOMPARE(Events(), (QStringList{"sound xding.wav nowait", "beep"}));
        // The three tiles are the apostrophe, the hyphen and "m", each wrong against the "." the
        // word wants next. Three tries are used up, so the word is missed.
        ClickTile(26);
        ClickTile(27);
        ClickTile(12);
        QCOMPARE(f->state.WordsMissed, 1);
        QCOMPARE(Word(), QStringLiteral("a.m."));
    }

    void sayWordFourTimesOnlyThreeCount()
    {
        SetList({"cat"});
        f->state.BeeShowWord = 1;
        Open();
        QStringList shownWhilePlaying;
        // Records the word label at the moment each sound plays, to see what Show Word displays
        // while the word is heard.
        f->fake.sound.onPlay = [&] { shownWhilePlaying << Word(); };
        Say();
        Say();
        Say();
        QCOMPARE(Events(), (QStringList{"sound cat.wav wait", "sound cat.wav wait",
                                        "sound cat.wav wait"}));
        QCOMPARE(shownWhilePlaying, (QStringList{"cat", "cat", "cat"}));
        // The word is shown only while it plays and is cleared afterwards.
        QVERIFY(Word().isEmpty());
        Say(); // the fourth: no sound, no display
        QCOMPARE(Events(), QStringList{});
        QCOMPARE(shownWhilePlaying.size(), 3);
        QVERIFY(Word().isEmpty());
        Type("cat");
        // Every Say Word after the first costs a try. Three plays cost two tries, leaving a third
        // of 10 points.
        QCOMPARE(f->state.ScorePoints, 3); // 3 1/3
    }

    void sayWordMidWordStartsTheWordAgain()
    {
        SetList({"cat"});
        Open();
        Say();
        Type("ca");
        QCOMPARE(Word(), QStringLiteral("ca"));
        Events();
        // Saying the word again clears the letters entered so far, and the word must be spelled
        // from its start.
        Say();
        QCOMPARE(Events(), QStringList{"sound cat.wav wait"});
        QVERIFY(Word().isEmpty());
        Type("c");
        QCOMPARE(Word(), QStringLiteral("c"));
        QCOMPARE(Events(), QStringList{"sound xding.wav nowait"});
        Type("at");
        // The second Say Word cost one try: 10 less a third is 6 2/3, shown as 7.
        QCOMPARE(f->state.ScorePoints, 7); // one try poorer
    }

    void mixedCaseListWantsTheCaseOfTypedKeysButNotOfTiles()
    {
        SetList({"Ab"});
        // Case 3 is what a list mixing capital and small initials reports.
        QCOMPARE(f->state.ListCase, 3);
        Open();
        Say();
        Events();
        Type("a");
        // A small "a" typed against the capital A is a wrong try, while the tile below is accepted
        // whatever its case.
        QCOMPARE(Events(), QStringList{"sound xuhoh.wav wait"});
        QVERIFY(Word().isEmpty());
        ClickTile(0);
        QCOMPARE(Word(), QStringLiteral("A"));
        Type("B");
        QCOMPARE(Events(), (QStringList{"sound xding.wav nowait", "sound xuhoh.wav wait"}));
        Type("b");
        QCOMPARE(Word(), QStringLiteral("Ab"));
        // Two wrong keys leave one third of 10 points: 3 1/3, shown as 3.
        QCOMPARE(f->state.ScorePoints, 3); // two wrong keys
    }

    void aWordWithoutARecordingIsSaidByTheComputerVoiceOrShownForHalfASecond_data()
    {
        QTest::addColumn<int>("showWord");
        QTest::addColumn<bool>("voice");
        QTest::addColumn<QStringList>("said");
        QTest::addColumn<QString>("shown");
        // With the voice on, the log shows the spoken word and then its playback, which waits.
        const QStringList voiced{"voice cat", "sound voice cat wait"};
        // Heard, the word stays hidden unless Show Word asks for it.
        QTest::newRow("voice, Show Word: No") << 0 << true << voiced << QString();
        QTest::newRow("voice, Show Word: Yes") << 1 << true << voiced << QStringLiteral("cat");
        // Not heard, the word is shown while the silence stands in.
        QTest::newRow("no voice, Show Word: No") << 0 << false << QStringList{"pause 0.5"}
                                                 << QStringLiteral("cat");
        // With no voice, a half-second pause stands in for the word, and the word is shown during
        // it whatever Show Word says.
        QTest::newRow("no voice, Show Word: Yes") << 1 << false << QStringList{"pause 0.5"}
                                                  << QStringLiteral("cat");
    }
    void aWordWithoutARecordingIsSaidByTheComputerVoiceOrShownForHalfASecond()
    {
        QFETCH(int, showWord);
        QFETCH(bool, voice);
        QFETCH(QStringList, said);
        QFETCH(QString, shown);
        SetList({"cat"}, {"cat"});
        f->state.BeeShowWord = static_cast<std::int16_t>(showWord);
        f->state.options.voiceEnabled = voice;
        Open();
        // Stays "<not said>" if neither a pause nor a sound runs, so the comparison fails in that
        // case.
        QString shownWhileSaid = QStringLiteral("<not said>");
        f->fake.clock.onPause = [&] { shownWhileSaid = Word(); };
        f->fake.sound.onPlay = [&] { shownWhileSaid = Word(); };
        Say();
        QCOMPARE(Events(), said);
        QCOMPARE(shownWhileSaid, shown);
        QVERIFY(Word().isEmpty());
        Type("cat");
        // A word without a recording is scored like any other: spelled without a wrong try it
        // still earns 10.
        QCOMPARE(f->state.ScorePoints, 10);
    }

    void aRecordingWinsOverTheComputerVoice()
    {
        SetList({"cat"});
        Open();
        Say();
        QCOMPARE(Events(), QStringList{"sound cat.wav wait"});
    }

    void showWordOptionTakesEffectAtTheNextSayWord()
    {
        SetList({"cat"});
        Open();
        QStringList shownWhilePlaying;
        f->fake.sound.onPlay = [&] { shownWhilePlaying << Word(); };
        Say();
        // Changing Show Word updates the state at once, but the label only follows at the next Say
        // Word.
        f->drive.Click(*Control<QRadioButton>("optShow(1)"));
        QCOMPARE(f->state.BeeShowWord, 1);
        Say();
        f->drive.Click(*Control<QRadioButton>("optShow(0)"));
        QCOMPARE(f->state.BeeShowWord, 0);
        // The first play shows nothing and the second, made after Yes was chosen, shows the word.
        QCOMPARE(shownWhilePlaying, (QStringList{"", "cat"}));
    }

    void twoWordsWithOneTryEachScoreSevenThenFourteen()
    {
        SetList({"cat", "dog"});
        Open();
        Say();
        Type("xcat");
        QCOMPARE(f->state.ScorePoints, 7);
        QCOMPARE(ScoreBar(), 70);
        Click(NextButton());
        Say();
        Type("dxog");
        QCOMPARE(f->state.ScorePoints, 14);
        // Two words at 7 points each make 14 of 20 points, so the bar stays at 70.
        QCOMPARE(ScoreBar(), 70);
        QCOMPARE(f->state.WordsTried, 2);
        QCOMPARE(f->state.WordStatus[1], 1);
        QCOMPARE(f->state.WordStatus[2], 1);
    }

    void stopBeforeTheFirstSayWordCountsNoWord()
    {
        SetList({"cat", "dog"});
        Open();
        // Counts the window's `ended` signal so the test can check that ending fires it exactly
        // once.
        QSignalSpy ended(bee.data(), &ActivityWindow::ended);
        const ResultsSeen seen =
            EndsOnResults([&] { Click(Control<QPushButton>("cmdStop")); });
        QVERIFY(seen.shown);
        QCOMPARE(seen.caption, QStringLiteral("Spelling Bee Results, Word List: G2LIST3"));
        QCOMPARE(seen.sentence,
                 QStringLiteral("You tried to spell 0 words from a list of 2 words - Final score 0%"));
        // Stopping before any Say Word leaves no word tried. The 1 seen right after opening does
        // not survive.
        QCOMPARE(f->state.WordsTried, 0);
        QCOMPARE(ended.count(), 1);
        QVERIFY(bee.isNull());
    }

    void stopMidWordCountsTheWordWithoutPoints()
    {
        SetList({"cat", "dog"});
        Open();
        Say();
        Type("ca");
        const ResultsSeen seen =
            EndsOnResults([&] { Click(Control<QPushButton>("cmdStop")); });
        QVERIFY(seen.shown);
        QCOMPARE(f->state.WordsTried, 1);
        // The word under way counts as tried without points; the next word is untouched.
        QCOMPARE(f->state.WordStatus[1], 1);
        QCOMPARE(f->state.WordStatus[2], 0);
        QCOMPARE(f->state.ScorePoints, 0);
        QCOMPARE(seen.sentence,
                 QStringLiteral("You tried to spell 1 word from a list of 2 words - Final score 0%"));
    }

    void aOneWordListEndsOnResultsAfterNextWord()
    {
        SetList({"cat"});
        // The results caption uses whatever name the list has, here "NONE".
        f->state.ListName = QStringLiteral("NONE");
        Open();
        Say();
        Type("cat");
        QSignalSpy ended(bee.data(), &ActivityWindow::ended);
        // On the last word, Next Word ends the game and shows the results instead of a new word.
        const ResultsSeen seen = EndsOnResults([&] { Click(NextButton()); });
        QVERIFY(seen.shown);
        QCOMPARE(seen.caption, QStringLiteral("Spelling Bee Results, Word List: NONE"));
        QCOMPARE(seen.sentence,
                 QStringLiteral("You tried to spell 1 word from a list of 1 words - Final score 100%"));
        QCOMPARE(f->state.WordsTried, 1);
        QCOMPARE(ended.count(), 1);
        // Ending deletes the window, so the guarded pointer is null.
        QVERIFY(bee.isNull());
    }

    void otherKeysBeepAndNeverReachTheControls()
    {
        SetList({"cat"});
        Open();
        // Space would press Say Word, which has the focus.
        Type(" 1.");
        // Space, a digit and a full stop are none of the letter keys; each beeps. Space would
        // otherwise press Say Word.
        QCOMPARE(Events(), (QStringList{"beep", "beep", "beep"}));
        QVERIFY(Word().isEmpty());
        QCOMPARE(f->state.WordStatus[1], 0);
    }

    void enterOnNextWordMovesOn()
    {
        SetList({"cat", "dog"});
        Open();
        Say();
        Type("cat");
        QCOMPARE(bee->focusWidget(), NextButton());
        // Return works on the focused Next Word button as a click does.
        f->drive.Key(Qt::Key_Return);
        QCOMPARE(f->state.WordsTried, 2);
        QVERIFY(!NextButton()->isVisible());
        QVERIFY(!f->fake.log.Contains("beep"));
        // On Say Word, Enter beeps and says nothing.
        Events();
        // With Say Word focused, Return is swallowed with a beep instead of pressing it.
        f->drive.Key(Qt::Key_Return);
        QCOMPARE(Events(), QStringList{"beep"});
    }

    void helpOpensTopicTwo()
    {
        SetList({"cat"});
        Open();
        Click(Control<QPushButton>("cmdHelp"));
        QCOMPARE(Events(), QStringList{"help topic 2"});
    }
};

QTEST_MAIN(BeeTest)
#include "BeeTest.moc"
