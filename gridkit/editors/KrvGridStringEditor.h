#pragma once

#include "KrvGridEditorBase.h"
#include "KrvGridEditorRepository.h"

#include <QLineEdit>
#include <QPointer>

namespace Korvan {

/// One line of text; the kind for text columns and for every type that no other kind takes.
class GridStringEditorRepository : public GridEditorRepository
{
    Q_OBJECT
public:
    GridStringEditorRepository();

    GridEditor *createEditor() override;

    QString inputMask() const { return m_inputMask; }
    void setInputMask(const QString &mask);
    QLineEdit::EchoMode echoMode() const { return m_echoMode; }
    void setEchoMode(QLineEdit::EchoMode mode);
    int maxLength() const { return m_maxLength; }
    void setMaxLength(int length);
    /// Idle cells look like links: blue, underlined, with a pointing hand.
    bool isHLink() const { return m_hLink; }
    void setHLink(bool hLink);

    /// Masked for the password modes, empty for no echo, and cut at the maximum length.
    QString valueToDisplayText(const QVariant &value) override;
    QString valueToDisplayText(const QVariant &value, const QWidget *widget);
    /// The text, cut at the maximum length as the line edit cuts it. In a masked column the text that its cells show
    /// (the mask, or nothing without echo) gives no value, so that a copy pasted back keeps its cells as they are.
    bool textToValue(const QString &text, QVariant &value) override;

    /// Whether the cells of \a repository show a mask or nothing in place of their values, as password and no-echo
    /// columns do: their values leave the grid only as masked as the cells show them.
    static bool masksValues(const GridEditorRepository *repository);

private:
    /// Whether the text is what a masked cell shows: nothing, or the mask character alone, however often.
    bool isMask(const QString &text);

    QString m_inputMask;
    QLineEdit::EchoMode m_echoMode = QLineEdit::Normal;
    int m_maxLength = 32767;
    bool m_hLink = false;
};

class GridStringEditor : public GridEditorBase
{
    Q_OBJECT
public:
    GridStringEditor() = default;
    ~GridStringEditor() override;

    void updateContext(const QVariant &value) override;
    QWidget *getCellWidget() override { return m_lineEdit; }
    void repositoryUpdated() override;
    void paintEvent(QPainter &painter, const GridEditorStyleOption &option) override;
    void mouseOverEvent(const QPoint &point) override;
    void mouseOutEvent() override;
    void focusInEvent(QFocusEvent *event) override;
    /// Also gives back the pointing hand that an idle link cell set.
    void setEditMode(bool editMode) override;

protected:
    void createEditModeContext() override;
    void destroyEditModeContext() override;
    void setValueToWidget(const QVariant &value) override;

private Q_SLOTS:
    void textEdited(const QString &text);

private:
    GridStringEditorRepository *repository() const;
    void restoreLinkCursor();

    QLineEdit *m_lineEdit = nullptr;
    bool m_linkCursorSet = false;
    bool m_linkReady = false;
    QFont m_linkSourceFont;
    QPalette m_linkSourcePalette;
    QFont m_linkFont;
    QPalette m_linkPalette;
};

} // namespace Korvan
