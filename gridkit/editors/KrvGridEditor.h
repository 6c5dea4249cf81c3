#pragma once

#include <QObject>
#include <QStyleOptionViewItem>

class QCursor;
class QFocusEvent;
class QPainter;

namespace Korvan {

class GridEditorRepository;
class GridModelDataBinding;

/// The style option with which a place paints its value through its editor. `decorationAlignment` carries the
/// alignment of the cell's content; `displayAlignment` is not used.
class GridEditorStyleOption : public QStyleOptionViewItem
{
public:
    GridEditorStyleOption() = default;

    /// The size at which the model's decoration icon is drawn.
    QSize iconSize = QSize(-1, -1);
    /// What the find panel looks for; painted text highlights it.
    QString findText;
    Qt::CaseSensitivity findCaseSensitivity = Qt::CaseInsensitive;
};

/// The place that shows one value through an editor: a data cell, or the stand-alone editor container.
class GridEditorSite
{
public:
    virtual ~GridEditorSite() = default;

    /// Repaints the whole view area with \a all, otherwise the row (or the place).
    virtual void invalidate(bool all) = 0;
    virtual GridModelDataBinding *dataBinding() const = 0;
    /// Invalid when the place shows no model value.
    virtual QModelIndex modelIndex() const = 0;
    /// The parent for a new edit widget. A cell answers null and reparents the widget when it embeds it.
    virtual QWidget *parent() const = 0;
    virtual QRect geometry() const = 0;
    virtual bool isEnabled() const = 0;
    virtual bool isSelected() const = 0;
    virtual void initOption(GridEditorStyleOption *option) = 0;
    /// Shows a hint, such as a validation error, at the place.
    virtual void showHint(const QString &text) const = 0;
    virtual void updateCursor(const QCursor &cursor) = 0;
    /// A link in the value was clicked.
    virtual void linkActivated(const QString &anchor) = 0;
};

/// The editor of one place. It keeps the value the place shows (the context value), paints it while the place is
/// idle, and hosts a real widget while the user edits.
///
/// A QObject without a meta-object of its own, so it cannot be found by qobject_cast.
class GridEditor : public QObject
{
public:
    /// What asked for an editor. A repository opens its editor only when its policy holds every bit of the request.
    enum ActivationPolicyFlag {
        MouseClick = 0x0001,
        FocusedMouseClick = 0x0002,
        MousePress = 0x0004,
        FocusedMousePress = 0x0008,
        MouseDoubleClick = 0x0010,
        FocusedMouseDoubleClick = 0x0020,
        TabNavigation = 0x0040,
        KeyPress = 0x0080,
        EnterKey = 0x0100,
        F2Key = 0x0200,
        /// With KeyPress: the typed key is passed on to the editor that opens.
        ForwardKeyPress = 0x0400,
        /// The mouse event that opened the editor is passed on to it.
        ForwardMouseEvent = 0x0800,
        ControlSelection = 0x1000,
        HoverFocus = 0x2000
    };
    Q_DECLARE_FLAGS(ActivationPolicyFlags, ActivationPolicyFlag)

    /// A column's editor type; any other value counts as String.
    enum Type {
        Auto = 0,
        String = 1,
        Memo = 2,
        Blob = 3,
        Numeric = 4,
        CheckBox = 5,
        ComboBox = 6,
        Table = 7,
        DateTime = 8,
        Time = 9,
        Date = 10,
        Picture = 11,
        PictureComboBox = 12,
        DelegateAdapter = 13,
        Progress = 14
    };

    ~GridEditor() override = default;

    virtual void initEditor(GridEditorRepository *repository, GridEditorSite *site) = 0;
    virtual GridEditorRepository *editorRepository() const = 0;
    virtual GridEditorSite *site() const = 0;
    virtual bool isEditMode() = 0;
    virtual void setEditMode(bool editMode) = 0;
    virtual QVariant getContextValue() const = 0;
    /// For an idle place whose model gives no tooltip.
    virtual QString getToolTipText() const = 0;
    virtual void updateContext(const QVariant &value) = 0;
    virtual bool isContextModified() = 0;
    virtual bool isValidated() = 0;
    /// The widget to embed in the place, or null.
    virtual QWidget *getCellWidget() = 0;
    virtual void repositoryUpdated() = 0;
    virtual bool validate() = 0;
    virtual void paintEvent(QPainter &painter, const GridEditorStyleOption &option) = 0;
    // Points are in the coordinates of the style option's rectangle.
    virtual void mouseMoveEvent(const QPoint &point) = 0;
    virtual void mousePressEvent(const QPoint &point) = 0;
    virtual void mouseReleaseEvent(const QPoint &point) = 0;
    virtual void mouseClickEvent(const QPoint &point) = 0;
    virtual void mouseDblClickEvent(const QPoint &point) = 0;
    virtual void mouseOverEvent(const QPoint &point) = 0;
    virtual void mouseOutEvent() = 0;
    virtual void focusInEvent(QFocusEvent *event) = 0;
    virtual void focusOutEvent(QFocusEvent *event) = 0;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(GridEditor::ActivationPolicyFlags)

} // namespace Korvan
