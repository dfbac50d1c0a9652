#pragma once
// Shared by the bus picture tests: a program folder with layouts, pictures and a position list
// made by the test, an export of bus elements, and a canvas that records what is drawn.
#include "generator/core/bus_picture/bus_canvas.h"
#include "generator/core/bus_picture/bus_picture.h"
#include "generator/core/model/model.h"
#include "platform/line_list.h"
#include "tests/support/program_folder.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace bustest {

// Fonts need a QGuiApplication; one for the whole test program.
inline QGuiApplication& App() {
    static int argc = 1;
    static char name[] = "bus_test";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    return app;
}

enum class Art { Linie, Text, Bild, Fuellen };

// One drawing call. Lines: (x1, y1) -> (x2, y2) with the pen; texts and pictures: at (x1, y1),
// pictures with their size in x2, y2.
struct Aufruf {
    Art art = Art::Fuellen;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    core::BusStift stift = core::BusStift::Durchgezogen;
    std::string text;
    core::BusSchrift schrift = core::BusSchrift::Normal12;
    core::BusFarbe farbe = core::BusFarbe::Schwarz;
    bool operator==(const Aufruf&) const = default;
};

inline Aufruf Linie(int x1, int y1, int x2, int y2, core::BusStift stift) {
    return {Art::Linie, x1, y1, x2, y2, stift, {}, {}, {}};
}
inline Aufruf Text(int x, int y, std::string text, core::BusSchrift schrift, core::BusFarbe farbe) {
    return {Art::Text, x, y, 0, 0, {}, std::move(text), schrift, farbe};
}
inline Aufruf Bild(int x, int y, int w, int h) {
    return {Art::Bild, x, y, w, h, {}, {}, {}, {}};
}
inline Aufruf Fuellen() {
    return {};
}

inline void PrintTo(const Aufruf& a, std::ostream* os) {
    switch (a.art) {
    case Art::Linie:
        *os << "Linie(" << a.x1 << "," << a.y1 << " -> " << a.x2 << "," << a.y2
            << (a.stift == core::BusStift::Gepunktet ? " dotted)" : " solid)");
        break;
    case Art::Text:
        *os << "Text(" << a.x1 << "," << a.y1 << " \"" << a.text << "\" font " << static_cast<int>(a.schrift)
            << (a.farbe == core::BusFarbe::Gruen ? " green)" : " black)");
        break;
    case Art::Bild:
        *os << "Bild(" << a.x1 << "," << a.y1 << " " << a.x2 << "x" << a.y2 << ")";
        break;
    case Art::Fuellen:
        *os << "Fuellen()";
        break;
    }
}

// Records the drawing calls page by page. Text widths: 6 pixels a character in regular 12,
// 7 in the bold fonts.
class Aufzeichnung : public core::BusCanvas, public core::BusSeitenDrucker {
public:
    std::vector<std::vector<Aufruf>> seiten; // finished pages
    std::vector<Aufruf> aktuell;

    void Fuellen() override { aktuell.push_back(bustest::Fuellen()); }
    void SetStift(core::BusStift s) override { stift = s; }
    void MoveTo(int x, int y) override { px = x, py = y; }
    void LineTo(int x, int y) override {
        aktuell.push_back(bustest::Linie(px, py, x, y, stift));
        px = x, py = y;
    }
    void SetSchrift(core::BusSchrift s) override { schrift = s; }
    void SetFarbe(core::BusFarbe f) override { farbe = f; }
    void TextOut(int x, int y, const std::string& text) override {
        aktuell.push_back(bustest::Text(x, y, text, schrift, farbe));
    }
    int TextBreite(const std::string& text) override {
        return static_cast<int>(text.size()) * (schrift == core::BusSchrift::Normal12 ? 6 : 7);
    }
    void Zeichnen(int x, int y, const QImage& bild) override {
        aktuell.push_back(bustest::Bild(x, y, bild.width(), bild.height()));
    }
    void AufSeite(core::BusBildSeite& seite) override {
        seite.BildDrucken(QImage(1, 1, QImage::Format_RGB32));
    }
    void SeiteDrucken(core::BusCanvas&) override {
        seiten.push_back(aktuell);
        aktuell.clear();
    }

    static std::vector<Aufruf> Alle(const std::vector<Aufruf>& seite, Art art) {
        std::vector<Aufruf> result;
        for (const auto& a : seite)
            if (a.art == art) result.push_back(a);
        return result;
    }
    static std::vector<Aufruf> Texte(const std::vector<Aufruf>& seite) { return Alle(seite, Art::Text); }
    // Element pictures only (the terminal is 40 wide, elements are 30 wide).
    static std::vector<Aufruf> Elemente(const std::vector<Aufruf>& seite) {
        std::vector<Aufruf> result;
        for (const auto& b : Alle(seite, Art::Bild))
            if (b.x2 == 30) result.push_back(b);
        return result;
    }

private:
    core::BusStift stift = core::BusStift::Durchgezogen;
    core::BusSchrift schrift = core::BusSchrift::Normal12;
    core::BusFarbe farbe = core::BusFarbe::Schwarz;
    int px = 0, py = 0;
};

// Keeps every finished page of a bitmap canvas as its picture; conversion (may be null) is what
// becomes of each picture before it is kept.
class BildSammler : public core::BusSeitenDrucker, public core::BusBildSeite {
public:
    explicit BildSammler(QImage (*umwandeln)(const QImage&) = nullptr) : umwandeln(umwandeln) {}
    std::vector<QImage> bilder;
    void SeiteDrucken(core::BusCanvas& canvas) override { canvas.AufSeite(*this); }
    void BildDrucken(const QImage& bild) override { bilder.push_back(umwandeln ? umwandeln(bild) : bild); }
    void InhaltDrucken(const pdf::PdfContent&) override { ADD_FAILURE() << "content from a bitmap canvas"; }

private:
    QImage (*umwandeln)(const QImage&);
};

