#pragma once

#include "ZCBarCode.h"

#include <Qt>

class QBrush;
class QImage;
class QPainter;
class QPen;
class QPixmap;

enum ETipoDeFigura : int {
    FiguraLineaHorizontal = 0,
    FiguraLineaVertical = 1,
    FiguraRectangulo = 2,
    FiguraRectanguloRedondeado = 3,
    FiguraElipse = 4
};

/// How an image is fitted into a rectangle.
enum EMIAspectoDibujoGeneric : int {
    AspectoOriginalCentrado = 0,       ///< natural size, centred
    AspectoEstirarEncoger = 1,         ///< stretched to the rectangle
    AspectoProporcionalSinEstirar = 2, ///< proportional, never enlarged
    AspectoProporcional = 3,           ///< proportional, fitted
    AspectoMosaico = 4,                ///< tiled from the painter's brush origin
    AspectoOriginalArribaIzquierda = 5 ///< natural size, at the top-left corner
};

/// Painting operations shared by the library's widgets and its hosts.
/// pClip, when given, is intersected with the painter's clip for the time of the call.
/// An unknown figure, barcode kind or fit mode draws nothing.
class ZCDrawer
{
public:
    ZCDrawer() = default;
    virtual ~ZCDrawer();

    /// Without pClip the text's own rectangle replaces the painter's clip for the time of the call.
    static void DrawText(QPainter *pPainter, const QString &szText, const QRect &rect, int nFlags,
                         const QRectF *pClip = nullptr);
    static void DrawTextDocument(QPainter *pPainter, const QString &szHtml, const QRect &rect,
                                 const QRectF *pClip = nullptr);

    /// A line width of 0 draws no outline. Without pClip the painter keeps the figure's pen and brush.
    static void DrawFigura(QPainter *pPainter, ETipoDeFigura kind, const QRect &rect, const QColor &lineColor,
                           const QColor &fillColor, int nLineWidth, const QRectF *pClip = nullptr);

    /// nZoom is in percent. Data that the symbology rejects draws nothing.
    static void DrawBarCode(QPainter *pPainter, EMITipoBarCode kind, int nZoom, const QString &szData,
                            const QRect &rect, const QRectF *pClip = nullptr);

    /// Sets the pen and the background, and stores the former ones where pointers are given.
    static void SetColores(QPainter *pPainter, const QPen &pen, const QBrush &background, Qt::BGMode mode,
                           QPen *pOldPen = nullptr, QBrush *pOldBackground = nullptr, Qt::BGMode *pOldMode = nullptr);

    /// Scales to a size in device-independent pixels at the application's pixel ratio. The result may be the source.
    static void ScaleImageHdpi(const QImage &source, QImage &result, const QSize &size, Qt::AspectRatioMode aspect,
                               bool bNeverEnlarge);
    static void ScalePixmapHdpi(const QPixmap &source, QPixmap &result, const QSize &size, Qt::AspectRatioMode aspect,
                                bool bNeverEnlarge);
    /// Fits a pixmap that was prepared at double resolution to the screen.
    static void ScalePixmapZarnik(QPixmap &pixmap, Qt::AspectRatioMode aspect, bool bNeverEnlarge);

    /// A scaled image starts at the rectangle's top-left corner.
    static void DrawImage(QPainter *pPainter, const QRect &rect, EMIAspectoDibujoGeneric mode, const QImage &image,
                          const QRectF *pClip = nullptr);
    /// A scaled pixmap is centred in the rectangle.
    static void DrawPixmap(QPainter *pPainter, const QRect &rect, EMIAspectoDibujoGeneric mode, const QPixmap &pixmap,
                           const QRectF *pClip = nullptr);
    /// As DrawPixmap(), but from a pixel ratio of 2 upwards one pixel of the pixmap is one pixel of the screen.
    static void DrawPixmapHdpi(QPainter *pPainter, const QRect &rect, EMIAspectoDibujoGeneric mode,
                               const QPixmap &pixmap, const QRectF *pClip = nullptr);
};
