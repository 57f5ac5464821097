#pragma once

namespace lumo {

// The three articles of the articles tab, VNI-typed (shown converted).

// The year 2007 (Dinh Hoi): its star, trigram and element, the first two days of the new year.
extern const char* const kYearArticle;
// Choosing the age to build a house: Tam Tai, Kim Lau and Hoang oc, and borrowing an age.
extern const char* const kBuildingArticle;
// How to choose a good day: the days to avoid, in order.
extern const char* const kChoosingDayArticle;

} // namespace lumo
