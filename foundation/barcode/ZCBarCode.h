#pragma once

#include <QColor>
#include <QRect>
#include <QString>

#include <memory>

class QPainter;

/// The one-dimensional symbologies that the library can draw.
enum EMITipoBarCode : int {
    BarCodeEan13 = 0,
    BarCodeEan8 = 1,
    BarCodeUPC = 2,
    BarCodeCode39 = 3,
    BarCodeCode39Ext = 4,
    BarCodeInterleaved25 = 5,
    BarCodeCodabar = 6,
    BarCodeCode128 = 7,
    BarCodeCode11 = 8
};

/// Base of the barcode encoders. An encoder is used once: give it its data, ask IsDatoOK(), zoom it and draw.
/// Only the bars are drawn; the caller leaves room for the quiet zone.
class ZCBarCode
{
public:
    virtual ~ZCBarCode();

    /// The encoder of a kind; null for an unknown kind.
    static std::unique_ptr<ZCBarCode> Crear(EMITipoBarCode kind);
    /// The translated name of a kind; empty for an unknown kind.
    static QString GetDescripcionTipo(int nTipo);

    int GetTipo() const { return m_kind; }
    const QString &GetDato() const { return m_data; }
    void SetDato(const QString &szDato) { m_data = szDato; }

    /// Scales the narrow module, which is 12 mils wide at 100 percent.
    void Zoom(int nPercent);

    virtual bool IsDatoOK();
    /// Draws from the rectangle's left edge; a symbol that does not fit is cut at the right edge.
    virtual void Draw(QPainter *pPainter, const QRect &rect) = 0;

    /// Converts the module width and the bar heights to pixels of the painter's device and goes to the left edge.
    void AjustaResolucion(QPainter *pPainter, const QRect &rect);
    void SetLapiz(QPainter *pPainter);
    /// Draws one bar module, of full or of short height, and steps past it.
    void DrawBar(QPainter *pPainter, bool bFull);

protected:
    enum BarHeight { Short, Full };

    /// Sets the geometry and the pen for one symbol and gives the painter back as it was.
    class Drawing
    {
    public:
        Drawing(ZCBarCode *encoder, QPainter *painter, const QRect &rect);
        ~Drawing();
        Q_DISABLE_COPY(Drawing)

    private:
        QPainter *m_painter;
    };

    static constexpr int WideModules = 3;

    /// A digit count of 0 accepts data of any length.
    explicit ZCBarCode(int kind = -1, quint8 digitCount = 0);

    int digitCount() const { return m_digitCount; }
    static bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
    bool hasOnlyDigits() const;

    void drawBars(QPainter *painter, int modules, BarHeight height);
    void skipModules(int modules = 1) { m_x += modules * m_barWidth; }
    /// True once no further bar fits in the rectangle. The position only grows, so nothing more of the symbol can
    /// show: a long value stops drawing here, and its position never runs past what an int holds.
    bool isPastRightEdge() const { return m_x + m_barWidth > m_rect.right(); }
    /// How many modules fit from the current position to the right edge, the last of them perhaps in part.
    int modulesThatFit() const { return qMax(0, (m_rect.right() - m_x) / qMax(1, m_barWidth) + 1); }
    /// Draws the lowest bits of a pattern, highest first, as single modules: a set bit is a bar.
    void drawModules(QPainter *painter, int pattern, int count, BarHeight height);
    /// Draws the lowest bits of a pattern, highest first, as bar, space, bar...: a set bit is a wide element.
    void drawElements(QPainter *painter, int pattern, int count, BarHeight height);

private:
    static constexpr int DefaultModuleMils = 12;

    int m_kind;
    quint8 m_digitCount;
    QString m_data;
    QColor m_color = Qt::black;
    quint8 m_moduleMils = DefaultModuleMils;
    int m_barWidth = 0;
    int m_fullHeight = 0;
    int m_shortHeight = 0;
    int m_x = 0;
    int m_top = 0;
    QRect m_rect;
};
