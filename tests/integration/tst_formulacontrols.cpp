/*
 * Checks how a field edit control splits a stored expression into a data source entry in its combo
 * and a text in its editor, and how typing puts the two back together. Small report files with
 * zero, one or two sources are written once, and the tests open one through a minimal designer
 * before building the control. The control is never handed the designer, so that order and the
 * designer's lifetime matter. Most cases are rows of one data-driven test; the others cover signal
 * loops, a multi-line editor and a control with no designer.
 */
#include "ReportXml.h"

#include <ZCVedadoDatasourceControl.h>
#include <ZCVedadoDesigner.h>
#include <ZCVedadoFieldEditControl.h>
#include <ZCVedadoMainWindow.h>

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

using namespace ReportXml;

namespace {

/// A host's formula control: a line edit for the column.
class LineControl : public ZCVedadoFieldEditControl
{
public:
    explicit LineControl(bool script) : ZCVedadoFieldEditControl(script, new QLineEdit)
    {
        // textEdited fires for user input but not for setText, so showing a stored text is not
        // reported as an edit.
        connect(line(), &QLineEdit::textEdited, this, &LineControl::emitTextEdited);
    }
    // The cast holds because the constructor always passes a QLineEdit to the base.
    QLineEdit *line() const { return static_cast<QLineEdit *>(editor()); }
    void SetEditorText(const QString &text) override
    {
        ++shown;
        line()->setText(text);
    }
    // Replaces the text as a user would. clear() emits no textEdited, and keyClicks emits one per
    // character, so "neto" gives four edits. An empty text presses no key, hence the explicit
    // emit.
    void type(const QString &text)
    {
        line()->clear();
        QTest::keyClicks(line(), text);
        if (text.isEmpty())
            emitTextEdited(QString());
    }
    using ZCVedadoFieldEditControl::onSetTextFromTextEdit;
    // Counts the requests to show a text, which lets a test detect a needless rewrite of the
    // editor.
    int shown = 0;
};

class Host : public ZCVedadoDesigner
{
public:
    ZCVedadoFieldEditControl *CreateFieldEditControl(bool script, QWidget *, QWidget *) override
    {
        return new LineControl(script);
    }
    ZCVedadoDatasourceControl *CreateDatasourceControl() override { return new ZCVedadoDatasourceControl; }
    void ActualizaItemModels() override {}
    void ModificaGraphPropDialog(QObject *) override {}
    void open(const QString &file)
    {
        // The window gets its report through arguments, so they are set before it is created.
        arguments = QStringList{file};
        m_window.reset(CreateMainWindow(nullptr));
    }

private:
    // Destroyed before the designer base, so the window does not outlive the designer that created
    // it.
    std::unique_ptr<ZCVedadoMainWindow> m_window;
};

} // namespace

