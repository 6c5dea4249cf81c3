/*
 * Paints text, figures, barcodes and pictures through static calls that keep no state of their
 * own; what can carry over between them is the painter's state. Pictures take two steps: one
 * function scales them to the rectangle and another places and crops them, while the modes that do
 * not scale use the original pixels. The high-resolution path takes sizes in device-independent
 * pixels, multiplies them by the application's pixel ratio to get real pixels, and stores that
 * ratio in the picture so that it is drawn at the intended size.
 */
#include "ZCDrawer.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QTextDocument>

namespace {

constexpr qreal CornerRoundness = 25;
constexpr qreal HighDpiRatio = 2;

/// Narrows the painter's clip while it lives; does nothing without a rectangle.
class ClipScope
{
public:
    // Without a clip the painter is not saved either, so a pen or brush set during the scope
    // outlives it; with one, restore() undoes those too.
    ClipScope(QPainter *painter, const QRectF *clip) : m_painter(clip ? painter : nullptr)
    {
        if (m_painter) {
            m_painter->save();
            m_painter->setClipRect(*clip, Qt::IntersectClip);
        }
    }
    ~ClipScope()
    {
        if (m_painter)
            m_painter->restore();
    }
    Q_DISABLE_COPY(ClipScope)

private:
    QPainter *m_painter;
};

// Needs a live QGuiApplication. Qt reports the highest ratio among the screens here, which need
// not be that of the device being painted.
qreal applicationRatio()
{
    return qGuiApp->devicePixelRatio();
}

template <typename Picture>
void scaleHdpi(const Picture &source, Picture &result, const QSize &size, Qt::AspectRatioMode aspect, bool neverEnlarge)
{
    // At a ratio of 2, a size of 100x50 becomes a target of 200x100 pixels. With neverEnlarge, a
    // 150x150 source lowers that to 150x100, and keeping the aspect ratio then yields 100x100
    // pixels, drawn as 50x50 units. Source and result may be one object; if it already has the
    // target size, only its ratio is set.
    const qreal ratio = applicationRatio();
    QSize target = size * ratio;
    if (neverEnlarge)
        target = target.boundedTo(source.size());
    if (source.isNull())
        result = Picture();
    else if (&source != &result || source.size() != target)
        result = source.scaled(target, aspect, Qt::SmoothTransformation);
    result.setDevicePixelRatio(ratio);
}

bool isScaling(EMIAspectoDibujoGeneric mode)
{
    return mode == AspectoEstirarEncoger || mode == AspectoProporcionalSinEstirar || mode == AspectoProporcional;
}

Qt::AspectRatioMode aspectOf(EMIAspectoDibujoGeneric mode)
{
    return mode == AspectoEstirarEncoger ? Qt::IgnoreAspectRatio : Qt::KeepAspectRatio;
}

/// The picture at the pixel size that a fit mode gives it in a rectangle.
template <typename Picture>
Picture fitted(const Picture &picture, const QRect &rect, EMIAspectoDibujoGeneric mode)
{
    if (!isScaling(mode) || picture.isNull())
        return picture;
    // In a 200x200 rectangle a 100x50 picture stays 100x50 under AspectoProporcionalSinEstirar,
    // and becomes 200x100 under AspectoProporcional.
    const QSize bounds = mode == AspectoProporcionalSinEstirar ? rect.size().boundedTo(picture.size()) : rect.size();
    return picture.scaled(bounds, aspectOf(mode), Qt::SmoothTransformation);
}

void drawImageInside(QPainter *painter, const QRect &rect, const QPoint &topLeft, const QImage &image)
{
    // The overlap is the target, and shifted back by topLeft it is the source, so the image is
    // cropped and not scaled. With a 100x100 rectangle at 0,0 and a 140x100 image placed at -20,0,
    // the source starts at 20,0 and is 100x100.
    const QRect visible = QRect(topLeft, image.size()) & rect;
    if (!visible.isEmpty())
        painter->drawImage(visible, image, visible.translated(-topLeft));
}

/// The middle of a pixmap that overflows a rectangle. QStyle cuts an overflowing pixmap too, but takes the offset
/// in device-independent pixels, which shows the wrong part of a high-resolution one.
QPixmap centrePart(const QPixmap &pixmap, const QSize &room)
{
    const qreal ratio = pixmap.devicePixelRatio();
    // The room is converted to the pixmap's own pixels: at a ratio of 2, a room of 100x100 takes
    // the 200x200 pixels that start at 50,50 in a 300x300 pixmap.
    const QSize size = (room * ratio).boundedTo(pixmap.size());
    if (qFuzzyCompare(ratio, 1) || size == pixmap.size() || size.isEmpty())
        return pixmap;
    return pixmap.copy(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, pixmap.rect()));
}

