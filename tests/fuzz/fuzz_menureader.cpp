// Feeds arbitrary bytes to the menu reader, then checks that what it read survives writing and
// reading again unchanged. Needs no QCoreApplication: reading and composing are plain code.

#include "model/menureader.h"
#include "model/menuwriter.h"

#include <QBuffer>

#include <cstdint>
#include <cstdlib>

using namespace lumora;

namespace {

MenuDefinition ReadBytes(QByteArray bytes, LineBreak lineBreak, ReadReport &report)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    MenuDefinition menu;
    report = ReadMenuDefinition(buffer, menu, lineBreak);
    return menu;
}

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const LineBreak lineBreak = size % 2 ? LineBreak::Cr : LineBreak::CrLf;

    ReadReport report;
    const MenuDefinition first = ReadBytes(input, lineBreak, report);
    Require(first.buttons.size() <= MaxButtons);
    Require(report.linesRead <= 25 + 5 * MaxButtons + 1);

    const QByteArray composed = ComposeMenuDefinition(first, Writer::Programmer);
    const MenuDefinition second = ReadBytes(composed, LineBreak::CrLf, report);
    Require(!report.tooManyButtons);
    Require(second.buttons.size() == first.buttons.size());
    Require(IsAcceptedHeader(second.header));
    Require(ComposeMenuDefinition(second, Writer::Programmer) == composed);
    return 0;
}
