/*
 * Keeps two values of one editor in step: the context value, which the place shows, and the
 * editing value, which the user's input changes. updateContext() loads them and resets the flags.
 * Input then arrives through editingValueUpdated(), which stores the editing value and, unless
 * validation is put off, runs validate(), where an accepted value becomes the context value.
 * Painting draws from a cached text and a cached icon pixmap, and notes whether the text fitted,
 * which getToolTipText() later asks. initEditor() must come first to supply the repository and the
 * site.
 */
#include "KrvGridEditorBase.h"

#include "KrvGridEditorRepository.h"
#include "KrvGridEditorView_p.h"
#include "KrvPaintHelpers.h"

#include <QDateTimeEdit>
#include <QFocusEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionSpinBox>
#include <QWidget>

namespace Korvan {

GridEditorBase::GridEditorBase() = default;

GridEditorBase::~GridEditorBase()
{
    // The pointer is a plain one, so the repository must still be alive when its editors are
    // destroyed.
    if (m_repository)
        m_repository->m_editors.removeOne(this);
}

void GridEditorBase::initEditor(GridEditorRepository *repository, GridEditorSite *site)
{
    // Leaving the old list first keeps the editor from being listed twice when it is given the
    // same repository again.
    if (m_repository)
        m_repository->m_editors.removeOne(this);
    m_repository = repository;
    m_site = site;
    if (m_repository)
        m_repository->m_editors.append(this);
}

void GridEditorBase::setEditMode(bool editMode)
{
    if (editMode == m_editMode)
        return;
    // Stored before the hook runs, so code called while the widget is built or torn down already
    // sees the new mode.
    m_editMode = editMode;
    if (editMode)
        createEditModeContext();
    else
        destroyEditModeContext();
}

QString GridEditorBase::getToolTipText() const
{
    // The flag starts false and is set by paintSimpleText(), so there is no tooltip before the
    // first such paint.
    if (m_textElided && m_repository && m_repository->isHintVisible())
        return m_repository->valueToText(m_contextValue);
    return QString();
}

void GridEditorBase::updateContext(const QVariant &value)
{
    m_contextTextValid = false;
    m_contextValue = value;
    m_modified = false;
    m_validated = true;
    // Outside edit mode the editing value is emptied, so nothing from an earlier edit is left in
    // it.
    m_editingValue = m_editMode ? value : QVariant();
    if (QWidget *widget = getCellWidget())
        widget->setEnabled(m_site && m_site->isEnabled());
    // Comes last, so that whatever the view does in answer finds the new value and the reset
    // flags.
    krv_view_editor_updated(m_repository ? m_repository->view() : nullptr, this);
}

bool GridEditorBase::validate()
{
    // Cleared up front because several branches below replace the context value, and contextText()
    // would otherwise go on returning the old text.
    m_contextTextValid = false;
    if (!m_repository || !m_repository->isValidationEnabled()) {
        m_contextValue = m_editingValue;
        return true;
    }
    // A value already accepted is not put to the view again; setEditingValue() clears the flag
    // when a new one comes in.
    if (m_validated)
        return true;

    const GridEditorValidation result =
        krv_view_editor_validating(m_repository->view(), this, m_editingValue, m_contextValue);
    if (!result.handled) {
        m_contextValue = m_editingValue;
        return true;
    }
    // The view's answer may put another value in place of the entered one. setEditingValue()
    // clears m_validated, so the verdict has to be stored after this block, not before it.
    if (result.editingValueReplaced) {
        setEditingValue(result.editingValue);
        setValueToWidget(result.editingValue);
    }
    m_validated = result.valid;
    if (result.valid) {
        m_contextValue = result.editingValue;
        return true;
    }
    // On a rejection the context value stays as it was, while the editing value is kept for the
    // user to correct.
    if (!result.errorHint.isEmpty() && m_site)
        m_site->showHint(result.errorHint);
    return false;
}

void GridEditorBase::paintEvent(QPainter &painter, const GridEditorStyleOption &option)
{
    paintSimpleText(painter, option, contextText());
}

const QString &GridEditorBase::contextText()
{
    if (!m_repository) {
        m_contextText.clear();
        return m_contextText;
    }
    // Text is rebuilt for a new value or a new generation: a text cached at generation 4 is stale
    // once a repository setter has raised the number to 5.
    if (!m_contextTextValid || m_contextTextGeneration != m_repository->generation()) {
        m_contextText = m_repository->valueToDisplayText(m_contextValue);
        m_contextTextGeneration = m_repository->generation();
        m_contextTextValid = true;
    }
    return m_contextText;
}

const QPixmap &GridEditorBase::iconPixmap(const QIcon &icon, const QSize &size, QIcon::Mode mode)
{
    // The cache key changes with the icon's contents, so a replaced icon is noticed without
    // comparing pixels. There is one slot only: alternating between two icons renders a pixmap
    // each time.
    if (icon.cacheKey() != m_iconKey || size != m_iconSize || mode != m_iconMode) {
        m_iconKey = icon.cacheKey();
        m_iconSize = size;
        m_iconMode = mode;
        m_iconPixmap = icon.isNull() ? QPixmap() : icon.pixmap(size, mode, QIcon::Off);
    }
    return m_iconPixmap;
}

const QPixmap &GridEditorBase::centredIconPixmap(const GridEditorStyleOption &option, const QIcon &icon)
{
    // As QIcon::paint() would: the icon at most as large as the cell.
    const QSize size = icon.actualSize(option.rect.size());
    return iconPixmap(icon, size, option.state & QStyle::State_Enabled ? QIcon::Normal : QIcon::Disabled);
}

void GridEditorBase::setEditingValue(const QVariant &value)
{
    m_editingValue = value;
    m_validated = false;
}

void GridEditorBase::setContextModified(bool modified)
{
    // Stored before the view is told, so that its handlers find the editor modified. An immediate
    // post follows them.
    m_modified = modified;
    if (!modified || !m_repository)
        return;
    krv_view_editor_modifying(m_repository->view(), this);
    if (m_repository->immediatePost())
        krv_view_post_editor(m_repository->view());
}

void GridEditorBase::editingValueUpdated(const QVariant &value, bool invalidate)
{
    // A change reported while a value is being loaded is the editor's own doing; taking it as
    // input would mark an untouched place as modified.
    if (isContextUpdating())
        return;
    setEditingValue(value);
    // With validateOnEnter() the value passes unchecked here, and validate() is left to a later
    // call. Otherwise a rejected value does not set the modified flag, though the place is still
    // repainted on request.
    const bool accepted = !m_repository || m_repository->validateOnEnter() || validate();
    if (accepted)
        setContextModified(true);
    if (invalidate && m_site)
        m_site->invalidate(false);
}

void GridEditorBase::paintSimpleText(QPainter &painter, const GridEditorStyleOption &option, const QString &text)
{
    // A pen and a font are set only when they change, since each new one is made on the heap.
    const bool selected = option.state & QStyle::State_Selected;
    const QColor &color = option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
    if (painter.pen().color() != color || painter.pen().style() != Qt::SolidLine)
        painter.setPen(color);
    setPainterFont(painter, option.font);

    const QRect textRect = option.rect.adjusted(KrvGridTextEditorPadding, 0, -KrvGridTextEditorPadding, 0);
    const QIcon &icon = option.icon.isNull() && m_repository ? m_repository->icon() : option.icon;
    // The icon is asked for in a square as high as the cell: a cell 20 pixels high requests 20 by
    // 20.
    const int side = option.rect.height();
    const QPixmap &pixmap =
        iconPixmap(icon, QSize(side, side), option.state & QStyle::State_Enabled ? QIcon::Normal : QIcon::Disabled);
    const Qt::Alignment iconAlignment =
        m_repository ? m_repository->iconAlignment() : Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter);

