/*
 * Tests the WAV codec, the recording-format check, and the OpenAL player, recorder and buffer
 * cache on generated and malformed images. The global operator new is replaced so that, while an
 * AllocationProbe is in scope, the largest single request is recorded; this bounds what decoding
 * may allocate for an image of a given size. Images come from MakeToneWav, are spliced from its
 * chunks, or are re-encoded with EncodeWav into other formats. Some are written to a temporary
 * directory for the path-based reads.
 */
#include "OpenAlRecorder.h"
#include "OpenAlSound.h"
#include "TestFiles.h"
#include "WavCodec.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sndfile.h>

#include <atomic>
#include <cstdlib>
#include <new>

using namespace lexaroo;
using lexaroo::fakes::MakeToneWav;

// The largest single request made to operator new while a probe watches: a
// decoder must size its buffers by what an image holds, not by what its
// header claims.
namespace {
// Switched on and off by AllocationProbe; operator new records sizes only while it is true.
std::atomic<bool> gWatching{false};
// Largest request seen since the last probe started; only operator new raises it.
std::atomic<std::size_t> gLargest{0};

// Resets the maximum when built and stops watching when destroyed, so probes must not overlap: a
// second probe would reset the first one's maximum, and its destructor would end watching for
// both.
class AllocationProbe {
public:
    AllocationProbe()
    {
        gLargest = 0;
        gWatching = true;
    }
    ~AllocationProbe() { gWatching = false; }
    std::size_t Largest() const { return gLargest; }
};
} // namespace

// Replaces the allocator for every test in this binary; the default array forms of new call this
// one.
void* operator new(std::size_t n)
{
    if (gWatching.load(std::memory_order_relaxed)) {
        std::size_t seen = gLargest.load();
        // On failure compare_exchange_weak reloads seen, so the loop retries until gLargest
        // already holds at least n or n is stored, even after a spurious failure or a raise from
        // another thread.
        while (n > seen && !gLargest.compare_exchange_weak(seen, n)) {
        }
    }
    // A zero-byte request still asks malloc for one byte, since operator new must return a usable
    // non-null pointer; on failure it throws instead of calling a new-handler.
    if (void* p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}
// Memory from the replaced new comes from malloc, so both delete forms must free it; the sized
// form ignores the size.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {
// Images that once did harm: a FLAC header announcing a quarter of a
// gigabyte of samples, a damaged Ogg page, and a WAV header of 97 channels
// at 1,633,771,873 Hz.
const QByteArray kFlacHeader = QByteArray::fromHex(
    "664c61438000002210001000000000000000056222f00400000000000000000000000000000000000000");
const QByteArray kDamagedOgg = QByteArray::fromHex(
    "4f676753000200000000000000007c9f45670000000005d86dbf011e01766f726269730000000001225600"
    "000000000037b0000000000000a901");
// Also used by the recorder and format tests: its header reads back as 97 channels at the stated
// rate, yet it holds no samples to decode.
const QByteArray kWildTemplate = QByteArray::fromHex(
    "524946466161616157415645666d742010000000010061006161616161616161616120006461746161");

// An image and the number of samples it decodes to (0: nothing).
struct DecodeCase {
    const char* what;
    QByteArray image;
    // Expected decoded sample count; 0 also covers no result at all.
    size_t samples;
};

// A failed encode records a non-fatal failure and returns an empty array, which callers catch with
// their own empty check.
QByteArray Encoded(const Pcm& pcm, int sampleRate, int channels, int format)
{
    QString error;
    const auto image = EncodeWav(pcm, WavFormat{sampleRate, channels, format}, &error);
    EXPECT_TRUE(image) << error.toStdString();
    return image.value_or(QByteArray());
}
} // namespace

