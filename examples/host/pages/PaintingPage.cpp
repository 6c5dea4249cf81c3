#include "Pages.h"

#include <ZCDrawer.h>
#include <ZImageWidget.h>

#include <QGroupBox>
#include <QLabel>
#include <QMetaEnum>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <functional>

namespace {

/// A white sheet that a function paints on.
class Canvas : public QWidget
{
public:
    using Paint = std::function<void(QPainter *, const QRect &)>;

    explicit Canvas(Paint paint) : m_paint(std::move(paint)) { setMinimumSize(60, 50); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        m_paint(&painter, rect().adjusted(12, 8, -12, -8));
    }

private:
    Paint m_paint;
};

QImage drawLandscape()
{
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
    static const QImage landscape = drawLandscape();
    auto *box = new QGroupBox(QObject::tr("Fit modes"));
    auto *grid = new QGridLayout(box);
    const QMetaEnum modes = QMetaEnum::fromType<ZImageWidget::EViewMode>();
    for (int i = 0; i < modes.keyCount(); ++i) {
        auto *view = new ZImageWidget;
        view->setFrameShape(QFrame::StyledPanel);
        view->setImage(&landscape);
        view->setViewMode(modes.value(i));
        addCaptioned(grid, i, modes.keyCount(), view, QString(modes.key(i)).remove("ViewMode"));
    }
    return box;
}

QWidget *figuresAndText()
{
    auto *box = new QGroupBox(QObject::tr("Figures and text"));
    auto *row = new QHBoxLayout(box);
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

QWidget *barcodes()
{
    // In the order of EMITipoBarCode.
    const QStringList samples = {"1234567890128", "96385074", "036000291452",    "ITEM-1042", "Item 1042",
                                 "20481024",      "A40156B",  "BOrder #{C|1042", "123-4552"};
    auto *box = new QGroupBox(QObject::tr("Barcodes"));
    auto *grid = new QGridLayout(box);
    for (int kind = 0; kind < samples.size(); ++kind) {
        const auto paint = [kind, data = samples[kind]](QPainter *painter, const QRect &rect) {
            ZCDrawer::DrawBarCode(painter, EMITipoBarCode(kind), 100, data, rect);
        };
        addCaptioned(grid, kind, 3, new Canvas(paint), ZCBarCode::GetDescripcionTipo(kind) + ": " + samples[kind]);
    }
    return box;
}

} // namespace

QWidget *createPaintingPage()
{
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->addWidget(fitModes(), 4);
    column->addWidget(figuresAndText(), 3);
    column->addWidget(barcodes(), 7);
    return page;
}
