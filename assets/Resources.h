// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The program's embedded resources, asked for by their own names ("kt6763",
// "zqjall", "PingYinOK", "ZH", ...). Names match without regard to case.

// The Qt resource path of a name, or an empty string for an unknown name.
QString resourcePath(const QString& name);

// The bytes of a resource; throws AssetError when it is unknown or missing.
// Resources stored uncompressed are not copied: the bytes stay in the
// program's image for as long as it runs.
QByteArray readResource(const QString& name);

// Every name the program asks for.
QStringList resourceNames();

// The 63 pinyin sounds, by the capitalised pinyin they pronounce.
const QStringList& soundNames();
