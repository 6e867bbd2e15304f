#pragma once
// The texts that batch mode writes of its own, in one place. They go to a terminal
// or a file, so they are UTF-8 as written here; the core's messages, in code page
// 437, are converted on their way out.

#include <string_view>

namespace varpu::app_texts {

inline constexpr std::string_view kInputEnded =
    "Syöte loppui: luettavaa lukua ei ole. Suoritus päättyy.";
inline constexpr std::string_view kBadInputOf = "Virheellinen syöteluku: ";  // + token
inline constexpr std::string_view kBadInputEnd = ". Suoritus päättyy.";
inline constexpr std::string_view kStepLimitOf = "Askelraja ";  // + limit
inline constexpr std::string_view kStepLimitEnd = " saavutettiin, suoritus keskeytettiin.";
inline constexpr std::string_view kOutputFailed =
    "varpu: vakiotulosteeseen ei voitu kirjoittaa: ";  // + reason

}  // namespace varpu::app_texts
