/*
 * Runs report expressions through an evaluator and compares the text, values and styles that come
 * out. Most tests build a fresh Report, whose definition, two-row source and evaluator work
 * together, so nothing carries over from one test to the next. Text goes in with tokens such as
 * $D{}, $P{}, $V{} and $F{} or script blocks, and comes back replaced in place, with a flag for
 * success. Larger tests are split in two: a slot ending in _data fills a table, and the slot of
 * the same name runs once for each row of it.
 */
#include "vedadoconditionalformat.h"
#include "vedadodataformat.h"
#include "vedadodef.h"
#include "vedadoevaluator.h"
#include "vedadofielditem.h"
#include "vedadogroup.h"
#include "vedadoitemmodeldatasource.h"
#include "vedadosection.h"
#include "vedadosqldatasource.h"
#include "vedadostringlistdatasource.h"
#include "vedadotextdatasource.h"
#include "vedadovariable.h"
#include "vedadovariablemodifier.h"
#include "vedadoxmldatasource.h"

#include <QStandardItemModel>
#include <QtTest>

// The test tables keep formats in a QVariant, so the type must be known to the meta-type system
// before addColumn and QFETCH use it. The macro has to stand at global scope.
Q_DECLARE_METATYPE(VedadoDataFormat)

namespace {

/// A definition with the open source "t", on the first of its two rows, and the variables "a" and "b".
struct Report
{
    // Members are built in the order of their declaration, so the model, definition, evaluator,
    // section and source all exist when this body runs.
    Report()
    {
        model.setHorizontalHeaderLabels({"name", "amount", "day", "blank"});
        // The tests rely on these values: a negative and a positive amount tell the rows apart in
        // conditions, and the empty last cell shows what a blank value prints.
        setRow(0, {"Smith", -3, QDate(2021, 3, 15), ""});
        setRow(1, {"Jones", 12.5, QDate(2022, 1, 2), ""});
        source->setItemModel(&model);
        add(source, "t");
        // A visible mark lets expected texts tell a token that gave nothing from one that was
        // dropped. Tests whose results would be cluttered by it clear it again.
        def.option()->setEmptyValue("~");
        for (const char *id : {"a", "b"}) {
            auto *variable = new VedadoVariable;
            variable->setID(id);
            variable->setFunction(VedadoVariable::Sum);
            // Both variables are sums that start at 10, so a later value shows what was added:
            // feeding -3 gives 7.
            variable->modifyValue(10);
            def.addVariable(variable);
        }
    }

    void setRow(int row, const QVariantList &values)
    {
        // Grows the model when needed and never shrinks it. A list shorter than the columns leaves
        // the remaining cells of the row as they were.
        model.setRowCount(qMax(model.rowCount(), row + 1));
        for (int column = 0; column < values.size(); ++column)
            model.setData(model.index(row, column), values[column]);
    }

    bool add(VedadoDataSource *added, const QString &id)
    {
        // The result is false for a source without rows, since first() has nothing to go to, so
        // false does not mean that opening failed.
        added->setID(id);
        def.addDataSource(added);
        added->evaluate(&evaluator);
        return added->open() && added->first();
    }

    VedadoFieldItem *field(VedadoItem::SourceType type, const QString &text, const QString &id = "f")
    {
        // The item goes both into the section and into the definition's list of fields. Other
        // texts reach it by its id, as in $F{f}.
        auto *item = new VedadoFieldItem(&def);
        item->setID(id);
        item->setSourceType(type);
        item->setText(text);
        section->addItemForEngine(item);
        def.addFieldItem(item);
        return item;
    }

    QString shown(VedadoFieldItem *item)
    {
        // The evaluator writes its result into the item, so the display value has to be read after
        // the call.
        evaluator.evaluateField(item);
        return item->displayValue();
    }

    QString evaluated(QString text)
    {
        // evaluate() changes its argument in place. The parameter is a copy, so callers keep their
        // text, and the success flag is dropped here.
        evaluator.evaluate(text);
        return text;
    }

    void addScript(const QString &id, const QString &code)
    {
        VedadoScript script;
        script.setId(id);
        script.setFunction(code);
        def.addScript(script);
    }

    QString global(const QString &name)
    {
        // Despite the parameter's name, any script code will do: tests also pass assignments,
        // function declarations and code with syntax errors. For a failing script the returned
        // text is the error message.
        QString value;
        evaluator.evaluateScript(name, value);
        return value;
    }

    // The order of these members matters: the evaluator, section and source are built from the
    // definition and must follow it. Destruction runs backwards, so the model outlives the
    // definition and evaluator that read from it.
    QStandardItemModel model;
    VedadoDef def;
    VedadoEvaluator evaluator{&def};
    VedadoSection *section = def.addDetail();
    VedadoItemModelDataSource *source = new VedadoItemModelDataSource(&def);
};

// Makes an inherited method public so that a test can call it directly.
class RoleReader : public VedadoEvaluator
{
public:
    using VedadoEvaluator::getItemRoleInfo;
};

VedadoDataFormat formatOf(VedadoData::DataType type, const QVariant &value,
                          const std::function<void(VedadoDataFormat &)> &adjust = {})
{
    // The adjustment runs last, on a format that already has its type and value. An empty function
    // is skipped, which leaves the other settings at their defaults.
    VedadoDataFormat format;
    format.dataType = type;
    format.value = value;
    if (adjust)
        adjust(format);
    return format;
}

} // namespace

