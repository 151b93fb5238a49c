/*
 * Checks reading, composing and saving of menu definition files, together with the header, line
 * break and Windows-1252 helpers they rest on. Two fixture files are the fixed point: EditorMenu()
 * and WizardMenu() state their content as values, and composing those values must reproduce the
 * files byte for byte. Reader tests derive variants from the editor fixture by replacing or
 * cutting lines, then read them over the filled-in state of Previous(), so a field the reader
 * leaves alone shows its old value. PatternDevice supplies slow and very large streams, and the
 * save tests work in temporary folders.
 */
#include "model/codepage1252.h"
#include "model/linebreaks.h"
#include "model/menureader.h"
#include "model/menuwriter.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

using namespace lumora;

namespace lumora {

// Readable failure messages for QCOMPARE.
char *toString(const MenuDefinition &m)
{
    QStringList parts{m.header, m.caption, m.bitmap};
    // 17 significant digits tell any two different doubles apart, so two values that compare
    // unequal also print differently.
    for (const double value :
         {double(m.displayPos), double(m.buttonGap), double(m.buttonWide), double(m.buttonHigh), m.bTop,
          m.bLeft, double(m.alignVal), double(m.mnx1), double(m.mny1)})
        parts << QString::number(value, 'g', 17);
    parts << m.defText << QString::number(m.fontSize, 'g', 17)
          << QStringLiteral("%1 %2 %3").arg(m.bold).arg(m.italic).arg(m.underline);
    for (const int value : {m.msgR, m.msgG, m.msgB, m.ftx1, m.fty1, m.ftx2, m.fty2, m.animation})
        parts << QString::number(value);
    for (const MenuButton &b : m.buttons)
        parts << QStringLiteral("[%1|%2|%3|%4|%5]")
                     .arg(b.caption, b.command, QString::number(b.exitFlag), b.argument, b.description);
    QString text = parts.join(u" / ");
    // Line breaks are printed as escapes; otherwise a CR in place of CR LF would be invisible in
    // the failure message.
    text.replace(u'\r', QStringLiteral("\\r")).replace(u'\n', QStringLiteral("\\n"));
    return qstrdup(text.toUtf8().constData());
}

} // namespace lumora

// The table columns carry these types through Qt's meta-type system. The macro must stand at
// global scope, outside the namespaces.
Q_DECLARE_METATYPE(lumora::MenuDefinition)
Q_DECLARE_METATYPE(lumora::Writer)
Q_DECLARE_METATYPE(lumora::LineBreak)

namespace {

const QString EditorHeader = QStringLiteral("Lumora Programmer Menu Definition File. Version: 4.0.0");
const QString WizardHeader = QStringLiteral("Lumora Setup Wizard Menu Definition File. Version: 4.0.0");

// The path is glued together from string literals, so LUMORA_TEST_DATA must be defined as a quoted
// string. The file is opened without text mode, because the tests compare its CR LF bytes.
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
    m.header = EditorHeader;
    m.caption = QStringLiteral("Café Demo – Main Menu");
    m.bitmap = QStringLiteral("back.bmp");
    m.buttonGap = 5;
    m.buttonWide = 120;
    m.buttonHigh = 25;
    m.bTop = 8.466667;
    m.bLeft = 9.75;
    m.mnx1 = 610;
    m.mny1 = 4;
    m.defText = QStringLiteral("Welcome\r\nHave fun");
    m.fontSize = 8.25;
    m.bold = true;
    m.msgR = 255;
    m.msgG = 255;
    m.ftx1 = 200;
    m.fty1 = 60;
    m.ftx2 = 620;
    m.fty2 = 400;
    m.animation = 9;
    // The three records cover a full one, one with no argument, and one with nothing but a
    // caption. The em dash and euro sign need Windows-1252 bytes outside Latin-1.
    m.buttons = {
        {QStringLiteral("&Install"), QStringLiteral("setup.exe"), 1, QStringLiteral("/s %CD%:\\log.txt"),
         QStringLiteral("Installs the program\r\ninto C:\\Program Files")},
        {QStringLiteral("Read&me"), QStringLiteral("readme.txt"), 0, QString(),
         QStringLiteral("Notes — €5 edition")},
        {QStringLiteral("E&xit"), QString(), 0, QString(), QString()},
    };
    return m;
}

