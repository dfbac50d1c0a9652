#pragma once
// Every text of the window that is not one of the language file's 190 entries: the texts that came
// after those entries were fixed. They are German only, since the language file's order is what
// translators rely on, so it does not grow. A window file writes no German text inline: it takes
// an entry of the language file (LanguageTexts) or one of these.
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

// The earlier export of the Änderungsnachweis.
inline QString VergleichenMitFrueheremExport() {
    return QStringLiteral("Vergleichen mit früherem Export");
}
inline QString VergleichenStatus() {
    return QStringLiteral(
        "Einen früheren Export derselben Anlage wählen: das PDF beginnt dann mit einem Änderungsnachweis");
}
inline QString FruehererExportUnlesbar() {
    return QStringLiteral("Der frühere Export kann nicht gelesen werden.");
}
inline QString VergleichGewaehlt(const QString& exportName) {
    return QStringLiteral("Vergleich mit %1: das nächste PDF beginnt mit dem Änderungsnachweis")
        .arg(exportName);
}
// The "Kundendaten" area's line; the export's date follows.
inline QString VergleichMit(const QString& exportName) {
    return QStringLiteral("Vergleich mit früherem Export: ") + exportName;
}
inline QString NichtVergleichen() {
    return QStringLiteral("Nicht vergleichen");
}
inline QString NichtVergleichenHinweis() {
    return QStringLiteral("Den früheren Export verwerfen: kein Änderungsnachweis im PDF");
}

// The lists of the Datei menu, written as CSV without a PDF.
inline QString CsvFilter() {
    return QStringLiteral("CSV-Datei (*.csv)");
}
inline QString FrageErsetzen(const QString& file) {
    return QStringLiteral("%1 ersetzen?").arg(file);
}
inline QString ListeGeschrieben(const QString& list, const QString& file) {
    return QStringLiteral("%1 geschrieben: %2").arg(list, file);
}
inline QString MelderlisteExportieren() {
    return QStringLiteral("Melderliste exportieren");
}
inline QString MelderlisteFehler() {
    return QStringLiteral("Fehler beim Schreiben der Melderliste!");
}
inline QString MelderlisteStatus() {
    return QStringLiteral("Die Melderliste des Exports als CSV-Datei für eine Tabellenkalkulation");
}
inline QString PruefplanExportieren() {
    return QStringLiteral("Prüfplan exportieren");
}
inline QString PruefplanFehler() {
    return QStringLiteral("Fehler beim Schreiben des Prüfplans!");
}
inline QString PruefplanStatus() {
    return QStringLiteral("Der Prüfplan der vier Inspektionen als CSV-Datei für eine Tabellenkalkulation");
}
inline QString LaufkartenExportieren() {
    return QStringLiteral("Laufkarten-Daten exportieren");
}
inline QString LaufkartenFehler() {
    return QStringLiteral("Fehler beim Schreiben der Laufkarten-Daten!");
}
inline QString LaufkartenStatus() {
    return QStringLiteral(
        "Die Daten der Laufkarten, eine Zeile je Meldergruppe, als CSV-Datei für eine Tabellenkalkulation");
}
// A menu command that asks before it acts.
inline QString MitNachfrage(const QString& command) {
    return command + QStringLiteral("…");
}

// What the output rule names in its refusals (UTF-8, as the core's messages are).
inline constexpr const char* kPdfAusgabe = "PDF-Ausgabe";
inline constexpr const char* kMelderliste = "Melderliste";
inline constexpr const char* kPruefplan = "Prüfplan";
inline constexpr const char* kLaufkartenDaten = "Laufkarten-Daten";
inline constexpr const char* kDieExportdatei = "die Exportdatei";
inline constexpr const char* kDerFruehereExport = "der frühere Export";

// The status line after a run: the findings and what stands otherwise than asked for.
inline QString StatusZusatz() {
    return QStringLiteral(" \u2013 ");
}
inline QString HinweiseInDerUebersicht(qsizetype count) {
    return QStringLiteral("%1 Hinweis(e) in der Meldergruppen\u00FCbersicht").arg(count);
}

inline QString Zusaetze() {
    return QStringLiteral("Zusätze");
}
inline QString HilfeKnopf() {
    return QStringLiteral("?");
}

// A second Velmora on the same program folder.
inline QString Programmname() {
    return QStringLiteral("Velmora");
}
inline QString LaeuftBereits() {
    return QStringLiteral("Velmora läuft bereits mit diesem Programmordner. Zwei Fenster würden "
                          "einander die gespeicherten Deckblattangaben überschreiben; bitte das "
                          "laufende Velmora verwenden.");
}
inline QString Sperrdatei(const QString& file, qint64 pid, const QString& host) {
    return QStringLiteral("Sperrdatei %1 von Prozess %2 auf %3. Läuft dort kein Velmora mehr, kann "
                          "die Datei gelöscht werden.")
        .arg(file)
        .arg(pid)
        .arg(host.isEmpty() ? QStringLiteral("diesem Rechner") : host);
}

} // namespace app::messages
