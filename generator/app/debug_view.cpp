/*
 * Builds the debug and design pages once, up front, and moves them between a hidden holder widget
 * and the window's tabs. The constructor creates the widgets without captions; ApplyTexts fills in
 * all titles, labels and line counts and can be run again at any time. Refresh copies the three
 * logs of an installation into the memos, stores their line counts and then calls ApplyTexts to
 * show them. Show and Hide only change where the pages live, so the contents survive hiding.
 */
#include "generator/app/debug_view.h"

#include "generator/app/language_file.h"
#include "generator/app/template_view.h"
#include "generator/core/model/model.h"
#include "generator/core/pages/page_templates.h"
#include "platform/cp1252.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace app {

namespace {

// Each line gets its line feed, the last one too, so a filled memo ends with an empty row.
QString MemoText(const platform::LineList& lines) {
    QString text;
    for (const std::string& line : lines) {
        text += platform::FromCp1252(line);
        text += QLatin1Char('\n');
    }
    return text;
}

// The design tabs in the order of PageTemplates::PageNames().
constexpr T kDesignTabs[] = {T::TabDeckblatt, T::TabNetzwerk, T::TabKnoten,
                             T::TabZModule,   T::TabLsnBus,   T::TabBusseite};

QWidget* PageWithTabs(QWidget* parent, QTabWidget*& tabs, const char* name) {
    auto* page = new QWidget(parent);
    page->setObjectName(QString::fromLatin1(name));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 4, 4, 4);
    tabs = new QTabWidget(page);
    tabs->setDocumentMode(true);
    layout->addWidget(tabs);
    return page;
}

} // namespace

// Both pages start as children of `holder`, which owns them until Show hands them to the window's
// tabs.
DebugView::DebugView(const core::PageTemplates* templates, const LanguageTexts& texts, QObject* parent)
    : QObject(parent), templates(templates), texts(texts), holder(std::make_unique<QWidget>()) {
    debugPage = PageWithTabs(holder.get(), debugTabs, "Debug");
    designPage = PageWithTabs(holder.get(), designTabs, "Entwurf");

    QWidget* slotPage = MemoPage(slotMemo, slotInfo, slotCount);
    slotPage->setObjectName(QStringLiteral("DebugSlots"));
    auto* buttons = new QHBoxLayout;
    pdfModule = new QPushButton(slotPage);
    pdfModule->setObjectName(QStringLiteral("PdfModule"));
    clear = new QPushButton(slotPage);
    clear->setObjectName(QStringLiteral("DebugLeeren"));
    hide = new QPushButton(slotPage);
    hide->setObjectName(QStringLiteral("DebugAusblenden"));
    buttons->addWidget(pdfModule);
    buttons->addWidget(clear);
    buttons->addStretch();
    buttons->addWidget(hide);
    // Index 0 puts the buttons above the header row. The cast holds because MemoPage gives its
    // page a QVBoxLayout.
    static_cast<QVBoxLayout*>(slotPage->layout())->insertLayout(0, buttons);
    // Tabs are added untitled here and named by position in ApplyTexts, so the order slots, model,
    // LSN must stay the same in both places.
    debugTabs->addTab(slotPage, QString());
    QWidget* model = MemoPage(modelMemo, modelInfo, modelCount);
    model->setObjectName(QStringLiteral("DebugModell"));
    debugTabs->addTab(model, QString());
    QWidget* lsn = MemoPage(lsnMemo, lsnInfo, lsnCount);
    lsn->setObjectName(QStringLiteral("DebugLsn"));
    debugTabs->addTab(lsn, QString());

    for (size_t i = 0; i < std::size(kDesignTabs); ++i) {
        auto* page = new QWidget;
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(4, 4, 4, 4);
        auto* info = new QLabel(page);
        layout->addWidget(info);
        // Added for each design tab, with or without a template, so that designInfos and
        // kDesignTabs share the same index.
        designInfos.push_back(info);
        // Without templates, or with fewer page names than tabs, the tab still exists but holds
        // only its label; the stretch keeps that label at the top.
        if (templates && i < core::PageTemplates::PageNames().size()) {
            const std::string& name = core::PageTemplates::PageNames()[i];
            page->setObjectName(QString::fromStdString("Design" + name));
            layout->addWidget(new TemplateView(*templates, name, page), 1);
        } else {
            layout->addStretch(1);
        }
        designTabs->addTab(page, QString());
    }
    // Comes last because it dereferences the buttons, labels and tab widgets created above.
    ApplyTexts();
}

