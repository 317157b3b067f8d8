#pragma once
#include <QString>

namespace lexaroo::fakes {

// Why a real-sound test cannot run: empty when the private sound server
// that scripts/test starts is there and answers.
QString SoundServerMissing();

// True under scripts/test (and so CI), where a test that cannot reach the
// real sound server, X server or printer it needs fails instead of skipping.
bool EndToEndRequired();

// A GoogleTest test that needs the private sound server: skipped when run by
// hand without one, failed with the reason under scripts/test.
#define REQUIRE_SOUND_SERVER()                                                                   \
    do {                                                                                         \
        const QString lexarooWhy = ::lexaroo::fakes::SoundServerMissing();                       \
        if (!lexarooWhy.isEmpty()) {                                                             \
            if (::lexaroo::fakes::EndToEndRequired())                                            \
                GTEST_FAIL() << lexarooWhy.toStdString();                                        \
            GTEST_SKIP() << lexarooWhy.toStdString();                                            \
        }                                                                                        \
    } while (false)

} // namespace lexaroo::fakes
