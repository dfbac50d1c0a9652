#include "platform/viewer.h"

#include "platform/paths.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace platform {

namespace {

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
// Long enough for an opener that hands the file to a running desktop and returns; an opener that
// runs the viewer itself stays running and is left to it.
constexpr int kVerdictMs = 2000;

ViewerOutcome RunOpener(const std::filesystem::path& file) {
    const QString opener = QStringLiteral("xdg-open");
    // Owned by the application: destroyed with it, or as soon as the opener ends, never while
    // the viewer it started may still need it.
    auto* process = new QProcess(QCoreApplication::instance());
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    process->setProgram(opener);
    process->setArguments({ToQString(file)});
    process->setStandardOutputFile(QProcess::nullDevice());
    process->start();
    if (!process->waitForStarted()) {
        ViewerOutcome outcome{false, "Der Dateiöffner " + opener.toStdString() +
                                         " lässt sich nicht starten (" +
                                         process->errorString().toStdString() + ")"};
        process->deleteLater();
        return outcome;
    }
    if (!process->waitForFinished(kVerdictMs)) return {true, {}};
    if (process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0) return {true, {}};
    QString said = QString::fromLocal8Bit(process->readAllStandardError()).trimmed();
    std::string cause =
        opener.toStdString() + " meldet einen Fehler (Status " + std::to_string(process->exitCode()) + ")";
    if (!said.isEmpty()) cause += ": " + said.toStdString();
    return {false, cause};
}
#endif

} // namespace

ViewerOutcome OpenInViewer(const std::filesystem::path& file) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return RunOpener(file);
#else
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(ToQString(file)))) return {true, {}};
    return {false, "Das System hat keinen Betrachter für " + ToQString(file).toStdString() + " gestartet"};
#endif
}

} // namespace platform
