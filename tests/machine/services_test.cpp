#include "common/cp437_literal.h"
#include "machine/machine_fixture.h"

namespace varpu::testing {
namespace {

using enum Opcode;
using Calls = std::vector<std::string>;

// SVC SP, =service at address 10 with SP = 100 + the parameters pushed before it
// (memory 101, 102, ... in pushing order) and FP = 50.
class ServiceTest : public MachineTest {
 protected:
  void Svc(MachineWord service, std::initializer_list<MachineWord> parameters) {
    MachineWord sp = 100;
    for (const MachineWord p : parameters) m.memory[static_cast<std::size_t>(++sp)] = p;
    R[6] = sp;
    R[7] = 50;
    R[2] = service;
    m.pc = 10;
    Step(Op(SVC, 6, 0, 2, 0));
  }
  void ExpectReturnedTo100() {
    EXPECT_EQ(R[6], 100);
    EXPECT_EQ(R[7], 50);
    EXPECT_EQ(m.pc, 11);
    EXPECT_FALSE(m.runStopped());
  }
};

TEST_F(ServiceTest, HaltStopsWithTheFrameLeftOnTheStack) {
  for (const MachineWord service : {11, 65536 + 11}) {
    Fresh();
    Svc(service, {});
    EXPECT_TRUE(m.runStopped());
    EXPECT_EQ(R[6], 102);
    EXPECT_EQ(R[7], 102);
    EXPECT_EQ(m.pc, service);
    EXPECT_EQ(m.memory[101], 11);
    EXPECT_EQ(Exceptions(), Calls{});
  }
}

TEST_F(ServiceTest, UnknownServiceAfterTheCallSequence) {
  Svc(99, {});
  EXPECT_EQ(m.pc, 99);
  EXPECT_EQ(R[6], 102);
  EXPECT_EQ(R[7], 102);
  EXPECT_EQ(m.memory[101], 11);
  EXPECT_EQ(m.memory[102], 50);
  EXPECT_EQ(Exceptions(), Calls{ExceptionBox("Tuntematon palvelupyyntö"_cp437)});
}

TEST_F(ServiceTest, ServiceIsNotPerformedAfterStackOverflow) {
  m.pc = 10;
  R[6] = 511;
  Step(Op(SVC, 6, 0, 0, 13));
  EXPECT_EQ(screen.Count("out"), 0);
  EXPECT_EQ(Exceptions(), Calls{ExceptionBox("Pinon ylivuoto")});
}

TEST_F(ServiceTest, ReadStoresWithoutChangingTheListingText) {
  session.source.lines[200] = "X DC 0";
  screen.numbers.push_back({-123, kEnter});
  Svc(12, {200});
  EXPECT_EQ(m.memory[200], -123);
  EXPECT_EQ(session.source.lines[200], "X DC 0");
  EXPECT_EQ(session.lastKey, kEnter);
  ExpectReturnedTo100();
  const Calls shown = screen.Only("read");
  ASSERT_EQ(shown.size(), 1u);
  // The number is read after the frame is built and the cell refreshed before the return.
  const auto at = [&](const std::string& c) {
    return std::find(screen.calls.begin(), screen.calls.end(), c) - screen.calls.begin();
  };
  EXPECT_LT(at("cell 103 written"), at("read"));
  EXPECT_LT(at("read"), at("cell 200 written"));
  EXPECT_LT(at("cell 200 written"), at("cell 103 released"));
  EXPECT_EQ(screen.Only("cell"),
            (Calls{"cell 102 written", "cell 103 written", "cell 200 written", "cell 103 released",
                   "cell 102 released", "cell 101 released"}));
}

TEST_F(ServiceTest, WriteShowsTheParameterAndReturns) {
  session.lastKey = 'q';
  Svc(13, {-8});
  EXPECT_EQ(screen.Only("out"), Calls{"out -8"});
  EXPECT_EQ(session.lastKey, 'q');
  ExpectReturnedTo100();
}

TEST_F(ServiceTest, TimeAndDateFillTheCellsPushedFirstToLast) {
  screen.clock = {2026, 12, 22, 13, 5, 9};
  Svc(14, {300, 301, 302});  // hours, minutes, seconds
  EXPECT_EQ(m.memory[300], 13);
  EXPECT_EQ(m.memory[301], 5);
  EXPECT_EQ(m.memory[302], 9);
  ExpectReturnedTo100();
  const Calls cells = screen.Only("cell");
  EXPECT_EQ(Calls(cells.begin() + 2, cells.begin() + 5),
            (Calls{"cell 302 written", "cell 301 written", "cell 300 written"}));

  Fresh();
  Svc(15, {310, 311, 312});  // year, month, day
  EXPECT_EQ(m.memory[310], 2026);
  EXPECT_EQ(m.memory[311], 12);
  EXPECT_EQ(m.memory[312], 22);
  EXPECT_EQ(session.source.lines[310], "");
  ExpectReturnedTo100();
}

// The seconds go first to memory[FP - 2]'s target; the minutes' target is read
// after that write, so a first target that is a later parameter's own cell (here
// 102, the minutes' parameter) moves where the later value goes. DATE likewise.
TEST_F(ServiceTest, TimeAndDateWriteInTheOrderGiven) {
  screen.clock = {2026, 12, 22, 13, 5, 9};
  Svc(14, {300, 301, 102});  // the seconds' target is the minutes' parameter
  EXPECT_EQ(m.memory[102], 9);
  EXPECT_EQ(m.memory[9], 5);  // the minutes went where the seconds said
  EXPECT_EQ(m.memory[301], 0);
  EXPECT_EQ(m.memory[300], 13);
  ExpectReturnedTo100();
  const Calls cells = screen.Only("cell");
  EXPECT_EQ(Calls(cells.begin() + 2, cells.begin() + 5),
            (Calls{"cell 102 written", "cell 9 written", "cell 300 written"}));

  Fresh();
  screen.clock = {2026, 12, 22, 13, 5, 9};
  Svc(15, {310, 311, 102});  // the day's target is the month's parameter
  EXPECT_EQ(m.memory[102], 22);
  EXPECT_EQ(m.memory[22], 12);
  EXPECT_EQ(m.memory[311], 0);
  EXPECT_EQ(m.memory[310], 2026);
  ExpectReturnedTo100();
}

// Parameter cells and targets outside memory raise the address exception and
// nothing is written.
TEST_F(ServiceTest, ServiceAddressesOutsideMemory) {
  struct Case {
    MachineWord service;
    std::initializer_list<MachineWord> parameters;
    const char* address;
  };
  const Case cases[] = {
      {12, {900}, "900"},
      {14, {300, -3, 302}, "-3"},
      {15, {700, 301, 302}, "700"},
  };
  for (const auto& c : cases) {
    Fresh();
    Svc(c.service, c.parameters);
    EXPECT_EQ(Exceptions(),
              Calls{ExceptionBox(std::string("Virheellinen muistiosoite: ") + c.address)});
    EXPECT_EQ(m.memory[300] + m.memory[301] + m.memory[302], 0);
    EXPECT_EQ(R[7], 102 + static_cast<MachineWord>(c.parameters.size()));  // the frame stays
  }

  // A frame at the bottom of memory puts FP - 2 below it.
  Fresh();
  R[6] = -1;
  m.pc = 10;
  Step(Op(SVC, 6, 0, 0, 13));
  EXPECT_EQ(Exceptions(), Calls{ExceptionBox("Virheellinen muistiosoite: -1")});
  EXPECT_EQ(screen.Count("out"), 0);
}

}  // namespace
}  // namespace varpu::testing
