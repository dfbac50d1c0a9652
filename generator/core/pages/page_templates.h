#pragma once
// The six page templates of the documentation: cover, network overview, node, central module,
// LSN bus module and bus element page. Each is a page 937 x 609 template pixels with one layout
// panel at 0,0 covering it, on which the labels, texts, rectangles, ellipses and images sit in
// template order. The fillers change texts and pictures by object name (template_objects.h),
// then print the page.
#include "generator/core/pages/template_objects.h"
#include "pdf/labels.h"
#include "pdf/report_image.h"
#include "pdf/report_page.h"
#include "pdf/shapes.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace core {

enum class TemplateKind { Rect, Ellipse, Image, Label, Text };

// One object of a template as the design view draws it. Rect is relative to the page (the
// layout panel sits at 0,0). Font fields apply to labels and texts; Text is a label's caption or
// a text's lines joined with CR LF (Windows-1252).
struct TemplateObject {
    TemplateKind Kind = TemplateKind::Rect;
    std::string Name;
    pdf::TRect Rect;
    float FontSize = 0;
    bool FontBold = false;
    pdf::TColor FontColor = pdf::clBlack;
    std::string Text;
    bool FixedText = false; // a label whose text belongs to the template (the language file may replace it)
    const pdf::TPRItem* Item = nullptr;
};

class PageTemplates {
public:
    // Fixed pictures are read from the program folder ("Bilder\Vorlage_Geraet.bmp",
    // "Module\Vorlage_Modul.bmp", "Module\Vorlage_Busstruktur.bmp"); one that is missing or does
    // not load leaves its image empty.
    explicit PageTemplates(const std::filesystem::path& programDir);
    ~PageTemplates();
    PageTemplates(const PageTemplates&) = delete;
    PageTemplates& operator=(const PageTemplates&) = delete;

    // In document order: "PRPage4", "PRPage6", "PRPage5", "PRPage1", "PRPage3", "PRPage2".
    static const std::vector<std::string>& PageNames();
    // The designer tab of a page: "Deckblatt", "Netzwerk", "Knoten", "Z.Module", "LSN Busmodul",
    // "PDF Busseite".
    static std::string TabCaption(std::string_view pageName);

    // Each lookup throws std::invalid_argument naming what was asked for when there is no such
    // object of that kind.
    pdf::TPRPage& Page(std::string_view name) const;
    pdf::TPRLabel& Label(std::string_view name) const;
    pdf::TPRText& Text(std::string_view name) const;
    pdf::TPRImage& Image(std::string_view name) const;
    pdf::TPRRect& Rect(std::string_view name) const;
    pdf::TPREllipse& Ellipse(std::string_view name) const;

    pdf::TPRPage& Deckblatt() const { return Page(VorlagenSeiten::Deckblatt); }
    pdf::TPRPage& Netzwerk() const { return Page(VorlagenSeiten::Netzwerk); }
    pdf::TPRPage& Knoten() const { return Page(VorlagenSeiten::Knoten); }
    pdf::TPRPage& Zentralmodul() const { return Page(VorlagenSeiten::Zentralmodul); }
    pdf::TPRPage& Busmodul() const { return Page(VorlagenSeiten::Busmodul); }
    pdf::TPRPage& Buselemente() const { return Page(VorlagenSeiten::Buselemente); }

    // Where an object of a template prints on its page (template pixels, y downwards): its
    // bounds moved by the panels it sits on.
    static pdf::TRect PlatzAufSeite(const pdf::TPRItem& item);

    // All objects of a page in template order, with their current texts.
    std::vector<TemplateObject> Objects(std::string_view pageName) const;
    // The labels of a page whose text is fixed by the template, in template order.
    std::vector<pdf::TPRLabel*> FixedTextLabels(std::string_view pageName) const;

private:
    struct Entry {
        TemplateKind Kind;
        pdf::TPRItem* Item;
        bool FixedText;
    };
    struct PageEntry {
        std::unique_ptr<pdf::TPRPage> Page;
        std::vector<Entry> Objects;
    };
    const PageEntry& FindPage(std::string_view name) const;
    const Entry& FindObject(std::string_view name, TemplateKind kind, const char* what) const;

    std::vector<PageEntry> pages;
    std::map<std::string, Entry, std::less<>> objects;
};

} // namespace core
