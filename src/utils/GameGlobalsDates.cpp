// Calendar days of the configuration tables, read in the device's time zone.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/Runtime.h"
#include "utils/GameGlobals.h"

namespace {

constexpr double kDayMs = 86400000.0;

// Days from 1970-01-01 to the civil date (proleptic Gregorian); a day past the month's
// end runs on into the next month.
long long daysFromCivil(long long y, long long m, long long d) {
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yoe = y - era * 400;
  const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468 + d - 1;
}

}  // namespace

double GameGlobals::localDayStart(const std::string& date, double dayMs) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  std::vector<std::string> parts;
  size_t from = 0;
  while (true) {
    size_t at = date.find('/', from);
    parts.push_back(date.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) break;
    from = at + 1;
  }
  if (parts.size() != 3) return kNaN;
  long long v[3];
  for (int i = 0; i < 3; ++i) {
    if (parts[i].empty() || parts[i].find_first_not_of("0123456789") != std::string::npos) return kNaN;
    v[i] = rt::jint(rt::Json(parts[i]));
  }
  if (v[1] < 1 || v[1] > 12 || v[2] < 1 || v[2] > 31) return kNaN;
  double days = static_cast<double>(daysFromCivil(v[0], v[1], v[2]));
  return days * kDayMs - rt::Runtime::get().timezoneOffsetMinutes() * 60000.0 + dayMs;
}