    bool fits = true;
    krv_paint_icon_and_text(painter, option.direction, option.palette, textRect, pixmap, iconAlignment, text,
                            option.decorationAlignment, Qt::ElideRight, KrvGridDefHeaderWidthIndent, &fits,
                            option.findText, option.findCaseSensitivity);
    m_textElided = !fits;
}

void GridEditorBase::setPainterFont(QPainter &painter, const QFont &font)
{
    const auto same = [](const QFont &font, const QFont &other) { return font.isCopyOf(other) || font == other; };
    // Both tests are needed: the font asked for may be the same as last time while the painter, a
    // new one or one changed in between, holds another.
    if (same(font, m_givenFont) && same(painter.font(), m_painterFont))
        return;
    painter.setFont(font);
    m_givenFont = font;
    m_painterFont = painter.font();
}

GridEditorStyleOption GridEditorBase::siteOption() const
{
    GridEditorStyleOption option;
    if (m_site)
        m_site->initOption(&option);
    return option;
}

void GridEditorBase::applyTransparentBackground(QWidget *widget) const
{
    const bool transparent = m_repository && m_repository->transparentBackground();
    if (widget->testAttribute(Qt::WA_NoSystemBackground) != transparent)
        widget->setAttribute(Qt::WA_NoSystemBackground, transparent);
}

