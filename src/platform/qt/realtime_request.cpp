#include "platform/qt/realtime_request.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <chrono>

#include <sched.h>
#include <unistd.h>

#include "platform/linux/realtime_bound.h"

namespace {

const QString kService = QStringLiteral("org.freedesktop.RealtimeKit1");
const QString kPath = QStringLiteral("/org/freedesktop/RealtimeKit1");

// A service that is installed but does not start must not hold the request for D-Bus's 25 s.
constexpr int kAnswerTimeoutMs = 2000;

// Granted or refused, the thread goes on as it is; the answer changes nothing here.
void MakeRealtime(pid_t thread) {
  QDBusMessage request = QDBusMessage::createMethodCall(kService, kPath, kService,
                                                        QStringLiteral("MakeThreadRealtime"));
  request << QVariant::fromValue(static_cast<quint64>(thread))
          << QVariant::fromValue(static_cast<quint32>(sched_get_priority_min(SCHED_RR)));
  QDBusConnection::systemBus().send(request);
}

void BoundAndMakeRealtime(const QDBusMessage& limitAnswer) {
  if (limitAnswer.type() != QDBusMessage::ReplyMessage) {
    return;
  }
  const qlonglong limit =
      limitAnswer.arguments().value(0).value<QDBusVariant>().variant().toLongLong();
  if (limit > 0 && BoundRealtimeOfThisThread(std::chrono::microseconds(limit))) {
    MakeRealtime(gettid());
  }
}

}  // namespace

void AskForRealtimeLamps() {
  QDBusConnection bus = QDBusConnection::systemBus();
  if (!bus.isConnected()) {
    return;
  }
  // The service grants a priority only to a process whose real-time run is bounded within its own
  // limit, so that limit comes first.
  QDBusMessage request = QDBusMessage::createMethodCall(
      kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
  request << kService << QStringLiteral("RTTimeUSecMax");
  // The answer is handled on the thread that asked: its watcher lives there.
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(request, kAnswerTimeoutMs),
                                              QCoreApplication::instance());
  QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [](QDBusPendingCallWatcher* call) {
    BoundAndMakeRealtime(call->reply());
    call->deleteLater();
  });
}
