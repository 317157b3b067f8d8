// A sound image as a damaged disk or a hand-made file gives it. An image that
// decodes is RIFF/WAVE of 1 or 2 channels at a rate a device can play, and
// holds exactly the samples its data chunk holds: no more (read past the
// chunk, or invented by a header), no fewer (a last block dropped).
#include "FuzzKit.h"
#include "WavCodec.h"

#include <QtEndian>

#include <optional>

using namespace lexaroo;

namespace {

// The sample layout of a plain WAV image, found by walking its chunks.
struct DataChunk {
    int tag = 0;       // the format tag, or the subformat of an extensible one
    int channels = 0;
    int bits = 0;
    qsizetype bytes = 0; // of samples, as many as the image really holds
};

constexpr int kTagPcm = 1;
constexpr int kTagFloat = 3;
constexpr int kTagAlaw = 6;
constexpr int kTagMulaw = 7;
constexpr int kTagExtensible = 0xfffe;

quint32 U32(const QByteArray& b, qsizetype at) { return qFromLittleEndian<quint32>(b.constData() + at); }
quint16 U16(const QByteArray& b, qsizetype at) { return qFromLittleEndian<quint16>(b.constData() + at); }

// The fmt and data chunks of an image whose chunks follow each other in
// order, one fmt before the data; nothing for anything less plain, where
// only the bound below is checked.
std::optional<DataChunk> PlainDataChunk(const QByteArray& image)
{
    DataChunk chunk;
    bool haveFormat = false;
    qsizetype at = 12;
    while (at + 8 <= image.size()) {
        const QByteArray id = image.mid(at, 4);
        const qsizetype length = U32(image, at + 4);
        const qsizetype body = at + 8;
        if (id == "fmt ") {
            if (haveFormat || length < 16 || body + length > image.size())
                return std::nullopt;
            haveFormat = true;
            chunk.tag = U16(image, body);
            chunk.channels = U16(image, body + 2);
            chunk.bits = U16(image, body + 14);
            if (chunk.tag == kTagExtensible) {
                if (length < 40)
                    return std::nullopt;
                chunk.tag = U16(image, body + 24);
            }
        } else if (id == "data") {
            if (!haveFormat || length == 0)
                return std::nullopt;
            chunk.bytes = std::min(length, image.size() - body);
            return chunk;
        }
        at = body + length + (length & 1);
    }
    return std::nullopt;
}

// Samples of a plain image whose samples all take the same number of bytes.
std::optional<qsizetype> SamplesHeld(const DataChunk& chunk)
{
    int bytes = 0;
    switch (chunk.tag) {
    case kTagPcm:
    case kTagFloat:
        bytes = (chunk.bits + 7) / 8;
        break;
    case kTagAlaw:
    case kTagMulaw:
        bytes = 1;
        break;
    default:
        return std::nullopt; // ADPCM: samples per block are the coder's own
    }
    if (bytes == 0 || chunk.channels == 0)
        return std::nullopt;
    const qsizetype frameBytes = qsizetype(bytes) * chunk.channels;
    return chunk.bytes / frameBytes * chunk.channels;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray image = fuzz::Bytes(data, size);
    const auto pcm = DecodeWav(image);
    if (!pcm)
        return 0;
    FUZZ_CHECK(image.startsWith("RIFF") && image.mid(8, 4) == "WAVE");
    FUZZ_CHECK(pcm->channels == 1 || pcm->channels == 2);
    FUZZ_CHECK(pcm->sampleRate >= 1000 && pcm->sampleRate <= 192000);
    const auto count = static_cast<qsizetype>(pcm->samples.size());
    FUZZ_CHECK(count > 0 && count % pcm->channels == 0);
    // Even 4-bit ADPCM gives no more than two samples a byte.
    FUZZ_CHECK(count <= 2 * image.size());
    if (const auto chunk = PlainDataChunk(image)) {
        FUZZ_CHECK(chunk->channels == pcm->channels);
        if (const auto held = SamplesHeld(*chunk))
            FUZZ_CHECK(count == *held);
    }
    return 0;
}