// What tests/data/menufile/wizard.ini holds.
MenuDefinition WizardMenu()
{
    MenuDefinition m;
    m.header = WizardHeader;
    m.caption = QStringLiteral("Setup");
    m.bitmap = QStringLiteral("wizback.bmp");
    m.displayPos = 4;
    m.buttonGap = 10;
    m.buttonWide = 100;
    m.buttonHigh = 30;
    m.bTop = 12;
    m.bLeft = 40;
    m.alignVal = 1;
    m.mnx1 = 300;
    m.mny1 = 8;
    m.defText = QStringLiteral("Choose an option");
    m.fontSize = 12;
    m.italic = true;
    m.underline = true;
    m.msgB = 128;
    m.ftx1 = 10;
    m.fty1 = 250;
    m.ftx2 = 390;
    m.fty2 = 290;
    m.animation = 14;
    // The description holds two breaks in a row, so a reader or writer that merged neighbouring
    // breaks would fail on it.
    m.buttons = {{QStringLiteral("Start"), QStringLiteral("lumo_02.ini"), 0, QString(),
                  QStringLiteral("Opens the next menu\r\n\r\nTwo breaks")}};
    return m;
}

// The state a read starts from: every value differs from those of the fixtures.
MenuDefinition Previous()
{
    MenuDefinition m;
    m.header = QStringLiteral("old header");
    m.caption = QStringLiteral("old caption");
    m.bitmap = QStringLiteral("old.bmp");
    m.displayPos = 3;
    m.buttonGap = 7;
    m.buttonWide = 77;
    m.buttonHigh = 17;
    m.bTop = 1.5;
    m.bLeft = 2.5;
    m.alignVal = 1;
    m.mnx1 = 11;
    m.mny1 = 12;
    m.defText = QStringLiteral("old text");
    m.fontSize = 20.5;
    m.italic = true;
    m.underline = true;
    m.msgR = 1;
    m.msgG = 2;
    m.msgB = 3;
    m.ftx1 = 4;
    m.fty1 = 5;
    m.ftx2 = 6;
    m.fty2 = 7;
    m.animation = 13;
    m.buttons = {
        {QStringLiteral("Old"), QStringLiteral("old.exe"), 1, QStringLiteral("x"), QStringLiteral("y")}};
    return m;
}

// Takes the menu by value and hands the copy to the change by reference, so the shared expected
// menus stay as they are while each row states just its differences.
template <typename Change> MenuDefinition With(MenuDefinition menu, Change change)
{
    change(menu);
    return menu;
}

// The editor fixture's 25 setting lines and 15 button lines, without line ends.
QByteArrayList EditorLines()
{
    // Splitting at LF leaves an extra empty element after the last line end and a CR on each line;
    // mid() drops the first and the loop below the second.
    QByteArrayList lines = Fixture(QStringLiteral("editor.ini")).split('\n').mid(0, 40);
    for (QByteArray &line : lines)
        line.chop(1); // the CR
    return lines;
}

// The numbers count from 1, as the lines of the file do, and must lie within the list. The list is
// a copy, so the caller's lines stay unchanged.
QByteArrayList Replaced(QByteArrayList lines, const QList<std::pair<int, QByteArray>> &byLineNumber)
{
    for (const auto &[number, text] : byLineNumber)
        lines[number - 1] = text;
    return lines;
}

// The tail follows the last line alone. The default ends that line properly; an empty tail makes
// the file stop inside it.
QByteArray Joined(const QByteArrayList &lines, const QByteArray &tail = "\r\n")
{
    return lines.join("\r\n") + tail;
}

