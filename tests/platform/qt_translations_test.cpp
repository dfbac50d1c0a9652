/*
 * Loads the German Qt translations into a real application object and looks up a few of Qt's own
 * texts to see that they come out translated.
 */
#include "platform/qt_translations.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImageReader>

namespace {

// What the file dialogs and image readers say to the user, once the translations are in.
TEST(QtTranslations, QtsOwnTextsAreGerman) {
    // QCoreApplication keeps references to argc and argv, so these must outlive it; declared
    // first, they are destroyed last.
    int argc = 1;
    char name[] = "qt_translations_test";
    char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    ASSERT_TRUE(platform::LoadQtGermanTranslations(application, {})) << "qt6-translations-l10n installed?";
    struct Case {
        const char* context;
        const char* english;
    };
    for (const Case& c : {Case{"QFileSystemModel", "Size"}, Case{"QFileSystemModel", "Date Modified"},
                          Case{"QFileDialog", "Look in:"}, Case{"QPlatformTheme", "Cancel"}}) {
        const QString german = QCoreApplication::translate(c.context, c.english);
        // translate returns the source text when it finds no translation, so a result equal to the
        // English means a missing entry.
        EXPECT_NE(german, QString::fromLatin1(c.english)) << c.context << " " << c.english;
        EXPECT_FALSE(german.isEmpty());
    }
    EXPECT_EQ(QCoreApplication::translate("QFileSystemModel", "Size"), QString::fromUtf8("Größe"));
}

} // namespace
