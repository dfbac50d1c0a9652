#pragma once
// What the tests of velmora-cli share: the built program run as a user would run it, and what it
// gave back.
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <string>

namespace cli_test {

struct Result {
    int exitCode = -1; // -1: it did not end, or ended by a signal
    std::string out;
    std::string err;
};

inline Result Cli(const QStringList& arguments,
                  const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(VELMORA_CLI, arguments);
    process.closeWriteChannel();
    Result result;
    const bool finished = process.waitForFinished(120000);
    if (finished && process.exitStatus() == QProcess::NormalExit) result.exitCode = process.exitCode();
    result.out = process.readAllStandardOutput().toStdString();
    result.err = process.readAllStandardError().toStdString();
    // A failed assertion on the messages then also says why there are none.
    if (result.exitCode == -1)
        result.err += "\n[" + std::string(finished ? "ended as crashed" : "did not end") + ", exit code 0x" +
                      QString::number(uint(process.exitCode()), 16).toStdString() + ": " +
                      process.errorString().toStdString() + "]";
    return result;
}

} // namespace cli_test
