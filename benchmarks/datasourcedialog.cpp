// What opening the data-source dialog on a report of 50 text sources costs, and how often it reads their columns.

#include "Figures.h"

#include <dizdatasourcedialog.h>
#include <dizdef.h>
#include <dizdocument.h>
#include <dizmainwindow.h>
#include <vedadotextdatasource.h>

#include <QApplication>
#include <QDataWidgetMapper>
#include <QLineEdit>
#include <QStandardItemModel>

namespace {

constexpr int Sources = 50;
constexpr int Columns = 20;
constexpr int Runs = 5;

// Shared by all the sources, as the dialog reads them through the virtual functions below and has
// no counter to hand back.
int columnReads = 0;

// Counts every reading of its columns.
class CountedTextSource : public VedadoTextDataSource
{
public:
    using VedadoTextDataSource::VedadoTextDataSource;
    QStringList keywordList() override
    {
        ++columnReads;
        return VedadoTextDataSource::keywordList();
    }
    QStringList columnNames() override
    {
        ++columnReads;
        return VedadoTextDataSource::columnNames();
    }
};

void addSources(VedadoDef *definition)
{
    for (int source = 0; source < Sources; ++source) {
        auto text = new CountedTextSource(definition);
        // Two digits with a leading zero: source00 to source49.
        text->setID(QString("source%1").arg(source, 2, 10, QChar('0')));
        text->setHasColumnHeader(true);
        QStringList names;
        for (int column = 0; column < Columns; ++column)
            names << QString("s%1c%2").arg(source).arg(column);
        // A header line of 20 names, such as s3c0 to s3c19 for source 3, then one row with values
        // for the first two columns.
        text->setSpecText(names.join('\t') + "\n1\t2\n");
        definition->addDataSource(text);
    }
}

/// A model of the same size bound to one field: what any such dialog pays.
double plainModel()
{
    // The model, field and mapper are also destroyed inside the timed part, as the dialog is on
    // the other side, so both figures include closing.
    return millisecondsFor([] {
        QStandardItemModel model(Sources, DIZDataSourceDialog::ColumnCount);
        for (int row = 0; row < Sources; ++row)
            for (int column = 0; column < DIZDataSourceDialog::ColumnCount; ++column)
                model.setItem(row, column, new QStandardItem(QString::number(column)));
        QLineEdit field;
        QDataWidgetMapper mapper;
        mapper.setModel(&model);
        mapper.addMapping(&field, 0);
        mapper.toFirst();
    });
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    Figures figures;
    DIZMainWindow window;
    window.newFile();
    DIZDocument *document = window.activeDocument();
    addSources(document->reportDef());

    int openings = 0;
    // Reset after addSources(), so that reads made while the sources were added do not count as
    // the dialog's.
    columnReads = 0;
    const auto [opening, plain] = bestByTurns(
        Runs,
        [&] {
            // bestByTurns() decides how often this runs, unmeasured warm-up runs included.
            // Counting here, beside the reads, keeps the two totals over the same openings. The
            // warm-up also means that the division below never meets zero.
            ++openings;
            return millisecondsFor([&] {
                DIZDataSourceDialog dialog(document, &window);
                dialog.discardChanges();
            });
        },
        plainModel);
    const int readsPerOpening = columnReads / openings;
    figures.atMost("opening the data-source dialog on 50 text sources", opening, plain, 10);
    // With 50 sources the bound is 50 reads per opening: a dialog that read each source's columns
    // twice would give 100 and a ratio of 2, a miss.
    figures.atMost("column reads per opening, against one per source", readsPerOpening, Sources, 1, "reads");
    return figures.exitCode();
}
