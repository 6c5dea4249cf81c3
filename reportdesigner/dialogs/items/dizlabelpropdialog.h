#pragma once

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
    void loadTextOptions();

    VedadoLabelItem *m_item;
    DIZDocument *m_document;
    DIZLanguage *m_language;
    // What the controls showed when the dialog opened, to tell the user's changes from the controls' limits.
    int m_loadedVAlign = 0;
    int m_loadedSpacing = 0;
    int m_loadedRotation = 0;
    QString m_loadedFillChar;
};
