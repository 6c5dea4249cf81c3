/*
 * Lets the user put together an expression from data source columns, functions, variables,
 * parameters and operators. The tree and the combos are filled once from the document and the main
 * window; buttons and double clicks then send their text to addSymbol(), which writes it into the
 * editor. The chosen source type steers the rest: it decides which choosers are enabled and
 * whether a symbol is added to the text or replaces it. The column combo is fed from the tree, so
 * the tree must be filled before it.
 */
#include "dizexpressionbuilderdialog.h"

#include "dizdef.h"
#include "dizdocument.h"
#include "dizmainwindow.h"
#include "diztexteditkeypresseater.h"
#include "scripthighlighter.h"
#include "ui_dizexpressionbuilderdialog.h"
#include "vedadoevaluator.h"

#include <QButtonGroup>

namespace {

// Pairs a button with the text it inserts. The pointer to member lets the table be a constant that
// serves every dialog; connectChoosers() and onButtonClicked() apply it to their own form.
struct OperatorButton
{
    QPushButton *Ui_DIZExpressionBuilderDialog::*button;
    const char *text;
};

// The captions AND, OR, NOT and XOR insert the evaluator's symbols.
constexpr OperatorButton operatorButtons[] = {
    {&Ui_DIZExpressionBuilderDialog::btnPlus, "+"},      {&Ui_DIZExpressionBuilderDialog::btnMinus, "-"},
    {&Ui_DIZExpressionBuilderDialog::btnMulti, "*"},     {&Ui_DIZExpressionBuilderDialog::btnDiv, "/"},
    {&Ui_DIZExpressionBuilderDialog::btnLess, "<"},      {&Ui_DIZExpressionBuilderDialog::btnGreather, ">"},
    {&Ui_DIZExpressionBuilderDialog::btnEqual, "="},     {&Ui_DIZExpressionBuilderDialog::btnCompareEqual, "=="},
    {&Ui_DIZExpressionBuilderDialog::btnNotEqual, "!="}, {&Ui_DIZExpressionBuilderDialog::btnLessEq, "<="},
    {&Ui_DIZExpressionBuilderDialog::btnGrEq, ">="},     {&Ui_DIZExpressionBuilderDialog::btnNot, "!"},
    {&Ui_DIZExpressionBuilderDialog::btnXor, "^"},       {&Ui_DIZExpressionBuilderDialog::btnAnd, "&"},
    {&Ui_DIZExpressionBuilderDialog::btnOr, "|"},
};

const char *const roles[] = {"", ":e", ":u", ":c", ":d", ":h", ":hc", ":hu", ":hd", ":ht"};

const QString tabSpaces = QStringLiteral("    ");
constexpr int editorPointSize = 10;
constexpr int treeWidth = 200;
constexpr int editorSideWidth = 400;

// Placeholders for the arguments of a value function: one gives "(n)", two give "(n,m)". Any other
// count adds nothing, not even empty parentheses.
QString argumentList(int count)
{
    switch (count) {
    case 1:
        return QStringLiteral("(n)");
    case 2:
        return QStringLiteral("(n,m)");
    default:
        return QString();
    }
}

void setAllEnabled(std::initializer_list<QWidget *> widgets, bool enabled)
{
    for (QWidget *widget : widgets)
        widget->setEnabled(enabled);
}

} // namespace

DIZExpressionBuilderDialog::DIZExpressionBuilderDialog(DIZDocument *document, const QList<int> &sourceTypes,
                                                       int sourceType, QWidget *parent)
    : QDialog(parent), m_ui(std::make_unique<Ui_DIZExpressionBuilderDialog>()), m_document(document),
      m_operators(new QButtonGroup(this))
{
    m_ui->setupUi(this);
    m_ui->editor->setFont(QFont(QStringLiteral("Courier"), editorPointSize));
    new ScriptHighlighter(m_ui->editor->document());
    m_ui->editor->installEventFilter(new DIZTextEditKeyPressEater(m_ui->editor, tabSpaces));
    m_ui->comboRole->hide();
    m_ui->lblRole->hide();
    m_ui->splitter->setSizes({treeWidth, editorSideWidth});

    // The available types are set before one of them is selected.
    m_ui->comboSt->setAvailableItems(sourceTypes);
    m_ui->comboSt->setCurrentIndex(sourceType);

    // The tree lists the columns first, so that the column combo takes them from it and no source is read twice.
    fillTree();
    fillChoosers();
    connectChoosers();
    // Filling the combos and choosing the type happened before their signals were connected, so
    // the dependent widgets get their first state here, once.
    updateDataSourceColumns();
    updateSourceType();
}