TEST(WavCodec, DecodesAToneImage)
{
    const auto pcm = DecodeWav(MakeToneWav(440, 0.5, 22050));
    ASSERT_TRUE(pcm);
    EXPECT_EQ(pcm->sampleRate, 22050);
    EXPECT_EQ(pcm->channels, 1);
    // Half a second at 22050 Hz is 11025 mono samples.
    EXPECT_EQ(pcm->samples.size(), 11025u);
    EXPECT_NEAR(pcm->Seconds(), 0.5, 1e-9);
}

TEST(WavCodec, TruncatedImageKeepsTheSamplesThatAreThere)
{
    const QByteArray whole = MakeToneWav(440, 0.5);
    // After the 44-byte header, 2000 bytes of 16-bit mono make 1000 samples, while the header
    // still claims the full length.
    const auto pcm = DecodeWav(whole.left(44 + 2000));
    ASSERT_TRUE(pcm);
    EXPECT_EQ(pcm->samples.size(), 1000u);
}

struct BadImage {
    const char* what;
    QByteArray bytes;
};

TEST(WavCodec, BadImagesDecodeToNothing)
{
    const QByteArray tone = MakeToneWav(440, 0.1);
    // A 44-byte header with an empty data chunk gives no result, not an empty sound; the oversized
    // case is one byte past kMaxSoundImageBytes.
    const BadImage cases[] = {
        {"empty", QByteArray()},
        {"header only, cut short", tone.left(20)},
        {"header without samples", tone.left(44)},
        {"text", QByteArray("this is not a sound file at all, just words")},
        {"random bytes", QByteArray(4096, '\x5a')},
        {"oversized", QByteArray(kMaxSoundImageBytes + 1, '\0')},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(DecodeWav(c.bytes)) << c.what;
}

TEST(WavCodec, OnlyRiffWaveImagesAreDecoded)
{
    // Every sound the program has is WAV; other formats are not sound images.
    const Pcm tone = *DecodeWav(MakeToneWav(440, 0.1, 22050));
    struct Case {
        const char* what;
        int format;
        bool decoded;
    };
    const Case cases[] = {
        {"WAV, 16-bit", SF_FORMAT_WAV | SF_FORMAT_PCM_16, true},
        {"WAV, 8-bit", SF_FORMAT_WAV | SF_FORMAT_PCM_U8, true},
        {"WAV, 24-bit", SF_FORMAT_WAV | SF_FORMAT_PCM_24, true},
        {"WAV, float", SF_FORMAT_WAV | SF_FORMAT_FLOAT, true},
        {"WAV, extensible", SF_FORMAT_WAVEX | SF_FORMAT_PCM_16, true},
        {"AIFF", SF_FORMAT_AIFF | SF_FORMAT_PCM_16, false},
        {"AU", SF_FORMAT_AU | SF_FORMAT_PCM_16, false},
        {"CAF", SF_FORMAT_CAF | SF_FORMAT_PCM_16, false},
        {"Wave64", SF_FORMAT_W64 | SF_FORMAT_PCM_16, false},
        {"FLAC", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, false},
        {"Ogg Vorbis", SF_FORMAT_OGG | SF_FORMAT_VORBIS, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray image = Encoded(tone, 22050, 1, c.format);
        ASSERT_FALSE(image.isEmpty());
        const auto pcm = DecodeWav(image);
        EXPECT_EQ(pcm.has_value(), c.decoded);
        if (pcm && c.decoded) {
            EXPECT_EQ(pcm->samples.size(), tone.samples.size());
        }
    }
}

TEST(WavCodec, ImagesThatClaimMoreThanTheyHoldCostLittle)
{
    QByteArray claimsTooMuch = MakeToneWav(440, 0.01, 8000); // 80 samples
    // Bytes 40 to 43 are the data chunk's size field in the 44-byte header; overwriting them makes
    // the chunk claim about 2 GiB while only 80 samples follow.
    claimsTooMuch.replace(40, 4, QByteArray::fromHex("00ffff7f"));
    const DecodeCase cases[] = {
        {"FLAC header", kFlacHeader, 0},
        {"damaged Ogg page", kDamagedOgg, 0},
        {"WAV template header without samples", kWildTemplate, 0},
        {"data chunk announcing 2 GiB", claimsTooMuch, 80},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AllocationProbe probe;
        const auto pcm = DecodeWav(c.image);
        // Read straight after decoding, before the assertions allocate for their messages.
        const size_t largest = probe.Largest();
        EXPECT_EQ(pcm ? pcm->samples.size() : 0u, c.samples);
        // The bound grows with the image, not with its header: the 80-sample image is 44 + 160 =
        // 204 bytes, which allows 65536 + 3264 = 68800 bytes.
        EXPECT_LE(largest, 64 * 1024 + 16 * static_cast<size_t>(c.image.size()));
    }
}

TEST(WavCodec, OnlyTheFormatAndDataChunksAreRead)
{
    // 9 samples, then a LIST chunk of a made-up size: libsndfile spent
    // minutes on its chunks before giving up.
    const QByteArray listAfterSamples = QByteArray::fromHex(
        "524946462d00000057415645666d74201000000001000100401f0000401f000001000800646174610900"
        "000000254a6f94b9de0328004c495354040000521c13307df8ffffff4fb23e983d1d3d");
    const QByteArray tone = MakeToneWav(440, 0.01, 8000); // 80 samples
    // Bytes 12 to 35 are the fmt chunk, its header and 16-byte body, and from byte 36 on comes the
    // data chunk with its samples. The first 12 bytes are the RIFF and WAVE header, whose size
    // field is not updated in the spliced images.
    const QByteArray format = tone.mid(12, 24);
    const QByteArray samples = tone.mid(36);
    const QByteArray list = QByteArray("LIST\x04\0\0\0INFO", 12);
    // An odd-sized chunk of three content bytes plus one pad byte, so the reader must skip the
    // padding to reach the next chunk.
    const QByteArray odd = QByteArray("junk\x03\0\0\0abc\0", 12);
    const DecodeCase cases[] = {
        {"a damaged LIST chunk after the samples", listAfterSamples, 9},
        {"chunks before the format and the samples", tone.left(12) + list + format + odd + samples,
         80},
        {"chunks after the samples", tone + odd + list, 80},
        {"samples before the format", tone.left(12) + samples + format, 0},
        {"two formats", tone.left(36) + format + samples, 0},
        {"a format cut short", tone.left(30), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto pcm = DecodeWav(c.image);
        EXPECT_EQ(pcm ? pcm->samples.size() : 0u, c.samples);
        QString error;
        const auto read = ReadWavFormat(c.image, &error);
        // ReadWavFormat and DecodeWav must agree: a format reads back exactly when samples decode.
        EXPECT_EQ(read.has_value(), c.samples > 0) << error.toStdString();
    }
}

TEST(OpenAlRecorder, RefusesATemplateItCannotRecordIn)
{
    const Pcm tone = *DecodeWav(MakeToneWav(440, 0.1, 22050));
    struct Case {
        const char* what;
        QByteArray image;
        const char* inMessage;
    };
    const Case cases[] = {
        {"97 channels at 1,633,771,873 Hz", kWildTemplate, "97 channels"},
        {"3 channels", Encoded(tone, 22050, 3, SF_FORMAT_WAV | SF_FORMAT_PCM_16), "3 channels"},
        {"24-bit samples", Encoded(tone, 22050, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_24), "24-bit"},
        {"float samples", Encoded(tone, 22050, 1, SF_FORMAT_WAV | SF_FORMAT_FLOAT), "floating"},
        {"7,999 Hz", Encoded(tone, 7999, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_16), "7999 Hz"},
        {"96,001 Hz", Encoded(tone, 96001, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_16), "96001 Hz"},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath("cat.wav.rec");
    OpenAlSound sound;
    OpenAlRecorder recorder(sound);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The template is rewritten for each case, and it must hold the same bytes after the
        // refused start.
        ASSERT_TRUE(lexaroo::fakes::WriteFile(path, c.image));
        QString error;
        EXPECT_FALSE(recorder.StartRecording(path, &error));
        EXPECT_TRUE(error.contains("recording template")) << error.toStdString();
        EXPECT_TRUE(error.contains(c.inMessage)) << error.toStdString();
        // Nothing was started, so there is nothing to save.
        QString stopError;
        // A refused start leaves no recording to save, and saving must not touch the template.
        EXPECT_FALSE(recorder.StopAndSave(&stopError));
        EXPECT_EQ(lexaroo::fakes::ReadFile(path), c.image);
    }
}

TEST(WavCodec, EncodesInTheTemplateFormat)
{
    Pcm pcm = *DecodeWav(MakeToneWav(440, 0.25, 22050));
    // 8-bit unsigned mono, so the image must follow the given format rather than the 16-bit
    // samples it was made from.
    const WavFormat u8{22050, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_U8};
    QString error;
    const auto image = EncodeWav(pcm, u8, &error);
    ASSERT_TRUE(image) << error.toStdString();

    QTemporaryDir dir;
    const QString path = dir.filePath("x.wav");
    // Written to a file so that the path form of ReadWavFormat reads the format back.
    ASSERT_TRUE(lexaroo::fakes::WriteFile(path, *image));
    const auto format = ReadWavFormat(path, &error);
    ASSERT_TRUE(format);
    EXPECT_EQ(format->sampleRate, 22050);
    EXPECT_EQ(format->channels, 1);
    EXPECT_EQ(format->format, SF_FORMAT_WAV | SF_FORMAT_PCM_U8);
    const auto back = DecodeWav(*image);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->samples.size(), pcm.samples.size());
}

TEST(OpenAlSound, BadImagesPlayAsSilenceWithoutWaiting)
{
    OpenAlSound sound;
    const QByteArray tone = MakeToneWav(440, 0.1);
    // An empty image, one cut inside the header, a RIFF header followed by junk, and 100000 bytes
    // that are not audio: each must leave nothing playing once Play returns.
    for (const QByteArray& bad : {QByteArray(), tone.left(30), QByteArray("RIFF....WAVEjunk"),
                                  QByteArray(100000, '\x01')}) {
        sound.Play(bad, true);
        EXPECT_FALSE(sound.IsPlaying());
    }
    sound.Stop();
    sound.PlayFile(QStringLiteral("/nonexistent/sound.wav"));
    EXPECT_FALSE(sound.IsPlaying());
}

TEST(WavCodec, RecordingFormats)
{
    struct Case {
        const char* what;
        WavFormat format;
        const char* problem; // nullptr: can be recorded in
    };
    const int pcm16 = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    // The cases pin the accepted range: 1 or 2 channels, 8000 to 96000 Hz inclusive, and 8- or
    // 16-bit PCM in WAV or extensible WAV. A refusal must name the offending value.
    const Case cases[] = {
        {"mono 16-bit 22,050 Hz", {22050, 1, pcm16}, nullptr},
        {"stereo 8-bit 8,000 Hz", {8000, 2, SF_FORMAT_WAV | SF_FORMAT_PCM_U8}, nullptr},
        {"96,000 Hz", {96000, 1, pcm16}, nullptr},
        {"extensible WAV", {44100, 2, SF_FORMAT_WAVEX | SF_FORMAT_PCM_16}, nullptr},
        {"the issue's template", {1633771873, 97, pcm16}, "97 channels"},
        {"no channels", {22050, 0, pcm16}, "0 channels"},
        {"3 channels", {22050, 3, pcm16}, "3 channels"},
        {"7,999 Hz", {7999, 1, pcm16}, "7999 Hz"},
        {"96,001 Hz", {96001, 1, pcm16}, "96001 Hz"},
        {"negative rate", {-8000, 1, pcm16}, "-8000 Hz"},
        {"24-bit", {22050, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_24}, "24-bit"},
        {"32-bit", {22050, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_32}, "32-bit"},
        {"float", {22050, 1, SF_FORMAT_WAV | SF_FORMAT_FLOAT}, "floating-point"},
        {"ADPCM", {22050, 1, SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM}, "compressed"},
        {"AIFF", {22050, 1, SF_FORMAT_AIFF | SF_FORMAT_PCM_16}, "not a WAV file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString problem = RecordingFormatProblem(c.format);
        if (!c.problem) {
            EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
            continue;
        }
        EXPECT_TRUE(problem.contains(c.problem)) << problem.toStdString();
    }
    // The header that showed the fault reads as it says, and is refused.
    QString error;
    // ReadWavFormat reports such a header as it stands; refusing it is left to
    // RecordingFormatProblem.
    const auto format = ReadWavFormat(kWildTemplate, &error);
    ASSERT_TRUE(format) << error.toStdString();
    EXPECT_EQ(format->channels, 97);
    EXPECT_EQ(format->sampleRate, 1633771873);
    EXPECT_FALSE(RecordingFormatProblem(*format).isEmpty());
    // Other formats are not read as templates at all.
    EXPECT_FALSE(ReadWavFormat(kFlacHeader, &error));
    EXPECT_TRUE(error.contains("not a WAV file")) << error.toStdString();
}

TEST(SoundBufferCache, RemembersImagesThatCannotBeDecoded)
{
    std::vector<unsigned int> released;
    // Holds at most two images and passes each real buffer it lets go to the callback.
    SoundBufferCache cache(2, [&](unsigned int buffer) { released.push_back(buffer); });
    unsigned int made = 0;
    auto make = [&](const QByteArray& image) {
        ++made;
        // Each call of make takes the next number, so a buffer number shows which call made it;
        // non-RIFF images get a default Entry, whose buffer of 0 marks an image that cannot be
        // decoded.
        return image.startsWith("RIFF") ? SoundBufferCache::Entry{made, 0.5}
                                        : SoundBufferCache::Entry{};
    };
    const QByteArray bad = kFlacHeader;
    const QByteArray good = MakeToneWav(440, 0.01);
    const QByteArray other = MakeToneWav(880, 0.01);

    EXPECT_EQ(cache.Get(bad, make).buffer, 0u);
    EXPECT_EQ(cache.Get(bad, make).buffer, 0u);
    // The same bytes in another array are the same image.
    EXPECT_EQ(cache.Get(QByteArray(bad.constData(), bad.size()), make).buffer, 0u);
    // Three lookups of the bad image and one decode: the failure is cached, and it is keyed by
    // content, not by the array.
    EXPECT_EQ(made, 1u);

    EXPECT_EQ(cache.Get(good, make).buffer, 2u);
    EXPECT_EQ(cache.Get(good, make).seconds, 0.5);
    EXPECT_EQ(made, 2u);

    // Beyond the limit the least recently used goes; only real buffers are released.
    cache.Get(bad, make);
    EXPECT_EQ(cache.Get(other, make).buffer, 3u); // evicts good
    EXPECT_EQ(released, std::vector<unsigned int>{2});
    // Evicting bad releases nothing, since its buffer is 0.
    EXPECT_EQ(cache.Get(good, make).buffer, 4u); // evicts bad
    EXPECT_EQ(released, std::vector<unsigned int>{2});
    EXPECT_EQ(cache.Size(), 2u);
    // This lookup evicts other, which releases buffer 3.
    EXPECT_EQ(cache.Get(bad, make).buffer, 0u); // decoded again: it had gone
    EXPECT_EQ(made, 5u);
    EXPECT_EQ(released, (std::vector<unsigned int>{2, 3}));

    // Clear releases the live buffers: good's 4, but not bad's 0.
    cache.Clear();
    EXPECT_EQ(released, (std::vector<unsigned int>{2, 3, 4}));
    EXPECT_EQ(cache.Size(), 0u);
}