// Each button takes five lines: caption, command, exit flag, argument and description. The byte b6
// is the pilcrow in Windows-1252, which stands for a line break.
QByteArrayList ButtonRecords(int count)
{
    QByteArrayList lines;
    for (int i = 0; i < count; ++i)
        lines << "Button " + QByteArray::number(i) << "cmd.exe"
              << "1"
              << ""
              << "Line\xb6two";
    return lines;
}

// A sequential device of `size` bytes that repeat `pattern`, made as they are read, at most
// `perRead` bytes at a time.
class PatternDevice : public QIODevice {
public:
    PatternDevice(const QByteArray &pattern, qint64 size, qint64 perRead = 1 << 20)
        : m_period(std::max<qsizetype>(pattern.size(), 1)),
          m_block(pattern.repeated(64 * 1024 / m_period + 1)), m_size(pattern.isEmpty() ? 0 : size),
          m_perRead(perRead)
    {
        // Unbuffered, so that QIODevice does not read ahead on its own; served() would otherwise
        // count bytes the reader never asked for.
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }
    qint64 served() const { return m_served; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        // A request is limited by what the caller wants, what is left of the stream and the size
        // allowed per read. With nothing left the result is -1, which marks the end.
        const qint64 count = std::min({maxSize, m_size - m_served, m_perRead});
        if (count <= 0)
            return -1;
        for (qint64 done = 0; done < count;) {
            // The position within the pattern follows from the bytes served so far, so a read can
            // start in the middle of a repeat. With a period of 3 and 65538 bytes served, the
            // offset is 0 again.
            const qint64 offset = (m_served + done) % m_period;
            // The offset is below the period and the block holds at least one whole repeat, so
            // this is at least 1 and the loop ends.
            const qint64 take = std::min(m_block.size() - offset, count - done);
            std::memcpy(data + done, m_block.constData() + offset, take);
            done += take;
        }
        m_served += count;
        return count;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    qint64 m_period;
    QByteArray m_block; // whole repeats of the pattern
    qint64 m_size;
    qint64 m_perRead;
    qint64 m_served = 0;
};

// Starts from Previous() instead of an empty menu, which makes visible whether a field was read or
// merely left alone.
MenuDefinition Read(QIODevice &device, LineBreak lineBreak = LineBreak::CrLf, ReadReport *report = nullptr)
{
    MenuDefinition menu = Previous();
    const ReadReport result = ReadMenuDefinition(device, menu, lineBreak);
    if (report)
        *report = result;
    return menu;
}

// The bytes are taken by value because QBuffer works on a non-const array; the copy lives until
// the read is over.
MenuDefinition Read(QByteArray bytes, LineBreak lineBreak = LineBreak::CrLf, ReadReport *report = nullptr)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return Read(buffer, lineBreak, report);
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
        // The flag must go first: the permissions of an immutable folder cannot be changed, and
        // the temporary folder could not be deleted afterwards.
        setImmutable(false);
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Tries to create a file rather than looking at the permission bits, since those say nothing
    // about what root may do.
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
        // Reads the current flags and changes one bit, so the folder's other attributes survive.
        // If they cannot be read, nothing is written.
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

class TestMenuFile : public QObject {
    Q_OBJECT

private slots:
    void headers();
    void acceptedHeader_data();
    void acceptedHeader();
    void lineBreaks();
    void codePage_data();
    void codePage();
    void codePageRoundTrip();
    void composeMatchesFixture_data();
    void composeMatchesFixture();
    void read_data();
    void read();
    void buttonLimit_data();
    void buttonLimit();
    void roundTrip_data();
    void roundTrip();
    void lineBreakInSingleLineText();
    void binaryGarbage();
    void longLineIsCut();
    void hugeStreams_data();
    void hugeStreams();
    void saveReplacesTheFile();
    void saveFailureKeepsTheOldFile_data();
    void saveFailureKeepsTheOldFile();
};

void TestMenuFile::headers()
{
    QCOMPARE(WriterTitle(Writer::Programmer), QStringLiteral("Lumora Programmer"));
    QCOMPARE(WriterTitle(Writer::SetupWizard), QStringLiteral("Lumora Setup Wizard"));
    QCOMPARE(HeaderLine(Writer::Programmer), EditorHeader);
    QCOMPARE(HeaderLine(Writer::SetupWizard), WizardHeader);
}

void TestMenuFile::acceptedHeader_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("accepted");