DIZExpressionBuilderDialog::~DIZExpressionBuilderDialog() = default;

// Without a document the dialog still offers the system variables and the functions; data sources,
// report variables and parameters stay empty.
void DIZExpressionBuilderDialog::fillChoosers()
{
    if (m_document) {
        const VedadoDef *definition = m_document->reportDef();
        m_ui->comboDataSource->addItems(definition->dataSourceIdList());
        // Report variables come first and system variables follow in the same combo, so
        // addVariable() does not tell them apart.
        QStringList variables = definition->variableIdList();
        variables += VedadoEvaluator::availableSystemVariables();
        m_ui->comboVar->addItems(variables);
        // Parameters are read from the main window's definition, not from the document's own, and
        // a document without a window has none to offer.
        if (DIZMainWindow *window = m_document->mainWindow())
            m_ui->comboPar->addItems(window->dummyReportDef()->parameterIdList());
    } else {
        m_ui->comboVar->addItems(VedadoEvaluator::availableSystemVariables());
    }
    m_ui->comboDSFunction->addItems(
        VedadoEvaluator::arrayToStringList(VedadoEvaluator::availableDataSourceFunctions()));
    m_ui->comboValueFunction->addItems(VedadoEvaluator::arrayToStringList(VedadoEvaluator::availableValueFunctions()));
    for (const char *role : roles)
        m_ui->comboRole->addItem(QLatin1String(role));
}

void DIZExpressionBuilderDialog::fillTree()
{
    DIZDataSourceTree *tree = m_ui->treeWidget;
    if (m_document) {
        VedadoDef *definition = m_document->reportDef();
        // Set before the sources are read, so that it is in place during that step.
        tree->setErrorHandler(definition->error());
        tree->updateDataSources(definition);
        tree->updateVariables(definition);
        if (DIZMainWindow *window = m_document->mainWindow())
            tree->updateParameters(window->dummyReportDef());
    }
    // System variables do not depend on a report, so they are listed even without a document.
    for (const QString &name : VedadoEvaluator::availableSystemVariables())
        tree->addSystemVariable(name);
}

void DIZExpressionBuilderDialog::connectChoosers()
{
    // currentIndexChanged has an int and a string overload in Qt 5; qOverload picks the one meant.
    connect(m_ui->comboDataSource, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &DIZExpressionBuilderDialog::updateDataSourceColumns);
    connect(m_ui->comboSt, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &DIZExpressionBuilderDialog::updateSourceType);
    connect(m_ui->btnAddDataSource, &QToolButton::clicked, this, &DIZExpressionBuilderDialog::addDataSource);
    connect(m_ui->btnAddColumn, &QToolButton::clicked, this, &DIZExpressionBuilderDialog::addDataSourceColumn);
    connect(m_ui->btnAddDSFunc, &QToolButton::clicked, this, &DIZExpressionBuilderDialog::addDataSourceFunction);
    connect(m_ui->btnAddDataFunc, &QToolButton::clicked, this, &DIZExpressionBuilderDialog::addValueFunction);
    connect(m_ui->btnAddPar, &QToolButton::clicked, this, &DIZExpressionBuilderDialog::addParameter);
    connect(m_ui->btnAddVar, &QToolButton::clicked, this, &DIZExpressionBuilderDialog::addVariable);
    connect(m_ui->btnReset, &QPushButton::clicked, m_ui->editor, &QPlainTextEdit::clear);
    // The group turns the clicks of all operator buttons into one signal that carries the button.
    // unique_ptr has no ->* operator, hence the get().
    for (const OperatorButton &entry : operatorButtons)
        m_operators->addButton(m_ui.get()->*entry.button);
    connect(m_operators, qOverload<QAbstractButton *>(&QButtonGroup::buttonClicked), this,
            &DIZExpressionBuilderDialog::onButtonClicked);
    connect(m_ui->treeWidget, &QTreeWidget::itemDoubleClicked, this, &DIZExpressionBuilderDialog::addTreeItem);
}

