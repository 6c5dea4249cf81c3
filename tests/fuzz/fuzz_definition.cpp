// A report definition, read and run: half of the inputs into the null output, the rest into files, so that items paint.

#include "Fuzzing.h"

#include <vedado.h>
#include <vedadodef.h>
#include <vedadonulloutput.h>
#include <vedadosqldatasource.h>

#include <QFile>
#include <QStandardItemModel>
#include <QTableView>

namespace {

/// Keeps a definition from running a program or opening a database, which could write anywhere.
class ConfinedReport : public Vedado
{
public:
    ConfinedReport() { setZintPath("/nonexistent"); }

    bool wasLoaded = false;

protected:
    void customizeReportDef(VedadoDef *def) override
    {
        wasLoaded = true;
        for (VedadoDataSource *source : def->dataSources()) {
            if (auto *sql = qobject_cast<VedadoSQLDataSource *>(source))
                sql->setDriver("none");
        }
    }
};

struct Sales
{
    Sales()
    {
        const QList<QVariantList> rows = {{"North", 2020, 1.5}, {"North", 2021, -4}, {"South", 2020, "many words"}};
        model.setHorizontalHeaderLabels({"region", "year", "amount"});
        model.setRowCount(rows.size());
        for (int row = 0; row < model.rowCount(); ++row) {
            for (int column = 0; column < model.columnCount(); ++column)
                model.setData(model.index(row, column), rows[row][column]);
        }
        view.setModel(&model);
    }

    QStandardItemModel model;
    QTableView view;
};

void prepare(Vedado &report, const QString &fileName)
{
    static auto *sales = new Sales;
    report.addItemModel("sales", &sales->model);
    report.addItemView("sales", &sales->view);
    report.addStringList("rows", {"A|1", "A|2", "B|3", "C|x", "C|"});
    report.addParameter("title", "Sales");
    report.setReportFile(fileName);
}

} // namespace

void Fuzzing::run(const QByteArray &input)
{
    if (mayLoop(input) || input.contains("{GET}")) // That value opens a dialog.
        return;

    ConfinedReport report;
    prepare(report, writeFile("report.rdx", input));
    // The engine gives up on a report that keeps rewinding its source, but only after a million records.
    int sections = 0;
    QObject::connect(&report, &Vedado::sectionProgress, [&] {
        if (++sections > 300)
            report.cancel();
    });

    const QByteArray oldContent = "old";
    QFile target(writeFile("target", oldContent));
    switch (input.size() % 8) {
    case 0:
    case 1:
        report.runReportToPdf(target.fileName());
        break;
    case 2:
        report.runReportToHtml(target.fileName());
        break;
    case 3:
        report.runReportToExcelHtml(target.fileName());
        break;
    default:
        report.setOutput(new VedadoNullOutput(nullptr));
        report.runReport();
    }

    if (!report.wasLoaded) {
        require(!report.lastErrorMsg().isEmpty(), "a definition that is refused gives an error");
        require(target.open(QIODevice::ReadOnly) && target.readAll() == oldContent, "the old file is still there");
    }
}