/// Places a pixmap that already has the size which the fit mode asks for.
void placePixmap(QPainter *painter, const QRect &rect, EMIAspectoDibujoGeneric mode, const QPixmap &pixmap)
{
    if (pixmap.isNull() || rect.isEmpty())
        return;
    // The top-left case needs AlignAbsolute, or a right-to-left layout would move the pixmap to
    // the right edge.
    if (mode == AspectoMosaico)
        painter->fillRect(rect, QBrush(pixmap));
    else if (mode == AspectoOriginalArribaIzquierda)
        QApplication::style()->drawItemPixmap(painter, rect, Qt::AlignTop | Qt::AlignAbsolute, pixmap);
    else if (mode == AspectoOriginalCentrado || isScaling(mode))
        QApplication::style()->drawItemPixmap(painter, rect, Qt::AlignCenter, centrePart(pixmap, rect.size()));
}

} // namespace

ZCDrawer::~ZCDrawer() = default;

void ZCDrawer::DrawText(QPainter *pPainter, const QString &szText, const QRect &rect, int nFlags, const QRectF *pClip)
{
    pPainter->save();
    if (pClip)
        pPainter->setClipRect(*pClip, Qt::IntersectClip);
    else
        pPainter->setClipRect(QRectF(rect));
    pPainter->drawText(rect, nFlags, szText);
    pPainter->restore();
}

void ZCDrawer::DrawTextDocument(QPainter *pPainter, const QString &szHtml, const QRect &rect, const QRectF *pClip)
{
    // QTextDocument takes an empty rectangle as "do not clip".
    if (rect.isEmpty())
        return;

    QTextDocument document;
    // Makes the layout measure text at the painter's resolution; the text width set below then
    // decides where lines wrap.
    document.documentLayout()->setPaintDevice(pPainter->device());
    document.setHtml(szHtml);
    document.setTextWidth(rect.width());

    // Comes before translate(), since pClip is in the caller's coordinates. The save() below is
    // still needed, because this scope saves nothing when there is no clip.
    const ClipScope clip(pPainter, pClip);
    pPainter->save();
    pPainter->translate(rect.topLeft());
    // drawContents() would replace the painter's clip instead of narrowing it.
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = QRectF(QPointF(), rect.size());
    pPainter->setClipRect(context.clip, Qt::IntersectClip);
    document.documentLayout()->draw(pPainter, context);
    pPainter->restore();
}

void ZCDrawer::DrawFigura(QPainter *pPainter, ETipoDeFigura kind, const QRect &rect, const QColor &lineColor,
                          const QColor &fillColor, int nLineWidth, const QRectF *pClip)
{
    const ClipScope clip(pPainter, pClip);
    pPainter->setBrush(fillColor);
    // A QPen of width 0 would still draw a one-pixel line, hence NoPen. It also means that the two
    // line figures draw nothing at width 0.
    pPainter->setPen(nLineWidth == 0 ? QPen(Qt::NoPen) : QPen(lineColor, nLineWidth));

    // A pen straddles the outline it follows, so the shape moves in by half the pen's width. In a
    // 100x50 rectangle, width 4 gives a 96x46 shape, and width 1, with insets of 0 and 1, a 99x49
    // one; either way the outline reaches the rectangle's edges.
    const int inset = nLineWidth / 2;
    const int farInset = inset == 0 ? 1 : inset;
    const QRect shape = rect.adjusted(inset, inset, -farInset, -farInset);
    const QPoint middle = rect.topLeft() + QPoint(rect.width() / 2, rect.height() / 2);

    switch (kind) {
    case FiguraLineaHorizontal:
        pPainter->drawLine(rect.left(), middle.y(), rect.right(), middle.y());
        break;
    case FiguraLineaVertical:
        pPainter->drawLine(middle.x(), rect.top(), middle.x(), rect.bottom());
        break;
    case FiguraRectangulo:
        pPainter->drawRect(shape);
        break;
    case FiguraRectanguloRedondeado:
        // Relative radii are percentages of half a side: 25 on an 80x40 shape gives radii of 10
        // and 5.
        pPainter->drawRoundedRect(shape, CornerRoundness, CornerRoundness, Qt::RelativeSize);
        break;
    case FiguraElipse:
        pPainter->drawEllipse(shape);
        break;
    }
}

