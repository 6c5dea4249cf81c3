#pragma once

#include "KrvEditorPopup.h"

#include <QIcon>
#include <QPointer>
#include <QStyle>

class QStyleOptionComboBox;

namespace Korvan {

/// A field painted as a combo box whose arrow opens an EditorPopup.
///
/// The value protocol of every drop-down field: writing a value clears the modified flag and saves the value; a
/// change in the popup sets the flag; Ok, the close button or a click outside emit dataChanged() when modified;
/// Cancel restores the saved value and emits nothing. The flag stays set after dataChanged().
class CustomComboBox : public QWidget
{
    Q_OBJECT
public:
    explicit CustomComboBox(QWidget *parent = nullptr);
    ~CustomComboBox() override;

    QIcon icon() const { return m_icon; }
    void setIcon(const QIcon &icon) { m_icon = icon; }
    Qt::Alignment iconAlignment() const { return m_iconAlignment; }
    void setIconAlignment(Qt::Alignment alignment) { m_iconAlignment = alignment; }
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment) { m_alignment = alignment; }
    bool isModified() const { return m_modified; }
    /// False saves the current value as the one Cancel returns to.
    void setModified(bool modified);
    /// A set of EditorPopup::Button.
    int popupButtons() const { return m_popupButtons; }
    void setPopupButtons(int buttons) { m_popupButtons = buttons; }
    void updatePopupButtons();
    EditorPopup *popup() const { return m_popup; }

    virtual void showPopup();
    virtual void hidePopup() = 0;
    /// The widget shown in the popup.
    virtual QWidget *editorWidget() = 0;
    /// Restores the saved value.
    virtual void undoModified() = 0;

    QSize sizeHint() const override;

Q_SIGNALS:
    void dataChanged();

protected:
    /// Builds the popup once.
    virtual void createPopup() = 0;
    /// Saves the value that Cancel returns to.
    virtual void saveDefaultState() {}
    virtual void initStyleOption(QStyleOptionComboBox *option) const;
    /// For createPopup(): the popup becomes the field's.
    void setPopup(EditorPopup *popup) { m_popup = popup; }
    /// For createPopup(): puts the content into the popup, gives it the least size of every drop-down and a first
    /// size, and makes it the field's.
    void installPopup(EditorPopup *popup, QWidget *content, const QSize &size);

    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void updateHoverControl(const QPoint &pos);
    /// Where a popup of this size opens: under the field, within the screen.
    QRect popupPlace(const QSize &size) const;

    QIcon m_icon;
    Qt::Alignment m_iconAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    Qt::Alignment m_alignment = Qt::AlignRight | Qt::AlignVCenter;
    QStyle::StateFlag m_arrowState = QStyle::State_None;
    QStyle::SubControl m_hoverControl = QStyle::SC_None;
    QRect m_hoverRect;
    QPointer<EditorPopup> m_popup;
    int m_popupButtons = EditorPopup::OkButton | EditorPopup::CancelButton | EditorPopup::CrossButton;
    bool m_modified = false;
};

/// The popup of a CustomComboBox, a child of its field: Cancel restores the field, hiding notifies it.
class CustomComboBoxPopup : public EditorPopup
{
    Q_OBJECT
public:
    CustomComboBoxPopup(CustomComboBox *box, bool ok, bool cancel, bool cross);

protected:
    void cancelClick() override;
    void hideEvent(QHideEvent *event) override;
    /// Escape is the Cancel button's key where the popup offers that button: a popup would otherwise close on it as
    /// on a click outside, which keeps what was picked. Enter, or Ctrl+Enter where the content types Enter as a line
    /// break, is the Ok button's key.
    void keyPressEvent(QKeyEvent *event) override;
    /// F4, Alt+Up and Alt+Down close the popup as Escape does, before its content takes them, as they close a combo
    /// box's list.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    CustomComboBox *m_comboBox;
};

} // namespace Korvan
