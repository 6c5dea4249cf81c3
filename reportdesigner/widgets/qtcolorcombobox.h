#pragma once

#include <QColor>
#include <QComboBox>

/// A combo box of named colours, each with a painted swatch: the seventeen standard colours on request, colours
/// that the program or the user adds, and an optional last entry "More..." that opens the colour dialog and adds
/// the chosen colour as a user colour. The colour of an entry is its item data under Qt::UserRole.
///
/// Whatever the user does, activated(QColor) announces a valid colour once one has been current: cancelling the
/// colour dialog makes the entry that was current before current again and announces it once more.
class QtColorComboBox : public QComboBox
{
    Q_OBJECT
public:
    /// The name is accepted for older callers and not used.
    explicit QtColorComboBox(QWidget *parent = nullptr, const char *name = nullptr);

    /// Never after "More...": an index past the colours inserts before the last colour.
    void insertColor(int index, const QColor &color, const QString &name);
    /// The entries without "More...".
    int colorCount() const;
    /// Selects the first entry of that colour; without one, and with insert, adds it as "User color %1".
    void setCurrentColor(const QColor &color, bool insert);
    /// Invalid when no entry is current or the current one holds no colour.
    QColor currentColor() const;
    /// Invalid for "More..." and for an entry without a colour.
    QColor color(int index) const;

    void setColorDialogEnabled(bool enabled);
    bool isColorDialogEnabled() const { return m_colorDialogEnabled; }
    /// Appended before "More...".
    void setStandardColors();

    /// Wide enough for the text "User Color 99" beside a swatch.
    QSize sizeHint() const override;
    /// The size hint: a layout never cuts a colour's name, and a font change is always measured anew.
    QSize minimumSizeHint() const override;

signals:
    void activated(const QColor &color);
    void highlighted(const QColor &color);

private slots:
    void emitActivatedColor(int index);
    void emitHighlightedColor(int index);

private:
    bool isMoreEntry(int index) const;
    void addUserColor(const QColor &color);

    QColor m_lastColor;
    int m_userColorCount = 0;
    bool m_colorDialogEnabled = false;
};
