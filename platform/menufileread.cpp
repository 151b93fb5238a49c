/*
 * Feeds the device from its current position to the gatherer in pieces of 64 KiB; a read error
 * ends the loop like the end of the data, and the bytes gathered so far are returned.
 */
#include "platform/menufileread.h"

#include "core/menufilegatherer.h"

#include <QIODevice>

#include <string>

namespace lumora {

std::string ReadMenuFileBytes(QIODevice &device)
{
    MenuFileGatherer gatherer;
    std::string chunk(std::size_t(64) * 1024, '\0');
    while (gatherer.wantsMore()) {
        const qint64 got = device.read(chunk.data(), qint64(chunk.size()));
        if (got <= 0)
            break;
        gatherer.add(std::string_view(chunk.data(), std::size_t(got)));
    }
    return gatherer.takeBytes();
}

} // namespace lumora
