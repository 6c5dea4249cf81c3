/*
 * Fills a text template with the sections of a report. setup() cuts the template into blocks by
 * id; then begin() writes the block DH, renderSection() evaluates a copy of the block that fits
 * the section, and end() writes DF. They share one stream, attached to a file between begin() and
 * end(). The files stay uncommitted in m_filesOfRun from pass to pass, so a later pass with the
 * same file name adds to the first. finishFiles() commits or cancels them, called by cleanup() or
 * deletePainter().
 */
#include "vedadotextoutput.h"

#include "checkedfile_p.h"
#include "nametable_p.h"
#include "vedadoevaluator.h"
#include "vedadofile_p.h"
#include "vedadogroup.h"
#include "vedadosection.h"

#include <QFile>
#include <QSaveFile>

namespace {

constexpr QLatin1String beginMark("<!-- BEGIN {", 12);
constexpr QLatin1String endMark("<!-- END -->", 12);
/// What follows the id on a BEGIN line. It is cut off unread.
constexpr int beginTailLength = sizeof("} -->") - 1;

constexpr NameTable<VedadoSection::Type> blockKinds = {
    {VedadoSection::ReportHeader, "RH"}, {VedadoSection::ReportFooter, "RF"}, {VedadoSection::PageHeader, "PH"},
    {VedadoSection::PageFooter, "PF"},   {VedadoSection::GroupHeader, "GH."}, {VedadoSection::GroupFooter, "GF."},
    {VedadoSection::Detail, "D."}};

/// Empty for a kind of section that has no block.
QString blockIdOf(const VedadoSection *section)
{
    // A detail with the id "items" gives "D.items", and the header of its group "g1" gives
    // "GH.items.g1".
    QString id = blockKinds.name(section->type());
    if (section->type() == VedadoSection::Detail)
        id += section->id();
    else if (const VedadoGroup *group = section->group(); group && group->detail())
        id += group->detail()->id() + u'.' + group->groupId();
    return id;
}

} // namespace

VedadoTextOutput::VedadoTextOutput(QObject *parent) : VedadoOutput(parent)
{
    VedadoOutput::setOutput(Text);
    setDocumentTemplateBased(true);
}

VedadoTextOutput::~VedadoTextOutput() = default;

bool VedadoTextOutput::setup()
{
    // Further reports of a batch keep the files of the first. m_outputFile points into the map, so
    // it is reset before the map is cleared.
    if (!batchMode() || flagFirst()) {
        m_outputFile = nullptr;
        m_filesOfRun.clear();
    }
    m_blocks.clear();
    m_inBlock = false;

    if (m_templateFile.isEmpty()) {
        QTextStream stream(&m_templateText, QIODevice::ReadOnly);
        return readTemplate(stream);
    }
    // A template in a pipe or a device would be waited for or read without end, and a file may grow while it is read.
    QFile file;
    if (!openFileToRead(file, m_templateFile, QIODevice::ReadOnly | QIODevice::Text))
        return false;
    const std::optional<QByteArray> bytes = FileCheck::readWhole(file, MostTextFileBytes);
    if (!bytes)
        return false;
    QTextStream stream(*bytes);
    return readTemplate(stream);
}

bool VedadoTextOutput::readTemplate(QTextStream &stream)
{
    if (stream.atEnd())
        return false;
    for (QString line; stream.readLineInto(&line);) {
        if (!processTemplateLine(line))
            return false;
    }
    return true;
}

bool VedadoTextOutput::processTemplateLine(const QString &line)
{
    if (line.startsWith(beginMark)) {
        if (m_inBlock)
            return false;
        m_inBlock = true;
        // Of a BEGIN line for D.items, 24 characters long, the last 5 and the first 12 are cut.
        // Blanks at the end must go first, as they would count among the 5.
        m_blockId = line.trimmed().chopped(beginTailLength).mid(beginMark.size());
        m_blockText.clear();
    } else if (line.startsWith(endMark)) {
        if (!m_inBlock)
            return false;
        m_inBlock = false;
        m_blocks.insert(m_blockId, m_blockText);
    } else if (m_inBlock) {
        m_blockText += line + u'\n';
    }
    return true;
}

void VedadoTextOutput::cleanup()
{
    if (!batchMode() || flagLast())
        finishFiles();
}

void VedadoTextOutput::deletePainter()
{
    VedadoOutput::deletePainter();
    finishFiles();
}

void VedadoTextOutput::finishFiles()
{
    // Changing the device flushes what the stream still holds into the old one, so this comes
    // before the files are committed or destroyed.
    m_templateStream.setDevice(nullptr);
    m_outputFile = nullptr;
    // A run that failed, in writing too, leaves the files as they were.
    const bool drop = dropsDocument() || hasError();
    for (const auto &[name, file] : m_filesOfRun) {
        if (drop)
            file->cancelWriting();
        else if (!file->commit())
            setError(tr("Cannot write file %1").arg(name));
    }
    m_filesOfRun.clear();
}

void VedadoTextOutput::newPage() {}

void VedadoTextOutput::begin()
{
    // The lookup makes an empty entry for a new name. It is erased if the file cannot be opened,
    // since finishFiles() does not check for null.
    std::unique_ptr<QSaveFile> &file = m_filesOfRun[fileName()];
    if (!file) {
        file = std::make_unique<QSaveFile>(fileName());
        file->setDirectWriteFallback(true);
        if (!file->open(QIODevice::WriteOnly | QIODevice::Text)) {
            m_filesOfRun.erase(fileName());
            m_outputFile = nullptr;
            setWriteError();
            return;
        }
    }
    m_outputFile = file.get();
    m_templateStream.setDevice(m_outputFile);
    write(m_blocks.value(QStringLiteral("DH")));
}

bool VedadoTextOutput::renderSection(VedadoSection *section, VedadoEvaluator *evaluator)
{
    const QString id = blockIdOf(section);
    QString text = m_blocks.value(id);
    if (id.isEmpty() || text.isEmpty())
        return true;

    if (text.contains(QLatin1String("$F{"))) {
        for (VedadoItem *item : section->engineItems()) {
            if (item->objectType() == VedadoItem::Field)
                item->updateValue(this, evaluator);
        }
    }
    evaluator->setSection(section);
    // The text is evaluated in place; the block in m_blocks stays as it is for the next record.
    if (!evaluator->evaluate(text))
        return false;
    write(text);
    return true;
}

void VedadoTextOutput::end()
{
    if (!m_outputFile)
        return;
    write(m_blocks.value(QStringLiteral("DF")));
    // The stream empties into the file and the file into the system, so that a full disk is
    // noticed here. The file stays open for the next pass.
    m_templateStream.flush();
    if (m_templateStream.status() != QTextStream::Ok || !m_outputFile->flush())
        setWriteError();
    m_templateStream.setDevice(nullptr);
    m_outputFile = nullptr;
}

void VedadoTextOutput::write(const QString &text)
{
    if (m_outputFile)
        m_templateStream << text;
}

void VedadoTextOutput::setWriteError()
{
    setError(tr("Cannot write file %1").arg(fileName()));
}
