#include "diztestdialogfactory.h"

#include "dizgraphitemtestdialog.h"
#include "vedadographitem.h"

namespace {

// The host tools whose graph items get the tool's number in the title.
constexpr int firstTitledTool = 750;
constexpr int secondTitledTool = 751;
// Graph items of this renderer are not edited at all.
const QString uneditedRenderer = QStringLiteral("GT01");

} // namespace

DIZTestDialogFactory::DIZTestDialogFactory(QObject *parent) : DIZGraphItemDialogFactory(parent) {}

QDialog *DIZTestDialogFactory::createDialog(VedadoItem *item, QWidget *parent)
{
    const int tool = item->customToolId();
    if (tool == firstTitledTool || tool == secondTitledTool) {
        auto *dialog = new DIZGraphItemTestDialog(parent);
        dialog->setWindowTitle(tr("Dialog Type: %1").arg(tool));
        return dialog;
    }
    if (const auto *graphItem = dynamic_cast<const VedadoGraphItem *>(item);
        graphItem && graphItem->classID() == uneditedRenderer)
        return nullptr;
    return new DIZGraphItemTestDialog(parent);
}
