#pragma once

#include <string>

namespace lumora::win32 {

// One running player per program directory: a named mutex of the session, which the system
// releases when the process ends, however it ends.
class SingleInstance {
  public:
    SingleInstance(const std::u16string &program, const std::u16string &directory);
    ~SingleInstance();
    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;

    bool isFirst() const { return m_first; }

  private:
    void *m_mutex = nullptr;
    bool m_first = true;
};

// "Local\lumorun-" and a hash of the directory, letter case ignored: a mutex name cannot hold a
// backslash, and D:\Menu and d:\menu are one folder.
std::u16string InstanceName(const std::u16string &program, const std::u16string &directory);

} // namespace lumora::win32
