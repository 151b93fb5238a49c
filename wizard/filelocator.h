#pragma once

#include <QString>

namespace lumora::wizard {

// The three ways the command stage asks for a file: a file to open, a directory to open, or a
// menu file of the program directory (a sub-menu).
enum class LocatorKind { File, Directory, SubMenu };

struct LocatorRequest {
    LocatorKind kind = LocatorKind::File;
    QString caption;     // the dialog's window caption
    QString instruction; // the text above its lists
};

// What the user chose. `path` is the file list's directory in DOS form ("D:\install", "C:\"),
// `fileName` the name box's text; both are empty when the user cancelled.
struct LocatorAnswer {
    bool cancelled = true;
    QString path;
    QString fileName;
};

// The file locator the command stage opens to compose a command (a modal dialog in the program,
// a script in tests). Each call starts afresh.
class FileLocator {
  public:
    virtual ~FileLocator() = default;
    virtual LocatorAnswer locate(const LocatorRequest &request) = 0;
};

} // namespace lumora::wizard
