/*
 * Runs a Python SMTP server as a child process and reads back what it has written down. The
 * options and credentials go in as arguments, and the port comes back as the first line of output.
 * Mails and raw bytes pass through files in the temporary folder, which is the script's working
 * directory. Those files grow while clients talk, so mails() and received() read them anew on each
 * call.
 */
#include "SmtpServer.h"

#include "Files.h"
#include "Tools.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Bit n of the first argument sets the nth name from TLS to PROXY, so that list must keep the
// order of SmtpServer::Option: 0x22 sets LOGIN and PROXY. A mail is written to its file before the
// client gets its 250, so an accepted mail can be read at once. The proxy answers 407 until a
// request carries the credentials, with the password in Latin-1 where the SMTP login compares
// UTF-8; then it hands the connection to an SMTP session. The script serves until its standard
// input closes.
constexpr char script[] = R"py(
import asyncio, base64, email, email.policy, json, ssl, sys
from aiosmtpd.smtp import SMTP, AuthResult

TLS, LOGIN, BYTEWISE, NO_EHLO, NO_BYE, PROXY = (bool(int(sys.argv[1]) >> bit & 1) for bit in range(6))
USER, PASSWORD = (bytes.fromhex(argument) for argument in sys.argv[2:4])

def record(name, data):
    with open(name, 'ab') as file:
        file.write(data)

def text(data):
    return base64.b64encode(data or b'').decode()

class Handler:
    async def handle_RCPT(self, server, session, envelope, address, options):
        if address.startswith('refused'):
            return '550 No such user'
        envelope.rcpt_tos.append(address)
        return '250 OK'

    async def handle_DATA(self, server, session, envelope):
        mail = email.message_from_bytes(envelope.content, policy=email.policy.default)
        defects = [d for part in mail.walk() for holder in [part, *part.values()] for d in holder.defects]
        parts = [dict(type=part.get_content_type(), name=part.get_filename(), data=text(part.get_payload(decode=True)))
                 for part in mail.iter_parts()]
        record('mails', json.dumps(dict(
            sender=envelope.mail_from, recipients=envelope.rcpt_tos, data=text(envelope.content), parts=parts,
            headers=dict(mail.items()), fromName=mail['From'].addresses[0].display_name,
            defects=[repr(defect) for defect in defects])).encode() + b'\n')
        return '250 OK'

class Session(SMTP):
    def data_received(self, data):
        record('received', data)
        super().data_received(data)

    async def push(self, status):
        if not BYTEWISE:
            return await super().push(status)
        for byte in (status if isinstance(status, bytes) else status.encode()) + b'\r\n':
            self.transport.write(bytes([byte]))
            await asyncio.sleep(0.001)

    async def smtp_EHLO(self, hostname):
        await (self.push('502 Unknown command') if NO_EHLO else super().smtp_EHLO(hostname))

    async def smtp_QUIT(self, argument):
        if NO_BYE:
            self.transport.close()
        else:
            await super().smtp_QUIT(argument)

def authenticate(server, session, envelope, mechanism, data):
    return AuthResult(success=(data.login, data.password) == (USER, PASSWORD), handled=False)

def session():
    return Session(Handler(), hostname='localhost', authenticator=authenticate, auth_required=LOGIN,
                   auth_require_tls=False)

class Proxy(asyncio.Protocol):
    def connection_made(self, transport):
        self.transport, self.request = transport, b''

    def data_received(self, data):
        self.request += data
        if not self.request.endswith(b'\r\n\r\n'):
            return
        request, self.request = self.request, b''
        if base64.b64encode(USER + b':' + PASSWORD.decode().encode('latin-1')) not in request:
            self.transport.write(b'HTTP/1.1 407 Who?\r\nProxy-Authenticate: Basic realm="test"\r\n'
                                 b'Content-Length: 0\r\n\r\n')
            return
        self.transport.write(b'HTTP/1.1 200 OK\r\n\r\n')
        self.transport.set_protocol(session())
        self.transport.get_protocol().connection_made(self.transport)

