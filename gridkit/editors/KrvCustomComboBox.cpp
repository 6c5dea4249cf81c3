/*
 * Paints a field as an editable combo box and runs the popup that hangs from its arrow. A left
 * press on the arrow, Space, F4 or Alt+Down lead to showPopup(), which has the subclass create the
 * popup, settles its buttons, then measures and places it. The modified flag ties both sides
 * together: the Ok button is enabled by it, and a cancel clears it before the popup closes. Hiding
 * the popup reports back through the field's hidePopup(), except while the popup changes its
 * window type.
 */
#include "KrvCustomComboBox.h"

#include "KrvGrid.h"
#include "KrvGridViewBase.h"
#include "KrvPaintHelpers.h"
#include "KrvQtExports_p.h"

#include <QApplication>
#include <QHoverEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QStyleOptionComboBox>

namespace Korvan {

namespace {

/// Drop-down popups scroll in over this time.
constexpr int popupScrollTime = 150;
/// The direction in which qScrollEffect() rolls a window out from its bottom edge.
constexpr uint ScrollEffectUp = 0x4;
constexpr int popupMinimumWidth = 150;
constexpr int popupMinimumHeight = 100;
constexpr int iconTextSpacing = 5;
constexpr int leastTextHeight = 14;

/// The keys that close a combo box's list as they open it.
bool closesList(const QKeyEvent &event)
{
    // Keypad keys carry KeypadModifier besides the real modifiers, so it is masked out before the
    // exact comparison: Alt+Down from the keypad arrives as Alt and Keypad together and still
    // matches.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    return (event.key() == Qt::Key_F4 && modifiers == Qt::NoModifier)
           || ((event.key() == Qt::Key_Up || event.key() == Qt::Key_Down) && modifiers == Qt::AltModifier);
}

} // namespace

CustomComboBox::CustomComboBox(QWidget *parent) : QWidget(parent)
{
    // Without this attribute Qt sends no hover events, and event() could not follow the part under
    // the cursor.
    setAttribute(Qt::WA_Hover);
    setAttribute(Qt::WA_MouseTracking);
    setFocusPolicy(Qt::StrongFocus);
}

CustomComboBox::~CustomComboBox()
{
    // The guarded pointer is null when no popup was made or it has already been destroyed, and
    // deleting null does nothing.
    delete m_popup;
}

void CustomComboBox::setModified(bool modified)
{
    m_modified = modified;
    // Only a cleared flag saves the value, so any number of changes in the popup leaves the value
    // for Cancel untouched.
    if (!modified)
        saveDefaultState();
    updatePopupButtons();
    update();
}

void CustomComboBox::updatePopupButtons()
{
    if (!m_popup)
        return;
    // The buttons are bits of one number: 3 is Ok (1) plus Cancel (2), so both show and the close
    // button (4) is hidden.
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
    // Visibility and icons are settled before the size hints are read below, because the layout
    // leaves hidden buttons out and an icon makes its button wider.
    updatePopupButtons();

    // Never so narrow that the shown buttons lose their texts, which they show beside their icons.
    m_popup->updateButtons();
    // The widest of three wins: a field 90 wide, a minimum of 150 and a layout that needs 180 give
    // a popup 180 wide.
    const int popupWidth = qMax(qMax(width(), minimumWidth), m_popup->minimumSizeHint().width());
    const QRect place = popupPlace(QSize(popupWidth, m_popup->sizeHint().height()));
    m_popup->setGeometry(place);
    // The popup rolls away from the field: upwards when its place ends above the field's top edge,
    // otherwise downwards.
    qScrollEffect(m_popup, place.bottom() < mapToGlobal(QPoint(0, 0)).y() ? ScrollEffectUp : ScrollEffectDown,
                  popupScrollTime);
    m_popup->raise();
    m_popup->show();
}

// Works in global coordinates. QRect's bottom() is the last row inside, so a field at top 700 with
// height 20 ends at 719 and the popup starts at 720. On a screen with rows 0 to 767 a popup 300
// high would end at 1019. There are 48 rows below and 700 above, so it keeps its height, gets its
// bottom at 699 and starts at 400.
QRect CustomComboBox::popupPlace(const QSize &size) const
{
    const QRect field(mapToGlobal(QPoint(0, 0)), this->size());
    QRect place(field.bottomLeft() + QPoint(0, 1), size);
    // No screen is found when the field's centre lies outside all of them; the widget's own screen
    // then stands in.
    const QScreen *screen = QGuiApplication::screenAt(field.center());
    if (!screen)
        screen = this->screen();
    if (!screen)
        return place;
    // Where the field's bottom leaves too little room, the popup opens above it, as a combo box's list does, or
    // else takes what room there is on the larger side; a popup never reaches past the screen's edges.
    const QRect room = screen->availableGeometry();
    const int below = room.bottom() - field.bottom();
    const int above = field.top() - room.top();
    if (place.bottom() > room.bottom()) {
        // setGeometry() would enlarge a popup below its minimum height after the place was worked
        // out, so the minimum already counts here.
        const int minimumHeight = m_popup ? m_popup->minimumHeight() : 0;
        if (above > below) {
            place.setHeight(qMax(minimumHeight, qMin(size.height(), above)));
            place.moveBottom(field.top() - 1);
        } else {
            // Where the minimum is larger than the room below, the bottom check further down moves
            // the popup up over the field.
            place.setHeight(qMax(minimumHeight, below));
        }
    }
    place.setWidth(qMin(place.width(), room.width()));
    if (place.bottom() > room.bottom())
        place.moveBottom(room.bottom());
    // Right and bottom are fitted before left and top, so the top left corner has the last word
    // when both sides cannot fit.
    if (place.right() > room.right())
        place.moveRight(room.right());
    if (place.left() < room.left())
        place.moveLeft(room.left());
    if (place.top() < room.top())
        place.moveTop(room.top());
    return place;
}

void CustomComboBox::installPopup(EditorPopup *popup, QWidget *content, const QSize &size)
{
    popup->setCentralWidget(content);
    // The filter lets the popup see the content's key presses first; a popup of another class gets
    // none.
    if (auto *ownPopup = qobject_cast<CustomComboBoxPopup *>(popup))
        content->installEventFilter(ownPopup);
    // The minimums come before the first geometry, which they limit: a size of 100 by 50 becomes
    // 150 by 100.
    popup->setMinimumWidth(popupMinimumWidth);
    popup->setMinimumHeight(popupMinimumHeight);
    popup->setGeometry(QRect(QPoint(0, 0), size));
    setPopup(popup);
}

// Painting, the size hint and the hit tests all start from this option, so they agree on where the
// parts lie. A pressed arrow takes precedence over the hovered part.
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
    // An empty text measures 0 by 0, so the least height gives 0 by 16. A 16 pixel icon makes that
    // 20 by 18, and the style then adds its frame and arrow.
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
    // Moving within one part repaints nothing.
    if (control == m_hoverControl)
        return;
    if (testAttribute(Qt::WA_Hover)) {
        // The old rectangle must be repainted before m_hoverRect is overwritten below, or the part
        // just left would keep its highlight.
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

// Space and F4 are accepted with any modifier but open the popup only without one; Down is
// accepted likewise but needs Alt. Other keys are ignored and so go on to the parent.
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
    // The style draws the frame and arrow but not the label, which is painted below with separate
    // alignments for icon and text.
    style()->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, this);

    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this).adjusted(1, 0, -1, 0);
    QPixmap pixmap;
    if (!option.currentIcon.isNull())
        pixmap = option.currentIcon.pixmap(option.iconSize, isEnabled() ? QIcon::Normal : QIcon::Disabled, QIcon::Off);
    krv_paint_icon_and_text(painter, Qt::LeftToRight, option.palette, field, pixmap, m_iconAlignment,
                            option.currentText, m_alignment, Qt::ElideRight, iconTextSpacing);
}

