#pragma once

#include <QImage>
#include <QLocale>
#include <QVariantHash>

#include <functional>
#include <vector>

class QDir;
class QWidget;
class Vedado;
class VedadoPreviewWindow;

/// One of the definitions in reports/ with the inputs of a run. What fails leaves its reason in `error`.
struct SampleReport
{
    QString name; ///< Names the files that are written.
    QString definition;
    QString title;
    QString description;
    QVariantHash parameters = {};
    QLocale locale = {QLocale::English, QLocale::Ireland};
    /// The definition's file when it is not the one built into the host, as after an edit in the designer.
    QString file = {};

    /// The file that the report is read from.
    QString definitionFile() const;

    /// Null on failure.
    QImage firstPage(QString &error) const;
    /// Shows a window that deletes itself when it is closed. Null on failure.
    VedadoPreviewWindow *openPreview(QWidget *parent, QString &error) const;
    bool writePdf(const QString &path, QString &error) const;
    /// Writes the report in every file format, and a picture of its preview window.
    bool write(const QDir &folder, QString &error) const;

private:
    /// The report run into a window that `createWindow` makes, and that owns the report; null after an error.
    VedadoPreviewWindow *preview(QString &error,
                                 const std::function<VedadoPreviewWindow *(Vedado &)> &createWindow) const;
    bool prepare(Vedado &report, QString &error) const;
    bool succeeded(const Vedado &report, QString &error) const;
};

std::vector<SampleReport> sampleReports();

/// Writes each report into a folder of its own under reports/, and three first pages side by side as reports.png.
bool writeSampleReports(const QDir &folder, QString &error);