async def serve():
    context = None
    if TLS:
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.load_cert_chain('certificate.pem', 'key.pem')
    loop = asyncio.get_running_loop()
    server = await loop.create_server(Proxy if PROXY else session, '127.0.0.1', 0, ssl=context)
    print(server.sockets[0].getsockname()[1], flush=True)
    await loop.run_in_executor(None, sys.stdin.read)

asyncio.run(serve())
)py";

// The script sends raw data as base64, because JSON text cannot carry arbitrary bytes.
QByteArray bytes(const QJsonValue &base64)
{
    return QByteArray::fromBase64(base64.toString().toLatin1());
}

SmtpServer::Mail toMail(const QJsonObject &json)
{
    SmtpServer::Mail mail;
    mail.sender = json["sender"].toString();
    mail.recipients = json["recipients"].toVariant().toStringList();
    mail.data = bytes(json["data"]);
    mail.fromName = json["fromName"].toString();
    mail.defects = json["defects"].toVariant().toStringList();
    // The script makes a dict of the headers, so of several with the same name only the last
    // arrives here.
    const QJsonObject headers = json["headers"].toObject();
    for (auto header = headers.begin(); header != headers.end(); ++header)
        mail.headers.insert(header.key(), header.value().toString());
    const QJsonArray parts = json["parts"].toArray();
    // These are the direct parts only: a multipart inside the message comes as one part without
    // data, and a message that is not multipart has none.
    for (const QJsonValue &part : parts)
        mail.parts.append({part["type"].toString(), part["name"].toString(), bytes(part["data"])});
    return mail;
}

} // namespace

SmtpServer::SmtpServer(Options options)
{
    // The script loads both files by these names from its working directory, so they must exist
    // before it starts.
    if (options & ImplicitTls) {
        toolOutput("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=" + host(), "-addext",
                               "subjectAltName=DNS:" + host(), "-keyout", m_folder.filePath("key.pem"), "-out",
                               m_folder.filePath("certificate.pem")});
    }
    m_process.setWorkingDirectory(m_folder.path());
    m_process.setStandardErrorFile(m_folder.filePath("errors"));
    // Hex keeps the password, which is not ASCII, independent of the locale on its way through the
    // command line.
    m_process.start(systemPython(),
                    {"-c", script, QString::number(options), user().toUtf8().toHex(), password().toUtf8().toHex()});
    // Output may arrive in pieces, so this waits for a whole line. It gives up when the process
    // ends or 120 seconds pass without output; the line is then no port number, and toInt() gives
    // 0.
    while (!m_process.canReadLine() && m_process.waitForReadyRead(120'000)) {
    }
    m_port = m_process.readLine().trimmed().toInt();
    if (m_port == 0)
        qFatal("The SMTP server did not start: %s", readFile(m_folder.filePath("errors")).constData());
}

SmtpServer::~SmtpServer()
{
    m_process.kill();
    // The process must have ended before m_folder, destroyed after this body, deletes the files
    // that it writes.
    m_process.waitForFinished();
}

QSslCertificate SmtpServer::certificate() const
{
    return QSslCertificate(readFile(m_folder.filePath("certificate.pem")));
}

QVector<SmtpServer::Mail> SmtpServer::mails() const
{
    // Each mail is one line, as JSON escapes the line breaks inside its texts. Even an empty file
    // splits into one piece, so there is a last one to remove.
    QList<QByteArray> lines = readFile(m_folder.filePath("mails")).split('\n');
    lines.removeLast(); // Empty, or still being written.
    QVector<Mail> mails;
    for (const QByteArray &line : qAsConst(lines))
        mails.append(toMail(QJsonDocument::fromJson(line).object()));
    return mails;
}

QByteArray SmtpServer::received() const
{
    // The bytes of all SMTP sessions follow each other here as they came in. Requests to the proxy
    // are not among them, since only a session records.
    return readFile(m_folder.filePath("received"));
}