// The field is both parent and target, so it outlives the popup and the plain pointer stays valid.
CustomComboBoxPopup::CustomComboBoxPopup(CustomComboBox *box, bool ok, bool cancel, bool cross)
    : EditorPopup(box, ok, cancel, cross), m_comboBox(box)
{}

void CustomComboBoxPopup::cancelClick()
{
    // The order matters: setModified(false) saves the current value, so the old one must be back
    // by then, and the flag must be down before close() leads to hidePopup().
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
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The button has to be shown but not enabled, so Enter also closes a popup in which nothing
    // was changed.
    if (enter && (modifiers == Qt::NoModifier || modifiers == Qt::ControlModifier) && okButton()->isVisibleTo(this)) {
        event->accept();
        okClick();
        return;
    }
    EditorPopup::keyPressEvent(event);
}

bool CustomComboBoxPopup::eventFilter(QObject *watched, QEvent *event)
{
    // A grid of the popup that edits a cell hands the keys to that cell's editor, which may open a list of its own.
    const auto *grid = qobject_cast<const Grid *>(watched);
    const bool editing = grid && grid->rootView() && grid->rootView()->isEditing();
    if (event->type() == QEvent::KeyPress && isVisible() && !editing && closesList(*static_cast<QKeyEvent *>(event))) {
        // Without a Cancel button the popup just closes and the value is not restored. Returning
        // true keeps the key from the content.
        if (cancelButton()->isVisibleTo(this))
            cancelClick();
        else
            close();
        return true;
    }
    return EditorPopup::eventFilter(watched, event);
}

void CustomComboBoxPopup::hideEvent(QHideEvent *event)
{
    EditorPopup::hideEvent(event);
    // A change of window type hides the popup only for a moment, and the field must not take that
    // for the end of the edit.
    if (!isChangingWindowType())
        m_comboBox->hidePopup();
}

} // namespace Korvan