    // The match is exact: a changed version, one letter in another case or a single trailing space
    // is enough to refuse the line.
    QTest::newRow("editor") << EditorHeader << true;
    QTest::newRow("wizard") << WizardHeader << true;
    QTest::newRow("other version") << "Lumora Programmer Menu Definition File. Version: 4.0.1" << false;
    QTest::newRow("letter case") << "Lumora programmer Menu Definition File. Version: 4.0.0" << false;
    QTest::newRow("trailing space") << EditorHeader + u' ' << false;
    QTest::newRow("empty") << QString() << false;
}

void TestMenuFile::acceptedHeader()
{
    QFETCH(QString, line);
    QFETCH(bool, accepted);
    QCOMPARE(IsAcceptedHeader(line), accepted);
}

void TestMenuFile::lineBreaks()
{
    // CR becomes the pilcrow and LF is dropped, so CR LF gives one mark and not two. A lone LF
    // leaves no trace and cannot be recovered by decoding.
    QCOMPARE(EncodeLineBreaks(QStringLiteral("Welcome\r\nHave fun")), QStringLiteral("Welcome¶Have fun"));
    QCOMPARE(EncodeLineBreaks(QStringLiteral("lone\nfeed")), QStringLiteral("lonefeed"));
    QCOMPARE(EncodeLineBreaks(QStringLiteral("lone\rreturn\r")), QStringLiteral("lone¶return¶"));
    QCOMPARE(DecodeLineBreaks(QStringLiteral("Welcome¶Have fun"), LineBreak::CrLf),
             QStringLiteral("Welcome\r\nHave fun"));
    // The reader chooses what a mark turns into, CR LF or CR alone; the file holds the same single
    // mark for both.
    QCOMPARE(DecodeLineBreaks(QStringLiteral("Welcome¶Have fun"), LineBreak::Cr),
             QStringLiteral("Welcome\rHave fun"));
    QCOMPARE(DecodeLineBreaks(QStringLiteral("¶¶"), LineBreak::CrLf), QStringLiteral("\r\n\r\n"));
}

void TestMenuFile::codePage_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    // The length is given explicitly because the text contains a NUL, at which a plain literal
    // would end.
    QTest::newRow("ascii and nul") << QString::fromLatin1("a\0~", 3) << QByteArray("a\0~", 3);
    QTest::newRow("latin-1 half") << QStringLiteral("¶é\u00A0ÿ") << QByteArray("\xb6\xe9\xa0\xff");
    QTest::newRow("1252 specials") << QStringLiteral("€‚ƒ–—Ÿ") << QByteArray("\x80\x82\x83\x96\x97\x9f");
    // Windows-1252 assigns no character to these five bytes. They map to the code points of the
    // same number and back, so that no byte is lost.
    QTest::newRow("undefined positions")
        << QStringLiteral("\u0081\u008d\u008f\u0090\u009d") << QByteArray("\x81\x8d\x8f\x90\x9d");
}

void TestMenuFile::codePage()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(EncodeWindows1252(text), bytes);
    QCOMPARE(DecodeWindows1252(bytes), text);
}

void TestMenuFile::codePageRoundTrip()
{
    QByteArray all(256, Qt::Uninitialized);
    for (int i = 0; i < 256; ++i)
        all[i] = char(i);
    // Starting from the bytes covers the whole code page: if two bytes decoded to the same
    // character, one of them would come back changed.
    QCOMPARE(EncodeWindows1252(DecodeWindows1252(all)), all);

    // One "?" per character, also for one outside the basic plane.
    QCOMPARE(EncodeWindows1252(QStringLiteral("āΩ😀€\u0080")), QByteArray("???\x80?"));
}

