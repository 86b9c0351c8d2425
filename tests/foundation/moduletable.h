// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What the library promises about each of its QML modules: the lines its
// qmldir must hold and the QML-file types it offers, in qmldir order.
struct ModuleDescription {
    // Several names derive from this one string: the module line, the qmldir's folder, the plugin
    // name and the classname line. Its ending also selects special cases, ".statefulapp" in
    // typeInfo() and ".labs.components" in the source lookup of tst_qmldir.
    QString uri;
    // Goes unchanged into the linktarget line and closes the plugin name; the typeinfo line takes
    // it too, except where typeInfo() shortens it.
    QString linkTarget;
    // tst_qmldir does not read this field: it expects the classname line to be underscored() plus
    // "Plugin", so the form card module has FormCardPlugin here but
    // org_vexal_plicoraaddons_formcardPlugin there.
    QString pluginClass; // the class that the plugin's metadata names
    // Stands between name and file in each type line, as in "FormCard 1.0 FormCard.qml".
    QString typeVersion; // version of the module's QML-file types
    QStringList depends;
    // The registered name is the part after the last slash, while the file keeps the folder:
    // "private/SpinButton" becomes "SpinButton 1.0 private/SpinButton.qml". tst_qmldir expects a
    // line only for entries whose source file exists.
    QStringList types; // "Name" or "private/Name", in qmldir order
    // Complete qmldir lines, compared verbatim after the last type line.
    QStringList internalLines;
    // Joined with slashes on both sides, so it carries none at its start or end.
    QString sourceDir; // relative to the source tree

    // Serves both as the folder below the QML directory and as the resource path of the prefer
    // line; callers add the closing slash.
    QString uriPath() const
    {
        // replace() changes the string in place, so it works on a copy and leaves uri intact.
        return QString(uri).replace(u'.', u'/');
    }
    QString underscored() const
    {
        return QString(uri).replace(u'.', u'_');
    }
    // "PlicoraAddonsStatefulAppplugin" loses its last 6 characters, the length of "plugin", and
    // gives "PlicoraAddonsStatefulApp.qmltypes". The private and labs modules below it end
    // differently and keep the full name, as in "statefulappprivateplugin.qmltypes".
    QString typeInfo() const
    {
        // The stateful-app module is backed by a library, whose name the type file takes.
        return (linkTarget.endsWith(QStringLiteral("plugin")) && uri.endsWith(QStringLiteral(".statefulapp"))
                    ? linkTarget.chopped(6)
                    : linkTarget)
            + QStringLiteral(".qmltypes");
    }
    // For the form card module this gives "qml_org_vexal_plicoraaddons_formcard_formcardplugin".
    // The link target stays whole here, even for the module that typeInfo() shortens.
    QString pluginBaseName() const
    {
        return QStringLiteral("qml_") + underscored() + u'_' + linkTarget;
    }
};

