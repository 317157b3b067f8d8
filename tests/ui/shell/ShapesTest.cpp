#include "Shapes.h"
#include "UiKit.h"

#include <QImage>
#include <QtTest>

using namespace lexaroo;

namespace {
const QColor kGround(0, 255, 0);

QImage Render(QWidget& parent)
{
    QImage image(parent.size(), QImage::Format_RGB32);
    image.fill(kGround);
    parent.render(&image, {}, {}, QWidget::DrawChildren);
    return image;
}
} // namespace

class ShapesTest : public QObject {
    Q_OBJECT
private slots:
    void aCircleIsTheLargestOneCentredInItsBox()
    {
        QWidget parent;
        parent.resize(200, 120);
        // 150 x 90 pixels at (15, 15): a circle 90 across, centred at (90, 60).
        RoundShape* disc = MakeRoundShape(&parent, "shpPan", true, 225, 225, 2250, 1350,
                                          QColor(0, 0, 255), QColor(255, 0, 0), 3);
        QCOMPARE(disc->objectName(), QStringLiteral("shpPan"));
        QVERIFY(disc->testAttribute(Qt::WA_TransparentForMouseEvents));
        const QImage image = Render(parent);
        QCOMPARE(image.pixelColor(90, 60), QColor(0, 0, 255));  // filled
        QCOMPARE(image.pixelColor(90, 16), QColor(255, 0, 0));  // the border, inside the box
        QCOMPARE(image.pixelColor(40, 60), kGround);            // box, but beyond the circle
        QCOMPARE(image.pixelColor(90, 10), kGround);            // outside the box
    }

    void aLineRunsBetweenItsEndsAtItsThickness()
    {
        QWidget parent;
        parent.resize(200, 120);
        // From (30, 60) to (150, 60), 6 pixels thick; and a slanting one.
        LineShape* line = MakeLine(&parent, "Line1", 450, 900, 2250, 900, QColor(0, 0, 0), 6);
        MakeLine(&parent, "linHand", 150, 1650, 2850, 150, QColor(128, 128, 128), 4);
        QVERIFY(line->testAttribute(Qt::WA_TransparentForMouseEvents));
        QVERIFY(line->geometry().contains(QPoint(30, 60)));
        QVERIFY(line->geometry().contains(QPoint(150, 60)));
        const QImage image = Render(parent);
        for (int y : {57, 62})
            QCOMPARE(image.pixelColor(140, y), QColor(0, 0, 0));
        for (int y : {56, 63})
            QCOMPARE(image.pixelColor(140, y), kGround);
        QCOMPARE(image.pixelColor(160, 60), kGround); // past the end
        // The slanting one runs from (10, 110) to (190, 10) and lies on top,
        // made later.
        QCOMPARE(image.pixelColor(55, 85), QColor(128, 128, 128));
        QCOMPARE(image.pixelColor(100, 60), QColor(128, 128, 128));
    }
};

QTEST_MAIN(ShapesTest)
#include "ShapesTest.moc"
