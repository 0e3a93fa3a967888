// The updater's decisions without a network: the exchange files, the package's address,
// name and checks, the install command, where the band lies.

#include "update/UpdatePackage.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qb {
namespace {

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

TEST(UpdateOrder, ReadFromTheExchangeFiles)
{
    struct Case
    {
        const char* name;
        std::optional<QByteArray> version;
        std::optional<QByteArray> language;
        int expectedVersion;
        qint16 expectedSprache;
    };
    const Case cases[] = {
        {"as the band writes them", "301\r\n", "1\r\n", 301, 1},
        {"German", "1205\n", "2\n", 1205, 2},
        {"no files", std::nullopt, std::nullopt, 0, 2},
        {"garbled version", "3.01\r\n", "1\r\n", 0, 1},
        {"negative version", "-5\r\n", "1\r\n", 0, 1},
        {"unknown language", "301\r\n", "7\r\n", 301, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        if (c.version)
            writeFile(folder.filePath(QStringLiteral("updver.txt")), *c.version);
        if (c.language)
            writeFile(folder.filePath(QStringLiteral("updinfo.txt")), *c.language);
        const UpdateOrder order = readUpdateOrder(QDir(folder.path()));
        EXPECT_EQ(order.version, c.expectedVersion);
        EXPECT_EQ(order.Sprache, c.expectedSprache);
    }
}

TEST(UpdatePackage, NameAndAddressBesideTheVersionFile)
{
    EXPECT_EQ(packageFileName(301), QStringLiteral("quillaband_3.01_amd64.deb"));
    EXPECT_EQ(packageFileName(1205), QStringLiteral("quillaband_12.05_amd64.deb"));
    const QString name = QStringLiteral("p.deb");
    struct Case
    {
        const char* versionFile;
        const char* expected;
    };
    const Case cases[] = {
        {"ftp://u:p@host/org/quillaband/cgi-bin/serverversion.txt",
         "ftp://u:p@host/org/quillaband/cgi-bin/p.deb"},
        {"ftp://u:p%2Fx@127.0.0.1:2121/serverversion.txt", "ftp://u:p%2Fx@127.0.0.1:2121/p.deb"},
        {"ftp://u:p@host", ""},
        {"http://host/serverversion.txt", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.versionFile);
        EXPECT_EQ(siblingAddress(QString::fromLatin1(c.versionFile), name),
                  QString::fromLatin1(c.expected));
    }
}

TEST(UpdatePackage, ChecksumFileGivesTheFirstWord)
{
    const QByteArray hex(64, 'a');
    struct Case
    {
        const char* name;
        QByteArray file;
        std::optional<QByteArray> expected;
    };
    const Case cases[] = {
        {"as sha256sum writes it", hex + "  quillaband_3.01_amd64.deb\n", hex},
        {"upper case", QByteArray(64, 'A') + "\n", hex},
        {"alone, leading blank", " " + hex, hex},
        {"one digit short", QByteArray(63, 'a') + "  file\n", std::nullopt},
        {"not hex", QByteArray(63, 'a') + "g  file\n", std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(expectedChecksum(c.file), c.expected);
    }
}

TEST(UpdatePackage, FieldsMustNameQuillabandAtTheOfferedVersion)
{
    struct Case
    {
        QByteArray fields;
        PackageCheck expected;
    };
    const Case cases[] = {
        {"Package: quillaband\nVersion: 3.01\n", PackageCheck::Fits},
        {"Package: quillaband\nVersion: 3.01-2\n", PackageCheck::Fits},
        {"Package: quillaband-extra\nVersion: 3.01\n", PackageCheck::OtherPackage},
        {"Version: 3.01\n", PackageCheck::OtherPackage},
        {"Package: quillaband\nVersion: 3.02\n", PackageCheck::OtherVersion},
        {"Package: quillaband\nVersion: 3.011\n", PackageCheck::OtherVersion},
        {"Package: quillaband\n", PackageCheck::OtherVersion},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields.constData());
        EXPECT_EQ(checkPackageFields(c.fields, 301), c.expected);
    }
}

TEST(UpdatePackage, InstallCommandGetsTheAbsolutePath)
{
    EXPECT_EQ(
        installCommand(QStringLiteral("pkexec apt-get install -y"),
                       QStringLiteral("/tmp/x/quillaband_3.01_amd64.deb")),
        (QStringList{"pkexec", "apt-get", "install", "-y", "/tmp/x/quillaband_3.01_amd64.deb"}));
    EXPECT_EQ(installCommand(QStringLiteral("\"/opt/my tools/rec\" --to \"a b\""),
                             QStringLiteral("/p.deb")),
              (QStringList{"/opt/my tools/rec", "--to", "a b", "/p.deb"}));
    EXPECT_TRUE(installCommand(QStringLiteral("  "), QStringLiteral("/p.deb")).isEmpty());
}

TEST(UpdatePackage, BandBesideInBuildTreeElseInBin)
{
    QTemporaryDir tree;
    writeFile(tree.filePath(QStringLiteral("org.kvl")), "");
    EXPECT_EQ(bandProgram(tree.path()), tree.filePath(QStringLiteral("quillaband")));
    EXPECT_EQ(bandProgram(QStringLiteral("/usr/libexec/quillaband")),
              QStringLiteral("/usr/bin/quillaband"));
}

} // namespace
} // namespace qb
