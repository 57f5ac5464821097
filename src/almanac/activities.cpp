/*
 * Gives the advised and forbidden activities of a date, VNI-typed, by the officer of the day.
 * Trucdate names the officer, and its position in officerNames picks a row of the twelve-row
 * table. The rows therefore have to stay in officerNames order: moving one row pairs every officer
 * after it with another officer's lists. The returned views point into string literals, so they
 * stay valid for the whole run.
 */
#include "almanac/activities.h"

#include <array>

#include "almanac/day_officer.h"
#include "calendar/stem_branch.h"

namespace lumo {
namespace {

// By officer, in officerNames order; the spacing around the commas is the
// stored text's own.
// clang-format off
constexpr std::array<Activities, 12> kActivities = {{
    {"Xua61t ha2nh  , Cu7o71i Ho3i ,  La2m nha2 , Thi cu73",
     "D9o65ng tho63 , D9a1m ma"},  // Kie61n
    {"Cu1ng te61 , ca62u phu1c ca62u ta2i , co6ng d9u71c",
     "Cu7o71i ho3i , D9o65ng tho63 , Kie65n tu5ng , D9o7n tu72"},  // Tru72
    {"Cu1ng te61 , ca62u phu1c , ca62u ta2i , khai tru7o7ng  , xa6y du75ng",
     "D9i xa , nha65m chu71c"},  // Ma4n
    {"Cu7o71i ho3i , khen thu7o73ng , tu ta5o , su73a chu74a",
     "Xua61t vo61n , nha65p tra5ch , kie65n ca1o"},  // Bi2nh
    {"Tie65c Tu2ng , Ky1 ho75p d9o62ng , Ca62u Ta2i Lo65c , Khai mo6n",
     "Chu74a be65nh , To61 tu5ng , Ca4i co5 , Tranh cha61p"},  // D9i5nh
    {"Kho73i co6ng  , xa6y du75ng , tu ta5o",
     "Xua61t ha2nh  , di chuye63n , Khai tru7o7ng , ho65i ho5p"},  // Cha61p
    {"Chu74a be65nh , do5n nha2 , Sa81m su73a , nha65p ho5c",
     "Cu7o71i ho3i , nha65p tra5ch , kho7i gie61ng , D9o65ng tho63"},  // Pha1
    {"Tu ta5o , mua sa81m  , gieo tro62ng",
     "D9o65ng tho63 , Ho6n nha6n , xua61t ha2nh , kie65n tu5ng"},  // Nguy
    {"Xua61t ha2nh , cu7o71i ho3i , khai tru7o7ng",
     "Kie65n ca1o , tranh cha61p , D9o7n tu72"},  // Tha2nh
    {"Du75ng kho , mua sa81m , thu hoa5ch",
     "Kho73i co6ng , Xua61t ha2nh , ma chay"},  // Thu
    {"Kho3i co6ng , khai tru7o7ng , cu7o71i ho3i",
     "D9o65ng tho63 , An ta1ng , xa6y lo2 , su73a be61p"},  // Khai
    {"Thi cu73 , D9o7n tu72 , d9a2o la61p d9a61t , ga85p ma85t",
     "Xa6y ca61t , cu7o71i ga3 , ca62u phu1c , nha65p tra5ch"},  // Be61
}};
// clang-format on

} // namespace

Activities viec(DateValue date)
{
    // The officer comes back as a name, so its index is found by comparing text, over twelve
    // entries.
    const std::string_view officer = Trucdate(date);
    for (std::size_t i = 0; i < officerNames.size(); ++i)
        if (officerNames[i] == officer)
            return kActivities[i];
    // A name that matches no entry yields both views empty.
    return {};
}

} // namespace lumo
