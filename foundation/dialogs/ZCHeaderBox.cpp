/*
 * Builds the whole banner in the constructor: the texts sit in an inner layout with margins,
 * inside an outer one without, so that the rule spans the full width. Colours travel through
 * palettes, which the child labels inherit. SetTexto() later swaps the title's text and leaves its
 * font and margins as they were.
 */
#include "ZCHeaderBox.h"

#include <QLabel>
#include <QVBoxLayout>

#include <limits>

namespace {

constexpr int TextSpacing = 17;
constexpr QMargins TitleMargins(20, 15, 20, 15);
constexpr QMargins TitleAndSubtitleMargins(20, 25, 20, 15);

void scaleFont(QWidget *widget, double scale)
{
    QFont font = widget->font();
    const double size = scale * font.pointSizeF();
    // Also false for a NaN and for a font that is sized in pixels.
    if (size >= 1 && size <= std::numeric_limits<int>::max()) {
        // The fraction is dropped: 9 points at a scale of 1.5 give 13.
        font.setPointSize(int(size));
        widget->setFont(font);
    }
}

void fillBackground(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    // Without this a child widget shows its parent's background, whatever its own palette says.
    widget->setAutoFillBackground(true);
}

} // namespace

ZCHeaderBox::ZCHeaderBox(const QColor &textColor, const QColor &backgroundColor, const QString &szTitle,
                         double fontScale, const QString &szSubtitle, bool bBottomRule, QWidget *pParent)
    : QWidget(pParent), m_title(new QLabel(szTitle, this))
{
    if (fontScale != 1.0)
        scaleFont(m_title, fontScale);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(TextSpacing);
    texts->setContentsMargins(szSubtitle.isEmpty() ? TitleMargins : TitleAndSubtitleMargins);
    texts->addWidget(m_title);
    if (!szSubtitle.isEmpty())
        texts->addWidget(new QLabel(szSubtitle, this));

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addLayout(texts);
    if (bBottomRule) {
        auto *rule = new QLabel(this);
        rule->setFixedHeight(1);
        // A colour set on the rule itself outranks an inherited one, so the banner's background
        // set below leaves it black.
        fillBackground(rule, Qt::black);
        outer->addWidget(rule);
    }

    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, textColor);
    setPalette(colors);
    fillBackground(this, backgroundColor);
}

void ZCHeaderBox::SetTexto(const QString &szTitle)
{
    m_title->setText(szTitle);
}
