// Every control a keyboard can reach, in every window an activity opens, has
// a name a screen reader can say.
#include "ActivityTable.h"
#include "GameFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QtTest>

using namespace lexaroo;
using namespace lexaroo::uitest;

class AccessibleNamesTest : public GameTest {
    Q_OBJECT

    // The controls of the shown windows that take the focus from Tab and
    // have nothing to be called by.
    static QStringList Unnamed()
    {
        QStringList unnamed;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible())
                continue;
            for (QWidget* w : window->findChildren<QWidget*>()) {
                if (!w->isVisibleTo(window) || !(w->focusPolicy() & Qt::TabFocus))
                    continue;
                QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(w);
                if (!spoken || spoken->text(QAccessible::Name).trimmed().isEmpty())
                    unnamed << window->objectName() + QLatin1Char('.') + w->objectName();
            }
        }
        return unnamed;
    }

private slots:
    void everyFocusableControlHasAName_data()
    {
        QTest::addColumn<int>("activity");
        for (const ActivityEntry& entry : MakeActivityTable())
            QTest::newRow(entry.info.title.toUtf8().constData()) << entry.index;
    }
    void everyFocusableControlHasAName()
    {
        QFETCH(int, activity);
        f->SetList({"cat", "dog", "emu", "fox"});
        QVERIFY(f->Open(activity));
        const QStringList unnamed = Unnamed();
        QVERIFY2(unnamed.isEmpty(), qPrintable(QStringLiteral("unnamed: ") + unnamed.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(AccessibleNamesTest)
#include "AccessibleNamesTest.moc"
