#include "core/base/DateTime.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

namespace tessarine {
namespace {

// Days from 1970-01-01 to 1899-12-30.
constexpr int64_t kDeltaUnix = -25569;

// Howard Hinnant's civil-calendar conversions.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t yy = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yy + (m <= 2));
}

// Split into whole days and milliseconds of the day, rounding to the millisecond.
void Split(TDateTime d, int64_t& days, int64_t& msecs) {
    days = static_cast<int64_t>(std::trunc(d));
    msecs = static_cast<int64_t>(std::llround(std::fabs(d - static_cast<double>(days)) * MSecsPerDay));
    if (msecs >= static_cast<int64_t>(MSecsPerDay)) {
        msecs -= static_cast<int64_t>(MSecsPerDay);
        days += d < 0 ? -1 : 1;
    }
}

std::tm LocalNow(int& msec) {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    msec = static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    // The local calendar only changes once a second: convert once per second.
    thread_local std::time_t ultimo = -1;
    thread_local std::tm tm{};
    if (t != ultimo) {
        localtime_r(&t, &tm);
        ultimo = t;
    }
    return tm;
}

}  // namespace

TDateTime Date() {
    int ms = 0;
    const std::tm tm = LocalNow(ms);
    return EncodeDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
}

TDateTime Now() {
    int ms = 0;
    const std::tm tm = LocalNow(ms);
    const int sec = tm.tm_sec > 59 ? 59 : tm.tm_sec;
    return EncodeDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday) +
           EncodeTime(tm.tm_hour, tm.tm_min, sec, ms);
}

bool IsLeapYear(int year) { return (year % 4 == 0) && (year % 100 != 0 || year % 400 == 0); }

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool IsValidDate(int year, int month, int day) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month);
}

TDateTime EncodeDate(int year, int month, int day) {
    if (!IsValidDate(year, month, day)) throw std::invalid_argument("Argumento inválido para codificar data");
    return static_cast<double>(DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) -
                               kDeltaUnix);
}

TDateTime EncodeTime(int hour, int min, int sec, int msec) {
    if (hour < 0 || hour > 23 || min < 0 || min > 59 || sec < 0 || sec > 59 || msec < 0 || msec > 999)
        throw std::invalid_argument("Argumento inválido para codificar hora");
    return (((hour * 60.0 + min) * 60.0 + sec) * 1000.0 + msec) / MSecsPerDay;
}

void DecodeDate(TDateTime d, int& year, int& month, int& day) {
    int64_t days = 0, ms = 0;
    Split(d, days, ms);
    CivilFromDays(days + kDeltaUnix, year, month, day);
}

void DecodeTime(TDateTime d, int& hour, int& min, int& sec, int& msec) {
    int64_t days = 0, ms = 0;
    Split(d, days, ms);
    msec = static_cast<int>(ms % 1000);
    ms /= 1000;
    sec = static_cast<int>(ms % 60);
    ms /= 60;
    min = static_cast<int>(ms % 60);
    hour = static_cast<int>(ms / 60);
}

int YearOf(TDateTime d) { int y, m, dd; DecodeDate(d, y, m, dd); return y; }
int MonthOf(TDateTime d) { int y, m, dd; DecodeDate(d, y, m, dd); return m; }
int DayOf(TDateTime d) { int y, m, dd; DecodeDate(d, y, m, dd); return dd; }

int DayOfWeek(TDateTime d) {
    // 30/12/1899 was a Saturday (7).
    int64_t days = 0, ms = 0;
    Split(d, days, ms);
    int64_t r = (days + 6) % 7;
    if (r < 0) r += 7;
    return static_cast<int>(r) + 1;
}

TDateTime DateOf(TDateTime d) { return std::trunc(d); }
TDateTime TimeOf(TDateTime d) { return std::fabs(d - std::trunc(d)); }

TDateTime IncDay(TDateTime d, int days) { return d + days; }
TDateTime IncHour(TDateTime d, int64_t hours) { return d + static_cast<double>(hours) / HoursPerDay; }
TDateTime IncMinute(TDateTime d, int64_t minutes) { return d + static_cast<double>(minutes) / MinsPerDay; }
TDateTime IncSecond(TDateTime d, int64_t seconds) { return d + static_cast<double>(seconds) / SecsPerDay; }

TDateTime IncMonth(TDateTime d, int months) {
    int y, m, dd;
    DecodeDate(d, y, m, dd);
    int total = y * 12 + (m - 1) + months;
    y = total / 12;
    m = total % 12 + 1;
    if (dd > DaysInMonth(y, m)) dd = DaysInMonth(y, m);
    return EncodeDate(y, m, dd) + TimeOf(d);
}

TDateTime IncYear(TDateTime d, int years) { return IncMonth(d, years * 12); }

}  // namespace tessarine
