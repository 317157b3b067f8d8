/*
 * Tests the typewriter window, where a child types a line of list words on a real keyboard while
 * an on-screen keyboard lights the next key. The same lighting shows the Shift key that character
 * needs and an arrow at its row. Each test sets a list and opens the window, then presses OK to
 * start a line and types through the driver. It compares the lit keys, the arrow's row, the
 * cursor, the sounds in the fake log and the results shown after Enter. What the display shows is
 * read by rendering it onto TextRecorder, which records each text it is asked to draw and where,
 * instead of pixels. ShownLines groups those texts by baseline into lines. Other helpers sample
 * grabbed pixels for the key light and for the horizontal extent of ink.
 */
#include "GameFixture.h"
#include "KeyButton.h"
#include "PrintArea.h"
#include "TestFiles.h"
#include "UiKit.h"
#include "frmType.h"

#include <QFile>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPaintEngine>
#include <QPointer>
#include <QSignalSpy>
#include <QSvgWidget>
#include <QtTest>

using namespace lexaroo;
using namespace lexaroo::uitest;

namespace {
// A text drawn on a control: its characters, the left end of its baseline
// in the control's pixels, and its font.
struct DrawnText {
    QString text;
    // The position is mapped through the painter's transform, so a text drawn by a child widget
    // lands in the control's own coordinates.
    QPointF at;
    QFont font;
};

// A paint device that keeps what is written on it, not its pixels: a
// control rendered on it tells what it shows and where.
class TextRecorder : public QPaintDevice {
public:
    // The size and logical DPI are copied from the control, so fonts are measured and laid out as
    // they are on screen.
    explicit TextRecorder(const QWidget& like)
        : size_(like.size()), dpiX_(like.logicalDpiX()), dpiY_(like.logicalDpiY())
    {
    }
    // paintEngine is const, so the engine is mutable in order to hand it out and let it collect
    // texts.
    QPaintEngine* paintEngine() const override { return &engine_; }
    const QList<DrawnText>& Texts() const { return engine_.texts; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return size_.width();
        case PdmHeight: return size_.height();
        case PdmDpiX:
        case PdmPhysicalDpiX: return dpiX_;
        case PdmDpiY:
        case PdmPhysicalDpiY: return dpiY_;
        // A fixed 32-bit depth is reported; the recorder keeps no pixels, so the value is only
        // needed for a painter to start.
        case PdmDepth: return 32;
        default: return QPaintDevice::metric(metric);
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        // Claiming every feature lets QPainter pass text straight to drawTextItem rather than
        // emulating it through other calls.
        Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState& state) override
        {
            // Only the transform is tracked, since it is all that is needed to place text; pen,
            // brush and font changes are ignored.
            if (state.state() & QPaintEngine::DirtyTransform)
                transform_ = state.transform();
        }
        // Pixmaps are drawn nowhere; drawPixmap must be overridden for the engine to be
        // instantiable.
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawTextItem(const QPointF& at, const QTextItem& item) override
        {
            // The position given is in the painter's current coordinates, so it is mapped by the
            // last transform seen.
            texts << DrawnText{item.text(), transform_.map(at), item.font()};
        }
        Type type() const override { return QPaintEngine::User; }
        QList<DrawnText> texts;

    private:
        QTransform transform_;
    };
    QSize size_;
    int dpiX_, dpiY_;
    mutable Engine engine_;
};

QList<DrawnText> DrawnTexts(QWidget& control)
{
    TextRecorder recorder(control);
    // render paints the control together with its children, so their texts are recorded too.
    control.render(&recorder);
    return recorder.Texts();
}

// The lines a control shows, top to bottom: the texts on one baseline, left
// to right, make a line.
QString ShownLines(QWidget& control)
{
    // Both maps are ordered by key, so lines come out top to bottom and texts left to right. Texts
    // at the same point are joined: "cab  " on one baseline and "c" on a lower one give "cab
    // \nc".
    QMap<qreal, QMap<qreal, QString>> lines; // baseline -> left -> text
    for (const DrawnText& t : DrawnTexts(control))
        lines[t.at.y()][t.at.x()] += t.text;
    QStringList out;
    for (const auto& line : lines)
        out << QStringList(line.values()).join(QString());
    return out.join('\n');
}

