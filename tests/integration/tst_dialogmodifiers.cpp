#include "PdfFile.h"
#include "ReportXml.h"

#include <ZCRXDVariableItemDelegate.h>
#include <ZCVedadoCustomDSProvider.h>
#include <ZCVedadoDatasourceControl.h>
#include <ZCVedadoDesigner.h>
#include <ZCVedadoEvaluator.h>
#include <ZCVedadoFieldEditControl.h>
#include <ZCVedadoMainWindow.h>

#include <dizbarcodepropdialog.h>
#include <dizdatasourcedialog.h>
#include <dizdef.h>
#include <dizdesignsection.h>
#include <dizdetaildialog.h>
#include <dizdocument.h>
#include <dizfieldpropdialog.h>
#include <dizgroupdialog.h>
#include <dizimagepropdialog.h>
#include <dizlabelpropdialog.h>
#include <dizsectiondialog.h>
#include <dizshapepropdialog.h>
#include <diztextpropdialog.h>
#include <dizvariabledialog.h>
#include <vedado.h>
#include <vedadofielditem.h>
#include <vedadogroup.h>
#include <vedadoitemmodeldatasource.h>
#include <vedadosection.h>

#include <QComboBox>
#include <QDataWidgetMapper>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <functional>

using namespace ReportXml;

