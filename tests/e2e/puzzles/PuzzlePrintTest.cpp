// Both puzzles printed on the real default printer: a CUPS queue that writes
// PDF files (set up by print_e2e.sh). The PDF's text, read back with
// pdftotext -bbox, must hold the list's name, the words beside the grid and,
// for Find a Word, the 16 rows of letters where the page puts them.
#include "EndToEnd.h"
#include "FakePlatform.h"
#include "QtPrinter.h"
#include "TableEntry.h"
#include "frmCross.h"
#include "frmFind.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace lexaroo;
using namespace lexaroo::fakes;

namespace {

struct Word {
    QString text;
    double x = 0, y = 0; // top left, in points
};

// Where cups-pdf leaves its files, as print_e2e.sh found it.
QString PdfFolder() { return qEnvironmentVariable("LEXAROO_PDF_DIR"); }

// The PDF of a job whose name holds `tag`, once cups-pdf has written it.
QString WaitForPdf(const QString& tag)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 60000) {
        QCoreApplication::processEvents();
        const QStringList found = QDir(PdfFolder()).entryList({"*" + tag + "*.pdf"}, QDir::Files);
        if (!found.isEmpty()) {
            const QString path = QDir(PdfFolder()).filePath(found.first());
            // cups-pdf writes the file in place: wait until it stops growing.
            qint64 size = -1;
            while (QFileInfo(path).size() != size) {
                size = QFileInfo(path).size();
                QThread::msleep(300);
            }
            return path;
        }
        QThread::msleep(200);
    }
    return {};
}

std::vector<Word> PdfWords(const QString& path)
{
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-bbox", path, "-"});
    pdftotext.waitForFinished(30000);
    const QString xhtml = QString::fromUtf8(pdftotext.readAllStandardOutput());
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="[\d.]+">([^<]*)</word>)re");
    std::vector<Word> words;
    for (auto m = word.globalMatch(xhtml); m.hasNext();) {
        const auto w = m.next();
        words.push_back({w.captured(3), w.captured(1).toDouble(), w.captured(2).toDouble()});
    }
    return words;
}

const Word* Find(const std::vector<Word>& words, const QString& text)
{
    for (const Word& w : words)
        if (w.text == text)
            return &w;
    return nullptr;
}

// Points per page unit, across and down, from two heading lines whose page
// places are known: "List:" at (100, 133) and a caption at (x, 167); across
// only when that x is not 100 too.
struct PageScale {
    double x0 = 0, y0 = 0; // where page unit (100, 133) lies
    double sx = 0, sy = 0;
    double X(double units) const { return x0 + (units - 100) * sx; }
    double Y(double units) const { return y0 + (units - 133) * sy; }
};

class PuzzlePrintTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (PdfFolder().isEmpty()) {
            if (EndToEndRequired())
                GTEST_FAIL() << "no CUPS PDF queue: print_e2e.sh starts one";
            GTEST_SKIP() << "no CUPS PDF queue (run through print_e2e.sh)";
        }
        state.AppFolder = QDir::toNativeSeparators(appDir.path()) + QDir::separator();
        // A name of its own, so the PDF is found among any others.
        state.ListName = QStringLiteral("E2E%1").arg(QCoreApplication::applicationPid());
    }

    void SetList(const QStringList& words)
    {
        state.WordCount = static_cast<std::int16_t>(words.size());
        for (int i = 0; i < words.size(); ++i)
            state.Words[i + 1] = words[i];
    }

    // Presses Print (the fake dialogs answer OK) and reads the PDF back.
    std::vector<Word> PrintAndRead(QWidget& window, const QString& documentTag)
    {
        window.findChild<QPushButton*>("cmdPrint")->click();
        EXPECT_EQ(fake.dialogs.texts, QStringList{"Make sure printer is on-line and ready."});
        const QString pdf = WaitForPdf(documentTag + "_" + state.ListName);
        EXPECT_FALSE(pdf.isEmpty()) << "no PDF in " << PdfFolder().toStdString();
        if (pdf.isEmpty())
            return {};
        // Kept in the working folder for a look (and out of the PDF folder).
        const QString kept = QDir::current().filePath(documentTag + ".pdf");
        QFile::remove(kept);
        if (!QFile::rename(pdf, kept) && !(QFile::copy(pdf, kept) && QFile::remove(pdf)))
            ADD_FAILURE() << "could not move " << pdf.toStdString();
        return PdfWords(kept);
    }

    PageScale Scale(const std::vector<Word>& words, const QString& caption, double captionX)
    {
        const Word* list = Find(words, "List:");
        const Word* name = Find(words, state.ListName);
        const Word* cap = Find(words, caption);
        EXPECT_TRUE(list && name && cap);
        if (!list || !name || !cap)
            return {};
        EXPECT_NEAR(name->y, list->y, 0.5);
        PageScale s;
        s.x0 = list->x;
        s.y0 = list->y;
        s.sy = (cap->y - list->y) / (167 - 133);
        if (captionX != 100)
            s.sx = (cap->x - list->x) / (captionX - 100);
        return s;
    }

    QTemporaryDir appDir;
    FakePlatform fake;
    QtPrinter printer{fake.dialogs};
    Platform platform{fake.clock,  fake.random, fake.sound, fake.recorder,
                      printer,     fake.dialogs, fake.help,  fake.keyboard, fake.voice};
    GameState state;
};

