/*
 * Checks the filter and order of a file listing on plain lists of names, without touching a disk.
 * Each row gives names and a pattern, and the result must match in content and order.
 */
#include "platform/directorylisting.h"

#include <QTest>

using namespace lumora;

class TestDirectoryListing : public QObject {
    Q_OBJECT

  private slots:
    void matchingNames_data();
    void matchingNames();
};

void TestDirectoryListing::matchingNames_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("expected");
    // The pattern has to fit the whole name, so a.bmp.txt is left out.
    QTest::newRow("bitmaps in any case, sorted")
        << QStringList{"splash.bmp", "readme.txt", "Logo.BMP", "a.bmp.txt", "zz.bmp"} << "*.bmp"
        << QStringList{"Logo.BMP", "splash.bmp", "zz.bmp"};
    QTest::newRow("case only breaks ties")
        << QStringList{"b.bmp", "A.bmp", "a.bmp"} << "*.bmp" << QStringList{"A.bmp", "a.bmp", "b.bmp"};
    // Sorting by character code would put LUMO_02.INI first, as capitals come before small
    // letters.
    QTest::newRow("menus") << QStringList{"lumorun.ini", "LUMO_02.INI", "other.ini", "lumo.ini", "xlumo1.ini"}
                           << "lumo*.ini" << QStringList{"lumo.ini", "LUMO_02.INI", "lumorun.ini"};
    QTest::newRow("none") << QStringList{"readme.txt"} << "*.bmp" << QStringList{};
}

void TestDirectoryListing::matchingNames()
{
    QFETCH(QStringList, names);
    QFETCH(QString, pattern);
    QTEST(MatchingNames(names, pattern), "expected");
}

QTEST_GUILESS_MAIN(TestDirectoryListing)
#include "test_directorylisting.moc"
