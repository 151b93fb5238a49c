/*
 * Checks that saving a menu definition either replaces the target file completely or leaves it
 * untouched, with no other file left in the folder in either case. Both tests first save the
 * editor menu as lumorun.ini in a fresh temporary folder and then try to save the wizard menu. The
 * bytes on disk are compared with fixture files, so a change to the written format needs new
 * fixtures too. The failing save runs once per data row, each row with a different reason why the
 * target cannot be created.
 */
#include "platform/menufilesave.h"
#include "tests/core/support_fixturemenus.h"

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
    // A missing fixture ends the whole run: an empty array returned here would pass for expected
    // content.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return file.readAll();
}

#ifdef Q_OS_LINUX
// Makes a folder refuse new entries even to root, who ignores the permission bits.
class ReadOnlyFolder {
  public:
    explicit ReadOnlyFolder(const QString &path) : m_path(path)
    {
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
        // The immutable flag is tried only if a probe file can still be created after the write
        // permission is gone.
        if (acceptsNewFiles())
            setImmutable(true);
    }
    ~ReadOnlyFolder()
    {
        // The flag must go first: an immutable folder refuses a change of permissions, and
        // QTemporaryDir could not empty it.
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
        // Failures stay silent here; the test finds out by calling acceptsNewFiles() again.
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
    // Hidden files are listed too, so a leftover temporary file with a dotted name fails the test.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("lumorun.ini")});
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
        // Lives only to the end of this block, so the folder is writable again before dir is
        // removed.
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
        // The existing menu file stands where a folder is needed, so nothing can be created below
        // it.
        QVERIFY(!SaveMenuDefinition(WizardMenu(), Writer::SetupWizard, existing + QStringLiteral("/x.ini")));
    }

    QFile file(existing);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("lumorun.ini")});
}

QTEST_GUILESS_MAIN(TestMenuFileSave)
#include "test_menufilesave.moc"
