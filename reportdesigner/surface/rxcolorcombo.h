#pragma once

#include <QColor>
#include <QComboBox>

/// A colour chooser with a fixed palette of 17 colours and a "Custom..." entry that opens a colour dialog.
class RXColorCombo : public QComboBox
{
    Q_OBJECT
public:
    static constexpr int PaletteSize = 17;

    explicit RXColorCombo(QWidget *parent = nullptr);

    void setColor(const QColor &color);
    void setColor(const QString &name);
    QColor color() const { return m_currentColor; }
    QString colorName() const { return m_currentColor.name(); }
    QColor customColor() const { return m_customColor; }
    /// Leaves the combo empty until a colour is set.
    void showEmptyList();
    void addColors();

    static const QColor *createStandardPalette();

signals:
    void activated(const QColor &color);
    void highlighted(const QColor &color);

protected:
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void slotActivated(int index);
    void slotHighlighted(int index);

private:
    void paintCustomEntry(int height);

    QColor m_customColor{Qt::white};
    QColor m_currentColor{Qt::white};
    bool m_emptyList = false;
};
