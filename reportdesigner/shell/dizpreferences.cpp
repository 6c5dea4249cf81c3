/*
 * Copies the preference record to and from QSettings, one key per field. read() replaces the whole
 * record, since a missing key gives a fallback instead of leaving the old value, and it caps the
 * font size and the grid steps on the way in. write() stores the fields as they stand, so a read()
 * followed by a write() creates the keys that were missing. Both methods must spell a key alike,
 * or a saved value is not found again.
 */
#include "dizpreferences.h"

#include "vedadoscale.h"

#include <QSettings>

#include <algorithm>

namespace {

/// The largest step the preferences dialog offers, in pixels. What is below its smallest is left to the window, which
/// takes at least 1.
constexpr int largestGridStep = 99;

} // namespace

// The fallbacks stand in for missing keys only. A stored text that is not a number converts to 0,
// so a damaged "gridX" gives 0 and not 6.
void DIZPreferences::read(const QSettings &settings)
{
    reportDir = settings.value("reportdir").toString();
    pdfDir = settings.value("pdfdir").toString();
    svgDir = settings.value("svgdir").toString();
    outputDir = settings.value("outputdir").toString();
    templateDir = settings.value("templatedir").toString();
    zintDir = settings.value("zintdir").toString();
    defaultFontFamily = settings.value("defaultfontfamily", QStringLiteral("Arial")).toString();
    // Only the upper end is bounded here. The cast gives std::min two arguments of the same type.
    defaultFontPointSize =
        std::min(settings.value("defaultfontpointsize", 10).toInt(), static_cast<int>(VedadoScale::LargestFontSize));
    gridVisible = settings.value("gridvisible", false).toBool();
    snapToGrid = settings.value("snaptogrid", true).toBool();
    // A stored step of 250 is read as 99, while 6 stays 6; 0 or less passes through unchanged.
    gridX = std::min(settings.value("gridX", 6).toInt(), largestGridStep);
    gridY = std::min(settings.value("gridY", 6).toInt(), largestGridStep);
    showMaximized = settings.value("showmaximized", false).toBool();
    fileCounter = settings.value("filecounter", 1).toInt();
    noPrinterDialog = settings.value("noPrinterDialog", false).toBool();
    defaultPrinterName = settings.value("defaultPrinterName").toString();
    // Kept as a plain int, so a number outside the enumeration is read as it is.
    printerResolution = settings.value("printerResolution", HighResolution).toInt();
    // Stored as an empty text when absent, which converts to 0.
    printerDPI = settings.value("printerDPI", QString()).toInt();
    bpa = settings.value("bpa", false).toBool();
    htmlOutputStrategy = settings.value("htmlOutputStrategy", OneTable).toInt();
    htmlOutputCssFile = settings.value("htmlOutputCssFile").toString();
    defaultFieldText = settings.value("defaultFieldText").toString();
    customSettings = settings.value("customSettings").toString();
    defaultFieldWidth = settings.value("defaultFieldWidth", 0).toInt();
    defaultFieldHeight = settings.value("defaultFieldHeight", 0).toInt();
}

// Applies no caps: a step of 150 set in memory is stored as 150 and comes back from read() as 99.
void DIZPreferences::write(QSettings &settings) const
{
    settings.setValue("reportdir", reportDir);
    settings.setValue("pdfdir", pdfDir);
    settings.setValue("svgdir", svgDir);
    settings.setValue("outputdir", outputDir);
    settings.setValue("templatedir", templateDir);
    settings.setValue("zintdir", zintDir);
    settings.setValue("defaultfontfamily", defaultFontFamily);
    settings.setValue("defaultfontpointsize", defaultFontPointSize);
    settings.setValue("gridvisible", gridVisible);
    settings.setValue("snaptogrid", snapToGrid);
    settings.setValue("gridX", gridX);
    settings.setValue("gridY", gridY);
    settings.setValue("showmaximized", showMaximized);
    settings.setValue("filecounter", fileCounter);
    settings.setValue("noPrinterDialog", noPrinterDialog);
    settings.setValue("defaultPrinterName", defaultPrinterName);
    settings.setValue("printerResolution", printerResolution);
    // A fresh record stores -1 here, one that was read without the key stores 0.
    settings.setValue("printerDPI", printerDPI);
    settings.setValue("bpa", bpa);
    settings.setValue("htmlOutputStrategy", htmlOutputStrategy);
    settings.setValue("htmlOutputCssFile", htmlOutputCssFile);
    settings.setValue("defaultFieldText", defaultFieldText);
    settings.setValue("customSettings", customSettings);
    settings.setValue("defaultFieldWidth", defaultFieldWidth);
    settings.setValue("defaultFieldHeight", defaultFieldHeight);
}
