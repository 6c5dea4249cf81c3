#pragma once

#include "KrvGridEditor.h"

#include <QFont>
#include <QIcon>
#include <QPixmap>

#include <QVariant>

class QAbstractSpinBox;

namespace Korvan {

/// What every editor kind shares: the edit-mode switch, the context and editing values, validation through the
/// view's editorValidating signal, and plain-text painting.
///
/// A kind loads a value inside beginUpdateContext() ... endUpdateContext(); while that runs, the notifications of its
/// own widget are not taken as user input.
class GridEditorBase : public GridEditor
{
public:
    GridEditorBase();
    /// Leaves the repository's list of editors.
    ~GridEditorBase() override;

    void initEditor(GridEditorRepository *repository, GridEditorSite *site) override;
    GridEditorRepository *editorRepository() const override { return m_repository; }
    GridEditorSite *site() const override { return m_site; }
    bool isEditMode() override { return m_editMode; }
    /// Stores the mode, then builds or destroys the edit widget.
    void setEditMode(bool editMode) override;
    QVariant getContextValue() const override { return m_contextValue; }
    /// The full text of a value that the last paint elided, when the repository shows hints.
    QString getToolTipText() const override;
    void updateContext(const QVariant &value) override;
    bool isContextModified() override { return m_editMode && m_modified; }
    bool isValidated() override { return m_validated; }
    QWidget *getCellWidget() override { return nullptr; }
    void repositoryUpdated() override {}
    /// False when a handler of the view's editorValidating rejected the editing value; its hint is then shown.
    bool validate() override;
    void paintEvent(QPainter &painter, const GridEditorStyleOption &option) override;
    void mouseMoveEvent(const QPoint &) override {}
    void mousePressEvent(const QPoint &) override {}
    void mouseReleaseEvent(const QPoint &) override {}
    void mouseClickEvent(const QPoint &) override {}
    void mouseDblClickEvent(const QPoint &) override {}
    void mouseOverEvent(const QPoint &) override {}
    void mouseOutEvent() override {}
    void focusInEvent(QFocusEvent *) override {}
    void focusOutEvent(QFocusEvent *) override {}

    void beginUpdateContext() { ++m_contextUpdateDepth; }
    void endUpdateContext() { --m_contextUpdateDepth; }
    bool isContextUpdating() const { return m_contextUpdateDepth > 0; }
    /// Clears the validated flag.
    void setEditingValue(const QVariant &value);
    QVariant getEditingValue() const { return m_editingValue; }
    /// True tells the view that the user changed the value, and posts it at once under immediate post.
    void setContextModified(bool modified);
    /// A kind's widget reported a new value.
    void editingValueUpdated(const QVariant &value, bool invalidate);
    /// One line of text beside the option's (or the repository's) icon; notes whether the text had to be elided.
    void paintSimpleText(QPainter &painter, const GridEditorStyleOption &option, const QString &text);

protected:
    virtual void createEditModeContext() = 0;
    virtual void destroyEditModeContext() = 0;
    virtual void setValueToWidget(const QVariant &value) = 0;

    /// For the kinds that keep their widget in both modes: the mode alone, without building or destroying.
    void storeEditMode(bool editMode) { m_editMode = editMode; }
    /// Fills an option from the site, for a kind that applies its settings to a widget.
    GridEditorStyleOption siteOption() const;
    /// The first steps of every kind's repositoryUpdated(): the widget's system background.
    void applyTransparentBackground(QWidget *widget) const;
    /// Gives the painter the font unless it holds it already. A painter resolves each font it is given against its
    /// device, so its own never equals the cell's, and setting it anyway makes a new one on the heap every paint.
    void setPainterFont(QPainter &painter, const QFont &font);
    /// Takes the frame off a spin box in a cell too low for the frame and a line of its text, as at a small zoom:
    /// inside its frame, the box would cut the foot of its digits. It keeps its frame where there is room.
    void fitFrameToCell(QAbstractSpinBox *box, const GridEditorStyleOption &option) const;
    /// The common auto-select rule of focusInEvent().
    bool wantsAutoSelect(QFocusEvent *event) const;
    /// The repository's text of the context value, kept until the value or the repository's settings change.
    const QString &contextText();
    /// A pixmap of an icon for an idle cell, kept while the icon, its size and its mode stay the same.
    const QPixmap &iconPixmap(const QIcon &icon, const QSize &size, QIcon::Mode mode);
    /// The pixmap of an icon that is painted centred in the cell, no larger than the cell.
    const QPixmap &centredIconPixmap(const GridEditorStyleOption &option, const QIcon &icon);

    bool m_textElided = false;

private:
    Q_DISABLE_COPY(GridEditorBase)

    GridEditorRepository *m_repository = nullptr;
    bool m_editMode = false;
    QVariant m_contextValue;
    QVariant m_editingValue;
    GridEditorSite *m_site = nullptr;
    bool m_validated = false;
    bool m_modified = false;
    int m_contextUpdateDepth = 0;
    // What idle painting keeps between paints.
    QString m_contextText;
    quint64 m_contextTextGeneration = 0;
    bool m_contextTextValid = false;
    qint64 m_iconKey = 0;
    QSize m_iconSize;
    QIcon::Mode m_iconMode = QIcon::Normal;
    QPixmap m_iconPixmap;
    QFont m_givenFont;   ///< The last font given to setPainterFont().
    QFont m_painterFont; ///< What the painter made of it.
};

/// Holds a context update for the length of a scope.
class GridEditorContextUpdate
{
public:
    explicit GridEditorContextUpdate(GridEditorBase *editor) : m_editor(editor) { m_editor->beginUpdateContext(); }
    ~GridEditorContextUpdate() { m_editor->endUpdateContext(); }

private:
    Q_DISABLE_COPY(GridEditorContextUpdate)
    GridEditorBase *m_editor;
};

/// Sets Qt::WA_UpdatesDisabled on a widget for the length of a scope.
class GridWidgetUpdatesDisabled
{
public:
    explicit GridWidgetUpdatesDisabled(QWidget *widget);
    ~GridWidgetUpdatesDisabled();

private:
    Q_DISABLE_COPY(GridWidgetUpdatesDisabled)
    QWidget *m_widget;
};

} // namespace Korvan
