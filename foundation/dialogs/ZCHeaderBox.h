#pragma once

#include <QWidget>

class QLabel;

/// A coloured banner for the top of a dialog: a title, an optional subtitle and an optional rule below.
class ZCHeaderBox : public QWidget
{
    Q_OBJECT
public:
    ZCHeaderBox(const QColor &textColor, const QColor &backgroundColor, const QString &szTitle, double fontScale = 1.0,
                const QString &szSubtitle = QString(), bool bBottomRule = false, QWidget *pParent = nullptr);

    /// Replaces the title.
    void SetTexto(const QString &szTitle);

private:
    QLabel *m_title;
};
