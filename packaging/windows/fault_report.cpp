// A Windows GUI program has no console: a crash, an uncaught exception or a fatal Qt
// message (such as a platform plugin that cannot load) would end the game without a word.
// These handlers show the player a message box first and say the same on standard error.
// They are installed before main() runs, so they hold from the first line of the game.
#include <windows.h>

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace {

void Report(const QString& text) {
    std::fprintf(stderr, "Brimstone ZAP: %s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
    MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(text.utf16()), L"Brimstone ZAP",
                MB_OK | MB_ICONERROR | MB_TASKMODAL | MB_SETFOREGROUND);
}

LONG WINAPI ReportCrash(EXCEPTION_POINTERS* info) {
    const EXCEPTION_RECORD* record = info->ExceptionRecord;
    Report(
        QStringLiteral("The game stopped on an error (exception 0x%1 at 0x%2).")
            .arg(static_cast<quint32>(record->ExceptionCode), 8, 16, QLatin1Char('0'))
            .arg(reinterpret_cast<quintptr>(record->ExceptionAddress), 16, 16, QLatin1Char('0')));
    return EXCEPTION_EXECUTE_HANDLER;
}

std::terminate_handler g_previousTerminate = nullptr;

void ReportTermination() {
    QString what = QStringLiteral("an unexpected error");
    if (const std::exception_ptr current = std::current_exception()) {
        try {
            std::rethrow_exception(current);
        } catch (const std::exception& e) {
            what = QString::fromLocal8Bit(e.what());
        } catch (...) {
        }
    }
    Report(QStringLiteral("The game stopped on %1.").arg(what));
    if (g_previousTerminate)
        g_previousTerminate();
    std::abort();
}

QtMessageHandler g_previousMessageHandler = nullptr;

void ReportFatalMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg)
        Report(QStringLiteral("The game cannot go on: %1").arg(text));
    if (g_previousMessageHandler)
        g_previousMessageHandler(type, context, text);
}

[[maybe_unused]] const bool g_installed = [] {
    SetUnhandledExceptionFilter(ReportCrash);
    g_previousTerminate = std::set_terminate(ReportTermination);
    g_previousMessageHandler = qInstallMessageHandler(ReportFatalMessage);
    return true;
}();

}  // namespace
