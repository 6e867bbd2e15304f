// varpu --run FILE --json: one JSON object for the run in place of the plain lines,
// read back by a real JSON parser, with the exit statuses of --run.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/python_reader.h"

namespace varpu::app {
namespace {

using app_testing::Lines;
using app_testing::RunVarpu;
using app_testing::TempDir;

// Each row runs one program to a different end and checks the exit status, an empty error stream
// and five fields of the object.
TEST(RunJsonTest, EveryEndOfARunIsOneObjectOnStandardOutput) {
  TempDir dir;
  // Two reads with one output between them: with 5,6 the run takes 4 steps, the halt included.
  // With 5 alone it ends at the second IN, which still counts, giving 3 steps and the output [5].
  const std::string echo =
      dir.Write("ECHO.ASM", "  IN R1, =KBD\n  OUT R1, =CRT\n  IN R1, =KBD\n  SVC SP, =HALT\n");
  // All fields but args and status hold JSON text as json.dumps prints it, so a string value
  // carries its own quotes. The program's path must come first in args, because the check of
  // "file" uses args[0].
  struct Row {
    std::vector<std::string> args;
    int status;
    std::string outputs, end, steps, messages;
  };
  // The instruction that raises an exception is counted as well: LOAD and DIV make 2 steps. Runs
  // that never start report 0 steps and still give a complete object.
  const std::vector<Row> rows = {
      {{echo, "--input", "5,6"}, 0, "[5]", "\"halt\"", "4", "[]"},
      {{echo, "--input", "5"},
       3,
       "[5]",
       "\"input-ended\"",
       "3",
       "[\"Syöte loppui: luettavaa lukua ei ole. Suoritus päättyy.\"]"},
      {{echo, "--input", "5 \"x\""},
       3,
       "[5]",
       "\"bad-input\"",
       "3",
       "[\"Virheellinen syöteluku: \\\"x\\\". Suoritus päättyy.\"]"},
      {{dir.Write("DIV.ASM", "  LOAD R1, =7\n  DIV R1, =0\n"), "--input", ""},
       2,
       "[]",
       "\"exception\"",
       "2",
       "[\"POIKKEUS: Nollallajako! Suoritus päättyy.\"]"},
      {{dir.Write("LOOP.ASM", "L JUMP L\n"), "--max-steps", "30"},
       3,
       "[]",
       "\"step-limit\"",
       "30",
       "[\"Askelraja 30 saavutettiin, suoritus keskeytettiin.\"]"},
      {{dir.Write("BAD.ASM", "  LOAD R1 =5\n")},
       1,
       "[]",
       "\"translation-failed\"",
       "0",
       "[\"Rivi 0: Pitäisi tulla pilkku: =\", \"KÄÄNNÖSTÄ EI SUORITETTU LOPPUUN ASTI.\"]"},
      {{dir / "NONE.ASM"},
       66,
       "[]",
       "\"cannot-read\"",
       "0",
       "[\"Tiedostoa " + dir / "NONE.ASM" + " ei voi lukea: tiedostoa ei löydy\"]"},
  };
  for (const Row& row : rows) {
    std::vector<std::string> args = {"--run", "--json"};
    args.insert(args.end(), row.args.begin(), row.args.end());
    const auto r = RunVarpu(args);
    EXPECT_EQ(r.status, row.status) << row.end;
    EXPECT_EQ(r.err, "") << row.end;
    // Checked before parsing, so that an object spread over several lines or any stray plain line
    // fails here.
    ASSERT_EQ(Lines(r.out).size(), 1u) << r.out;
    const std::string file = dir.Write("out.json", r.out);
    const auto json =
        app_testing::ReadJsonWithPython(file, {"file", "outputs", "end", "steps", "messages"});
    ASSERT_EQ(json.status, 0) << json.err << r.out;
    // Putting bare quotes around the path works only while it holds nothing that JSON must escape.
    EXPECT_EQ(Lines(json.out), (std::vector<std::string>{"\"" + row.args[0] + "\"", row.outputs,
                                                         row.end, row.steps, row.messages}));
  }
}

TEST(RunJsonTest, TheDumpAndTheTraceStillHappen) {
  TempDir dir;
  const std::string program =
      dir.Write("P.ASM", "  LOAD R1, =5\n  OUT R1, =CRT\n  SVC SP, =HALT\n");
  const auto r = RunVarpu({"--run", program, "--json", "--dump", "--trace"});
  EXPECT_EQ(r.status, 0);
  // LOAD, OUT and SVC give the three lines. They go to standard error, which leaves standard
  // output as JSON that can be parsed.
  EXPECT_EQ(Lines(r.err).size(), 3u) << r.err;  // the trace, one line per instruction
  const auto json = app_testing::ReadJsonWithPython(dir.Write("out.json", r.out), {"messages"});
  // The note about the dump file arrives as an entry in messages, not as a plain line beside the
  // object.
  EXPECT_EQ(Lines(json.out),
            (std::vector<std::string>{"[\"Käskydumpit tiedostossa " + dir / "P.DMP" + "\"]"}));
}

}  // namespace
}  // namespace varpu::app
