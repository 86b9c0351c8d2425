// SPDX-License-Identifier: LGPL-2.1-or-later
// The native picker bridge against a real Java virtual machine: the Java
// classes of the pickers' class paths call the callbacks that JNI_OnLoad
// registered, and the bridge's signals carry the answers. JNI_OnLoad's
// one-time paths (first and second call, missing classes, no environment)
// each run in a process of their own, since only the first call counts.
#include "androidintegration.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <jni.h>

using PlicoraAddonsDateAndTime::AndroidIntegration;

// The tests also call this entry point themselves, apart from the virtual machine, so it is
// declared here with the C linkage and calling convention that JNI prescribes.
extern "C" jint JNICALL JNI_OnLoad(JavaVM *vm, void *reserved);

namespace
{
const QString classes = QStringLiteral(JNI_TEST_CLASSES);

// Starts a virtual machine whose class path is one folder and stores the calling thread's
// environment in env; returns null if creation fails. A process can hold only one virtual machine,
// so each caller does this once per process.
JavaVM *createVM(const QString &classFolder, JNIEnv **env)
{
    // The option below keeps only a pointer into this array, so the array must outlive the
    // JNI_CreateJavaVM call.
    const QByteArray classPath = "-Djava.class.path=" + classFolder.toLocal8Bit();
    JavaVMOption options[2];
    options[0].optionString = const_cast<char *>(classPath.constData());
    // The virtual machine leaves the process's signals alone.
    options[1].optionString = const_cast<char *>("-Xrs");
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = 2;
    args.options = options;
    // An option the virtual machine does not know makes the creation fail instead of being skipped
    // silently.
    args.ignoreUnrecognized = JNI_FALSE;
    JavaVM *vm = nullptr;
    if (JNI_CreateJavaVM(&vm, reinterpret_cast<void **>(env), &args) != JNI_OK) {
        return nullptr;
    }
    return vm;
}

// A virtual machine that has no environment for any thread.
jint JNICALL noEnvironment(JavaVM *, void **env, jint)
{
    *env = nullptr;
    // The code that GetEnv gives for a thread that is not attached.
    return JNI_EDETACHED;
}

// The one-time paths of JNI_OnLoad, each in a child process: prints the
// results of its calls.
int runChild(const QString &mode)
{
    // This mode needs no Java at all. The function table holds GetEnv alone and null for the rest,
    // so JNI_OnLoad may reach nothing else through this machine.
    if (mode == QLatin1String("no-env")) {
        JNIInvokeInterface_ functions{};
        functions.GetEnv = noEnvironment;
        JavaVM_ vm{&functions};
        std::printf("%d\n", JNI_OnLoad(&vm, nullptr));
        return 0;
    }
    JNIEnv *env = nullptr;
    // The mode name carries the class folder: "missing-nodate" becomes "nodate" and
    // "missing-notime" becomes "notime", while "versions" uses the complete set.
    const QString folder = mode == QLatin1String("versions") ? QStringLiteral("all") : mode.mid(qstrlen("missing-"));
    JavaVM *vm = createVM(classes + QLatin1Char('/') + folder, &env);
    if (!vm) {
        std::printf("no virtual machine\n");
        // The exit code makes onLoadPaths() fail before it compares any output.
        return 1;
    }
    // Both calls share one process, so the second one meets whatever state the first left behind,
    // even after a failure.
    const jint first = JNI_OnLoad(vm, nullptr);
    const jint second = JNI_OnLoad(vm, nullptr);
    std::printf("%d %d\n", first, second);
    return 0;
}
}

// All functions share the one virtual machine that initTestCase() creates. The pickers' mode is a
// static Java field and survives from one function to the next, so each function that opens a
// picker sets it first.
class JniBridgeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void onLoadPaths_data();
    void onLoadPaths();
    void answers_data();
    void answers();
    void callbackFromAnotherThread();
    void javaExceptionReportsDismissal();

private:
    void setMode(const char *className, const char *mode);
    jlong lastInitial(const char *className);

    JavaVM *m_vm = nullptr;
    // Belongs to the thread that created the virtual machine; the helpers that use it must run on
    // that thread.
    JNIEnv *m_env = nullptr;
};