class tst_FormulaControls : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        const QStringList sources = {element("datasource", "id='clientes' type='model' modelID='customers'"),
                                     listSource("pedidos")};
        // The file number is its source count: sources0 has none, sources1 has clientes, sources2
        // has clientes and then pedidos.
        for (int count = 0; count <= 2; ++count) {
            QFile file(m_folder.filePath(QString("sources%1.rdx").arg(count)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(report(details(detail(label("x"))), {}, sources.mid(0, count).join(QString())).toUtf8());
        }
    }

    void theComboListsTheReportsSources()
    {
        Host host;
        host.open(m_folder.filePath("sources2.rdx"));
        LineControl control(false);
        QCOMPARE(control.combo()->count(), 2);
        QCOMPARE(control.combo()->itemText(0), QString("clientes"));
        // An entry shows the source's id and carries its modelID as data; the list source has
        // none, so its data is empty.
        QCOMPARE(control.combo()->itemData(0).toString(), QString("customers"));
        QCOMPARE(control.combo()->itemData(1).toString(), QString());
        // The control becomes the editor's parent and thereby deletes it.
        QCOMPARE(control.line()->parent(), &control);
    }

    void storedTextsAndTyping_data()
    {
        QTest::addColumn<int>("sources");
        QTest::addColumn<bool>("script");
        QTest::addColumn<QString>("empty");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("emitted");
        QTest::newRow("second of two") << 2 << false << ""
                                       << "pedidos.total" << 1 << "total"
                                       << "neto"
                                       << "pedidos.neto";
        // With a single source the column is unambiguous, so it is emitted without "clientes.".
        QTest::newRow("one has no prefix") << 1 << false << ""
                                           << "" << 0 << ""
                                           << "nombre"
                                           << "nombre";
        QTest::newRow("two, typed empty") << 2 << false << ""
                                          << "clientes.a" << 0 << "a"
                                          << ""
                                          << "";
        // Only the column inside the token is edited; the rest, " > 10 && x", must survive.
        QTest::newRow("a token among script") << 2 << true << ""
                                              << "$D{pedidos.total} > 10 && x" << 1 << "total"
                                              << "neto"
                                              << "$D{pedidos.neto} > 10 && x";
        // Without a token the whole script is shown, and typing replaces all of it with a token
        // for the selected source.
        QTest::newRow("script without a token") << 2 << true << ""
                                                << "1 + 2" << 0 << "1 + 2"
                                                << "neto"
                                                << "$D{clientes.neto}";
        QTest::newRow("an unclosed token is none") << 2 << true << ""
                                                   << "$D{pedidos.total" << 0 << "$D{pedidos.total"
                                                   << "neto"
                                                   << "$D{clientes.neto}";
        // While the empty entry is selected its own text is emitted, whatever is typed.
        QTest::newRow("the empty entry") << 2 << false << "%CONST"
                                         << "%CONST" << 0 << "%CONST"
                                         << "x"
                                         << "%CONST";
        // A group expression that names a column of the detail's own source: typing edits it, and it never turns
        // into the empty entry's text.
        QTest::newRow("a bare column beside the empty entry") << 2 << false << "%CONST"
                                                              << "id" << -1 << "id"
                                                              << "idx"
                                                              << "idx";
        // The empty entry takes index 0 and moves pedidos from 1 to 2.
        QTest::newRow("empty entry and a source") << 2 << false << "%CONST"
                                                  << "pedidos.total" << 2 << "total"
                                                  << "neto"
                                                  << "pedidos.neto";
        // Print-when and page-break expressions are edited here even when a report has no data sources.
        QTest::newRow("no sources, script") << 0 << true << ""
                                            << "$V{a} > 1" << 0 << "$V{a} > 1"
                                            << "$V{b} > 1"
                                            << "$V{b} > 1";
        // With no source to split off, the token's full content "a.b" is shown and replaced in
        // place.
        QTest::newRow("no sources, a token") << 0 << true << ""
                                             << "$D{a.b} > 1" << 0 << "a.b"
                                             << "a.c"
                                             << "$D{a.c} > 1";
        QTest::newRow("no sources, plain") << 0 << false << ""
                                           << "" << 0 << ""
                                           << "abc"
                                           << "abc";
    }

    void storedTextsAndTyping()
    {
        QFETCH(int, sources);
        QFETCH(bool, script);
        QFETCH(QString, empty);
        QFETCH(QString, stored);
        QFETCH(int, index);
        QFETCH(QString, shown);
        QFETCH(QString, typed);
        QFETCH(QString, emitted);
        Host host;
        host.open(m_folder.filePath(QString("sources%1.rdx").arg(sources)));
        LineControl control(script);
        if (!empty.isEmpty())
            control.AddDataSourceVacio(empty);
        control.SetText(stored);
        QCOMPARE(control.line()->text(), shown);
        // The sum is the number of combo entries, as the bool adds 0 or 1. With none the current
        // index must be -1, and the row's index column is ignored.
        QCOMPARE(control.combo()->currentIndex(), sources + !empty.isEmpty() ? index : -1);
        // Created after SetText so that it records typing alone.
        QSignalSpy edits(&control, &ZCVedadoFieldEditControl::textEdited);
        control.type(typed);
        QVERIFY(!edits.isEmpty());
        QCOMPARE(edits.last().first().toString(), emitted);
    }

    // Control and field feed each other. Each keystroke reaches the field and comes back through
    // SetText; shown must stay at 1, meaning the returning text does not overwrite the editor
    // during typing.
    void aRoundTripDoesNotLoop()
    {
        Host host;
        host.open(m_folder.filePath("sources2.rdx"));
        LineControl control(false);
        QLineEdit field;
        connect(&control, &ZCVedadoFieldEditControl::textEdited, &field, &QLineEdit::setText);
        connect(&field, &QLineEdit::textChanged, &control, &ZCVedadoFieldEditControl::SetText);
        field.setText("pedidos.total");
        QCOMPARE(control.shown, 1);
        control.type("neto");
        QCOMPARE(field.text(), QString("pedidos.neto"));
        QCOMPARE(control.shown, 1);
        QCOMPARE(control.line()->text(), QString("neto"));
    }

    void aTextEditFeedsTheControl()
    {
        Host host;
        host.open(m_folder.filePath("sources2.rdx"));
        LineControl control(false);
        QTextEdit edit;
        // This textChanged carries no text, unlike QLineEdit's, so the slot has to read it from
        // the edit.
        connect(&edit, &QTextEdit::textChanged, &control, &LineControl::onSetTextFromTextEdit);
        edit.setPlainText("clientes.nombre");
        QCOMPARE(control.line()->text(), QString("nombre"));
    }

    // Hosts in the other tests are locals and already destroyed, so none of their sources may
    // linger here.
    void withoutADesignerTheComboIsEmpty()
    {
        LineControl control(false);
        QCOMPARE(control.combo()->count(), 0);
    }

private:
    // Shared by all tests and removed from disk with the test object.
    QTemporaryDir m_folder;
};

QTEST_MAIN(tst_FormulaControls)
#include "tst_formulacontrols.moc"
