// What the evaluator adds to the work it stands for: texts full of tokens, scripts run again and again, and fields
// that read their column for every row.

#include "Figures.h"
#include "vedadodef.h"
#include "vedadoevaluator.h"
#include "vedadofielditem.h"
#include "vedadoitemmodeldatasource.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QScriptEngine>
#include <QStandardItemModel>

#include <memory>

namespace {

// Times VedadoEvaluator in four comparisons, each run by turns with bestByTurns: long texts
// against short ones with as many tokens in total, tokens on a wide model against direct cell
// reads, repeated scripts against a compiled QScriptProgram, and field evaluation against reading
// the model. Report supplies the shared setting of a definition, an open source "t" on its first
// row and a parameter "x". The loops check their results and abort on a wrong one, so that skipped
// work can't count as speed.
constexpr int rowCount = 20'000;
constexpr int scriptRuns = 100'000;
constexpr int fieldPasses = 5;
/// Rounds by turns. On a busy machine work can run at half its speed for spells of a second or more, and a side's
/// least time counts only once it comes from a quiet spell too: short work is given many rounds to meet one.
constexpr int tokenRounds = 5;
constexpr int wideRounds = 100;
constexpr int scriptRounds = 5;
constexpr int fieldRounds = 30;

/// A definition whose open source "t" has the columns name and amount.
struct Report
{
    Report()
    {
        model.setColumnCount(2);
        model.setHorizontalHeaderLabels({"name", "amount"});
        model.setRowCount(rowCount);
        for (int row = 0; row < rowCount; ++row) {
            model.setData(model.index(row, 0), QString("name %1").arg(row));
            model.setData(model.index(row, 1), row * 1.5);
        }
        // The source has its ID and model before it joins the definition, and is then opened and
        // put on its first row, so that $D{t.name} has a current row to read.
        source->setID("t");
        source->setItemModel(&model);
        def.addDataSource(source);
        def.addParameter("x", "parameter");
        source->open();
        source->first();
    }

