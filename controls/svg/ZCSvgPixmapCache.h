#pragma once

#include <QObject>
#include <QSize>

#include <memory>

class QPainter;
class QRectF;
class ZCSvgPixmapCachePrivate;

/// An SVG document with one rasterised copy, which is made again only when the size it is drawn at changes.
class ZCSvgPixmapCache : public QObject
{
public:
    explicit ZCSvgPixmapCache(QObject *pParent = nullptr);
    explicit ZCSvgPixmapCache(const QByteArray &svg);
    ~ZCSvgPixmapCache() override;

    /// False when the data is no SVG document; nothing is drawn then.
    bool load(const QByteArray &svg);
    bool isValid() const;
    QSize defaultSize() const;

    /// Stretches the document to the target's size, rounded to whole pixels.
    void render(QPainter *pPainter, const QRectF &target);

private:
    std::unique_ptr<ZCSvgPixmapCachePrivate> d;
};
