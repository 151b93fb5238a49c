#pragma once

#include <string>

namespace lumora::x11 {

// One running player per program directory and user: a flock()ed file in the runtime directory,
// the same lock the Qt player takes, so neither starts beside the other. The kernel drops it with
// the process, however that ends.
class SingleInstance {
  public:
    SingleInstance(const std::string &program, const std::string &nativeDirectory);
    ~SingleInstance();
    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;

    bool isFirst() const { return m_first; }

  private:
    int m_descriptor = -1;
    bool m_first = true;
};

} // namespace lumora::x11
