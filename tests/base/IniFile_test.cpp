/*
 * Tests IniFile against files written into a temporary folder. Section and key names match without
 * regard to case, and values keep their inner characters. Saving keeps untouched lines and either
 * replaces or appends.
 */
#include "base/IniFile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

QString writeFile(const QTemporaryDir& dir, const QByteArray& text)
{
    const QString path = dir.filePath("site.ini");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text);
    return path;
}

TEST(IniFileTest, ValuesAreTakenAsTheyStand)
{
    QTemporaryDir dir;
    IniFile ini;
    // The text uses CRLF line ends. A line starting with a semicolon is a comment, so the
    // commented Host further down does not override the real one.
    ASSERT_TRUE(ini.load(writeFile(dir, "\xEF\xBB\xBF; site settings\r\n[COMMON]\r\nHost = db1,1433 \r\n"
                                        "Pswd=p;w,d \"x\"\r\nUser=\"sa\"\r\n; Host=commented\r\n"
                                        "[Local]\r\nHost=\\\\srv\\inst\r\nDBName=\r\n")));
    // Blanks around a value are trimmed, so 'db1,1433 ' comes back without its trailing space,
    // while the comma inside the value stays.
    EXPECT_EQ(ini.value("common", "HOST"), "db1,1433");
    EXPECT_EQ(ini.value("COMMON", "Pswd"), "p;w,d \"x\"");
    EXPECT_EQ(ini.value("COMMON", "User"), "sa") << "one pair of enclosing quotes is removed";
    EXPECT_EQ(ini.value("local", "host"), "\\\\srv\\inst");
    EXPECT_EQ(ini.value("Local", "DBName"), "");
    // A missing key and a missing section both give an empty string, the same as a key with an
    // empty value.
    EXPECT_EQ(ini.value("Local", "Missing"), "");
    EXPECT_EQ(ini.value("Nowhere", "Host"), "");
    EXPECT_FALSE(ini.load(dir.filePath("missing.ini")));
}

TEST(IniFileTest, KeysAreLookedUpInTheirOwnSectionOnly)
{
    QTemporaryDir dir;
    IniFile ini;
    ASSERT_TRUE(ini.load(
        writeFile(dir, "[COMMON]\r\nHost=db1\r\n[Local]\r\nUser=till\r\nPswd=tillpw\r\n")));
    // COMMON has no User key, and the lookup never falls through to Local's User.
    EXPECT_EQ(ini.value("COMMON", "User"), "") << "never the next section's";
    EXPECT_EQ(ini.value("COMMON", "Pswd"), "");
    EXPECT_EQ(ini.value("Local", "User"), "till");
}

TEST(IniFileTest, WritingReplacesOrAddsAndKeepsTheRest)
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, "[orvVIP]\nA=1\n\n[Other]\nB=2\n");
    IniFile ini;
    ASSERT_TRUE(ini.load(path));
    ini.setValue("ORVVIP", "a", "x;y,z");
    ini.setValue("orvVIP", "C", "3");
    ini.setValue("New", "D", "4");
    ASSERT_TRUE(ini.save(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Save writes CRLF even though the input used LF. It keeps the [orvVIP] header spelling and
    // the blank line between sections, and rewrites key A under the new spelling a. C is appended
    // at the end of its section, and the new section goes at the end of the file.
    EXPECT_EQ(file.readAll(), "[orvVIP]\r\na=x;y,z\r\nC=3\r\n\r\n[Other]\r\nB=2\r\n\r\n[New]\r\nD=4\r\n");
}

}  // namespace
