// Cover fields whose text the cover cannot show whole: marked where they are typed, with how much
// fits, measured by the core with the cover's own fonts.
#include "generator/app/main_window.h"
#include "generator/app/window_messages.h"
#include "generator/core/pages/cover_page.h"

#include <QLineEdit>
#include <QStyle>

namespace app {

void MainWindow::CheckCoverFit() {
    struct Field {
        core::DeckblattFeld feld;
        QLineEdit* edit;
        T hint;
    };
    const Field fields[] = {
        {core::DeckblattFeld::Ueberschrift1, ui.ueberschrift1, T::HintUeberschrift1},
        {core::DeckblattFeld::Ueberschrift2, ui.ueberschrift2, T::HintUeberschrift2},
        {core::DeckblattFeld::Kunde, ui.kunde, T::HintKunde},
        {core::DeckblattFeld::Anlage, ui.anlage, T::HintAnlage},
        {core::DeckblattFeld::Datum, ui.datum, T::HintDatum},
        {core::DeckblattFeld::Erstellt, ui.erstellt, T::HintErstellt},
        {core::DeckblattFeld::Geprueft, ui.geprueft, T::HintGeprueft},
    };
    std::vector<core::DeckblattUeberlauf> overflows;
    if (templates) overflows = core::DeckblattUeberlaeufe(*templates, CollectCover());
    for (const Field& field : fields) {
        const auto it = std::find_if(overflows.begin(), overflows.end(),
                                     [&](const core::DeckblattUeberlauf& u) { return u.Feld == field.feld; });
        const bool tooLong = it != overflows.end();
        QString hint = texts.Get(field.hint);
        if (tooLong) {
            const QString note = messages::PasstNicht(it->Passt, it->Laenge);
            hint += QLatin1Char('\n') + note;
            // Said once when the field becomes too long, not at every further key.
            if (!field.edit->property("zuLang").toBool() && field.edit->hasFocus()) Status(note);
        }
        field.edit->setToolTip(hint);
        if (field.edit->property("zuLang").toBool() == tooLong) continue;
        field.edit->setProperty("zuLang", tooLong);
        field.edit->setStyleSheet(tooLong ? QStringLiteral("QLineEdit { background: #FFE4E1; }") : QString());
    }
}

} // namespace app
