#pragma once

#include <QDialog>
#include <QList>

#include <memory>

class DIZDocument;
class QAbstractButton;
class QButtonGroup;
class QTreeWidgetItem;
class Ui_DIZExpressionBuilderDialog;

/// Helps to write the expression of a report object. It offers the report's data sources and their columns, the
/// evaluator's functions, the variables, the system variables and the parameters in combos and in a data-source
/// tree, with a keypad of operators, and inserts each choice as the source type needs it: the bare name for a simple
/// source, which replaces the text, or an evaluator token at the cursor for a script or a template.
///
/// Built on the stack by its caller, filled once from the document, run, read only when accepted, and destroyed.
/// It never writes to the document.
class DIZExpressionBuilderDialog : public QDialog
{
    Q_OBJECT
public:
    /// The source types listed are the ones offered; the current one is selected.
    DIZExpressionBuilderDialog(DIZDocument *document, const QList<int> &sourceTypes, int sourceType,
                               QWidget *parent = nullptr);
    ~DIZExpressionBuilderDialog() override;

    QString expression() const;
    /// Replaces the text and selects all of it.
    void setExpression(const QString &text);
    /// The source type is the index of the type combo.
    void setSourceType(int type);
    int sourceType() const;
    /// Whether the source type is a script expression or a template, which take tokens.
    bool isComplexExpression() const;
    /// Inserts a symbol of that VedadoItem::SourceType kind.
    void addSymbol(const QString &text, int kind);

protected slots:
    void updateDataSourceColumns();
    void updateSourceType();
    void addDataSource();
    void addDataSourceColumn();
    void addDataSourceFunction();
    void addValueFunction();
    void addVariable();
    void addParameter();
    void addTreeItem(QTreeWidgetItem *item, int column);
    void onButtonClicked(QAbstractButton *button);

private:
    void fillChoosers();
    void fillTree();
    void connectChoosers();

    std::unique_ptr<Ui_DIZExpressionBuilderDialog> m_ui;
    DIZDocument *m_document;
    QButtonGroup *m_operators;
};
