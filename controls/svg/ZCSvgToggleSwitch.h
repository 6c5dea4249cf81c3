#pragma once

#include <QAbstractButton>

class QSvgRenderer;

/// A switch that a click toggles between two SVG documents, stretched to the widget.
class ZCSvgToggleSwitch : public QAbstractButton
{
    Q_OBJECT
public:
    explicit ZCSvgToggleSwitch(QWidget *pParent = nullptr);

    void SetSvg(const QByteArray &unchecked, const QByteArray &checked);

    QSize sizeHint() const override;
    QRect buttonRect() const { return rect(); }

protected:
    void paintEvent(QPaintEvent *pEvent) override;

private:
    QSvgRenderer *m_pUnchecked;
    QSvgRenderer *m_pChecked;
};
