#pragma once

#include <QtGlobal>

class QByteArray;
class QImage;
class QPainter;
class QString;
class QUrl;
class QWidget;

// Functions that Qt exports without declaring them in a public header.

/// The content of a data URL, as Qt's text documents read it.
Q_DECL_IMPORT bool qDecodeDataUrl(const QUrl &url, QString &mimeType, QByteArray &payload);

Q_DECL_IMPORT void qt_blurImage(QImage &image, qreal radius, bool quality, int transposed = 0);
Q_DECL_IMPORT void qt_blurImage(QPainter *painter, QImage &image, qreal radius, bool quality, bool alphaOnly,
                                int transposed = 0);
Q_DECL_IMPORT void qFadeEffect(QWidget *widget, int time = -1);
Q_DECL_IMPORT void qScrollEffect(QWidget *widget, uint direction, int time = -1);

namespace Korvan {

/// The direction in which qScrollEffect() rolls a window out from its top edge.
constexpr uint ScrollEffectDown = 0x8;

} // namespace Korvan
