#pragma once
// The reports of varpu --test for machines: JUnit XML, which CI systems and
// classroom graders read (one testsuite per program, one testcase per case), and
// the same as JSON.

#include <ostream>

#include "app/grading/test_report.h"

namespace varpu::app {

void WriteJunitReport(const TestRun& run, std::ostream& out);
void WriteJsonReport(const TestRun& run, std::ostream& out);

}  // namespace varpu::app
