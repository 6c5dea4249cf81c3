/*
 * Gathers static helpers for file names, text files, simple text formats, statistics and
 * alignments. File names pass through evaluateFileName, which expands placeholders first and only
 * then tries the report's folder; the text readers use it, while stringToFile does not. Folders
 * and variables come from properties of the application object, the only state shared here. The
 * alignment functions go through two tables whose positions are the indexes.
 */
#include "vedadoutils.h"

#include "checkedfile_p.h"
#include "vedadofile_p.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QTextStream>
#include <QThread>
#include <QVariant>

#include <array>
#include <cmath>
#include <numeric>

namespace {

QString applicationProperty(const char *name)
{
    // Without an application object every property reads as an empty string, so its placeholder
    // vanishes from the name.
    const QCoreApplication *application = QCoreApplication::instance();
    return application ? application->property(name).toString() : QString();
}

// The lookup runs only when the placeholder occurs, and its result replaces every occurrence.
template <typename Lookup>
void expand(QString &name, const char *placeholder, Lookup lookup)
{
    if (name.contains(QLatin1String(placeholder)))
        name.replace(QLatin1String(placeholder), lookup());
}

// The order matters, because each step also scans what earlier steps inserted: a {ROOT} value that
// holds {VAR1} is expanded further, but a {VAR1} value that holds {ROOT} keeps it.
void expandPlaceholders(QString &name)
{
    expand(name, "%TEMP%", QDir::tempPath);
    expand(name, "{TEMP}", QDir::tempPath);
    expand(name, "%HOME%", QDir::homePath);
    expand(name, "{HOME}", QDir::homePath);
    expand(name, "{CURR}", QDir::currentPath);
    expand(name, "{VEDADO_DIR}", [] { return qEnvironmentVariable("VEDADO_DIR"); });
    expand(name, "{ROOT}", [] { return applicationProperty("VEDADO_ROOT_DIR"); });
    // The condition is tested again on each turn, so the loop ends as soon as no variable is left.
    // A value of {VAR2} may name {VAR5}, but not {VAR1}, whose turn has passed.
    for (int i = 0; i <= 9 && name.contains(QLatin1String("{VAR")); ++i) {
        const QByteArray property = QStringLiteral("VAR%1").arg(i).toLatin1();
        const QByteArray placeholder = '{' + property + '}';
        expand(name, placeholder.constData(), [&] { return applicationProperty(property.constData()); });
    }
}

using AlignmentChoices = std::array<Qt::AlignmentFlag, 3>;
// The position of a flag is its index in both directions, so reordering an entry changes what an
// index means.
constexpr AlignmentChoices verticalChoices = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
constexpr AlignmentChoices horizontalChoices = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};

// The first flag that is set wins, and an alignment with none of the three counts as index 0,
// which is top or left.
int indexOfChoice(const AlignmentChoices &choices, Qt::Alignment alignment)
{
    for (int i = 0; i < int(choices.size()); ++i) {
        if (alignment.testFlag(choices[i]))
            return i;
    }
    return 0;
}

Qt::Alignment choiceAt(const AlignmentChoices &choices, int index)
{
    // An index out of range, such as the -1 of an empty combo box, gives the first choice.
    return index >= 0 && index < int(choices.size()) ? choices[index] : choices.front();
}

} // namespace

// Changes the name in place. With REPORT_PATH set to "/reports", a "data.csv" that is not in the
// current folder becomes "/reports/data.csv"; one that exists there stays relative.
void VedadoUtils::evaluateFileName(QString &name)
{
    if (name.startsWith(QLatin1String("http")))
        return;

    name = name.trimmed();
    expandPlaceholders(name);

    // A name with tokens is not final yet: the evaluator may still make it absolute.
    if (!name.contains(QLatin1Char('$')) && QFileInfo(name).isRelative() && !QFileInfo::exists(name))
        name = applicationProperty("REPORT_PATH") + QLatin1Char('/') + name;
}

QString VedadoUtils::evaluatedFileName(const QString &name)
{
    QString expanded = name;
    evaluateFileName(expanded);
    return expanded;
}

void VedadoUtils::saveFilePath(const char *property, const QString &filePath)
{
    QCoreApplication *application = QCoreApplication::instance();
    // The property belongs to an object of the main thread, so it is set only from the thread that
    // the application lives in.
    if (application && application->thread() == QThread::currentThread())
        application->setProperty(property, QFileInfo(filePath).path());
}

// Leaves the text untouched on failure, since it is cleared only after the read has succeeded. The
// content "a", an empty line and "b" gives two lines, with a line feed added after the last even
// if the file had none.
bool VedadoUtils::fileToString(const QString &name, QString &text)
{
    const QString trimmedName = name.trimmed();
    QString content;
    if (trimmedName.isEmpty() || !fileToStringAll(trimmedName, content))
        return false;

    text.clear();
    for (const QStringRef &line : content.splitRef(QLatin1Char('\n'), Qt::SkipEmptyParts))
        text.append(line).append(QLatin1Char('\n'));
    return true;
}

