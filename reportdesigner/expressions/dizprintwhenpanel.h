#pragma once

#include "ui_dizprintwhenpanel.h"

#include <QWidget>

class DIZDocument;
class QLineEdit;
class VedadoItem;
class VedadoShapeItem;

/// The options that every item dialog and the section dialog show at the bottom of their form: print-when
/// expression, zone, page break, id, user function, HTML options, dynamic position and size, the dynamic style of
/// shapes and the section's table-of-contents descriptor. The host fills it with setOptions() (and
/// setShapeOptions()) and writes it back on acceptance with getOptions() (and getShapeOptions()); the panel itself
/// never marks the document modified. The platform's dialog modifiers find `printWhen` in "gridLayout_3" at row 1,
/// column 0, so those names and that cell are interface.
class DIZPrintWhenPanel : public QWidget, public Ui::DIZPrintWhenPanelUI
{
    Q_OBJECT
public:
    enum Mode : int { ItemMode = 0, ShapeMode = 1, SectionMode = 2 };
    Q_ENUM(Mode)

    explicit DIZPrintWhenPanel(QWidget *parent = nullptr);

    /// Enables the pages that the mode uses; section mode also makes "Print when" current.
    void setMode(Mode mode);
    /// Stores the document; with an item also fills the common fields from it. A user function that the designer
    /// registers hidden or read only hides or locks the function field.
    void setOptions(VedadoItem *item, DIZDocument *document);
    /// With a shape, stores the document and fills the dynamic style.
    void setShapeOptions(VedadoShapeItem *item, DIZDocument *document);
    /// Writes the common fields, whatever the mode; the item is required.
    void getOptions(VedadoItem *item);
    void getShapeOptions(VedadoShapeItem *item);
    void setTocDescriptor(const QString &text);
    DIZDocument *document() const { return m_document; }

    /// Runs the code editor on the line edit's text and puts the result back when accepted.
    void openEditDialog(QLineEdit *edit);

public slots:
    /// Builds the print-when expression as a script expression.
    void editPrintWhen();
    void editHtmlOpt();

private:
    void applyUserFunctionAccess(const QString &functionId);

    DIZDocument *m_document = nullptr;
};
