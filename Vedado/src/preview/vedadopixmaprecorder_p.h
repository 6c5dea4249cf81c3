#pragma once

#include <QByteArray>
#include <QCache>
#include <QPixmap>
#include <QRectF>
#include <QVector>

class QPainter;
class QPicture;

/// Records pixmaps in pictures and encodes each only once, where QPicture encodes it for every time that it is drawn.
///
/// One pixel is drawn in the place of the pixmap, and its command is exchanged in the saved bytes. Those come out as
/// QPicture itself would have written them; its stream format is fixed, since Qt must go on reading stored pictures.
class VedadoPixmapRecorder
{
public:
    VedadoPixmapRecorder();

    /// The painter is the one that is recording the picture.
    void draw(QPainter &painter, const QPicture &picture, const QRectF &target, const QPixmap &pixmap);
    /// Puts the pixmaps drawn since the last call into the saved bytes of their picture.
    void complete(QByteArray &bytes);

private:
    struct Drawing
    {
        // Where the placeholder's arguments lie in the picture's bytes.
        int begin;
        int end;
        QByteArray target;
        QByteArray source;
    };

    QByteArray encodedSource(const QPixmap &pixmap);

    QPixmap m_placeholder;
    QCache<qint64, QByteArray> m_sources;
    QVector<Drawing> m_drawings;
};
