#pragma once

#include <QByteArray>
#include <QMimeData>
#include <QString>

namespace Korvan {

/// The data of a drag out of a grid whose columns mask some values, as password columns do. What the data offers
/// under a format is what any reader gets, another program too, which can read a drag's data while it passes over
/// it: there the masked values are left out. A drop into a window of this program reads \a format whole instead, so
/// that rows moved or copied here keep their passwords.
class GridDragMimeData : public QMimeData
{
public:
    GridDragMimeData(const QString &format, QByteArray whole);

    /// Whether the drag ended in a window of this program, which got the values whole.
    bool isDroppedHere() const { return m_droppedHere; }

protected:
    QVariant retrieveData(const QString &mimeType, QVariant::Type type) const override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString m_format;
    QByteArray m_whole;
    // Set once this program's own drop event carries the data: the drag has ended here, not in another program.
    bool m_droppedHere = false;
};

} // namespace Korvan
