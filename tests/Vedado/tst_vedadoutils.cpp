/*
 * Checks the helpers of VedadoUtils, the ids of VedadoData and the conversions of VedadoPrinter
 * against fixed results. The file tests share one temporary folder as the current directory, along
 * with the application properties, the environment variable and the report path that
 * initTestCase() sets before the first of them runs. Randomness is tested across threads and
 * processes, since a fixed seed only shows when something starts again. Many expected values pin
 * down edge cases that existing reports may depend on, so a changed result needs thought before
 * the test is adapted.
 */
#include "Files.h"
#include "vedadodata.h"
#include "vedadoprinter.h"
#include "vedadoutils.h"

#include <QtTest>

class tst_VedadoUtils : public QObject
{
    Q_OBJECT

private slots:
    // Names in braces are looked up in several places, so one value is set as an application
    // property and another in the environment. The saved report path is what a bare file name is
    // resolved against.
    void initTestCase()
    {
        QVERIFY(QDir::setCurrent(m_folder.path()));
        writeFile("here.txt", "one\r\n\nthree");
        qApp->setProperty("VEDADO_ROOT_DIR", "/root dir");
        qApp->setProperty("VAR9", "/nine");
        qputenv("VEDADO_DIR", "/engine");
        VedadoUtils::saveFilePath("REPORT_PATH", "/reports/sales.rdx");
    }

    // Some platforms cannot remove the current directory, so the process leaves the folder before
    // its QTemporaryDir deletes it.
    void cleanupTestCase() { QDir::setCurrent(QDir::tempPath()); }

