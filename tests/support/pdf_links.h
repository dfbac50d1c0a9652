#pragma once
// The link annotations of a PDF as readers see them: qpdf's JSON gives each page's links with
// their rectangles and destinations, pdftotext the words they lie on.
#include "tests/support/run_test_support.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace testing_run {

struct Link {
    int Seite = -1, Ziel = -1;         // 0-based page indexes
    double L = 0, B = 0, R = 0, T = 0; // PDF user space
    std::string Art;                   // of the destination: "/Fit", "/XYZ", ...
    double ZielOben = -1;              // an /XYZ destination's top; -1 for null or another kind
    std::vector<double> Zahlen;        // the destination's numbers after its kind, null as -1
};

inline QJsonObject PdfObjekt(const QJsonObject& objects, const QJsonValue& ref) {
    return objects["obj:" + ref.toString()].toObject()["value"].toObject();
}

// Every annotation, each expected to be a link, page by page in the order of each page's /Annots.
inline std::vector<Link> Links(const std::filesystem::path& pdf) {
    const QString file = QString::fromStdString(pdf.string());
    const QJsonObject root =
        QJsonDocument::fromJson(QByteArray::fromStdString(Tool("qpdf", {"--json", file}))).object();
    // Without qpdf (or with a file it cannot read) there is no JSON to index: a failure, not a
    // read past the end of an empty array.
    const QJsonArray qpdf = root["qpdf"].toArray();
    if (qpdf.size() < 2) {
        ADD_FAILURE() << "qpdf --json gave nothing for " << pdf;
        return {};
    }
    const QJsonArray pages = root["pages"].toArray();
    std::map<QString, int> index;
    for (int i = 0; i < pages.size(); ++i)
        index[pages[i].toObject()["object"].toString()] = i;
    const QJsonObject objects = qpdf[1].toObject();
    std::vector<Link> links;
    for (int i = 0; i < pages.size(); ++i)
        for (const QJsonValue a : PdfObjekt(objects, pages[i].toObject()["object"])["/Annots"].toArray()) {
            const QJsonObject value = PdfObjekt(objects, a);
            EXPECT_EQ(value["/Subtype"].toString(), "/Link");
            const QJsonArray rect = value["/Rect"].toArray();
            const QJsonArray dest = value["/Dest"].toArray();
            Link link;
            link.Seite = i;
            const QString ziel = dest[0].toString();
            link.Ziel = index.count(ziel) ? index[ziel] : -1;
            link.Art = dest[1].toString().toStdString();
            if (link.Art == "/XYZ" && dest[3].isDouble()) link.ZielOben = dest[3].toDouble();
            for (qsizetype k = 2; k < dest.size(); ++k)
                link.Zahlen.push_back(dest[k].isDouble() ? dest[k].toDouble() : -1);
            link.L = rect[0].toDouble();
            link.B = rect[1].toDouble();
            link.R = rect[2].toDouble();
            link.T = rect[3].toDouble();
            links.push_back(link);
        }
    return links;
}

struct Wort {
    double X0, Y0, X1, Y1; // from the page's top left, as pdftotext gives them
    std::string Text;
};

inline std::vector<Wort> Woerter(const std::filesystem::path& pdf, int seite) {
    const QString n = QString::number(seite + 1);
    const QString html = QString::fromStdString(
        Tool("pdftotext", {"-bbox", "-f", n, "-l", n, QString::fromStdString(pdf.string()), "-"}));
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    std::vector<Wort> woerter;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        woerter.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                           m.captured(4).toDouble(), m.captured(5).toStdString()});
    }
    return woerter;
}

// The words whose middle lies in the rectangle (PDF user space), on a page 609 points high.
inline std::string WoerterIn(const std::vector<Wort>& woerter, double l, double b, double r, double t) {
    std::string text;
    for (const Wort& w : woerter) {
        const double x = (w.X0 + w.X1) / 2, y = 609 - (w.Y0 + w.Y1) / 2;
        if (x > l && x < r && y > b && y < t) text += (text.empty() ? "" : " ") + w.Text;
    }
    return text;
}

inline std::string WoerterUnter(const std::vector<Wort>& woerter, const Link& link) {
    return WoerterIn(woerter, link.L, link.B, link.R, link.T);
}

} // namespace testing_run