namespace {

// Splits a stored reference in two: the inherited combo holds the source and this line the column.
// The base class composes the text again when the line reports an edit.
class LineControl : public ZCVedadoFieldEditControl
{
public:
    /// The column has a line edit of its own; an editor given by the caller holds the whole stored text.
    LineControl(bool script, QWidget *editor, QWidget *parent)
        : ZCVedadoFieldEditControl(script, editor, parent), m_line(new QLineEdit(this))
    {
        // In front of the combo, as a host lays out its column editor.
        static_cast<QHBoxLayout *>(layout())->insertWidget(editor ? 1 : 0, m_line);
        // textEdited is sent for typing only. SetEditorText therefore fills the line without the
        // value being written back as a change.
        connect(line(), &QLineEdit::textEdited, this, &LineControl::emitTextEdited);
    }
    QLineEdit *line() const { return m_line; }
    void SetEditorText(const QString &text) override { line()->setText(text); }
    void type(const QString &text)
    {
        // Clearing by code sends no textEdited, so only the keys are reported, one edit for each
        // character.
        line()->clear();
        QTest::keyClicks(line(), text);
    }

private:
    QLineEdit *m_line;
};

/// The platform's table picker: a model and a parent source, each chosen in a combo.
class PickControl : public ZCVedadoDatasourceControl
{
public:
    // Needs a current designer with its data-source dialog already open, because the list of
    // possible parents is read once, here.
    PickControl() : models(new QComboBox(this)), parents(new QComboBox(this))
    {
        auto *row = new QHBoxLayout(this);
        row->addWidget(models);
        row->addWidget(parents);
        models->addItems({"", "orders", "lines"});
        QList<QPair<QString, QString>> sources;
        GetVedadoDesigner()->GetDataSourcesItemsModelsEnEdicion(sources);
        // The empty entry stands for no parent, and choosing it has to clear the relation.
        parents->addItem({});
        for (const auto &source : sources)
            parents->addItem(source.first);
        for (QComboBox *combo : {models, parents}) {
            // activated comes only from a user's choice. SetContenido sets the combos by code and
            // so does not echo what it was given.
            connect(combo, qOverload<int>(&QComboBox::activated), this,
                    [this] { emit contenidoChanged(models->currentText(), parents->currentText()); });
        }
    }
    void SetContenido(QString model, QString parentModel, QString parent) override
    {
        // Keeps the arguments of the last call for the tests. A choice made in the combos does not
        // alter it, so `shown` tells what the dialog passed in and not what the user picked.
        shown = QStringList{model, parentModel, parent};
        models->setCurrentText(model);
        parents->setCurrentText(parent);
    }
    /// Chooses an entry by keys, as a user does.
    void pick(QComboBox *combo, const QString &text)
    {
        combo->setFocus();
        const int target = combo->findText(text);
        while (combo->currentIndex() != target)
            QTest::keyClick(combo, combo->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
    }

    QComboBox *models;
    QComboBox *parents;
    QStringList shown;
};

/// The field first, taking the room, and the control after it, in one row of the dialog.
bool sideBySide(const QWidget &dialog, QWidget *field, QWidget *control)
{
    const QList<QHBoxLayout *> rows = dialog.findChildren<QHBoxLayout *>();
    return std::any_of(rows.begin(), rows.end(), [&](const QHBoxLayout *row) {
        return row->indexOf(field) == 0 && row->indexOf(control) == 1 && row->stretch(0) == 1 && row->stretch(1) == 0;
    });
}

/// Model columns whose names hold dots, as the platform's tables have them.
QStandardItemModel *table(const QStringList &columns, const QList<QStringList> &rows, QObject *parent)
{
    auto *model = new QStandardItemModel(0, columns.size(), parent);
    for (int column = 0; column < columns.size(); ++column)
        model->setHeaderData(column, Qt::Horizontal, columns.at(column), Qt::EditRole);
    for (const QStringList &row : rows) {
        QList<QStandardItem *> items;
        for (const QString &text : row)
            items.append(new QStandardItem(text));
        model->appendRow(items);
    }
    return model;
}

// Registers no item models, so these tests see how the dialogs edit ids and expressions and not
// how data is bound.
class Host : public ZCVedadoDesigner
{
public:
    ZCVedadoFieldEditControl *CreateFieldEditControl(bool script, QWidget *editor, QWidget *parent) override
    {
        return new LineControl(script, editor, parent);
    }
    ZCVedadoDatasourceControl *CreateDatasourceControl() override { return new PickControl; }
    void ActualizaItemModels() override {}
    void ModificaGraphPropDialog(QObject *) override {}
    void open(const QString &file)
    {
        // Opening goes through the arguments, as in a real start. A second call would replace the
        // window and its document.
        arguments = QStringList{file};
        m_window.reset(CreateMainWindow(nullptr));
        // The bridge watches the new document from its next turn of the event loop.
        QCoreApplication::processEvents();
    }
    ZCVedadoMainWindow *mainWindow() const { return m_window.get(); }
    DIZDocument *document() const { return m_window->activeDocument(); }

private:
    std::unique_ptr<ZCVedadoMainWindow> m_window;
};

template <class Dialog>
QList<LineControl *> controlsOf(Dialog &dialog)
{
    QList<LineControl *> controls;
    // LineControl has no Q_OBJECT of its own, so the search asks for the base class. The cast
    // holds because Host creates no other kind.
    for (ZCVedadoFieldEditControl *control : dialog.template findChildren<ZCVedadoFieldEditControl *>())
        controls.append(static_cast<LineControl *>(control));
    return controls;
}

} // namespace

class tst_DialogModifiers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        // The two groups write their key differently, once as "$D{pedidos.1}" and once as bare
        // "pedidos.2"; the controls have to read both forms.
        const QString groups = group("$D{pedidos.1}", band("groupheader", label("g")))
                               + group("pedidos.2", band("groupheader", label("h")));
        const QString body = details(detail(label("x"), "datasource='pedidos'", groups));
        // Two sources, so the combo of a control offers a choice and "clientes" comes first.
        const QString two =
            element("datasource", "id='clientes' type='model' modelID='customers'") + listSource("pedidos");
        write("two.rdx", report(body, {}, two));
        const QString header = band("reportheader", element("field", box(0, 60), "pedidos.1") + label("l", 65));
        // Three languages: a field's dialog then shows three column controls and one more for its
        // print condition.
        write("languages.rdx", report(header + body, "<language>00,en,de</language>", two));
        // One item of each kind at its own offset, so that openDialog finds something for each
        // item dialog.
        const QString items = band("reportheader", label("l") + field("pedidos.1", 30) + element("rectangle", box(60))
                                                       + element("barcode", box(90)) + element("text", box(120), "T")
                                                       + element("image", box(150)));
        write("items.rdx", report(items + body, {}, two));
        write("sum.rdx", report(sum("total", "clientes.1") + body, {}, two));
        write("none.rdx", report(details(detail(label("x"))), {}, QString()));
        // Both ways to address a column whose name has a dot: "producto.nombre" without its source
        // and "lineas.producto.precio" with it.
        const QString lines = details(
            detail(field("$D{producto.nombre}") + field("$D{lineas.producto.precio}", 50), "datasource='lineas'"));
        // "lineas" starts with an empty model id, which
        // theDataSourceControlChoosesTheModelAndParent fills in through the dialog.
        write("models.rdx", report(lines, {},
                                   element("datasource", "id='pedidos' type='model' modelID='orders'")
                                       + element("datasource", "id='lineas' type='model' modelID=''")));
    }

    void theDetailsPageBreakWritesItsRow()
    {
        Host host;
        host.open(m_folder.filePath("two.rdx"));
        VedadoSection *detail = host.document()->reportDef()->details().first();
        // Set before the dialog is built, because the dialog reads the definition into its fields.
        detail->setPageBreakExp("$D{pedidos.1} > 3");
        DIZDetailDialog dialog(host.document(), detail, host.mainWindow());
        // The control is added after the constructor has returned, so the count is polled.
        QTRY_COMPARE(controlsOf(dialog).size(), 1);
        LineControl *control = controlsOf(dialog).first();
        QCOMPARE(control->isScript(), true);
        QCOMPARE(dialog.findChild<QLineEdit *>("pageBreakCond")->text(), QString("$D{pedidos.1} > 3"));
        QCOMPARE(control->combo()->currentText(), QString("pedidos"));
        QCOMPARE(control->line()->text(), QString("1"));
        // Filling the control from the stored text must not count as a change, or closing an
        // untouched dialog would store something.
        QVERIFY(!dialog.isChanged());
        control->type("2");
        auto *line = dialog.findChild<QLineEdit *>("pageBreakCond");
        // Only the reference is replaced, from "$D{pedidos.1}" to "$D{pedidos.2}"; the rest of the
        // condition, " > 3", stays.
        QCOMPARE(line->text(), QString("$D{pedidos.2} > 3"));
        QVERIFY(dialog.isChanged());
        // The designer's field is still in place and now shares its parent with the control.
        QCOMPARE(line->parentWidget(), control->parentWidget());
        QVERIFY(sideBySide(dialog, line, control));
    }

    void theGroupsEmptyEntryWritesConst()
    {
        Host host;
        host.open(m_folder.filePath("two.rdx"));
        DIZGroupDialog dialog(host.document(), host.document()->reportDef()->details().first(), host.mainWindow());
        // One control for the group expression and one for the page break. The page break takes a
        // script, so the control that is no script belongs to the expression.
        QTRY_COMPARE(controlsOf(dialog).size(), 2);
        LineControl *expression = nullptr;
        for (LineControl *control : controlsOf(dialog)) {
            if (!control->isScript())
                expression = control;
        }
        QVERIFY(expression);
        QVERIFY(sideBySide(dialog, dialog.findChild<QLineEdit *>("wGroupExp"), expression));
        // The two sources and, in front of them, the entry for a constant group.
        QCOMPARE(expression->combo()->count(), 3);
        QCOMPARE(expression->combo()->itemData(0).toString(), QString("%CONST"));
        expression->combo()->setCurrentIndex(0);
        // With the constant entry chosen there is no column, so the typed "x" must not turn up in
        // the result.
        expression->type("x");
        QCOMPARE(dialog.findChild<QLineEdit *>("wGroupExp")->text(), QString("%CONST"));

        // Another row refills the controls and writes nothing back.
        const QString first =
            dialog.model()->item(0, dialog.mapper()->mappedSection(dialog.findChild<QLineEdit *>("wGroupExp")))->text();
        dialog.mapper()->setCurrentIndex(1);
        // The second group's "pedidos.2" is split into source and column although it has no "$D{}"
        // around it.
        QCOMPARE(expression->combo()->currentText(), QString("pedidos"));
        QCOMPARE(expression->line()->text(), QString("2"));
        dialog.mapper()->setCurrentIndex(0);
        // Coming back must find the value unchanged; if refilling the control counted as typing,
        // it would have been overwritten on the way.
        QCOMPARE(dialog.findChild<QLineEdit *>("wGroupExp")->text(), first);
        QCOMPARE(first, QString("%CONST"));
    }

    // With large fonts the dialog opens wide enough for a short stored expression beside the platform's control: it
    // was squeezed to a few letters ("NST" of "%CONST").
    void theGroupExpressionKeepsItsWidth()
    {
        Host host;
        host.open(m_folder.filePath("two.rdx"));
        const QFont original = QApplication::font();
        QFont large = original;
        large.setPointSizeF(original.pointSizeF() * 1.5);
        QApplication::setFont(large);
        // Restores the font even when a check returns early. It is declared before the dialog, so
        // the dialog is already destroyed when the font changes back.
        auto restoreFont = qScopeGuard([&original] { QApplication::setFont(original); });
        DIZGroupDialog dialog(host.document(), host.document()->reportDef()->details().first(), host.mainWindow());
        QTRY_COMPARE(controlsOf(dialog).size(), 2);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const auto *line = dialog.findChild<QLineEdit *>("wGroupExp");
        QCOMPARE(line->text(), QString("$D{pedidos.1}"));
        // Width of the text at the enlarged font, plus the frame on both sides and four pixels to
        // spare.
        const int needed = line->fontMetrics().horizontalAdvance(line->text())
                           + 2 * line->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, line) + 4;
        // Polled because the layout may settle only after the window is exposed; the message gives
        // the actual and the needed width.
        QTRY_VERIFY2(line->width() >= needed, qPrintable(QString("%1 of %2").arg(line->width()).arg(needed)));
    }

    // Edits the detail, opens the grouping dialog from it while that edit is still pending, and
    // accepts both. Neither set of changes may overwrite the other.
    void detailsThenGroupingKeepBoth()
    {
        Host host;
        host.open(m_folder.filePath("two.rdx"));
        VedadoSection *detail = host.document()->reportDef()->details().first();
        detail->setPageBreakExp("$D{pedidos.1} > 3");
        DIZDetailDialog details(host.document(), detail, host.mainWindow());
        details.show();
        QTRY_COMPARE(controlsOf(details).size(), 1);
        controlsOf(details).first()->type("2");

        QString groupsDone;
        int tries = 0;
        // Reschedules itself every 10 ms until the grouping dialog is up with both controls. After
        // 500 tries with the dialog open but incomplete it rejects the dialog, so the test fails
        // on the empty `groupsDone` and does not hang.
        std::function<void()> inGroups = [&] {
            auto *groups = qobject_cast<DIZGroupDialog *>(QApplication::activeModalWidget());
            if (!groups || controlsOf(*groups).size() < 2) {
                if (groups && ++tries > 500)
                    groups->reject();
                else
                    QTimer::singleShot(10, inGroups);
                return;
            }
            for (LineControl *control : controlsOf(*groups)) {
                if (control->isScript()) {
                    // The group has no page break yet and its combo stands on the first source, so
                    // "1" becomes "$D{clientes.1}".
                    control->type("1");
                } else {
                    control->combo()->setCurrentIndex(0);
                    control->type("x");
                }
            }
            auto *list = groups->findChild<QListView *>("listGroups");
            // Leaving the row and returning makes the dialog store the first group and load it
            // again, so the text read next comes from the row and not from what was just typed.
            list->setCurrentIndex(list->model()->index(1, 0));
            list->setCurrentIndex(list->model()->index(0, 0));
            groupsDone = groups->findChild<QLineEdit *>("pageBreakCond")->text();
            groups->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        };
        // Queued before the click, because the click returns only after the grouping dialog has
        // closed.
        QTimer::singleShot(0, inGroups);
        details.findChild<QAbstractButton *>("btnGrouping")->click();
        QCOMPARE(groupsDone, QString("$D{clientes.1}"));
        details.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        // The dialog was shown and not executed by the designer, so the test itself has to carry
        // the accepted values into the report.
        details.applyChanges();

        // The edit made before the grouping dialog opened is still there after it closed.
        QCOMPARE(detail->pageBreakExp(), QString("$D{pedidos.2} > 3"));
        const QList<VedadoGroup *> groups = detail->groups();
        QCOMPARE(groups.size(), 2);
        QCOMPARE(groups.at(0)->expression(), QString("%CONST"));
        QCOMPARE(groups.at(0)->pageBreakExp(), QString("$D{clientes.1}"));
        // The second group was only passed over in the list and keeps its expression, including
        // the form without "$D{}".
        QCOMPARE(groups.at(1)->expression(), QString("pedidos.2"));
    }

    void theVariablesExpressionUsesTheFormulaControl_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        // A column typed next to a source is stored as "clientes.total", without the "$D{}" of a
        // script.
        QTest::newRow("with sources") << "two.rdx"
                                      << "total"
                                      << "clientes.total";
        // With no source to choose, the text is taken as a whole formula and stored as typed.
        QTest::newRow("without sources") << "none.rdx"
                                         << "$V{a} + 1"
                                         << "$V{a} + 1";
    }

    void theVariablesExpressionUsesTheFormulaControl()
    {
        QFETCH(QString, file);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        Host host;
        host.open(m_folder.filePath(file));
        DIZVariableDialog dialog(host.document(), host.mainWindow());
        auto *table = dialog.findChild<QTableView *>("tableView");
        QTRY_VERIFY(qobject_cast<ZCRXDVariableItemDelegate *>(table->itemDelegate()));
        // A small model of the test's own stands in for the table, so the delegate is exercised
        // without the focus and closing of a real edit. Column 1 is the expression.
        QStandardItemModel rows(1, 4);
        const QModelIndex expression = rows.index(0, 1);
        // Declared before the editors, so they are destroyed first and the parent has nothing left
        // to delete.
        QWidget parent;
        QAbstractItemDelegate *delegate = table->itemDelegate();
        std::unique_ptr<QWidget> editor(delegate->createEditor(&parent, {}, expression));
        auto *control = dynamic_cast<LineControl *>(editor.get());
        QVERIFY(control);
        delegate->setEditorData(control, expression);
        control->type(typed);
        delegate->setModelData(control, &rows, expression);
        QCOMPARE(rows.data(expression).toString(), stored);
        // Only the expression column gets the platform's control; column 0 must keep an ordinary
        // editor.
        std::unique_ptr<QWidget> other(delegate->createEditor(&parent, {}, rows.index(0, 0)));
        QVERIFY(!qobject_cast<ZCVedadoFieldEditControl *>(other.get()));
    }

    void theVariablesExpressionEditorTakesTheKeys()
    {
        Host host;
        host.open(m_folder.filePath("sum.rdx"));
        DIZVariableDialog dialog(host.document(), host.mainWindow());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto *table = dialog.findChild<QTableView *>("tableView");
        QTRY_VERIFY(qobject_cast<ZCRXDVariableItemDelegate *>(table->itemDelegate()));
        const QModelIndex expression = table->model()->index(0, 1);
        QCOMPARE(expression.data().toString(), QString("clientes.1"));
        // The last column is a witness: keys that slip past the editor to the table could change
        // another cell of the row.
        const QModelIndex last = table->model()->index(0, table->model()->columnCount() - 1);
        const QString lastValue = last.data().toString();

        // F2 opens the formula control on the cell; what is typed goes into the expression, not to the table.
        table->setFocus();
        table->setCurrentIndex(expression);
        QTest::keyClick(table, Qt::Key_F2);
        QWidget *editor = table->indexWidget(expression);
        QVERIFY(qobject_cast<ZCVedadoFieldEditControl *>(editor));
        // The focus may rest on the control itself or on a field inside it; both take the keys.
        QTRY_VERIFY(editor->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == editor);
        // Moves the cursor behind the stored text and drops any selection, so the typed part is
        // added to "clientes.1" and does not replace it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        QTest::keyClicks(QApplication::focusWidget(), " + 1");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // The table removes the editor on a later turn, and only then is the cell read.
        QTRY_VERIFY(!table->indexWidget(expression));
        QCOMPARE(expression.data().toString(), QString("clientes.1 + 1"));
        QCOMPARE(last.data().toString(), lastValue);
        QCOMPARE(table->currentIndex(), expression);

        // Escape leaves the cell as it was.
        QTest::keyClick(table, Qt::Key_F2);
        QTRY_VERIFY(table->indexWidget(expression));
        QTest::keyClicks(QApplication::focusWidget(), "x");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!table->indexWidget(expression));
        QCOMPARE(expression.data().toString(), QString("clientes.1 + 1"));
        // Escape must end only the edit. If it went on to the dialog, the dialog would close.
        QVERIFY(dialog.isVisible());
    }

    void everyLanguageOfAFieldGetsAControl()
    {
        Host host;
        host.open(m_folder.filePath("languages.rdx"));
        VedadoItem *field = nullptr;
        VedadoItem *label = nullptr;
        for (QGraphicsItem *item : host.document()->reportDef()->reportHeader()->items()) {
            // Picks the variable to assign by the type of the item: a field goes to `field`, any
            // other engine item to `label`. The header holds just one of each.
            if (auto *engineItem = dynamic_cast<VedadoItem *>(item))
                (dynamic_cast<VedadoFieldItem *>(engineItem) ? field : label) = engineItem;
        }
        QVERIFY(field && label);
        DIZFieldPropDialog dialog(field, host.document());
        dialog.show();
        // Three languages and the print condition.
        QTRY_COMPARE(controlsOf(dialog).size(), 4);
        auto *sourceType = dialog.findChild<QComboBox *>("comboSourceType");
        const QList<LineControl *> controls = controlsOf(dialog);
        const auto visibleScripts = [&] {
            QStringList states;
            for (LineControl *control : controls)
                states << (!control->isHidden() ? (control->isScript() ? "script" : "plain") : "hidden");
            return states;
        };
        // The item's source types serve as indexes of the combo, so their order must match its
        // entries.
        sourceType->setCurrentIndex(VedadoItem::Static);
        // A static text needs no column, so the three language controls hide and only the print
        // condition stays.
        QCOMPARE(visibleScripts().count("hidden"), 3);
        sourceType->setCurrentIndex(VedadoItem::Expression);
        // As an expression the languages take scripts too, and the print condition makes the
        // fourth.
        QCOMPARE(visibleScripts().count("script"), 4);
        sourceType->setCurrentIndex(VedadoItem::DataSource);
        // With a data source the three language controls hold plain columns, while the print
        // condition is still a script.
        QCOMPARE(visibleScripts().count("plain"), 3);

        // Each language's column, typed in its own control, is stored with the source's id.
        const QStringList columns = {"nombre", "name", "Name"};
        int typed = 0;
        for (LineControl *control : controls) {
            // Skips the print condition, which leaves the three language controls.
            if (control->isHidden() || control->isScript())
                continue;
            control->combo()->setCurrentIndex(0);
            control->type(columns.at(typed++));
        }
        QCOMPARE(typed, 3);
        dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        const QString saved = host.document()->saveToString();
        // The angle brackets pin down the whole element text, so "clientes.name" must be stored
        // without anything around it.
        for (const QString &column : columns)
            QVERIFY2(saved.contains(">clientes." + column + "<"), qPrintable(saved));

        DIZLabelPropDialog labels(label, host.document());
        // A label has no data source, so its one control is for the print condition.
        QTRY_COMPARE(controlsOf(labels).size(), 1);
        QVERIFY(controlsOf(labels).first()->isScript());
    }

    void theDataSourceControlChoosesTheModelAndParent()
    {
        Host host;
        host.open(m_folder.filePath("models.rdx"));
        auto *dialog = new DIZDataSourceDialog(host.document(), host.mainWindow());
        dialog->show();
        // PickControl has no Q_OBJECT, so this finds a ZCVedadoDatasourceControl of whatever
        // class; Host creates no other.
        QTRY_VERIFY(dialog->findChild<PickControl *>());
        auto *control = dialog->findChild<PickControl *>();
        // The control takes the place of these fields. They are hidden but still exist, and the
        // dialog goes on storing its values through them.
        for (const char *name : {"modelID", "wItemModelSpec", "wParentDataSource", "label_13", "lblParentID",
                                 "label_22", "label_24", "spPKColIndex", "cbUseModelAppearance"})
            QVERIFY2(dialog->findChild<QWidget *>(name)->isHidden(), name);
        dialog->setCurrentDataSource("pedidos");
        // Model, parent's model and parent. This source has no relation, so the last two are
        // empty.
        QCOMPARE(control->shown, (QStringList{"orders", "", ""}));
        dialog->setCurrentDataSource("lineas");
        QCOMPARE(control->shown, (QStringList{"", "", ""}));

        control->pick(control->models, "lines");
        control->pick(control->parents, "pedidos");
        QCOMPARE(dialog->findChild<QLineEdit *>("modelID")->text(), QString("lines"));
        // Choosing the parent produces both the relation text and the parent id.
        QCOMPARE(dialog->findChild<QPlainTextEdit *>("wItemModelSpec")->toPlainText(), QString("$D{pedidos.dwDir}"));
        QCOMPARE(dialog->findChild<QLineEdit *>("wParentDataSource")->text(), QString("pedidos"));
        // Back on the row, the control shows the parent's model too.
        dialog->setCurrentDataSource("pedidos");
        dialog->setCurrentDataSource("lineas");
        QCOMPARE(control->shown, (QStringList{"lines", "orders", "pedidos"}));
        // No parent empties the relation.
        control->pick(control->parents, "");
        QCOMPARE(dialog->findChild<QPlainTextEdit *>("wItemModelSpec")->toPlainText(), QString());
        // Chosen again after the clearing, so the relation must come back for the saved report.
        control->pick(control->parents, "pedidos");

        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        QVERIFY(!dialog->isVisible());
        // Accepting only hides the dialog here, and the test applies the values itself before it
        // deletes the dialog.
        dialog->applyChanges();
        delete dialog;
        const auto *lineas =
            qobject_cast<VedadoItemModelDataSource *>(host.document()->reportDef()->dataSource("lineas"));
        QCOMPARE(lineas->modelID(), QString("lines"));
        QCOMPARE(lineas->specText(), QString("$D{pedidos.dwDir}"));
        QCOMPARE(lineas->parentId(), QString("pedidos"));
        const QString saved = m_folder.filePath("picked.rdx");
        QVERIFY(host.document()->save(saved));

        Vedado run;
        ZCVedadoCustomDSProvider provider;
        ZCVedadoEvaluator evaluator;
        // The run uses the platform's provider and evaluator, which have to resolve column names
        // that contain dots.
        run.reportDef()->setCustomDSProvider(&provider);
        run.setEvaluator(&evaluator);
        run.addItemModel("orders", table({"pedido.numero"}, {{"7"}}, &run));
        // The ids match those stored in the report: "lines" was picked in the dialog above and
        // "orders" was there from the start.
        run.addItemModel(
            "lines", table({"producto.nombre", "producto.precio"}, {{"Tornillo", "0.25"}, {"Tuerca", "0.10"}}, &run));
        run.setReportFile(saved);
        const QString pdf = m_folder.filePath("picked.pdf");
        run.runReportToPdf(pdf);
        QVERIFY2(!run.hasError(), qPrintable(run.lastErrorMsg()));
        // Both rows appear with name and price, so the column given without its source and the one
        // given with it were both found.
        QCOMPARE(PdfFile(pdf).text().simplified(), QString("Tornillo 0.25 Tuerca 0.10"));
    }

    void tabReachesTheAddedControlsInPlace_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("field");
        // The stops just before and after the control, in the order of the form; empty where only its place above the
        // dialog's buttons is known.
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("label print when") << "label"
                                          << "printWhen"
                                          << "printWhen"
                                          << "btnEditPrintWhen";
        QTest::newRow("shape print when") << "rectangle"
                                          << "printWhen"
                                          << "printWhen"
                                          << "btnEditPrintWhen";
        QTest::newRow("section print when") << "section"
                                            << "printWhen"
                                            << "printWhen"
                                            << "btnEditPrintWhen";
        QTest::newRow("field print when") << "field"
                                          << "printWhen"
                                          << "printWhen"
                                          << "btnEditPrintWhen";
        // Here the control comes before the field it belongs to, so Tab leaves it for "editor"
        // itself.
        QTest::newRow("field expression") << "field"
                                          << "editor"
                                          << ""
                                          << "editor";
        QTest::newRow("barcode column") << "barcode"
                                        << "wColumn"
                                        << "wColumn"
                                        << "btnExp";
        QTest::newRow("text expression") << "text"
                                         << "resource"
                                         << "resource"
                                         << "";
        QTest::newRow("image expression") << "image"
                                          << "resource"
                                          << "resource"
                                          << "";
        QTest::newRow("details page break") << "details"
                                            << "pageBreakCond"
                                            << "pageBreakCond"
                                            << "cbNewPage";
        QTest::newRow("group expression") << "group"
                                          << "wGroupExp"
                                          << "wGroupExp"
                                          << "btnExpBuild";
        QTest::newRow("group page break") << "group"
                                          << "pageBreakCond"
                                          << "pageBreakCond"
                                          << "cbPrintOnNewPage";
        QTest::newRow("data source") << "datasource"
                                     << "modelID"
                                     << ""
                                     << "";
    }

    // Works on any of the dialogs: it finds the control next to the named field, walks through its
    // fields with Tab, steps out at the end and then goes back with Shift+Tab.
    void tabReachesTheAddedControlsInPlace()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, field);
        QFETCH(QString, before);
        QFETCH(QString, after);
        Host host;
        host.open(m_folder.filePath("items.rdx"));
        std::unique_ptr<QDialog> window = openDialog(host, dialog);
        QVERIFY(window);
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        auto *line = window->findChild<QWidget *>(field);
        QVERIFY(line);
        // The control is made on a later turn of the event loop and stands beside the field it edits.
        QWidget *control = nullptr;
        // The assignment is part of the polled condition, so the search is repeated until the
        // control exists.
        QTRY_VERIFY((control = besideControl(line)));
        for (QTabWidget *tabs : window->findChildren<QTabWidget *>()) {
            for (int page = 0; page < tabs->count(); ++page) {
                // Brings the page with the field to the front, as widgets on a hidden page cannot
                // take the focus.
                if (tabs->widget(page)->isAncestorOf(line))
                    tabs->setCurrentIndex(page);
            }
        }
        if (auto *sourceType = window->findChild<QComboBox *>("comboSourceType"))
            sourceType->setCurrentIndex(VedadoItem::DataSource);
        if (auto *sources = qobject_cast<DIZDataSourceDialog *>(window.get()))
            sources->setCurrentDataSource("clientes");
        // A widget put into a shown form appears on the next turn of the event loop.
        QTRY_VERIFY(control->isVisible());

        QList<QWidget *> stops;
        for (QWidget *widget : control->findChildren<QWidget *>()) {
            // Collects only what Tab can stop at. A widget with a focus proxy hands the focus on,
            // so comparing it with the focus widget would fail.
            if ((widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && widget->isVisible() && !widget->focusProxy())
                stops.append(widget);
        }
        QVERIFY(!stops.isEmpty());
        // Tab reads the control from left to right.
        std::sort(stops.begin(), stops.end(), [&](QWidget *left, QWidget *right) {
            return left->mapTo(window.get(), QPoint()).x() < right->mapTo(window.get(), QPoint()).x();
        });
        stops.first()->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), stops.first());
        // Tab goes through the control's own fields in order, from where it stands in the form.
        for (int next = 1; next < stops.size(); ++next) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), stops.at(next));
        }
        // An empty name means that the stop after the control is not fixed for this dialog.
        if (!after.isEmpty()) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), after);
        }
        // Returns to the first field, so that Shift+Tab leaves the control at its front.
        stops.first()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(stops.first(), Qt::Key_Tab, Qt::ShiftModifier);
        QWidget *previous = QApplication::focusWidget();
        QVERIFY(previous);
        const auto *buttons = window->findChild<QDialogButtonBox *>();
        // Landing in the button box would mean that the control had been left at the end of the
        // focus chain, where new widgets are put.
        QVERIFY2(!buttons || !buttons->isAncestorOf(previous), "the control comes only after the dialog's buttons");
        if (!before.isEmpty())
            QCOMPARE(previous->objectName(), before);
        window->reject();
    }

    // Each dialog is deleted before the bridge has had its turn to modify it. The work it queued
    // must find the dialog gone and do nothing; two rounds of events also reach work that the
    // first one queues.
    void dialogsOpenedAndClosedQuickly()
    {
        Host host;
        host.open(m_folder.filePath("two.rdx"));
        for (int round = 0; round < 2; ++round) {
            delete new DIZVariableDialog(host.document(), host.mainWindow());
            delete new DIZDataSourceDialog(host.document(), host.mainWindow());
            delete new DIZDetailDialog(host.document(), host.document()->reportDef()->details().first(),
                                       host.mainWindow());
        }
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    /// The dialog of that kind for the report's first section or for its first item of that kind.
    static std::unique_ptr<QDialog> openDialog(Host &host, const QString &kind)
    {
        DIZDocument *document = host.document();
        VedadoDef *def = document->reportDef();
        if (kind == "datasource")
            return std::make_unique<DIZDataSourceDialog>(document, host.mainWindow());
        if (kind == "details")
            return std::make_unique<DIZDetailDialog>(document, def->details().first(), host.mainWindow());
        if (kind == "group")
            return std::make_unique<DIZGroupDialog>(document, def->details().first(), host.mainWindow());
        if (kind == "section")
            return std::make_unique<DIZSectionDialog>(document, document->designSection(def->reportHeader()),
                                                      host.mainWindow());
        for (QGraphicsItem *graphic : def->reportHeader()->items()) {
            // A section can hold graphics items that are not engine items; those are skipped.
            auto *item = dynamic_cast<VedadoItem *>(graphic);
            if (!item)
                continue;
            const VedadoItem::ObjectType type = item->objectType();
            if (kind == "label" && type == VedadoItem::Label)
                return std::make_unique<DIZLabelPropDialog>(item, document);
            if (kind == "rectangle" && type == VedadoItem::Rectangle)
                return std::make_unique<DIZShapePropDialog>(item, document);
            if (kind == "field" && type == VedadoItem::Field)
                return std::make_unique<DIZFieldPropDialog>(item, document);
            if (kind == "barcode" && type == VedadoItem::Barcode)
                return std::make_unique<DIZBarcodePropDialog>(item, document);
            if (kind == "text" && type == VedadoItem::Text)
                return std::make_unique<DIZTextPropDialog>(item, document);
            if (kind == "image" && type == VedadoItem::Image)
                return std::make_unique<DIZImagePropDialog>(item, document);
        }
        // Reached when the header has no item of that kind or the kind is unknown; the caller
        // checks for null.
        return nullptr;
    }

    /// The platform control that the modifier put beside the field: it shares the field's parent.
    static QWidget *besideControl(QWidget *field)
    {
        // Takes the first match in child order, so with several controls under one parent the
        // earliest is given. Null means that the bridge has not added one yet, and the caller
        // tries again.
        for (QObject *sibling : field->parentWidget()->children()) {
            if (qobject_cast<ZCVedadoFieldEditControl *>(sibling) || qobject_cast<ZCVedadoDatasourceControl *>(sibling))
                return static_cast<QWidget *>(sibling);
        }
        return nullptr;
    }

private:
    void write(const QString &name, const QString &text)
    {
        QFile file(m_folder.filePath(name));
        // A failed check marks the test as failed but returns only from this helper, so
        // initTestCase goes on to the next file.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }

    QTemporaryDir m_folder;
};

QTEST_MAIN(tst_DialogModifiers)
#include "tst_dialogmodifiers.moc"
