// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

class QQmlEngine;

namespace PlicoraTest
{
// Prepares a QML engine of a test as an application would prepare its own:
// the build tree's modules on the import path and the translation functions
// installed.
void prepareEngine(QQmlEngine *engine);
}
