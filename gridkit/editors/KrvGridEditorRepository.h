#pragma once

#include "KrvGridEditor.h"

#include <QHash>
#include <QIcon>
#include <QList>
#include <QVariant>

class QValidator;

namespace Korvan {

class GridViewBase;

/// The editing settings of one column, and the factory of its editors. A column owns its repository; the editors
/// register here from initEditor() to their destruction, and the repository never deletes them.
///
/// A setter that changes what editors show calls changed(), which makes the view refresh the editors of every visible
/// cell of the columns that use this repository.
class GridEditorRepository : public QObject
{
    Q_OBJECT
public:
    GridEditorRepository();
    ~GridEditorRepository() override;

    /// A new editor of the repository's kind; the caller owns it.
    virtual GridEditor *createEditor() = 0;
    /// What a column's best fit asks: the width of the value's text on one line plus the font's height, or -1.
    virtual int widthForHeight(int height, const QVariant &value);
    /// What an automatic row height asks; -1 for no preference.
    virtual int heightForWidth(int width, const QVariant &value);
    /// The text a cell, a group row, the find panel, the clipboard and the filter lists show for a value.
    virtual QString valueToText(const QVariant &value);
    /// The text shown for a value outside its editor, in cells, group rows and filter value lists: valueToText(),
    /// hidden where the column hides its values (password columns).
    virtual QString valueToDisplayText(const QVariant &value);
    /// The value that an edit typing `text` into a cell of this kind posts; a paste writes it. False when the text is
    /// no value of the kind. True with an invalid value when the kind takes nothing from the text (a picture, an
    /// empty number), so that the cell keeps what it has.
    virtual bool textToValue(const QString &text, QVariant &value);
    /// Stores the view and the binding and, unless the binding fills its values itself, writes this kind's default
    /// display and edit values into it.
    virtual void initialize(GridViewBase *view, GridModelDataBinding *binding);

    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);
    QIcon icon() const { return m_icon; }
    void setIcon(const QIcon &icon);
    Qt::Alignment iconAlignment() const { return m_iconAlignment; }
    void setIconAlignment(Qt::Alignment alignment);
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool isEditable() const { return m_editable; }
    void setEditable(bool editable);
    bool transparentBackground() const { return m_transparentBackground; }
    void setTransparentBackground(bool transparent);
    GridEditor::ActivationPolicyFlags editorActivationPolicy() const { return m_editorActivationPolicy; }
    void setEditorActivationPolicy(GridEditor::ActivationPolicyFlags policy);
    bool autoSelect() const { return m_autoSelect; }
    void setAutoSelect(bool autoSelect);
    /// Whether an idle cell whose text was cut offers the whole text as its tooltip.
    bool isHintVisible() const { return m_hintVisible; }
    void setHintVisible(bool visible);
    /// Whether Enter validates the value before the editor closes; when off, every change is validated at once.
    bool validateOnEnter() const { return m_validateOnEnter; }
    void setValidateOnEnter(bool validate);
    bool isValidationEnabled() const { return m_validationEnabled; }
    void setValidationEnabled(bool enabled);
    /// Not owned.
    QValidator *validator() const { return m_validator; }
    void setValidator(QValidator *validator);
    /// Every accepted change is written to the model at once.
    bool immediatePost() const { return m_immediatePost; }
    void setImmediatePost(bool immediate) { m_immediatePost = immediate; }

    GridViewBase *view() const { return m_view; }
    GridModelDataBinding *dataBinding() const { return m_dataBinding; }
    /// The binding's default for new rows; without a binding, the kind's own default value.
    QVariant defaultValue(Qt::ItemDataRole role) const;
    void setDefaultValue(const QVariant &value, Qt::ItemDataRole role);
    void removeDefaultValue(Qt::ItemDataRole role);

    const QList<GridEditor *> &editors() const { return m_editors; }
    /// Grows with every change of the settings, so that editors know when what they keep is stale.
    quint64 generation() const { return m_generation; }

protected:
    /// Tells the view that the settings changed; nothing before initialize().
    void changed();

    /// The values this kind proposes for new rows, written into the binding by initialize().
    QVariant m_defaultDisplayValue;
    QVariant m_defaultEditValue;

private:
    // The defaults of other roles, until a binding holds them.
    QHash<int, QVariant> m_otherDefaultValues;

    friend class GridEditorBase;

    GridViewBase *m_view = nullptr;
    GridModelDataBinding *m_dataBinding = nullptr;
    QList<GridEditor *> m_editors;
    quint64 m_generation = 1;
    Qt::Alignment m_alignment = Qt::AlignRight | Qt::AlignVCenter;
    QIcon m_icon;
    Qt::Alignment m_iconAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool m_enabled = true;
    bool m_editable = true;
    bool m_transparentBackground = true;
    GridEditor::ActivationPolicyFlags m_editorActivationPolicy =
        GridEditor::FocusedMousePress | GridEditor::MouseDoubleClick | GridEditor::FocusedMouseDoubleClick
        | GridEditor::EnterKey;
    bool m_autoSelect = false;
    bool m_hintVisible = true;
    bool m_validateOnEnter = true;
    bool m_validationEnabled = true;
    QValidator *m_validator = nullptr;
    bool m_immediatePost = false;
};

/// Padding of a cell's text on the left and the right.
inline constexpr int KrvGridTextEditorPadding = 4;
/// The gap between a cell's icon and its text.
inline constexpr int KrvGridDefHeaderWidthIndent = 5;

} // namespace Korvan
