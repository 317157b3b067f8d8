// The looks made through the palette: what a window sets is what is drawn.
#include "Looks.h"

#include <QImage>
#include <QLabel>
#include <QtTest>

using namespace lexaroo;

class LooksTest : public QObject {
    Q_OBJECT

    static int Count(const QImage& image, const QColor& colour)
    {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixelColor(x, y) == colour;
        return n;
    }

private slots:
    void aCellKeepsItsTextGroundAndBorderApart()
    {
        QLabel cell(QStringLiteral("W"));
        cell.resize(40, 40);
        cell.setAlignment(Qt::AlignCenter);
        QFont font = cell.font();
        font.setPixelSize(30);
        font.setBold(true);
        cell.setFont(font);
        const QColor white(255, 255, 255), red(255, 0, 0), black(0, 0, 0);

        // White on light red in a black border: the cursor square.
        LookCell(&cell, white, red, true);
        QImage image = cell.grab().toImage();
        QCOMPARE(image.pixelColor(0, 0), black);
        QCOMPARE(image.pixelColor(39, 20), black);
        QCOMPARE(image.pixelColor(3, 3), red);
        QVERIFY(Count(image, white) > 20);

        // Recoloured without a border: the ground reaches the edge.
        LookCell(&cell, black, white);
        image = cell.grab().toImage();
        QCOMPARE(image.pixelColor(0, 0), white);
        QCOMPARE(Count(image, red), 0);
        QVERIFY(Count(image, black) > 20);
    }
};

QTEST_MAIN(LooksTest)
#include "LooksTest.moc"