void TestMenuFile::composeMatchesFixture_data()
{
    QTest::addColumn<MenuDefinition>("menu");
    QTest::addColumn<Writer>("writer");
    QTest::addColumn<QString>("fixture");

    // Qt Test turns a plain string literal into a QString, which is why it fits the QString
    // column.
    QTest::newRow("editor") << EditorMenu() << Writer::Programmer << "editor.ini";
    QTest::newRow("wizard") << WizardMenu() << Writer::SetupWizard << "wizard.ini";
}

void TestMenuFile::composeMatchesFixture()
{
    QFETCH(MenuDefinition, menu);
    QFETCH(Writer, writer);
    QFETCH(QString, fixture);

    // Three checks on one menu: composing gives the fixture's bytes, reading those bytes gives the
    // menu back, and writing to a device gives the same bytes as composing.
    const QByteArray bytes = ComposeMenuDefinition(menu, writer);
    QCOMPARE(bytes, Fixture(fixture));
    QCOMPARE(Read(bytes), menu);

    QByteArray written;
    QBuffer buffer(&written);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(WriteMenuDefinition(menu, writer, buffer));
    QCOMPARE(written, bytes);
}

void TestMenuFile::read_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<LineBreak>("lineBreak");
    QTest::addColumn<MenuDefinition>("expected");

    const QByteArray editor = Fixture(QStringLiteral("editor.ini"));
    const QByteArrayList lines = EditorLines();
    const MenuDefinition editorMenu = EditorMenu();
    const MenuDefinition noButtons = With(editorMenu, [](MenuDefinition &m) { m.buttons.clear(); });
    const LineBreak crLf = LineBreak::CrLf;

    QTest::newRow("editor file") << editor << crLf << editorMenu;
    QTest::newRow("wizard file") << Fixture(QStringLiteral("wizard.ini")) << crLf << WizardMenu();
    QTest::newRow("player line breaks") << editor << LineBreak::Cr << With(editorMenu, [](MenuDefinition &m) {
        m.defText = QStringLiteral("Welcome\rHave fun");
        m.buttons[0].description = QStringLiteral("Installs the program\rinto C:\\Program Files");
    });
    QTest::newRow("LF line ends") << QByteArray(editor).replace("\r\n", "\n") << crLf << editorMenu;
    QTest::newRow("CR line ends") << QByteArray(editor).replace("\r\n", "\r") << crLf << editorMenu;
    QTest::newRow("comma decimal mark")
        << Joined(Replaced(lines, {{8, "8,466667"}, {9, "9,75"}, {14, "8,25"}})) << crLf << editorMenu;
    // Each text fails for its own reason: not a number, out of range, empty, NaN, or trailing
    // letters. The field then keeps its previous value and reading goes on. The limits are tight:
    // -32769 is refused for the animation, while roundTrip() gets -32768 back.
    const QByteArrayList unconvertible =
        Replaced(lines, {{4, "centre"}, {6, "99999999999"}, {8, "1e309"}, {9, "40000"}, {11, ""}, {14, "nan"},
                         {15, "maybe"}, {18, "5x"}, {25, "-32769"}, {28, "yes"}});
    const MenuDefinition kept = With(editorMenu, [](MenuDefinition &m) {
        const MenuDefinition old = Previous();
        m.displayPos = old.displayPos;
        m.buttonWide = old.buttonWide;
        m.bTop = old.bTop;
        m.bLeft = old.bLeft;
        m.mnx1 = old.mnx1;
        m.fontSize = old.fontSize;
        m.bold = old.bold;
        m.msgR = old.msgR;
        m.animation = old.animation;
        m.buttons[0].exitFlag = 0; // a new record starts at 0
    });
    QTest::newRow("values that do not convert") << Joined(unconvertible) << crLf << kept;
    QTest::newRow("ends after line 25") << Joined(lines.mid(0, 25)) << crLf << noButtons;
    QTest::newRow("ends in line 25") << Joined(lines.mid(0, 25), "") << crLf << noButtons;
    // An empty line where a caption is expected ends the list, so the three records that follow it
    // are ignored.
    QTest::newRow("empty line 26") << Joined(lines.mid(0, 25) + QByteArrayList{""} + lines.mid(25)) << crLf
                                   << noButtons;
    const MenuDefinition firstTen = With(editorMenu, [](MenuDefinition &m) {
        const MenuDefinition old = Previous();
        m.mnx1 = old.mnx1;
        m.mny1 = old.mny1;
        m.defText = old.defText;
        m.fontSize = old.fontSize;
        m.bold = old.bold;
        m.italic = old.italic;
        m.underline = old.underline;
        m.msgR = old.msgR;
        m.msgG = old.msgG;
        m.msgB = old.msgB;
        m.ftx1 = old.ftx1;
        m.fty1 = old.fty1;
        m.ftx2 = old.ftx2;
        m.fty2 = old.fty2;
        m.animation = old.animation;
        m.buttons.clear();
    });
    QTest::newRow("ends after line 10") << Joined(lines.mid(0, 10)) << crLf << firstTen;
    QTest::newRow("empty file") << QByteArray() << crLf
                                << With(Previous(), [](MenuDefinition &m) { m.buttons.clear(); });
    QTest::newRow("empty caption ends the list")
        << Joined(lines.mid(0, 30) + QByteArrayList{""} + lines.mid(35)) << crLf
        << With(editorMenu, [](MenuDefinition &m) { m.buttons.resize(1); });
    // A record that has its caption counts even when the file ends within it; the parts that are
    // absent keep their defaults.
    QTest::newRow("record cut short")
        << Joined(lines.mid(0, 25) + QByteArrayList{"Half", "half.exe"}, "") << crLf
        << With(noButtons, [](MenuDefinition &m) {
               m.buttons = {{QStringLiteral("Half"), QStringLiteral("half.exe")}};
           });
    QTest::newRow("no line end after the last record") << Joined(lines, "") << crLf << editorMenu;
    QTest::newRow("nul and control bytes")
        << Joined(Replaced(lines, {{2, QByteArray("A\0B\x81\x80\x01", 6)}})) << crLf
        << With(editorMenu, [](MenuDefinition &m) { m.caption = QStringLiteral("A\u0000B\u0081€\u0001"); });
}

