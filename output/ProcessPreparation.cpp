// SPDX-License-Identifier: MIT
#include "output/ProcessPreparation.h"

#include "output/PixelMemory.h"
#include "output/TempPicFolder.h"
#include "output/WholeFileWrite.h"
#include "output/WorkInFlight.h"

#include <QFileInfo>
#include <QSettings>
#include <QtGlobal>
#include <unistd.h>

namespace {

bool namesAFolder(const char* variable) {
    const QString value = qEnvironmentVariable(variable);
    return !value.isEmpty() && QFileInfo(value).isDir();
}

} // namespace

void keepQtSettingsIn(const QString& folder) {
    // /dev/null is no folder: QSettings can neither make nor write a file there.
    const QString place = folder.isEmpty() ? QStringLiteral("/dev/null") : folder;
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, place);
}

void prepareProcess() {
    removeTemporaryFilesOnSignals();
    applyThreadCountSetting();
    returnLargeAllocationsToTheSystem();
    // Qt reads a temporary folder that does not exist as the root folder and
    // would make its runtime folder there ("/runtime-root").
    if (qEnvironmentVariableIsSet("TMPDIR") && !namesAFolder("TMPDIR"))
        qunsetenv("TMPDIR");
    // The program's own private folder in the temporary folder stands in for
    // a missing runtime folder, rather than one Qt makes beside it.
    const TempPicFolder own = makeTempPicFolder(
        {{tempPicPlaces().front().root, QStringLiteral("momiao-%1").arg(::getuid())}});
    if (!namesAFolder("XDG_RUNTIME_DIR") && !own.path.isEmpty())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(own.path.chopped(1)));
    keepQtSettingsIn(own.path);
}
