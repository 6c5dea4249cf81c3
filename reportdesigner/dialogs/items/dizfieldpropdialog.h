#pragma once

#include "dizitemtextoptions.h"
#include "ui_dizfieldpropdialog.h"

#include <QDialog>

class DIZDocument;
class DIZLanguage;
class QCompleter;
class QTabWidget;
class VedadoFieldItem;
class VedadoItem;

/// The property dialog of a field: its source type and one expression per report language (or the host's own
/// main widget, from the main window's field-dialog widget factory), its data type, number and date formatting,
/// text options, conditional format and the common item options. The document runs it modal; OK writes the form
/// into the item and marks the document modified, Cancel leaves the item as it was. The host's widgets are written
/// back by the document after OK. A control that the user did not touch leaves the stored value alone, even where
/// the control cannot show it (an unset precision, an image data type, a justified alignment).
class DIZFieldPropDialog : public QDialog, public Ui::DIZFieldPropDialogUI
{
    Q_OBJECT
public:
    /// The item must be a field; the document's widget becomes the parent.
    DIZFieldPropDialog(VedadoItem *item, DIZDocument *document);

    void applyChanges();
    void discardChanges();
    /// The completer of the expression editors, made anew for each source type the user chooses.
    QCompleter *completer() const { return m_completer; }
    /// The tabs of the expressions; null when the host's main widget stands in their place.
    QTabWidget *expressionTabs() const { return m_expressionTabs; }

public slots:
    void accept() override;
    void reject() override;

protected slots:
    /// Replaces the completer by one over the words of that source type.
    void sourceTypeChanged(int type);
    // Kept for hosts that connect to them; they do nothing.
    void multiLangClicked(bool on);
    void dataSourceComboChanged(const QString &text);
    void columnComboChanged(const QString &text);
    void generateColumnName();

protected:
    void setDefaultValues();
    void parseColumnName();

private:
    bool createHostWidgets();
    void createExpressionTabs();
    void loadFieldOptions();

    VedadoFieldItem *m_item;
    DIZDocument *m_document;
    QCompleter *m_completer = nullptr;
    DIZLanguage *m_language;
    const QHash<QString, QString> m_originalTexts;
    QTabWidget *m_expressionTabs = nullptr;
    DIZItemTextOptions m_textOptions;
    // What the controls showed when the dialog opened, to tell the user's changes from the controls' limits.
    int m_loadedDataType = -1;
    int m_loadedPrecision = 0;
    int m_loadedCharLength = 0;
    QString m_loadedFormat;
};
