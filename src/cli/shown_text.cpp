/*
 * Passes VNI text through unchanged in VNI form; otherwise converts each distinct text once with
 * vniToUtf8 and caches it.
 */
#include "cli/shown_text.h"

#include "shell/vietnamese_text.h"

namespace lumo::cli {

std::string_view ShownText::operator()(std::string_view vni)
{
    if (m_form == TextForm::Vni)
        return vni;
    auto it = m_cache.find(vni);
    if (it == m_cache.end())
        it = m_cache.emplace(std::string(vni), vniToUtf8(vni)).first;
    return it->second;
}

} // namespace lumo::cli