class tst_Evaluator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The localized number and the short date below expect German forms. Plain substitution
        // must still print 12.5 with a dot, which an English default locale could not prove.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QLoggingCategory::setFilterRules("vedado.debug=false");
    }

    void substitutes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("ok");
        // The input text doubles as the name of the row, so a failure shows the expression at
        // fault.
        const auto row = [](const char *text, const char *expected, bool ok = true) {
            QTest::newRow(text) << text << expected << ok;
        };
        row("$D{t.name} $P{x}/$P{missing} $V{a} $F{f} $F{none}", "Smith x/~ 10 -3 ~");
        // Names of system variables are case sensitive: pageno gives 0, while Pageno matches
        // nothing and gives #VAR# instead of the empty value.
        row("$V{pageno} $V{appinfo} $V{language} $V{Pageno} $V{groupcount}", "0 Vedado 2.24.2 00 #VAR# ~");
        // A parameter's value is not searched again for parameters, so the $P{x} that comes out of
        // token stays as text. In the next row a $V{a} that comes out of a parameter is still
        // replaced, by 10.
        row("$P{token} $P{x}", "$P{x} x");
        row("$P{column} $P{variable}", "t.name 10");
        // The pairs \r\n and \n\r and a single \n each become one backslash followed by the letter
        // n. A lone \r is kept.
        row("$P{MLTXT(lines)}", "1\\n2\\n3\\n4\r5");
        // Positions count from zero: mid(1, 3) of Smith is mit. MID with a single argument gives
        // the empty value.
        row("$D{t.name.LEFT(2)} $D{t.name.mid(1, 3)} $D{t.name.RIGHT(1)} $D{t.name.MID(1)}", "Sm mit h ~");
        row("$D{t.rowCount()} $D{t.isEmpty()} $D{t.isNotEmpty()} $D{t.ROWCOUNT()}", "2 false true ~");
        // Naming row 1 moves the source there, so the amount after it is 12.5, from Jones.
        // update() prints the empty value and puts the source back on its first row, hence Smith
        // at the end.
        row("$D{t.name,1:d} $D{t.amount} $D{t.update()} $D{t.name}", "Jones 12.5 ~ Smith");
        row("$D{t.amount:hd} $D{%CONST} $D{t.blank}", "amount 0 ~");
        // An unknown source only costs its own token. In the next row a name with too many parts
        // fails the whole call, and the $P{x} behind it stays unreplaced.
        row("$D{no.name} $D{t.name} $P{x}", "~ Smith x");
        row("$D{t.name} $D{a.b.c.d} $P{x}", "Smith ~ $P{x}", false);
        row("$D{LEFT(2)}", "~", false);
        row("$D{t.nothing()}", "~", false);
        // A token without its closing brace is plain text, not an error.
        row("$P{x} $P{x", "x $P{x");

        // Values enter a script as values, not as pasted text: 5 minus -3 is 8, whereas the
        // characters 5--3 would be a syntax error. An empty block leaves nothing behind.
        row("<% 1+1 %>!<%%><% 5-$D{t.amount} %>", "2!8");
        // Blocks share one script engine, so a function declared in the first can be called in the
        // second. The first ends in an empty string to print nothing.
        row("<% function twice(n) { return 2*n }; '' %><% twice($V{a}) %>", "20");
        // The stored script takes the place of the whole block. The words after the token are not
        // valid script and would raise an error if they were run.
        row("<% $S{stored(1, 2)} is not run %>", "Smith:-3");
        row("<% {SINGLE_QUOTE_MARK}$P{x}{SINGLE_QUOTE_MARK} %>", "x");
        // A result that itself forms a block is evaluated again, here to 42. The next row returns
        // its own block each time, and evaluation must give up on it and still reach the block
        // that follows.
        row("<% '<' + '% 6*7 %' + '>' %>", "42");
        row("<% function again() { return '<' + '%again()%' + '>' }; again() %> <% 1 %>", "<%again()%> 1");
        // The message of the exception replaces the block, and a failure in the last block ends
        // the work with $P{x} untouched. In the next row the last block succeeds, so the call
        // succeeds although two blocks before it failed.
        row("<% throw 'stop' %> $P{x}", "stop $P{x}", false);
        row("<% throw 'stop' %><% throw 'stop' %> <% 1 %>", "stopstop 1");
        row("[<% undefined %>]", "[]", false);
        // Finding tokens in code means telling division from a regular expression and skipping
        // quotes inside patterns and comments. Here i++ yields 6, 6 / -3 is -2, the pattern does
        // not match x and adds 0, and Smith has 5 letters: -2 + 0 + 5 = 3.
        row("<% i = 6; i++ / $D{t.amount} + (/[/']/.test('$P{x}') ? 100 : 0) /* ' */ + $D{t.name}.length %>", "3");

        row("[$SCAN{t}$D{t.name};$ENDSCAN{}|$SCAN{t,U}$D{t.amount};$ENDSCAN{}]", "[Smith;Jones;|-3;12.5;]");
        // Reading row 0 by number inside a scan must not move the scan itself, or it would never
        // get past Jones. The bare < must not be taken for the start of a block.
        row("$SCAN{t}$D{t.name}<$D{t.name,0} $ENDSCAN{}", "Smith<Smith Jones<Smith ");
        // A scan of an unknown source stays as text, and so does one without an end. A scan
        // without a name goes over the default source, whose two rows give two dots.
        row("$SCAN{no}.$ENDSCAN{}$SCAN{}.$ENDSCAN{}$SCAN{t}", "$SCAN{no}.$ENDSCAN{}..$SCAN{t}");
    }

    void substitutes()
    {
        QFETCH(QString, text);
        Report report;
        // The values of token, variable and column hold tokens or a column name on purpose, to
        // show which results are looked at again.
        report.def.setParameters({{"x", "x"},
                                  {"token", "$P{x}"},
                                  {"variable", "$V{a}"},
                                  {"column", "t.name"},
                                  {"lines", "1\r\n2\n\r3\n4\r5"}});
        report.def.setDefaultDataSourceName("t");
        report.field(VedadoItem::DataSource, "t.amount");
        report.addScript("stored", "'$D{t.name}:' + $F{f}");

        const bool ok = report.evaluator.evaluate(text);
        QTEST(text, "expected");
        QTEST(ok, "ok");
    }

    void takesRoleSuffixes()
    {
        VedadoDef def;
        // A role registered under a name in the definition can then be used as a suffix, as
        // c:extra is below.
        def.registerDataSourceRole("extra", 400);
        RoleReader reader;
        reader.setReportDef(&def);
        // The positive numbers match Qt's item roles: 0 is display, 1 decoration, 2 edit and 256
        // the first user role. Without a suffix the edit role is used. The suffixes starting with
        // h give negative numbers, so they cannot clash with a Qt role.
        const std::pair<QString, int> cases[] = {{"c", 2},     {"c:E", 2},   {"c:u", 256},     {"c:u{300}", 300},
                                                 {"c:d", 0},   {"c:c", 1},   {"c:h", -2},      {"c:hd", -5},
                                                 {"c:hc", -3}, {"c:hu", -4}, {"$D{c:ht}", -6}, {"c:extra", 400}};
        // The pair is copied on each turn because the call cuts the suffix, and a surrounding
        // $D{}, off the text passed to it.
        for (auto [column, role] : cases) {
            QCOMPARE(reader.getItemRoleInfo(column), role);
            QCOMPARE(column, "c");
        }
        // A plain ":e" or ":u" at the end comes before the braced form.
        const std::tuple<QString, int, QString> others[] = {
            {"c:else", -1, "c:else"}, {"c{1}:u", 256, "c{1}"}, {"c:u{3}:e", 2, "c:u{3}"}};
        // An unknown suffix such as :else gives -1 and leaves the text alone. Only one suffix is
        // taken off: c:u{3}:e loses its :e and keeps the rest.
        for (auto [column, role, rest] : others) {
            QCOMPARE(reader.getItemRoleInfo(column), role);
            QCOMPARE(column, rest);
        }
    }

    void offersNamesToTheDesigner()
    {
        // A bare name is wrapped in the token of its type. Text that already is a token, and an
        // expression, must come back as they are.
        const std::tuple<const char *, VedadoItem::SourceType, const char *> keywords[] = {
            {"customer", VedadoItem::DataSource, "$D{customer}"},
            {"rate", VedadoItem::Parameter, "$P{rate}"},
            {"total", VedadoItem::Variable, "$V{total}"},
            {"pageno", VedadoItem::SystemVariable, "$V{pageno}"},
            {"f1", VedadoItem::FieldDisplayValue, "$F{f1}"},
            {"$P{rate}", VedadoItem::DataSource, "$P{rate}"},
            {"a + b", VedadoItem::Expression, "a + b"}};
        for (auto [keyword, type, token] : keywords) {
            QString text = keyword;
            VedadoEvaluator::tokenizeKeyWord(text, type);
            QCOMPARE(text, token);
        }

        // The aliases answer, but are not offered.
        const QStringList variables = VedadoEvaluator::availableSystemVariables();
        QCOMPARE(variables.size(), 23);
        QCOMPARE(variables.mid(0, 3), QStringList({"pageno", "gpageno", "pagecount"}));
        QCOMPARE(variables.mid(19), QStringList({"appcopyright", "qtversion", "os", "lang"}));

        int position = 0;
        int length = 0;
        // The first closing brace ends the token, so the second one in the text is left out. The
        // position is that of the dollar sign, and the length covers the whole $D{b.c}, 7
        // characters.
        QCOMPARE(VedadoEvaluator::parseTokenExpression("a$D{b.c}d}", "$D{", "}", position, length), "b.c");
        QCOMPARE(position, 1);
        QCOMPARE(length, 7);
    }

    void valuesReachScriptsUnchanged_data()
    {
        QTest::addColumn<QString>("value");
        // These values hold quotes, backslashes, line breaks, comment marks and the evaluator's
        // own tokens. Pasted into code as they are, they would end a string early, call evil() or
        // be replaced in turn.
        for (const char *value : {"O'Brien said \"no\"", "a\\'+evil()//", "\"+evil()+\"", "evil()", "C:\\new\\",
                                  "one\ntwo\r\nthree\u2028four\ufeff", "*/evil()/*", "\nevil()//", "{evil()}",
                                  "{SINGLE_QUOTE_MARK}+evil()+{SINGLE_QUOTE_MARK}", "$S{evil}", "$P{p}$V{a}$F{f}",
                                  "<% evil() %>", "$SCAN{t}<% evil() %>$ENDSCAN{}", "1;evil()", "\U0001F600 ñ"})
            QTest::newRow(QByteArray(value).toPercentEncoding(" '\"(){}$<>%")) << QString(value);
    }

    void valuesReachScriptsUnchanged()
    {
        QFETCH(QString, value);
        Report report;
        report.setRow(0, {value});
        // With a single row left, a scan over the source yields the value exactly once and can be
        // compared with it directly.
        report.model.setRowCount(1);
        report.def.addParameter("p", value);
        // The value $S{evil} names this script, so a second search for tokens in the value would
        // run it.
        report.addScript("evil", "evil()");
        report.field(VedadoItem::DataSource, "t.name");
        // Calling evil() leaves a trace in a global that outlives the single script, so each way
        // can be checked afterwards.
        report.global("ran = false; function evil() { ran = true; return 1 }");

        using Way = std::function<void(const QString &)>;
        // Each entry feeds the same assignment to the evaluator by a different route. The result
        // is read from the global it sets, because the routes differ in what they return.
        const std::pair<const char *, Way> ways[] = {
            {"block", [&](const QString &code) { report.evaluated("<% " + code + " %>"); }},
            {"condition", [&](const QString &code) { report.evaluator.evaluatePrintWhen(code); }},
            {"field", [&](const QString &code) { report.shown(report.field(VedadoItem::Expression, code, "e")); }},
            {"template",
             [&](const QString &code) {
                 report.shown(report.field(VedadoItem::Template, "$D{t.name}$V{a}<% " + code + " %>", "e"));
             }},
            {"stored",
             [&](const QString &code) {
                 report.addScript("s", code);
                 report.global("$S{s}");
             }},
            {"format",
             [&](const QString &code) {
                 VedadoConditionalFormat().evaluate("color: $D{t.name}\ncolor: {" + code + "}", &report.evaluator);
             }},
            {"statement",
             [&](const QString &code) { VedadoVariableModifier().modifyValue("$V{b} = " + code, &report.evaluator); }}};
        for (const auto &[name, run] : ways) {
            // The token stands inside single quotes, inside double quotes, bare, and in a comment
            // ahead of another token. The script must receive the same string in all these places.
            QStringList operands = {"'$D{t.name}'", "\"$P{p}\"", "$D{t.name}", "/* $D{t.name} */ '$P{p}'"};
            // Field references, scans and nested blocks are tried as operands only where the whole
            // text is one script expression.
            if (QStringList({"condition", "field"}).contains(name))
                operands << "$F{f}"
                         << "'$SCAN{t}$D{t.name}$ENDSCAN{}'"
                         << "'<% '$D{t.name}' %>'";
            for (const QString &operand : operands) {
                // Clearing the result first keeps a route that does nothing from passing with the
                // value of the run before.
                report.global("got = null");
                run("got = " + operand);
                QVERIFY2(report.global("got") == value, qPrintable(name + (": " + operand)));
                QVERIFY2(report.global("ran") == "false", qPrintable(name + (": " + operand)));
            }
        }
        // The variable still holds the value here. Printing it from a block must not run code that
        // the value happens to contain.
        report.evaluated("<% got %>");
        QCOMPARE(report.global("ran"), "false");
    }

    void multiLineValuesGiveOneLineFeedInScripts()
    {
        Report report;
        report.setRow(0, {"it's\r\nover"});
        // In plain text MLTXT leaves a backslash and an n. Inside a quoted script string the pair
        // \r\n arrives as one real line feed.
        QCOMPARE(report.evaluated("<% '$D{MLTXT(t.name)}' %>"), "it's\nover");
    }

    void reportsScriptErrorsWhenAsked()
    {
        Report report;
        // The message always takes the place of the block, but the definition records it as an
        // error only once the option is on.
        report.evaluated("<% nothing() %>");
        QVERIFY(!report.def.error()->error());
        report.def.option()->setVariableErrorAlert(true);
        const QString text = report.evaluated("<% nothing() %>");
        QVERIFY(text.startsWith("ReferenceError"));
        QCOMPARE(report.def.error()->errorMsg(), text);

        // The second run of each is that of the compiled program.
        for (int run = 1; run <= 2; ++run) {
            QVERIFY(report.global("1 +* 2").startsWith("SyntaxError"));
            // The variable is global and survives between runs, so the count goes from 1 to 2.
            // This shows that the program really runs again and no earlier result is handed back.
            QCOMPARE(report.global("var n = (n || 0) + 1; n"), QString::number(run));
        }
    }

    void decidesConditions()
    {
        Report report;
        report.def.setParameters({{"off", "false"}, {"word", "yes"}, {"rule", "$V{a} > 3"}});
        // An empty condition holds. The parameter rule contains a comparison of its own, which is
        // worked out with a at 10.
        for (const char *condition : {"", "1", "$D{t.amount} < 0", "$D{t.name} == 'Smith'", "$P{rule}", "<% 2 > 1 %>"})
            QVERIFY2(report.evaluator.evaluatePrintWhen(condition), condition);
        // Text other than true does not hold, so yes counts as false. A lookup in an unknown
        // source makes the whole condition false, even with || true behind it.
        for (const char *condition : {"0", "$P{off}", "$P{word}", "$D{t.amount} > 0", "$D{no.name} || true", "@ODD"})
            QVERIFY2(!report.evaluator.evaluatePrintWhen(condition), condition);

        // Only an item that prints runs its statements.
        VedadoFieldItem *field = report.field(VedadoItem::DataSource, "t.name");
        field->setCode("$V{a} += 1");
        // The field has not been evaluated yet, so it does not print. Of the three calls only the
        // second runs the statement, which is why the variable ends at 11 and not higher.
        QVERIFY(!report.evaluator.evaluatePrintWhen(field));
        report.shown(field);
        QVERIFY(report.evaluator.evaluatePrintWhen(field));
        field->setPrintWhen("false");
        QVERIFY(!report.evaluator.evaluatePrintWhen(field));
        QCOMPARE(report.def.variable("a")->value().toInt(), 11);
    }

    void everyKindOfSourceGivesTheSameRows_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("rows");
        // Each kind is tried with several rows, one row and none, as the first and last record are
        // where moving through a source tends to differ.
        for (const char *kind : {"list", "model", "text", "xml", "sql", "forward-only"}) {
            for (const QStringList &rows : {QStringList{"a", "b", "c"}, QStringList{"a"}, QStringList{}})
                QTest::addRow("%s, %d rows", kind, rows.size()) << kind << rows;
        }
    }

    void everyKindOfSourceGivesTheSameRows()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, rows);
        QStringListModel model(rows);
        Report report;
        VedadoDataSource *source = nullptr;
        // Repeats a pattern once per row. It builds both the input of some sources and the
        // expected text, and gives an empty string when there are no rows.
        const auto each = [&rows](const QString &pattern) {
            QString text;
            for (const QString &row : rows)
                text += pattern.arg(row);
            return text;
        };
        if (kind == "list") {
            auto *list = new VedadoStringListDataSource(&report.def);
            list->setStringList(rows);
            source = list;
        } else if (kind == "model") {
            auto *items = new VedadoItemModelDataSource(&report.def);
            items->setItemModel(&model);
            source = items;
        } else if (kind == "text") {
            source = new VedadoTextDataSource(&report.def);
            source->setSpecification(rows.join('\n'));
        } else if (kind == "xml") {
            source = new VedadoXMLDataSource(&report.def);
            source->setSpecification("<datasource id='s'><columns><column>col0</column></columns>"
                                     + each("<row><d>%1</d></row>") + "</datasource>");
        } else {
            auto *sql = new VedadoSQLDataSource(&report.def);
            sql->setConnectionType(VedadoDataSource::External);
            sql->setDriver("QSQLITE");
            sql->setDB(":memory:");
            sql->setForwardOnly(kind == "forward-only");
            // The first SELECT names the column but returns no row, so the statement stays valid
            // when nothing is appended to it.
            sql->setSpecification("SELECT '' AS col0 WHERE 0" + each(" UNION ALL SELECT '%1'"));
            source = sql;
        }
        // The result of add() is ignored because it is false for an empty source. Only whether the
        // source is open counts here.
        const auto start = [&] {
            source->close();
            report.add(source, "s");
            return source->isOpened();
        };

        QVERIFY(start());
        // Moving to the second row beforehand shows that a scan starts from the first row wherever
        // the source stands, and returns there afterwards.
        const bool onSecond = rows.size() > 1 && source->next();
        QCOMPARE(report.evaluated("$SCAN{s}[$D{s.col0}]$ENDSCAN{}"), each("[%1]"));
        // The section that holds the scan finds the source where it left it.
        QCOMPARE(report.evaluated("$D{s.col0}"), rows.isEmpty() ? "~" : rows.at(onSecond ? 1 : 0));

        // Opening again puts the source back at the start for a plain walk through the rows, in
        // the way a report reads its records.
        QVERIFY(start());
        VedadoFieldItem *field = report.field(VedadoItem::DataSource, "s.col0");
        QStringList shown;
        for (bool onRow = source->isValid(); onRow; onRow = source->next())
            shown << report.shown(field);
        QCOMPARE(shown, rows);
    }

    void fieldsFollowTheirSource_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        const auto row = [](VedadoItem::SourceType type, const char *text, const char *shown) {
            QTest::newRow(text) << int(type) << text << shown;
        };
        // The expected text joins what the field shows on the first row and, after a bar, on the
        // second.
        row(VedadoItem::DataSource, "t.name", "Smith|Jones");
        row(VedadoItem::DataSource, "t.name.LEFT(1)", "S|J");
        row(VedadoItem::DataSource, "t.name,0", "Smith|Smith");
        row(VedadoItem::DataSource, "$P{firstName}", "Smith|Smith");
        row(VedadoItem::DataSource, "%CONST", "0|0");
        row(VedadoItem::Parameter, "greeting", "Dear Smith|Dear Jones");
        // The parameter is set to 2 between the two records, yet the field goes on showing 1. The
        // greeting above names a column and does follow the row.
        row(VedadoItem::Parameter, "changing", "1|1");
        row(VedadoItem::Variable, "a", "10|10");
        row(VedadoItem::SystemVariable, "os", "Linux|Linux");
        row(VedadoItem::Expression, "$D{t.amount} * 2", "-6|25");
        row(VedadoItem::Template, "'$P{greeting}' $P{block}", "'Dear Smith' 2|'Dear Jones' 2");
        // The parameter contains itself. Each pass adds one dot, and after a limited number of
        // passes the remaining token is left as text.
        row(VedadoItem::Template, "$P{endless}", ".................$P{endless}|.................$P{endless}");
        // The two fields name each other, and the inner reference takes what the field showed
        // last. That is nothing at first, giving ab, and then ab, giving a + b + ab = abab.
        row(VedadoItem::Template, "a$F{other}", "ab|abab");
    }

    void fieldsFollowTheirSource()
    {
        QFETCH(int, type);
        QFETCH(QString, text);
        Report report;
        report.def.setParameters({{"firstName", "t.name,0"},
                                  {"greeting", "Dear $D{t.name}"},
                                  {"changing", 1},
                                  {"block", "<% 1+1 %>"},
                                  {"endless", ".$P{endless}"}});
        // The field that refers back to itself has no value at first, and the mark for empty
        // values would otherwise appear in its text.
        report.def.option()->setEmptyValue({});
        VedadoFieldItem *field = report.field(VedadoItem::SourceType(type), text);
        report.field(VedadoItem::Template, "b$F{f}", "other");
        report.evaluated("$D{t.day}");

        const QString first = report.shown(field);
        report.source->next();
        report.def.addParameter("changing", 2);
        QTEST(first + '|' + report.shown(field), "shown");
    }

    void fieldsThatRunAwayGiveAnError_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text"); // Of each field: %1 is its own number and %2 that of the next.
        QTest::addColumn<bool>("error");
        QTest::newRow("chain") << 150 << "%1$F{%2}" << false;
        // This depth has to end in an error message and not exhaust the call stack, while the 150
        // levels above must still work.
        QTest::newRow("chain deeper than the stack") << 10000 << "%1$F{%2}" << true;
        // Each field names the next one twice, so following every reference over 60 levels would
        // take about 2 to the power of 60 steps.
        QTest::newRow("doubling work") << 60 << "$F{%2}$F{%2}$F{no%1}" << true;
        QTest::newRow("templates that multiply their passes") << 2 << "$P{0}$F{no%1%2}" << true;
        // The field names itself twice, so its text more than doubles with each record. The error
        // must come within the 40 records shown.
        QTest::newRow("doubling text") << 1 << "%2$F{%1}$F{%1}" << true;
        QTest::newRow("a value that names itself thousands of times") << 1 << "$P{many}" << true;
    }

    void fieldsThatRunAwayGiveAnError()
    {
        QFETCH(int, count);
        QFETCH(QString, text);
        Report report;
        report.def.option()->setEmptyValue({});
        // Each parameter holds the next one twice, so $P{0} grows over 12 levels into 4096 copies
        // of $P{12}, each of which refers to a field.
        for (int level = 0; level < 12; ++level)
            report.def.addParameter(QString::number(level), QString("$P{%1}$P{%1}").arg(level + 1));
        report.def.addParameter("12", "$F{1}");
        // Each pass of a template would make its text thousands of times longer.
        report.def.addParameter("many", QString("$P{many}").repeated(9000));
        for (int id = 0; id < count; ++id)
            report.field(VedadoItem::Template, text.arg(id).arg(id + 1), QString::number(id));
        // Only the first field is shown; the others are reached through its references. The loop
        // ends early once an error is set.
        for (int record = 0; record < 40 && !report.def.error()->error(); ++record)
            report.shown(report.def.fieldItems().first());
        QTEST(report.def.error()->errorMsg().contains("refer to each other"), "error");
    }

    void aSourceMayAskForItsOwnUpdate()
    {
        Report report;
        // Updating reads this text, which asks for the same update again. The inner request must
        // not start another round without end.
        report.source->setSpecText("$D{t.update()}");
        QCOMPARE(report.evaluated("$D{t.name,1}$D{t.update()}$D{t.name}"), "Jones~Smith");
    }

    void fieldsTakeTheirLookFromTheModel()
    {
        Report report;
        report.source->setUseAppearanceRoles(true);
        QStandardItem *cell = report.model.item(0, 0);
        cell->setFont(QFont("Serif", 21));
        cell->setTextAlignment(Qt::AlignRight);
        cell->setBackground(Qt::yellow);
        cell->setForeground(Qt::red);
        VedadoFieldItem *field = report.field(VedadoItem::DataSource, "t.name");
        field->setUseDatasourceAppearanceRoles(true);
        field->setForeColor(Qt::blue);
        // Saves blue as the field's own style. The second row sets no colours in the model, so the
        // field must return to it and not keep the red of the first row.
        field->saveTextStyle();

        report.shown(field);
        QCOMPARE(field->font().pointSize(), 21);
        QCOMPARE(field->alignment(), Qt::AlignRight);
        QCOMPARE(field->backColor(), QColor(Qt::yellow));
        QCOMPARE(field->foreColor(), QColor(Qt::red));
        report.source->next();
        report.shown(field);
        QCOMPARE(field->foreColor(), QColor(Qt::blue));
    }

    void anOverrideSeesEveryLookup()
    {
        // Stands for a program that supplies its own data. The running number makes every lookup
        // distinct, so a remembered value would show up as a repeated number.
        struct HostEvaluator : VedadoEvaluator
        {
            bool getDataSourceValue(const QString &expression, QVariant &value) override
            {
                value = expression + QString::number(++calls);
                return true;
            }
            int calls = 0;
        } evaluator;
        QString text = "<% '$D{x}' %> $D{x} $D{x}";
        QVERIFY(evaluator.evaluate(text));
        QCOMPARE(text, "x1 x2 x3");
        // The fourth lookup follows the three in the text, which shows that conditions go through
        // the override as well.
        QVERIFY(evaluator.evaluatePrintWhen("$D{x} == 'x4'"));
    }

    void computesGroupKeys()
    {
        // A bare column name works like its token. The day is 15 March 2021, a Monday: $DAY gives
        // the day of the week, 1, and not 15, and the week is 11. A date from an unknown source
        // gives NULL.
        const std::pair<const char *, const char *> cases[] = {
            {"t.name", "Smith"},      {"$D{t.name}", "Smith"},   {"$D{t.name}.LEFT(1)", "S"},
            {"$YEAR{t.day}", "2021"}, {"$MONTH{t.day}", "3"},    {"$WEEK{t.day}", "11"},
            {"$DAY{t.day}", "1"},     {"$YEAR{no.day}", "NULL"}, {"<% $D{t.amount} < 0 %>!", "true!"}};
        Report report;
        for (const auto &[expression, key] : cases) {
            VedadoGroup *group = report.def.addGroup(report.section);
            group->setGroupExp(expression);
            QVERIFY(report.evaluator.evaluateGroup(group));
            QCOMPARE(group->value(), key);
        }
    }

    void feedsVariables()
    {
        Report report;
        VedadoVariable *sum = report.def.variable("a");
        // Each call gives the same variable a new expression and feeds it once, so the sum carries
        // over between the checks.
        const auto feed = [&](const QString &expression) {
            sum->setExpression(expression);
            return report.evaluator.evaluateVariable(sum);
        };
        QVERIFY(feed("t.amount"));
        QCOMPARE(sum->relatedDataSource(), report.source);
        QVERIFY(feed("<% $D{t.amount} * -10 %>"));
        // A failed lookup or script returns false and must leave the sum alone: 10 - 3 + 30 = 37.
        QVERIFY(!feed("no.amount"));
        QVERIFY(!feed("<% fail() %>"));
        report.def.option()->setupdateOnlyCurrentDataSourceVariables(true);
        // With the option on, the call succeeds but adds nothing. Otherwise the final sum would be
        // 34.
        QVERIFY(feed("t.amount"));
        QCOMPARE(sum->value().toDouble(), 37);
    }

    void appliesStatements_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("values");
        QTest::addColumn<bool>("ok");
        // All three kinds of line end separate statements, and the line with a colour is passed
        // over. The second statement sees the new value of a: 11 * 2 = 22.
        QTest::newRow("in turn") << "$V{a} += 1\r\ncolor: red\r$V{b}=$V{a} * 2"
                                 << "11 22" << true;
        // Subtracting -3 from 10 gives 13, and 10 * 3 / 4 gives 7.5, without integer division.
        QTest::newRow("operators") << "$V{a} -= $D{t.amount}\n$V{b} *= 3\n$V{b} /= 4"
                                   << "13 7.5" << true;
        // Only the first equals sign assigns; the rest of the line is script. As b is 10, a
        // becomes 5, and the comma expression gives 1 + 2 = 3.
        QTest::newRow("comparison") << "$V{a} = $V{b} == 10 ? 5 : 6\n$V{b} = (n = 1, n += 2)"
                                    << "5 3" << true;
        // A line that starts with a space is not taken as a statement, and a script that fails
        // leaves its variable as it was. Neither makes the call fail.
        QTest::newRow("indented, failing") << " $V{a} = 1\n$V{b} = fail()"
                                           << "10 10" << true;
        // A malformed statement fails the call and stops it, so the valid line after it does not
        // set b.
        QTest::newRow("no right side") << "$V{a} =\n$V{b} = 1"
                                       << "10 10" << false;
        QTest::newRow("no operator") << "$V{a} 1"
                                     << "10 10" << false;
        QTest::newRow("no variable") << "$V{c} = 1"
                                     << "10 10" << false;
    }

    void appliesStatements()
    {
        QFETCH(QString, code);
        Report report;
        QTEST(VedadoVariableModifier().modifyValue(code, &report.evaluator), "ok");
        QTEST(report.evaluated("$V{a} $V{b}"), "values");
    }

    void appliesConditionalFormats()
    {
        Report report;
        report.def.option()->setEmptyValue({});
        report.def.addParameter("rule", "{ 7 * 2 }");
        VedadoConditionalFormat format;
        // Values that cannot be read are skipped without an error, and no change is flagged.
        QVERIFY(format.evaluate("color: nosuchcolour\nfont-size: big\nfont-bold: $D{t.blank}", &report.evaluator));
        QVERIFY(!format.colorChanged() && !format.fontChanged());

        // Tags ignore case and the spaces around them. The size comes from a parameter that holds
        // a script in braces, 7 * 2 = 14. The words true and yes and the number 1 all switch a
        // font setting on.
        QVERIFY(format.evaluate("color: { $D{t.amount} < 0 ? 'red' : 'black' }\r\n FONT-SIZE : $P{rule}\n"
                                "font-family: $D{t.name:d}\nfont-bold: true\nfont-italic: yes\nfont-underline: 1\n"
                                "font-strikeout: false\nletter-spacing: 120\ncapitalization: 3",
                                &report.evaluator));
        QVERIFY(format.colorChanged() && format.fontChanged() && !format.backColorChanged());
        QCOMPARE(format.color(), QColor(Qt::red));
        const QFont font = format.font();
        QCOMPARE(font.family(), "Smith");
        QCOMPARE(font.pointSize(), 14);
        QVERIFY(font.bold() && font.italic() && font.underline() && !font.strikeOut());
        QCOMPARE(font.letterSpacing(), 120);
        QCOMPARE(font.capitalization(), QFont::SmallCaps);

        // Empty lines count towards the reported line number, and statements for variables are
        // passed over, so the bad line is the third.
        const std::pair<const char *, const char *> errors[] = {
            {"$V{a} += 1\n\ncolor red", "Invalid tag or missing colon at line 3"},
            {"foo: 1\nbackground-color: #00ff00", "Invalid tag: foo"},
            {"color: { throw 'no' }", "Error in script expression at line 1: no"}};
        for (const auto &[code, message] : errors) {
            QVERIFY(!format.evaluate(code, &report.evaluator));
            QCOMPARE(format.errorMsg(), message);
        }
        // The colour comes from the line after the unknown tag, so that error did not stop the
        // later line. The last run, which failed too, left it in place.
        QCOMPARE(format.backColor(), QColor(Qt::green));
    }

    void formatsValues_data()
    {
        // The name of each row is the text the format must produce, so there is no column for it.
        QTest::addColumn<VedadoDataFormat>("format");
        using Format = VedadoDataFormat;
        const auto dated = [](VedadoData::DataType type, const QVariant &value, const char *pattern) {
            return formatOf(type, value, [pattern](Format &f) { f.dateFormat = pattern; });
        };
        const auto padded = [](Qt::Alignment alignment) {
            return formatOf(VedadoData::Text, "ab", [alignment](Format &f) {
                f.numCharacters = 5;
                f.fillChar = '*';
                f.alignment = alignment;
            });
        };
        // Two decimals give 1234.50, which is 7 characters long, and three zeros fill it up to the
        // width of 10.
        QTest::newRow("0001234.50") << formatOf(VedadoData::Numeric, 1234.5, [](Format &f) {
            f.numFormat = true;
            f.precision = 2;
            f.fieldWidth = 10;
            f.fillChar = '0';
        });
        QTest::newRow("1.234,5 EUR") << formatOf(VedadoData::Numeric, "1234.5", [](Format &f) {
            f.numFormat = f.localized = true;
            f.precision = 1;
            f.arg = "%1 EUR";
        });
        // A zero becomes empty text, but the surrounding pattern is still applied. In the next row
        // the pattern has no %1, so it is ignored and the number stands alone.
        QTest::newRow("()") << formatOf(VedadoData::Numeric, 0, [](Format &f) {
            f.blankIfZero = true;
            f.arg = "(%1)";
        });
        QTest::newRow("3") << formatOf(VedadoData::Numeric, 3, [](Format &f) { f.arg = "no place"; });
        QTest::newRow("true") << formatOf(VedadoData::Boolean, 2);
        QTest::newRow("15.03.21") << dated(VedadoData::Date, "2021-03-15", "");
        QTest::newRow("2021/03") << dated(VedadoData::Date, QDate(2021, 3, 15), "$P{pattern}");
        QTest::newRow("15 08h") << dated(VedadoData::DateTime, "2021-03-15T08:30:00", "dd hh'h'");
        QTest::newRow("08:30") << dated(VedadoData::Time, QTime(8, 30), "");
        // The part after the bar names the unit of the number: 3725 seconds are 1 hour, 2 minutes
        // and 5 seconds.
        QTest::newRow("01:02:05") << dated(VedadoData::Time, 3725, "hh:mm:ss | s");
        QTest::newRow("01.500") << dated(VedadoData::Time, 1500, "ss.zzz|z");
        // 90 minutes are 1 hour and 30 minutes, and the pattern shows only the minutes. The next
        // row wraps around the day: 1000000 hours leave 16 after 41666 full days.
        QTest::newRow("30") << dated(VedadoData::Time, 90, "mm|m");
        QTest::newRow("16") << dated(VedadoData::Time, 1000000, "hh|h");
        QTest::newRow("ab***") << padded(Qt::AlignLeft | Qt::AlignTop);
        QTest::newRow("***ab") << padded(Qt::AlignRight);
        // Centred text is not filled up, unlike text aligned to one side.
        QTest::newRow("ab") << padded(Qt::AlignCenter);
    }

    void formatsValues()
    {
        QFETCH(VedadoDataFormat, format);
        Report report;
        report.def.addParameter("pattern", "yyyy/MM");
        // The date pattern taken from a parameter can be resolved only with an evaluator.
        format.evaluator = &report.evaluator;
        QCOMPARE(format.formattedData(), QTest::currentDataTag());
    }

    void hugeCountsAreBounded()
    {
        // Pointers to members let one loop set each of the three counts in turn, while the other
        // two keep their defaults.
        for (const auto count :
             {&VedadoDataFormat::fieldWidth, &VedadoDataFormat::precision, &VedadoDataFormat::numCharacters}) {
            VedadoDataFormat format = formatOf(VedadoData::Numeric, 1.5);
            format.numFormat = true;
            format.alignment = Qt::AlignLeft;
            // Taken literally, this count would ask for about two billion characters. The call has
            // to return, with the number still readable in the text.
            format.*count = std::numeric_limits<int>::max();
            QVERIFY(format.formattedData().contains("1.5"));
        }
    }
};

// Provides main(). The class with Q_OBJECT is declared in a source file and not in a header, so
// the generated moc code has to be included after it.
QTEST_MAIN(tst_Evaluator)
#include "tst_evaluator.moc"
