#pragma once
// A temporary home for one test: the three platform locations inside a QTemporaryDir, wired into a
// FakePlatform, and an AppContext over it. Nothing touches the real home folder.

#include "core/DataFolders.h"
#include "tests/support/FakePlatform.h"
#include "ui/AppContext.h"

#include <QDir>
#include <QTemporaryDir>

namespace varnix::test {

struct TestHome {
    QTemporaryDir dir;
    FakePlatform platform;
    AppContext context{platform};

    TestHome() {
        platform.appDataFolder = dir.filePath(QStringLiteral("appdata"));
        platform.documentsFolderPath = dir.filePath(QStringLiteral("documents"));
        platform.programsFolderPath = dir.filePath(QStringLiteral("programs"));
    }

    // Builds the folder record and creates the per-user folders.
    void initFolders() { InitDataFolders(context.folders, platform); }

    QString path(const QString &relative) const { return dir.filePath(relative); }
};

} // namespace varnix::test
