// SPDX-License-Identifier: MIT
#include "tests/support/ScopedSeams.h"

#include <gtest/gtest.h>

TEST(Seams, ScriptedDialogsReplaceTheRealOnesAndAreRemovedAfterwards) {
    {
        ScopedSeams seams;
        seams.dialogs.answers.push_back(Dialogs::Answer::Cancel);
        EXPECT_EQ(dialogs().question(nullptr, QStringLiteral("q")), Dialogs::Answer::Cancel);
        dialogs().message(nullptr, QStringLiteral("m"));
        soundOutput().play(QStringLiteral("A"));
        EXPECT_EQ(seams.dialogs.messages, QStringList{QStringLiteral("m")});
        EXPECT_EQ(seams.sound.played, QStringList{QStringLiteral("A")});
    }
    EXPECT_EQ(dynamic_cast<ScriptedDialogs*>(&dialogs()), nullptr);
}