TEST_F(PuzzlePrintTest, CrossWordsPrintsTheListNameAndItsWordsBelowTheGrid)
{
    SetList({"cat", "tea", "eat", "ate", "act", "tact", "teat", "state", "taste", "cattle"});
    QPointer<frmCross> cross = new frmCross(state, platform, uitest::TableInfo(9));
    QStringList listed;
    for (int index = 16; index <= 30; ++index)
        if (auto* entry = cross->findChild<QLabel*>(QStringLiteral("lblWord(%1)").arg(index));
            entry && !entry->isHidden())
            listed << entry->text();
    ASSERT_GE(listed.size(), 6); // two columns

    const std::vector<Word> words = PrintAndRead(*cross, "Cross_Words");
    delete cross;
    ASSERT_FALSE(words.empty());
    const PageScale page = Scale(words, "Cross", 100);
    // "Cross Words Puzzle:" and "Words in Puzzle:" both hold "Words": the lower one.
    const Word* title = nullptr;
    for (const Word& w : words)
        if (w.text == "Words" && (!title || w.y > title->y))
            title = &w;
    ASSERT_TRUE(title);
    EXPECT_NEAR(title->y, page.Y(850), 2);

    // The words in the list's order, in columns of five, below the grid.
    std::vector<const Word*> printed;
    for (const QString& text : listed) {
        const Word* w = nullptr;
        for (const Word& candidate : words)
            if (candidate.text == text && candidate.y > title->y
                && std::find(printed.begin(), printed.end(), &candidate) == printed.end()) {
                w = &candidate;
                break;
            }
        ASSERT_TRUE(w) << text.toStdString();
        printed.push_back(w);
    }
    for (size_t s = 0; s < printed.size(); ++s) {
        const Word& top = *printed[s - s % 5];
        EXPECT_NEAR(printed[s]->x, top.x, 0.5) << listed[s].toStdString();
        if (s % 5) {
            EXPECT_GT(printed[s]->y, printed[s - 1]->y);
        }
    }
    EXPECT_NEAR(printed[0]->x, page.x0, 0.5);
    EXPECT_GT(printed[5]->x, printed[0]->x);
    EXPECT_NEAR(printed[5]->y, printed[0]->y, 0.5);
    // A blank puzzle: nothing is printed as text inside the grid's box.
    for (const Word& w : words)
        EXPECT_TRUE(w.y < page.Y(200) || w.y > page.Y(828)) << w.text.toStdString();
}

TEST_F(PuzzlePrintTest, FindAWordPrintsTheSixteenRowsAndTheWordsToFind)
{
    const QStringList list{"apple", "banana", "cherry", "dragon", "eagle", "forest", "garden"};
    SetList(list);
    QPointer<frmFind> find = new frmFind(state, platform, uitest::TableInfo(8));
    QStringList rows;
    for (int row = 1; row <= 16; ++row) {
        QString letters;
        for (int col = 1; col <= 16; ++col)
            letters += find->findChild<QLabel*>(QStringLiteral("lblLetter(%1)").arg((row - 1) * 16 + col))->text();
        rows << letters;
    }

    const std::vector<Word> words = PrintAndRead(*find, "Find_a_Word");
    delete find;
    ASSERT_FALSE(words.empty());
    const PageScale page = Scale(words, "Words", 520);
    const Word* heading = Find(words, "Words");
    ASSERT_TRUE(heading);

    // Every list word in the column at 520, below the heading.
    for (const QString& w : list) {
        const Word* found = Find(words, w.toUpper());
        ASSERT_TRUE(found) << w.toStdString();
        EXPECT_NEAR(found->x, page.X(520), 1) << w.toStdString();
        EXPECT_GT(found->y, heading->y);
    }

    // The letters: one line per row, in the frame from x = 125, y = 225 on,
    // evenly spaced, each letter a word of its own.
    std::map<long, QString> lines;
    std::map<long, double> lineX;
    for (const Word& w : words) {
        if (w.x < page.X(110) || w.x > page.X(480) || w.y < page.Y(210) || w.y > page.Y(660))
            continue;
        const long key = std::lround(w.y * 2);
        lines[key] += w.text;
        if (!lineX.count(key) || w.x < lineX[key])
            lineX[key] = w.x;
    }
    ASSERT_EQ(lines.size(), 16u);
    QStringList printed;
    std::vector<double> tops;
    for (const auto& [key, letters] : lines) {
        printed << letters;
        tops.push_back(key / 2.0);
        EXPECT_NEAR(lineX[key], page.X(125), 1);
    }
    EXPECT_EQ(printed, rows);
    EXPECT_NEAR(tops.front(), page.Y(225), 1.5);
    for (size_t i = 2; i < tops.size(); ++i)
        EXPECT_NEAR(tops[i] - tops[i - 1], tops[1] - tops[0], 1.0);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
