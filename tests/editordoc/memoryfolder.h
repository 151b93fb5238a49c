/*
 * Provides an in-memory ProgramFolder for tests, and helpers that compose the bytes of a menu file
 * from its lines. A test fills the folder with put() and putPicture(), and the code under test
 * reads it back through the ProgramFolder interface. For a menu file, the lines of SettingLines()
 * come first, Record() lines are appended for the buttons, and MenuBytes() turns the whole into
 * the string that put() takes.
 */
#pragma once

#include "core/programfolder.h"
#include "platform/directorylisting.h"

#include <QByteArray>
#include <QStringList>

#include <map>

namespace lumora::test {

// A program directory in memory: files by name, and the pixel size of the ones that decode as
// pictures. Counts the pictures loaded.
class MemoryFolder : public ProgramFolder {
  public:
    std::map<std::u16string, std::string> files;
    // Decides on its own what decodes: a name found only in `files` exists and can be read, but
    // does not load as a picture.
    std::map<std::u16string, Size> pictures;
    int loads = 0;

    void put(const std::u16string &name, const std::string &bytes) { files[name] = bytes; }
    void putPicture(const std::u16string &name, Size pixels)
    {
        // The bytes just make the name exist, list and read; the size comes from `pictures` and is
        // never decoded from them.
        files[name] = "BM";
        pictures[name] = pixels;
    }

    std::vector<std::u16string> list(const std::u16string &pattern) const override
    {
        QStringList names;
        for (const auto &file : files)
            names.append(QString::fromStdU16String(file.first));
        std::vector<std::u16string> matches;
        // The pattern is matched by the platform code's own function, while exists(), read() and
        // loadPicture() look for the exact spelling, letter case included.
        for (const QString &name : MatchingNames(names, QString::fromStdU16String(pattern)))
            matches.push_back(name.toStdU16String());
        return matches;
    }
    bool exists(const std::u16string &name) const override { return files.count(name) != 0; }
    std::optional<std::string> read(const std::u16string &name) const override
    {
        const auto found = files.find(name);
        return found == files.end() ? std::nullopt : std::optional<std::string>(found->second);
    }
    std::optional<Size> loadPicture(const std::u16string &name) override
    {
        const auto found = pictures.find(name);
        if (found == pictures.end())
            return std::nullopt;
        // Reached only for a known picture, so failed attempts are not counted; a test can tell
        // from the count whether a picture was loaded again.
        ++loads;
        return found->second;
    }
};

// A menu file's bytes from its lines, each followed by CR LF.
inline std::string MenuBytes(const QStringList &lines)
{
    // The last line gets its CR LF too: "a" and "b" give 6 bytes. Latin-1 makes one byte of each
    // character, the ¶ of the sample text included.
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toLatin1() + "\r\n";
    return bytes.toStdString();
}

// Lines 1 to 25 of a menu; button records are appended by the tests.
inline QStringList SettingLines()
{
    return {"Lumora Programmer Menu Definition File. Version: 4.0.0",
            "Main Menu",
            "back.bmp",
            "2",
            "10",
            "120",
            "30",
            "8.466667",
            "9.75",
            "1",
            "610",
            "4",
            "Welcome¶Have fun",
            "8.25",
            "True",
            "False",
            "True",
            "255",
            "128",
            "0",
            "200",
            "60",
            "620",
            "400",
            "13"};
}

inline QStringList Record(const QString &caption, const QString &command = QString(),
                          const QString &exitFlag = "0", const QString &argument = QString(),
                          const QString &description = QString())
{
    // The order is that of the fields in a MenuButton, with the exit flag third, between command
    // and argument.
    return {caption, command, exitFlag, argument, description};
}

inline std::u16string U(const QString &text)
{
    return text.toStdU16String();
}

} // namespace lumora::test