void JniBridgeTest::initTestCase()
{
    m_vm = createVM(classes + QStringLiteral("/all"), &m_env);
    QVERIFY2(m_vm, "cannot create a Java virtual machine");
    // The virtual machine loads the bridge, as the platform does, and calls its JNI_OnLoad.
    const jclass system = m_env->FindClass("java/lang/System");
    const jmethodID load = m_env->GetStaticMethodID(system, "load", "(Ljava/lang/String;)V");
    const jstring path = m_env->NewStringUTF(JNI_TEST_BRIDGE);
    m_env->CallStaticVoidMethod(system, load, path);
    // A failed load leaves a pending Java exception, which has to be cleared before other JNI
    // calls are made.
    if (m_env->ExceptionCheck()) {
        m_env->ExceptionDescribe();
        m_env->ExceptionClear();
        QFAIL("the virtual machine could not load the bridge");
    }
    // Loaded already: a second call registers nothing and answers 1.6.
    QCOMPARE(JNI_OnLoad(m_vm, nullptr), JNI_VERSION_1_6);
}

void JniBridgeTest::onLoadPaths_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QByteArray>("warning");

    // The numbers are JNI versions in decimal: 65540 is 0x00010004, version 1.4, and 65542 is
    // 0x00010006, version 1.6.
    QTest::newRow("first and second call") << "versions" << QByteArray("65540 65542") << QByteArray();
    // The first call fails with -1, JNI_ERR, yet the second still answers 1.6, because it does not
    // try to register again.
    QTest::newRow("missing DatePicker") << "missing-nodate" << QByteArray("-1 65542")
                                        << QByteArray("Failed to register native functions.");
    QTest::newRow("missing TimePicker") << "missing-notime" << QByteArray("-1 65542")
                                        << QByteArray("Failed to register native functions.");
    QTest::newRow("no environment") << "no-env" << QByteArray("-1") << QByteArray("Failed to get JNI environment.");
}

void JniBridgeTest::onLoadPaths()
{
    QFETCH(QString, mode);
    QFETCH(QByteArray, output);
    QFETCH(QByteArray, warning);

    QProcess child;
    // Runs this same executable; main() sees "--child" and goes to runChild() instead of QtTest.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), mode});
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(child.readAllStandardOutput().trimmed(), output);
    const QByteArray errors = child.readAllStandardError();
    // Only parts of the text are searched for, so other output on standard error does not disturb
    // the comparison.
    if (warning.isEmpty()) {
        QVERIFY2(!errors.contains("Failed"), errors.constData());
    } else {
        QVERIFY2(errors.contains(warning), errors.constData());
    }
}

// Chooses how the Java picker answers the next time it is shown. The value stays in the static
// field until the next call.
void JniBridgeTest::setMode(const char *className, const char *mode)
{
    const jclass picker = m_env->FindClass(className);
    const jfieldID field = m_env->GetStaticFieldID(picker, "mode", "Ljava/lang/String;");
    m_env->SetStaticObjectField(picker, field, m_env->NewStringUTF(mode));
}

jlong JniBridgeTest::lastInitial(const char *className)
{
    const jclass picker = m_env->FindClass(className);
    // "J" is the JNI signature of a Java long, which holds the milliseconds unshortened.
    return m_env->GetStaticLongField(picker, m_env->GetStaticFieldID(picker, "lastInitial", "J"));
}

void JniBridgeTest::answers_data()
{
    QTest::addColumn<bool>("date");
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QDateTime>("expected");

    // A chosen date arrives as the start of that local day, a chosen time as that time on the
    // current day.
    QTest::newRow("date selected") << true << QByteArray("select") << true << QDate(2024, 2, 29).startOfDay();
    QTest::newRow("date cancelled") << true << QByteArray("cancel") << false << QDateTime();
    QTest::newRow("time selected") << false << QByteArray("select") << true << QDateTime(QDate::currentDate(), QTime(13, 5));
    QTest::newRow("time cancelled") << false << QByteArray("cancel") << false << QDateTime();
}

