/*
 * Adapts dialogs by finding their widgets by object name, adding controls next to them or in their
 * place, and keeping both sides in step. With a mapper, a control's edits go into the item of the
 * mapper's current row, and a change of row refills the controls; without one, control and field
 * are connected directly to each other. The names are therefore shared keys: they find the widget,
 * its mapped column and its control. The Tab order helpers work on the window's focus chain, so a
 * control must be laid out in the dialog before they are called.
 */
#include "ZCVedadoDlgModificador.h"
#include "ZCVedadoDlgModificador_p.h"

#include "ZCVedadoDatasourceControl.h"
#include "ZCVedadoDesigner.h"
#include "ZCVedadoFieldEditControl.h"

#include <dizdatasourcedialog.h>
#include <dizdetaildialog.h>
#include <dizitemsourcetypecombo.h>
#include <dizprintwhenpanel.h>
#include <vedadoitem.h>

#include <QComboBox>
#include <QDataWidgetMapper>
#include <QGridLayout>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QTextEdit>

namespace {

/// A widget that Tab stops on by itself; one with a focus proxy passes the focus on instead.
bool isTabStop(const QWidget *widget)
{
    // StrongFocus contains the TabFocus bit and counts as a stop, while ClickFocus lacks it and
    // does not.
    return (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !widget->focusProxy();
}

/// The stops among `widget`'s descendants, in the order of the focus chain.
QList<QWidget *> stopsInside(QWidget *widget)
{
    QList<QWidget *> stops;
    // The focus chain is a ring through the whole window, so the walk ends on coming back to its
    // start and has to filter out widgets that are not descendants.
    for (QWidget *next = widget->nextInFocusChain(); next != widget; next = next->nextInFocusChain()) {
        if (widget->isAncestorOf(next) && isTabStop(next))
            stops.append(next);
    }
    return stops;
}

/// The widgets of a layout and of its nested layouts, from the first to the last.
void collectLaidOut(const QLayout *layout, QList<QWidget *> &widgets)
{
    // A spacer item has neither widget nor layout, so the recursive call receives null and the
    // loop test ends it at once.
    for (int index = 0; layout && index < layout->count(); ++index) {
        QLayoutItem *item = layout->itemAt(index);
        if (item->widget())
            widgets.append(item->widget());
        else
            collectLaidOut(item->layout(), widgets);
    }
}

/// The control's stops in the order in which its layout shows them, which a subclass that puts its editor in front
/// of the combo may not have created them in.
QList<QWidget *> tabStopsOf(QWidget *control)
{
    QList<QWidget *> laidOut;
    collectLaidOut(control->layout(), laidOut);
    QList<QWidget *> stops;
    for (QWidget *widget : qAsConst(laidOut)) {
        if (isTabStop(widget))
            stops.append(widget);
        // A laid-out widget may itself hold stops, so these follow it directly and keep their own
        // chain order.
        stops.append(stopsInside(widget));
    }
    // Picks up stops that the layouts do not reach, or all of them when the control has no layout;
    // the contains() test keeps those already listed from being added twice.
    for (QWidget *widget : stopsInside(control)) {
        if (!stops.contains(widget))
            stops.append(widget);
    }
    return stops;
}

} // namespace

namespace ZCVedadoTabOrder {

void placeAfter(QWidget *anchor, QWidget *control)
{
    // Tab order can only be set within one window. A control not yet placed in the dialog is
    // outside that window, and the call then changes nothing.
    if (!anchor || !control || anchor->window() != control->window())
        return;
    // Each stop is linked behind the one before it. With stops A and B the order becomes anchor,
    // A, B, and then whatever used to follow the anchor.
    QWidget *previous = anchor;
    for (QWidget *stop : tabStopsOf(control)) {
        QWidget::setTabOrder(previous, stop);
        previous = stop;
    }
}

void placeBefore(QWidget *target, QWidget *control)
{
    if (!target || !control)
        return;
    // The stop that precedes the target; a container of the target would carry the target along with it.
    for (QWidget *widget = target->previousInFocusChain(); widget != target; widget = widget->previousInFocusChain()) {
        // The control's own widgets are passed over because they are the ones about to move and
        // cannot serve as the anchor. If no widget qualifies, the order stays as it was.
        if (isTabStop(widget) && !widget->isAncestorOf(target) && !control->isAncestorOf(widget) && widget != control) {
            placeAfter(widget, control);
            return;
        }
    }
}

} // namespace ZCVedadoTabOrder

ZCVedadoDlgModificador::ZCVedadoDlgModificador(ZCVedadoDesigner *designer, QObject *widget)
    : QObject(widget), designer(designer), dialog(widget)
{}

// Returns -1 when the dialog has no such combo, so callers must tell that apart from a real source
// type.
int ZCVedadoDlgModificador::GetSourceTypeComboValue(const QString &name) const
{
    const auto *combo = dialog->findChild<DIZItemSourceTypeCombo *>(name);
    return combo ? combo->value() : -1;
}

ZCVedadoFieldPropDlgModificador::ZCVedadoFieldPropDlgModificador(ZCVedadoDesigner *designer, QObject *widget,
                                                                 QDataWidgetMapper *mapper)
    : ZCVedadoDlgModificador(designer, widget), mapper(mapper)
{
    auto *panel = widget->findChild<DIZPrintWhenPanel *>(QStringLiteral("printWhenPanel"));
    auto *line = panel ? panel->findChild<QLineEdit *>(QStringLiteral("printWhen")) : nullptr;
    auto *grid = panel ? panel->findChild<QGridLayout *>(QStringLiteral("gridLayout_3")) : nullptr;
    // Dialogs without the complete print-when panel are left as they are, and no control is
    // created for them.
    if (!line || !grid)
        return;
    ZCVedadoFieldEditControl *control = CambiaLineEditPorFormula(QStringLiteral("printWhen"), true, QString());
    // The line edit leaves its grid cell so that a row holding both it and the control can take
    // that cell. The line gets all the stretch, and the control keeps to its preferred width.
    grid->removeWidget(line);
    auto *row = new QHBoxLayout;
    row->addWidget(line, 1);
    row->addWidget(control, 0);
    grid->addLayout(row, 1, 0, 1, 1);
    // This has to come after the row has joined the grid, since placeAfter() ignores a control
    // that is still in another window.
    ZCVedadoTabOrder::placeAfter(line, control);
}

ZCVedadoFieldEditControl *ZCVedadoFieldPropDlgModificador::createControl(const QString &name, bool script,
                                                                         const QString &emptyData)
{
    ZCVedadoFieldEditControl *control = designer->CreateFieldEditControl(script, nullptr, nullptr);
    if (!emptyData.isEmpty())
        control->AddDataSourceVacio(emptyData);
    // The name is the key by which later edits and row changes find the dialog's widget again.
    // Adding a second control under the same name replaces the first in this map.
    controls.insert(name, control);
    return control;
}

ZCVedadoFieldEditControl *ZCVedadoFieldPropDlgModificador::CambiaLineEditPorFormula(const QString &name, bool script,
                                                                                    const QString &emptyData)
{
    ZCVedadoFieldEditControl *control = createControl(name, script, emptyData);
    auto *line = dialog->findChild<QLineEdit *>(name);
    if (line)
        control->SetText(line->text());
    if (mapper) {
        connect(control, &ZCVedadoFieldEditControl::textEdited, this, &ZCVedadoFieldPropDlgModificador::onTextEdited);
        // Every converted field passes through here with the same mapper, and the unique
        // connection keeps the refresh from running once per field.
        connect(mapper, &QDataWidgetMapper::currentIndexChanged, this,
                &ZCVedadoFieldPropDlgModificador::onMapperCurrentIndexChanged, Qt::UniqueConnection);
    } else if (line) {
        // The two connections form a loop that the control breaks: it is marked busy while it
        // emits textEdited(), so the SetText() that comes back from the line returns at once and
        // does not disturb the typing.
        connect(control, &ZCVedadoFieldEditControl::textEdited, line, &QLineEdit::setText);
        connect(line, &QLineEdit::textChanged, control, &ZCVedadoFieldEditControl::SetText);
    }
    return control;
}

ZCVedadoFieldEditControl *ZCVedadoFieldPropDlgModificador::CambiaTextEditPorFormula(const QString &name, bool script,
                                                                                    const QString &emptyData)
{
    ZCVedadoFieldEditControl *control = createControl(name, script, emptyData);
    if (auto *edit = dialog->findChild<QTextEdit *>(name)) {
        control->SetText(edit->toPlainText());
        connect(control, &ZCVedadoFieldEditControl::textEdited, edit, &QTextEdit::setPlainText);
        // QTextEdit::textChanged carries no text, so the lambda fetches it. With the control as
        // context, the connection ends when the control is destroyed.
        connect(edit, &QTextEdit::textChanged, control, [control, edit] { control->SetText(edit->toPlainText()); });
    }
    return control;
}

void ZCVedadoFieldPropDlgModificador::SetComboSourceType(const QString &name, ZCVedadoFieldEditControl *control,
                                                         QObject *searchIn)
{
    // With a control set here, onSourceTypeChanged() touches that one alone; with null it applies
    // to every control in the map.
    sourceTypeControl = control;
    auto *combo = (searchIn ? searchIn : dialog)->findChild<QComboBox *>(name);
    if (!combo)
        return;
    connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ZCVedadoFieldPropDlgModificador::onSourceTypeChanged);
    // The signal reports later changes only, so the combo's present choice is applied by hand.
    onSourceTypeChanged(combo->currentIndex());
}

