/*
 * Drives the widgets with which a report author writes expressions: the expression builder, the
 * field widget that opens it, the text editor with word completion, and the item source panel.
 * init() gives each test a new document with two counting data sources, "orders" and "customers",
 * and a parameter "rate"; the expected expressions are made of these names. The tests click and
 * type as a user would, then read the result back from the widgets. Where a builder opens as a
 * modal dialog, a callback is queued with ModalDriver before the click that opens it.
 */
#include "ModalDriver.h"
#include "dizdatasourcetree.h"
#include "dizdef.h"
#include "dizdocument.h"
#include "dizexpressionbuilderdialog.h"
#include "dizfieldexpwidget.h"
#include "dizfieldtextedit.h"
#include "dizitemsourcepanel.h"
#include "dizitemsourcetypecombo.h"
#include "dizmainwindow.h"
#include "vedadoevaluator.h"
#include "vedadofielditem.h"
#include "vedadoimageitem.h"
#include "vedadotextdatasource.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QCompleter>
#include <QPlainTextEdit>
#include <QStringListModel>
#include <QToolButton>
#include <QtTest>

namespace {

/// A text source that counts how often its columns are asked for.
class CountingSource : public VedadoTextDataSource
{
public:
    using VedadoTextDataSource::VedadoTextDataSource;
    // Counts the call and then answers as the base class does, so the builder sees an ordinary
    // source.
    QStringList columnNames() override
    {
        ++reads;
        return VedadoTextDataSource::columnNames();
    }
    QStringList keywordList() override
    {
        ++reads;
        return VedadoTextDataSource::keywordList();
    }
    // Both overrides add to this one number, so a value of 1 means a single call to either of
    // them, not one to each.
    int reads = 0;
};

// Configures the source fully before the definition gets it. With "id;price\n1;2.5\n" the first
// line names the columns id and price and the second is the only row. The returned pointer is for
// reading the counter; the caller must not delete it.
CountingSource *addSource(VedadoDef *definition, const QString &id, const QString &rows)
{
    auto source = new CountingSource(definition);
    source->setID(id);
    source->setHasColumnHeader(true);
    source->setColumnDelimiter(VedadoDelimitedRows::Semicolon);
    source->setSpecText(rows);
    definition->addDataSource(source);
    return source;
}

// Looks at all levels of the tree and takes the first exact match, or null if there is none. The
// names used here must therefore be unique in the tree: "price" occurs only under orders.
QTreeWidgetItem *findEntry(QTreeWidget *tree, const QString &text)
{
    const QList<QTreeWidgetItem *> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

void doubleClick(QTreeWidget *tree, QTreeWidgetItem *entry)
{
    // The entry has to be scrolled into view first, since the click goes to a point of the
    // viewport.
    tree->scrollToItem(entry);
    const QPoint centre = tree->visualItemRect(entry).center();
    // An item view accepts a double click only on the entry that was pressed before; without this
    // single click the double click would count as a mere press.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, centre);
}

// Finds a child by type and object name. A missing one is logged by name, so a renamed widget can
// be told from the test output.
template <class T>
T *child(QObject *parent, const char *name)
{
    T *found = parent->findChild<T *>(name);
    if (!found)
        qWarning() << "no child" << name;
    return found;
}

} // namespace

class TestExpressionEditors : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_window = std::make_unique<DIZMainWindow>();
        m_window->newFile();
        m_document = m_window->activeDocument();
        QVERIFY(m_document);
        // Orders is added before customers, yet the builder lists customers first; tests that need
        // orders have to select it.
        m_orders = addSource(m_document->reportDef(), "orders", "id;price\n1;2.5\n");
        m_customers = addSource(m_document->reportDef(), "customers", "name;city\nAda;Bonn\n");
        m_window->addParameter("rate", 3);
    }

    // Destroys the window after each test; the document and source pointers must not be used until
    // init() has set them again.
    void cleanup() { m_window.reset(); }

    void buildsAScriptByClicks()
    {
        // The list gives the source types the builder may offer, and the last argument the one it
        // starts with.
        DIZExpressionBuilderDialog builder(m_document, {VedadoItem::DataSource, VedadoItem::Expression},
                                           VedadoItem::Expression);
        builder.show();
        auto tree = child<DIZDataSourceTree>(&builder, "treeWidget");
        // Entries under a collapsed parent have no rectangle on screen and could not be clicked.
        tree->expandAll();
        // The three clicks add "$D{orders.price}", " + " and "$P{rate}" in turn; the operator
        // button brings its own blanks.
        doubleClick(tree, findEntry(tree, "price"));
        QTest::mouseClick(child<QPushButton>(&builder, "btnPlus"), Qt::LeftButton);
        doubleClick(tree, findEntry(tree, "rate"));
        QCOMPARE(builder.expression(), "$D{orders.price} + $P{rate}");

        // Group entries add nothing; system variables come as tokens.
        doubleClick(tree, findEntry(tree, "Variables"));
        QCOMPARE(builder.expression(), "$D{orders.price} + $P{rate}");
        // Emptied so that the next token is checked alone and not behind the earlier script.
        child<QPlainTextEdit>(&builder, "editor")->clear();
        doubleClick(tree, findEntry(tree, "pageno"));
        QCOMPARE(builder.expression(), "$V{pageno}");
    }

    void choosersInsertSymbols_data()
    {
        // The buttons of a row are clicked in the order listed, and the expression is the text
        // after the last click.
        QTest::addColumn<int>("sourceType");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("expression");
        const QString start = "old text";
        // With a data source as type, the expression is a bare name without $D{}, and a choice
        // replaces what was there.
        QTest::newRow("a data source replaces the text")
            << int(VedadoItem::DataSource) << QStringList{"btnAddColumn"} << "orders.price";
        // Three clicks in a row leave only the last choice: the column and the function give way
        // to "orders".
        QTest::newRow("each choice replaces the last")
            << int(VedadoItem::DataSource) << QStringList{"btnAddColumn", "btnAddDSFunc", "btnAddDataSource"}
            << "orders";
        // Each operator comes with a blank on both sides, so Or followed by Not gives " | " and "
        // ! ", with two blanks between the signs.
        QTest::newRow("a script collects tokens and operators")
            << int(VedadoItem::Expression) << QStringList{"btnAddColumn", "btnAnd", "btnAddPar", "btnOr", "btnNot"}
            << start + "$D{orders.price} & $P{rate} |  ! ";
        // The function goes inside the braces, behind the column, with the letters n and m
        // standing where its arguments belong.
        QTest::newRow("a value function takes its arguments")
            << int(VedadoItem::Expression) << QStringList{"btnAddDataFunc"} << start + "$D{orders.price.MID(n,m)}";
        QTest::newRow("a data-source function")
            << int(VedadoItem::Template) << QStringList{"btnAddDSFunc"} << start + "$D{orders.rowCount()}";
        // For a variable or a parameter as type, the bare name is inserted, without the $V{} or
        // $P{} that a script needs.
        QTest::newRow("a variable") << int(VedadoItem::SystemVariable) << QStringList{"btnAddVar"} << "pageno";
        QTest::newRow("a parameter") << int(VedadoItem::Parameter) << QStringList{"btnAddPar"} << "rate";
    }

    void choosersInsertSymbols()
    {
        QFETCH(int, sourceType);
        QFETCH(QStringList, buttons);
        QFETCH(QString, expression);
        DIZExpressionBuilderDialog builder(m_document, {0, 1, 4, 8, 9, 10, 11}, sourceType);
        builder.show();
        builder.setExpression("old text");
        auto editor = child<QPlainTextEdit>(&builder, "editor");
        // setExpression() leaves the whole text selected, so the first insertion would overwrite
        // "old text". Moving the cursor to the end drops the selection, and tokens are appended.
        editor->moveCursor(QTextCursor::End);
        auto dataSources = child<QComboBox>(&builder, "comboDataSource");
        // The source must be chosen before the column, because the column list is filled from the
        // chosen source and "price" exists only in orders.
        dataSources->setCurrentIndex(dataSources->findText("orders"));
        child<QComboBox>(&builder, "comboColumn")->setCurrentText("price");
        for (const QString &name : buttons)
            QTest::mouseClick(child<QAbstractButton>(&builder, qPrintable(name)), Qt::LeftButton);
        QCOMPARE(builder.expression(), expression);
        // After a click the editor should have the focus again, so that typing can go on. Where
        // the platform gives no widget the focus, there is nothing to check.
        QVERIFY(editor->hasFocus() || !QApplication::focusWidget());
    }

    void theSourceTypeEnablesChoosers_data()
    {
        // The four flags are the expected states of the chooser groups: a plain type enables only
        // its own group, a script or template all of them.
        QTest::addColumn<int>("sourceType");
        QTest::addColumn<bool>("dataSources");
        QTest::addColumn<bool>("variables");
        QTest::addColumn<bool>("parameters");
        QTest::addColumn<bool>("operators");
        QTest::newRow("data source") << int(VedadoItem::DataSource) << true << false << false << false;
        QTest::newRow("url from data source") << int(VedadoItem::UrlFromDataSource) << true << false << false << false;
        QTest::newRow("parameter") << int(VedadoItem::Parameter) << false << false << true << false;
        QTest::newRow("variable") << int(VedadoItem::Variable) << false << true << false << false;
        QTest::newRow("script") << int(VedadoItem::Expression) << true << true << true << true;
        QTest::newRow("template") << int(VedadoItem::Template) << true << true << true << true;
    }

    void theSourceTypeEnablesChoosers()
    {
        QFETCH(int, sourceType);
        QFETCH(bool, dataSources);
        QFETCH(bool, variables);
        QFETCH(bool, parameters);
        QFETCH(bool, operators);
        // Starting from a parameter, so that every row changes something.
        DIZExpressionBuilderDialog builder(m_document, {0, 1, 4, 6, 8, 10, 11}, VedadoItem::Parameter);
        builder.setSourceType(sourceType);
        QCOMPARE(builder.sourceType(), sourceType);
        // One flag covers the source, column and function choosers together, as they all depend on
        // a data source.
        for (const char *name : {"comboDataSource", "btnAddColumn", "comboDSFunction", "btnAddDataFunc"})
            QCOMPARE(child<QWidget>(&builder, name)->isEnabled(), dataSources);
        QCOMPARE(child<QWidget>(&builder, "comboVar")->isEnabled(), variables);
        QCOMPARE(child<QWidget>(&builder, "btnAddPar")->isEnabled(), parameters);
        for (const char *name : {"btnPlus", "btnAnd", "btnCompareEqual"})
            QCOMPARE(child<QWidget>(&builder, name)->isEnabled(), operators);
        QVERIFY(child<QWidget>(&builder, "treeWidget")->isEnabled());
        // The builder is not shown in this test, so isVisible() would be false for each child;
        // isVisibleTo() tells whether the child itself was hidden.
        QVERIFY(!child<QWidget>(&builder, "comboRole")->isVisibleTo(&builder));

        // A static source leaves the choosers as they were and locks the keypad.
        builder.setSourceType(VedadoItem::Static);
        QCOMPARE(child<QWidget>(&builder, "comboVar")->isEnabled(), variables);
        QVERIFY(!child<QWidget>(&builder, "btnPlus")->isEnabled());
    }

    void theBuilderOffersOnlyTheGivenTypesAndItsSymbols()
    {
        DIZExpressionBuilderDialog builder(m_document, {VedadoItem::Expression}, VedadoItem::Expression);
        auto types = child<DIZItemSourceTypeCombo>(&builder, "comboSt");
        auto model = qobject_cast<QStandardItemModel *>(types->model());
        QVERIFY(model);
        // The combo keeps an entry for each type and disables those not offered, so an entry's
        // index is still its type number.
        for (int type = 0; type < types->count(); ++type)
            QCOMPARE(model->item(type)->isEnabled(), type == VedadoItem::Expression);
        auto columns = child<QComboBox>(&builder, "comboColumn");
        auto dataSources = child<QComboBox>(&builder, "comboDataSource");
        QCOMPARE(dataSources->itemText(0), "customers");
        QCOMPARE(columns->itemText(0), "name");
        // Index 1 is orders; the column list now holds id and price instead of the customers'
        // columns.
        dataSources->setCurrentIndex(1);
        QCOMPARE(columns->count(), 2);
        QCOMPARE(columns->itemText(1), "price");
        QCOMPARE(child<QComboBox>(&builder, "comboPar")->itemText(0), "rate");
        auto variables = child<QComboBox>(&builder, "comboVar");
        QCOMPARE(variables->itemText(0), "pageno");
        // The document has no variables of its own, so the list holds exactly the evaluator's
        // system variables.
        QCOMPARE(variables->count(), VedadoEvaluator::availableSystemVariables().size());
        QCOMPARE(child<QComboBox>(&builder, "comboValueFunction")->count(), 4);
    }

    void eachSourceIsReadOnce()
    {
        DIZExpressionBuilderDialog builder(m_document, {VedadoItem::Expression}, VedadoItem::Expression);
        auto dataSources = child<QComboBox>(&builder, "comboDataSource");
        // Switches between indexes 0, 1, 0, 1, so each source is chosen more than once. The
        // counters stay at 1 only if the builder remembers the columns it has read.
        for (int i = 0; i < 4; ++i)
            dataSources->setCurrentIndex(i % 2);
        QCOMPARE(m_orders->reads, 1);
        QCOMPARE(m_customers->reads, 1);
    }

    void setExpressionSelectsTheText()
    {
        DIZExpressionBuilderDialog builder(m_document, {VedadoItem::Expression}, VedadoItem::Expression);
        builder.show();
        builder.setExpression("a + b");
        auto editor = child<QPlainTextEdit>(&builder, "editor");
        editor->setFocus();
        // Typing over a selection replaces it, so a single "c" instead of "a + bc" proves that the
        // whole text was selected.
        QTest::keyClicks(editor, "c");
        QCOMPARE(builder.expression(), "c");
        QTest::mouseClick(child<QPushButton>(&builder, "btnReset"), Qt::LeftButton);
        QCOMPARE(builder.expression(), "");
    }

    void theFieldWidgetBuildsOnlyWhenAcceptedAndSet()
    {
        QWidget host;
        auto widget = new DIZFieldExpWidget(&host);
        DIZItemSourceTypeCombo combo(&host);
        combo.setCurrentIndex(VedadoItem::DataSource);
        VedadoFieldItem item(m_document->reportDef(), nullptr);
        // Editor and type combo together are the state that the builder receives and, after OK,
        // changes.
        widget->editor->setPlainText("orders.id");
        ModalDriver driver;

        // Without an item nothing opens.
        widget->setSourceTypeCombo(&combo);
        // The driver already exists at this click, so a dialog opening too early would not go
        // unnoticed by the check at the end.
        QTest::mouseClick(widget->btnBuildExpr, Qt::LeftButton);
        widget->setItem(&item);
        widget->setDocument(m_document);

        driver.then([&host](QWidget *dialog) {
            auto builder = qobject_cast<DIZExpressionBuilderDialog *>(dialog);
            QVERIFY(builder);
            QCOMPARE(builder->expression(), "orders.id");
            QCOMPARE(builder->sourceType(), int(VedadoItem::DataSource));
            // The builder belongs to the window that holds the field widget, not to the widget
            // itself.
            QCOMPARE(builder->parentWidget(), &host);
            // Type and text are both changed before Cancel, so the checks below show that neither
            // reaches the widget.
            builder->setSourceType(VedadoItem::Parameter);
            builder->addSymbol("rate", VedadoItem::Parameter);
            ModalDriver::clickButton(builder, QDialogButtonBox::Cancel);
        });
        QTest::mouseClick(widget->btnBuildExpr, Qt::LeftButton);
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(widget->editor->toPlainText(), "orders.id");
        QCOMPARE(combo.currentIndex(), int(VedadoItem::DataSource));

        driver.then([](QWidget *dialog) {
            auto builder = qobject_cast<DIZExpressionBuilderDialog *>(dialog);
            QVERIFY(builder);
            // The same changes as before, this time accepted: "orders.id" becomes "rate" and the
            // combo moves from data source to parameter.
            builder->setSourceType(VedadoItem::Parameter);
            builder->addSymbol("rate", VedadoItem::Parameter);
            ModalDriver::clickButton(builder, QDialogButtonBox::Ok);
        });
        QTest::mouseClick(widget->btnBuildExpr, Qt::LeftButton);
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(widget->editor->toPlainText(), "rate");
        QCOMPARE(combo.currentIndex(), int(VedadoItem::Parameter));
        QVERIFY(driver.unexpected().isEmpty());

        widget->hideExpButton();
        // Visibility is asked relative to the parent, as the host window is not shown in this
        // test.
        QVERIFY(!widget->btnBuildExpr->isVisibleTo(widget));
        QVERIFY(widget->editor->isVisibleTo(widget));
    }

    void completesTheWordUnderTheCursor_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        // The list's spelling wins over the typed one: "cust" is replaced by "Customer", not
        // merely lengthened.
        QTest::newRow("typed prefix") << "" << 0 << "cust"
                                      << "Customer";
        // Position 7 lies between the s and the m. Typing "to" makes the word "custom", and all of
        // it is replaced, including the m behind the cursor; otherwise "Customerm" would remain.
        QTest::newRow("inside a word") << "1 + cusm" << 7 << "to"
                                       << "1 + Customer";
        // The asterisk ends a word, so only "or" is completed and "price*" stays untouched.
        QTest::newRow("after an operator") << "price*" << 6 << "or"
                                           << "price*orders.price";
    }

    void completesTheWordUnderTheCursor()
    {
        QFETCH(QString, before);
        QFETCH(int, cursor);
        QFETCH(QString, typed);
        QFETCH(QString, after);
        DIZFieldTextEdit editor;
        QStringListModel words({"Customer", "orders.price", "price"});
        QCompleter completer(&words);
        editor.setCompleter(&completer);
        editor.show();
        // The window must be on screen before keys are sent, as the popup opens next to the
        // editor.
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        editor.setPlainText(before);
        QTextCursor textCursor = editor.textCursor();
        // setPlainText() puts the cursor at the start, so the row's position has to be set
        // afterwards.
        textCursor.setPosition(cursor);
        editor.setTextCursor(textCursor);
        QTest::keyClicks(&editor, typed);
        // The popup need not be visible the moment the key has been handled, so the check is
        // repeated until it is.
        QTRY_VERIFY(completer.popup()->isVisible());
        // An open popup takes the keyboard, so Return goes to it and accepts the entry in
        // question.
        QTest::keyClick(completer.popup(), Qt::Key_Return);
        QCOMPARE(editor.toPlainText(), after);
        QVERIFY(!completer.popup()->isVisible());
    }

    void keysOfTheEditor()
    {
        DIZFieldTextEdit editor;
        QStringListModel words({"alpha", "beta"});
        QCompleter completer(&words);
        editor.setCompleter(&completer);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QSignalSpy ctrlEnter(&editor, &DIZFieldTextEdit::ctrlEnter);

        // Ctrl+Return emits the signal and inserts no line break.
        QTest::keyClick(&editor, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(ctrlEnter.count(), 1);
        QCOMPARE(editor.toPlainText(), "");
        // Neither the keypad's Enter with Ctrl nor Ctrl+Shift+Return counts as the shortcut, so
        // the count stays at 1.
        QTest::keyClick(&editor, Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
        QTest::keyClick(&editor, Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(ctrlEnter.count(), 1);
        // Removes whatever those two keys may have typed, so that the next step starts from an
        // empty word.
        editor.clear();

        // Ctrl+Space with a text opens the whole list on an empty word, and types no space.
        QTest::sendKeyEvent(QTest::Click, &editor, Qt::Key_Space, QStringLiteral(" "), Qt::ControlModifier);
        QTRY_VERIFY(completer.popup()->isVisible());
        QCOMPARE(editor.toPlainText(), "");
        // An empty prefix matches every word, here both alpha and beta.
        QCOMPARE(completer.completionCount(), 2);
        QCOMPARE(completer.popup()->currentIndex().row(), 0);
        // With the popup open, Return is the completer's.
        QTest::keyClick(&editor, Qt::Key_Return);
        QCOMPARE(editor.toPlainText(), "");
        // Closed by hand, so that the next popup can only come from typing.
        completer.popup()->hide();

        // A word-ending character closes the popup; a letter opens it again.
        QTest::keyClicks(&editor, "al");
        QTRY_VERIFY(completer.popup()->isVisible());
        QTest::keyClick(&editor, Qt::Key_ParenLeft, Qt::NoModifier);
        QVERIFY(!completer.popup()->isVisible());
        QTest::keyClicks(&editor, "b");
        QTRY_VERIFY(completer.popup()->isVisible());
        // The prefix starts anew behind the parenthesis: it is "b", not "al(b".
        QCOMPARE(completer.completionPrefix(), "b");
    }

    void anEditorOutlivesItsCompleter()
    {
        DIZFieldTextEdit editor;
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        {
            // Both objects live only in this block. The completer is declared last and so goes
            // first, before the words it reads, while the editor stays alive.
            QStringListModel words({"alpha"});
            QCompleter completer(&words);
            editor.setCompleter(&completer);
            QTest::keyClicks(&editor, "a");
            QTRY_VERIFY(completer.popup()->isVisible());
        }
        // The editor must notice that its completer is gone; a stale pointer would be used at the
        // next key.
        QVERIFY(!editor.completer());
        QTest::keyClicks(&editor, "b");
        // Typing goes on without completion, and the "a" from before is still there.
        QCOMPARE(editor.toPlainText(), "ab");
    }

    void aSharedCompleterServesTheFocusedEditor()
    {
        QWidget host;
        auto layout = new QVBoxLayout(&host);
        auto first = new DIZFieldTextEdit(&host);
        auto second = new DIZFieldTextEdit(&host);
        layout->addWidget(first);
        layout->addWidget(second);
        QStringListModel words({"orders", "price"});
        // One completer is given to both editors, so its choice must go to the editor being typed
        // in and not to the one connected first.
        QCompleter completer(&words);
        first->setCompleter(&completer);
        second->setCompleter(&completer);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        // Only a widget in the active window can have the focus, so the window is activated before
        // setFocus().
        QApplication::setActiveWindow(&host);
        second->setFocus();
        QTRY_VERIFY(second->hasFocus());
        QTest::keyClicks(second, "pr");
        QTRY_VERIFY(completer.popup()->isVisible());
        QTest::keyClick(completer.popup(), Qt::Key_Return);
        QCOMPARE(second->toPlainText(), "price");
        // The first editor has the same completer but must not receive the word as well.
        QCOMPARE(first->toPlainText(), "");
    }

    void pastedRichTextArrivesPlain()
    {
        DIZFieldTextEdit editor;
        // The clipboard takes ownership of this object, so the test must not delete it.
        auto mime = new QMimeData;
        // Both forms are offered, so the editor has a real choice and must take the plain one.
        mime->setHtml("<b>bold</b> text");
        mime->setText("bold text");
        QApplication::clipboard()->setMimeData(mime);
        editor.paste();
        // Qt's HTML export writes bold as weight 600 or 700 depending on its major version, so
        // both are ruled out.
        QVERIFY(!editor.toHtml().contains("font-weight:600") && !editor.toHtml().contains("font-weight:700"));
        QCOMPARE(editor.toPlainText(), "bold text");
        // Tab moves to the next control instead of being typed.
        QVERIFY(editor.tabChangesFocus());
    }

    void theSourcePanelFollowsTheType_data()
    {
        // Each row gives the caption, whether the file buttons are usable and whether the builder
        // button is. For an internal document, a variable or a template neither is.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("files");
        QTest::addColumn<bool>("builder");
        QTest::newRow("static") << int(VedadoItem::Static) << "File name:" << true << false;
        QTest::newRow("file") << int(VedadoItem::File) << "File name:" << true << false;
        QTest::newRow("parameter") << int(VedadoItem::Parameter) << "Parameter ID:" << false << true;
        QTest::newRow("data source") << int(VedadoItem::DataSource) << "Data source column:" << false << true;
        QTest::newRow("url from data source")
            << int(VedadoItem::UrlFromDataSource) << "Data source column:" << false << true;
        QTest::newRow("internal document")
            << int(VedadoItem::InternalDocument) << "Internal content ID:" << false << false;
        QTest::newRow("variable") << int(VedadoItem::Variable) << "Variable ID:" << false << false;
        QTest::newRow("template") << int(VedadoItem::Template) << "Template expression:" << false << false;
    }

    void theSourcePanelFollowsTheType()
    {
        QFETCH(int, type);
        QFETCH(QString, caption);
        QFETCH(bool, files);
        QFETCH(bool, builder);
        DIZItemSourcePanel panel;
        QCOMPARE(panel.objectName(), "DIZItemSourcePanel");
        // A new panel starts with the static type and its caption, before anything is set.
        QCOMPARE(panel.findChild<QLabel *>("labelResource")->text(), "File name:");
        // The spy is attached before the type is set, so that it catches the only change.
        QSignalSpy changed(&panel, &DIZItemSourcePanel::sourceTypeChanged);
        panel.setSourceType(VedadoItem::SourceType(type));
        QCOMPARE(panel.sourceType(), type);
        QCOMPARE(panel.findChild<QLabel *>("labelResource")->text(), caption);
        QCOMPARE(panel.buttonSelect()->isEnabled(), files);
        QCOMPARE(panel.buttonPreview()->isEnabled(), files);
        QCOMPARE(panel.buttonExpBuild()->isEnabled(), builder);
        // Static is already the type at the start, so setting it again changes nothing and must
        // not emit.
        QCOMPARE(changed.count(), type == VedadoItem::Static ? 0 : 1);
        // A click on one of these buttons must not take the focus away from the field being
        // edited.
        for (QPushButton *button : {panel.buttonSelect(), panel.buttonPreview(), panel.buttonExpBuild()})
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        // The dialog modifiers find the grid and the combo by name.
        QVERIFY(panel.findChild<QGridLayout *>("gridLayout"));
        // A second grid would make the search by type ambiguous for code that adds rows to the
        // panel.
        QCOMPARE(panel.findChildren<QGridLayout *>().size(), 1);
        QVERIFY(panel.findChild<DIZItemSourceTypeCombo *>("comboSourceType"));
    }

    void theSourcePanelLimitsTypesAndBuilds()
    {
        QWidget host;
        auto panel = new DIZItemSourcePanel(&host);
        VedadoFieldItem item(m_document->reportDef(), nullptr);
        panel->setItem(&item);
        panel->setDocument(m_document);
        auto model = qobject_cast<QStandardItemModel *>(panel->sourceTypeCombo()->model());
        QVERIFY(model);
        // Collected from the model's enabled flags; an entry's row is its type number, as in the
        // builder's combo.
        QList<int> selectable;
        for (int type = 0; type < model->rowCount(); ++type)
            if (model->item(type)->isEnabled())
                selectable << type;
        QCOMPARE(selectable, QList<int>({1, 4, 8, 9, 10, 11}));
        QCOMPARE(panel->sourceType(), VedadoItem::Static);

        panel->setSourceTypeEnabled(VedadoItem::Parameter, false);
        QVERIFY(!model->item(VedadoItem::Parameter)->isEnabled());
        // Disabling clears only the enabled flag; the selectable flag stays set.
        QVERIFY(model->item(VedadoItem::Parameter)->isSelectable());
        // The number 40 lies far above 11, the highest type enabled here, and the call must
        // tolerate it.
        panel->setSourceTypeEnabled(VedadoItem::SourceType(40), false);

        panel->setSourceType(VedadoItem::DataSource);
        panel->setSourceText("orders.id");
        ModalDriver driver;
        driver.then([](QWidget *dialog) {
            auto builder = qobject_cast<DIZExpressionBuilderDialog *>(dialog);
            QVERIFY(builder);
            QCOMPARE(builder->expression(), "orders.id");
            // Cancel must leave the panel's text as it was, which is checked after the click.
            ModalDriver::clickButton(builder, QDialogButtonBox::Cancel);
        });
        QTest::mouseClick(panel->buttonExpBuild(), Qt::LeftButton);
        QCOMPARE(panel->sourceText(), "orders.id");
        driver.then([](QWidget *dialog) {
            auto builder = qobject_cast<DIZExpressionBuilderDialog *>(dialog);
            QVERIFY(builder);
            // Choosing a variable also tests the way back: the panel takes over text, type and
            // caption, and then disables the button that opened the builder, because variables
            // have none.
            builder->setSourceType(VedadoItem::Variable);
            builder->addSymbol("pageno", VedadoItem::Variable);
            ModalDriver::clickButton(builder, QDialogButtonBox::Ok);
        });
        QTest::mouseClick(panel->buttonExpBuild(), Qt::LeftButton);
        QCOMPARE(driver.pending(), 0);
        QCOMPARE(panel->sourceText(), "pageno");
        QCOMPARE(panel->sourceType(), VedadoItem::Variable);
        QCOMPARE(panel->findChild<QLabel *>("labelResource")->text(), "Variable ID:");
        QVERIFY(!panel->buttonExpBuild()->isEnabled());

        // Sent directly to the panel, the event makes it set its texts again at once, with no
        // translator installed.
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(panel, &change);
        QCOMPARE(panel->findChild<QLabel *>("labelResource")->text(), "Expression:");
        QCOMPARE(panel->title(), "Item source");
        QVERIFY(driver.unexpected().isEmpty());
    }

private:
    // Owns the window for one test; the pointers below are borrowed and valid only as long as it
    // lives.
    std::unique_ptr<DIZMainWindow> m_window;
    DIZDocument *m_document = nullptr;
    // Kept with their real type, since the read counter is not part of the ordinary source class.
    CountingSource *m_orders = nullptr;
    CountingSource *m_customers = nullptr;
};

QTEST_MAIN(TestExpressionEditors)
#include "tst_expressioneditors.moc"
