/*
 * Shows help in a top-level window that holds one text browser. ShowContents and ShowTopic both
 * reread the file through ReadHelpFile, then pass a topic number to Display. Display builds the
 * page from what was read: the read error, a "no help" page, or the topic's title and HTML.
 * Clicked links are handled here instead of being followed by the browser.
 */
#include "HelpWindow.h"

#include <QTextBrowser>
#include <QVBoxLayout>

namespace lexaroo {

HelpWindow::HelpWindow(QString helpFilePath, QWidget* parent)
    : QWidget(parent, Qt::Window), path_(std::move(helpFilePath)), browser_(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("HelpWindow"));
    browser_->setObjectName(QStringLiteral("helpText"));
    browser_->setAccessibleName(QStringLiteral("Help text"));
    browser_->setOpenLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(560, 480);
    connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        const int topic = TopicFromLink(url.toString());
        // Only a non-negative topic number is displayed; any other link leaves the page as it is.
        if (topic >= 0)
            Display(topic);
    });
}

void HelpWindow::ShowContents()
{
    contents_ = ReadHelpFile(path_);
    Display(0);
}

void HelpWindow::ShowTopic(int topic)
{
    contents_ = ReadHelpFile(path_);
    Display(topic);
}

void HelpWindow::Display(int topic)
{
    QString html;
    QString title = QStringLiteral("Lexaroo Help");
    // A read error comes before any topic, so the message is shown whatever number was asked for.
    if (!contents_.error.isEmpty()) {
        html = QStringLiteral("<p>%1</p>").arg(contents_.error.toHtmlEscaped());
    } else if (!contents_.topics.contains(topic)) {
        html = QStringLiteral("<p>There is no help on this subject.</p>"
                              "<p><a href=\"topic:0\">Contents</a></p>");
    } else {
        const HelpTopic& t = contents_.topics[topic];
        title += QStringLiteral(" - ") + t.title;
        html = QStringLiteral("<h2>%1</h2>").arg(t.title.toHtmlEscaped()) + t.html;
        // The contents page gets no link back to itself, and no back link is offered when the file
        // has no topic 0.
        if (topic != 0 && contents_.topics.contains(0))
            html += QStringLiteral("<p><a href=\"topic:0\">Back to the contents</a></p>");
    }
    setWindowTitle(title);
    browser_->setHtml(html);
    show();
    raise();
    activateWindow();
}

} // namespace lexaroo
