/*
 * Takes an export file through reading and the document run, then lets a test inspect the
 * resulting PDF as text. RunExport calls ReadExport to fill the model, runs the document on it and
 * returns outcome and model together. PageText and PageCount start external programs through Tool,
 * whose empty result stands for a failed start or a timeout. EnsureApplication has to come before
 * anything that needs a QGuiApplication.
 */
#pragma once
// What the document run's tests share: a QGuiApplication (the bus picture draws text), running
// an export through the whole run, and reading a PDF back with the poppler and qpdf tools.
#include "generator/core/model/export_reader.h"
#include "generator/core/pages/page_templates.h"
#include "generator/core/run/document_run.h"
#include "tests/support/file_bytes.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace testing_run {

inline void EnsureApplication() {
    // QGuiApplication keeps referring to argc and argv, so they are static like the application
    // itself, which is built on the first call only.
    static int argc = 1;
    static char name[] = "velmora_test";
    static char* argv[] = {name, nullptr};
    // Must precede the constructor, which picks the platform plugin; a value already set by the
    // caller wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
}

inline core::Installation ReadExport(const std::filesystem::path& exportFile,
                                     const std::filesystem::path& programDir) {
    core::Installation installation;
    installation.ProgrammPfad = programDir;
    installation.ExportZeilen = platform::TrimmedLines::Load(exportFile);
    // ExportLesen receives nothing but the installation, so the program path and the export lines
    // are stored in it first.
    installation.ResetModel();
    core::ExportLesen(installation);
    return installation;
}

struct RunResult {
    core::RunOutcome Outcome;
    core::Installation Installation;
};

inline RunResult RunExport(const std::filesystem::path& exportFile, const std::filesystem::path& programDir,
                           const std::filesystem::path& output, core::CoverData cover,
                           core::RunObserver& observer, core::DocumentOptions options = {}) {
    // The run works on the model inside the result, so the caller gets the same object the run
    // used.
    RunResult result{{}, ReadExport(exportFile, programDir)};
    core::PageTemplates templates(programDir);
    result.Outcome = core::DocumentRun(result.Installation, templates, core::Captions(), cover,
                                       exportFile.filename().string(), output, observer, options);
    return result;
}

inline RunResult RunExport(const std::filesystem::path& exportFile, const std::filesystem::path& programDir,
                           const std::filesystem::path& output, core::CoverData cover = {},
                           core::DocumentOptions options = {}) {
    // For tests that do not watch the run; this observer lives just for the call.
    core::RunObserver observer;
    return RunExport(exportFile, programDir, output, std::move(cover), observer, std::move(options));
}

using testing_support::Bytes;

// Output of a tool, or empty when it cannot run.
inline std::string Tool(const QString& program, const QStringList& arguments, int* exitCode = nullptr) {
    QProcess process;
    process.start(program, arguments);
    // False after 60 seconds or when the program did not start; exitCode is then left untouched,
    // so callers should initialise it.
    if (!process.waitForFinished(60000)) return {};
    if (exitCode) *exitCode = process.exitCode();
    return process.readAllStandardOutput().toStdString();
}

// The text of page n (from 1) as pdftotext lays it out, runs of blanks made one blank.
inline std::string PageText(const std::filesystem::path& pdf, int n) {
    const QString page = QString::number(n);
    QString text = QString::fromUtf8(
        Tool("pdftotext", {"-layout", "-f", page, "-l", page, QString::fromStdString(pdf.string()), "-"}));
    // Line breaks are not in the set and stay, so words on two lines are not joined.
    text.replace(QRegularExpression("[ \\t\\x{00A0}]+"), " ");
    return text.toStdString();
}

inline int PageCount(const std::filesystem::path& pdf) {
    const std::string info = Tool("pdfinfo", {QString::fromStdString(pdf.string())});
    auto match = QRegularExpression("Pages:\\s+(\\d+)").match(QString::fromStdString(info));
    // "Pages:   12" gives 12; -1 means pdfinfo printed no such line or could not run.
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

} // namespace testing_run
