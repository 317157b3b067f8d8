// The built-in list chooser: options bound at once to the settings, OK,
// Cancel and the window's close command.
#include "UiKit.h"
#include "WindowFixture.h"
#include "optBuilt.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

using namespace lexaroo;
using namespace lexaroo::uitest;

// The tests build an optBuilt over the fixture's state and platform and read the three settings
// straight from that state, so they can see whether a click writes its setting before any button
// is pressed.
class BuiltInChooserTest : public WindowTest {
    Q_OBJECT

    void Settings(int builtInCase, int grade, int list)
    {
        // The casts narrow to the int16 settings fields; every value the tests pass, 0 to 10,
        // fits.
        f->state.BuiltInCase = static_cast<std::int16_t>(builtInCase);
        f->state.BuiltInGrade = static_cast<std::int16_t>(grade);
        f->state.BuiltInList = static_cast<std::int16_t>(list);
    }

    // These helpers build the control-array names that the tests click and query, the same form
    // EditorTest writes out literally as optGrade(2).
    static QString UC(int i) { return ArrayName(QStringLiteral("optUC"), i); }
    static QString Grade(int i) { return ArrayName(QStringLiteral("optGrade"), i); }
    static QString List(int i) { return ArrayName(QStringLiteral("optList"), i); }
    // Reads the check state that the chooser set from the settings when it was built, or that a
    // later click left.
    bool Checked(const QString& option) { return f->drive.Find<QRadioButton>(option).isChecked(); }
    QString Title(const char* frame)
    {
        return f->drive.Find<QGroupBox>(QString::fromLatin1(frame)).title();
    }

    // Any value other than 0 and 1 will do here. The tests expect 1 after Cancel and 0 after OK,
    // so a value left over from setup cannot pass by chance.
    void SetUp() override
    {
        f->state.BuiltInCancelled = 7; // neither answer yet
    }

private slots:
    void opensOnTheCurrentSettings()
    {
        // These are edge values of two groups: grade 0 is the option captioned Kindergarten and
        // list 10 is the last list.
        Settings(2, 0, 10);
        optBuilt chooser(f->state, f->platform);
        f->Show(chooser);
        QCOMPARE(chooser.windowTitle(), QStringLiteral("Built-In List Options"));
        // Sizes and positions are written in twips and passed through Twips, as in the geometry
        // check below.
        QCOMPARE(chooser.size(), QSize(Twips(4935), Twips(3825)));
        QVERIFY(Checked(UC(2)));
        QVERIFY(Checked(Grade(0)));
        QVERIFY(Checked(List(10)));
        QCOMPARE(f->drive.Text(Grade(0)), QStringLiteral("Kindergarten"));
        QCOMPARE(f->drive.Text(Grade(6)), QStringLiteral("Grade 6"));
        QCOMPARE(f->drive.Text(List(10)), QStringLiteral("List 10"));
        QCOMPARE(f->drive.Text(UC(1)), QStringLiteral("Lower"));
        // The frame numbers run opposite to the order of the groups: Frame3 holds the case options
        // and Frame1 holds the list options.
        QCOMPARE(Title("Frame3"), QStringLiteral("Case?"));
        QCOMPARE(Title("Frame2"), QStringLiteral("Grade Level"));
        QCOMPARE(Title("Frame1"), QStringLiteral("Which List?"));
        QCOMPARE(f->drive.Find(QStringLiteral("cmdOK")).geometry(),
                 QRect(Twips(1320), Twips(3240), Twips(972), Twips(492)));
        QCOMPARE(f->drive.Text(QStringLiteral("cmdCancel")), QStringLiteral("&Cancel"));
        // Opening changes no setting.
        QCOMPARE(f->state.BuiltInCase, 2);
        QCOMPARE(f->state.BuiltInGrade, 0);
        QCOMPARE(f->state.BuiltInList, 10);

        // F1 is sent only once activation succeeds. The chooser asks for help topic 3, while the
        // editor's Help button asks for topic 1.
        QVERIFY(f->drive.Activate());
        f->drive.Key(Qt::Key_F1);
        QVERIFY(f->fake.log.Contains("help topic 3"));
    }

    void cancelKeepsTheClickedOptions()
    {
        // Starting from case 1, grade 4, list 1 means that all three later clicks move their
        // settings away from where they began.
        Settings(1, 4, 1);
        optBuilt chooser(f->state, f->platform);
        f->Show(chooser);
        f->drive.Click(Grade(6));
        QCOMPARE(f->state.BuiltInGrade, 6); // at once, before any button
        f->drive.Click(List(7));
        f->drive.Click(UC(2));
        // Cancel records the answer and hides the window, but it does not roll back the settings
        // that the clicks already wrote, as the three checks below show.
        f->drive.Click(QStringLiteral("cmdCancel"));
        QCOMPARE(f->state.BuiltInCancelled, 1);
        QVERIFY(!chooser.isVisible());
        QCOMPARE(f->state.BuiltInGrade, 6);
        QCOMPARE(f->state.BuiltInList, 7);
        QCOMPARE(f->state.BuiltInCase, 2);

        // The next time it opens on them.
        optBuilt again(f->state, f->platform);
        f->drive.Attach(&again);
        // The second chooser reads the same state that the first one wrote, so its checked options
        // are the ones clicked before Cancel.
        QVERIFY(Checked(Grade(6)));
        QVERIFY(Checked(List(7)));
        QVERIFY(Checked(UC(2)));
    }

    // Both rows run the same body: false presses cmdOK, and true closes the window with no button
    // at all.
    void okAndTheCloseCommandBothMeanOk_data()
    {
        QTest::addColumn<bool>("byClose");
        QTest::newRow("OK button") << false;
        QTest::newRow("close command") << true;
    }

    void okAndTheCloseCommandBothMeanOk()
    {
        QFETCH(bool, byClose);
        Settings(1, 4, 1);
        // Presetting 1, the Cancel answer, makes both paths show that they overwrite an earlier
        // cancel with 0.
        f->state.BuiltInCancelled = 1;
        optBuilt chooser(f->state, f->platform);
        f->Show(chooser);
        f->drive.Click(List(3));
        // close() goes through the window's close handling without touching any button, yet it
        // must leave the same answer as OK.
        if (byClose)
            chooser.close();
        else
            f->drive.Click(QStringLiteral("cmdOK"));
        QCOMPARE(f->state.BuiltInCancelled, 0);
        QCOMPARE(f->state.BuiltInList, 3);
        QVERIFY(!chooser.isVisible());
    }

    void chooseBuiltInListIsModalAndReturnsTheAnswer()
    {
        Settings(1, 4, 1);
        // ExpectModal runs the first lambda, which opens the chooser through ChooseBuiltInList,
        // and runs the second while the chooser is up. The answer is read back from
        // BuiltInCancelled.
        QVERIFY(f->drive.ExpectModal<optBuilt>([&] { ChooseBuiltInList(f->state, f->platform); },
                                               [&](optBuilt&) {
                                                   // The grade clicked before Escape stays in the state
                                                   // afterwards, just as clicks do before the Cancel
                                                   // button.
                                                   f->drive.Click(Grade(0));
                                                   f->drive.Key(Qt::Key_Escape); // Escape cancels
                                               }));
        QCOMPARE(f->state.BuiltInCancelled, 1);
        QCOMPARE(f->state.BuiltInGrade, 0);
    }
};

// QTEST_MAIN creates the application and runs every private slot. The moc include supplies the
// Q_OBJECT code for a class declared in a .cpp file.
QTEST_MAIN(BuiltInChooserTest)
#include "BuiltInChooserTest.moc"
