#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace testing_support {

/// Puts the device in a time zone, in the form of the TZ variable, for as long as it lives.
class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        if (const char* usual = std::getenv("TZ")) {
            usualZone = usual;
        }
        setenv("TZ", zone, 1);
    }
    ~TimeZone() { usualZone ? setenv("TZ", usualZone->c_str(), 1) : unsetenv("TZ"); }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

private:
    std::optional<std::string> usualZone;
};

}  // namespace testing_support