void JniBridgeTest::answers()
{
    QFETCH(bool, date);
    QFETCH(QByteArray, mode);
    QFETCH(bool, accepted);
    QFETCH(QDateTime, expected);

    const char *className = date ? "org/vexal/plicoraaddons/dateandtime/DatePicker" : "org/vexal/plicoraaddons/dateandtime/TimePicker";
    setMode(className, mode.constData());
    AndroidIntegration &integration = AndroidIntegration::instance();
    // Both signals have the same parameters, so the two member pointers share a type and one
    // expression can pick between them.
    QSignalSpy spy(&integration, date ? &AndroidIntegration::datePickerFinished : &AndroidIntegration::timePickerFinished);
    QSignalSpy other(&integration, date ? &AndroidIntegration::timePickerFinished : &AndroidIntegration::datePickerFinished);
    const qint64 initial = QDateTime(QDate(2024, 3, 15), QTime(9, 30)).toMSecsSinceEpoch();
    if (date) {
        integration.showDatePicker(initial);
    } else {
        integration.showTimePicker(initial);
    }
    QCOMPARE(lastInitial(className), initial);
    // No event loop has run yet: the answer was emitted during the show call, on this thread.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), accepted);
    const QDateTime received = spy.at(0).at(1).toDateTime();
    QCOMPARE(received.isValid(), expected.isValid());
    if (expected.isValid()) {
        QCOMPARE(received, expected);
        QCOMPARE(received.time().second(), 0);
    }
    // Lets any queued emission through, so that a second answer or one on the wrong signal would
    // be counted.
    QCoreApplication::processEvents();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(other.count(), 0);
}

void JniBridgeTest::callbackFromAnotherThread()
{
    setMode("org/vexal/plicoraaddons/dateandtime/DatePicker", "thread");
    AndroidIntegration &integration = AndroidIntegration::instance();
    QThread *emittedIn = nullptr;
    QThread *receivedIn = nullptr;
    QDateTime received;
    QObject receiver;
    // Runs in whichever thread emits, which is how the test learns that thread.
    const auto direct = connect(&integration, &AndroidIntegration::datePickerFinished, &integration,
                                [&emittedIn] { emittedIn = QThread::currentThread(); }, Qt::DirectConnection);
    // The default connection type compares threads at the moment of emission. The receiver lives
    // in the test's thread, so an emission from another thread is queued.
    connect(&integration, &AndroidIntegration::datePickerFinished, &receiver, [&](bool, const QDateTime &date) {
        receivedIn = QThread::currentThread();
        received = date;
    });
    integration.showDatePicker(0);
    QVERIFY(emittedIn);
    QVERIFY(emittedIn != QThread::currentThread());
    // Queued to the receiver's thread: nothing arrived before the events run.
    QVERIFY(!receivedIn);
    QTRY_VERIFY(receivedIn);
    QCOMPARE(receivedIn, QThread::currentThread());
    QCOMPARE(received, QDate(2024, 2, 29).startOfDay());
    // The context of this connection is the process-wide singleton, so it would outlive the local
    // variable it captures. The other connection ends with the receiver.
    disconnect(direct);
}

void JniBridgeTest::javaExceptionReportsDismissal()
{
    setMode("org/vexal/plicoraaddons/dateandtime/DatePicker", "throw");
    AndroidIntegration &integration = AndroidIntegration::instance();
    QSignalSpy spy(&integration, &AndroidIntegration::datePickerFinished);
    // This both swallows the warning and requires it: the function fails if it does not come.
    QTest::ignoreMessage(QtWarningMsg, "A Java exception was raised by doShow.");
    integration.showDatePicker(0);
    // Not at once: the caller has returned before the dismissal arrives.
    QCOMPARE(spy.count(), 0);
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), false);
    QVERIFY(!spy.at(0).at(1).toDateTime().isValid());
    // Puts the static field back, so that the picker no longer throws for whatever runs next.
    setMode("org/vexal/plicoraaddons/dateandtime/DatePicker", "select");
}

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // Decided before any test object exists, since a child must create its own virtual machine and
    // print nothing but its results.
    if (arguments.size() == 3 && arguments.at(1) == QLatin1String("--child")) {
        return runChild(arguments.at(2));
    }
    JniBridgeTest test;
    // The virtual machine handles signals of its own; QtTest's crash handler would take them.
    QStringList testArguments = arguments;
    // Position 1 is directly after the program name, which qExec expects first; arguments from the
    // command line follow unchanged.
    testArguments.insert(1, QStringLiteral("-nocrashhandler"));
    return QTest::qExec(&test, testArguments);
}

#include "tst_jnibridge.moc"
