#include "app/test_report.h"

#include "machine/int_text.h"

namespace varpu::app {

int ProgramReport::Passed() const {
  int passed = 0;
  for (const CaseResult& c : cases)
    if (c.verdict == CaseVerdict::Passed) ++passed;
  return passed;
}

bool ProgramReport::FailedAsAWhole() const {
  if (cases.empty()) return false;
  const CaseVerdict verdict = cases.front().verdict;
  return verdict == CaseVerdict::NotTranslated || verdict == CaseVerdict::CannotRead;
}

TestSummary Summarize(const std::vector<ProgramReport>& programs) {
  TestSummary summary;
  for (const ProgramReport& program : programs) {
    ++summary.programs;
    if (program.AllPassed()) ++summary.programsPassed;
    summary.cases += static_cast<long long>(program.cases.size());
    summary.casesPassed += program.Passed();
  }
  return summary;
}

std::string_view VerdictName(CaseVerdict verdict) {
  switch (verdict) {
    case CaseVerdict::Passed: return "passed";
    case CaseVerdict::WrongOutput: return "wrong-output";
    case CaseVerdict::NotTranslated: return "translation-failed";
    case CaseVerdict::Exception: return "exception";
    case CaseVerdict::StepLimit: return "step-limit";
    case CaseVerdict::InputEnded: return "input-ended";
    case CaseVerdict::CannotRead: return "cannot-read";
  }
  return "";
}

std::string NumbersText(const std::vector<MachineWord>& numbers, long long count) {
  if (count == 0) return "(ei tulostetta)";
  std::string text;
  for (MachineWord n : numbers) {
    if (!text.empty()) text += ' ';
    AppendInt(text, n);
  }
  if (count > static_cast<long long>(numbers.size())) text += " …";
  return text;
}

std::string FailureText(const CaseResult& result) {
  switch (result.verdict) {
    case CaseVerdict::Passed: return "";
    case CaseVerdict::WrongOutput:
      return "odotettiin " +
             NumbersText(result.expected, static_cast<long long>(result.expected.size())) +
             ", saatiin " + NumbersText(result.got, result.printed);
    case CaseVerdict::NotTranslated: return "käännös epäonnistui: " + result.message;
    case CaseVerdict::Exception:
    case CaseVerdict::StepLimit:
    case CaseVerdict::InputEnded:
    case CaseVerdict::CannotRead: return result.message;
  }
  return result.message;
}

std::string ProgramLine(const ProgramReport& program) {
  std::string line = program.file + ": " + std::to_string(program.Passed()) + "/" +
                     std::to_string(program.cases.size());
  if (program.FailedAsAWhole()) return line + " | " + FailureText(program.cases.front());
  for (const CaseResult& c : program.cases) {
    if (c.verdict != CaseVerdict::Passed) line += " | \"" + c.name + "\": " + FailureText(c);
  }
  return line;
}

std::string SummaryLine(const TestSummary& summary) {
  return "Läpäisty: " + std::to_string(summary.casesPassed) + "/" + std::to_string(summary.cases) +
         " tapausta, " + std::to_string(summary.programsPassed) + "/" +
         std::to_string(summary.programs) + " ohjelmaa.";
}

}  // namespace varpu::app