// True when the key wears the light: its face shows the yellow key top.
bool WearsTheLight(QWidget& key)
{
    const QImage face = key.grab().toImage();
    // A single pixel is sampled, at the middle of the face and four fifths of the way down, and
    // its red, green and blue values are tested against fixed thresholds.
    const QColor c = face.pixelColor(face.width() / 2, face.height() * 4 / 5);
    return c.red() > 200 && c.green() > 120 && c.blue() < 120;
}

// The leftmost and rightmost columns with ink in a band of rows of an image.
std::pair<int, int> InkColumns(const QImage& image, int top, int bottom)
{
    // Left starts past the last column and right at -1, so a band with no ink returns left greater
    // than right.
    int left = image.width(), right = -1;
    // The band is clipped to the image, so callers may pass rows above the top or below the
    // bottom.
    for (int y = std::max(0, top); y < std::min(image.height(), bottom); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 110) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return {left, right};
}
} // namespace

class TypeTest : public GameTest {
    Q_OBJECT

    WindowDriver* drive = nullptr;
    // The guarded pointer becomes null once the window is deleted, so later tests of it cannot
    // reach a freed window.
    QPointer<ActivityWindow> window;

    // The list, in the order its words come.
    void SetList(const QStringList& words) { f->SetList(words); }
    void Open() { window = f->Open(0); }

    // OK: a line of the list's first three words.
    void StartLine()
    {
        drive->Click("cmdOK");
        // The log is cleared so that OK's own events do not appear in the test's comparisons.
        f->fake.log.Clear();
    }

    template <class T = QWidget> T& Control(const QString& name) { return drive->Find<T>(name); }
    KeyButton& Key(int index) { return Control<KeyButton>(ArrayName("cmdKey", index)); }

    // The keys wearing the light, by name.
    QStringList LitKeys()
    {
        QStringList lit;
        for (int i = 0; i < keys::kKeyIndexCount; ++i)
            if (auto* key = window->findChild<KeyButton*>(ArrayName("cmdKey", i)); key && WearsTheLight(*key))
                lit << key->objectName();
        return lit;
    }
    // The Space panel counts as lit when its background matches the colour that the Caps Lock
    // caption takes when the lock is on.
    bool SpaceLit() { return Control("pnlSpace").palette().color(QPalette::Window) == QBColor(14); }
    // The top of the row the arrow points at, or -1 when it is hidden.
    int ArrowAt()
    {
        auto& arrow = Control<QSvgWidget>("imgArrow");
        // y is in the parent's coordinates, the same as the key positions it is compared with.
        return arrow.isVisible() ? arrow.y() : -1;
    }
    QString Display() { return ShownLines(Control<PrintArea>("picDisplay")); }
    // The Caps Lock caption colour follows the lock state.
    QColor CapsLockCaption() { return Key(0).palette().color(QPalette::ButtonText); }

    // The Caps Lock key as the system sees it: the light switches, then the
    // key-down reaches the window.
    void PressCapsLock()
    {
        // The fake lock state is flipped before the key event, so the window sees the new state
        // when it reads the lock on key-down.
        f->fake.keyboard.capsLock = !f->fake.keyboard.capsLock;
        drive->Key(Qt::Key_CapsLock);
    }

