#include "vedado.h"

#include "lmailsender.h"

#include <QFile>
#include <QFileInfo>

void Vedado::runReportToPdfSendMail(const QString &fileName, LMailSender *sender)
{
    if (!sender)
        return;
    runReportToPdf(fileName);
    if (hasError())
        return;

    QFile file(fileName);
    const QByteArray pdf = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (pdf.isEmpty() || file.error() != QFile::NoError) {
        setError(tr("Cannot read file %1").arg(fileName));
        return;
    }
    sender->setAttachment(QFileInfo(fileName).fileName(), pdf);
    // Only a synchronous sender fails here; a threaded one must not be touched again.
    if (!sender->send())
        setError(tr("Cannot send mail: %1").arg(sender->lastError()));
}
