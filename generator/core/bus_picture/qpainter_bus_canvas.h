#pragma once
// The bus picture on an off-screen QImage: lines without anti-aliasing as a bitmap canvas
// draws them, texts placed by their top left corner.
#include "generator/core/bus_picture/bus_canvas.h"
#include "generator/core/bus_picture/bus_text_metric.h"

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <memory>
#include <unordered_map>

namespace core {

class QPainterBusCanvas : public BusCanvas {
public:
    // Needs a QGuiApplication for the fonts. `breiten`: the run's text widths (see BusTextMetrik).
    explicit QPainterBusCanvas(int breite = 889, int hoehe = 521, BusBreitenTabelle* breiten = nullptr);
    ~QPainterBusCanvas() override;

    void Fuellen() override;
    void SetStift(BusStift stift) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void SetSchrift(BusSchrift schrift) override;
    void SetFarbe(BusFarbe farbe) override;
    void TextOut(int x, int y, const std::string& text) override;
    int TextBreite(const std::string& text) override;
    void Zeichnen(int x, int y, const QImage& bild) override;
    void AufSeite(BusBildSeite& seite) override { seite.BildDrucken(Bild()); }
    // The picture as drawn so far, handed over as AufSeite hands it.
    QImage Bild();

private:
    void Anwenden();
    // The picture in a format the paint engine copies without converting.
    const QImage& Gezeichnet(const QImage& zeichnung);

    BusTextMetrik metrik;
    QImage bild;
    std::unordered_map<qint64, QImage> gezeichnet; // by the cache key of the picture drawn
    std::unique_ptr<QPainter> painter;
    BusStift stift = BusStift::Durchgezogen;
    BusSchrift schrift = BusSchrift::Normal12;
    BusFarbe farbe = BusFarbe::Schwarz;
    QPoint position;
};

} // namespace core
