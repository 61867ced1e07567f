#include "platform/qt/realtime_request.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <chrono>
#include <functional>

#include <sched.h>
#include <unistd.h>

#include "platform/linux/realtime_bound.h"

namespace {

const QString kService = QStringLiteral("org.freedesktop.RealtimeKit1");
const QString kPath = QStringLiteral("/org/freedesktop/RealtimeKit1");

// A service that is installed but does not start must not hold the request for D-Bus's 25 s.
constexpr int kAnswerTimeoutMs = 2000;

void Send(const QDBusMessage& request, std::function<void(const QDBusMessage&)> onAnswer) {
  QDBusConnection bus = QDBusConnection::systemBus();
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(request, kAnswerTimeoutMs),
                                              QCoreApplication::instance());
  QObject::connect(watcher, &QDBusPendingCallWatcher::finished,
                   [onAnswer = std::move(onAnswer)](QDBusPendingCallWatcher* call) {
                     const QDBusMessage answer = call->reply();
                     if (answer.type() == QDBusMessage::ReplyMessage) {
                       onAnswer(answer);
                     }
                     call->deleteLater();
                   });
}

void MakeRealtime(pid_t thread) {
  QDBusMessage request = QDBusMessage::createMethodCall(kService, kPath, kService,
                                                        QStringLiteral("MakeThreadRealtime"));
  request << QVariant::fromValue(static_cast<quint64>(thread))
          << QVariant::fromValue(static_cast<quint32>(sched_get_priority_min(SCHED_RR)));
  Send(request, [](const QDBusMessage&) {});
}

}  // namespace

void AskForRealtimeLamps() {
  if (!QDBusConnection::systemBus().isConnected()) {
    return;
  }
  // The service grants a priority only to a process whose real-time run is bounded within its own
  // limit, so that limit comes first.
  QDBusMessage request = QDBusMessage::createMethodCall(
      kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
  request << kService << QStringLiteral("RTTimeUSecMax");
  // The answer is handled on the thread that asked: its watcher lives there.
  Send(request, [](const QDBusMessage& answer) {
    const qlonglong limit =
        answer.arguments().value(0).value<QDBusVariant>().variant().toLongLong();
    if (limit > 0 && BoundRealtimeOfThisThread(std::chrono::microseconds(limit))) {
      MakeRealtime(gettid());
    }
  });
}
