# SPDX-License-Identifier: LGPL-2.1-or-later
# The QML-file types of org.vexal.plicora, in the order of its qmldir.
set(PLICORA_QML_FILES
)
