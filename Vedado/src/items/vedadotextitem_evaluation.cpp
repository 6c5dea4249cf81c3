#include "vedadotextitem.h"

#include "vedadodatasource.h"
#include "vedadoevaluator_p.h"
#include "vedadoutils.h"

#include <QTextDocumentFragment>

namespace {

QString columnText(VedadoEvaluator *evaluator, const QString &expression)
{
    QVariant value;
    evaluator->getDataSourceValue(expression, value);
    return value.toString();
}

/// A file that cannot be read gives an empty text, not that of the previous record.
bool loadTemplateFile(VedadoTextItem *item, const QString &fileName)
{
    item->setDocumentTemplate({});
    return VedadoUtils::fileToString(fileName, item->documentTemplateRef());
}

QString fileNotFound(const VedadoTextItem *item, const QString &fileName)
{
    const QString html = QObject::tr("File not found: <i>%1</i>").arg(fileName.toHtmlEscaped());
    return item->isPlainText() ? QTextDocumentFragment::fromHtml(html).toPlainText() : html;
}

/// Fetches the template for the current record. False when it is a message that stands in place of the content.
bool fetchTemplate(VedadoEvaluator *evaluator, VedadoTextItem *item)
{
    QString source = item->text();
    switch (item->sourceType()) {
    case VedadoItem::DataSource:
        item->setDocumentTemplate(columnText(evaluator, source));
        item->valueRef().clear();
        evaluator->updateTextAppearance(item);
        break;
    case VedadoItem::File:
        if (source.contains(u'$')) {
            for (const auto type : {VedadoItem::DataSource, VedadoItem::Parameter, VedadoItem::Variable})
                evaluator->evaluate(source, type);
            loadTemplateFile(item, source);
        }
        break;
    case VedadoItem::FileFromDataSource:
        source = columnText(evaluator, source);
        if (!loadTemplateFile(item, source)) {
            item->setDocumentTemplate(fileNotFound(item, source));
            return false;
        }
        break;
    case VedadoItem::Parameter:
        evaluator->getParameterValue(source, item->valueRef());
        item->setDocumentTemplate(item->value().toString());
        item->valueRef().clear();
        break;
    default:
        break;
    }
    return true;
}

} // namespace

bool VedadoEvaluator::evaluateDynamicText(VedadoItem *item, QString *result)
{
    if (item->objectType() != VedadoItem::Text)
        return false;
    auto *textItem = static_cast<VedadoTextItem *>(item);

    const bool isMessage = !fetchTemplate(this, textItem);
    QString text = textItem->documentTemplate();
    if (textItem->isTemplate() && !isMessage)
        evaluate(text);
    if (result)
        *result = text;
    if (!result || isMessage)
        textItem->refreshDocument(text);
    return true;
}

bool VedadoEvaluator::updateTextAppearance(VedadoTextItem *item)
{
    if (!item || !item->useDataSourceAppearanceRoles())
        return false;
    const VedadoEvaluatorPrivate::Expression expression = d->expression(item->text());
    const VedadoDataSource *source = expression.valid ? d->dataSource(expression.dataSourceId) : nullptr;
    if (!source || !source->useAppearanceRoles())
        return false;

    const QList<int> roles = source->appearanceRoles();
    if (!roles.isEmpty())
        item->restoreDefaultTextStyle();
    bool ok = true;
    for (const int role : roles) {
        ok = true;
        const QVariant value = source->value(expression.column, &ok, role);
        if (!value.isValid())
            continue;
        if (role == Qt::TextAlignmentRole)
            item->setAlignment(Qt::Alignment(value.toInt()));
        else if (role == Qt::ForegroundRole)
            item->setForeColor(value.value<QColor>());
        else if (role == Qt::FontRole)
            item->setFont(value.value<QFont>());
    }
    return ok;
}
