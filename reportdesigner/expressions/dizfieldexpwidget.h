#pragma once

#include "ui_dizfieldexpwidget.h"

#include <QWidget>

class DIZDocument;
class QComboBox;
class VedadoItem;

/// An expression editor (the member `editor`) above a "Build expression..." button that opens the expression
/// builder on the editor's text and brings back the built expression and its source type. The item limits the
/// builder's source types; the host's source-type combo gives and takes the type. None of the pointers is owned.
class DIZFieldExpWidget : public QWidget, public Ui::DIZFieldExpWidgetUI
{
    Q_OBJECT
public:
    explicit DIZFieldExpWidget(QWidget *parent = nullptr);

    void setItem(VedadoItem *item) { m_item = item; }
    VedadoItem *item() const { return m_item; }
    void setDocument(DIZDocument *document) { m_document = document; }
    DIZDocument *document() const { return m_document; }
    void setSourceTypeCombo(QComboBox *combo) { m_sourceTypeCombo = combo; }
    QComboBox *sourceTypeCombo() const { return m_sourceTypeCombo; }
    /// For hosts that want no builder; the editor stays.
    void hideExpButton();

private slots:
    /// Does nothing without an item or a source-type combo.
    void openExpressionBuilder();

private:
    VedadoItem *m_item = nullptr;
    DIZDocument *m_document = nullptr;
    QComboBox *m_sourceTypeCombo = nullptr;
};
