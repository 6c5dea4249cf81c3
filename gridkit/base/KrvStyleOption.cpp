#include "KrvStyleOption.h"

#include <QApplication>

namespace Korvan {

TitleBarStyleOption::TitleBarStyleOption() : captionFont(QApplication::font("QMdiSubWindowTitleBar")) {}

HintReturnThemeColorStyleOption::HintReturnThemeColorStyleOption(const QString &section, const QString &name,
                                                                 const QColor &color)
    : section(section), name(name), color(color)
{}

HintReturnSysFrameMenuStyleOption::HintReturnSysFrameMenuStyleOption(const QMargins &margins) : margins(margins) {}

RibbonQuickAccessBarStyleOption::RibbonQuickAccessBarStyleOption(const RibbonQuickAccessBarStyleOption &other)
    : QStyleOption(other.version, other.type)
{
    *this = other;
}

AutoHideWindowStyleOption::AutoHideWindowStyleOption(int version) : QStyleOption(version) {}

AutoHideWindowStyleOption::AutoHideWindowStyleOption(const AutoHideWindowStyleOption &other)
    : QStyleOption(other.version, other.type)
{
    *this = other;
}

DockTitleBarStyleOption::DockTitleBarStyleOption(int version) : QStyleOption(version) {}

DockTitleBarStyleOption::DockTitleBarStyleOption(const DockTitleBarStyleOption &other)
    : QStyleOption(other.version, other.type)
{
    *this = other;
}

DockMarkerStyleOption::DockMarkerStyleOption(int version) : QStyleOption(version) {}

DockMarkerStyleOption::DockMarkerStyleOption(const DockMarkerStyleOption &other)
    : QStyleOption(other.version, other.type)
{
    *this = other;
}

DockPhantomStyleOption::DockPhantomStyleOption(int version) : QStyleOption(version) {}

DockPhantomStyleOption::DockPhantomStyleOption(const DockPhantomStyleOption &other)
    : QStyleOption(other.version, other.type)
{
    *this = other;
}

DockPaneStyleOption::DockPaneStyleOption(int version) : QStyleOptionDockWidget(version) {}

DockPaneStyleOption::DockPaneStyleOption(const DockPaneStyleOption &other) : QStyleOptionDockWidget(other.version)
{
    type = other.type;
    *this = other;
}

GridHeaderStyleOption::GridHeaderStyleOption() : QStyleOptionHeader(Version) {}

GridHeaderStyleOption::GridHeaderStyleOption(const QStyleOptionHeader &header) : GridHeaderStyleOption()
{
    QStyleOptionHeader::operator=(header);
}

GridHeaderStyleOption::GridHeaderStyleOption(const GridHeaderStyleOption &other) : QStyleOptionHeader(other.version)
{
    type = other.type;
    *this = other;
}

} // namespace Korvan
