#pragma once

#include "vedadoitem.h"

#include <QGroupBox>

#include <memory>

class DIZDocument;
class DIZItemSourceTypeCombo;
class QLabel;
class QLineEdit;
class QPushButton;

namespace Ui {
class DIZItemSourcePanel;
}

/// The item source group of the image and text item dialogs: the source type combo ("comboSourceType"), the
/// expression or resource field, and buttons to choose a file, preview it and build an expression, enabled to suit
/// the type. The host connects the file and preview buttons to its own operations. The platform's dialog modifiers
/// take the panel's grid "gridLayout" and its combo by name.
class DIZItemSourcePanel : public QGroupBox
{
    Q_OBJECT
public:
    explicit DIZItemSourcePanel(QWidget *parent = nullptr);
    ~DIZItemSourcePanel() override;

    QPushButton *buttonSelect() const;
    QPushButton *buttonPreview() const;
    QPushButton *buttonExpBuild() const;
    QLineEdit *sourceEdit() const;
    DIZItemSourceTypeCombo *sourceTypeCombo() const;

    void setSourceType(VedadoItem::SourceType type);
    VedadoItem::SourceType sourceType() const;
    void setSourceText(const QString &text);
    QString sourceText() const;
    /// Sets only the enabled flag of that entry; an entry that does not exist is ignored.
    void setSourceTypeEnabled(VedadoItem::SourceType type, bool enabled);
    /// Not owned; handed to the expression builder.
    void setDocument(DIZDocument *document) { m_document = document; }
    /// Not owned; limits the combo to the item's source types.
    void setItem(VedadoItem *item);

signals:
    void sourceTypeChanged(int type);

protected slots:
    void typeChanged(int type);
    /// Does nothing without an item.
    void openExpressionBuilder();

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::DIZItemSourcePanel> m_ui;
    VedadoItem *m_item = nullptr;
    DIZDocument *m_document = nullptr;
};
