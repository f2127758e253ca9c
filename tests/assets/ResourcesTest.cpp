// SPDX-License-Identifier: MIT
#include "assets/Resources.h"

#include "assets/AssetError.h"

#include <QFile>
#include <gtest/gtest.h>

TEST(Resources, EveryResourceTheProgramAsksForIsEmbedded) {
    QStringList missing;
    for (const QString& name : resourceNames()) {
        if (!QFile::exists(resourcePath(name)))
            missing << name;
    }
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(soundNames().size(), 63);
}

TEST(Resources, NamesMatchWithoutRegardToCase) {
    EXPECT_EQ(resourcePath(QStringLiteral("KT6763")), QStringLiteral(":/data/kt6763"));
    EXPECT_EQ(resourcePath(QStringLiteral("zh")), QStringLiteral(":/sounds/ZH"));
    EXPECT_EQ(resourcePath(QStringLiteral("pingyinok")), resourcePath(QStringLiteral("ywsx")));
    EXPECT_EQ(resourcePath(QStringLiteral("ü")), QString());
}

TEST(Resources, SoundsAreCompleteWaveFiles) {
    for (const QString& name : soundNames()) {
        const QByteArray wave = readResource(name);
        ASSERT_GE(wave.size(), 44) << name.toStdString();
        EXPECT_TRUE(wave.startsWith("RIFF") && wave.mid(8, 4) == "WAVE") << name.toStdString();
    }
}

TEST(Resources, AnUnknownNameFailsLoudly) {
    EXPECT_THROW(readResource(QStringLiteral("nothing")), AssetError);
}
