/*
 * Reports whether real-sound tests can reach the private sound server, and whether end-to-end mode
 * turns a missing server into a failure. Both answers come from environment variables.
 */
#include "EndToEnd.h"

#include <QProcess>

namespace lexaroo::fakes {

QString SoundServerMissing()
{
    if (qEnvironmentVariable("LEXAROO_SOUND_SERVER") != QLatin1String("1"))
        return QStringLiteral("no private sound server (run through scripts/test)");
    // It was started; make sure it is still there to hear the test.
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("info")});
    const QString why = QStringLiteral("the private sound server does not answer: pactl info: ");
    // waitForFinished fails on a five-second timeout or when pactl cannot start, and the process
    // error string becomes the reason.
    if (!pactl.waitForFinished(5000))
        return why + pactl.errorString();
    if (pactl.exitStatus() != QProcess::NormalExit || pactl.exitCode() != 0)
        return why + QString::fromLocal8Bit(pactl.readAllStandardError()).trimmed();
    return {};
}

bool EndToEndRequired() { return qEnvironmentVariable("LEXAROO_REQUIRE_E2E") == QLatin1String("1"); }

} // namespace lexaroo::fakes
