// SPDX-License-Identifier: LGPL-2.1-or-later
#include "androidintegration.h"

#include <QCoreApplication>
#include <QDate>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QThread>
#include <QTime>

#if defined(PLICORADATEANDTIME_HAS_JNI)
#include <jni.h>
#endif
#if defined(Q_OS_ANDROID)
#include <QJniObject>
#include <QtCore/qnativeinterface.h>
#endif

#include <atomic>

using namespace PlicoraAddonsDateAndTime;

namespace
{
Q_LOGGING_CATEGORY(lcBridge, "org.vexal.plicoraaddons.dateandtime.androidintegration", QtWarningMsg)

constexpr char datePickerClass[] = "org/vexal/plicoraaddons/dateandtime/DatePicker";
constexpr char timePickerClass[] = "org/vexal/plicoraaddons/dateandtime/TimePicker";

enum class Picker { Date, Time };

// The picker could not be shown: say so as a dismissal, after the caller has
// returned, so that whoever waits for the answer is not left waiting.
void reportNotShown(AndroidIntegration *integration, Picker picker)
{
    QMetaObject::invokeMethod(
        integration,
        [integration, picker] {
            if (picker == Picker::Date) {
                Q_EMIT integration->datePickerFinished(false, QDateTime());
            } else {
                Q_EMIT integration->timePickerFinished(false, QDateTime());
            }
        },
        Qt::QueuedConnection);
}

#if defined(PLICORADATEANDTIME_HAS_JNI)
// Set by JNI_OnLoad: the virtual machine, and the picker classes, found while
// the loader that knows the application's classes runs.
JavaVM *javaVM = nullptr;
jclass datePickerJavaClass = nullptr;
jclass timePickerJavaClass = nullptr;

void JNICALL dateSelected(JNIEnv *, jobject, jint day, jint month, jint year)
{
    Q_EMIT AndroidIntegration::instance().datePickerFinished(true, QDate(year, month, day).startOfDay());
}

void JNICALL dateCancelled(JNIEnv *, jobject)
{
    Q_EMIT AndroidIntegration::instance().datePickerFinished(false, QDateTime());
}

void JNICALL timeSelected(JNIEnv *, jobject, jint hours, jint minutes)
{
    Q_EMIT AndroidIntegration::instance().timePickerFinished(true, QDateTime(QDate::currentDate(), QTime(hours, minutes)));
}

void JNICALL timeCancelled(JNIEnv *, jobject)
{
    Q_EMIT AndroidIntegration::instance().timePickerFinished(false, QDateTime());
}

// The environment of the calling thread, attaching the thread to the machine if need be.
JNIEnv *environment()
{
    if (!javaVM) {
        return nullptr;
    }
    void *env = nullptr;
    if (javaVM->GetEnv(&env, JNI_VERSION_1_4) == JNI_OK) {
        return static_cast<JNIEnv *>(env);
    }
    if (javaVM->AttachCurrentThread(&env, nullptr) == JNI_OK) {
        return static_cast<JNIEnv *>(env);
    }
    return nullptr;
}

jobject activityContext(JNIEnv *env)
{
#if defined(Q_OS_ANDROID)
    const QJniObject context = QNativeInterface::QAndroidApplication::context();
    return env->NewLocalRef(context.object());
#else
    // Off Android there is no activity; the picker classes get null.
    Q_UNUSED(env)
    return nullptr;
#endif
}

// Logs and clears a pending Java exception; true when there was one.
bool clearException(JNIEnv *env, const char *what)
{
    if (!env->ExceptionCheck()) {
        return false;
    }
    env->ExceptionDescribe();
    env->ExceptionClear();
    qCWarning(lcBridge, "A Java exception was raised by %s.", what);
    return true;
}

bool show(jclass pickerClass, const char *className, jlong initialValue)
{
    JNIEnv *env = environment();
    if (!env || !pickerClass) {
        qCWarning(lcBridge, "Cannot show the native picker %s: the bridge was not loaded by a Java virtual machine.", className);
        return false;
    }
    const jmethodID constructor = env->GetMethodID(pickerClass, "<init>", "(Landroid/app/Activity;J)V");
    if (clearException(env, "looking up the picker's constructor") || !constructor) {
        return false;
    }
    const jobject context = activityContext(env);
    const jobject picker = env->NewObject(pickerClass, constructor, context, initialValue);
    if (context) {
        env->DeleteLocalRef(context);
    }
    if (clearException(env, "the picker's constructor") || !picker) {
        return false;
    }
    const jmethodID doShow = env->GetMethodID(pickerClass, "doShow", "()V");
    bool shown = false;
    if (!clearException(env, "looking up doShow") && doShow) {
        env->CallVoidMethod(picker, doShow);
        shown = !clearException(env, "doShow");
    }
    env->DeleteLocalRef(picker);
    return shown;
}

bool registerCallbacks(JNIEnv *env, const char *className, const JNINativeMethod *methods, jint count, jclass *store)
{
    const jclass found = env->FindClass(className);
    if (!found) {
        env->ExceptionClear();
        return false;
    }
    const bool registered = env->RegisterNatives(found, methods, count) == JNI_OK;
    if (!registered) {
        env->ExceptionClear();
    } else {
        *store = static_cast<jclass>(env->NewGlobalRef(found));
    }
    env->DeleteLocalRef(found);
    return registered;
}
#endif

// Shows a picker, or reports it dismissed when it cannot be shown.
void showPicker(AndroidIntegration *integration, Picker picker, qint64 initialValue)
{
    const char *className = picker == Picker::Date ? datePickerClass : timePickerClass;
#if defined(PLICORADATEANDTIME_HAS_JNI)
    if (show(picker == Picker::Date ? datePickerJavaClass : timePickerJavaClass, className, initialValue)) {
        return;
    }
#else
    Q_UNUSED(initialValue)
    qCWarning(lcBridge, "Cannot show the native picker %s: built without the Java Native Interface.", className);
#endif
    reportNotShown(integration, picker);
}
}

