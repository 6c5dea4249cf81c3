#pragma once

#include <QList>
#include <QLocale>
#include <QString>

/// Stateless helpers that the report engine and the designer share.
class VedadoUtils
{
public:
    /// A grid position that packs into one integer. Keys order by row, then by (non-negative) column.
    class id2D
    {
    public:
        constexpr id2D(short x, short y) : m_x(x), m_y(y) {}
        constexpr explicit id2D(int key) : m_x(x(key)), m_y(y(key)) {}

        constexpr short x() const { return m_x; }
        constexpr short y() const { return m_y; }
        void setX(short x) { m_x = x; }
        void setY(short y) { m_y = y; }
        constexpr int id() const { return id(m_x, m_y); }

        static constexpr short x(int key) { return static_cast<short>(key); }
        static constexpr short y(int key) { return static_cast<short>(key >> 16); }
        static constexpr int id(short x, short y) { return static_cast<int>(y * Q_INT64_C(65536) + x); }
        static constexpr id2D fromId(int key) { return id2D(key); }

    private:
        short m_x;
        short m_y;
    };

    /// Expands %TEMP%, {TEMP}, %HOME%, {HOME}, {CURR}, {VEDADO_DIR}, {ROOT} and {VAR0} to {VAR9}, and looks for a
    /// relative name that does not exist in the report's folder. Names that begin with "http" stay as they are.
    static void evaluateFileName(QString &name);
    static QString evaluatedFileName(const QString &name);
    /// Stores the file's folder in a property of the application object; does nothing on other threads.
    static void saveFilePath(const char *property, const QString &filePath);

    /// Reads the non-empty lines of a file, each ended by a line feed. The name may hold placeholders.
    static bool fileToString(const QString &name, QString &text);
    /// Reads a whole file. The name may hold placeholders.
    static bool fileToStringAll(const QString &name, QString &text);
    /// Replaces the file, whose name is taken as it stands. After a failure the old content is still there.
    static bool stringToFile(const QString &name, const QString &text, const char *codec = "UTF-8");

    /// The value of the first key=value line for the key; it ends at a further "=".
    static QString readIniSetting(const QString &text, const QString &key);
    static QString intListToString(const QList<int> &list);
    static void stringToIntList(const QString &text, QList<int> &list);
    /// The text from one character after the beginning of `start` through the first character of `end`.
    static QString parse(const QString &text, const QString &start, const QString &end);
    /// Digits and capital letters.
    static QString randomString(int length);

    /// Halves go towards plus infinity.
    static double fround(double value, int decimals);
    /// The population standard deviation.
    static double standardDeviation(const QList<double> &values);

    static double fontSizeConvert(double size) { return size; }
    static double fontSizeRestore(double size) { return size; }

    /// The indexes are those of the designer's combo boxes: top, centre, bottom and left, centre, right.
    static int verticalAlignmentToIndex(Qt::Alignment alignment);
    static int horizontalAlignmentToIndex(Qt::Alignment alignment);
    static Qt::Alignment indexToVerticalAlignment(int index);
    static Qt::Alignment indexToHorizontalAlignment(int index);
    static Qt::Alignment verticalAlignment(Qt::Alignment alignment);
    static Qt::Alignment horizontalAlignment(Qt::Alignment alignment);

    /// The language of a lower-case ISO 639-1 code; QLocale::AnyLanguage for "00" and for any other text.
    static QLocale::Language language(const char *code);
};