// The list is built on the first call and then shared, unchanged, by every caller. tst_qmldir
// relies on that: it stores positions as test data and looks the entries up again by index.
inline const QList<ModuleDescription> &libraryModules()
{
    using namespace Qt::StringLiterals;
    // Entries are filled by position in the order of the fields, so two swapped strings would
    // still compile. An empty {} before the types means no dependencies, one after them no
    // internal lines.
    static const QList<ModuleDescription> modules{
        {u"org.vexal.plicoraaddons.formcard"_s, u"formcardplugin"_s, u"FormCardPlugin"_s, u"1.0"_s, {},
         {u"AbstractFormDelegate"_s, u"FormArrow"_s, u"FormButtonDelegate"_s, u"FormCard"_s, u"FormCardPage"_s,
          u"FormHeader"_s, u"AboutPage"_s, u"AboutVexal"_s, u"FormCheckDelegate"_s, u"FormComboBoxDelegate"_s,
          u"FormDelegateBackground"_s, u"FormDelegateSeparator"_s, u"FormRadioDelegate"_s, u"FormSectionText"_s,
          u"FormSpinBoxDelegate"_s, u"FormSwitchDelegate"_s, u"FormTextDelegate"_s, u"FormTextFieldDelegate"_s,
          u"FormTextAreaDelegate"_s, u"FormPasswordFieldDelegate"_s, u"FormDateTimeDelegate"_s,
          u"FormGridContainer"_s, u"FormCardDialog"_s, u"FormColorDelegate"_s, u"private/ContentItemLoader"_s,
          u"private/SpinButton"_s,
          // The building blocks that the rows share.
          u"private/ItemHolder"_s, u"private/FormSlot"_s, u"private/FormLabelColumn"_s, u"private/FormRowIcon"_s,
          u"private/FormFieldContent"_s},
         {}, u"src/formcard"_s},
        {u"org.vexal.plicoraaddons.labs.components"_s, u"componentslabsplugin"_s, u"ComponentsLabsPlugin"_s, u"1.0"_s, {},
         {u"Avatar"_s, u"AbstractMaximizeComponent"_s, u"AlbumMaximizeComponent"_s, u"ImageMaximizeDelegate"_s,
          u"VideoMaximizeDelegate"_s, u"AlbumModelItem"_s, u"Banner"_s, u"DownloadAction"_s, u"SearchPopupField"_s,
          u"DialogRoundedBackground"_s},
         {}, u"src/labs/components"_s},
        {u"org.vexal.plicoraaddons.components"_s, u"componentsplugin"_s, u"ComponentsPlugin"_s, u"1.0"_s, {},
         {u"Avatar"_s, u"AvatarButton"_s, u"DoubleFloatingButton"_s, u"Banner"_s, u"BottomDrawer"_s,
          u"DialogRoundedBackground"_s, u"FloatingButton"_s, u"FloatingToolBar"_s, u"MessageDialog"_s,
          u"SearchPopupField"_s, u"SegmentedButton"_s},
         {}, u"src/components"_s},
        {u"org.vexal.plicoraaddons.dateandtime"_s, u"dateandtimeplugin"_s, u"PlicoraAddonsDataAndTimePlugin"_s, u"1.0"_s, {},
         {u"DatePopup"_s, u"TimePopup"_s, u"TimePicker"_s, u"private/DatePathView"_s, u"private/DatePicker"_s,
          u"private/DatePickerDelegate"_s},
         {}, u"src/dateandtime"_s},
        {u"org.vexal.plicoraaddons.tableview"_s, u"tableviewplugin"_s, u"TableViewPlugin"_s, u"1.0"_s, {},
         {u"ListTableView"_s, u"VTableView"_s, u"HeaderComponent"_s, u"private/AbstractHeaderComponent"_s,
          u"private/HeaderDelegate"_s, u"private/AbstractTable"_s, u"private/ListCellDelegate"_s,
          u"private/ListRowDelegate"_s, u"private/TableCellDelegate"_s},
         {}, u"src/tableview"_s},
        {u"org.vexal.plicoraaddons.treeview"_s, u"treeviewplugin"_s, u"TreeViewPlugin"_s, u"1.0"_s, {},
         {u"TreeViewDecoration"_s},
         {u"internal TreeViewDecoration styles/org.vexal.desktop/TreeViewDecoration.qml"_s}, u"src/treeview"_s},
        {u"org.vexal.plicoraaddons.delegates"_s, u"delegatesplugin"_s, u"DelegatesPlugin"_s, u"1.0"_s, {},
         {u"RoundedItemDelegate"_s, u"RoundedTreeDelegate"_s, u"IndicatorItemDelegate"_s, u"DefaultContentItem"_s,
          u"SubtitleContentItem"_s},
         {}, u"src/delegates"_s},
        {u"org.vexal.plicoraaddons.sounds"_s, u"soundsplugin"_s, u"SoundPickerPlugin"_s, u"0.0"_s, {},
         {u"SoundsPicker"_s}, {}, u"src/sounds"_s},
        {u"org.vexal.plicoraaddons.settings.private"_s, u"settingsprivateplugin"_s,
         u"org_vexal_plicoraaddons_settings_privatePlugin"_s, u"254.0"_s,
         {u"org.vexal.plicora"_s, u"org.vexal.plicoraaddons.delegates"_s},
         {u"ConfigWindow"_s, u"ConfigMobilePage"_s, u"ActionIconGroup"_s}, {}, u"src/settings/private"_s},
        {u"org.vexal.plicoraaddons.settings"_s, u"settingsplugin"_s, u"org_vexal_plicoraaddons_settingsPlugin"_s, u"1.0"_s, {},
         {u"SettingAction"_s, u"CategorizedSettings"_s, u"ConfigurationView"_s, u"ConfigurationModule"_s,
          u"SpellcheckingConfigurationModule"_s},
         {}, u"src/settings"_s},
        {u"org.vexal.plicoraaddons.statefulapp.private"_s, u"statefulappprivateplugin"_s,
         u"org_vexal_plicoraaddons_statefulapp_privatePlugin"_s, u"254.0"_s,
         {u"org.vexal.plicora"_s, u"org.vexal.plicoraaddons.delegates"_s, u"org.vexal.plicoraaddons.components"_s},
         {u"VQuickCommandBarPage"_s, u"ShortcutsEditor"_s, u"KeySequenceItem"_s}, {}, u"src/statefulapp/private"_s},
        {u"org.vexal.plicoraaddons.statefulapp.labs"_s, u"statefulapplabsplugin"_s,
         u"org_vexal_plicoraaddons_statefulapp_labsPlugin"_s, u"254.0"_s,
         {u"org.vexal.plicoraaddons.statefulapp"_s, u"org.vexal.plicoraaddons.statefulapp.private"_s},
         {u"NativeMenuItem"_s}, {}, u"src/statefulapp/labs"_s},
        // Its qmldir comes with the stateful-app base library, which decides its types.
        {u"org.vexal.plicoraaddons.statefulapp"_s, u"PlicoraAddonsStatefulAppplugin"_s,
         u"org_vexal_plicoraaddons_statefulappPlugin"_s, u"1.0"_s, {}, {}, {}, u"platform/statefulapp"_s},
    };
    return modules;
}
