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

/// The interpreter that has the distribution's Python modules.
QString systemPython();
