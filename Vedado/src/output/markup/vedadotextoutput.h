#pragma once

#include "vedadooutput.h"

#include <QHash>
#include <QTextStream>

#include <map>
#include <memory>

class QSaveFile;

/// Writes a text file of any format from a template that has a block for each section:
///
///     <!-- BEGIN {DH} -->
///     name;amount
///     <!-- END -->
///     <!-- BEGIN {D.items} -->
///     $D{items.name};$F{amount}
///     <!-- END -->
///
/// DH and DF begin and end each pass, as they stand. RH, RF, PH, PF (the header and footer of the report and the page),
/// D.detail, GH.detail.group and GF.detail.group are evaluated whenever their section is rendered; values are not
/// escaped. Lines outside blocks are commentary. Files are read and written in the locale's encoding.
class VedadoTextOutput : public VedadoOutput
{
    Q_OBJECT
public:
    explicit VedadoTextOutput(QObject *parent = nullptr);
    ~VedadoTextOutput() override;

    void setTemplate(const QString &text) { m_templateText = text; }
    /// Takes precedence over the text.
    void setTemplateFile(const QString &fileName) { m_templateFile = fileName; }
    /// False for a BEGIN line inside a block and for an END line outside one.
    bool processTemplateLine(const QString &line);

    /// Reads the template; false when it is missing, empty or invalid.
    bool setup() override;
    /// After the last report the files replace the old ones, unless the run failed.
    void cleanup() override;
    /// Ends the files of a batch that stopped between two reports.
    void deletePainter() override;
    /// A run replaces the file; each further copy or report of a batch adds to it.
    void begin() override;
    void end() override;
    void newPage() override;
    bool renderSection(VedadoSection *section, VedadoEvaluator *evaluator) override;

private:
    bool readTemplate(QTextStream &stream);
    void write(const QString &text);
    void setWriteError();
    void finishFiles();

    QString m_templateText;
    QString m_templateFile;
    QHash<QString, QString> m_blocks;
    bool m_inBlock = false;
    QString m_blockId;
    QString m_blockText;

    /// The files of the run, by name, until they replace the old ones.
    std::map<QString, std::unique_ptr<QSaveFile>> m_filesOfRun;
    QSaveFile *m_outputFile = nullptr;
    QTextStream m_templateStream;
};
