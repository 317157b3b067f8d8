// A clickable label draws its text as a plain label does, whether or not it
// can take the focus: the square with a grid's Tab stop looks like the rest.
#include "ClickLabel.h"
#include "Looks.h"

#include <QImage>
#include <QtTest>

using namespace lexaroo;

class ClickLabelTest : public QObject {
    Q_OBJECT

    // The label as the windows make it: its look, font and alignment.
    static void Dress(QLabel& label, const QString& family, Qt::Alignment align, int indent,
                      bool border)
    {
        label.setText(QStringLiteral("Kg"));
        label.resize(40, 17); // as high as a grid square: less than a line of Andika
        QFont font(family);
        font.setPointSizeF(9.75);
        font.setBold(true);
        label.setFont(font);
        label.setAlignment(align);
        label.setIndent(indent);
        LookCell(&label, Qt::black, Qt::white, border);
    }

private slots:
    void aTabStopDrawsTheTextAsAPlainLabelDoes_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("align");
        QTest::addColumn<int>("indent");
        QTest::addColumn<bool>("border");
        QTest::newRow("reading letters, grid square") << "Andika" << int(Qt::AlignCenter) << -1 << true;
        QTest::newRow("reading letters, list entry")
            << "Andika" << int(Qt::AlignLeft | Qt::AlignVCenter) << 6 << false;
        QTest::newRow("designed letters, grid square")
            << "Liberation Mono" << int(Qt::AlignCenter) << -1 << true;
        QTest::newRow("designed letters, framed entry without indent")
            << "Liberation Sans" << int(Qt::AlignLeft | Qt::AlignVCenter) << -1 << true;
    }
    void aTabStopDrawsTheTextAsAPlainLabelDoes()
    {
        QFETCH(QString, family);
        QFETCH(int, align);
        QFETCH(int, indent);
        QFETCH(bool, border);
        QLabel plain;
        Dress(plain, family, Qt::Alignment(align), indent, border);
        const QImage reference = plain.grab().toImage();
        for (const Qt::FocusPolicy policy : {Qt::NoFocus, Qt::TabFocus}) {
            ClickLabel clickable;
            clickable.setFocusPolicy(policy); // as a grid gives its squares, before the text
            Dress(clickable, family, Qt::Alignment(align), indent, border);
            QCOMPARE(clickable.grab().toImage(), reference);
        }
    }
};

QTEST_MAIN(ClickLabelTest)
#include "ClickLabelTest.moc"