namespace {

/// A line edit keeps this many pixels above and below its text.
constexpr int lineEditVerticalMargin = 1;

/// The height of the field that a spin box of this size gives its text inside a frame. A date editor that opens a
/// calendar is drawn as a combo box.
int framedFieldHeight(QAbstractSpinBox *box, const QSize &size)
{
    QStyle *style = box->style();
    const auto *dateTime = qobject_cast<QDateTimeEdit *>(box);
    if (dateTime && dateTime->calendarPopup() && (dateTime->displayedSections() & QDateTimeEdit::DateSections_Mask)) {
        QStyleOptionComboBox combo;
        combo.initFrom(box);
        combo.rect = QRect(QPoint(), size);
        combo.editable = true;
        combo.frame = true;
        combo.subControls = QStyle::SC_ComboBoxEditField;
        return style->subControlRect(QStyle::CC_ComboBox, &combo, QStyle::SC_ComboBoxEditField, box).height();
    }
    QStyleOptionSpinBox spin;
    spin.initFrom(box);
    spin.rect = QRect(QPoint(), size);
    // Measured as if the frame were there, whatever the box has now. Otherwise removing the frame
    // would make the field seem high enough, and the next call would put it back.
    spin.frame = true;
    spin.buttonSymbols = box->buttonSymbols();
    spin.subControls =
        QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField | QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
    return style->subControlRect(QStyle::CC_SpinBox, &spin, QStyle::SC_SpinBoxEditField, box).height();
}

} // namespace

void GridEditorBase::fitFrameToCell(QAbstractSpinBox *box, const GridEditorStyleOption &option) const
{
    if (!box || option.rect.isEmpty())
        return;
    // With a font 14 pixels high, 16 are needed: a field of 16 keeps the frame, one of 15 loses
    // it.
    const int needed = option.fontMetrics.height() + 2 * lineEditVerticalMargin;
    const bool roomy = framedFieldHeight(box, option.rect.size()) >= needed;
    if (box->hasFrame() != roomy)
        box->setFrame(roomy);
}

bool GridEditorBase::wantsAutoSelect(QFocusEvent *event) const
{
    // Returning to the window from another one is not a fresh entry into the editor, so what the
    // user had selected is left alone.
    return event && event->reason() != Qt::ActiveWindowFocusReason && m_repository && m_repository->autoSelect();
}

GridWidgetUpdatesDisabled::GridWidgetUpdatesDisabled(QWidget *widget) : m_widget(widget)
{
    // The attribute is set directly because setUpdatesEnabled(true) would also schedule a repaint
    // at the end of the scope.
    m_widget->setAttribute(Qt::WA_UpdatesDisabled, true);
}

GridWidgetUpdatesDisabled::~GridWidgetUpdatesDisabled()
{
    // The widget must outlive this object, which keeps a plain pointer to it.
    m_widget->setAttribute(Qt::WA_UpdatesDisabled, false);
}

} // namespace Korvan
