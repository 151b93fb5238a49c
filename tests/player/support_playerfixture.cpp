/*
 * Implements the recording sound player and the wiring of the rig; play() logs a sound before it
 * runs the hook, so the hook already finds that sound in the list.
 */
#include "support_playerfixture.h"

#include <QFileInfo>

namespace lumora::test {

void RecordingSound::play(const QString &nativePath, bool wait)
{
    played.append({QFileInfo(nativePath).fileName(), wait});
    if (whilePlaying)
        whilePlaying(played.last().name);
}

QStringList RecordingSound::names() const
{
    QStringList list;
    for (const Played &p : played)
        list.append(p.name);
    return list;
}

PlayerRig::PlayerRig(const ProgramLocation &location)
{
    player = std::make_unique<Player>(
        PlayerServices{location, &messages, &shell, &sound, &stacking, 15, QSize(1024 * 15, 768 * 15)});
}

} // namespace lumora::test
