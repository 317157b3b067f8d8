#pragma once
#include "Voice.h"

#include <array>

struct cst_voice_struct;

namespace lexaroo {

// The computer voice on the Flite library and its US English voices, linked
// into the program. Nothing is loaded until the first word is said, so
// start-up does not wait for it; each voice is loaded on its first word and
// kept until the end.
//
// A word is said as Flite says it, then cut to the voice (the silence Flite
// leaves before and after is dropped), levelled to the loudness of the sound
// effects and written as a 16-bit mono WAV image at the voice's own rate.
class FliteVoice : public Voice {
public:
    FliteVoice() = default;
    ~FliteVoice() override;
    FliteVoice(const FliteVoice&) = delete;
    FliteVoice& operator=(const FliteVoice&) = delete;

    std::vector<VoiceChoice> Voices() const override;
    QByteArray Say(const QString& word, const QString& voiceName) override;

    // The level every word is brought to: the RMS of the voiced part, as the
    // effects' (about -16 dBFS), unless that would push the loudest sample
    // over the ceiling (-1 dBFS), in which case the peak sits at the ceiling.
    static constexpr double kTargetRms = 0.158489; // 10^(-16/20)
    static constexpr double kPeakCeiling = 0.891251; // 10^(-1/20)

    // Longest word said; anything longer is no word of a list and says
    // nothing (it would hold the program for seconds).
    static constexpr int kLongestWord = 100;

    static constexpr int kVoiceCount = 4;

private:
    cst_voice_struct* Load(int index);

    std::array<cst_voice_struct*, kVoiceCount> loaded_{};
};

} // namespace lexaroo
