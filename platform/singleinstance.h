#pragma once

#include <QString>
#include <memory>

class QLockFile;

namespace lumora {

// One running copy per program and program directory. The lock goes with the process.
class SingleInstance {
public:
    SingleInstance(const QString &programName, const QString &programDirectory);
    ~SingleInstance();
    bool isFirst() const { return m_first; }

private:
    std::unique_ptr<QLockFile> m_lock;
    bool m_first = false;
};

} // namespace lumora