bool VedadoUtils::fileToStringAll(const QString &name, QString &text)
{
    // A name may come from a record.
    QFile file;
    if (!openFileToRead(file, evaluatedFileName(name), QIODevice::Text))
        return false;
    // The file may grow while it is read, and one of the kernel's tells no size.
    std::optional<QByteArray> bytes = FileCheck::readWhole(file, MostTextFileBytes);
    // The caller's text is replaced only once the whole content is there.
    if (!bytes)
        return false;
    text = QTextStream(*bytes).readAll();
    return true;
}

// QSaveFile collects the text in a temporary file that takes the target's place on commit. A null
// codec leaves the stream its default one.
bool VedadoUtils::stringToFile(const QString &name, const QString &text, const char *codec)
{
    QSaveFile file(name);
    file.setDirectWriteFallback(true); // A writable file in a read-only folder.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;

    QTextStream stream(&file);
    if (codec)
        stream.setCodec(codec);
    stream << text;
    // The stream buffers, so it must be flushed before its status is asked and before the commit;
    // otherwise a late write error would go unnoticed. With a bad status the commit is not
    // reached.
    stream.flush();
    return stream.status() == QTextStream::Ok && file.commit();
}

QString VedadoUtils::readIniSetting(const QString &text, const QString &key)
{
    // QTextStream wants a pointer to a string it could change, hence the copy.
    QString source = text;
    QTextStream stream(&source, QIODevice::ReadOnly);
    for (QString line; stream.readLineInto(&line);) {
        // The key is compared exactly, with case and spaces: "size =4" does not match "size". For
        // "size=4=5" the value is "4".
        if (!line.isEmpty() && line.section(QLatin1Char('='), 0, 0) == key)
            return line.section(QLatin1Char('='), 1, 1);
    }
    return {};
}

QString VedadoUtils::intListToString(const QList<int> &list)
{
    QStringList numbers;
    numbers.reserve(list.size());
    for (int number : list)
        numbers.append(QString::number(number));
    return numbers.join(QLatin1Char(','));
}

// Replaces the list's content. Empty parts are skipped and a part that is no number becomes 0, so
// "1,,x,3" gives 1, 0, 3.
void VedadoUtils::stringToIntList(const QString &text, QList<int> &list)
{
    list.clear();
    for (const QStringRef &part : text.splitRef(QLatin1Char(','), Qt::SkipEmptyParts))
        list.append(part.toInt());
}

QString VedadoUtils::parse(const QString &text, const QString &start, const QString &end)
{
    const int from = text.indexOf(start);
    const int to = text.indexOf(end);
    // In "a[bc]d" with "[" and "]", from is 1 and to is 4, so three characters from position 2 are
    // taken: "bc]". If either mark is missing, the result is a null string.
    return from < 0 || to < 0 ? QString() : text.mid(from + 1, to - from);
}

QString VedadoUtils::randomString(int length)
{
    const QLatin1String alphabet("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    QString text;
    // The upper bound is exclusive, so the index stays within the alphabet. A length of 0 or less
    // gives an empty string.
    for (int i = 0; i < length; ++i)
        text.append(alphabet.at(QRandomGenerator::global()->bounded(alphabet.size())));
    return text;
}

double VedadoUtils::fround(double value, int decimals)
{
    const double factor = std::pow(10.0, decimals);
    // For 1.25 and one decimal, 12.5 + 0.5 is floored to 13, giving 1.3; -2.5 with no decimals
    // gives -2.
    return std::floor(value * factor + 0.5) / factor;
}

double VedadoUtils::standardDeviation(const QList<double> &values)
{
    // Avoids a division by zero.
    if (values.isEmpty())
        return 0;

    // The start value 0.0 makes the sum a double. For 2 and 4 the mean is 3, the squares add up to
    // 2 and the result is 1.
    const double mean = std::accumulate(values.begin(), values.end(), 0.0) / values.size();
    double squares = 0;
    for (double value : values)
        squares += (value - mean) * (value - mean);
    return std::sqrt(squares / values.size());
}

int VedadoUtils::verticalAlignmentToIndex(Qt::Alignment alignment)
{
    return indexOfChoice(verticalChoices, alignment);
}

int VedadoUtils::horizontalAlignmentToIndex(Qt::Alignment alignment)
{
    return indexOfChoice(horizontalChoices, alignment);
}

Qt::Alignment VedadoUtils::indexToVerticalAlignment(int index)
{
    return choiceAt(verticalChoices, index);
}

Qt::Alignment VedadoUtils::indexToHorizontalAlignment(int index)
{
    return choiceAt(horizontalChoices, index);
}

// The way through the index and back leaves exactly one vertical flag: top and right together give
// top, and no vertical flag gives top as well.
Qt::Alignment VedadoUtils::verticalAlignment(Qt::Alignment alignment)
{
    return indexToVerticalAlignment(verticalAlignmentToIndex(alignment));
}

Qt::Alignment VedadoUtils::horizontalAlignment(Qt::Alignment alignment)
{
    return indexToHorizontalAlignment(horizontalAlignmentToIndex(alignment));
}