/*!
    \namespace PlicoraAddonsDateAndTime
    \inmodule PlicoraDateAndTime
    \brief The native picker bridge of the date and time module.
*/

/*!
    \class PlicoraAddonsDateAndTime::AndroidIntegration
    \inmodule PlicoraDateAndTime
    \brief The bridge to the platform's native date and time pickers.

    One object for the whole process, shared by every QML engine (as the
    singleton \c AndroidIntegration of \c org.vexal.plicoraaddons.dateandtime)
    and deleted by none. showDatePicker() and showTimePicker() open the Java
    pickers of the application package; their answer arrives as
    datePickerFinished() or timePickerFinished(), queued to the receiver's
    thread when the Java side calls back on its own UI thread.

    The library's \c JNI_OnLoad registers the native callbacks of the Java
    classes "org/vexal/plicoraaddons/dateandtime/DatePicker" and
    "org/vexal/plicoraaddons/dateandtime/TimePicker". A picker that cannot
    be shown (no virtual machine, a missing class, a Java exception) is
    reported as dismissed, so that no caller waits for an answer forever.

    Accessibility: the native pickers are the platform's own dialogs, which
    announce themselves.
*/

AndroidIntegration::AndroidIntegration() = default;

/*!
    Returns the one object, made on the first call. Made from another thread
    (a callback of the Java side), it moves to the application's thread,
    where its QML users live.
*/
AndroidIntegration &AndroidIntegration::instance()
{
    static AndroidIntegration *integration = [] {
        auto *made = new AndroidIntegration;
        if (QCoreApplication *application = QCoreApplication::instance(); application && made->thread() != application->thread()) {
            made->moveToThread(application->thread());
        }
        return made;
    }();
    return *integration;
}

/*!
    Shows the native date picker, preset to \a initialDate in milliseconds
    since 1970-01-01T00:00:00Z.
*/
void AndroidIntegration::showDatePicker(qint64 initialDate)
{
    showPicker(this, Picker::Date, initialDate);
}

/*!
    Shows the native time picker, preset to \a initialTime in milliseconds
    since 1970-01-01T00:00:00Z.
*/
void AndroidIntegration::showTimePicker(qint64 initialTime)
{
    showPicker(this, Picker::Time, initialTime);
}

/*!
    \fn void PlicoraAddonsDateAndTime::AndroidIntegration::datePickerFinished(bool accepted, const QDateTime &date)
    Emitted when the date picker closes: \a accepted with the start of the
    chosen day in \a date, or dismissed with an invalid \a date.
*/

/*!
    \fn void PlicoraAddonsDateAndTime::AndroidIntegration::timePickerFinished(bool accepted, const QDateTime &time)
    Emitted when the time picker closes: \a accepted with today's date at the
    chosen hour and minute in \a time, or dismissed with an invalid \a time.
*/

#if defined(PLICORADATEANDTIME_HAS_JNI)
extern "C" Q_DECL_EXPORT jint JNICALL JNI_OnLoad(JavaVM *vm, void *)
{
    static std::atomic_bool loaded = false;
    if (loaded.exchange(true)) {
        return JNI_VERSION_1_6;
    }
    void *env = nullptr;
    if (vm->GetEnv(&env, JNI_VERSION_1_4) != JNI_OK) {
        qCWarning(lcBridge, "Failed to get JNI environment.");
        return -1;
    }
    JNIEnv *jniEnv = static_cast<JNIEnv *>(env);
    static const JNINativeMethod dateMethods[] = {
        {const_cast<char *>("dateSelected"), const_cast<char *>("(III)V"), reinterpret_cast<void *>(dateSelected)},
        {const_cast<char *>("cancelled"), const_cast<char *>("()V"), reinterpret_cast<void *>(dateCancelled)},
    };
    static const JNINativeMethod timeMethods[] = {
        {const_cast<char *>("timeSelected"), const_cast<char *>("(II)V"), reinterpret_cast<void *>(timeSelected)},
        {const_cast<char *>("cancelled"), const_cast<char *>("()V"), reinterpret_cast<void *>(timeCancelled)},
    };
    if (!registerCallbacks(jniEnv, datePickerClass, dateMethods, 2, &datePickerJavaClass)
        || !registerCallbacks(jniEnv, timePickerClass, timeMethods, 2, &timePickerJavaClass)) {
        qCWarning(lcBridge, "Failed to register native functions.");
        return -1;
    }
    javaVM = vm;
    return JNI_VERSION_1_4;
}
#endif
