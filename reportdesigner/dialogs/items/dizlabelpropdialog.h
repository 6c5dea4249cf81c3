#pragma once

#include "dizitemtextoptions.h"
#include "ui_dizlabelpropdialog.h"

#include <QDialog>

class DIZDocument;
class DIZLanguage;
class VedadoItem;
class VedadoLabelItem;

/// The property dialog of a label: its text in every report language, its text and background options, its
/// conditional format and the common item options. The document runs it modal; OK writes the form into the item and
/// marks the document modified, Cancel leaves the item as it was. A control that the user did not touch leaves the
/// stored value alone, even where the control cannot show it (a fractional letter spacing, a justified alignment).
class DIZLabelPropDialog : public QDialog, public Ui::DIZLabelPropDialogUI
{
    Q_OBJECT
public:
    /// The item must be a label; the document's widget becomes the parent.
    DIZLabelPropDialog(VedadoItem *item, DIZDocument *document);

    void applyChanges();
    void discardChanges();

public slots:
    void accept() override;
    void reject() override;

private:
    VedadoLabelItem *m_item;
    DIZDocument *m_document;
    DIZLanguage *m_language;
    const QHash<QString, QString> m_originalTexts;
    DIZItemTextOptions m_textOptions;
};
