// SPDX-License-Identifier: LGPL-2.1-or-later
#include "helper.h"

#include <QQuickStyle>

Helper::Helper(QObject *parent)
    : QObject(parent)
    // The style is chosen once, before the first control is created.
    , m_styleName(QQuickStyle::name())
{
}

/*!
    \property Helper::styleName
    \brief The name of the Qt Quick Controls style the application uses.
*/
QString Helper::styleName() const
{
    return m_styleName;
}
