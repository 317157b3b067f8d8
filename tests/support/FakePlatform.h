#pragma once
#include "Platform.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

namespace lexaroo::fakes {

// One log for every fake, so a test reads the side effects in order:
//   sound xding.wav wait | sound xding.wav nowait | sound stop | pause 0.5
//   msgbox "No Word List" info ok -> ok | beep | help topic 2 | printer text "List: X"
class EventLog {
public:
    void Add(const QString& event) { events_ << event; }
    const QStringList& Events() const { return events_; }
    void Clear() { events_.clear(); }
    // Events that start with the prefix.
    QStringList Matching(const QString& prefix) const;
    bool Contains(const QString& event) const { return events_.contains(event); }
    QString Joined() const { return events_.join(QLatin1Char('\n')); }

private:
    QStringList events_;
};

// Sound images are named in the log: a test registers the bytes it gave a
// window (or the window reads real files, whose image is named by a tag the
// fake finds inside: see NameImage).
class FakeSound : public SoundDevice {
public:
    explicit FakeSound(EventLog& log) : log_(log) {}
    void Play(const QByteArray& image, bool wait) override;
    void Stop() override;
    void PlayFile(const QString& path) override;
    // How a played image is written in the log; defaults to "<N bytes>".
    void Name(const QByteArray& image, const QString& name) { names_.push_back({image, name}); }
    // Called as each image starts, so a test can look at the window while
    // its sound plays (the fake plays instantly).
    std::function<void()> onPlay;

private:
    QString NameOf(const QByteArray& image) const;
    EventLog& log_;
    std::vector<std::pair<QByteArray, QString>> names_;
};

class FakeTimer;

// Virtual time. Pause and Advance move it on at once; timers made here fire
// as virtual time passes their due times, in order. Logs "pause 0.5",
// "timer start 55", "timer stop" and "animate 13".
class FakeClock : public Clock {
public:
    explicit FakeClock(EventLog& log) : log_(log) {}
    ~FakeClock() override;
    // Starts at 1000 and counts the virtual milliseconds since.
    std::uint32_t TickCount() override;
    void Pause(double seconds) override;
    std::unique_ptr<Timer> NewTimer() override;
    // Every step at once, then the time the motion would have taken.
    void Animate(int steps, double secondsPerStep, const std::function<void(int)>& step) override;
    // Moves virtual time on, firing the timers that fall due on the way, and
    // lets posted events run.
    void Advance(double seconds);
    // Virtual seconds since the clock was made.
    double Seconds() const { return elapsedMs_ / 1000.0; }
    // Timers made by this clock that are running now.
    int ActiveTimers() const;
    // Called as each pause starts, so a test can look at the window then.
    std::function<void()> onPause;

private:
    friend class FakeTimer;
    void MoveTo(double elapsedMs);

    EventLog& log_;
    double elapsedMs_ = 0; // virtual milliseconds since the clock was made
    std::vector<FakeTimer*> timers_;
};

// A scripted sequence of draws, then a seeded generator once it runs out.
class FakeRandom : public Random {
public:
    explicit FakeRandom(EventLog& log, std::uint32_t seed = 12345) : log_(log), mt_(seed) {}
    double Draw() override;
    void Randomize() override { log_.Add(QStringLiteral("randomize")); }
    void Script(std::deque<double> draws) { script_ = std::move(draws); }

private:
    EventLog& log_;
    MtRandom mt_;
    std::deque<double> script_;
};

class FakeRecorder : public WaveRecorder {
public:
    explicit FakeRecorder(EventLog& log) : log_(log) {}
    bool StartRecording(const QString& path, QString* error) override;
    bool StopAndSave(QString* error) override;
    // A recording was started and has not been saved yet.
    bool IsRecording() const { return recording_; }
    void PlayToEnd(const QString& path) override;

