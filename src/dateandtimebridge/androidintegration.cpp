// SPDX-License-Identifier: LGPL-2.1-or-later
#include "androidintegration.h"

using namespace PlicoraAddonsDateAndTime;

AndroidIntegration::AndroidIntegration() = default;

AndroidIntegration &AndroidIntegration::instance()
{
    static AndroidIntegration integration;
    return integration;
}
