#pragma once
// Texts of the window that came after the language file's 190 entries were fixed. They are German
// only: the language file's order is what translators rely on, so it does not grow.
#include <QString>

namespace app::messages {

inline QString UebernommeneAngaben() {
    return QStringLiteral("Angaben vom vorigen Export übernommen – bitte prüfen");
}
inline QString AndereAnlage(const QString& anlage) {
    return QStringLiteral("Projektdatei gespeichert für eine andere Anlage (%1) – bitte prüfen").arg(anlage);
}
inline QString FrageDeckblattSpeichern(const QString& exportName) {
    return QStringLiteral("Deckblatt speichern?\nDie Deckblattangaben für %1 sind geändert und noch nicht "
                          "gespeichert.")
        .arg(exportName);
}
inline QString FrageUebernommeneSpeichern(const QString& project) {
    return QStringLiteral("Die Deckblattangaben stammen vom vorigen Export. Sollen sie trotzdem als "
                          "Projektdatei dieses Exports gespeichert werden?\n%1")
        .arg(project);
}
inline QString FrageOhneSpeichernBeenden() {
    return QStringLiteral("Das Deckblatt konnte nicht gespeichert werden. Velmora trotzdem beenden, ohne "
                          "zu speichern?");
}
inline QString KeinKnotenGefunden(const QString& file) {
    return QStringLiteral("In %1 wurde kein Knoten gefunden; die Datei ist wohl kein Konfigurationsexport. "
                          "Trotzdem öffnen? Das PDF enthielte nur das Deckblatt.")
        .arg(file);
}
inline QString NichtGenugArbeitsspeicher() {
    return QStringLiteral("Nicht genug Arbeitsspeicher");
}
inline QString PdfGeschrieben(const QString& file) {
    return QStringLiteral("Die PDF-Datei wurde geschrieben: %1").arg(file);
}
inline QString KnotenVon(int node, int count) {
    return QStringLiteral("Knoten %1 von %2").arg(node).arg(count);
}
inline QString Abbrechen() {
    return QStringLiteral("Abbrechen");
}
inline QString Abgebrochen() {
    return QStringLiteral("PDF-Erzeugung abgebrochen; es wurde nichts geschrieben.");
}
inline QString OrdnerOeffnen() {
    return QStringLiteral("Ordner öffnen");
}
inline QString NichtWieVorgesehen(int count) {
    return QStringLiteral("Die PDF-Datei wurde erstellt, aber nicht alles steht darin wie vorgesehen "
                          "(%1 Warnung(en), siehe Details).")
        .arg(count);
}
inline QString Warnungen(int count) {
    return QStringLiteral("%1 Warnung(en)").arg(count);
}
inline QString PasstNicht(int fits, int length) {
    return QStringLiteral("Zu lang für das Deckblatt: es passen %1 von %2 Zeichen.").arg(fits).arg(length);
}

} // namespace app::messages
