// An expression, in each place where a report can hold one. Its lines after the first are the values that it can name.

#include "Fuzzing.h"

#include <vedadodef.h>
#include <vedadoevaluator.h>
#include <vedadofielditem.h>
#include <vedadosection.h>
#include <vedadosqldatasource.h>
#include <vedadosqlscript_p.h>
#include <vedadotextdatasource.h>
#include <vedadovariable.h>

void Fuzzing::run(const QByteArray &input)
{
    if (mayLoop(input))
        return;
    // Passing the size keeps a zero byte from ending the text early. Even an empty input splits
    // into one line, so first() holds, and value() gives an empty string for a line that is
    // missing.
    const QStringList lines = QString::fromUtf8(input.constData(), input.size()).split('\n');
    const QString &expression = lines.first();

    VedadoDef def;
    VedadoEvaluator evaluator(&def);
    def.parametersRef().insert("p", lines.value(1));

    auto *text = new VedadoTextDataSource(&def);
    text->setID("t");
    text->setHasColumnHeader(true);
    text->setSpecText("name\tamount\nSmith\t-3\n" + lines.value(2));
    def.addDataSource(text);
    text->open();
    // The source is opened and placed on a row before anything is evaluated, so that an expression
    // that names its columns has values to read.
    text->first();

    // It has no connection, so its text is cut into statements here, by the rules of each server.
    auto *sql = new VedadoSQLDataSource(&def);
    sql->setID("q");
    sql->setSpecText(lines.value(3));
    def.addDataSource(sql);
    sql->evaluate(&evaluator);
    VedadoSqlScript statements(lines.value(3), VedadoSqlScript::Tokens::AreValues);
    statements.resolveTokens(evaluator);
    for (const auto dbms :
         {QSqlDriver::SQLite, QSqlDriver::PostgreSQL, QSqlDriver::MySqlServer, QSqlDriver::MSSqlServer}) {
        for (const VedadoSqlScript::Statement &statement : statements.statements(dbms))
            statements.boundValues(statement, "key");
    }

    VedadoScript script;
    script.setId("s");
    script.setFunction(lines.value(4));
    def.addScript(script);

    auto *variable = new VedadoVariable;
    variable->setID("v");
    variable->setFunction(VedadoVariable::Sum);
    // The variable holds the tested expression itself, so an expression that names v refers to
    // itself.
    variable->setExpression(expression);
    def.addVariable(variable);

    VedadoSection *section = def.addDetail();
    const auto addField = [&](const QString &id, VedadoItem::SourceType type, const QString &content) {
        auto *field = new VedadoFieldItem(&def);
        field->setID(id);
        field->setSourceType(type);
        field->setText(content);
        section->addItemForEngine(field);
        def.addFieldItem(field);
        return field;
    };
    addField("f", VedadoItem::Template, lines.value(5));
    // The same text is tried as each source type. All six fields bear the ID "self", so a text
    // that names it leads back to a field with that very text.
    for (const auto type : {VedadoItem::DataSource, VedadoItem::Parameter, VedadoItem::Variable,
                            VedadoItem::SystemVariable, VedadoItem::Expression, VedadoItem::Template})
        evaluator.evaluateField(addField("self", type, expression));

    // The copy keeps whatever evaluate() does to its argument away from the two calls below.
    QString evaluated = expression;
    evaluator.evaluate(evaluated);
    evaluator.evaluatePrintWhen(expression);
    evaluator.evaluateVariable(variable);
}
