/*
 * Keeps the image of an item and announces changes to it with imageChanged(). Both slots end the
 * pending state.
 */
#include "ZCCoverFlowItem.h"

ZCCoverFlowItem::ZCCoverFlowItem(QObject *pParent) : QObject(pParent) {}

ZCCoverFlowItem::ZCCoverFlowItem(const QString &szTitulo, const QString &szSubtitulo, QObject *pParent)
    : QObject(pParent), m_szTitulo(szTitulo), m_szSubtitulo(szSubtitulo)
{}

ZCCoverFlowItem::ZCCoverFlowItem(const QString &szTitulo, const QImage &image, QObject *pParent)
    : QObject(pParent), m_szTitulo(szTitulo)
{
    SetImage(image);
}

void ZCCoverFlowItem::SetImage(const QImage &image)
{
    if (image.isNull()) {
        ClearImage();
        return;
    }
    m_bPendiente = false;
    m_pImage = std::make_unique<QImage>(image);
    emit imageChanged();
}

void ZCCoverFlowItem::ClearImage()
{
    // Set even when there is no image, since ZCCoverFlow emits needImage() on each paint for as
    // long as this is true.
    m_bPendiente = false;
    // An item already empty emits nothing.
    if (m_pImage) {
        m_pImage.reset();
        emit imageChanged();
    }
}
