#pragma once

#include <QCoreApplication>
#include <QRectF>
#include <QRegExp>
#include <QXmlStreamReader>

class QColor;
class QPainter;

/// Paints the SVG text of the zint program into a rectangle, from its top left corner and with its proportions kept.
/// It knows only what a barcode of bars needs: groups, rectangles and texts.
class VedadoBarcodeRenderer : public QXmlStreamReader
{
    Q_DECLARE_TR_FUNCTIONS(VedadoBarcodeRenderer)
public:
    /// In place of a drawing `svg` may be empty, or hold the program's error message.
    VedadoBarcodeRenderer(QPainter *painter, const QByteArray &svg, const QRectF &rect);

    /// What matches is deleted from every text.
    void setTextRemover(const QRegExp &remover) { m_textRemover = remover; }

    /// False when there is no drawing or it is malformed; what came before the fault stays painted.
    bool render(bool showText, bool showError);
    void renderContents();

    /// These two change their geometry argument to the painter's coordinates.
    void paintElement(QRectF &rect, const QColor &color);
    void paintText(const QString &text, QPointF &position, const QString &fontFamily, double fontSize,
                   const QColor &color);
    void paintError();

    void fixText(QString &text) const;
    /// The current element's attribute as a number; 0 when it is none.
    double rc(const char *name) const;

private:
    void renderText();
    QColor fillOr(const QColor &inherited) const;

    QPainter *m_painter;
    QRectF m_target;
    double m_scale = 0;
    bool m_showText = true;
    Qt::AlignmentFlag m_textAnchor = Qt::AlignHCenter;
    QString m_errorText;
    QRegExp m_textRemover;
};