// The combo's row number is compared directly with the VedadoItem source types, so its rows must
// stand in the order of that enumeration. Any other row, including -1 for no selection, hides the
// control.
void ZCVedadoFieldPropDlgModificador::onSourceTypeChanged(int nIndex)
{
    for (const QPointer<ZCVedadoFieldEditControl> &control : qAsConst(controls)) {
        if (!control || (sourceTypeControl && sourceTypeControl != control))
            continue;
        // A control whose combo lists no entry has no source to offer and stays hidden even for
        // the two types that use one.
        const bool listed = control->combo()->count() > 0;
        switch (nIndex) {
        case VedadoItem::DataSource:
        case VedadoItem::Expression:
            control->setVisible(listed);
            if (listed)
                control->SetEsScript(nIndex == VedadoItem::Expression);
            break;
        default:
            control->hide();
        }
    }
}

void ZCVedadoFieldPropDlgModificador::onTextEdited(QString szText)
{
    // While the controls are being refilled from a new row, nothing may be written back into the
    // model.
    if (updating || !mapper)
        return;
    auto *rows = qobject_cast<QStandardItemModel *>(mapper->model());
    if (!rows)
        return;
    // The map is searched for the control that sent the signal, because its key names the mapped
    // widget. The slot therefore does nothing when called directly rather than through a control's
    // signal.
    for (auto entry = controls.cbegin(); entry != controls.cend(); ++entry) {
        if (entry.value() != sender())
            continue;
        auto *widget = dialog->findChild<QWidget *>(entry.key());
        // The mapper's section gives the column and its current index the row. An unmapped widget
        // yields -1, and the edit is dropped.
        const int column = widget ? mapper->mappedSection(widget) : -1;
        QStandardItem *item = column >= 0 ? rows->item(mapper->currentIndex(), column) : nullptr;
        if (!item)
            return;
        item->setText(szText);
        if (auto *details = qobject_cast<DIZDetailDialog *>(dialog))
            details->setChanged(true);
        return;
    }
}

