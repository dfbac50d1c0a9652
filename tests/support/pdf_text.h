#pragma once
// The text of a whole PDF as a reader finds it: the pages after the designed ones compress their
// content, so a test that looks for a page's words asks pdftotext, not the file's bytes.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <string>

namespace testing_support {

// UTF-8; empty when pdftotext cannot run.
inline std::string PdfText(const std::filesystem::path& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QString::fromStdString(pdf.string()), QStringLiteral("-")});
    if (!process.waitForFinished(60000)) return {};
    return process.readAllStandardOutput().toStdString();
}

} // namespace testing_support
