#include "editor/help_window.h"

#include "platform/paths.h"

#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace editor {

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window), browser(new QTextBrowser(this)) {
    setWindowTitle(QStringLiteral("Velmora-Editor – Hilfe"));
    resize(720, 640);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser);
    browser->setOpenExternalLinks(true);
    browser->document()->setDocumentMargin(12);
    connect(browser, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = browser->documentTitle();
        setWindowTitle(title.isEmpty() ? QStringLiteral("Velmora-Editor – Hilfe") : title);
    });
}

void HelpWindow::ShowPage(const std::filesystem::path& page) {
    browser->setSource(QUrl::fromLocalFile(platform::ToQString(page)));
    show();
    raise();
    activateWindow();
}

QString HelpWindow::PageTitle() const {
    return browser->documentTitle();
}

} // namespace editor
