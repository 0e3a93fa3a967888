// The transfer's helper process: a helper that is missing, misbehaves or hangs, and
// abandoning a running helper (against a local FTP server that never answers).

#include "update/FtpTransfer.h"
#include "support/FtpTestServer.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;
using qb::FtpTransfer;
using qb::test::FtpTestServer;

namespace {

const QString fetchHelper = QStringLiteral(QB_FETCH_HELPER);
// Limits no test waits for: a report that comes only from them fails the test.
const FtpTransfer::Limits longLimits{60'000ms, 120'000ms};

// The process ids of this process's children running `program`.
QList<qint64> childrenRunning(const QString& program)
{
    const QString target = QFileInfo(program).canonicalFilePath();
    QList<qint64> children;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid ...": the name may hold blanks.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields[1].toLongLong() == getpid() &&
            QFileInfo(QStringLiteral("/proc/%1/exe").arg(entry)).symLinkTarget() == target)
            children << entry.toLongLong();
    }
    return children;
}

} // namespace

class FtpTransferTest : public QObject
{
    Q_OBJECT

private slots:
    void helperMisbehaves_data();
    void helperMisbehaves();
    void abandonedHelperEndsAndNeverSawThePasswordOnItsCommandLine();
};

void FtpTransferTest::helperMisbehaves_data()
{
    QTest::addColumn<QByteArray>("script"); // empty: no helper at all
    QTest::addColumn<int>("totalMs");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QByteArray>("data");

    QTest::newRow("missing") << QByteArray() << 120'000 << false << QByteArray();
    QTest::newRow("writes more than asked")
        << QByteArray("#!/bin/sh\ncat >/dev/null\nprintf 0123456789abcdef\n") << 120'000 << true
        << QByteArray("0123456789");
    QTest::newRow("never ends") << QByteArray("#!/bin/sh\nexec sleep 600\n") << 100 << false
                                << QByteArray();
}

// Whatever the helper does, the transfer reports, keeps no more than asked for, and a
// helper that cannot start is reported without waiting for the limits.
void FtpTransferTest::helperMisbehaves()
{
    QFETCH(QByteArray, script);
    QFETCH(int, totalMs);
    QFETCH(bool, ok);
    QFETCH(QByteArray, data);

    QTemporaryDir folder;
    QFile helper(folder.filePath(QStringLiteral("quillaband-fetch")));
    if (!script.isEmpty()) {
        QVERIFY(helper.open(QIODevice::WriteOnly));
        helper.write(script);
        helper.close();
        QVERIFY(helper.setPermissions(helper.permissions() | QFile::ExeOwner));
    }

    FtpTransfer transfer(helper.fileName());
    QSignalSpy finished(&transfer, &FtpTransfer::finished);
    transfer.start(QStringLiteral("ftp://user:secret@127.0.0.1:1/file"),
                   {std::chrono::milliseconds(totalMs / 2), std::chrono::milliseconds(totalMs)},
                   10);
    QVERIFY(transfer.running());
    QVERIFY(finished.wait(20'000));
    QCOMPARE(finished.first().at(0).toBool(), ok);
    QCOMPARE(finished.first().at(1).toByteArray(), data);
    QVERIFY(!transfer.running());
}

// The URL holds the password: it must not be on the helper's command line, which every
// user can read. Destroying the transfer kills the helper at once, reports nothing and
// leaves no process behind, not even a defunct one.
void FtpTransferTest::abandonedHelperEndsAndNeverSawThePasswordOnItsCommandLine()
{
    FtpTestServer ftp({qb::test::updatePassword, 0, true});
    QVERIFY(ftp.started());
    auto transfer = std::make_unique<FtpTransfer>(fetchHelper);
    QObject receiver;
    bool reported = false;
    connect(transfer.get(), &FtpTransfer::finished, &receiver, [&reported] { reported = true; });
    transfer->start(ftp.address(), longLimits, 64);
    QTRY_COMPARE_WITH_TIMEOUT(ftp.connections(), 1, 20'000);

    const QList<qint64> helpers = childrenRunning(fetchHelper);
    QCOMPARE(helpers.size(), 1);
    const QString process = QStringLiteral("/proc/%1").arg(helpers.first());
    QFile commandLine(process + QStringLiteral("/cmdline"));
    QVERIFY(commandLine.open(QIODevice::ReadOnly));
    const QByteArray arguments = commandLine.readAll();
    QVERIFY(arguments.startsWith(fetchHelper.toUtf8()));
    QVERIFY(!arguments.contains(qb::test::updatePassword.toUtf8()));

    transfer.reset();
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(process), 20'000);
    QVERIFY(!reported);
}

QTEST_GUILESS_MAIN(FtpTransferTest)
#include "FtpTransferTest.moc"
