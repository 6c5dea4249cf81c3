#pragma once

#include <QPicture>
#include <QPushButton>

/// A push button whose whole look is three SVG documents.
class ZCSvgButton : public QPushButton
{
    Q_OBJECT
public:
    explicit ZCSvgButton(QWidget *pParent = nullptr);

    /// A state whose document does not load is drawn empty. The normal image gives the button its proportions.
    void SetSvg(const QByteArray &normal, const QByteArray &pressed, const QByteArray &hovered);

    QSize sizeHint() const override;
    /// Where the image is drawn: as large as fits, at the top and centred.
    QRect buttonRect() const;

protected:
    void paintEvent(QPaintEvent *pEvent) override;

private:
    // Each is recorded into the unit square.
    QPicture m_pictureNormal;
    QPicture m_picturePressed;
    QPicture m_pictureHovered;
    QSize m_preferredSize;
};
