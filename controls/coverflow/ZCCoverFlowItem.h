#pragma once

#include <QImage>
#include <QObject>

#include <memory>

/// One image of a ZCCoverFlow, with the texts shown under it.
class ZCCoverFlowItem : public QObject
{
    Q_OBJECT
public:
    explicit ZCCoverFlowItem(QObject *pParent = nullptr);
    ZCCoverFlowItem(const QString &szTitulo, const QString &szSubtitulo, QObject *pParent = nullptr);
    ZCCoverFlowItem(const QString &szTitulo, const QImage &image, QObject *pParent = nullptr);

    QString m_szTitulo;
    /// Null when there is no image. Change it through the slots.
    std::unique_ptr<QImage> m_pImage;
    /// True until the host has supplied or cleared the image.
    bool m_bPendiente = true;
    QString m_szSubtitulo;

signals:
    void imageChanged();

public slots:
    /// A null image clears it.
    void SetImage(const QImage &image);
    void ClearImage();
};