QString DIZExpressionBuilderDialog::expression() const
{
    return m_ui->editor->toPlainText();
}

void DIZExpressionBuilderDialog::setExpression(const QString &text)
{
    m_ui->editor->setPlainText(text);
    // With the whole text selected, the next typed character or inserted symbol replaces it,
    // unless the user moves the cursor first.
    m_ui->editor->selectAll();
}

void DIZExpressionBuilderDialog::setSourceType(int type)
{
    m_ui->comboSt->setCurrentIndex(type);
}

int DIZExpressionBuilderDialog::sourceType() const
{
    return m_ui->comboSt->currentIndex();
}

// Expression and Template are the types whose text may combine several symbols. addSymbol() and
// the operator buttons both depend on this answer.
bool DIZExpressionBuilderDialog::isComplexExpression() const
{
    const int type = sourceType();
    return type == VedadoItem::Expression || type == VedadoItem::Template;
}

// Works on a copy, since tokenizeKeyWord() changes the string it is given according to the kind.
// In an expression the result goes in at the cursor and replaces any selection. For a simple
// source the bare text replaces everything: with a.b in the editor, adding c.d leaves c.d.
void DIZExpressionBuilderDialog::addSymbol(const QString &text, int kind)
{
    QString symbol = text;
    if (isComplexExpression()) {
        VedadoEvaluator::tokenizeKeyWord(symbol, static_cast<VedadoItem::SourceType>(kind));
    } else {
        // A simple source holds exactly one symbol.
        m_ui->editor->clear();
    }
    m_ui->editor->insertPlainText(symbol);
    // Clicking a chooser took the focus away; giving it back lets the user go on typing after the
    // symbol.
    m_ui->editor->setFocus();
}

void DIZExpressionBuilderDialog::updateDataSourceColumns()
{
    // Cleared before the checks, so an early return leaves no columns of the previous source
    // behind.
    m_ui->comboColumn->clear();
    const QString id = m_ui->comboDataSource->currentText();
    if (id.isEmpty() || !m_document || !m_document->reportDef()->dataSource(id))
        return;
    // The tree has read the source's columns already; its entries keep the source's id and the column's name.
    const DIZDataSourceTree *tree = m_ui->treeWidget;
    // Looks for the group by its type rather than its position, and stays null if the tree has
    // none; the next loop then does not run.
    const QTreeWidgetItem *group = nullptr;
    for (int i = 0; !group && i < tree->topLevelItemCount(); ++i)
        if (tree->topLevelItem(i)->type() == DIZDataSourceTree::DataSourcesGroup)
            group = tree->topLevelItem(i);
    for (int i = 0; group && i < group->childCount(); ++i) {
        const QTreeWidgetItem *source = group->child(i);
        if (source->data(0, DIZDataSourceTree::DataSourceIdRole).toString() != id)
            continue;
        for (int c = 0; c < source->childCount(); ++c) {
            const QTreeWidgetItem *column = source->child(c);
            // A source can have children that are not columns; they are passed over.
            if (column->type() == DIZDataSourceTree::ColumnEntry)
                m_ui->comboColumn->addItem(column->data(0, DIZDataSourceTree::ColumnNameRole).toString());
        }
        return;
    }
}

