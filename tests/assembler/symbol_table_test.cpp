/*
 * Exercises the operations that enter, define, size and look up symbols. Each change goes through
 * a LineContext, which supplies the pass and the line number for messages, while the table and the
 * recorder are shared by all contexts of a test. Because a context shows only its first error, a
 * test takes a new one for each error it expects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assembler/symbol_operations.h"
#include "assembler_fixture.h"
#include "common/cp437_literal.h"

namespace varpu::testing {
namespace {

const std::string kFull = "LIIKAA SYMBOLEJA --> SYMBOLITAULU TÄYNNÄ."_cp437;

class SymbolTableTest : public AssemblerTest {
 protected:
  // Names N1..Nn, each defined through its own line context.
  void FillNames(int count) {
    // One number serves as name suffix, line and value, so N49 is defined as 49. A new context per
    // name matches how each source line has its own.
    for (int i = 1; i <= count; ++i) {
      LineContext ctx = Context(1, i);
      std::string name = "N";
      AppendInt(name, i);
      DefineSymbol(ctx, name, i);
    }
  }
};

TEST_F(SymbolTableTest, FortyNineNamesFitAndTheFiftiethIsRefused) {
  FillNames(49);
  EXPECT_TRUE(Errors().empty());
  // nextFree counts from 1 while slots is indexed from 0. After 49 names it is 50, and the next
  // entry would go to slots[49].
  EXPECT_EQ(symbols.nextFree, 50);

  LineContext fiftieth = Context(1, 60);
  // A refused name yields 0 and is not entered, so the table and nextFree stay as they were.
  EXPECT_EQ(UseSymbol(fiftieth, "X"), 0);
  EXPECT_EQ(Errors(), std::vector<std::string>{ErrorBox(60, kFull)});
  EXPECT_EQ(Symbol("X"), nullptr);
  EXPECT_EQ(symbols.nextFree, 50);

  // A name in slot 49 is still found.
  LineContext known = Context(1, 61);
  EXPECT_EQ(UseSymbol(known, "N49"), 49);
  EXPECT_FALSE(known.failed);
}

// Names stop one slot early, so the fiftieth slot can only go to a DS or DC without a label. After
// that nextFree is 51, the sign of a full table, and a further area is refused as well.
TEST_F(SymbolTableTest, OnlyAnAnonymousAreaTakesTheLastSlotAndNothingGoesBeyond) {
  FillNames(49);
  LineContext last = Context(1, 70);
  AddStorageEntry(last, "DS", 3, 0, "");
  EXPECT_FALSE(last.failed);
  EXPECT_EQ(symbols.slots[49].name, "DS");
  EXPECT_EQ(symbols.slots[49].size, 3);
  EXPECT_EQ(symbols.nextFree, 51);

  LineContext beyond = Context(1, 71);
  AddStorageEntry(beyond, "DC", 1, 5, "");
  EXPECT_EQ(Errors(), std::vector<std::string>{ErrorBox(71, kFull)});
  EXPECT_EQ(symbols.nextFree, 51);
}

// Both names are cut to ABCDEFGH, so the second definition hits the first entry, and the message
// shows the shortened name.
TEST_F(SymbolTableTest, NamesAreSignificantToEightCharacters) {
  LineContext first = Context(1, 1);
  DefineSymbol(first, "ABCDEFGHIJ", 4);
  LineContext second = Context(1, 2);
  DefineSymbol(second, "ABCDEFGHXY", 5);
  EXPECT_EQ(Errors(),
            std::vector<std::string>{ErrorBox(2, "Tunnus on jo määritelty: ABCDEFGH"_cp437)});
  ASSERT_NE(Symbol("ABCDEFGH"), nullptr);
  EXPECT_EQ(Symbol("ABCDEFGH")->value, 4);  // the first value remains

  // Pass 2 gives a label its address again without a word.
  LineContext again = Context(2, 0);
  DefineSymbol(again, "ABCDEFGH", 4);
  EXPECT_FALSE(again.failed);
}

// UseSymbol searches the table before the predefined names. Once KBD has been used it sits in the
// table as defined, and a later definition is a duplicate. If the program defines HALT first, its
// 42 wins over the predefined 11.
TEST_F(SymbolTableTest, PredefinedNamesEnterOnFirstUseUnlessTheProgramTookThemFirst) {
  LineContext use = Context(1, 0);
  EXPECT_EQ(UseSymbol(use, "KBD"), 1);
  EXPECT_EQ(UseSymbol(use, "WRITE"), 13);
  ASSERT_NE(Symbol("KBD"), nullptr);
  EXPECT_TRUE(Symbol("KBD")->defined);
  EXPECT_EQ(screen.Only("symbols"),
            (std::vector<std::string>{"symbols KBD=1", "symbols KBD=1 WRITE=13"}));

  LineContext redefine = Context(1, 3);
  DefineSymbol(redefine, "KBD", 9);
  EXPECT_EQ(Errors(), std::vector<std::string>{ErrorBox(3, "Tunnus on jo määritelty: KBD"_cp437)});

  LineContext label = Context(1, 4);
  DefineSymbol(label, "HALT", 42);
  EXPECT_EQ(UseSymbol(label, "HALT"), 42);

  const std::vector<std::pair<std::string, MachineWord>> predefined = {
      {"CRT", 0},    {"KBD", 1},   {"HALT", 11}, {"READ", 12},
      {"WRITE", 13}, {"TIME", 14}, {"DATE", 15}};
  // PredefinedValue consults the fixed names alone, so HALT is still 11 here despite the entry
  // with 42. The whole name must match, as CRTX shows.
  for (const auto& [name, value] : predefined) EXPECT_EQ(PredefinedValue(name), value) << name;
  EXPECT_EQ(PredefinedValue("CRTX"), std::nullopt);
}

// The first use enters the name without a value and the second finds that entry. Pass 1 must
// accept this, since the definition may come on a later line; by pass 2 there is none left to wait
// for.
TEST_F(SymbolTableTest, UndefinedNamesGiveZeroAndFailOnlyInPassTwo) {
  LineContext first = Context(1, 2);
  EXPECT_EQ(UseSymbol(first, "LATER"), 0);
  EXPECT_EQ(UseSymbol(first, "LATER"), 0);
  EXPECT_FALSE(first.failed);
  ASSERT_NE(Symbol("LATER"), nullptr);
  EXPECT_FALSE(Symbol("LATER")->defined);

  LineContext second = Context(2, 9);
  EXPECT_EQ(UseSymbol(second, "LATER"), 0);
  EXPECT_EQ(Errors(), std::vector<std::string>{ErrorBox(9, "Määrittelemätön tunnus: LATER"_cp437)});
}

TEST_F(SymbolTableTest, CommentaryExplainsEachUseAndDefinition) {
  session.settings.commentary = true;
  LineContext ctx = Context(1, 0);
  UseSymbol(ctx, "X");
  DefineSymbol(ctx, "X", 7);
  UseSymbol(ctx, "X");
  UseSymbol(ctx, "CRT");
  DeclareSymbolSize(ctx, "X", 300);
  ctx.inDirective = true;
  UseSymbol(ctx, "Y");  // a new name in a directive is entered silently
  // A label that is new, like Z, is entered without a note. One already in the table, like X, is
  // treated as a use, which gives the last note with the value 7.
  EnterDirectiveLabel(ctx, "Z");
  EnterDirectiveLabel(ctx, "X");
  EXPECT_EQ(screen.Only("msg"), (std::vector<std::string>{
                                    NoteBox("Tunnuksen X (määrittelemättä) käyttö."_cp437),
                                    NoteBox("Tunnuksen X määrittely: 7"_cp437),
                                    NoteBox("Tunnuksen X (7) käyttö."_cp437),
                                    NoteBox("Ennaltamääritellyn tunnuksen CRT (0) käyttö."_cp437),
                                    NoteBox("Tunnuksen X esittely, arvo määrittelemättä."_cp437),
                                    NoteBox("Tunnuksen X (7) käyttö."_cp437),
                                }));
  EXPECT_EQ(Symbol("X")->size, 44);  // the low 8 bits of 300
  EXPECT_NE(Symbol("Z"), nullptr);
}

TEST_F(SymbolTableTest, NothingIsShownWithoutCommentary) {
  LineContext ctx = Context(1, 0);
  UseSymbol(ctx, "X");
  DefineSymbol(ctx, "X", 7);
  UseSymbol(ctx, "X");
  // The low eight bits of 256 are 0, so the stored size is 0.
  DeclareSymbolSize(ctx, "X", 256);
  EXPECT_EQ(screen.Count("msg"), 0);
  EXPECT_EQ(Symbol("X")->size, 0);
}

// The recorder leaves out rows named DS or DC, so B follows A=3 directly although the anonymous DC
// entry lies between them.
TEST_F(SymbolTableTest, TheWindowIsRedrawnForNewNamesAndDefinitions) {
  LineContext ctx = Context(1, 0);
  UseSymbol(ctx, "A");                   // new: redrawn
  UseSymbol(ctx, "A");                   // known: not redrawn
  DefineSymbol(ctx, "A", 3);             // defined: redrawn
  AddStorageEntry(ctx, "DC", 1, 0, "");  // anonymous: not redrawn
  EnterDirectiveLabel(ctx, "B");         // new: redrawn
  EXPECT_EQ(screen.Only("symbols"),
            (std::vector<std::string>{"symbols A", "symbols A=3", "symbols A=3 B"}));
}

// The undefined B and the unknown NOWHERE both give 0, so a caller that must tell them apart has
// to look at the entry itself.
TEST_F(SymbolTableTest, LookupReturnsTheValueFieldWithoutReporting) {
  LineContext ctx = Context(1, 0);
  DefineSymbol(ctx, "A", 12);
  UseSymbol(ctx, "B");
  EXPECT_EQ(LookupSymbolValue(symbols, "A"), 12);
  EXPECT_EQ(LookupSymbolValue(symbols, "B"), 0);
  EXPECT_EQ(LookupSymbolValue(symbols, "NOWHERE"), 0);
  EXPECT_EQ(screen.Count("msg"), 0);
}

}  // namespace
}  // namespace varpu::testing
