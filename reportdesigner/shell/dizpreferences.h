#pragma once

#include <QString>

class QSettings;

/// The designer's user preferences: default folders, font and grid, the sizes and text of new field items, the output
/// file counter, HTML and printer choices and a free text of custom settings. Each field is a top-level key of the
/// application's settings; a record made here holds the values of a fresh designer, read() those of a missing key.
struct DIZPreferences
{
    enum PrinterResolution { HighResolution = 0, ScreenResolution = 1 };
    enum HtmlOutputStrategy { OneTable = 0, MultipleTables = 1 };

    void read(const QSettings &settings);
    void write(QSettings &settings) const;

    QString reportDir;
    QString pdfDir;
    QString svgDir;
    QString outputDir;
    QString templateDir;
    QString zintDir;
    QString defaultFontFamily;
    int defaultFontPointSize = 10;
    bool gridVisible = false;
    bool snapToGrid = false;
    int gridX = 6;
    int gridY = 6;
    bool showMaximized = false;
    int fileCounter = 1;
    bool noPrinterDialog = false;
    QString defaultPrinterName;
    int printerResolution = HighResolution;
    int printerDPI = -1;
    /// Passwords of connections stored by earlier versions are Base64 text.
    bool bpa = false;
    int htmlOutputStrategy = OneTable;
    QString htmlOutputCssFile;
    QString defaultFieldText;
    QString customSettings;
    int defaultFieldWidth = 0;
    int defaultFieldHeight = 0;
};
