#include "FakePlatform.h"

#include <QCoreApplication>
#include <QFile>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace lexaroo::fakes {

namespace {
// Short lowercase names keep log lines stable; a value outside the switch gives an empty name.
QString IconName(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Information: return QStringLiteral("info");
    case MsgIcon::Exclamation: return QStringLiteral("exclamation");
    case MsgIcon::Question: return QStringLiteral("question");
    case MsgIcon::Critical: return QStringLiteral("critical");
    }
    return {};
}
QString ButtonsName(MsgButtons b)
{
    switch (b) {
    case MsgButtons::Ok: return QStringLiteral("ok");
    case MsgButtons::OkCancel: return QStringLiteral("okcancel");
    case MsgButtons::YesNo: return QStringLiteral("yesno");
    }
    return {};
}
QString AnswerName(MsgAnswer a)
{
    switch (a) {
    case MsgAnswer::Ok: return QStringLiteral("ok");
    case MsgAnswer::Cancel: return QStringLiteral("cancel");
    case MsgAnswer::Yes: return QStringLiteral("yes");
    case MsgAnswer::No: return QStringLiteral("no");
    }
    return {};
}
// Uses six significant digits in the shortest form, so 0.5 logs as "0.5", 12 as "12" and 1234567
// as "1.23457e+06".
QString Num(double v) { return QString::number(v, 'g', 6); }
} // namespace

// Keeps log order, and an empty prefix returns every event.
QStringList EventLog::Matching(const QString& prefix) const
{
    QStringList out;
    for (const auto& e : events_)
        if (e.startsWith(prefix))
            out << e;
    return out;
}

// A name registered in names_ wins, and the first matching registration counts. Otherwise the text
// after "TAG:" up to a NUL or the image end is used, so "xxTAG:bee\0..." gives "bee". An image
// with neither gives "<N bytes>".
QString FakeSound::NameOf(const QByteArray& image) const
{
    for (const auto& [bytes, name] : names_)
        if (bytes == image)
            return name;
    // Images made by tests with MakeTaggedSound carry their name after "TAG:".
    const int tag = image.indexOf("TAG:");
    if (tag >= 0) {
        const int end = image.indexOf('\0', tag);
        return QString::fromLatin1(image.mid(tag + 4, end < 0 ? -1 : end - tag - 4));
    }
    return QStringLiteral("<%1 bytes>").arg(image.size());
}

// onPlay runs before this sound's line is logged, so anything the hook logs appears first.
void FakeSound::Play(const QByteArray& image, bool wait)
{
    if (onPlay)
        onPlay();
    log_.Add(QStringLiteral("sound %1 %2").arg(NameOf(image), wait ? QStringLiteral("wait")
                                                                   : QStringLiteral("nowait")));
}

void FakeSound::Stop() { log_.Add(QStringLiteral("sound stop")); }

// Only the file name is logged, so log lines do not depend on the folder the file lives in.
void FakeSound::PlayFile(const QString& path)
{
    log_.Add(QStringLiteral("sound file %1").arg(QFileInfo(path).fileName()));
}

// Adds itself to its clock's timers_ on construction and removes itself on destruction. Once the
// clock is destroyed, clock_ is null and Start and Stop do nothing.
class FakeTimer : public Timer {
public:
    explicit FakeTimer(FakeClock& clock) : clock_(&clock) { clock.timers_.push_back(this); }
    ~FakeTimer() override
    {
        if (clock_)
            std::erase(clock_->timers_, this);
    }
    void Start(int intervalMs) override
    {
        if (!clock_)
            return;
        clock_->log_.Add(QStringLiteral("timer start %1").arg(intervalMs));
        // An interval under 1 ms becomes 1, so a zero interval cannot keep Advance firing at one
        // instant without end.
        interval_ = std::max(1, intervalMs);
        due_ = clock_->elapsedMs_ + interval_;
        active_ = true;
    }
    void Stop() override
    {
        // Stopping an inactive timer logs nothing, so repeated stops leave a single "timer stop"
        // line.
        if (!clock_ || !active_)
            return;
        clock_->log_.Add(QStringLiteral("timer stop"));
        active_ = false;
    }
    bool IsActive() const override { return active_; }

private:
    friend class FakeClock;
    FakeClock* clock_;
    bool active_ = false;
    double interval_ = 1;
    double due_ = 0;
};

FakeClock::~FakeClock()
{
    // Timers may outlive the clock in a test's teardown; they go quiet.
    for (FakeTimer* t : timers_)
        t->clock_ = nullptr;
}

std::unique_ptr<Timer> FakeClock::NewTimer() { return std::make_unique<FakeTimer>(*this); }

int FakeClock::ActiveTimers() const
{
    return static_cast<int>(std::count_if(timers_.begin(), timers_.end(),
                                          [](const FakeTimer* t) { return t->active_; }));
}

// The log line and the onPause hook come before time moves; timers due within the pause fire
// afterwards.
void FakeClock::Pause(double seconds)
{
    log_.Add(QStringLiteral("pause %1").arg(Num(seconds)));
    if (onPause)
        onPause();
    Advance(seconds);
}

