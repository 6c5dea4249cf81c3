#pragma once

#include "vedadooutput.h"
#include "vedadoprinter.h"

#include <memory>

class QPrinterInfo;

/// Paints the pages on a printer that it sets up from the report's page options.
/// A run is one print job, with all its reports and copies.
class VedadoPrinterOutput : public VedadoOutput
{
    Q_OBJECT
public:
    explicit VedadoPrinterOutput(QObject *parent = nullptr);
    /// Unless \a resolution is above 0, the printer has that of its mode.
    VedadoPrinterOutput(VedadoPrinter::PrinterMode mode, int resolution, QObject *parent = nullptr);
    VedadoPrinterOutput(const QPrinterInfo &info, VedadoPrinter::PrinterMode mode, int resolution,
                        QObject *parent = nullptr);
    ~VedadoPrinterOutput() override;

    QPrinter *printer() const { return m_printer.get(); }
    /// The output owns \a printer from then on, and the caller the former one.
    void setPrinter(QPrinter *printer);
    /// Once the print dialog has been accepted, setup() does not show it again.
    void setDialogDone(bool done) { m_dialogDone = done; }
    bool dialogDone() const { return m_dialogDone; }

    /// False when the user rejects the print dialog.
    bool setup() override;
    void cleanup() override;
    /// Goes on with a job that is printing. A new job starts with the first page in the range.
    void begin() override;
    void firstPageBegins() override;
    void end() override;
    void newPage() override;
    void adjustEndlessHeight(double heightMM) override;
    void setCopies(int copies) override;
    /// How many times a run is to produce the report for the copies asked for: those that the printer cannot make, as
    /// in a PDF file that Qt writes.
    int copiesToProduce() const;
    int resolution() const override;
    /// A job keeps the resolution that it began with.
    void setResolution(int dpi) override;
    QPaintDevice *device() const override;
    /// Ends the job, if one is printing. A PDF file then replaces the old one, unless the run failed.
    void deletePainter() override;

    /// The printer is the caller's.
    virtual QPrinter *createPrinter(VedadoPrinter::PrinterMode mode, int resolution);
    virtual QPrinter *createPrinter(const QPrinterInfo &info, VedadoPrinter::PrinterMode mode, int resolution);
    virtual void initPrinter();
    /// Lets a subclass adjust the printer at the end of initPrinter().
    virtual void customizePrinter(QPrinter *printer);
    /// Swaps the printer's orientation when the rotation lays the page on its side.
    virtual void rotatePrinter(QPrinter *printer);

protected:
    /// The last page of the range when the user asks for all pages.
    static constexpr int LastOfAllPages = 9999;

    /// Makes the pages that the print dialog left to the print system those of the run.
    void takePrintSystemPageRanges();
    /// For a new print from the same printer.
    void forgetDialogPages() { m_dialogPages.clear(); }

private:
    QPrinter *withResolution(QPrinter *printer, int resolution);
    bool askForPrinter();
    void finishJob();
    bool writesPdfFile() const;
    void redirectFile();
    void restoreFile();

    std::unique_ptr<QPrinter> m_printer;
    /// While a job writes a file: the file that it is to replace. The printer writes a new one beside it.
    QString m_targetFile;
    bool m_dialogDone = false;
    /// The pages of the print dialog's list, for every report of the job; empty without a list.
    QList<int> m_dialogPages;
};
