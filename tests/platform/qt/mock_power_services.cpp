/*
 * Each call to a mock power service is logged and announced first. It is then either refused at
 * once with refuseWith, held for refuseHeld, or left for Qt to answer with an empty reply.
 */
#include "platform/qt/mock_power_services.h"

namespace lumo {

MockService::MockService(QDBusConnection bus, QList<RecordedCall>& log) : m_bus(std::move(bus)), m_log(log)
{}

void MockService::record(const QString& method, const QVariantList& arguments)
{
    // The log entry is made before any reply, so a test sees the call even when it is refused.
    m_log.append({message().interface(), method, arguments, message().isInteractiveAuthorizationAllowed()});
    emit recorded(m_log.constLast());
    if (!refuseWith.isEmpty()) {
        sendErrorReply(refuseWith, QStringLiteral("refused by the test"));
        return;
    }
    if (holdReplies) {
        setDelayedReply(true);
        m_held.append(message());
    }
}

void MockService::refuseHeld()
{
    for (const QDBusMessage& call : std::as_const(m_held))
        m_bus.send(call.createErrorReply(QDBusError::AccessDenied, QStringLiteral("refused by the test")));
    m_held.clear();
}

} // namespace lumo
