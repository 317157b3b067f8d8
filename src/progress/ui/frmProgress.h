#pragma once
#include "ActivityWindow.h"
#include "ProgressReport.h"

#include <QVector>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;

namespace lexaroo {

class ScoreChart;

// A child's progress for a parent: who is practising (choose, add, rename,
// remove), how well each word of the current list is known with its latest
// attempts as coloured marks, and the daily scores of the last eight weeks.
// "Practise These Words" makes the words that need practice the list and
// goes back to the menu; Print puts all of it on one page.
class frmProgress : public ActivityWindow {
    Q_OBJECT
public:
    frmProgress(GameState& state, Platform& platform, const ActivityInfo& info,
                QWidget* parent = nullptr);
    ~frmProgress() override;

protected:
    bool PreviewKey(QKeyEvent* event) override;

private:
    void BuildControls();
    void FillChildren();
    void ShowChild();
    void ShowWords();
    void ChildChosen(int index);
    void cmdNewClick();
    void cmdRenameClick();
    void cmdRemoveClick();
    void cmdPractiseClick();
    void cmdPrintClick();

    QString Folder() const;
    QString CurrentChild() const;
    bool HasFile(const QString& child) const;
    // Makes `child` the one practising, here and in the options file.
    void KeepCurrentChild(const QString& child);
    QStringList ListWords() const;

    QComboBox* cboChild_ = nullptr;
    QPushButton* cmdRemove_ = nullptr;
    QLabel* lblList_ = nullptr;
    QScrollArea* scrWords_ = nullptr;
    ScoreChart* chart_ = nullptr;
    QPushButton* cmdPractise_ = nullptr;

    std::unique_ptr<ProgressStore> store_;
    QVector<WordProgress> words_;
    QVector<DailyScore> scores_;
    QDate today_;
    bool filling_ = false;
};

} // namespace lexaroo
