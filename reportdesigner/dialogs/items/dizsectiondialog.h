#pragma once

#include "ui_dizsectiondialog.h"

#include <QDialog>

class DIZDesignSection;
class DIZDocument;
class VedadoSection;

/// The settings of one report section: its id, height and break tolerance, its layout options as its type allows
/// them, and its print-when expression, HTML options and table-of-contents text. The caller runs it and calls
/// applyChanges() when it was accepted, which marks the document modified. A page-break condition other than "1"
/// stays unless the user toggles "Page break after this section"; a height or tolerance beyond what the spin boxes
/// take stays unless the user sets one.
class DIZSectionDialog : public QDialog, public Ui::DIZSectionDialogUI
{
    Q_OBJECT
public:
    DIZSectionDialog(DIZDocument *document, DIZDesignSection *section, QWidget *parent);

    void applyChanges();
    void discardChanges();

private:
    void enableForType();

    DIZDocument *m_document;
    DIZDesignSection *m_designSection;
    VedadoSection *m_section;
    double m_openingHeight = 0;
    double m_openingTolerance = 0;
    bool m_openingPageBreak = false;
};
