#pragma once
// The help windows: the topic pages of the program folder's help/ folder in a browser with
// back, forward and contents, and the read-only help text (Help.rtf).
#include <QString>
#include <QWidget>
#include <filesystem>

class QTextBrowser;
class QPushButton;

namespace app {

class LanguageTexts;

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);
    void ShowTopic(const std::filesystem::path& page);
    void ApplyTexts(const LanguageTexts& texts);
    QTextBrowser& Browser() { return *browser; }

private:
    QTextBrowser* browser;
    QPushButton* back;
    QPushButton* forward;
    QPushButton* home;
    QPushButton* closeButton;
};

class HelpTextWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpTextWindow(QWidget* parent = nullptr);
    // Throws platform::FileError when the file cannot be read.
    void Load(const std::filesystem::path& rtfFile);
    void Show(); // over the main window the first time
    void ApplyTexts(const LanguageTexts& texts);
    QString PlainText() const;

private:
    QTextBrowser* view;
    QPushButton* closeButton;
};

} // namespace app