    QString failStart; // when set, StartRecording fails with this message
    QString failSave;
    QByteArray recordedBytes = QByteArray("RIFF-fake-recording");
    // Called while a file plays, so a test can look at the window meanwhile.
    std::function<void()> onPlay;

private:
    EventLog& log_;
    bool recording_ = false;
    QString path_;
};

class FakePrinter : public Printer {
public:
    explicit FakePrinter(EventLog& log) : log_(log) {}
    bool BeginDoc(const QString& documentName, QString* error) override;
    void SetFont(const QString& family, double points, bool bold) override;
    void SetPos(double x, double y) override;
    double CurrentY() const override { return y_; }
    void PrintText(const QString& text, bool newline) override;
    double LineHeight() const override { return points_ / 72.0 * 100.0 * 1.15; }
    void Line(double x1, double y1, double x2, double y2, std::optional<Rgb> colour = std::nullopt,
              double width = 0) override;
    void Box(double x1, double y1, double x2, double y2, std::optional<Rgb> fill) override;
    bool EndDoc(QString* error) override;

    QString failBegin; // when set, BeginDoc fails with this message
    QString failEnd;   // when set, EndDoc fails with this message
    QStringList lines;  // the text of every PrintText call, in order

private:
    EventLog& log_;
    double x_ = 0, y_ = 0, points_ = 12;
};

class FakeDialogs : public Dialogs {
public:
    explicit FakeDialogs(EventLog& log) : log_(log) {}
    MsgAnswer MsgBox(const QString& text, const QString& title, MsgIcon icon, MsgButtons buttons,
                     MsgAnswer defaultButton) override;
    QString OpenFileName(const QString& title, const QString& folder, const QString& filter) override;
    QString SaveFileName(const QString& title, const QString& proposedPath, const QString& filter) override;
    // Answered from `fileNames` too.
    QString ChooseFolder(const QString& title, const QString& folder) override;
    std::optional<QString> InputText(const QString& prompt, const QString& title,
                                     const QString& proposed) override;

    // Answers in order; when none is left a box gets its default button and
    // a file dialog is cancelled.
    std::deque<MsgAnswer> answers;
    std::deque<QString> fileNames;
    // Typed answers to InputText in order (nothing: cancelled); when none is
    // left the box is cancelled.
    std::deque<std::optional<QString>> inputs;
    QStringList texts; // every message box text, in order
    QStringList folders; // the folder each file dialog started in, in order

private:
    EventLog& log_;
};

class FakeHelp : public Help {
public:
    explicit FakeHelp(EventLog& log) : log_(log) {}
    void ShowContents() override { log_.Add(QStringLiteral("help contents")); }
    void ShowTopic(int topic) override { log_.Add(QStringLiteral("help topic %1").arg(topic)); }

private:
    EventLog& log_;
};

class FakeKeyboard : public Keyboard {
public:
    explicit FakeKeyboard(EventLog& log) : log_(log) {}
    void Beep() override { log_.Add(QStringLiteral("beep")); }
    bool CapsLockOn() override { return capsLock; }
    bool capsLock = false;

private:
    EventLog& log_;
};

// Says a word into a small image named "voice <word>" in the sound log, and
// logs "voice <word>" as it does. Offers two voices; silent when told to be.
class FakeVoice : public Voice {
public:
    FakeVoice(EventLog& log, FakeSound& sound) : log_(log), sound_(sound) {}
    std::vector<VoiceChoice> Voices() const override;
    QByteArray Say(const QString& word, const QString& voiceName) override;
    bool silent = false;    // when set, Say gives an empty image
    QString lastVoiceName;  // the voice the last Say asked for

private:
    EventLog& log_;
    FakeSound& sound_;
};

// All fakes with one log.
class FakePlatform {
public:
    FakePlatform()
        : clock(log), random(log), sound(log), recorder(log), printer(log), dialogs(log), help(log),
          keyboard(log), voice(log, sound)
    {
    }
    Platform Get()
    {
        return Platform{clock, random, sound, recorder, printer, dialogs, help, keyboard, voice};
    }

    EventLog log;
    FakeClock clock;
    FakeRandom random;
    FakeSound sound;
    FakeRecorder recorder;
    FakePrinter printer;
    FakeDialogs dialogs;
    FakeHelp help;
    FakeKeyboard keyboard;
    FakeVoice voice;
};

} // namespace lexaroo::fakes
