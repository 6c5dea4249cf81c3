#pragma once

#include "ui_dizpagedialog.h"

#include <QDialog>

class DIZDocument;
class QTabWidget;

/// The report-wide settings of a document: name and type, encoding, resolution, default font, run modes, paper and
/// margins, the page and report headers and footers, zones, languages, HTML and table-of-contents options, the
/// label sheet and the custom data. Nothing changes while the dialog is open; applyChanges() writes every control.
/// A font family, point size, encoding, background colour or label size that the controls cannot show is kept as
/// stored unless the user enters another.
class DIZPageDialog : public QDialog, public Ui::DIZPageDialogUI
{
    Q_OBJECT
public:
    DIZPageDialog(DIZDocument *document, QWidget *parent = nullptr);
    ~DIZPageDialog() override;

    void applyChanges();
    /// Nothing to undo: the definition is untouched until applyChanges().
    void discardChanges() {}
    /// False, after a warning, when the margins leave no room on the page or, in label mode, when the label sheet is
    /// incomplete or a header or footer is checked.
    bool checkValidation() const;
    /// The page size that applying would store: the entered one, or the named paper's in the checked orientation.
    QSizeF chosenPageSize() const;
    QTabWidget *mainTabWidget() const { return tabWidget; }

    void setupPage();
    /// The codes of the language list, in list order, separated by commas.
    QString languages() const;
    /// Appends a row for each code that the list does not hold yet.
    void addLanguages(const QString &codes);
    void moveLangItem(int offset);

public slots:
    void accept() override;

protected slots:
    void pageSizeChanged(const QString &name);
    void addLang();
    void removeLang();
    void langUp();
    void langDown();

private:
    void applyFont();
    void applySections();
    void applyTableOfContents();

    DIZDocument *m_document;
    // What the lists showed for the stored values, so that an untouched list keeps a value it does not offer.
    QString m_shownFamily;
    int m_shownFontSize = -1;
    int m_shownEncoding = -1;
    int m_shownColor = -1;
    QSizeF m_shownLabelSize;
};
