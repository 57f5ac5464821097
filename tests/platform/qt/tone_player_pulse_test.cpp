/*
 * Points PULSE_SERVER at a socket that does not exist, then checks that creating a
 * PulseTonePlayer, beeping five times and destroying it all finish within five seconds.
 */
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QTemporaryDir>

#include "platform/qt/tone_player_pulse.h"

using namespace lumo;

TEST(PulseTonePlayer, WithoutASoundServerItIsSilentAndQuick)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    qputenv("PULSE_SERVER", ("unix:" + dir.filePath(QStringLiteral("no-server"))).toUtf8());

    QDeadlineTimer deadline(5000);
    {
        PulseTonePlayer player;
        for (int i = 0; i < 5; ++i)
            player.beep(400, 100);
    }
    EXPECT_FALSE(deadline.hasExpired());
}
