/*
 * Describes one small medium and two tables of DOS paths on it: where a path leads, and whether a
 * file is there. The tables' answers rest on the spelling in the two lists, so a name changed
 * there must change in the rows too.
 */
#include "support_dospaths.h"

namespace lumora::testing {

std::vector<std::string> DosPathMediumFiles()
{
    return {"AutoRun.INF", "Setup.EXE", "A", "Docs/Read Me.txt"};
}

std::vector<std::string> DosPathMediumFolders()
{
    return {"menu/sub", "Docs"};
}

std::vector<DosPathCase> DosPathCases()
{
    // Relative rows start in "menu": "..\setup.exe" steps up once and finds Setup.EXE, and further
    // ".." stay at the root. An empty result is the medium's root itself, unlike "-".
    return {
        {"other letter case", u"\\setup.exe", "Setup.EXE"},
        {"drive in front", u"D:\\SETUP.exe", "Setup.EXE"},
        {"lower-case drive, space in name", u"d:\\docs\\read me.TXT", "Docs/Read Me.txt"},
        {"forward slashes", u"D:/DOCS/Read Me.txt", "Docs/Read Me.txt"},
        {"doubled separators", u"D:\\\\Docs\\\\Read Me.txt", "Docs/Read Me.txt"},
        {"drive root", u"D:\\", ""},
        {"missing parts keep their spelling", u"D:\\docs\\Gone\\File.TXT", "Docs/Gone/File.TXT"},
        {"relative to the program directory", u"SUB", "menu/sub"},
        {"relative, up to the medium", u"..\\setup.exe", "Setup.EXE"},
        {"relative cannot climb above the root", u"..\\..\\..\\setup.exe", "Setup.EXE"},
        {"absolute cannot climb above the root", u"D:\\..\\..\\etc\\passwd", "etc/passwd"},
        {"dots inside", u"D:\\menu\\.\\sub\\..\\..\\Setup.exe", "Setup.EXE"},
        {"system drive", u"C:\\", "/"},
        {"system drive, other case", u"c:\\TMP", "/tmp"},
        {"system drive cannot climb either", u"C:\\..\\tmp", "/tmp"},
        {"another drive", u"E:\\setup.exe", "-"},
    };
}

std::vector<FileTestCase> FileTestCases()
{
    // A folder that is there still answers false.
    return {
        {"file, other case", u"D:\\menu\\..\\SETUP.EXE", true},
        {"one-letter name", u"\\a", true},
        {"directory", u"\\docs", false},
        {"missing", u"\\setup.ex", false},
        {"another drive", u"E:\\setup.exe", false},
    };
}

} // namespace lumora::testing
