#pragma once

#include <QString>

/// Why Qt cannot lay this HTML out; empty when it can. The time that it takes doubles with every level of tables, and
/// grows with the square of the depth of any elements.
QString richTextProblem(const QString &html);
