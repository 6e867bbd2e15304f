#include "app/command_line.h"

#include <charconv>
#include <cstdio>

#include "platform/cp437.h"
#include "platform/directory.h"

namespace varpu::app {

namespace {

// Texts are written in code page 437 as everywhere in the program and converted
// for the terminal.
std::string Terminal(const char* cp437) { return platform::Cp437ToUtf8(cp437); }

bool TakesValue(const std::string& name) {
  return name == "--input" || name == "--max-steps" || name == "--clock" || name == "--script" ||
         name == "--shots";
}

bool IsFlag(const std::string& name) {
  return name == "--run" || name == "--dump" || name == "--trace" || name == "--headless" ||
         name == "--help" || name == "--version";
}

std::optional<long long> ParseStepCount(const std::string& text) {
  long long n = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, n);
  if (text.empty() || ec != std::errc() || ptr != end || n < 1) return std::nullopt;
  return n;
}

struct Flags {
  bool headless = false, help = false, version = false;
  bool batchOption = false;   // --input, --max-steps or --trace given
  bool scriptOption = false;  // --script or --shots given
};

// One option with its value; returns an error text or "".
std::string ApplyOption(const std::string& name, const std::string& value, CommandLine& cl,
                        Flags& flags) {
  if (name == "--run") cl.run = true;
  else if (name == "--dump") cl.dump = true;
  else if (name == "--trace") cl.trace = flags.batchOption = true;
  else if (name == "--headless") flags.headless = true;
  else if (name == "--help") flags.help = true;
  else if (name == "--version") flags.version = true;
  else if (name == "--input") {
    cl.input = value;
    flags.batchOption = true;
  } else if (name == "--max-steps") {
    const auto n = ParseStepCount(value);
    if (!n) return Terminal("virheellinen askelm\x84\x84r\x84: ") + platform::TerminalForm(value);
    cl.maxSteps = *n;
    flags.batchOption = true;
  } else if (name == "--clock") {
    cl.clock = ParseClock(value);
    if (!cl.clock)
      return Terminal("virheellinen aika (muoto VVVV-KK-PP HH:MM:SS): ") +
             platform::TerminalForm(value);
  } else if (name == "--script") {
    cl.scriptPath = value;
    flags.scriptOption = true;
  } else if (name == "--shots") {
    // An empty name would put the pictures in the root directory.
    if (value.empty()) return Terminal("tyhj\x84 hakemiston nimi: --shots");
    cl.shotsDirectory = value;
    flags.scriptOption = true;
  }
  return "";
}

// Which way to start, once every option is known; returns an error text (ASCII) or "".
std::string ChooseMode(CommandLine& cl, const Flags& flags) {
  if (flags.help) {
    cl.mode = StartMode::Help;
    return "";
  }
  if (flags.version) {
    cl.mode = StartMode::Version;
    return "";
  }
  if (flags.headless) {
    if (cl.run || cl.dump) return "--headless ei sovi yhteen valintojen --run ja --dump kanssa";
    if (flags.batchOption) return "--input, --max-steps ja --trace kuuluvat valintaan --run";
    if (cl.scriptPath.empty()) return "--headless vaatii valinnan --script";
    cl.mode = StartMode::Headless;
    return "";
  }
  if (flags.scriptOption) return "--script ja --shots kuuluvat valintaan --headless";
  if (cl.run || cl.dump) {
    if (flags.batchOption && !cl.run)
      return "--input, --max-steps ja --trace kuuluvat valintaan --run";
    if (cl.programFile.empty())
      return cl.run ? "--run vaatii tiedoston" : "--dump vaatii tiedoston";
    cl.mode = StartMode::Batch;
    return "";
  }
  if (flags.batchOption) return "--input, --max-steps ja --trace kuuluvat valintaan --run";
  cl.mode = StartMode::Window;
  return "";
}

ParseOutcome Failure(std::string error) {
  ParseOutcome outcome;
  outcome.error = std::move(error);
  return outcome;
}

}  // namespace

ParseOutcome ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine cl;
  Flags flags;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
      if (!cl.programFile.empty())
        return Failure("liian monta tiedostoa: " + platform::TerminalForm(arg));
      if (arg.empty()) return Failure(Terminal("tyhj\x84 tiedoston nimi"));
      cl.programFile = arg;
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    std::string name = arg, value;
    const std::size_t equals = arg.find('=');
    const bool inlineValue = equals != std::string::npos;
    if (inlineValue) {
      name = arg.substr(0, equals);
      value = arg.substr(equals + 1);
    }
    if (TakesValue(name)) {
      if (!inlineValue) {
        if (i + 1 >= args.size()) return Failure("valinta " + name + " vaatii arvon");
        value = args[++i];
      }
    } else if (!IsFlag(name)) {
      return Failure("tuntematon valinta: " + platform::TerminalForm(arg));
    } else if (inlineValue) {
      return Failure("valinta " + name + " ei ota arvoa");
    }
    std::string error = ApplyOption(name, value, cl, flags);
    if (!error.empty()) return Failure(error);
  }
  std::string error = ChooseMode(cl, flags);
  if (!error.empty()) return Failure(error);
  ParseOutcome outcome;
  outcome.commandLine = cl;
  return outcome;
}

