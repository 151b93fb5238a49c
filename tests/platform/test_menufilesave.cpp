#include "platform/menufilesave.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

using namespace lumora;

namespace {

QByteArray Fixture(const QString &name)
{
    QFile file(QStringLiteral(LUMORA_TEST_DATA "/menufile/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

// What tests/data/menufile/editor.ini holds.
MenuDefinition EditorMenu()
{
    MenuDefinition m;
    m.caption = u"Café Demo – Main Menu";
    m.bitmap = u"back.bmp";
    m.buttonGap = 5;
    m.buttonWide = 120;
    m.buttonHigh = 25;
    m.bTop = 8.466667;
    m.bLeft = 9.75;
    m.mnx1 = 610;
    m.mny1 = 4;
    m.defText = u"Welcome\r\nHave fun";
    m.bold = true;
    m.msgR = 255;
    m.msgG = 255;
    m.ftx1 = 200;
    m.fty1 = 60;
    m.ftx2 = 620;
    m.fty2 = 400;
    m.animation = 9;
    m.buttons = {
        {u"&Install", u"setup.exe", 1, u"/s %CD%:\\log.txt", u"Installs the program\r\ninto C:\\Program Files"},
        {u"Read&me", u"readme.txt", 0, u"", u"Notes — €5 edition"},
        {u"E&xit", u"", 0, u"", u""},
    };
    return m;
}

// What tests/data/menufile/wizard.ini holds.
MenuDefinition WizardMenu()
{
    MenuDefinition m;
    m.caption = u"Setup";
    m.bitmap = u"wizback.bmp";
    m.displayPos = 4;
    m.buttonGap = 10;
    m.buttonWide = 100;
    m.buttonHigh = 30;
    m.bTop = 12;
    m.bLeft = 40;
    m.alignVal = 1;
    m.mnx1 = 300;
    m.mny1 = 8;
    m.defText = u"Choose an option";
    m.fontSize = 12;
    m.italic = true;
    m.underline = true;
    m.msgB = 128;
    m.ftx1 = 10;
    m.fty1 = 250;
    m.ftx2 = 390;
    m.fty2 = 290;
    m.animation = 14;
    m.buttons = {{u"Start", u"lumo_02.ini", 0, u"", u"Opens the next menu\r\n\r\nTwo breaks"}};
    return m;
}

#ifdef Q_OS_LINUX
// Makes a folder refuse new entries even to root, who ignores the permission bits.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString &path) : m_path(path)
    {
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
        if (acceptsNewFiles())
            setImmutable(true);
    }
    ~ReadOnlyFolder()
    {
        setImmutable(false);
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    bool acceptsNewFiles() const
    {
        QFile probe(m_path + QStringLiteral("/probe"));
        if (!probe.open(QIODevice::WriteOnly))
            return false;
        probe.remove();
        return true;
    }

private:
    void setImmutable(bool on)
    {
        const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_DIRECTORY);
        if (fd < 0)
            return;
        int flags = 0;
        if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
        }
        ::close(fd);
    }
    QString m_path;
};
#endif

} // namespace

class TestMenuFileSave : public QObject {
    Q_OBJECT

private slots:
    void saveReplacesTheFile();
    void saveFailureKeepsTheOldFile_data();
    void saveFailureKeepsTheOldFile();
};

void TestMenuFileSave::saveReplacesTheFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("lumorun.ini"));

    QVERIFY(SaveMenuDefinition(EditorMenu(), Writer::Programmer, path));
    QVERIFY(SaveMenuDefinition(WizardMenu(), Writer::SetupWizard, path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), Fixture(QStringLiteral("wizard.ini")));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("lumorun.ini")});
}

void TestMenuFileSave::saveFailureKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("place");
    QTest::newRow("read-only folder") << "read-only";
    QTest::newRow("missing folder") << "missing";
    QTest::newRow("file in place of the folder") << "file";
}

void TestMenuFileSave::saveFailureKeepsTheOldFile()
{
    QFETCH(QString, place);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString existing = dir.filePath(QStringLiteral("lumorun.ini"));
    QVERIFY(SaveMenuDefinition(EditorMenu(), Writer::Programmer, existing));
    const QByteArray before = Fixture(QStringLiteral("editor.ini"));

    if (place == u"read-only") {
#ifdef Q_OS_LINUX
        ReadOnlyFolder readOnly(dir.path());
        if (readOnly.acceptsNewFiles())
            QSKIP("this file system lets the test user write into any folder");
        QVERIFY(!SaveMenuDefinition(WizardMenu(), Writer::SetupWizard, existing));
#else
        QSKIP("read-only folders are set up on Linux only");
#endif
    } else if (place == u"missing") {
        QVERIFY(
            !SaveMenuDefinition(WizardMenu(), Writer::SetupWizard, dir.filePath(QStringLiteral("no/x.ini"))));
    } else {
        QVERIFY(!SaveMenuDefinition(WizardMenu(), Writer::SetupWizard, existing + QStringLiteral("/x.ini")));
    }

    QFile file(existing);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("lumorun.ini")});
}

QTEST_GUILESS_MAIN(TestMenuFileSave)
#include "test_menufilesave.moc"
