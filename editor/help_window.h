#pragma once
// The help pages of the program folder's help/ folder, shown in a window of their own
// (the desktop has no compiled help viewer here): Zurück, Vor, Inhalt (the first page shown) and
// Schließen above the page, as Velmora's help window has them. Links between the pages work.
#include <QWidget>
#include <filesystem>

class QPushButton;
class QTextBrowser;

namespace editor {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);
    // Shows the page; the first time over the editor's window, never larger than the screen.
    void ShowPage(const std::filesystem::path& page);
    QString PageTitle() const;
    QTextBrowser& Browser() { return *browser; }

private:
    QTextBrowser* browser;
    QPushButton* back;
    QPushButton* forward;
    QPushButton* home;
    QPushButton* closeButton;
};

} // namespace editor