// The mapper fills its widgets before it emits this signal, so the line edits already show the new
// row when they are read. Controls made for a QTextEdit find no line edit here; they follow
// through their own textChanged connection.
void ZCVedadoFieldPropDlgModificador::onMapperCurrentIndexChanged(int)
{
    if (!mapper || !mapper->model())
        return;
    updating = true;
    for (auto entry = controls.cbegin(); entry != controls.cend(); ++entry) {
        const auto *line = dialog->findChild<QLineEdit *>(entry.key());
        if (entry.value() && line)
            entry.value()->SetText(line->text());
    }
    updating = false;
}

namespace {

/// The fields of the item-model page that the platform's control stands for.
const char *const replacedFields[] = {"modelID",  "wItemModelSpec", "wParentDataSource",
                                      "label_13", "lblParentID",    "label_22",
                                      "label_24", "spPKColIndex",   "cbUseModelAppearance"};

// Turns "$D{clientes.dwDir}" into "clientes", the reverse of what onContenidoChanged() composes.
QString withoutRelationMarks(QString relation)
{
    return relation.remove(QLatin1String("$D{")).remove(QLatin1String(".dwDir}"));
}

} // namespace

ZCVedadoDataSourceDlgModificador::ZCVedadoDataSourceDlgModificador(ZCVedadoDesigner *designer,
                                                                   DIZDataSourceDialog *dialog)
    : ZCVedadoDlgModificador(designer, dialog), mapper(dialog->mapper())
{
    // The fields are hidden rather than deleted because their mapping to columns is still needed
    // by setMappedText(), and their texts by onMapperCurrentIndexChanged().
    for (const char *name : replacedFields) {
        if (auto *field = dialog->findChild<QWidget *>(QLatin1String(name)))
            field->hide();
    }
    control = designer->CreateDatasourceControl();
    if (auto *grid = dialog->findChild<QGridLayout *>(QStringLiteral("gridLayout_5")))
        grid->addWidget(control, 0, 1, 1, 2);
    // The control stands where the model id stood, so Tab reaches it there.
    ZCVedadoTabOrder::placeBefore(dialog->findChild<QWidget *>(QStringLiteral("modelID")), control);
    connect(control, &ZCVedadoDatasourceControl::contenidoChanged, this,
            &ZCVedadoDataSourceDlgModificador::onContenidoChanged);
    if (!mapper)
        return;
    connect(mapper, &QDataWidgetMapper::currentIndexChanged, this,
            &ZCVedadoDataSourceDlgModificador::onMapperCurrentIndexChanged);
    // The mapper may already be on a row, whose signal has passed, so the control is filled once
    // here.
    onMapperCurrentIndexChanged(mapper->currentIndex());
}