void TestMenuFile::read()
{
    QFETCH(QByteArray, file);
    QFETCH(LineBreak, lineBreak);
    QFETCH(MenuDefinition, expected);

    QCOMPARE(Read(file, lineBreak), expected);

    // Every CR LF split between two reads of a device that hands out one byte at a time.
    PatternDevice trickle(file, file.size(), 1);
    QCOMPARE(Read(trickle, lineBreak), expected);
}

void TestMenuFile::buttonLimit_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<bool>("tooMany");

    const QByteArrayList settings = EditorLines().mid(0, 25);
    // Twenty records are the most that are kept. The empty line after them is a normal end of the
    // list; any further caption, even with nothing behind it, sets tooManyButtons.
    QTest::newRow("twenty then the empty line")
        << Joined(settings + ButtonRecords(20) + QByteArrayList{""}) << 20 << false;
    QTest::newRow("twenty then the end") << Joined(settings + ButtonRecords(20)) << 20 << false;
    QTest::newRow("twenty-one records") << Joined(settings + ButtonRecords(21)) << 20 << true;
    QTest::newRow("a 21st caption alone")
        << Joined(settings + ButtonRecords(20) + QByteArrayList{"More"}, "") << 20 << true;
}

void TestMenuFile::buttonLimit()
{
    QFETCH(QByteArray, file);
    QFETCH(int, buttons);
    QFETCH(bool, tooMany);

    ReadReport report;
    const MenuDefinition menu = Read(file, LineBreak::Cr, &report);
    QCOMPARE(menu.buttons.size(), buttons);
    QCOMPARE(report.tooManyButtons, tooMany);
    // The captions count from 0, so the twentieth is "Button 19": the first twenty are kept and
    // the surplus is dropped.
    QCOMPARE(menu.buttons.last().caption, QStringLiteral("Button 19"));
    QCOMPARE(menu.buttons.last().description, QStringLiteral("Line\rtwo"));
}

