/*
 * Keeps a colour, its text and its swatch in step. The dialog, the program and typing all end in
 * changeColor(), which stores the colour, repaints the swatch and emits colorChanged(), even for
 * an unchanged colour; only typing leaves the text as the user wrote it.
 */
#include "kscolorpicker.h"

#include <QColorDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

namespace {

constexpr int swatchSize = 14;
// The lengths of the forms #RGB and #RRGGBB.
constexpr int shortFormLength = 4;
constexpr int longFormLength = 7;

} // namespace

KSColorPicker::KSColorPicker(QWidget *parent)
    : QWidget(parent), m_colorEdit(new QLineEdit(this)), m_chooseButton(new QToolButton(this))
{
    m_chooseButton->setToolTip(tr("Choose color..."));
    connect(m_chooseButton, &QToolButton::clicked, this, &KSColorPicker::colorDia);
    // Unfilled places of the mask are absent from text(), so "#12F" has length 4 although the mask
    // has room for six digits.
    m_colorEdit->setInputMask(QStringLiteral(">\\#HHHHHH"));
    connect(m_colorEdit, &QLineEdit::textChanged, this, &KSColorPicker::textChanged);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_colorEdit);
    layout->addWidget(m_chooseButton);

    setColor(Qt::black);
}

void KSColorPicker::setColor(const QColor &color)
{
    if (color.isValid())
        changeColor(color, true);
}

void KSColorPicker::colorDia()
{
    const QColor chosen = QColorDialog::getColor(m_color, parentWidget());
    if (!chosen.isValid())
        return;
    changeColor(chosen, true);
    // setText() inside changeColor() clears the modified flag, so it is set only afterwards.
    m_colorEdit->setModified(true);
    m_colorEdit->setFocus();
    m_colorEdit->selectAll();
}

void KSColorPicker::textChanged(const QString &text)
{
    // On the way to #12F3C4 the text passes #12F, which is taken and announced as #1122FF first.
    if (text.length() != shortFormLength && text.length() != longFormLength)
        return;
    const QColor color(text);
    if (color.isValid())
        changeColor(color, false);
}

void KSColorPicker::changeColor(const QColor &color, bool rewriteText)
{
    QPixmap pixmap(swatchSize, swatchSize);
    pixmap.fill(color);
    m_chooseButton->setIcon(QIcon(pixmap));
    m_color = color;
    if (rewriteText) {
        // Without the blocker setText() would come back through textChanged() and announce the
        // colour twice.
        const QSignalBlocker blocker(m_colorEdit);
        m_colorEdit->setText(color.name().toUpper());
    }
    emit colorChanged(color);
}
