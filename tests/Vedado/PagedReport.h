#pragma once

#include "Pictures.h"
#include "ReportXml.h"

#include <vedado.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

/// A report for the outputs that paint pages. Every page has a red box of 100 x 20 mm at (10, 10) and, below it,
/// lines of 10 mm that read "row1", "row2" and so on. An A4 page holds 25 of them. They are clickable as "line".
class PagedReport : public Vedado
{
public:
    static constexpr int RowsPerPage = 25;

    explicit PagedReport(int rows = 1, const QString &options = {})
    {
        addStringList("rows", ReportXml::numberedRows(rows));
        setReportDefXml(definition(options));
    }

    static QString definition(const QString &options = {})
    {
        using namespace ReportXml;
        const QString box = element("rectangle", "posX='0' posY='0' width='100' height='20' lineStyle='nopen' "
                                                 "fillStyle='solid' fillColor='#ff0000' id='box' clickable='true'");
        const QString line = field("row$D{rows.1}", 0, "id='line' clickable='true' fontName='Arial' fontSize='12'");
        const QString page = options.contains("<pagesize") ? options : "<pagesize>A4</pagesize>" + options;
        return report(band("pageheader", box, "height='20'") + details(detail(line + label("x", 90, "id='plain'"))),
                      page);
    }

    QString path(const QString &name) const { return m_folder.filePath(name); }
    QStringList files() const { return QDir(m_folder.path()).entryList(QDir::Files); }

    /// Runs into a new output of that type, which stays the report's.
    template <typename Output>
    Output *runInto(int type)
    {
        setOutput(createOutput(type));
        runReport();
        return qobject_cast<Output *>(output());
    }

private:
    QTemporaryDir m_folder;
};

inline bool isRed(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) < 128 && qBlue(pixel) < 128;
}

inline bool isInk(QRgb pixel)
{
    return qRed(pixel) < 150 && qGreen(pixel) < 150 && qBlue(pixel) < 150;
}

/// Calls `answer` with the next modal window of that class, once it is shown.
template <typename Window, typename Answer>
void whenModal(Answer answer)
{
    auto *timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        if (auto *window = qobject_cast<Window *>(QApplication::activeModalWidget())) {
            timer->stop();
            answer(window);
            timer->deleteLater();
        }
    });
    timer->start(10);
}

/// Answers the next file dialog with the path, or cancels it for an empty one.
inline void chooseFile(const QString &path, QString *proposal = nullptr)
{
    whenModal<QFileDialog>([=](QFileDialog *dialog) {
        if (proposal)
            *proposal = dialog->selectedFiles().value(0);
        dialog->findChild<QLineEdit *>("fileNameEdit")->setText(path);
        path.isEmpty() ? dialog->reject() : static_cast<QDialog *>(dialog)->accept();
    });
}
