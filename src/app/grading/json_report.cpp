#include "app/grading/report_formats.h"
#include "app/json_writer.h"

namespace varpu::app {

namespace {

void Numbers(JsonWriter& json, std::string_view key, const std::vector<MachineWord>& numbers) {
  json.Key(key);
  json.BeginArray();
  for (MachineWord n : numbers) json.Number(n);
  json.EndArray();
}

void WriteCase(JsonWriter& json, const CaseResult& c) {
  json.BeginObject();
  json.Key("name");
  json.String(c.name);
  json.Key("result");
  json.String(VerdictName(c.verdict));
  json.Key("message");
  json.String(FailureText(c));
  json.Key("steps");
  json.Number(c.steps);
  Numbers(json, "input", c.input);
  Numbers(json, "expected", c.expected);
  Numbers(json, "got", c.got);
  json.Key("printed");
  json.Number(c.printed);
  json.EndObject();
}

void WriteProgram(JsonWriter& json, const ProgramReport& program) {
  json.BeginObject();
  json.Key("file");
  json.String(program.file);
  json.Key("passed");
  json.Number(program.Passed());
  json.Key("cases");
  json.Number(static_cast<long long>(program.cases.size()));
  json.Key("results");
  json.BeginArray();
  for (const CaseResult& c : program.cases) WriteCase(json, c);
  json.EndArray();
  json.EndObject();
}

void WriteSummary(JsonWriter& json, const TestSummary& summary) {
  json.Key("summary");
  json.BeginObject();
  json.Key("programs");
  json.Number(summary.programs);
  json.Key("programs_passed");
  json.Number(summary.programsPassed);
  json.Key("cases");
  json.Number(summary.cases);
  json.Key("cases_passed");
  json.Number(summary.casesPassed);
  json.EndObject();
}

}  // namespace

void WriteJsonReport(const TestRun& run, std::ostream& out) {
  JsonWriter json(out);
  json.BeginObject();
  json.Key("case_file");
  json.String(run.caseFile);
  WriteSummary(json, Summarize(run.programs));
  json.Key("programs");
  json.BeginArray();
  for (const ProgramReport& program : run.programs) WriteProgram(json, program);
  json.EndArray();
  json.EndObject();
  out << '\n';
}

}  // namespace varpu::app
