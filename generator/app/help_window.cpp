/*
 * Builds two top-level windows around a QTextBrowser: one walks through topic pages by file URL
 * and history, the other shows an RTF file converted into its document. Both get the Escape key
 * and their placement from the two helpers at the top. The constructors leave window titles and
 * button captions empty, so the owner has to call ApplyTexts before the first showing.
 */
#include "generator/app/help_window.h"

#include "generator/app/language_file.h"
#include "generator/app/rtf_reader.h"
#include "platform/line_list.h"
#include "platform/paths.h"
#include "platform/window_placement.h"

#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextCursor>
#include <QUrl>
#include <QVBoxLayout>

namespace app {

namespace {

// Over the main window, Esc closing it as a dialog would be.
void BehaveAsHelpWindow(QWidget& window) {
    // The window owns the shortcut, which works as well while the text browser inside has the
    // focus.
    new QShortcut(QKeySequence(Qt::Key_Escape), &window, [&window] { window.close(); });
}

void ShowOverMainWindow(QWidget& window) {
    // Only a hidden window is placed, so one that is open stays where the user moved it. After it
    // was closed, the next call places it afresh over the main window.
    if (!window.isVisible() && window.parentWidget()) {
        const QWidget& main = *window.parentWidget()->window();
        window.setGeometry(
            platform::PlacedOver(main.frameGeometry(), window.size(), main.screen()->availableGeometry()));
    }
    window.show();
    // Showing changes nothing for a window that is already visible, perhaps behind others; raising
    // and activating bring it to the front.
    window.raise();
    window.activateWindow();
}

} // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("HelpWindow"));
    resize(720, 560);
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    back = new QPushButton(this);
    forward = new QPushButton(this);
    home = new QPushButton(this);
    closeButton = new QPushButton(this);
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addWidget(home);
    buttons->addStretch();
    buttons->addWidget(closeButton);
    browser = new QTextBrowser(this);
    browser->setOpenExternalLinks(true);
    layout->addLayout(buttons);
    layout->addWidget(browser);
    // No page has been visited yet; the browser's signals connected below switch both buttons as
    // its history changes.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(back, &QPushButton::clicked, browser, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, browser, &QTextBrowser::forward);
    connect(home, &QPushButton::clicked, browser, &QTextBrowser::home);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(browser, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
    BehaveAsHelpWindow(*this);
}

void HelpWindow::ShowTopic(const std::filesystem::path& page) {
    // The same browser serves one topic after another, so pages opened earlier stay reachable
    // through the back button.
    browser->setSource(QUrl::fromLocalFile(platform::ToQString(page)));
    ShowOverMainWindow(*this);
}

void HelpWindow::ApplyTexts(const LanguageTexts& texts) {
    setWindowTitle(texts.Get(T::HilfeFensterTitel));
    back->setText(texts.Get(T::HilfeZurueck));
    forward->setText(texts.Get(T::HilfeVor));
    home->setText(texts.Get(T::HilfeStart));
    closeButton->setText(texts.Get(T::HilfeSchliessen));
}

HelpTextWindow::HelpTextWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("HelpTextWindow"));
    resize(640, 520);
    auto* layout = new QVBoxLayout(this);
    view = new QTextBrowser(this);
    view->setReadOnly(true);
    closeButton = new QPushButton(this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(closeButton);
    layout->addWidget(view);
    layout->addLayout(buttons);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    BehaveAsHelpWindow(*this);
}

void HelpTextWindow::Show() {
    ShowOverMainWindow(*this);
}

void HelpTextWindow::Load(const std::filesystem::path& rtfFile) {
    // Reading and parsing are done before the document is touched, so an exception from either
    // leaves the former text in place.
    const std::string bytes = platform::LineList::Load(rtfFile).Text();
    FillDocument(*view->document(), ParseRtf(bytes));
    view->moveCursor(QTextCursor::Start); // the reader starts at the top, not where filling ended
}

void HelpTextWindow::ApplyTexts(const LanguageTexts& texts) {
    setWindowTitle(texts.Get(T::HilfeTextTitel));
    closeButton->setText(texts.Get(T::HilfeSchliessen));
}

QString HelpTextWindow::PlainText() const {
    return view->toPlainText();
}

} // namespace app