void TestMenuFile::roundTrip_data()
{
    QTest::addColumn<Writer>("writer");
    QTest::newRow("editor") << Writer::Programmer;
    QTest::newRow("wizard") << Writer::SetupWizard;
}

void TestMenuFile::roundTrip()
{
    QFETCH(Writer, writer);

    MenuDefinition menu = EditorMenu();
    menu.header = HeaderLine(writer);
    menu.bTop = -3.25;
    // 127 / 15 is 8.4666..., which the file holds in shortened form. It comes back as 8.466667,
    // the one difference the comparison below allows for.
    menu.bLeft = 127.0 / 15;
    menu.mny1 = -32768;
    menu.fontSize = 10.5;
    // Breaks at the very start and end of the text must survive, so the text may not be trimmed on
    // the way.
    menu.defText = QStringLiteral("\r\nÆon ¤ ‰\r\n\r\n");
    menu.buttons.clear();
    for (int i = 0; i < MaxButtons; ++i)
        menu.buttons.append({QStringLiteral("B&&%1 ž").arg(i), QStringLiteral("lumo_%1.ini").arg(i), i % 2,
                             QStringLiteral("%CD%"), QStringLiteral("line one\r\nline “two”")});

    ReadReport report;
    const MenuDefinition back = Read(ComposeMenuDefinition(menu, writer), LineBreak::CrLf, &report);
    QVERIFY(!report.tooManyButtons);
    QCOMPARE(back, With(menu, [](MenuDefinition &m) { m.bLeft = 8.466667; }));
}

void TestMenuFile::lineBreakInSingleLineText()
{
    MenuDefinition menu = WizardMenu();
    // A raw break in a caption or command would push the later lines down and shift their meaning.
    // Its characters are therefore removed when composing, not turned into marks: "Two", CR LF,
    // "lines" becomes "Twolines".
    menu.caption = QStringLiteral("Two\r\nlines");
    menu.buttons[0].command = QStringLiteral("a\nb.exe");

    const MenuDefinition back = Read(ComposeMenuDefinition(menu, Writer::SetupWizard));
    QCOMPARE(back, With(WizardMenu(), [](MenuDefinition &m) {
                 m.caption = QStringLiteral("Twolines");
                 m.buttons[0].command = QStringLiteral("ab.exe");
             }));
}

void TestMenuFile::binaryGarbage()
{
    // The fixed seed makes each run use the same bytes, so a failure can be repeated.
    QRandomGenerator random(1252);
    for (int round = 0; round < 20; ++round) {
        QByteArray bytes(64 * 1024, Qt::Uninitialized);
        for (char &byte : bytes) {
            // Plenty of line ends, so that the reader gets as far as the buttons.
            const quint32 value = random.bounded(300);
            // Of the 300 values, 0 to 255 are used as bytes and the other 44 become line ends,
            // half CR and half LF. About one byte in seven therefore ends a line.
            byte = value >= 256 ? (value % 2 ? '\n' : '\r') : char(value);
        }
        ReadReport report;
        const MenuDefinition menu = Read(bytes, LineBreak::CrLf, &report);
        QVERIFY(menu.buttons.size() <= MaxButtons);
        // The most a read may consume is 25 settings, five lines for each button, and one more
        // line to see whether another caption follows.
        QVERIFY(report.linesRead <= 25 + 5 * MaxButtons + 1);
        const QByteArray composed = ComposeMenuDefinition(menu, Writer::Programmer);
        // Garbage need not survive unchanged, so the raw bytes are not compared. Once composed,
        // however, the menu must read back and compose to the same bytes again.
        QCOMPARE(ComposeMenuDefinition(Read(composed), Writer::Programmer), composed);
    }
}

void TestMenuFile::longLineIsCut()
{
    const QByteArray megabyte(1 << 20, 'x');
    const MenuDefinition menu = Read(Joined(Replaced(EditorLines(), {{2, megabyte}})));
    QCOMPARE(menu.caption, QString(64 * 1024, u'x'));
    QCOMPARE(menu, With(EditorMenu(), [&](MenuDefinition &m) { m.caption = menu.caption; }));
}

