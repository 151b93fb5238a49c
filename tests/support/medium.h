#pragma once

#include "core/menudefinition.h"
#include "platform/programlocation.h"

#include <QByteArray>
#include <QColor>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

namespace lumora::test {

// A medium in a temporary folder: autorun.inf at its root, the player's folder "menu" below it,
// drive D: in its DOS form.
class Medium {
  public:
    Medium();
    QString programDirectory() const;
    QString root() const { return m_dir.path(); }
    void writeMenu(const QString &name, const MenuDefinition &menu);
    void writeRaw(const QString &name, const QByteArray &bytes);
    void writeBitmap(const QString &name, QSize size, QColor colour = Qt::darkBlue);
    void copyData(const QString &relativeDataPath, const QString &name); // from tests/data
    ProgramLocation location() const;

  private:
    QTemporaryDir m_dir;
};

} // namespace lumora::test
