// Damaged and hostile media hold up: the window keeps reacting, reads what it needs and ends
// when asked. The sounds go through the real sound player on SDL's silent "dummy" device, which
// opens like any other.
#include "support_playerfixture.h"

#include "platform/soundsdl.h"
#include "view/animationdriver.h"
#include "view/menuview.h"
#include "view/minexitwidget.h"

#include <QFile>
#include <QPushButton>
#include <QtEndian>
#include <QtTest>

using namespace lumora;
using namespace lumora::test;

namespace {

QByteArray Le(quint32 value, int bytes)
{
    char buffer[4];
    qToLittleEndian(value, buffer);
    return QByteArray(buffer, bytes);
}

// A PCM header whose data chunk declares `dataBytes`; the samples that follow are the caller's.
QByteArray PcmHeader(quint32 rate, quint16 bits, quint16 channels, quint32 dataBytes)
{
    const quint16 align = quint16(channels * bits / 8);
    return "RIFF" + Le(36 + dataBytes, 4) + "WAVEfmt " + Le(16, 4) + Le(1, 2) + Le(channels, 2) +
           Le(rate, 4) + Le(rate * align, 4) + Le(align, 2) + Le(bits, 2) + "data" + Le(dataBytes, 4);
}

qint64 ResidentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return 0;
}

constexpr qint64 TwoGigabytes = qint64(2) << 30;

} // namespace

class HostileMediaTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { qputenv("SDL_AUDIODRIVER", "dummy"); }

    void holdsUp_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("gesture"); // "hover" two described buttons, or "exit" by the control
        QTest::newRow("over.wav of 2 GB, no header") << "huge over"
                                                     << "hover";
        QTest::newRow("over.wav of 2 GB behind a valid header") << "huge over with header"
                                                                << "hover";
        QTest::newRow("exit.wav at 1 Hz, 100 samples") << "1 Hz exit"
                                                       << "exit";
        QTest::newRow("exit.wav declaring 2 GB at 8 kHz") << "huge exit"
                                                          << "exit";
        QTest::newRow("buttons of 32767 x 32767 pixels") << "huge buttons"
                                                         << "hover";
    }
    void holdsUp()
    {
        QFETCH(QString, damage);
        QFETCH(QString, gesture);
        Medium medium;
        medium.writeBitmap(QStringLiteral("back.bmp"), QSize(640, 480));
        MenuDefinition menu = SampleMenu(2);
        if (damage == "huge buttons") {
            menu.buttonWide = menu.buttonHigh = 32767;
        }
        medium.writeMenu(QStringLiteral("lumorun.ini"), menu);
        const QString directory = medium.programDirectory() + QLatin1Char('/');
        if (damage == "huge over") {
            QFile file(directory + "over.wav");
            QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(TwoGigabytes));
        }
        if (damage == "huge over with header" || damage == "huge exit") {
            QFile file(directory + (damage == "huge exit" ? "exit.wav" : "over.wav"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(damage == "huge exit" ? PcmHeader(8000, 8, 1, 0xfffffff0u)
                                             : PcmHeader(44100, 16, 2, 0xfffffff0u));
            QVERIFY(file.resize(TwoGigabytes));
        }
        if (damage == "1 Hz exit")
            medium.writeRaw(QStringLiteral("exit.wav"), PcmHeader(1, 8, 1, 100) + QByteArray(100, '\x80'));

        RecordingMessages messages;
        RecordingShell shell;
        RecordingStacking stacking;
        SdlSoundPlayer sound;
        Player player(
            {medium.location(), &messages, &shell, &sound, &stacking, 15, QSize(1024 * 15, 768 * 15)});
        QVERIFY(player.start(QString()));
        player.finishAnimation();
        MenuView *view = player.window();
        const qint64 residentBefore = ResidentKilobytes();
        QElapsedTimer clock;
        clock.start();
        if (gesture == "hover") {
            // Onto one button and on to the next, where the window shows it: the second sound
            // waits for the first to have been set going.
            const int last = damage == "huge buttons" ? 0 : 1;
            for (int i = 0; i <= last; ++i) {
                QTest::mouseMove(view->button(i), QPoint(5, 5));
                QCoreApplication::processEvents();
            }
            view->grab(); // every pixel of the window painted once more
            QCOMPARE(view->textAreaText(), QStringLiteral("About button %1").arg(last));
        } else {
            QTest::mousePress(view->minExit(), Qt::LeftButton, {}, QPoint(25, 5));
            QTest::mouseRelease(view->minExit(), Qt::LeftButton, {}, QPoint(25, 5));
            QVERIFY(player.hasEnded());
        }
        // A person notices a second; the faults took from seconds to minutes. The bound on a
        // waiting sound is ten seconds: a 2 GB one at 8 kHz plays no longer.
        const qint64 limitMs = damage == "huge exit" ? 11000 : 1500;
        QVERIFY2(clock.elapsed() < limitMs, qPrintable(QString::number(clock.elapsed())));
        QVERIFY2(ResidentKilobytes() - residentBefore < 64 * 1024,
                 qPrintable(QString::number(ResidentKilobytes() - residentBefore)));
        QVERIFY(messages.shown.isEmpty());
    }
};

QTEST_MAIN(HostileMediaTest)
#include "test_hostilemedia.moc"