// Defined here because the header only forward-declares QWidget, and deleting `holder` needs the
// complete type. Pages that are shown at that moment belong to the window's tabs and are not
// deleted with `holder`.
DebugView::~DebugView() = default;

// Sets the caller's three pointers through the references and returns a page without a parent; the
// addTab call that follows takes ownership of it.
QWidget* DebugView::MemoPage(QPlainTextEdit*& memo, QLabel*& info, QLabel*& count) {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(6, 6, 6, 6);
    auto* header = new QHBoxLayout;
    info = new QLabel(page);
    count = new QLabel(page);
    header->addWidget(info, 1);
    header->addWidget(count);
    memo = new QPlainTextEdit(page);
    memo->setReadOnly(true);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    layout->addLayout(header);
    layout->addWidget(memo, 1);
    return page;
}

void DebugView::Show(QTabWidget& tabs) {
    // A repeated Show adds nothing, but still renews the titles and brings the debug page to the
    // front.
    if (!visible) {
        tabs.addTab(debugPage, QString());
        tabs.addTab(designPage, QString());
        visible = true;
    }
    tabs.setTabText(tabs.indexOf(debugPage), texts.Get(T::MenuDebug));
    tabs.setTabText(tabs.indexOf(designPage), texts.Get(T::TabEntwurf));
    ApplyTexts();
    tabs.setCurrentWidget(debugPage);
}

void DebugView::Hide(QTabWidget& tabs) {
    if (!visible) return;
    for (QWidget* page : {debugPage, designPage}) {
        tabs.removeTab(tabs.indexOf(page));
        // removeTab neither deletes a page nor gives it back. Without the new parent the page
        // would stay a child of the window's tab widget and be destroyed with it, leaving
        // debugPage and designPage dangling.
        page->setParent(holder.get());
    }
    visible = false;
}

void DebugView::ApplyTexts() {
    debugTabs->setTabText(0, texts.Get(T::TabSlots));
    debugTabs->setTabText(1, texts.Get(T::TabModell));
    debugTabs->setTabText(2, texts.Get(T::TabLsn));
    for (int i = 0; i < static_cast<int>(std::size(kDesignTabs)); ++i)
        designTabs->setTabText(i, texts.Get(kDesignTabs[i]));
    pdfModule->setText(texts.Get(T::ButtonPdfModule));
    pdfModule->setToolTip(texts.Get(T::HintPdfModule));
    clear->setText(texts.Get(T::ButtonLeeren));
    clear->setToolTip(texts.Get(T::HintLeeren));
    hide->setText(texts.Get(T::ButtonAusblenden));
    slotInfo->setText(texts.Get(T::InfoSlots));
    modelInfo->setText(texts.Get(T::InfoModell));
    lsnInfo->setText(texts.Get(T::InfoLsn));
    for (size_t i = 0; i < designInfos.size(); ++i)
        designInfos[i]->setText(templates ? texts.Get(T::InfoVorlage, texts.Get(kDesignTabs[i]))
                                          : texts.Get(T::VorlageFehlt));
    // Same order as lineCounts, which Refresh fills: slot log, model dump, LSN trace.
    QLabel* counts[] = {slotCount, modelCount, lsnCount};
    for (int i = 0; i < 3; ++i)
        counts[i]->setText(texts.Get(T::ZeilenAnzahl, QString::number(lineCounts[i])));
}

void DebugView::Refresh(const core::Installation& installation) {
    slotMemo->setPlainText(MemoText(installation.Debug.SlotLog));
    modelMemo->setPlainText(MemoText(installation.Debug.ModelDump));
    lsnMemo->setPlainText(MemoText(installation.Debug.LsnTrace));
    // Kept as numbers rather than text so that ApplyTexts can word them again after a change of
    // language. They must be set before the call below.
    lineCounts[0] = installation.Debug.SlotLog.Count();
    lineCounts[1] = installation.Debug.ModelDump.Count();
    lineCounts[2] = installation.Debug.LsnTrace.Count();
    ApplyTexts();
    // The search goes through all levels below designPage, so it finds the views inside their tabs
    // whether the page is shown or hidden. update() only schedules a repaint.
    for (auto* view : designPage->findChildren<TemplateView*>())
        view->update();
}

} // namespace app
