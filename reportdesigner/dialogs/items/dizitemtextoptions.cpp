#include "dizitemtextoptions_p.h"

#include "dizdocument.h"
#include "dizmainwindow.h"
#include "diztextpropertymanager.h"

namespace DIZItemTextOptions {

namespace {
constexpr ushort lastStoredCode = 255;
}

QString fillCharText(QChar character)
{
    return character.isNull() ? QString() : QString(character);
}

QChar fillCharFromText(const QString &text)
{
    if (text.isEmpty())
        return QLatin1Char(' ');
    return text.at(0).unicode() <= lastStoredCode ? text.at(0) : QChar();
}

void showAlignment(DIZDocument *document, Qt::Alignment alignment)
{
    DIZMainWindow *window = document ? document->mainWindow() : nullptr;
    if (!window)
        return;
    if (auto *manager = qobject_cast<DIZTextPropertyManager *>(window->propertyManager(QStringLiteral("pmtxt"))))
        manager->setAlignment(alignment);
}

} // namespace DIZItemTextOptions
