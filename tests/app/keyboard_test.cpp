// The window from the keyboard: menus by Alt and a letter, the common shortcuts, and the first
// field ready for typing.
#include "window_fixture.h"

#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

using namespace velmora_test;

namespace {

TEST(Keyboard, MenusHaveMnemonicsAndTheCommandsTheirShortcuts) {
    ProgramFolder folder;
    WindowUnderTest w(folder.Root());
    app::MainWindow& window = *w.window;
    const QList<QAction*> menus = window.menuBar()->actions();
    ASSERT_GE(menus.size(), 3);
    const QKeySequence expected[] = {QKeySequence(Qt::ALT | Qt::Key_D), QKeySequence(Qt::ALT | Qt::Key_B),
                                     QKeySequence(Qt::ALT | Qt::Key_H)};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(QKeySequence::mnemonic(menus[i]->text()), expected[i]) << menus[i]->text().toStdString();

    struct Case {
        QAction& action;
        QKeySequence keys;
    };
    for (const Case& c : {Case{OpenAction(window), QKeySequence(Qt::CTRL | Qt::Key_O)},
                          Case{SaveCoverAction(window), QKeySequence(Qt::CTRL | Qt::Key_S)},
                          Case{PdfAction(window), QKeySequence(Qt::CTRL | Qt::Key_P)},
                          Case{QuitAction(window), QKeySequence(Qt::CTRL | Qt::Key_X)},
                          Case{HelpAction(window), QKeySequence(Qt::Key_F1)}})
        EXPECT_EQ(c.action.shortcut(), c.keys) << c.action.objectName().toStdString();

    // Typed, not only set: Ctrl+O opens the dialog.
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(w.script->OpenTitles.size(), 1u);
}

TEST(Keyboard, TheCustomerFieldHasTheFocusAtStart) {
    ProgramFolder folder;
    WindowUnderTest w(folder.Root());
    w.window->show();
    w.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.window.get()));
    EXPECT_EQ(QApplication::focusWidget(), &KundeEdit(*w.window));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Stadtwerke"));
    EXPECT_EQ(KundeEdit(*w.window).text(), QStringLiteral("Stadtwerke"));
}

// Ctrl+X quits as designed, Ctrl+Q as in every other program; "Nein" is the default of the question,
// so that an Enter typed after a Ctrl+X meant as Cut keeps the program open. The real question box.
TEST(Keyboard, StrgQAndCtrlXAskWithNeinAsTheDefault) {
    for (const QKeySequence& keys :
         {QKeySequence(Qt::CTRL | Qt::Key_Q), QKeySequence(Qt::CTRL | Qt::Key_X)}) {
        SCOPED_TRACE(keys.toString().toStdString());
        ProgramFolder folder;
        Application();
        app::MainWindow window(folder.Root());
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // Away from the text fields, where Ctrl+X is Cut.
        window.findChild<QWidget*>(QStringLiteral("Tabs"))->setFocus();
        QString question, preset;
        WhenModal([&](QWidget& modal) {
            auto* box = qobject_cast<QMessageBox*>(&modal);
            if (!box) return;
            question = box->text();
            if (box->defaultButton()) preset = box->defaultButton()->text();
            QTest::keyClick(box, Qt::Key_Return);
        });
        QTest::keySequence(&window, keys);
        EXPECT_EQ(question, QStringLiteral("Velmora jetzt beenden?"));
        EXPECT_EQ(preset, QStringLiteral("Nein"));
        EXPECT_TRUE(window.isVisible()) << "Enter answered Nein";
    }
}

// In a text field Ctrl+X is Cut, as everywhere: it asks nothing there.
TEST(Keyboard, CtrlXInATextFieldCutsAndAsksNothing) {
    ProgramFolder folder;
    WindowUnderTest w(folder.Root());
    w.window->show();
    w.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.window.get()));
    auto* kunde = w.window->findChild<QLineEdit*>(QStringLiteral("Kundenname"));
    kunde->setFocus();
    QTest::keyClicks(kunde, QStringLiteral("Stadtwerke"));
    kunde->selectAll();
    QTest::keyClick(kunde, Qt::Key_X, Qt::ControlModifier);
    EXPECT_TRUE(kunde->text().isEmpty());
    EXPECT_TRUE(w.script->Questions.empty());
    EXPECT_TRUE(w.window->isVisible());
}

} // namespace