    QStandardItemModel model;
    VedadoDef def;
    // Members are initialized in the order of declaration, so the definition exists before the
    // evaluator and the source take its address. The model comes first and is therefore destroyed
    // last.
    VedadoEvaluator evaluator{&def};
    VedadoItemModelDataSource *source = new VedadoItemModelDataSource(&def);
};

/// One measured run of evaluating a text of `tokens` tokens, `times` times over.
auto tokenRun(int tokens, int times)
{
    // Shared, because the returned lambda outlives this call and may be copied, while the report
    // must stay where it is: its evaluator holds the address of its definition.
    auto report = std::make_shared<Report>();
    QString text;
    // Even tokens read the column and odd ones the parameter; two tokens give "$D{t.name} $P{x},
    // ".
    for (int token = 0; token < tokens; ++token)
        text += token % 2 ? "$P{x}, " : "$D{t.name} ";
    return [report, text, times] {
        return millisecondsFor([&] {
            for (int time = 0; time < times; ++time) {
                // The evaluator replaces tokens in the text it is given, so each pass needs a
                // fresh copy. Neither value contains a dollar sign, so one that remains marks a
                // token left unreplaced.
                QString copy = text;
                if (!report->evaluator.evaluate(copy) || copy.contains(u'$'))
                    qFatal("The benchmark lost tokens.");
            }
        });
    };
}

void measureTokens(Figures &figures)
{
    // Both sides evaluate 20,000 tokens, 2,000 x 10 and 20 x 1,000, so a ratio well above 1 means
    // that the cost of a token grows with the length of the text.
    const auto [longText, shortTexts] = bestByTurns(tokenRounds, tokenRun(2000, 10), tokenRun(20, 1000));
    figures.atMost("a text of 2,000 tokens against 20 tokens x 100", longText, shortTexts, 1.5);
}

void measureWideModel(Figures &figures)
{
    constexpr int columns = 40;
    constexpr int tokens = 20'000;
    QStandardItemModel model(100, columns);
    QStringList labels;
    for (int column = 0; column < columns; ++column)
        labels.append(QString("column%1").arg(column));
    model.setHorizontalHeaderLabels(labels);
    // Just the last column is filled, the one that both sides read.
    for (int row = 0; row < model.rowCount(); ++row)
        model.setData(model.index(row, columns - 1), row);

    // Declared after the wide model, so that the source which points at that model is destroyed
    // first.
    Report report;
    report.source->setItemModel(&model);
    report.source->first();
    // Holds 1,000 tokens, each "$D{t.column39} ". The divisor must match the 20 passes of the loop
    // below, which bring the total to the 20,000 that the other side reads.
    const QString text = QString("$D{t.column%1} ").arg(columns - 1).repeated(tokens / 20);
    const auto [byEvaluator, byHand] = bestByTurns(
        wideRounds,
        [&] {
            return millisecondsFor([&] {
                for (int time = 0; time < 20; ++time) {
                    QString copy = text;
                    if (!report.evaluator.evaluate(copy) || copy.contains(u'$'))
                        qFatal("The benchmark lost tokens.");
                }
            });
        },
        [&] {
            return millisecondsFor([&] {
                int length = 0;
                // The row wraps round at 100, so token 250 reads row 50. The summed length gives
                // the reads a result that is used.
                for (int token = 0; token < tokens; ++token)
                    length += model.index(token % model.rowCount(), columns - 1).data(Qt::EditRole).toString().size();
                if (length == 0)
                    qFatal("The benchmark lost values.");
            });
        });
    figures.atMost("20,000 tokens naming the last of 40 columns / reading the cells", byEvaluator, byHand, 8);
}

void measureScripts(Figures &figures)
{
    // The loop adds 0, 2, 4, 6 and 8, and the closing expression makes the sum, 20, the value of
    // the script.
    const QString code = "var total = 0; for (var i = 0; i < 5; ++i) total += i * 2; total";
    const auto [byHand, byEvaluator] = bestByTurns(
        scriptRounds,
        [&] {
            // The engine and the program are made before the clock starts, so just the runs are
            // timed.
            QScriptEngine engine;
            const QScriptProgram program(code);
            return millisecondsFor([&] {
                for (int run = 0; run < scriptRuns; ++run) {
                    if (engine.evaluate(program).toInt32() != 20)
                        qFatal("The script went wrong.");
                }
            });
        },
        [&] {
            // A new evaluator for each round: whatever it prepares for the script at its first run
            // falls into the measured time.
            Report report;
            return millisecondsFor([&] {
                double result = 0;
                for (int run = 0; run < scriptRuns; ++run) {
                    if (!report.evaluator.evaluateScript(code, result) || result != 20)
                        qFatal("The script went wrong.");
                }
            });
        });
    figures.atMost("the same script 100,000 times / one compiled program", byEvaluator, byHand, 1.5);
}

void measureFields(Figures &figures)
{
    Report report;
    const auto [byHand, byField] = bestByTurns(
        fieldRounds,
        [&] {
            return millisecondsFor([&] {
                // Counts the cells with text. Row 0 holds the number 0, which still converts to
                // "0", so all 100,000 reads have to count.
                int shown = 0;
                for (int pass = 0; pass < fieldPasses; ++pass) {
                    for (int row = 0; row < rowCount; ++row)
                        shown += !report.model.index(row, 1).data(Qt::EditRole).toString().isEmpty();
                }
                if (shown != rowCount * fieldPasses)
                    qFatal("The benchmark lost rows.");
            });
        },
        [&] {
            auto *field = new VedadoFieldItem(&report.def);
            field->setSourceType(VedadoItem::DataSource);
            field->setText("t.amount");
            // Owns the field for one round and deletes it after the timing, while the definition
            // it was made with still lives.
            const std::unique_ptr<VedadoFieldItem> owner(field);
            return millisecondsFor([&] {
                int shown = 0;
                for (int pass = 0; pass < fieldPasses; ++pass) {
                    for (bool more = report.source->first(); more; more = report.source->next()) {
                        // Has to come before displayValue(), which is read for the row that the
                        // source stands on now.
                        report.evaluator.evaluateField(field);
                        shown += !field->displayValue().isEmpty();
                    }
                }
                if (shown != rowCount * fieldPasses)
                    qFatal("The benchmark lost rows.");
            });
        });
    figures.atMost("a field over 5 x 20,000 rows / reading the model", byField, byHand, 3);
}

} // namespace

int main(int argc, char **argv)
{
    fixAddressLayout(argv);
    keepFreedMemory();
    const QApplication application(argc, argv);
    // Turns off debug messages of this logging category before anything is measured, so that
    // writing them doesn't enter the times.
    QLoggingCategory::setFilterRules("vedado.debug=false");

    Figures figures;
    measureTokens(figures);
    measureWideModel(figures);
    measureScripts(figures);
    measureFields(figures);
    return figures.exitCode();
}