// Passes every call on to a real canvas and records it as Aufzeichnung does, with the widths
// that canvas measures; finished pages go on to a printer when one is given.
class Mitschnitt : public Aufzeichnung {
public:
    explicit Mitschnitt(core::BusCanvas& ziel, core::BusSeitenDrucker* weiter = nullptr)
        : ziel(ziel), weiter(weiter) {}

    void Fuellen() override { Aufzeichnung::Fuellen(), ziel.Fuellen(); }
    void SetStift(core::BusStift s) override { Aufzeichnung::SetStift(s), ziel.SetStift(s); }
    void MoveTo(int x, int y) override { Aufzeichnung::MoveTo(x, y), ziel.MoveTo(x, y); }
    void LineTo(int x, int y) override { Aufzeichnung::LineTo(x, y), ziel.LineTo(x, y); }
    void SetSchrift(core::BusSchrift s) override { Aufzeichnung::SetSchrift(s), ziel.SetSchrift(s); }
    void SetFarbe(core::BusFarbe f) override { Aufzeichnung::SetFarbe(f), ziel.SetFarbe(f); }
    void TextOut(int x, int y, const std::string& text) override {
        Aufzeichnung::TextOut(x, y, text);
        ziel.TextOut(x, y, text);
    }
    int TextBreite(const std::string& text) override { return ziel.TextBreite(text); }
    void Zeichnen(int x, int y, const QImage& bild) override {
        Aufzeichnung::Zeichnen(x, y, bild);
        ziel.Zeichnen(x, y, bild);
    }
    void AufSeite(core::BusBildSeite& seite) override { ziel.AufSeite(seite); }
    void SeiteDrucken(core::BusCanvas& canvas) override {
        Aufzeichnung::SeiteDrucken(canvas);
        if (weiter) weiter->SeiteDrucken(canvas);
    }

private:
    core::BusCanvas& ziel;
    core::BusSeitenDrucker* weiter;
};

// A program folder of the bus tests in a scratch folder of its own: the LSN folder, and what a
// test writes into it, the usual set (Standard) or its own files.
class Programmordner {
public:
    Programmordner() { std::filesystem::create_directories(Pfad() / "LSN"); }
    std::filesystem::path Pfad() const { return dir.Path(); }

    void Datei(const std::string& name, const std::vector<std::string>& zeilen) const {
        testing_support::Lines(Pfad() / name, zeilen);
    }
    void Entfernen(const std::string& name) const { std::filesystem::remove(Pfad() / name); }
    // A picture of the given size, one colour.
    void Bitmap(const std::string& name, int w, int h, QColor farbe = QColor(90, 90, 200)) const {
        testing_support::Picture(Pfad() / "LSN" / name, w, h, farbe, testing_support::PictureLook::Filled);
    }
    void Layout(const std::string& name, const testing_support::LayoutParts& angabe) const {
        testing_support::Layout(Pfad() / "LSN" / name, angabe);
    }
    void Positionen() const { testing_support::WriteBusPositions(Pfad()); }
    void Standard() const { testing_support::WriteBusFolder(Pfad()); }

private:
    testing_support::ScratchDir dir;
};

struct Port {
    std::string port, si, sub, label;
};

// Builds the export lines of bus elements and their entries in a bus's element table.
class Bus {
public:
    explicit Bus(core::Installation& in) : in(in) { in.ExportZeilen.push_back("<EXPORT>"); }

    // The table as BusLesen would have read it.
    const core::BusElementTabelle& Elemente() const { return elemente; }

    // An element; returns its index k. `innen` elements are added inside it afterwards with
    // Oeffnen/Schliessen.
    int Element(const std::string& typ, const std::string& si, const std::string& label, int anschluss = 1,
                const std::string& sub = "", const std::vector<Port>& ports = {}) {
        const int k = Oeffnen(typ, si, label, anschluss, sub);
        for (const auto& p : ports) {
            Zeile("  <INPUT id=\"" + p.port + "\">");
            Zeile("    <port>" + p.port + "</port>");
            Zeile("    <siNumber>" + p.si + "</siNumber>");
            Zeile("    <subNumber>" + p.sub + "</subNumber>");
            Zeile("    <label>" + p.label + "</label>");
            Zeile("  </INPUT>");
        }
        Schliessen(k);
        return k;
    }
    int Oeffnen(const std::string& typ, const std::string& si, const std::string& label, int anschluss = 1,
                const std::string& sub = "") {
        const int k = ++anzahl;
        auto& e = elemente[k];
        e.Name = typ;
        e.Anschluss = anschluss;
        e.Start = Zeile("<" + typ + " id=\"" + std::to_string(k) + "\">");
        Zeile("  <siNumber>" + si + "</siNumber>");
        Zeile("  <subNumber>" + sub + "</subNumber>");
        Zeile("  <label>" + label + "</label>");
        return k;
    }
    void Schliessen(int k) { elemente[k].Ende = Zeile("</" + elemente[k].Name + ">"); }

private:
    int Zeile(const std::string& text) {
        in.ExportZeilen.push_back(text);
        return in.ExportZeilen.Count() - 1;
    }
    core::Installation& in;
    core::BusElementTabelle elemente{};
    int anzahl = 0;
};

} // namespace bustest