void ZCVedadoDataSourceDlgModificador::onMapperCurrentIndexChanged(int)
{
    if (!control)
        return;
    const auto *modelId = dialog->findChild<QLineEdit *>(QStringLiteral("modelID"));
    const auto *relation = dialog->findChild<QPlainTextEdit *>(QStringLiteral("wItemModelSpec"));
    control->SetContenido(modelId ? modelId->text() : QString(), designer->GetCurrentItemModelIdRelacionEnEdicion(),
                          relation ? withoutRelationMarks(relation->toPlainText()) : QString());
}

void ZCVedadoDataSourceDlgModificador::onContenidoChanged(QString szTablaProceso, QString szPadre)
{
    // For the parent "clientes" the relation becomes "$D{clientes.dwDir}" and the parent field
    // "clientes"; an empty parent clears both, so no bare marks are left behind.
    setMappedText(QStringLiteral("modelID"), szTablaProceso);
    setMappedText(QStringLiteral("wItemModelSpec"),
                  szPadre.isEmpty() ? QString() : QLatin1String("$D{") + szPadre + QLatin1String(".dwDir}"));
    setMappedText(QStringLiteral("wParentDataSource"), szPadre);
}

void ZCVedadoDataSourceDlgModificador::setMappedText(const QString &name, const QString &text)
{
    // Writing needs a standard item model, a field of that name, a column mapped to it and an item
    // in the current row. If one of them is missing, the text is dropped silently.
    auto *rows = mapper ? qobject_cast<QStandardItemModel *>(mapper->model()) : nullptr;
    auto *field = dialog->findChild<QWidget *>(name);
    const int column = rows && field ? mapper->mappedSection(field) : -1;
    if (QStandardItem *item = column >= 0 ? rows->item(mapper->currentIndex(), column) : nullptr)
        item->setText(text);
}