// Enables the choosers that can supply a symbol for the chosen type. A type without a case of its
// own leaves them as they were, so what is enabled then depends on the type chosen before.
void DIZExpressionBuilderDialog::updateSourceType()
{
    const std::initializer_list<QWidget *> dataSourceChoosers = {
        m_ui->comboDataSource, m_ui->btnAddDataSource, m_ui->comboColumn,        m_ui->btnAddColumn,
        m_ui->comboDSFunction, m_ui->btnAddDSFunc,     m_ui->comboValueFunction, m_ui->btnAddDataFunc};
    const std::initializer_list<QWidget *> variableChoosers = {m_ui->comboVar, m_ui->btnAddVar};
    const std::initializer_list<QWidget *> parameterChoosers = {m_ui->comboPar, m_ui->btnAddPar};

    const int type = sourceType();
    switch (type) {
    case VedadoItem::DataSource:
    case VedadoItem::FileFromDataSource:
    case VedadoItem::UrlFromDataSource:
        setAllEnabled(dataSourceChoosers, true);
        setAllEnabled(variableChoosers, false);
        setAllEnabled(parameterChoosers, false);
        break;
    case VedadoItem::Parameter:
        setAllEnabled(dataSourceChoosers, false);
        setAllEnabled(variableChoosers, false);
        setAllEnabled(parameterChoosers, true);
        break;
    case VedadoItem::Variable:
    case VedadoItem::SystemVariable:
        setAllEnabled(dataSourceChoosers, false);
        setAllEnabled(variableChoosers, true);
        setAllEnabled(parameterChoosers, false);
        break;
    case VedadoItem::Expression:
    case VedadoItem::Template:
        setAllEnabled(dataSourceChoosers, true);
        setAllEnabled(variableChoosers, true);
        setAllEnabled(parameterChoosers, true);
        break;
    default:
        break;
    }
    // Operators join symbols, so they make sense only where more than one symbol is allowed.
    const bool complex = isComplexExpression();
    for (QAbstractButton *button : m_operators->buttons())
        button->setEnabled(complex);
}

void DIZExpressionBuilderDialog::addDataSource()
{
    addSymbol(m_ui->comboDataSource->currentText(), VedadoItem::DataSource);
}

void DIZExpressionBuilderDialog::addDataSourceColumn()
{
    // Source and column are joined by a dot: the source orders and the column total give
    // orders.total.
    addSymbol(m_ui->comboDataSource->currentText() + QLatin1Char('.') + m_ui->comboColumn->currentText(),
              VedadoItem::DataSource);
}

void DIZExpressionBuilderDialog::addDataSourceFunction()
{
    // The function applies to the source as a whole, so no column is named and the parentheses
    // stay empty.
    addSymbol(m_ui->comboDataSource->currentText() + QLatin1Char('.') + m_ui->comboDSFunction->currentText()
                  + QStringLiteral("()"),
              VedadoItem::DataSource);
}

void DIZExpressionBuilderDialog::addValueFunction()
{
    const int index = m_ui->comboValueFunction->currentIndex();
    // An empty combo has index -1, which must not reach the lookup below.
    if (index < 0)
        return;
    // The counts are looked up by the combo's index, so they must run parallel to the function
    // names that fillChoosers() put there. Sorting the combo would pair names with wrong counts.
    const int count = VedadoEvaluator::availableValueFunctionArguments()[index];
    if (count == 0)
        return;
    // A function f with two arguments on orders.total gives orders.total.f(n,m); the user replaces
    // the letters with values.
    addSymbol(m_ui->comboDataSource->currentText() + QLatin1Char('.') + m_ui->comboColumn->currentText()
                  + QLatin1Char('.') + m_ui->comboValueFunction->currentText() + argumentList(count),
              VedadoItem::DataSource);
}

void DIZExpressionBuilderDialog::addVariable()
{
    addSymbol(m_ui->comboVar->currentText(), VedadoItem::Variable);
}

void DIZExpressionBuilderDialog::addParameter()
{
    addSymbol(m_ui->comboPar->currentText(), VedadoItem::Parameter);
}

void DIZExpressionBuilderDialog::addTreeItem(QTreeWidgetItem *item, int column)
{
    Q_UNUSED(column)
    const DIZTreeItemInfo info = m_ui->treeWidget->parseItem(item, nullptr);
    // The tree item itself tells its kind, whatever the combos show. A kind of zero or less
    // inserts nothing, so such an item can be double-clicked without changing the editor.
    if (info.sourceType > 0)
        addSymbol(info.text, info.sourceType);
}

// Finds the clicked button in the table and inserts its text with a blank on either side: after a,
// the AND button leaves "a & ". It does not go through addSymbol(), because an operator is neither
// tokenized nor allowed to replace the text.
void DIZExpressionBuilderDialog::onButtonClicked(QAbstractButton *button)
{
    for (const OperatorButton &entry : operatorButtons) {
        if (m_ui.get()->*entry.button != button)
            continue;
        m_ui->editor->insertPlainText(QLatin1Char(' ') + QLatin1String(entry.text) + QLatin1Char(' '));
        m_ui->editor->setFocus();
        return;
    }
}
