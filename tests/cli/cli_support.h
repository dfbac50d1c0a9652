#pragma once
// What the tests of velmora-cli share: the built program run as a user would run it, and what it
// gave back.
#include <QProcess>
#include <QProcessEnvironment>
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
    if (!process.waitForFinished(120000)) return result;
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput().toStdString();
    result.err = process.readAllStandardError().toStdString();
    return result;
}

} // namespace cli_test
