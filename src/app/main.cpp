#include "ActivityTable.h"
#include "GameState.h"
#include "Options.h"
#include "ProgressRecorder.h"
#include "RealPlatform.h"
#include "ScreenSize.h"
#include "UiKit.h"
#include "frmMenu.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QTimer>

namespace {

// The program's folder, known before Qt starts: the executable's own.
QString ProgramFolder(const char* argv0)
{
    QFileInfo exe(QStringLiteral("/proc/self/exe"));
    const QString path = exe.exists() ? exe.canonicalFilePath()
                                      : QFileInfo(QString::fromLocal8Bit(argv0)).absoluteFilePath();
    return QDir::toNativeSeparators(QFileInfo(path).absolutePath()) + QDir::separator();
}

// Every window has a fixed size, so the window size chosen in the options
// is set before Qt draws anything; Qt then scales everything together. A
// scale given in the environment wins.
void ChooseWindowScale(const QString& programFolder)
{
    if (!qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"))
        return;
    lexaroo::GameState probe;
    probe.AppFolder = programFolder;
    const lexaroo::Options options = lexaroo::ReadOptions(probe);
    const std::optional<QSize> screen =
        options.windowScale == lexaroo::Options::kAutomaticScale ? lexaroo::AvailableScreenSize()
                                                                 : std::nullopt;
    const double factor = lexaroo::WindowScaleFactor(options.windowScale, screen ? screen->width() : 0,
                                                     screen ? screen->height() : 0);
    if (factor != 1.0)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(factor));
}

} // namespace

int main(int argc, char* argv[])
{
    const QString programFolder = ProgramFolder(argc > 0 ? argv[0] : "");
    ChooseWindowScale(programFolder);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lexaroo"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/lexaroo.svg")));
    lexaroo::InstallFontSubstitutions();

    // The state lives for the whole run; the platform's help viewer reads the
    // help file from the program folder.
    lexaroo::GameState state;
    state.AppFolder = programFolder;
    lexaroo::RealPlatform real(state.AppFolder + QStringLiteral("lexaroo.hlp"));
    lexaroo::Platform platform = real.Get();

    // Each finished word goes into the current child's history as it is
    // scored.
    lexaroo::ProgressRecorder recorder(state, platform);
    QVector<lexaroo::ActivityEntry> activities = lexaroo::MakeActivityTable();
    lexaroo::RecordProgress(activities, recorder);
    lexaroo::frmMenu menu(state, platform, activities);
    QObject::connect(&menu, &lexaroo::frmMenu::programEnded, &app, [&] {
        real.HelpViewer().close();
        QTimer::singleShot(0, &app, &QApplication::quit);
    });
    menu.show();
    return app.exec();
}
