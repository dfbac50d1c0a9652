/*
 * Shows help pages in a top-level window around one QTextBrowser, which keeps the history and does
 * the navigation. The navigation buttons pass their clicks to the browser's slots, and its signals
 * drive the state of Zurück and Vor and the window title. ShowPage loads a page, places the window
 * if it is hidden and brings it to the front.
 */
#include "editor/help_window.h"

#include "platform/paths.h"
#include "platform/window_placement.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace editor {

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window), browser(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Velmora-Editor – Hilfe"));
    resize(720, 640);
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    back = new QPushButton(QStringLiteral("Zurück"), this);
    forward = new QPushButton(QStringLiteral("Vor"), this);
    home = new QPushButton(QStringLiteral("Inhalt"), this);
    closeButton = new QPushButton(QStringLiteral("Schließen"), this);
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addWidget(home);
    buttons->addStretch();
    buttons->addWidget(closeButton);
    layout->addLayout(buttons);
    layout->addWidget(browser);
    // Web links go to the desktop's browser; without this the QTextBrowser would try to load them
    // itself.
    browser->setOpenExternalLinks(true);
    browser->document()->setDocumentMargin(12);
    // Both start disabled because the history is empty; the two available signals below switch
    // them from then on.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(back, &QPushButton::clicked, browser, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, browser, &QTextBrowser::forward);
    connect(home, &QPushButton::clicked, browser, &QTextBrowser::home);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(browser, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
    new QShortcut(QKeySequence(Qt::Key_Escape), this, [this] { close(); });
    connect(browser, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = browser->documentTitle();
        setWindowTitle(title.isEmpty() ? QStringLiteral("Velmora-Editor – Hilfe") : title);
    });
}

void HelpWindow::ShowPage(const std::filesystem::path& page) {
    browser->setSource(QUrl::fromLocalFile(platform::ToQString(page)));
    // Placed whenever it is hidden, so also when reopened after Schließen or Escape; a visible
    // window stays where the user moved it.
    if (!isVisible()) {
        const QWidget* main = parentWidget() ? parentWidget()->window() : nullptr;
        const QRect free = (main ? main->screen() : screen())->availableGeometry();
        setGeometry(platform::PlacedOver(main ? main->frameGeometry() : free, size(), free));
    }
    show();
    // show() does not lift a window that is already visible behind others.
    raise();
    activateWindow();
}

QString HelpWindow::PageTitle() const {
    return browser->documentTitle();
}

} // namespace editor
