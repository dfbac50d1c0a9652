#pragma once
// The hidden debug and design tabs: the memos the readers fill (slot log, model dump, LSN trace)
// and each page template drawn on screen. The main window adds them to its tabs when the debug
// word is given.
#include <QObject>
#include <QString>
#include <memory>
#include <vector>

class QPlainTextEdit;
class QPushButton;
class QLabel;
class QTabWidget;
class QWidget;

namespace core {
class PageTemplates;
struct Installation;
} // namespace core

namespace app {

class LanguageTexts;
class TemplateView;

class DebugView : public QObject {
    Q_OBJECT
public:
    // `templates` may be null (then the design tabs say so); `texts` outlives the view.
    DebugView(const core::PageTemplates* templates, const LanguageTexts& texts, QObject* parent = nullptr);
    ~DebugView() override;

    // Adds two tabs behind the user's tabs of `tabs` (once): "Debug" with the three memos and
    // "Entwurf" with the six page templates, each a tab of its own.
    void Show(QTabWidget& tabs);
    void Hide(QTabWidget& tabs);
    bool Visible() const { return visible; }
    void ApplyTexts();
    void Refresh(const core::Installation& installation);

    QPlainTextEdit& SlotMemo() { return *slotMemo; }
    QPlainTextEdit& ModelMemo() { return *modelMemo; }
    QPlainTextEdit& LsnMemo() { return *lsnMemo; }
    QPushButton& PdfModuleButton() { return *pdfModule; }
    QPushButton& ClearButton() { return *clear; }
    QPushButton& HideButton() { return *hide; }
    QWidget& DebugPage() { return *debugPage; }
    QWidget& DesignPage() { return *designPage; }
    QTabWidget& DebugTabs() { return *debugTabs; }
    QTabWidget& DesignTabs() { return *designTabs; }

private:
    QWidget* MemoPage(QPlainTextEdit*& memo, QLabel*& info, QLabel*& count);

    const core::PageTemplates* templates;
    const LanguageTexts& texts;
    int lineCounts[3] = {0, 0, 0};
    bool visible = false;
    std::unique_ptr<QWidget> holder; // parent of the two pages while they are hidden
    QWidget* debugPage = nullptr;    // parented to the window's tabs while shown
    QWidget* designPage = nullptr;
    QTabWidget* debugTabs = nullptr;
    QTabWidget* designTabs = nullptr;
    QPlainTextEdit* slotMemo = nullptr;
    QPlainTextEdit* modelMemo = nullptr;
    QPlainTextEdit* lsnMemo = nullptr;
    QLabel* slotInfo = nullptr;
    QLabel* modelInfo = nullptr;
    QLabel* lsnInfo = nullptr;
    QLabel* slotCount = nullptr;
    QLabel* modelCount = nullptr;
    QLabel* lsnCount = nullptr;
    QPushButton* pdfModule = nullptr;
    QPushButton* clear = nullptr;
    QPushButton* hide = nullptr;
    std::vector<QLabel*> designInfos;
    QLabel* noTemplates = nullptr;
};

} // namespace app