    void expandsFileNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expanded");
        // A URL passes through unchanged, with its braces and its trailing space, while the file
        // name in the next row loses its leading space.
        QTest::newRow("url") << "http://x/{TEMP} "
                             << "http://x/{TEMP} ";
        QTest::newRow("temp") << " %TEMP%/a{TEMP}" << QDir::tempPath() + "/a" + QDir::tempPath();
        QTest::newRow("home") << "{HOME}%HOME%" << QDir::homePath().repeated(2);
        // Names are matched by case, so "{curr}" stays as it is.
        QTest::newRow("current") << "{CURR}/{curr}" << QDir::currentPath() + "/{curr}";
        // VAR0 is not set and becomes empty, VAR9 gives "/nine", and VAR10 is no known name, so
        // its braces stay.
        QTest::newRow("settings") << "{ROOT}{VEDADO_DIR}{VAR0}{VAR9}/{VAR10}"
                                  << "/root dir/engine/nine/{VAR10}";
        // The file is not in the current directory, so it is looked for beside the report, in
        // "/reports". The next row has a file that does exist there and keeps its name.
        QTest::newRow("beside the report") << "logo.png"
                                           << "/reports/logo.png";
        QTest::newRow("exists") << "here.txt"
                                << "here.txt";
        // A name with a token is not joined to the report's folder, although no such file exists.
        QTest::newRow("token") << "$P{dir}/a"
                               << "$P{dir}/a";
    }

    void expandsFileNames()
    {
        QFETCH(QString, name);
        QTEST(VedadoUtils::evaluatedFileName(name), "expanded");
    }

    void readsTextFiles()
    {
        QString text = "old";
        // A blank or unknown name returns false and leaves the caller's text alone.
        QVERIFY(!VedadoUtils::fileToString("  ", text));
        QVERIFY(!VedadoUtils::fileToString("missing", text));
        QCOMPARE(text, "old");
        QVERIFY(VedadoUtils::fileToString("{CURR}/here.txt", text));
        // fileToString() drops empty lines and ends every line with "\n", even the last.
        // fileToStringAll() keeps the empty line and adds nothing at the end. Both turn "\r\n"
        // into "\n".
        QCOMPARE(text, "one\nthree\n");
        QVERIFY(VedadoUtils::fileToStringAll("here.txt", text));
        QCOMPARE(text, "one\n\nthree");
    }

    void aFailedWriteKeepsTheOldFile()
    {
        // In ISO-8859-1 the ñ is the single byte f1, in UTF-8 it would be two, so the bytes read
        // back show that the encoding was used.
        QVERIFY(VedadoUtils::stringToFile("out.txt", "año", "ISO-8859-1"));
        bool written = true;
        {
            const FullDisk disk(100);
            written = VedadoUtils::stringToFile("out.txt", QString(200, 'x'), "UTF-8");
        }
        QVERIFY(!written);
        // The 200 characters do not fit into the 100 allowed. The old three bytes must still be
        // there, so the target may not be emptied before the new text is complete.
        QCOMPARE(readFile("out.txt"), "a\xf1o");
    }

    void takesTextsApart()
    {
        // The first matching line wins and its value ends at a second "=", so "b=2=3" gives "2".
        // The line " b=9" does not count, because its leading space belongs to the key.
        QCOMPARE(VedadoUtils::readIniSetting("a=1\r\n\n b=9\nb=2=3\nb=4", "b"), "2");
        QCOMPARE(VedadoUtils::readIniSetting("a=1\r\n", "a"), "1");
        QCOMPARE(VedadoUtils::readIniSetting("a=1", "c"), "");
        QCOMPARE(VedadoUtils::parse("abc(x)y", "(", ")"), "x)");
        // An end mark before the start mark is passed over, and without one after it the rest of
        // the text is taken.
        QCOMPARE(VedadoUtils::parse(")ab(cd", "(", ")"), "cd");
        QCOMPARE(VedadoUtils::parse("abc(", "(", ")"), "");

        QList<int> numbers = {7};
        // The list is replaced, so the 7 disappears. Empty pieces are skipped, but a piece that is
        // no number becomes 0.
        VedadoUtils::stringToIntList("1,,x,-3", numbers);
        QCOMPARE(VedadoUtils::intListToString(numbers), "1,0,-3");
    }

    void computes()
    {
        // Halves go up, towards plus infinity: -2.5 gives -2, not -3. Negative places round before
        // the decimal point, as 1250 to hundreds gives 1300.
        QCOMPARE(VedadoUtils::fround(-2.5, 0), -2.0);
        QCOMPARE(VedadoUtils::fround(1.25, 1), 1.3);
        QCOMPARE(VedadoUtils::fround(1250, -2), 1300.0);
        // The mean is 5 and the squared differences add up to 32. Divided by all 8 values this is
        // 4, whose root is 2; a divisor of 7 would give another result. An empty list gives 0
        // instead of a division by zero.
        QCOMPARE(VedadoUtils::standardDeviation({2, 4, 4, 4, 5, 5, 7, 9}), 2.0);
        QCOMPARE(VedadoUtils::standardDeviation({}), 0.0);

        using Position = VedadoUtils::id2D;
        // The id is x + y * 65536, here 3 + 131072.
        QCOMPARE(Position(3, 2).id(), 131075);
        QCOMPARE(Position::fromId(Position::id(3, -2)).y(), short(-2));
        QCOMPARE(Position::x(Position::id(-3, 2)), short(-3));
        // A negative x takes one from the upper half: -3 + 131072 = 131069, and 131069 / 65536 is
        // 1 in whole numbers. So y comes back as it was only if x is not negative.
        QCOMPARE(Position::y(Position::id(-3, 2)), short(1));
    }

    void randomStringsDifferInEveryNewThread()
    {
        // A generator that starts from a fixed seed would give each thread, like each process, the same first string.
        QSet<QString> strings;
        for (int i = 0; i < 2; ++i) {
            // The set is filled from another thread without a lock. This works because wait()
            // returns before the set is used again.
            const std::unique_ptr<QThread> thread(QThread::create([&] { strings << VedadoUtils::randomString(16); }));
            thread->start();
            QVERIFY(thread->wait());
        }
        QCOMPARE(strings.size(), 2);
        QVERIFY(strings.begin()->contains(QRegularExpression("^[0-9A-Z]{16}$")));
    }

    void itemIdsDifferFromStartToStart()
    {
        // Run by the test itself, in a process of its own: it only tells its first id.
        if (qEnvironmentVariableIsSet("ZCL_TELL_ID")) {
            VedadoData data;
            // The id "%" is replaced by a generated one. The parent process expects it to have
            // five characters from 0-9 and A-Z.
            data.setID("%");
            std::printf("id=%s\n", qPrintable(data.id()));
            return;
        }
        QStringList ids;
        for (int start = 0; start < 2; ++start) {
            QProcess process;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            // The variable sends the child into the branch above. Without it each child would
            // start further processes.
            environment.insert("ZCL_TELL_ID", "1");
            process.setProcessEnvironment(environment);
            process.start(QCoreApplication::applicationFilePath(), {"-silent", QTest::currentTestFunction()});
            QVERIFY(process.waitForFinished());
            const auto told = QRegularExpression("id=([0-9A-Z]{5})\n").match(process.readAllStandardOutput());
            QVERIFY(told.hasMatch());
            ids << told.captured(1);
        }
        QVERIFY(ids.first() != ids.last());
    }

    void theFirstAlignmentFlagWins()
    {
        // AlignCenter contains AlignVCenter, so two vertical flags are set and the order of the
        // checks decides.
        QCOMPARE(VedadoUtils::verticalAlignmentToIndex(Qt::AlignBottom | Qt::AlignCenter), 1);
        QCOMPARE(VedadoUtils::horizontalAlignmentToIndex(Qt::AlignRight | Qt::AlignTop), 2);
        // Values without a counterpart fall back to a default: justified text to left, and the
        // index 3 below to top.
        QCOMPARE(VedadoUtils::horizontalAlignment(Qt::AlignJustify), Qt::AlignLeft);
        QCOMPARE(VedadoUtils::verticalAlignment(Qt::AlignBottom | Qt::AlignRight), Qt::AlignBottom);
        QCOMPARE(VedadoUtils::indexToVerticalAlignment(3), Qt::AlignTop);
    }

    void languagesAgreeWithQt()
    {
        // The codes for which the helper's answer is meant to differ from Qt's, or where it knows
        // no language. Codes in capitals, with a country or empty are among the latter.
        QMap<QByteArray, QLocale::Language> departures = {{"nn", QLocale::NorwegianBokmal},
                                                          {"no", QLocale::NorwegianBokmal},
                                                          {"tl", QLocale::Filipino},
                                                          {"tw", QLocale::Akan}};
        for (const char *code : {"00", "EN", "en_US", "", "ii", "io", "cu", "hz", "ho"})
            departures.insert(code, QLocale::AnyLanguage);
        for (auto it = departures.cbegin(); it != departures.cend(); ++it)
            QCOMPARE(VedadoUtils::language(it.key().constData()), it.value());

        for (const QLocale &locale :
             QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyCountry)) {
            const QByteArray code = locale.name().section('_', 0, 0).toLatin1();
            // Only codes of two letters are compared: "de_AT" is cut to "de", while three-letter
            // codes and the "C" locale are left out.
            if (code.size() == 2 && !departures.contains(code))
                QCOMPARE(VedadoUtils::language(code.constData()), locale.language());
        }
    }

    void printerValuesAreQts()
    {
        // 7 stands for a value outside the enumeration, which must give a usable mode all the
        // same.
        QCOMPARE(VedadoPrinter::toQtPrinterMode(VedadoPrinter::PrinterMode(7)), QPrinter::HighResolution);
        QCOMPARE(VedadoPrinter::toQtPrinterMode(VedadoPrinter::ScreenResolution), QPrinter::ScreenResolution);
        QCOMPARE(VedadoPrinter::toQtDuplexMode(VedadoPrinter::DuplexShortSide), QPrinter::DuplexShortSide);
        QCOMPARE(VedadoPrinter::toRdxPaperSize(QPagedPaintDevice::Tabloid), VedadoPrinter::Tabloid);
        QCOMPARE(VedadoPrinter::pageSize(VedadoPrinter::A4).size(QPageSize::Millimeter), QSizeF(210, 297));
    }

private:
    QTemporaryDir m_folder;
};

QTEST_MAIN(tst_VedadoUtils)
#include "tst_vedadoutils.moc"