void ZCDrawer::DrawBarCode(QPainter *pPainter, EMITipoBarCode kind, int nZoom, const QString &szData, const QRect &rect,
                           const QRectF *pClip)
{
    const std::unique_ptr<ZCBarCode> encoder = ZCBarCode::Crear(kind);
    if (!encoder)
        return;
    // The data must be set before it can be checked, and both happen before the painter is
    // touched, so rejected data leaves it unchanged.
    encoder->SetDato(szData);
    if (!encoder->IsDatoOK())
        return;

    const ClipScope clip(pPainter, pClip);
    encoder->Zoom(nZoom);
    encoder->Draw(pPainter, rect);
}

void ZCDrawer::SetColores(QPainter *pPainter, const QPen &pen, const QBrush &background, Qt::BGMode mode, QPen *pOldPen,
                          QBrush *pOldBackground, Qt::BGMode *pOldMode)
{
    // The former values are stored before the new ones are set, so pOldPen must not point to the
    // object passed as pen, nor pOldBackground to background: the new value would be overwritten
    // before its use.
    if (pOldPen)
        *pOldPen = pPainter->pen();
    if (pOldBackground)
        *pOldBackground = pPainter->background();
    if (pOldMode)
        *pOldMode = pPainter->backgroundMode();
    pPainter->setPen(pen);
    pPainter->setBackground(background);
    pPainter->setBackgroundMode(mode);
}

void ZCDrawer::ScaleImageHdpi(const QImage &source, QImage &result, const QSize &size, Qt::AspectRatioMode aspect,
                              bool bNeverEnlarge)
{
    scaleHdpi(source, result, size, aspect, bNeverEnlarge);
}

void ZCDrawer::ScalePixmapHdpi(const QPixmap &source, QPixmap &result, const QSize &size, Qt::AspectRatioMode aspect,
                               bool bNeverEnlarge)
{
    scaleHdpi(source, result, size, aspect, bNeverEnlarge);
}

void ZCDrawer::ScalePixmapZarnik(QPixmap &pixmap, Qt::AspectRatioMode aspect, bool bNeverEnlarge)
{
    // A 64x64 pixmap becomes 32x32 pixels at a ratio of 1. At a ratio of 2 the target equals its
    // size, so the pixels stay and only the ratio is set.
    ScalePixmapHdpi(pixmap, pixmap, pixmap.size() / 2.0, aspect, bNeverEnlarge);
}

void ZCDrawer::DrawImage(QPainter *pPainter, const QRect &rect, EMIAspectoDibujoGeneric mode, const QImage &image,
                         const QRectF *pClip)
{
    if (image.isNull())
        return;

    const ClipScope clip(pPainter, pClip);
    if (mode == AspectoMosaico) {
        pPainter->fillRect(rect, QBrush(image));
    } else if (mode == AspectoOriginalCentrado) {
        // The offset is negative for an image larger than the rectangle, which makes
        // drawImageInside() cut both sides: widths of 100 and 140 give 50 - 70 = -20.
        const QPoint offset(rect.width() / 2 - image.width() / 2, rect.height() / 2 - image.height() / 2);
        drawImageInside(pPainter, rect, rect.topLeft() + offset, image);
    } else if (mode == AspectoOriginalArribaIzquierda || isScaling(mode)) {
        drawImageInside(pPainter, rect, rect.topLeft(), fitted(image, rect, mode));
    }
}

void ZCDrawer::DrawPixmap(QPainter *pPainter, const QRect &rect, EMIAspectoDibujoGeneric mode, const QPixmap &pixmap,
                          const QRectF *pClip)
{
    const ClipScope clip(pPainter, pClip);
    placePixmap(pPainter, rect, mode, fitted(pixmap, rect, mode));
}

void ZCDrawer::DrawPixmapHdpi(QPainter *pPainter, const QRect &rect, EMIAspectoDibujoGeneric mode,
                              const QPixmap &pixmap, const QRectF *pClip)
{
    const qreal ratio = applicationRatio();
    // Ratios between 1 and 2, such as 1.5, also take the plain path.
    if (ratio < HighDpiRatio) {
        DrawPixmap(pPainter, rect, mode, pixmap, pClip);
        return;
    }

    QPixmap sharp = pixmap;
    // Works on a copy, so the caller's pixmap keeps its ratio. At a ratio of 2, an unscaled
    // 300x300 pixmap covers 150x150 units, and placePixmap() crops it if the rectangle is smaller.
    if (isScaling(mode))
        ScalePixmapHdpi(pixmap, sharp, rect.size(), aspectOf(mode), mode == AspectoProporcionalSinEstirar);
    else
        sharp.setDevicePixelRatio(ratio);

    const ClipScope clip(pPainter, pClip);
    placePixmap(pPainter, rect, mode, sharp);
}
