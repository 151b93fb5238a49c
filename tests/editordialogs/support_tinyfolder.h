#pragma once

#include <QString>

namespace lumora::test {

// A folder that refuses writes: a read-only tmpfs when the test may mount (root), else a folder
// without write permission (which root would ignore). `ready()` tells whether either worked.
class WriteProtectedFolder {
  public:
    // `seed` is written into the folder as lumorun.ini before it is protected.
    explicit WriteProtectedFolder(const QString &path, const QByteArray &seed);
    ~WriteProtectedFolder();
    bool ready() const { return m_ready; }

  private:
    QString m_path;
    bool m_mounted = false;
    bool m_ready = false;
};

// A tmpfs of `bytes` bytes, to fill up; needs root. `ready()` false otherwise.
class TinyFolder {
  public:
    TinyFolder(const QString &path, int bytes);
    ~TinyFolder();
    bool ready() const { return m_ready; }

  private:
    QString m_path;
    bool m_ready = false;
};

} // namespace lumora::test
