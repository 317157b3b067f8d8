// The helper of bench/voice_intelligibility.sh, which lets a speech
// recogniser listen to the computer voice.
//
//   lexaroo_voice_say --words [PROGRAM_DIR]
//       the distinct built-in words, lower case, one a line
//   lexaroo_voice_say --voices
//       the names of the voices on offer, best first
//   lexaroo_voice_say --phones < WORDS
//       "word PH O N E S" for each word, in the recogniser's phone set, as
//       Flite itself would say it: its lexicon, else its letter-to-sound rules
//   lexaroo_voice_say FOLDER VOICE < WORDS
//       FOLDER/0001.wav, 0002.wav, ...: each word said by the voice, as the
//       program says it, as 16 kHz mono (the recogniser's model is 16 kHz)
#include "BuiltInWords.h"
#include "FliteVoice.h"
#include "WavCodec.h"

#include <flite/flite.h>
#include <sndfile.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include <cstdio>
#include <cstring>

using namespace lexaroo;

extern "C" cst_lexicon* cmu_lex_init(void);

namespace {

constexpr int kRecogniserRate = 16000;

QStringList ReadWords()
{
    QStringList words;
    QTextStream in(stdin);
    QString line;
    while (in.readLineInto(&line))
        if (!line.trimmed().isEmpty())
            words.append(line.trimmed());
    return words;
}

// Flite's phones (lower case, stress on the vowels, "ax" for the schwa) in
// the recogniser's (CMU phones in capitals, no stress, AH for the schwa).
QString SphinxPhone(const char* flitePhone)
{
    QString phone = QString::fromLatin1(flitePhone).toUpper();
    while (!phone.isEmpty() && phone.back().isDigit())
        phone.chop(1);
    return phone == QLatin1String("AX") ? QStringLiteral("AH") : phone;
}

// A word's phones from Flite's lexicon, which falls back on its
// letter-to-sound rules; a word of several parts ("jack-o'-lantern") is
// looked up part by part, as Flite's text analysis splits it.
int PrintPhones()
{
    cst_lexicon* lexicon = cmu_lex_init();
    QTextStream out(stdout);
    for (const QString& word : ReadWords()) {
        QStringList phones;
        static const QRegularExpression separators(QStringLiteral("[^a-z]+"));
        for (const QString& part : word.toLower().split(separators, Qt::SkipEmptyParts)) {
            cst_val* list = lex_lookup(lexicon, part.toLatin1().constData(), nullptr, nullptr);
            for (const cst_val* p = list; p; p = val_cdr(p))
                phones.append(SphinxPhone(val_string(val_car(p))));
            delete_val(list);
        }
        out << word << ' ' << phones.join(QLatin1Char(' ')) << '\n';
    }
    return 0;
}

// Resampled with Flite's own resampler when the voice speaks at another rate.
Pcm At16kHz(Pcm pcm)
{
    if (pcm.sampleRate == kRecogniserRate)
        return pcm;
    cst_wave* wave = new_wave();
    cst_wave_resize(wave, static_cast<int>(pcm.samples.size()), 1);
    wave->sample_rate = pcm.sampleRate;
    std::memcpy(wave->samples, pcm.samples.data(), pcm.samples.size() * sizeof(short));
    cst_wave_resample(wave, kRecogniserRate);
    pcm.samples.assign(wave->samples, wave->samples + wave->num_samples);
    pcm.sampleRate = kRecogniserRate;
    delete_wave(wave);
    return pcm;
}

int SayWords(const QString& folder, const QString& voiceName)
{
    FliteVoice voice;
    QDir().mkpath(folder);
    int n = 0;
    int failed = 0;
    for (const QString& word : ReadWords()) {
        const QString path =
            QDir(folder).filePath(QStringLiteral("%1.wav").arg(++n, 4, 10, QLatin1Char('0')));
        const std::optional<Pcm> pcm = DecodeWav(voice.Say(word, voiceName));
        const WavFormat format{kRecogniserRate, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_16};
        std::optional<QByteArray> image;
        if (pcm)
            image = EncodeWav(At16kHz(*pcm), format, nullptr);
        QFile file(path);
        if (!image || !file.open(QIODevice::WriteOnly) || file.write(*image) != image->size()) {
            std::fprintf(stderr, "%s: \"%s\" was not said\n", qPrintable(path), qPrintable(word));
            ++failed;
        }
    }
    return failed == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.value(0) == QLatin1String("--words")) {
        const QStringList words =
            bench::BuiltInWords(args.size() > 1 ? args[1] : QStringLiteral(LEXAROO_PROGRAM_DIR));
        for (const QString& w : words)
            std::printf("%s\n", qPrintable(w));
        return words.isEmpty() ? 1 : 0;
    }
    if (args.value(0) == QLatin1String("--voices")) {
        for (const VoiceChoice& v : FliteVoice().Voices())
            std::printf("%s\n", qPrintable(v.name));
        return 0;
    }
    if (args.value(0) == QLatin1String("--phones"))
        return PrintPhones();
    if (args.size() == 2 && !args[0].startsWith(QLatin1String("--")))
        return SayWords(args[0], args[1]);
    std::fprintf(stderr, "usage: %s --words [PROGRAM_DIR] | --voices | --phones | FOLDER VOICE\n",
                 argv[0]);
    return 2;
}
