/*
 * Paints one named page of the templates into a widget of any size. paintEvent fits a page of
 * fixed size into the widget and goes through the page's objects in their order, so later ones lie
 * over earlier ones; the kind decides between a plain shape, DrawImage and DrawText. Small helpers
 * turn the PDF side's colours, rectangles and pen styles into Qt's. What only the underlying item
 * knows, such as line width or picture, is reached by dynamic_cast, with a fallback when the item
 * is of another type.
 */
#include "generator/app/template_view.h"

#include "generator/core/pages/page_templates.h"
#include "platform/cp1252.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegularExpression>
#include <algorithm>

namespace app {

namespace {

constexpr int kPageWidth = 937;
constexpr int kPageHeight = 609;

// The lowest byte is red and the third is blue: 0x0000FF gives pure red, 0xFF0000 pure blue.
QColor ToQColor(pdf::TColor color) {
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

QRect ToQRect(const pdf::TRect& r) {
    return QRect(r.Left, r.Top, r.Width(), r.Height());
}

Qt::PenStyle ToPenStyle(pdf::TPenStyle style) {
    switch (style) {
    case pdf::TPenStyle::psDash:
        return Qt::DashLine;
    case pdf::TPenStyle::psDot:
        return Qt::DotLine;
    case pdf::TPenStyle::psDashDot:
        return Qt::DashDotLine;
    case pdf::TPenStyle::psDashDotDot:
        return Qt::DashDotDotLine;
    case pdf::TPenStyle::psClear:
        return Qt::NoPen;
    default:
        return Qt::SolidLine;
    }
}

// An object without a shape item gets a plain black pen. clNone asks for no outline and is handled
// before ToQColor, which knows only colour bytes.
QPen ShapePen(const core::TemplateObject& object) {
    const auto* shape = dynamic_cast<const pdf::TPRShape*>(object.Item);
    if (!shape) return QPen(Qt::black);
    if (shape->LineColor() == pdf::clNone) return QPen(Qt::NoPen);
    QPen pen(ToQColor(shape->LineColor()));
    pen.setWidthF(std::max(1.0f, shape->LineWidth()));
    pen.setStyle(ToPenStyle(shape->LineStyle()));
    return pen;
}

QFont ObjectFont(const core::TemplateObject& object) {
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    // The document prints a template pixel as a PDF point, fonts included: a point is a pixel here
    // too, not the designer's 4/3, so the view shows the page as it prints.
    font.setPixelSize(std::max(1, static_cast<int>(object.FontSize + 0.5)));
    font.setBold(object.FontBold);
    return font;
}

void DrawImage(QPainter& painter, const core::TemplateObject& object) {
    const QRect rect = ToQRect(object.Rect);
    const auto* image = dynamic_cast<const pdf::TPRImage*>(object.Item);
    // Without a picture to show, a dashed box with both diagonals marks the place.
    if (!image || image->Picture().isNull()) {
        painter.setPen(QPen(QColor(170, 170, 170), 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        // A one-pixel outline reaches one pixel beyond the rectangle's width and height, hence the
        // -1: a box 100 wide at 0 ends in column 99.
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
        painter.drawLine(rect.topLeft(), rect.bottomRight());
        painter.drawLine(rect.topRight(), rect.bottomLeft());
        return;
    }
    // The clip cuts an unstretched picture that is larger than its frame; restore lifts it again
    // for the objects that follow.
    painter.save();
    painter.setClipRect(rect);
    if (image->Stretch())
        painter.drawImage(rect, image->Picture());
    else
        painter.drawImage(rect.topLeft(), image->Picture());
    painter.restore();
}

void DrawText(QPainter& painter, const core::TemplateObject& object) {
    painter.setFont(ObjectFont(object));
    // Grey marks a text the run fills, but only where its template colour is black; another colour
    // is kept.
    painter.setPen(object.FixedText || object.FontColor != pdf::clBlack ? ToQColor(object.FontColor)
                                                                        : QColor(120, 120, 120));
    const QRect rect = ToQRect(object.Rect);
    const QString text = platform::FromCp1252(object.Text);
    // A label is drawn in one piece and without a clip. drawText at a point expects the baseline,
    // so the ascent is added to bring the top of the letters to the top of the rectangle.
    if (object.Kind == core::TemplateKind::Label) {
        painter.drawText(rect.topLeft() + QPoint(0, painter.fontMetrics().ascent()), text);
        return;
    }
    const auto* item = dynamic_cast<const pdf::TPRText*>(object.Item);
    const double leading = item ? item->Leading() : object.FontSize;
    // "\r\n" stands first in the pattern, so that such a pair counts as one break and not as two.
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    painter.save();
    painter.setClipRect(rect);
    double baseline = rect.top() + painter.fontMetrics().ascent();
    for (const QString& line : lines) {
        if (item && item->WordWrap()) {
            painter.drawText(QRectF(rect.left(), baseline - painter.fontMetrics().ascent(), rect.width(),
                                    rect.bottom() - baseline),
                             Qt::TextWordWrap, line);
            break;
        }
        painter.drawText(QPointF(rect.left(), baseline), line);
        // Lines follow at the item's leading, not the font's own spacing: with a top of 100, an
        // ascent of 11 and a leading of 12 the baselines are 111, 123 and 135.
        baseline += leading;
    }
    painter.restore();
}

} // namespace

// Only a reference to the templates is kept and read again at each paint, so they must outlive the
// widget.
TemplateView::TemplateView(const core::PageTemplates& templates, std::string pageName, QWidget* parent)
    : QWidget(parent), templates(templates), pageName(std::move(pageName)) {
    // The parameter of the same name has been moved from by now; this-> reaches the member.
    setObjectName(QString::fromStdString("Design_" + this->pageName));
}

QSize TemplateView::sizeHint() const {
    return QSize(kPageWidth, kPageHeight);
}

void TemplateView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The smaller ratio lets the whole page fit. A widget of 1874 by 609 gives min(2, 1) = 1, and
    // dx = (1874 - 937) / 2 = 468.5 centres the page.
    const double scale = std::min(width() / double(kPageWidth), height() / double(kPageHeight));
    const double dx = (width() - kPageWidth * scale) / 2;
    const double dy = (height() - kPageHeight * scale) / 2;
    // The shift comes before the scaling because dx and dy are widget pixels; the other way round
    // they would be scaled too.
    painter.translate(dx, dy);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(QRect(0, 0, kPageWidth, kPageHeight), Qt::white);
    painter.setPen(QPen(QColor(200, 200, 200), 1, Qt::DotLine));
    painter.drawRect(QRect(32, 32, kPageWidth - 64, kPageHeight - 64)); // the page margins

    for (const core::TemplateObject& object : templates.Objects(pageName)) {
        switch (object.Kind) {
        case core::TemplateKind::Rect:
            painter.setPen(ShapePen(object));
            // Shapes are outlines only, so objects drawn earlier stay visible inside them.
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(ToQRect(object.Rect).adjusted(0, 0, -1, -1));
            break;
        case core::TemplateKind::Ellipse:
            painter.setPen(ShapePen(object));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(ToQRect(object.Rect).adjusted(0, 0, -1, -1));
            break;
        case core::TemplateKind::Image:
            DrawImage(painter, object);
            break;
        case core::TemplateKind::Label:
        case core::TemplateKind::Text:
            DrawText(painter, object);
            break;
        }
    }
}

} // namespace app