    void SetUp() override
    {
        drive = &f->drive;
        // The keyboard data the build makes.
        QVERIFY(QFile::copy(fakes::ProgramFolder() + "key5.dat", f->Folder() + "key5.dat"));
    }

private slots:
    void opensWithTheInstructions_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<bool>("capsLock");
        QTest::addColumn<QString>("lastLine");
        // The last line says "on" only when every word is in capitals; the mixed row shows that
        // the lock state at opening does not change it.
        QTest::newRow("capitals only") << QStringList{"CAT", "DOG"} << true
                                       << "       sure <Caps Lock> is on.";
        QTest::newRow("small letters") << QStringList{"cat"} << false
                                       << "       sure <Caps Lock> is off.";
        QTest::newRow("mixed") << QStringList{"Cat", "dog"} << true << "       sure <Caps Lock> is off.";
    }
    void opensWithTheInstructions()
    {
        QFETCH(QStringList, words);
        QFETCH(bool, capsLock);
        QFETCH(QString, lastLine);
        SetList(words);
        f->fake.keyboard.capsLock = capsLock;
        Open();

        QCOMPARE(window->windowTitle(), QStringLiteral("Typewriter, List Name: G2LIST3"));
        QCOMPARE(window->size(), QSize(Twips(9465), Twips(6765)));
        QCOMPARE(Display(), QStringList({"       Let your fingers find the keys",
                                         "       while watching the screen to ",
                                         "       see where the keys are. Make ", lastLine})
                                .join('\n'));
        // After an empty line.
        auto& display = Control<PrintArea>("picDisplay");
        // The first baseline is one text height plus the ascent down, so one empty line comes
        // before the instructions.
        QCOMPARE(DrawnTexts(display).first().at,
                 QPointF(0, display.TextHeight() + display.fontMetrics().ascent()));
        QVERIFY(drive->Visible("cmdOK"));
        QCOMPARE(drive->Focus(), QStringLiteral("cmdOK"));
        // Before OK there are no results, no cursor, no arrow and no lit keys.
        QVERIFY(!drive->Visible("fraSpeed"));
        QVERIFY(!drive->Visible("shpChar"));
        QCOMPARE(ArrowAt(), -1);
        QCOMPARE(LitKeys(), QStringList());
        // The caption colour already follows the lock when the window opens.
        QCOMPARE(CapsLockCaption(), capsLock ? QBColor(14) : QBColor(0));
        // The keyboard as drawn.
        QCOMPARE(Key(52).geometry(), QRect(Twips(960), Twips(120), Twips(615), Twips(615)));
        QCOMPARE(Key(75).text(), QStringLiteral("]"));
        QCOMPARE(Key(86).geometry(), QRect(Twips(7560), Twips(1320), Twips(615), Twips(615)));
        QCOMPARE(Key(98).text(), QStringLiteral("/"));
        QCOMPARE(Key(0).text(), QStringLiteral("Caps Lock"));
        // Key 87, which lights once a line is complete, is about twice as wide as a letter key.
        QCOMPARE(Key(87).geometry(), QRect(Twips(8160), Twips(1320), Twips(1215), Twips(615)));
        QCOMPARE(Key(99).geometry(), QRect(Twips(7800), Twips(1920), Twips(1095), Twips(615)));
        QCOMPARE(Control("pnlSpace").geometry(), QRect(Twips(2760), Twips(2520), Twips(4215), Twips(615)));
        QVERIFY(!SpaceLit());
    }

    void lightsTheKeyTheShiftAndTheRow_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("capsLock");
        QTest::addColumn<QStringList>("lit");
        QTest::addColumn<int>("rowKey"); // a key of the row the arrow points at
        // In the rows below, key 91 is the C key, key 76 the A key, and keys 88 and 99 are the two
        // Shift keys.
        const QString C = "cmdKey(91)", A = "cmdKey(76)", left = "cmdKey(88)", right = "cmdKey(99)";
        // A capital C is typed with the left hand and takes the Shift key on the right.
        QTest::newRow("capital") << "Cab" << "" << false << QStringList{C, right} << 88;
        QTest::newRow("small letter") << "cab" << "" << false << QStringList{C} << 88;
        // With Caps Lock on, the Shift rule turns around: a capital needs no Shift and a small
        // letter needs one.
        QTest::newRow("capital, Caps Lock on") << "Cab" << "" << true << QStringList{C} << 88;
        QTest::newRow("small letter, Caps Lock on: the capital's Shift")
            << "cab" << "" << true << QStringList{C, right} << 88;
        // A right-hand letter takes the Shift key on the left.
        QTest::newRow("right hand, Caps Lock on") << "jam" << "" << true << QStringList{"cmdKey(82)", left} << 76;
        QTest::newRow("small y, Caps Lock on") << "yes" << "" << true << QStringList{"cmdKey(69)", left} << 64;
        QTest::newRow("small z, Caps Lock on") << "zoo" << "" << true << QStringList{"cmdKey(89)", right} << 88;
        QTest::newRow("after a capital") << "Cab" << "C" << false << QStringList{A} << 76;
        QTest::newRow("a symbol keeps its Shift with Caps Lock on")
            << "wow!" << "wow" << true << QStringList{"cmdKey(52)", right} << 52;
        // The apostrophe comes next after "don" and needs no Shift.
        QTest::newRow("apostrophe") << "don't" << "don" << false << QStringList{"cmdKey(86)"} << 76;
    }
    void lightsTheKeyTheShiftAndTheRow()
    {
        QFETCH(QString, word);
        QFETCH(QString, typed);
        QFETCH(bool, capsLock);
        QFETCH(QStringList, lit);
        QFETCH(int, rowKey);
        SetList({word});
        f->fake.keyboard.capsLock = capsLock;
        Open();
        StartLine();
        drive->Type(typed);
        // Correct characters make no sound.
        QCOMPARE(drive->Events(), QStringList());
        QCOMPARE(LitKeys(), lit);
        // The arrow's top is level with the top of the row holding the key.
        QCOMPARE(ArrowAt(), Key(rowKey).y());
        QVERIFY(!SpaceLit());
    }

    void capsLockFlipsTheHintAndItsCaption()
    {
        SetList({"cab"});
        Open();
        StartLine();
        QCOMPARE(LitKeys(), QStringList({"cmdKey(91)"}));

        PressCapsLock();
        // With the lock on, the small c now needs Shift, so the right Shift lights as well.
        QCOMPARE(LitKeys(), QStringList({"cmdKey(91)", "cmdKey(99)"}));
        QCOMPARE(CapsLockCaption(), QBColor(14));
        // A held key repeats its key-down; Caps Lock switched only once.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_CapsLock, Qt::NoModifier, QString(), true);
        // The repeated key-down goes straight to the focused control, as a held key would.
        QApplication::sendEvent(window->focusWidget(), &repeat);
        QCOMPARE(CapsLockCaption(), QBColor(14));

        PressCapsLock();
        QCOMPARE(LitKeys(), QStringList({"cmdKey(91)"}));
        QCOMPARE(CapsLockCaption(), QBColor(0));
        // Caps Lock is not a keystroke
        QCOMPARE(drive->Events(), QStringList());
    }

    void aWrongKeyKeepsTheSameKeyLit()
    {
        SetList({"cab"});
        Open();
        StartLine();
        auto& cursor = Control("shpChar");
        QVERIFY(cursor.isVisible());
        // The cursor's starting point is kept to measure its steps.
        const QPoint start = cursor.pos();

        drive->Type("x");
        // A wrong key plays a sound without waiting; the cursor stays put, nothing is printed and
        // the same key stays lit.
        QCOMPARE(drive->Events(), QStringList({"sound xuhoh.wav nowait"}));
        QCOMPARE(LitKeys(), QStringList({"cmdKey(91)"}));
        QCOMPARE(cursor.pos(), start);
        QCOMPARE(Display(), QStringLiteral("cab  "));

        // The right key is silent, is printed on the line below, and passes the light to the next
        // letter.
        drive->Type("c");
        QCOMPARE(drive->Events(), QStringList());
        QCOMPARE(LitKeys(), QStringList({"cmdKey(76)"}));
        QCOMPARE(Display(), QStringLiteral("cab  \nc"));
        // The line is centred and typing goes under it, character under character.
        auto& display = Control<PrintArea>("picDisplay");
        // The cursor moves one character advance, as measured for "0".
        QCOMPARE(cursor.pos(), QPoint(qRound(start.x() + display.TextWidth("0")), start.y()));
        // The line is centred: its left end is half the width left over by the text, rounded.
        QCOMPARE(start.x(), qRound((display.width() - display.TextWidth("cab  ")) / 2.0));
        const int h = display.TextHeight();
        // For a text height of 16 pixels this is 8 + 16 + 8 = 32 pixels down.
        QCOMPARE(start.y(), h / 2 + h + h / 2);
    }

    void theLineEndsOnlyOnEnterWithSpeedAndAccuracy()
    {
        SetList({"cat", "dog", "emu"});
        Open();
        StartLine();
        QCOMPARE(Display(), QStringLiteral("cat dog emu"));
        drive->Type("cat dog emu");
        // After the whole line only key 87 stays lit, with the arrow on the row of key 76.
        QCOMPARE(LitKeys(), QStringList({"cmdKey(87)"}));
        QCOMPARE(ArrowAt(), Key(76).y());
        drive->Type("x"); // one mistake: 12 right, 1 wrong
        // Extra keys do not end the line; only Enter does.
        QVERIFY(!drive->Visible("fraSpeed"));
        QVERIFY(!drive->Visible("cmdOK"));
        QCOMPARE(drive->Events(), QStringList({"sound xuhoh.wav nowait"}));

        f->fake.clock.Advance(0.75 + 6.6); // the reach for Enter is not counted
        drive->Key(Qt::Key_Return);
        // A finished line plays a sound and waits for it.
        QCOMPARE(drive->Events(), QStringList({"sound xtada.wav wait"}));
        QVERIFY(drive->Visible("fraSpeed"));
        QCOMPARE(Control<QGroupBox>("fraSpeed").title(), QStringLiteral("Results"));
        QCOMPARE(drive->Text("lblSpeed"), QStringLiteral("20 words per minute\n92% accuracy"));
        QVERIFY(drive->Visible("cmdOK"));
        QCOMPARE(drive->Focus(), QStringLiteral("cmdOK"));
        QCOMPARE(ArrowAt(), -1);
        QVERIFY(!drive->Visible("shpChar"));
        QCOMPARE(LitKeys(), QStringList());
        // Keys typed while the results show are ignored.
        drive->Type("c");
        // keys between lines are not counted
        QCOMPARE(drive->Events(), QStringList());

        // Enter on OK: the next line. Accuracy covers both; the speed, this one
        // (typed in no time at all: 0).
        f->fake.random.Script({0.999, 0.999});
        drive->Key(Qt::Key_Return);
        QVERIFY(!drive->Visible("fraSpeed"));
        // Focus goes back to the display, where typing is read.
        QCOMPARE(drive->Focus(), QStringLiteral("picDisplay"));
        QCOMPARE(Display(), QStringLiteral("cat dog emu"));
        drive->Type("cat dog emu");
        drive->Key(Qt::Key_Return);
        // With no time passing, the speed is 0; the two lines together make 24 right keys out of
        // 25, which is 96%.
        QCOMPARE(drive->Text("lblSpeed"), QStringLiteral("0 words per minute\n96% accuracy"));
    }

    // Each typed character stands under its letter along the whole line: it
    // is placed by the same fractional advances the line was laid out by, so
    // no rounding adds up. Run once more at a device pixel ratio of 1.5.
    void typedCharactersStandUnderTheirLetters()
    {
        const QString line = QStringLiteral("Oxygenating quizzically Mudslinging");
        // The list has more words than the line; the line takes the first three.
        SetList({"Oxygenating", "quizzically", "Mudslinging", "x-rayed", "it'll"});
        Open();
        StartLine();
        drive->Type(line);
        drive->Key(Qt::Key_Return);
        QVERIFY(!drive->Visible("shpChar"));

        auto& display = Control<PrintArea>("picDisplay");
        const QList<DrawnText> drawn = DrawnTexts(display);
        // The line is one drawn text, and each typed character is drawn as a text of its own.
        QCOMPARE(drawn.size(), 1 + line.size());
        const DrawnText& text = drawn.first();
        QCOMPARE(text.text, line);
        const QFontMetricsF metrics(text.font, &display);
        for (int k = 0; k < line.size(); ++k) {
            const DrawnText& typed = drawn[1 + k];
            QCOMPARE(typed.text, line.mid(k, 1));
            // A character should start at the line's baseline start plus the exact fractional
            // advance of the characters before it.
            const qreal under = text.at.x() + metrics.horizontalAdvance(line.left(k));
            QVERIFY2(qAbs(typed.at.x() - under) < 0.01,
                     qPrintable(QStringLiteral("character %1 '%2' at %3, its letter at %4")
                                    .arg(k + 1).arg(line[k]).arg(typed.at.x()).arg(under)));
        }

        // And as the child sees it: the ink of the typed line starts and ends
        // where the ink of the text does, to a pixel of the screen.
        const QImage shown = display.grab().toImage();
        // The grabbed image is in device pixels, so logical positions are scaled by this ratio.
        const qreal ratio = shown.devicePixelRatio();
        const int ascent = display.fontMetrics().ascent();
        const int height = display.TextHeight();
        auto band = [&](const DrawnText& t) {
            // A text's band of rows runs from its baseline minus the ascent, rounded down, to one
            // text height below, rounded up.
            const int top = qFloor((t.at.y() - ascent) * ratio);
            return InkColumns(shown, top, top + qCeil(height * ratio));
        };
        const auto [textLeft, textRight] = band(text);
        // The first typed character sits on the baseline of the typed line, so its band covers the
        // whole typed line.
        const auto [typedLeft, typedRight] = band(drawn[1]);
        QVERIFY(textRight > textLeft);
        // Both ends of the typed ink must be within one device pixel of the ends of the text's
        // ink.
        QVERIFY2(qAbs(typedLeft - textLeft) <= 1 && qAbs(typedRight - textRight) <= 1,
                 qPrintable(QStringLiteral("text ink %1..%2, typed ink %3..%4 (ratio %5)")
                                .arg(textLeft).arg(textRight).arg(typedLeft).arg(typedRight)
                                .arg(ratio)));
    }

    void aOneWordListGivesTheWordAndTwoSpaces()
    {
        SetList({"OX"});
        Open();
        StartLine();
        // A one-word line is the word and two spaces.
        QCOMPARE(Display(), QStringLiteral("OX  "));
        drive->Type("OX");
        QVERIFY(SpaceLit());
        // no Shift is held for a space
        QCOMPARE(LitKeys(), QStringList());
        // The arrow points at the Space panel's row.
        QCOMPARE(ArrowAt(), Control("pnlSpace").y());
        drive->Type(" ");
        // The first space leaves Space lit for the second.
        QVERIFY(SpaceLit());
        drive->Type(" ");
        QVERIFY(!SpaceLit());
        // After both spaces, key 87 lights for Enter.
        QCOMPARE(LitKeys(), QStringList({"cmdKey(87)"}));
        drive->Key(Qt::Key_Return);
        QCOMPARE(Display(), QStringLiteral("OX  \nOX  "));
        QVERIFY(drive->Visible("fraSpeed"));
    }

    void clickingAnOnScreenKeyWhileTypingIsRefusedAndNotCounted()
    {
        SetList({"ab"});
        Open();
        // Before a line starts, a click on a key does nothing.
        drive->Click("cmdKey(64)");
        // nothing happens before a line starts
        QCOMPARE(drive->Events(), QStringList());

        StartLine();
        for (const char* key : {"cmdKey(76)", "cmdKey(87)", "pnlSpace"}) {
            drive->Click(key);
            // Each click plays a sound, waits for it, then shows a message box; the focus goes
            // back to the display.
            QCOMPARE(drive->Events(), QStringList({"sound xuhoh.wav wait",
                                                   "msgbox \"Try Again!\" exclamation ok -> ok"}));
            QCOMPARE(f->fake.dialogs.texts.last(), QStringLiteral("Use your keyboard, not this one!"));
            QCOMPARE(drive->Focus(), QStringLiteral("picDisplay"));
        }
        // The refused clicks do not advance the line, so key 76 is still lit.
        QCOMPARE(LitKeys(), QStringList({"cmdKey(76)"}));
        drive->Type("ab  ");
        drive->Key(Qt::Key_Return);
        // Accuracy is 100%: the clicks are not counted as keystrokes.
        QVERIFY(drive->Text("lblSpeed").endsWith("\n100% accuracy"));
    }

    void withoutKeyDataNoKeyIsLitButTypingWorks()
    {
        // Without the key data file no letter key or arrow is lit, but Space and key 87 still
        // light when their turn comes.
        QVERIFY(QFile::remove(f->Folder() + "key5.dat"));
        SetList({"cab"});
        Open();
        StartLine();
        QCOMPARE(LitKeys(), QStringList());
        QCOMPARE(ArrowAt(), -1);
        drive->Type("cab");
        QVERIFY(SpaceLit());
        drive->Type("  ");
        QCOMPARE(LitKeys(), QStringList({"cmdKey(87)"}));
        drive->Key(Qt::Key_Return);
        QCOMPARE(drive->Events(), QStringList({"sound xtada.wav wait"}));
        QVERIFY(drive->Text("lblSpeed").endsWith("\n100% accuracy"));
    }

    void helpAndStop()
    {
        SetList({"cab"});
        Open();
        StartLine();
        drive->Click("cmdHelp");
        drive->Key(Qt::Key_F1);
        // The Help button and F1 both open topic 11.
        QCOMPARE(drive->Events(), QStringList({"help topic 11", "help topic 11"}));
        // The started but unfinished line adds nothing to WordsTried.
        QCOMPARE(f->state.WordsTried, 0);
        QSignalSpy ended(window.data(), &ActivityWindow::ended);
        drive->Click("cmdExit");
        // The signal is sent at once, while the window itself is only deleted later.
        QCOMPARE(ended.count(), 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(drive->WindowGone());
    }
};

QTEST_MAIN(TypeTest)
#include "TypeTest.moc"
