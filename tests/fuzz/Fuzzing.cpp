/*
 * Starts the fuzzing process, feeds it inputs and holds the helpers that the targets share.
 * LLVMFuzzerInitialize runs once: it stops where a network address exists, makes the application
 * and fills the word list from the -dict argument. Each input then goes to the target's own run,
 * and pending events are spent before the next one. A broken promise goes through qFatal to the
 * message handler, and Qt then aborts.
 */
#include "Fuzzing.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QNetworkInterface>
#include <QRegularExpression>
#include <QTimer>
#include <QXmlStreamReader>

#include <cstdio>
#include <cstdlib>

namespace {

QStringList dictionary;

void readDictionary(const QString &path)
{
    QFile file(path);
    Fuzzing::require(file.open(QIODevice::ReadOnly), "the dictionary can be read");
    // The line "left" with its quotes becomes left: only the outer two characters go, and escapes
    // inside stay as written.
    while (!file.atEnd())
        dictionary.append(QString::fromUtf8(file.readLine().trimmed().mid(1).chopped(1)));
}

void printIfFatal(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

class DialogRefuser : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Show arrives before exec() enters its own loop, so a reject made here would come too
        // early to end that loop. The timer fires inside it, and is dropped if the dialog dies
        // first.
        if (event->type() == QEvent::Show) {
            if (auto *dialog = qobject_cast<QDialog *>(watched))
                QTimer::singleShot(0, dialog, &QDialog::reject);
        }
        return false;
    }
};

} // namespace

void Fuzzing::refuseDialogs()
{
    static auto *refuser = new DialogRefuser;
    qApp->installEventFilter(refuser);
}

const QStringList &Fuzzing::words()
{
    return dictionary;
}

QString Fuzzing::writeFile(const QString &name, const QByteArray &content)
{
    QFile file(QDir::temp().filePath(name));
    require(file.open(QIODevice::WriteOnly) && file.write(content) == content.size(), "a temporary file is written");
    return file.fileName();
}

void Fuzzing::require(bool holds, const char *promise)
{
    if (!holds)
        qFatal("It does not hold that %s.", promise);
}

bool Fuzzing::mayLoop(const QByteArray &input)
{
    static const QRegularExpression loop(R"(\b(for|while)\b)");
    return QString::fromLatin1(input.constData(), input.size()).contains(loop);
}

bool Fuzzing::hasLargeRole(const QByteArray &xml)
{
    for (QXmlStreamReader reader(xml); !reader.atEnd(); reader.readNext()) {
        // The cast makes -1 a huge number, so negative roles count as large. A missing or
        // unreadable role gives 0.
        if (uint(reader.attributes().value("role").toInt()) > 511)
            return true;
    }
    return false;
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    if (!QNetworkInterface::allAddresses().isEmpty()) {
        std::fputs("An input could reach the network from here. Start the target with tests/fuzz/run.\n", stderr);
        std::exit(EXIT_FAILURE);
    }
    qInstallMessageHandler(printIfFatal);

    // Never deleted: libFuzzer leaves through exit(), when Qt's own statics may be gone.
    static const auto *application = new QApplication(*argc, *argv);
    for (const QString &argument : application->arguments()) {
        // Only the first = separates, so a path that holds one stays whole.
        if (argument.startsWith("-dict="))
            readDictionary(argument.section('=', 1));
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzzing::run(QByteArray(reinterpret_cast<const char *>(data), int(size)));
    QCoreApplication::processEvents();
    // processEvents() leaves deleteLater() requests waiting here, so they are sent by hand; the
    // objects would otherwise live on into the next input.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
