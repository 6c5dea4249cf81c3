/*
 * Listing holds generated orders as a table model, and the functions after it assemble a report's
 * XML from nested pieces: field() supplies text for detail() and the page header, and definition()
 * wraps them with the page options and data sources. setListingReport() joins the two sides
 * through the model's name. It does not look for errors itself; check() does, and ends the program
 * on one.
 */
#pragma once

// The listing that the report and printing benchmarks share: six columns of made-up orders, and a report definition
// that prints them one row a line with the page number in the header.

#include <vedado.h>

#include <QAbstractTableModel>
#include <QDate>
#include <QStringList>

namespace listing {

constexpr int columns = 6;
constexpr int marginMM = 15;
constexpr int columnWidthMM = 30;
constexpr int rowHeightMM = 5;
constexpr int headerHeightMM = 7;
// (297 - 30 - 7) / 5 = 52 rows on an A4 page, 297 mm high; the division drops a row that would fit
// only in part. Across, 6 columns of 30 mm fill the 180 mm between the margins.
constexpr int rowsOnPage = (297 - 2 * marginMM - headerHeightMM) / rowHeightMM;

class Listing : public QAbstractTableModel
{
public:
    explicit Listing(int rows)
    {
        // Cells lie row by row, the order that data() relies on. Values depend on the row number
        // alone, so every run prints the same listing; row 365 has the date of row 0 again.
        m_cells.reserve(rows * columns);
        for (int row = 0; row < rows; ++row) {
            m_cells << QString::number(row + 1) << "Customer " + QString::number(row % 997)
                    << "Article " + QString::number(row % 89)
                    << QDate(2020, 1, 1).addDays(row % 365).toString(Qt::ISODate) << QString::number(row % 12 + 1)
                    << QString::number(row % 5000) + ".50";
        }
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : m_cells.size() / columns;
    }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : columns; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        const bool isText = role == Qt::DisplayRole || role == Qt::EditRole;
        // The index must lie inside the table: an invalid one has row and column -1, which would
        // ask for cell -7.
        return isText ? m_cells.at(index.row() * columns + index.column()) : QVariant();
    }

private:
    QStringList m_cells;
};

inline QString field(int column, const QString &source, const QString &attributes = {})
{
    // The last arg() fills both strings in one pass, so a "%1" inside the source or the attributes
    // stays as it is.
    return QString("<field id='f%1' posX='%2' posY='0' width='%3' height='%4' fontName='DejaVu Sans' fontSize='9' "
                   "%5>%6</field>")
        .arg(column)
        .arg(column * columnWidthMM)
        .arg(columnWidthMM)
        .arg(rowHeightMM)
        .arg(attributes, source);
}

inline QString definition(const QString &options, const QString &source, const QString &pageNumber, const QString &body)
{
    return QString("<Vedado version='2.0'><options><pagesize>A4</pagesize><topmargin>%1</topmargin>"
                   "<bottommargin>%1</bottommargin><leftmargin>%1</leftmargin><rightmargin>%1</rightmargin>%3</options>"
                   "<datasources>%4</datasources><pageheader height='%2'>%5</pageheader>%6</Vedado>")
        .arg(marginMM)
        .arg(headerHeightMM)
        .arg(options, source, pageNumber, body);
}

inline QString detail(const QString &items, const QString &groups = {})
{
    return QString("<details><detail id='rows' height='%1' datasource='rows'><items>%2</items><groups>%3</groups>"
                   "</detail></details>")
        .arg(rowHeightMM)
        .arg(items, groups);
}

inline void check(const Vedado &report)
{
    if (report.hasError())
        qFatal("%s", qPrintable(report.lastErrorMsg()));
}

/// Gives the report the listing's definition over the model.
inline void setListingReport(Vedado &report, Listing &model)
{
    QString fields;
    for (int column = 0; column < columns; ++column)
        fields += field(column, QString("col%1").arg(column));
    // The id "rows" must match the datasource in detail(), and modelID the name given to
    // addItemModel().
    report.setReportDefXml(definition({}, "<datasource id='rows' type='model' modelID='rows'/>",
                                      field(0, "pageno", "ftype='sys'"), detail(fields)));
    report.addItemModel("rows", &model);
}

} // namespace listing
