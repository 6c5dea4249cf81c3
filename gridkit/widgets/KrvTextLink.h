#pragma once

#include <QAbstractButton>
#include <QComboBox>

class QPainter;

namespace Korvan {

/// Frames a painted control that has the keyboard focus, as the style frames a focused button, so that a user who
/// moves by the keys sees where the focus is. Nothing for a control without the focus.
void krv_paint_focus_frame(QWidget *widget, QPainter &painter);

/// A button that is nothing but its text: bold in square brackets, or underlined like a link on the web.
class TextLinkButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit TextLinkButton(QWidget *parent = nullptr);

    void setTextColor(const QColor &color);
    void setWebStyle(bool webStyle);
    /// The text as it is shown.
    QString paintText() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont paintFont() const;

    bool m_webStyle = false;
};

/// A combo box that is nothing but its current text, plain or else quoted and underlined.
class TextLinkComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit TextLinkComboBox(QWidget *parent = nullptr);

    void setTextColor(const QColor &color);
    void setUseQuotes(bool useQuotes);
    /// The text as it is shown.
    QString paintText() const;

    QSize sizeHint() const override;
    void showPopup() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont paintFont() const;

    bool m_useQuotes = false;
};

} // namespace Korvan
