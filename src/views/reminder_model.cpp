#include "views/reminder_model.h"

#include "shell/typed_number.h"

namespace lumo {

ReminderTexts reminderTexts(const DayCardTexts& card, const Activities& today)
{
    return {card.thulich1 + " nga2y " + card.ngaylich + " " + card.thanglich1,
            card.ngaythanglich1 + " " + card.namlich1, "Ne6n: " + std::string(today.advice),
            "Ky5: " + std::string(today.avoid)};
}

ScreenRect popupGeometry(const ScreenRect& available, int width, int height)
{
    const int lift = static_cast<int>(roundHalfEven(height * 0.25));
    return {available.x + available.width - width, available.y + available.height - height - lift, width, height};
}

} // namespace lumo
