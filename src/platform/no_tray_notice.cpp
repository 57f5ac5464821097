/*
 * Answers each check from the grace end, fixed at construction, and two flags that only ever turn
 * on.
 */
#include "platform/no_tray_notice.h"

namespace lumo {

NoTrayNotice::NoTrayNotice(Time start, std::chrono::milliseconds grace) : m_end(start + grace)
{}

NoTrayNotice::Verdict NoTrayNotice::check(Time now)
{
    using std::chrono::milliseconds;
    if (m_panelCame || m_told)
        return {Step::Never, milliseconds(0)};
    // Rounded up, so 1.2 ms left gives 2 ms.
    if (now < m_end)
        return {Step::Wait, std::chrono::ceil<milliseconds>(m_end - now)};
    m_told = true;
    return {Step::Tell, milliseconds(0)};
}

} // namespace lumo
