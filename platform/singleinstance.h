#pragma once

#include <QString>

namespace lumora {

// One running copy per program and program directory. The lock is the kernel's, on a file of the
// runtime directory: it goes with the process however that ends, and a crash leaves nothing stale.
class SingleInstance {
  public:
    SingleInstance(const QString &programName, const QString &programDirectory);
    ~SingleInstance();
    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;
    bool isFirst() const { return m_first; }

  private:
    int m_descriptor = -1;
    bool m_first = false;
};

} // namespace lumora
