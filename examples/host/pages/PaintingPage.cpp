/*
 * Stacks three groups of painted samples in a column: one image in several fit modes, figures with
 * a rich text, and barcodes. The figures, text and barcodes are drawn by ZCDrawer calls that need
 * a painter and a rectangle, so each call is wrapped in a function that a Canvas keeps and runs at
 * every repaint. The fit modes use ZImageWidget instead, and all its views point to one shared
 * image. addCaptioned() arranges the fit modes and the barcodes in grids.
 */
#include "Pages.h"

#include <ZCDrawer.h>
#include <ZImageWidget.h>

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <functional>
#include <iterator>

namespace {

/// Room for a sample to show; the page scrolls rather than squeeze one below it.
constexpr QSize LeastSampleSize(60, 50);

/// A white sheet that a function paints on.
class Canvas : public QWidget
{
public:
    using Paint = std::function<void(QPainter *, const QRect &)>;

    explicit Canvas(Paint paint) : m_paint(std::move(paint)) { setMinimumSize(LeastSampleSize); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        // The margins keep the drawing off the sheet's edges; a sheet of the least size, 60 by 50,
        // leaves 36 by 34 to paint in.
        m_paint(&painter, rect().adjusted(12, 8, -12, -8));
    }

private:
    // Runs long after the function that made it has returned, so whatever it needs must be
    // captured by value.
    Paint m_paint;
};

QImage drawLandscape()
{
    // At 72 wide the image is broader than a view of the least size, so the modes that shrink have
    // something to do there.
    QImage image(72, 48, QImage::Format_RGB32);
    image.fill(QColor(0xbfe0f7));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xf5b82e));
    painter.drawEllipse(48, 6, 16, 16);
    painter.setBrush(QColor(0x2e8b57));
    painter.drawPolygon(QPolygon({{0, 48}, {22, 16}, {38, 36}, {48, 27}, {72, 48}}));
    return image;
}

// Each index takes two rows, widget above caption: index 4 in 3 columns goes to row 2, column 1,
// with its caption in row 3. Only the widget's row is stretched, so captions keep their own
// height.
void addCaptioned(QGridLayout *grid, int index, int columns, QWidget *widget, const QString &caption)
{
    const int row = 2 * (index / columns);
    grid->addWidget(widget, row, index % columns);
    grid->addWidget(new QLabel(caption), row + 1, index % columns, Qt::AlignHCenter);
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(index % columns, 1);
}

QWidget *fitModes()
{
    // setImage() is given a pointer, so the image must outlive the views; a static one lasts
    // beyond this function.
    static const QImage landscape = drawLandscape();
    const std::pair<ZImageWidget::EViewMode, QString> modes[] = {
        {ZImageWidget::ViewModeOriginalCenter, QObject::tr("Centred")},
        {ZImageWidget::ViewModeStrechShrink, QObject::tr("Stretched")},
        {ZImageWidget::ViewModeProportionalNotStrech, QObject::tr("Shrunk to fit")},
        {ZImageWidget::ViewModeProportional, QObject::tr("Scaled to fit")},
        {ZImageWidget::ViewModeTile, QObject::tr("Tiled")},
        {ZImageWidget::ViewModeOriginalLeftTop, QObject::tr("Top left")}};
    auto *box = new QGroupBox(QObject::tr("Fit modes"));
    auto *grid = new QGridLayout(box);
    for (int i = 0; i < int(std::size(modes)); ++i) {
        auto *view = new ZImageWidget;
        view->setFrameShape(QFrame::StyledPanel);
        view->setMinimumSize(LeastSampleSize);
        view->setImage(&landscape);
        view->setViewMode(modes[i].first);
        // With as many columns as modes, index / columns is 0 throughout and the views stand in
        // one row.
        addCaptioned(grid, i, int(std::size(modes)), view, modes[i].second);
    }
    return box;
}

QWidget *figuresAndText()
{
    auto *box = new QGroupBox(QObject::tr("Figures and text"));
    auto *row = new QHBoxLayout(box);
    // Steps through the enumerators by number, so every value from the first to the last is drawn
    // as a figure. The lambda copies kind, which changes with each turn.
    for (int kind = FiguraLineaHorizontal; kind <= FiguraElipse; ++kind) {
        const auto paint = [kind](QPainter *painter, const QRect &rect) {
            painter->setRenderHint(QPainter::Antialiasing);
            ZCDrawer::DrawFigura(painter, ETipoDeFigura(kind), rect, QColor(0x1f6fc5), QColor(0xdcebfa), 2);
        };
        row->addWidget(new Canvas(paint), 1);
    }
    const auto paintText = [](QPainter *painter, const QRect &rect) {
        ZCDrawer::DrawTextDocument(
            painter, QObject::tr("<b>Rich text</b> wraps in its <i style='color:#1f6fc5'>rectangle</i>."), rect);
    };
    row->addWidget(new Canvas(paintText), 2);
    return box;
}

// What the encoder reads and what the caption shows are kept apart because they can differ.
struct BarcodeSample
{
    EMITipoBarCode kind;
    QString name;
    QString data; ///< As the encoder reads it, with its code-set marks.
    QString shown;
};

QWidget *barcodes()
{
    // The EAN and UPC numbers include their check digit: for 9638507 the weighted sum is
    // 27+6+9+8+15+0+21 = 86, and 4 more reaches 90. Interleaved 2 of 5 encodes digits in pairs, so
    // its data has an even length. Only Code 128 shows a text other than its data: the leading B
    // and the {C| are left out of the caption.
    const BarcodeSample samples[] = {{BarCodeEan13, "EAN-13", "1234567890128", "1234567890128"},
                                     {BarCodeEan8, "EAN-8", "96385074", "96385074"},
                                     {BarCodeUPC, "UPC-A", "036000291452", "036000291452"},
                                     {BarCodeCode39, "Code 39", "ITEM-1042", "ITEM-1042"},
                                     {BarCodeCode39Ext, QObject::tr("Code 39 extended"), "Item 1042", "Item 1042"},
                                     {BarCodeInterleaved25, QObject::tr("Interleaved 2 of 5"), "20481024", "20481024"},
                                     {BarCodeCodabar, "Codabar", "A40156B", "A40156B"},
                                     {BarCodeCode128, "Code 128", "BOrder #{C|1042", "Order #1042"},
                                     {BarCodeCode11, "Code 11", "123-4552", "123-4552"}};
    auto *box = new QGroupBox(QObject::tr("Barcodes"));
    auto *grid = new QGridLayout(box);
    for (int i = 0; i < int(std::size(samples)); ++i) {
        const BarcodeSample &sample = samples[i];
        // Copies kind and data out of the sample, since the array is local and gone by the time
        // the canvas paints.
        const auto paint = [kind = sample.kind, data = sample.data](QPainter *painter, const QRect &rect) {
            ZCDrawer::DrawBarCode(painter, kind, 100, data, rect);
        };
        addCaptioned(grid, i, 3, new Canvas(paint), sample.name + ": " + sample.shown);
    }
    return box;
}

} // namespace

QWidget *createPaintingPage()
{
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    // The stretch factors share the height 4 : 3 : 7, so the barcodes, with three rows of
    // canvases, get half of what is shared out.
    column->addWidget(fitModes(), 4);
    column->addWidget(figuresAndText(), 3);
    column->addWidget(barcodes(), 7);
    return page;
}
