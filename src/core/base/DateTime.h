#pragma once
// Date-time values: days since 30 December 1899 00:00, the fraction being the time of day.
#include <cstdint>

namespace tessarine {

using TDateTime = double;

constexpr double HoursPerDay = 24.0;
constexpr double MinsPerDay = 24.0 * 60.0;
constexpr double SecsPerDay = 24.0 * 60.0 * 60.0;
constexpr double MSecsPerDay = SecsPerDay * 1000.0;

// Current local date at 00:00.
TDateTime Date();
// Current local date and time.
TDateTime Now();

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
bool IsValidDate(int year, int month, int day);
// Throws std::invalid_argument for an impossible date.
TDateTime EncodeDate(int year, int month, int day);
// Throws std::invalid_argument for an impossible time.
TDateTime EncodeTime(int hour, int min, int sec, int msec = 0);
void DecodeDate(TDateTime d, int& year, int& month, int& day);
void DecodeTime(TDateTime d, int& hour, int& min, int& sec, int& msec);
int YearOf(TDateTime d);
int MonthOf(TDateTime d);
int DayOf(TDateTime d);
// 1 = Sunday .. 7 = Saturday.
int DayOfWeek(TDateTime d);

// Whole-day part (cut toward zero) and time-of-day part.
TDateTime DateOf(TDateTime d);
TDateTime TimeOf(TDateTime d);

TDateTime IncDay(TDateTime d, int days = 1);
TDateTime IncHour(TDateTime d, int64_t hours = 1);
TDateTime IncMinute(TDateTime d, int64_t minutes = 1);
TDateTime IncSecond(TDateTime d, int64_t seconds = 1);
// Same day of the month n months later, clamped to the month's last day.
TDateTime IncMonth(TDateTime d, int months = 1);
TDateTime IncYear(TDateTime d, int years = 1);

}  // namespace tessarine
