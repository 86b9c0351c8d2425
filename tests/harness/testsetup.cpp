// SPDX-License-Identifier: LGPL-2.1-or-later
#include "testsetup.h"

#include <localizer.h>

#include <QQmlEngine>

using namespace Qt::StringLiterals;

// Call it before loading any QML, whose imports are looked up along this path.
void PlicoraTest::prepareEngine(QQmlEngine *engine)
{
    engine->addImportPath(QStringLiteral(PLICORA_QML_DIR));
    Localizer::install(engine);
}