std::optional<ClockReading> ParseClock(const std::string& text) {
  ClockReading c;
  char tail = 0;
  if (text.size() != 19 || std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &c.year, &c.month,
                                       &c.day, &c.hours, &c.minutes, &c.seconds, &tail) != 6)
    return std::nullopt;
  for (std::size_t i : {4u, 7u})
    if (text[i] != '-') return std::nullopt;
  if (text[10] != ' ' || text[13] != ':' || text[16] != ':') return std::nullopt;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool separator = i == 4 || i == 7 || i == 10 || i == 13 || i == 16;
    if (!separator && (text[i] < '0' || text[i] > '9')) return std::nullopt;
  }
  static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (c.year % 4 == 0 && c.year % 100 != 0) || c.year % 400 == 0;
  if (c.month < 1 || c.month > 12 || c.day < 1) return std::nullopt;
  if (c.day > kDays[c.month - 1] || (c.month == 2 && !leap && c.day > 28)) return std::nullopt;
  if (c.hours > 23 || c.minutes > 59 || c.seconds > 59) return std::nullopt;
  return c;
}

std::string UsageText() {
  return Terminal(
      "K\x84ytt\x94:\n"
      "  varpu [TIEDOSTO]\n"
      "  varpu --run TIEDOSTO [--input LUVUT] [--max-steps N] [--trace] [--dump]"
      " [--clock AIKA]\n"
      "  varpu --dump TIEDOSTO\n"
      "  varpu --headless --script SKRIPTI [--shots HAKEMISTO] [--clock AIKA] [TIEDOSTO]\n"
      "Lis\x84tietoja: varpu --help\n");
}

std::string HelpText() {
  return Terminal(
      "VARPU - MERI-4-tietokoneen konekielen opetusohjelma\n"
      "\n"
      "K\x84ytt\x94:\n"
      "  varpu [TIEDOSTO]            ohjelma ikkunassa; TIEDOSTO ladataan heti\n"
      "  varpu --run TIEDOSTO [valinnat]\n"
      "                              k\x84\x84nn\x84 ja suorita ilman ikkunaa\n"
      "  varpu --dump TIEDOSTO       k\x84\x84nn\x84 ja kirjoita k\x84skydumppi (.DMP)\n"
      "  varpu --headless --script SKRIPTI [--shots HAKEMISTO] [TIEDOSTO]\n"
      "                              ohjelma n\x84kym\x84tt\x94m\x84ll\x84 n\x84yt\x94ll\x84"
      " skriptin ohjaamana\n"
      "\n"
      "Valinnat:\n"
      "  --run               suorita TIEDOSTO; luvut vakiosy\x94tteest\x84,"
      " tulosteet vakiotulosteeseen\n"
      "  --input LUVUT       IN- ja READ-luvut t\x84st\x84, esim. --input 5,-3,7\n"
      "  --max-steps N       pys\x84yt\x84 suoritus N k\x84skyn j\x84lkeen\n"
      "  --trace             rivi jokaisesta suoritetusta k\x84skyst\x84 vakiovirheeseen\n"
      "  --dump              kirjoita k\x84skydumppi TIEDOSTOn viereen (--run: suorituksen"
      " j\x84lkeen)\n"
      "  --clock \"VVVV-KK-PP HH:MM:SS\"\n"
      "                      aika, jonka TIME- ja DATE-palvelut lukevat\n"
      "  --headless          n\x84kym\x84t\x94n n\x84ytt\x94 (vaatii valinnan --script)\n"
      "  --script SKRIPTI    n\x84pp\x84in- ja hiiritoiminnot, yksi rivill\x84\n"
      "  --shots HAKEMISTO   kuvakaappausten hakemisto (oletus nykyinen)\n"
      "  --help              t\x84m\x84 ohje\n"
      "  --version           versio\n"
      "\n"
      "Paluuarvot (--run, --dump): 0 HALT, 1 k\x84\x84nn\x94s ep\x84onnistui,"
      " 2 poikkeus,\n"
      "3 askelraja t\x84yttyi tai sy\x94te loppui, 64 v\x84\x84r\x84 komentorivi,"
      " 66 tiedostoa ei voi lukea,\n"
      "71 muisti ei riitt\x84nyt, 74 vakiotulosteeseen ei voitu kirjoittaa.\n");
}

std::string VersionText() { return std::string("varpu ") + VARPU_VERSION + "\n"; }

}  // namespace varpu::app
