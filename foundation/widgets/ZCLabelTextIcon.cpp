#include "ZCLabelTextIcon.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

constexpr int IconUnit = 24;

} // namespace

ZCLabelTextIcon::ZCLabelTextIcon(QWidget *pParent)
    : QWidget(pParent), m_text(new QLabel(this)), m_icon(new QLabel(this))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_icon);
    row->addWidget(m_text);
    row->addStretch(1);
}

void ZCLabelTextIcon::setTexto(const QString &szText)
{
    m_text->setText(szText);
}

QString ZCLabelTextIcon::getTexto() const
{
    return m_text->text();
}

void ZCLabelTextIcon::setIcono(const QPixmap &pixmap)
{
    const int side = qMax(1, m_text->fontMetrics().height() / IconUnit) * IconUnit;
    m_icon->setPixmap(pixmap);
    m_icon->setMaximumSize(side, side);
    m_icon->setScaledContents(true);
}

QPixmap ZCLabelTextIcon::getIcono() const
{
    return m_icon->pixmap(Qt::ReturnByValue);
}

void ZCLabelTextIcon::setBold(bool bBold)
{
    QFont font = m_text->font();
    font.setBold(bBold);
    m_text->setFont(font);
}
