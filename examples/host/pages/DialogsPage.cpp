/*
 * Builds a page that shows a connection dialog and an import wizard twice: embedded in group
 * boxes, and opened by buttons as windows of their own beside two input dialogs. One label is
 * shared by them all: tell() ties each dialog's outcome to it, so it holds the latest answer
 * wherever that was given. The label is created first, because the embedded dialogs are connected
 * to it before launchers() places it on the page. A separate box plays a long operation with a
 * timed animation, which drives the main window's progress bar and a panel together.
 */
#include "Pages.h"

#include <ZCHeaderBox.h>
#include <ZCIPEdit.h>
#include <ZCInputDialog.h>
#include <ZCMainWindow.h>
#include <ZCProgressWidget.h>
#include <ZCSimpleWizard.h>

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVariantAnimation>

namespace {

// Serves both uses of the dialog: the page passes a null parent, since framed() puts the dialog
// into a box, while a button passes the box that the window belongs to.
ZCDialog *connectionDialog(QWidget *parent)
{
    auto *fields = new QWidget;
    auto *form = new QFormLayout(fields);
    form->addRow(QObject::tr("Name"), new QLineEdit(QObject::tr("Warehouse")));
    form->addRow(QObject::tr("Address"), new ZCIPEdit);

    auto *dialog = new ZCDialog(QObject::tr("Connection"), parent);
    dialog->SetHeaderBox(new ZCHeaderBox(Qt::white, QColor(0x1f6fc5), QObject::tr("Connection"), 1.5,
                                         QObject::tr("Where the data server runs"), true));
    dialog->AseguraMainLayout()->addWidget(fields, 1);
    dialog->AddBotonesAceptarCancelar();
    return dialog;
}

// Supplies the pages of the wizard from a table of steps. That table has a default initialiser, so
// it is filled before the constructor's body runs and setNumPages() already gets 2.
class ImportWizard : public ZCSimpleWizard
{
public:
    explicit ImportWizard(QWidget *parent) : ZCSimpleWizard(parent)
    {
        setBaseTitle(QObject::tr("Import"));
        setStepInTitle(true);
        SetTextoHeaderBox(QObject::tr("Import customers"));
        setNumPages(m_steps.size());
    }

protected:
    // Turns one row of the table into a page: the first text is the question, the rest are
    // choices. Index 0 gives the label "Where do they come from?" over two radio buttons. The
    // index must be within the table, because QList::at() does not accept others.
    QWidget *createPage(int index) override
    {
        const QStringList &step = m_steps.at(index);
        auto *page = new QWidget;
        auto *column = new QVBoxLayout(page);
        column->addWidget(new QLabel(step.first()));
        for (const QString &choice : step.mid(1))
            column->addWidget(new QRadioButton(choice));
        column->addStretch();
        // findChild() returns the first button added, so the first choice starts checked. It would
        // return null for a step without choices, so a step needs at least one.
        page->findChild<QRadioButton *>()->setChecked(true);
        return page;
    }

private:
    /// Each step is a question and its choices.
    const QList<QStringList> m_steps = {
        {QObject::tr("Where do they come from?"), QObject::tr("A text file"), QObject::tr("Another database")},
        {QObject::tr("And those already known?"), QObject::tr("Keep them"), QObject::tr("Replace them")},
    };
};

/// Says on the page what a dialog was told, so that a user sees the answer arrive: `accepted` when it was accepted,
/// unless that is null, and `rejected` when it was cancelled.
void tell(QLabel *answer, QDialog *dialog, const QString &accepted, const QString &rejected)
{
    // Null and empty differ here: an empty text would still be connected and would blank the
    // label. The label is the context of both connections, so they end with it.
    if (!accepted.isNull())
        QObject::connect(dialog, &QDialog::accepted, answer, [answer, accepted] { answer->setText(accepted); });
    QObject::connect(dialog, &QDialog::rejected, answer, [answer, rejected] { answer->setText(rejected); });
}

/// A dialog that is part of the page, and stays when it is answered.
QWidget *framed(const QString &title, QDialog *dialog)
{
    auto *box = new QGroupBox(title);
    dialog->setWindowFlags(Qt::Widget);
    // QDialog hides itself when it is answered. The queued call runs after that, back in the event
    // loop; a direct one would show the dialog while it is still closing.
    QObject::connect(dialog, &QDialog::finished, dialog, &QWidget::show, Qt::QueuedConnection);
    (new QVBoxLayout(box))->addWidget(dialog);
    return box;
}

/// A window of its own, as large as its content: the window manager then draws no resize handle under its buttons.
void openFitted(ZCDialog *dialog)
{
    dialog->AseguraMainLayout()->setSizeConstraint(QLayout::SetFixedSize);
    dialog->OpenAndDelete();
}

// Each click makes a new dialog with the box as its parent, and connects it through tell() before
// it opens, so that an answer finds its connections in place.
QWidget *launchers(QLabel *answer)
{
    auto *box = new QGroupBox(QObject::tr("Open as a window"));
    auto *row = new QHBoxLayout;
    const auto add = [row](const QString &text, auto open) {
        auto *button = new QPushButton(text);
        QObject::connect(button, &QPushButton::clicked, button, open);
        row->addWidget(button);
    };
    add(QObject::tr("Dialog..."), [box, answer] {
        ZCDialog *dialog = connectionDialog(box);
        tell(answer, dialog, QObject::tr("The connection was accepted."), QObject::tr("The connection was cancelled."));
        openFitted(dialog);
    });
    add(QObject::tr("Wizard..."), [box, answer] {
        auto *wizard = new ImportWizard(box);
        tell(answer, wizard, QObject::tr("The import was finished."), QObject::tr("The import was cancelled."));
        openFitted(wizard);
    });
    add(QObject::tr("Question..."), [box, answer] {
        auto *question = new ZCInputDialog(box);
        // The null text leaves acceptance out of tell(), because the connection below writes a
        // message with the name that was typed.
        tell(answer, question, QString(), QObject::tr("The question was not answered."));
        QObject::connect(question, &QInputDialog::textValueSelected, answer, [answer](const QString &name) {
            answer->setText(QObject::tr("The new name is \"%1\".").arg(name));
        });
        question->OpenAndDeleteGetText(QObject::tr("Rename"), QObject::tr("New name"));
    });
    add(QObject::tr("Password..."), [box, answer] {
        auto *password = new ZCInputPasswordDialog(box);
        // The page only says that one was given: a password is not shown.
        tell(answer, password, QObject::tr("A password was given."), QObject::tr("No password was given."));
        password->OpenAndDelete();
    });
    row->addStretch();
    auto *column = new QVBoxLayout(box);
    // The row had no parent widget while the buttons were added; joining the box's layout makes
    // them children of the box.
    column->addLayout(row);
    column->addWidget(answer);
    return box;
}

// Stands in for real work with an animation from 0 to 100 over six seconds. The main window must
// exist by the time the button is clicked, since the handlers call it directly.
QWidget *longOperation()
{
    auto *box = new QGroupBox(QObject::tr("Progress"));
    auto *start = new QPushButton(QObject::tr("Start a long operation"));
    auto *panel = new ZCProgressWidget;
    panel->SetWidgetContenido(start);
    panel->hide();
    auto *column = new QVBoxLayout(box);
    column->addWidget(start, 0, Qt::AlignCenter);
    column->addWidget(panel);

    auto *work = new QVariantAnimation(box);
    work->setStartValue(0);
    work->setEndValue(100);
    work->setDuration(6000);
    // The bar and the panel are prepared before the animation starts, as its values go straight to
    // both of them.
    QObject::connect(start, &QPushButton::clicked, work, [work, panel] {
        GetMainWindow()->InitProgressBar(QObject::tr("Working"));
        panel->onProgressChanged(ZCProgressWidget::Starting);
        panel->onProgressChanged(ZCProgressWidget::Calculating);
        work->start();
    });
    // The animation is linear by default, so 3000 ms into the 6000 both bars are given 50.
    QObject::connect(work, &QVariantAnimation::valueChanged, panel, [panel](const QVariant &percent) {
        GetMainWindow()->setValueProgressBar(percent.toInt());
        panel->GetProgressBar()->setValue(percent.toInt());
    });
    QObject::connect(work, &QVariantAnimation::finished, panel, [panel] {
        GetMainWindow()->EndProgressBar();
        panel->onProgressChanged(ZCProgressWidget::Ended);
    });
    return box;
}

} // namespace

QWidget *createDialogsPage()
{
    // What the last dialog was told, on the page or in a window of its own.
    auto *answer = new QLabel(QObject::tr("No window has been answered yet."));
    answer->setObjectName("answer");
    ZCDialog *dialog = connectionDialog(nullptr);
    tell(answer, dialog, QObject::tr("The connection was accepted."), QObject::tr("The connection was cancelled."));
    auto *wizard = new ImportWizard(nullptr);
    tell(answer, wizard, QObject::tr("The import was finished."), QObject::tr("The import was cancelled."));

    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    grid->addWidget(framed(QObject::tr("Dialog"), dialog), 0, 0);
    grid->addWidget(framed(QObject::tr("Wizard"), wizard), 0, 1);
    grid->addWidget(launchers(answer), 1, 0, 1, 2);
    grid->addWidget(longOperation(), 2, 0, 1, 2);
    // Spare height goes to the embedded dialogs and the progress box, about two to one; the
    // launchers' row has no stretch and stays near its own height.
    grid->setRowStretch(0, 2);
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    return page;
}
