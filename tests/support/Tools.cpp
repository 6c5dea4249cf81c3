/*
 * Runs command-line programs for the tests and hands back what they print. Everything goes through
 * runTool, which feeds the input, waits and collects both streams; toolOutput adds the demand for
 * exit code 0.
 */
#include "Tools.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

ToolResult runTool(const QString &program, const QStringList &arguments, const QByteArray &input)
{
    // In milliseconds, so four minutes. A program that cannot start also fails the wait and ends
    // in qFatal.
    constexpr int patience = 240'000;
    QProcess process;
    process.start(program, arguments);
    process.write(input);
    // A program that reads its input to the end, as xmllint does for "-", would otherwise keep
    // waiting.
    process.closeWriteChannel();
    if (!process.waitForFinished(patience))
        qFatal("%s: %s", qPrintable(program), qPrintable(process.errorString()));
    // The exit code means nothing after a crash; -1 makes toolOutput reject it.
    const int exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return {exitCode, process.readAllStandardOutput(), process.readAllStandardError()};
}

QByteArray toolOutput(const QString &program, const QStringList &arguments, const QByteArray &input)
{
    const ToolResult result = runTool(program, arguments, input);
    if (result.exitCode != 0) {
        qFatal("%s %s ended with %d: %s", qPrintable(program), qPrintable(arguments.join(' ')), result.exitCode,
               result.errors.constData());
    }
    return result.output;
}

QString systemPython()
{
    return qEnvironmentVariable("ZCL_PYTHON", "/usr/bin/python3");
}

QByteArray canonicalXml(const QString &xml)
{
    return toolOutput("xmllint", {"--c14n", "-"}, xml.toUtf8());
}

QByteArray differences(const QByteArray &before, const QByteArray &after)
{
    QTemporaryDir folder;
    const QString files[] = {folder.filePath("before"), folder.filePath("after")};
    const QByteArray texts[] = {before, after};
    for (int index = 0; index < 2; ++index) {
        QFile file(files[index]);
        if (!file.open(QIODevice::WriteOnly) || file.write(texts[index]) != texts[index].size())
            return "the texts could not be written for diff";
    }
    // Not toolOutput, since diff exits with 1 when the texts differ.
    return runTool("diff", {files[0], files[1]}).output;
}
