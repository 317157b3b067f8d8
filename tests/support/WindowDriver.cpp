/*
 * Reaches the controls of the attached window by object name, so a test can read them, click them,
 * and type into whichever control has focus. A failed lookup ends the test through Missing, which
 * reports the caller's source location. Events drains the shared fake log. CatchModal and
 * ExpectNoModal deal with modal windows: a modal window runs its own loop and blocks the action,
 * so a 5 ms timer polls for the active modal widget while the action runs and closes it, which
 * lets the action return.
 */
#include "WindowDriver.h"

#include <QAbstractButton>
#include <QDeadlineTimer>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

namespace lexaroo::uitest {

WindowDriver::~WindowDriver() = default;

void WindowDriver::Missing(const QString& name, const char* type, const std::source_location& where)
{
    // The message names the type, the control and the window's object name, and is reported at the
    // caller's file and line, so the failure points at the test.
    const QByteArray message = QStringLiteral("no %1 named \"%2\" in %3")
                                   .arg(QString::fromLatin1(type), name,
                                        window_ ? window_->objectName() : QStringLiteral("(no window)"))
                                   .toUtf8();
    QTest::qFail(message.constData(), where.file_name(), static_cast<int>(where.line()));
}

// Tries a label, then a button, then a line edit; any other widget gives its window title.
QString WindowDriver::Text(const QString& name, std::source_location where)
{
    QWidget& w = Find<QWidget>(name, where);
    if (auto* label = qobject_cast<QLabel*>(&w))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(&w))
        return button->text();
    if (auto* edit = qobject_cast<QLineEdit*>(&w))
        return edit->text();
    return w.windowTitle();
}

bool WindowDriver::Visible(const QString& name, std::source_location where)
{
    return Find<QWidget>(name, where).isVisible();
}

bool WindowDriver::Enabled(const QString& name, std::source_location where)
{
    return Find<QWidget>(name, where).isEnabled();
}

QString WindowDriver::Focus() const
{
    // Gives an empty name when no window is attached or nothing in it has focus.
    QWidget* focus = window_ ? window_->focusWidget() : nullptr;
    return focus ? focus->objectName() : QString();
}

void WindowDriver::Click(const QString& name, Qt::MouseButton button, std::source_location where)
{
    Click(Find<QWidget>(name, where), button);
}

void WindowDriver::Click(QWidget& control, Qt::MouseButton button)
{
    QTest::mouseClick(&control, button);
}

bool WindowDriver::Activate()
{
    if (!window_)
        return false;
    window_->activateWindow();
    return QTest::qWaitForWindowActive(window_.data());
}

void WindowDriver::SetFocus(const QString& name, std::source_location where)
{
    Find<QWidget>(name, where).setFocus(Qt::OtherFocusReason);
}

// Keys go to the focused control, else to the window itself, else to a static widget, so a key
// sent with no window attached still has a receiver.
QWidget& WindowDriver::Target()
{
    if (window_ && window_->focusWidget())
        return *window_->focusWidget();
    if (window_)
        return *window_;
    static QWidget nowhere;
    return nowhere;
}

void WindowDriver::Type(const QString& text)
{
    // Target is looked up again for each character, so if focus moves partway through, the rest of
    // the text follows it.
    for (const QChar c : text)
        QTest::keyClick(&Target(), c.toLatin1());
}

void WindowDriver::Type(const QString& name, const QString& text, std::source_location where)
{
    // Focus is set first so that Type's key clicks reach this control.
    SetFocus(name, where);
    Type(text);
}

void WindowDriver::Key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(&Target(), key, modifiers);
}

QStringList WindowDriver::Events()
{
    QStringList out;
    // "sound stop" is left out, so the log "sound xding.wav wait", "sound stop", "beep" comes back
    // as two events; the log is cleared, so the next call sees only newer events.
    for (const QString& e : fake_.log.Events())
        if (e != QLatin1String("sound stop"))
            out << e;
    fake_.log.Clear();
    return out;
}

QStringList WindowDriver::Events(const QString& prefix)
{
    // The whole log is cleared, not only the entries that match.
    QStringList out = fake_.log.Matching(prefix);
    fake_.log.Clear();
    return out;
}

void WindowDriver::CloseModal(QWidget* modal, bool accept)
{
    // Dialogs are accepted or rejected so that a waiting exec returns with that result; any other
    // widget is just closed.
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        if (accept)
            dialog->accept();
        else
            dialog->reject();
    } else {
        modal->close();
    }
}

bool WindowDriver::CatchModal(const std::function<void()>& action,
                              const std::function<bool(QWidget*)>& take, const char* type,
                              double seconds, const std::source_location& where)
{
    bool seen = false;
    QString stranger;
    QDeadlineTimer deadline(static_cast<qint64>(seconds * 1000));
    // Looks for the window every few milliseconds while the action runs (a
    // modal window runs its own loop, so the action returns only once the
    // window has closed).
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        // Only the first modal that take accepts counts. Take may close it itself, as
        // EndsOnResults does by clicking OK, so it is accepted here only if it is still shown.
        if (!seen && take(modal)) {
            seen = true;
            if (modal->isVisible())
                CloseModal(modal, true);
            return;
        }
        // Before the deadline an unexpected modal is left open; after it, the modal is rejected
        // and its class name is kept for the failure message.
        if (deadline.hasExpired()) {
            // Another window keeps the action from returning: close it.
            stranger = QString::fromLatin1(modal->metaObject()->className());
            CloseModal(modal, false);
        }
    });
    poll.start();
    action();
    // Covers a window that comes up only after the action has returned, for example from a timer,
    // until the deadline passes.
    while (!seen && !deadline.hasExpired())
        QTest::qWait(5);
    poll.stop();
    // Runs the pending deferred deletes of the closed windows, so a window deleted on close is
    // gone before the test goes on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!seen) {
        // With seconds 2 and no window at all, the message reads "no <type> came up within 2 s".
        const QString message =
            stranger.isEmpty()
                ? QStringLiteral("no %1 came up within %2 s").arg(QString::fromLatin1(type)).arg(seconds)
                : QStringLiteral("a %1 came up instead of a %2").arg(stranger, QString::fromLatin1(type));
        QTest::qFail(message.toUtf8().constData(), where.file_name(), static_cast<int>(where.line()));
    }
    return seen;
}

bool WindowDriver::ExpectNoModal(const std::function<void()>& action, std::source_location where)
{
    QString stranger;
    // Whatever comes up is closed at once, so an action that waits for it
    // returns.
    const auto closeAny = [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        // Only the first stranger's class name is kept; any later ones are closed too.
        if (stranger.isEmpty())
            stranger = QString::fromLatin1(modal->metaObject()->className());
        CloseModal(modal, false);
    };
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, closeAny);
    poll.start();
    action();
    poll.stop();
    closeAny(); // one shown without waiting for it
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!stranger.isEmpty()) {
        const QString message = QStringLiteral("a %1 came up").arg(stranger);
        QTest::qFail(message.toUtf8().constData(), where.file_name(), static_cast<int>(where.line()));
    }
    return stranger.isEmpty();
}

} // namespace lexaroo::uitest
