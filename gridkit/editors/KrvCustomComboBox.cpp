#include "KrvCustomComboBox.h"

#include "KrvPaintHelpers.h"
#include "KrvQtExports_p.h"

#include <QApplication>
#include <QHoverEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionComboBox>

namespace Korvan {

namespace {

/// Drop-down popups scroll in over this time.
constexpr int popupScrollTime = 150;
constexpr int popupMinimumWidth = 150;
constexpr int popupMinimumHeight = 100;
constexpr int iconTextSpacing = 5;
constexpr int leastTextHeight = 14;

} // namespace

CustomComboBox::CustomComboBox(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_Hover);
    setAttribute(Qt::WA_MouseTracking);
    setFocusPolicy(Qt::StrongFocus);
}

CustomComboBox::~CustomComboBox()
{
    delete m_popup;
}

void CustomComboBox::setModified(bool modified)
{
    m_modified = modified;
    if (!modified)
        saveDefaultState();
    updatePopupButtons();
    update();
}

void CustomComboBox::updatePopupButtons()
{
    if (!m_popup)
        return;
    m_popup->okButton()->setVisible(m_popupButtons & EditorPopup::OkButton);
    m_popup->cancelButton()->setVisible(m_popupButtons & EditorPopup::CancelButton);
    m_popup->crossButton()->setVisible(m_popupButtons & EditorPopup::CrossButton);
    m_popup->okButton()->setEnabled(m_modified);
}

void CustomComboBox::showPopup()
{
    createPopup();
    if (!m_popup)
        return;
    const int minimumWidth = m_popup->minimumWidth();
    if (QWidget *central = m_popup->centralWidget())
        central->updateGeometry();
    updatePopupButtons();

    // Never so narrow that the shown buttons lose their texts, which they show beside their icons.
    m_popup->updateButtons();
    const int popupWidth = qMax(qMax(width(), minimumWidth), m_popup->minimumSizeHint().width());
    const QPoint corner = mapToGlobal(QPoint(0, 0));
    m_popup->setGeometry(corner.x(), corner.y() + height(), popupWidth, m_popup->sizeHint().height());
    qScrollEffect(m_popup, ScrollEffectDown, popupScrollTime);
    m_popup->raise();
    m_popup->show();
}

void CustomComboBox::installPopup(EditorPopup *popup, QWidget *content, const QSize &size)
{
    popup->setCentralWidget(content);
    popup->setMinimumWidth(popupMinimumWidth);
    popup->setMinimumHeight(popupMinimumHeight);
    popup->setGeometry(QRect(QPoint(0, 0), size));
    setPopup(popup);
}

void CustomComboBox::initStyleOption(QStyleOptionComboBox *option) const
{
    option->initFrom(this);
    option->editable = true;
    option->subControls = QStyle::SC_All;
    if (m_arrowState == QStyle::State_Sunken) {
        option->activeSubControls = QStyle::SC_ComboBoxArrow;
        option->state |= QStyle::State_Sunken;
    } else {
        option->activeSubControls = m_hoverControl;
    }
    const int side = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    option->iconSize = QSize(side, side);
    option->currentIcon = m_icon;
}

QSize CustomComboBox::sizeHint() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect text = fontMetrics().boundingRect(option.currentText);
    QSize size(text.width(), qMax(text.height(), leastTextHeight) + 2);
    if (!option.currentIcon.isNull()) {
        const int side = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
        size.rwidth() += side + 4;
        size.setHeight(qMax(size.height(), side + 2));
    }
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, size, this);
}

void CustomComboBox::updateHoverControl(const QPoint &pos)
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_All;
    const QStyle::SubControl control = style()->hitTestComplexControl(QStyle::CC_ComboBox, &option, pos, this);
    const QRect rect =
        control == QStyle::SC_None ? QRect() : style()->subControlRect(QStyle::CC_ComboBox, &option, control, this);
    if (control == m_hoverControl)
        return;
    if (testAttribute(Qt::WA_Hover)) {
        update(m_hoverRect);
        update(rect);
    }
    m_hoverControl = control;
    m_hoverRect = rect;
}

bool CustomComboBox::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove:
        updateHoverControl(static_cast<QHoverEvent *>(event)->pos());
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void CustomComboBox::mousePressEvent(QMouseEvent *event)
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QStyle::SubControl control = style()->hitTestComplexControl(QStyle::CC_ComboBox, &option, event->pos(), this);
    if (event->button() != Qt::LeftButton || control != QStyle::SC_ComboBoxArrow) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_arrowState = QStyle::State_Sunken;
    update(style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this));
    showPopup();
}

void CustomComboBox::mouseReleaseEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    m_arrowState = QStyle::State_None;
    update();
}

void CustomComboBox::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (key == Qt::Key_Space || key == Qt::Key_F4) {
        if (modifiers == Qt::NoModifier)
            showPopup();
        event->accept();
    } else if (key == Qt::Key_Down) {
        if (modifiers & Qt::AltModifier)
            showPopup();
        event->accept();
    } else {
        event->ignore();
    }
}

void CustomComboBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    style()->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, this);

    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this).adjusted(1, 0, -1, 0);
    QPixmap pixmap;
    if (!option.currentIcon.isNull())
        pixmap = option.currentIcon.pixmap(option.iconSize, isEnabled() ? QIcon::Normal : QIcon::Disabled, QIcon::Off);
    krv_paint_icon_and_text(painter, Qt::LeftToRight, option.palette, field, pixmap, m_iconAlignment,
                            option.currentText, m_alignment, Qt::ElideRight, iconTextSpacing);
}

CustomComboBoxPopup::CustomComboBoxPopup(CustomComboBox *box, bool ok, bool cancel, bool cross)
    : EditorPopup(box, ok, cancel, cross), m_comboBox(box)
{}

void CustomComboBoxPopup::cancelClick()
{
    m_comboBox->undoModified();
    m_comboBox->setModified(false);
    close();
}

void CustomComboBoxPopup::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Cancel) && cancelButton()->isVisibleTo(this)) {
        event->accept();
        cancelClick();
        return;
    }
    EditorPopup::keyPressEvent(event);
}

void CustomComboBoxPopup::hideEvent(QHideEvent *event)
{
    EditorPopup::hideEvent(event);
    if (!isChangingWindowType())
        m_comboBox->hidePopup();
}

} // namespace Korvan
