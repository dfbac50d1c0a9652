// Before the window opens: one Velmora per program folder, and Qt's own settings kept out of it.
#include "generator/app/program_start.h"
#include "platform/qt_dialog_state.h"
#include "window_fixture.h"

#include <QDir>
#include <QFileDialog>
#include <QLockFile>

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace velmora_test;

namespace {

TEST(ProgramStart, ASecondVelmoraOnTheSameProgramFolderIsToldAndDoesNotStart) {
    ProgramFolder folder;
    Application();
    auto script = std::make_shared<Script>();
    ScriptedDialogs dialogs(script);
    auto first = app::ClaimProgramFolder(folder.Root(), dialogs);
    ASSERT_TRUE(first && first->isLocked());
    EXPECT_TRUE(script->Messages.empty());

    EXPECT_EQ(app::ClaimProgramFolder(folder.Root(), dialogs), nullptr);
    ASSERT_EQ(script->Messages.size(), 1u);
    EXPECT_TRUE(script->Messages[0].Text.contains(QStringLiteral("läuft bereits")))
        << script->Messages[0].Text.toStdString();
    EXPECT_TRUE(script->Messages[0].Detail.contains(QString::number(QCoreApplication::applicationPid())))
        << script->Messages[0].Detail.toStdString();
    // The lock file as the system spells it, one kind of separator throughout.
    EXPECT_TRUE(script->Messages[0].Detail.contains(
        QDir::toNativeSeparators(ToQString(folder.Root() / app::kLockFileName))))
        << script->Messages[0].Detail.toStdString();

    // Another program folder is another matter.
    ProgramFolder other;
    EXPECT_NE(app::ClaimProgramFolder(other.Root(), dialogs), nullptr);

    first.reset(); // the first one ends
    EXPECT_NE(app::ClaimProgramFolder(folder.Root(), dialogs), nullptr);
    EXPECT_EQ(script->Messages.size(), 1u);
}

#ifndef _WIN32
// A Velmora that crashed leaves its lock behind; the next start takes it over without a word.
TEST(ProgramStart, TheLockOfAProcessThatIsGoneIsTakenOver) {
    ProgramFolder folder;
    Application();
    const QString file = ToQString(folder.Root() / app::kLockFileName);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        QLockFile lock(file);
        _exit(lock.tryLock(0) ? 0 : 1); // gone without unlocking
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(fs::exists(folder.Root() / app::kLockFileName));

    auto script = std::make_shared<Script>();
    ScriptedDialogs dialogs(script);
    const auto lock = app::ClaimProgramFolder(folder.Root(), dialogs);
    ASSERT_NE(lock, nullptr);
    EXPECT_TRUE(lock->isLocked());
    EXPECT_TRUE(script->Messages.empty());
}

// A program folder nobody may write into (installed for all users) starts all the same.
TEST(ProgramStart, AReadOnlyProgramFolderIsNoReasonToRefuseTheStart) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes anywhere";
    ProgramFolder folder;
    Application();
    fs::permissions(folder.Root(), fs::perms::owner_write, fs::perm_options::remove);
    auto script = std::make_shared<Script>();
    ScriptedDialogs dialogs(script);
    EXPECT_NE(app::ClaimProgramFolder(folder.Root(), dialogs), nullptr);
    EXPECT_TRUE(script->Messages.empty());
    fs::permissions(folder.Root(), fs::perms::owner_write, fs::perm_options::add);
}
#endif

#ifdef _WIN32
// A Velmora that crashed leaves its lock naming its process number, which Windows (and Wine all
// the more) gives out again at once, often to the next Velmora: the lock then names a running
// Velmora. Nobody holds the file open any more, and that decides.
TEST(ProgramStart, ALockNobodyHoldsIsTakenOverThoughItsProcessNumberRunsAgain) {
    ProgramFolder folder;
    Application();
    QByteArray contents; // what a lock of this very process says
    {
        QLockFile sample(ToQString(folder.Work() / "Muster.lock"));
        ASSERT_TRUE(sample.tryLock(0));
        QFile written(ToQString(folder.Work() / "Muster.lock"));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        contents = written.readAll();
    }
    ASSERT_TRUE(contents.startsWith(QByteArray::number(QCoreApplication::applicationPid()) + '\n'));
    {
        QFile stale(ToQString(folder.Root() / app::kLockFileName));
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        stale.write(contents);
    }

    auto script = std::make_shared<Script>();
    ScriptedDialogs dialogs(script);
    const auto lock = app::ClaimProgramFolder(folder.Root(), dialogs);
    ASSERT_NE(lock, nullptr);
    EXPECT_TRUE(lock->isLocked());
    EXPECT_TRUE(script->Messages.empty());
    // And it is held again: the next start is refused.
    EXPECT_EQ(app::ClaimProgramFolder(folder.Root(), dialogs), nullptr);
    EXPECT_EQ(script->Messages.size(), 1u);
}
#endif

// Qt's file dialog remembers its history in "QtProject.conf"; that belongs to the user's
// profile, not among the program's files.
TEST(ProgramStart, QtsFileDialogHistoryIsNotWrittenIntoTheProgramFolder) {
    ProgramFolder folder;
    app::PrepareApplication(Application(), folder.Root());
    {
        const platform::QtDialogStateUndone undone; // as the programs open it
        QFileDialog dialog(nullptr, QString(), ToQString(folder.Work()));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.show();
        QApplication::processEvents();
    } // the dialog keeps its state when it goes
    for (const auto& entry : fs::recursive_directory_iterator(folder.Root()))
        EXPECT_NE(entry.path().filename(), fs::path("QtProject.conf")) << entry.path();
}

} // namespace
