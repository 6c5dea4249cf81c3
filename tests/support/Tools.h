#pragma once

#include <QByteArray>
#include <QStringList>

struct ToolResult
{
    int exitCode = 0;
    QByteArray output;
    QByteArray errors;
};

/// Runs a program to its end. One that is missing or hangs aborts the test.
ToolResult runTool(const QString &program, const QStringList &arguments, const QByteArray &input = {});

/// The output of a program that must succeed.
QByteArray toolOutput(const QString &program, const QStringList &arguments, const QByteArray &input = {});

/// The canonical form of an XML text (xmllint --c14n): two texts that mean the same have the same form.
QByteArray canonicalXml(const QString &xml);
/// What diff says of two texts, for a failure message.
QByteArray differences(const QByteArray &before, const QByteArray &after);

/// The interpreter that has the distribution's Python modules.
QString systemPython();