// Every step runs at the same virtual time, and the clock advances only after all of them. For
// example, 10 steps of 0.05 s move 500 ms and fire the timers due in that span.
void FakeClock::Animate(int steps, double secondsPerStep, const std::function<void(int)>& step)
{
    log_.Add(QStringLiteral("animate %1").arg(steps));
    for (int k = 1; k <= steps; ++k)
        step(k);
    Advance(steps * secondsPerStep);
}

std::uint32_t FakeClock::TickCount()
{
    return 1000u + static_cast<std::uint32_t>(std::llround(elapsedMs_));
}

// Time only moves forward; an earlier target is ignored.
void FakeClock::MoveTo(double elapsedMs)
{
    if (elapsedMs > elapsedMs_)
        elapsedMs_ = elapsedMs;
}

void FakeClock::Advance(double seconds)
{
    // Zero or negative seconds do nothing, not even event processing.
    if (seconds <= 0)
        return;
    const double target = elapsedMs_ + seconds * 1000.0;
    // The earliest due timer fires first; a callback may stop, restart or
    // destroy timers, so the list is searched afresh each time.
    for (;;) {
        FakeTimer* next = nullptr;
        for (FakeTimer* t : timers_)
            if (t->active_ && t->due_ <= target && (!next || t->due_ < next->due_))
                next = t;
        if (!next)
            break;
        // The clock reaches the due time and the next due time is set before Fire, so a callback
        // that restarts the timer replaces that schedule. For example, a 300 ms timer started at 0
        // fires at 300, 600 and 900 under Advance(1). On equal due times, the first one in timers_
        // fires first.
        MoveTo(next->due_);
        next->due_ += next->interval_;
        next->Fire();
    }
    MoveTo(target);
    // Queued Qt events are delivered only when an application object exists, and only after every
    // due timer has fired.
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

// Scripted values are used first in, first out; once the script is empty, draws come from mt_.
double FakeRandom::Draw()
{
    if (!script_.empty()) {
        const double d = script_.front();
        script_.pop_front();
        return d;
    }
    return mt_.Draw();
}

// The attempt is logged even when failStart makes it fail, and a failed start leaves recording_
// and path_ unchanged.
bool FakeRecorder::StartRecording(const QString& path, QString* error)
{
    log_.Add(QStringLiteral("record start %1").arg(QFileInfo(path).fileName()));
    if (!failStart.isEmpty()) {
        if (error)
            *error = failStart;
        return false;
    }
    recording_ = true;
    path_ = path;
    return true;
}

// Recording ends whether or not saving succeeds. failSave is checked before any file is touched;
// otherwise recordedBytes go to the path given at start, and a failed or short write reports the
// file's error string.
bool FakeRecorder::StopAndSave(QString* error)
{
    log_.Add(QStringLiteral("record stop"));
    recording_ = false;
    if (!failSave.isEmpty()) {
        if (error)
            *error = failSave;
        return false;
    }
    QFile f(path_);
    if (!f.open(QIODevice::WriteOnly) || f.write(recordedBytes) != recordedBytes.size()) {
        if (error)
            *error = f.errorString();
        return false;
    }
    return true;
}

// Unlike FakeSound::Play, this logs before calling onPlay.
void FakeRecorder::PlayToEnd(const QString& path)
{
    log_.Add(QStringLiteral("record play %1").arg(QFileInfo(path).fileName()));
    if (onPlay)
        onPlay();
}

// Only a successful begin resets the pen to the origin and clears lines, so after a failed begin
// the previous lines stay.
bool FakePrinter::BeginDoc(const QString& documentName, QString* error)
{
    log_.Add(QStringLiteral("printer begin %1").arg(documentName));
    if (!failBegin.isEmpty()) {
        if (error)
            *error = failBegin;
        return false;
    }
    x_ = y_ = 0;
    lines.clear();
    return true;
}

// points_ is what PrintText uses to estimate text width.
void FakePrinter::SetFont(const QString& family, double points, bool bold)
{
    points_ = points;
    log_.Add(QStringLiteral("printer font %1 %2%3").arg(family, Num(points),
                                                         bold ? QStringLiteral(" bold") : QString()));
}

void FakePrinter::SetPos(double x, double y)
{
    x_ = x;
    y_ = y;
    log_.Add(QStringLiteral("printer at %1 %2").arg(Num(x), Num(y)));
}

// With a newline, the pen returns to x 0 and drops one LineHeight. Without one, it moves right by
// 0.6 of the point size per character divided by 0.72, so 5 characters at 12 points move 50.
void FakePrinter::PrintText(const QString& text, bool newline)
{
    lines << text;
    log_.Add(QStringLiteral("printer text \"%1\"%2").arg(text, newline ? QString() : QStringLiteral(" ;")));
    if (newline) {
        x_ = 0;
        y_ += LineHeight();
    } else {
        x_ += text.size() * points_ * 0.6 / 0.72;
    }
}

// The pen ends at the line's end point; the colour and width are logged only when a colour is
// given.
void FakePrinter::Line(double x1, double y1, double x2, double y2, std::optional<Rgb> colour,
                       double width)
{
    log_.Add(QStringLiteral("printer line %1 %2 %3 %4%5")
                 .arg(Num(x1), Num(y1), Num(x2), Num(y2))
                 .arg(colour ? QStringLiteral(" colour %1,%2,%3 width %4")
                                   .arg(colour->r).arg(colour->g).arg(colour->b).arg(Num(width))
                             : QString()));
    x_ = x2;
    y_ = y2;
}

// The pen ends at the second corner, and a box without a fill logs as "outline".
void FakePrinter::Box(double x1, double y1, double x2, double y2, std::optional<Rgb> fill)
{
    log_.Add(QStringLiteral("printer box %1 %2 %3 %4 %5")
                 .arg(Num(x1), Num(y1), Num(x2), Num(y2))
                 .arg(fill ? QStringLiteral("fill %1,%2,%3").arg(fill->r).arg(fill->g).arg(fill->b)
                           : QStringLiteral("outline")));
    x_ = x2;
    y_ = y2;
}

bool FakePrinter::EndDoc(QString* error)
{
    log_.Add(QStringLiteral("printer end"));
    if (!failEnd.isEmpty()) {
        if (error)
            *error = failEnd;
        return false;
    }
    return true;
}

// Queued answers are used in order, and defaultButton is returned once none are left. The message
// text goes to texts, while the log holds only the title, icon, buttons and answer.
MsgAnswer FakeDialogs::MsgBox(const QString& text, const QString& title, MsgIcon icon,
                              MsgButtons buttons, MsgAnswer defaultButton)
{
    MsgAnswer answer = defaultButton;
    if (!answers.empty()) {
        answer = answers.front();
        answers.pop_front();
    }
    texts << text;
    log_.Add(QStringLiteral("msgbox \"%1\" %2 %3 -> %4")
                 .arg(title, IconName(icon), ButtonsName(buttons), AnswerName(answer)));
    return answer;
}

// fileNames is one queue shared by the open, save and folder dialogs, so queued names must follow
// the order of the calls; an empty queue gives an empty name.
QString FakeDialogs::OpenFileName(const QString& title, const QString& folder, const QString& filter)
{
    folders << folder;
    QString name;
    if (!fileNames.empty()) {
        name = fileNames.front();
        fileNames.pop_front();
    }
    log_.Add(QStringLiteral("open dialog \"%1\" %2 -> %3").arg(title, filter, name));
    return name;
}

// folders receives only the folder of proposedPath, with a trailing slash, and the log receives
// only its file name.
QString FakeDialogs::SaveFileName(const QString& title, const QString& proposedPath,
                                  const QString& filter)
{
    folders << QFileInfo(proposedPath).path() + QLatin1Char('/');
    QString name;
    if (!fileNames.empty()) {
        name = fileNames.front();
        fileNames.pop_front();
    }
    log_.Add(QStringLiteral("save dialog \"%1\" %2 %3 -> %4")
                 .arg(title, QFileInfo(proposedPath).fileName(), filter, name));
    return name;
}

// Unlike the other dialogs, this records nothing in folders, and it logs the folder with native
// separators.
QString FakeDialogs::ChooseFolder(const QString& title, const QString& folder)
{
    QString name;
    if (!fileNames.empty()) {
        name = fileNames.front();
        fileNames.pop_front();
    }
    log_.Add(QStringLiteral("folder dialog \"%1\" %2 -> %3")
                 .arg(title, QDir::toNativeSeparators(folder), name));
    return name;
}

// An empty inputs queue means cancel and returns nullopt; the prompt, not the title, goes into
// texts.
std::optional<QString> FakeDialogs::InputText(const QString& prompt, const QString& title,
                                              const QString& proposed)
{
    std::optional<QString> typed;
    if (!inputs.empty()) {
        typed = inputs.front();
        inputs.pop_front();
    }
    texts << prompt;
    log_.Add(QStringLiteral("input \"%1\" \"%2\" -> %3")
                 .arg(title, proposed, typed ? QStringLiteral("\"%1\"").arg(*typed)
                                             : QStringLiteral("cancel")));
    return typed;
}

} // namespace lexaroo::fakes

namespace lexaroo::fakes {

std::vector<VoiceChoice> FakeVoice::Voices() const
{
    return {{QStringLiteral("first"), QStringLiteral("First voice")},
            {QStringLiteral("second"), QStringLiteral("Second voice")}};
}

// The call and the voice name are recorded even when silent, which returns an empty image.
// Otherwise the fake image is registered with sound_ as "voice <word>", so later sound lines show
// that name.
QByteArray FakeVoice::Say(const QString& word, const QString& voiceName)
{
    log_.Add(QStringLiteral("voice %1").arg(word));
    lastVoiceName = voiceName;
    if (silent)
        return {};
    QByteArray image = QByteArray("RIFF-fake-voice-") + word.toUtf8();
    sound_.Name(image, QStringLiteral("voice %1").arg(word));
    return image;
}

} // namespace lexaroo::fakes
