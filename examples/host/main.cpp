#include "HostWindow.h"
#include "SampleReport.h"

#include <ZCApplication.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QLoggingCategory>
#include <QTranslator>

#include <cstdio>

namespace {

constexpr char hostOrganization[] = "Zarnik";
constexpr char hostApplication[] = "zclhost";

int writeSamples(HostWindow &window, const QDir &folder)
{
    if (!folder.mkpath(".") || !window.savePictures(folder)) {
        std::fprintf(stderr, "Cannot write into %s\n", qPrintable(folder.absolutePath()));
        return 1;
    }
    if (QString error; !writeSampleReports(folder, error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    std::printf("The samples are in %s\n", qPrintable(folder.absolutePath()));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    const bool hasDisplay = !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (!hasDisplay)
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QLoggingCategory::setFilterRules("vedado.debug=false");
    ZCApplication::OnInitMain();
    QApplication application(argc, argv);
    // The platform keeps its settings under its own organisation; naming it here puts those of the preview window and
    // the designer, which use the application's names, beside them.
    QCoreApplication::setOrganizationName(hostOrganization);
    ZCApplication platform(hostApplication);

    // The widgets' own texts are Spanish, and this host speaks English.
    QTranslator english;
    if (english.load(":/translations/zclgui_en.qm"))
        QApplication::installTranslator(&english);

    QCommandLineParser parser;
    parser.setApplicationDescription("Shows the widgets and reports of libZCLGui.");
    const QCommandLineOption out("out", "Write a picture of each page and the sample reports into <folder>.", "folder",
                                 "build/samples");
    parser.addHelpOption();
    parser.addOption(out);
    parser.process(application);

    // The samples are the same for everyone, whatever style and layout the user has saved.
    const bool interactive = hasDisplay && !parser.isSet(out);
    if (interactive)
        platform.LoadSettings();
    else
        platform.SetCurrentEstilo("Fusion");

    HostWindow window;
    if (interactive) {
        window.LoadSettings();
        window.restoreLayouts();
    }
    window.show();
    if (!interactive)
        return writeSamples(window, QDir(QDir(parser.value(out)).absolutePath()));
    return QApplication::exec();
}