void TestMenuFile::hugeStreams_data()
{
    QTest::addColumn<QByteArray>("pattern");
    QTest::addColumn<int>("linesRead");
    QTest::addColumn<bool>("readsAll");

    QTest::newRow("one line") << QByteArray("x") << 1 << true;
    QTest::newRow("one line with NULs") << QByteArray("\0\xb6", 2) << 1 << true;
    QTest::newRow("empty lines") << QByteArray("\n") << 26 << false;
    // Each line is a valid caption, so the list fills up: 25 + 20 * 5 = 125 lines, plus one that
    // reveals the surplus button.
    QTest::newRow("short lines") << QByteArray("A\r\n") << 126 << false;
}

void TestMenuFile::hugeStreams()
{
    QFETCH(QByteArray, pattern);
    QFETCH(int, linesRead);
    QFETCH(bool, readsAll);

    // 100 MiB, produced on the fly by the device. The bound on the header's size shows that an
    // endless line is not kept in full.
    const qint64 size = 100LL << 20;
    PatternDevice device(pattern, size);
    ReadReport report;
    const MenuDefinition menu = Read(device, LineBreak::CrLf, &report);
    QCOMPARE(report.linesRead, linesRead);
    QVERIFY(menu.header.size() <= 64 * 1024);
    // Past the lines it can use the reader stops; within one line it reads on to the line end.
    QVERIFY(readsAll ? device.served() == size : device.served() < (1 << 20));
}

void TestMenuFile::saveReplacesTheFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("lumorun.ini"));

    QVERIFY(SaveMenuDefinition(EditorMenu(), Writer::Programmer, path));
    // Saves over an existing file. The second menu has one button against three, so a remainder of
    // the longer old file would show up in the byte comparison.
    QVERIFY(SaveMenuDefinition(WizardMenu(), Writer::SetupWizard, path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), Fixture(QStringLiteral("wizard.ini")));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("lumorun.ini")});
}

void TestMenuFile::saveFailureKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("place");
    QTest::newRow("read-only folder") << "read-only";
    QTest::newRow("missing folder") << "missing";
    QTest::newRow("file in place of the folder") << "file";
}

void TestMenuFile::saveFailureKeepsTheOldFile()
{
    QFETCH(QString, place);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString existing = dir.filePath(QStringLiteral("lumorun.ini"));
    QVERIFY(SaveMenuDefinition(EditorMenu(), Writer::Programmer, existing));
    const QByteArray before = Fixture(QStringLiteral("editor.ini"));

    if (place == u"read-only") {
#ifdef Q_OS_LINUX
        // Declared after the temporary folder and inside this block, so the folder is writable
        // again before the final checks and before it is deleted.
        ReadOnlyFolder readOnly(dir.path());
        if (readOnly.acceptsNewFiles())
            QSKIP("this file system lets the test user write into any folder");
        // Taking write access from a folder does not stop an existing file in it from being
        // overwritten in place. The save can fail here only if it needs to create a new file
        // beside the old one.
        QVERIFY(!SaveMenuDefinition(WizardMenu(), Writer::SetupWizard, existing));
#else
        QSKIP("read-only folders are set up on Linux only");
#endif
    } else if (place == u"missing") {
        // The folder "no" does not exist, and saving must report failure rather than create it.
        QVERIFY(
            !SaveMenuDefinition(WizardMenu(), Writer::SetupWizard, dir.filePath(QStringLiteral("no/x.ini"))));
    } else {
        QVERIFY(!SaveMenuDefinition(WizardMenu(), Writer::SetupWizard, existing + QStringLiteral("/x.ini")));
    }

    QFile file(existing);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    // A failed save must also leave no extra file behind. This listing omits hidden files.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("lumorun.ini")});
}

// Creates a QCoreApplication but no GUI application, so these tests need no display.
QTEST_GUILESS_MAIN(TestMenuFile)
#include "test_menufile.moc"
