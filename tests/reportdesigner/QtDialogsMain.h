#pragma once

#include <QApplication>
#include <QTest>

/// The main() of a test that answers file and colour dialogs: Qt's own dialogs, which the test can reach, in place
/// of the platform's.
#define ZCL_TEST_MAIN_WITH_QT_DIALOGS(TestObject)                                                                      \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);                                                       \
        QApplication app(argc, argv);                                                                                  \
        TestObject test;                                                                                               \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
