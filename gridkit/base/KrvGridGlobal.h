#pragma once

#include <QObject>
#include <QString>

namespace Korvan {

/// Where a pinned row, a fixed column or the new-row row stands.
enum ItemPosition : int {
    NonePosition = 0,
    TopPosition = 1,
    LeftPosition = TopPosition,
    BottomPosition = 2,
    RightPosition = BottomPosition
};

enum SortOrder : int { SortNone = 0, SortAscending = 1, SortDescending = 2 };

/// When a view submits its edits to the model.
enum EditStrategy : int { OnFieldChange = 0, OnRowChange = 1, OnManualSubmit = 2 };

/// Base of the arguments that the grid's signals carry. A handler takes an action over by marking it handled.
class BaseEventArgs : public QObject
{
public:
    bool isHandled() const { return m_handled; }
    void setHandled(bool handled) { m_handled = handled; }

private:
    bool m_handled = false;
};

/// Translates one of the named texts of KrvGridTexts.h in the context "Korvan::Grid".
QString tr_compatible(const char *text, const char *disambiguation = nullptr);

/// The prefix of every element of the grid's XML, and the namespace bound to it. Readers ignore the namespace.
inline constexpr char KrvXmlPrefix[] = "Korvan";
inline constexpr char KrvXmlNamespaceUri[] = "urn:korvan:grid";

/// Compares names without regard to letter case.
bool krv_xmlstring_equal(const QStringRef &left, const QString &right);

/// False for an empty text, for "false" in any letter case and for "0".
bool krv_xmlstring_toBool(const QStringRef &text);

} // namespace Korvan
