// The TextMate grammar of editors/textmate: valid JSON of the few forms the page's
// editor runs, every pattern compiled by Oniguruma (as VS Code and other editors
// use it) and by JavaScript (as the page does), the scopes of a table of lines, and
// the page's tokenizer giving every example program the same scopes as TextMate's.
import assert from "node:assert/strict";
import { readdirSync, readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { join } from "node:path";
import { before, describe, test } from "node:test";
import oniguruma from "vscode-oniguruma";
import textmate from "vscode-textmate";
import { compileRule, grammarRules, tokenizeLine } from "../editor/textmate_rules.js";
import { sourceDir } from "./harness.mjs";

const grammarPath = join(sourceDir, "editors/textmate/meri4.tmLanguage.json");
const grammarText = readFileSync(grammarPath, "utf8");
const examplesDir = join(sourceDir, "examples");
const exampleLines = readdirSync(examplesDir).filter((name) => name.endsWith(".ASM"))
  .flatMap((name) => readFileSync(join(examplesDir, name), "utf8").split(/\r\n|\r|\n/));

// Each line with words of it and the scope each must get ("" for none).
const cases = [
  ["LUE     IN    R1, =KBD  ; luku", {
    LUE: "entity.name.label.meri4", IN: "keyword.other.mnemonic.meri4", R1: "variable.language.register.meri4",
    "=": "keyword.operator.addressing.immediate.meri4", KBD: "support.constant.predefined.meri4",
    "; luku": "comment.line.semicolon.meri4" }],
  ["R1      LOAD  R2, @X(FP)", {
    R1: "entity.name.label.meri4", LOAD: "keyword.other.mnemonic.meri4", "@": "keyword.operator.addressing.indirect.meri4",
    X: "variable.other.symbol.meri4", "(": "punctuation.section.index.begin.meri4", FP: "variable.language.register.meri4" }],
  ["        jump  *+5 ; pieni", {
    jump: "keyword.other.mnemonic.meri4", "*": "keyword.operator.addressing.relative.meri4",
    "+5": "constant.numeric.integer.decimal.meri4" }],
  ["N       EQU   -6", { N: "entity.name.label.meri4", EQU: "keyword.other.directive.meri4", "-6": "constant.numeric.integer.decimal.meri4" }],
  ["X12     DC    12AB", { X12: "entity.name.label.meri4", DC: "keyword.other.directive.meri4",
    "12AB": "constant.numeric.integer.decimal.meri4", AB: "variable.other.symbol.meri4" }],
  ["LOADÄ   DS    10", { "LOADÄ": "entity.name.label.meri4", DS: "keyword.other.directive.meri4" }],
  ["        PUSHR SP", { PUSHR: "keyword.other.mnemonic.meri4", SP: "variable.language.register.meri4" }],
  ["        SVC   SP, =HALT ; R1 LOAD", { HALT: "support.constant.predefined.meri4", "R1 LOAD": "comment.line.semicolon.meri4" }],
  ["        LOAD  R1, XR1", { XR1: "variable.other.symbol.meri4" }],
  ["        ADD   R1, R1X", { R1X: "variable.other.symbol.meri4" }],
  ["    ", {}],
];

// The innermost scope of every character of a line ("" where none).
function scopeOfEachCharacter(line, pieces) {
  const scopes = Array(line.length).fill("");
  for (const { from, to, scope } of pieces) scopes.fill(scope, from, to);
  return scopes;
}

let tmGrammar;
before(async () => {
  const require = createRequire(import.meta.url);
  await oniguruma.loadWASM(readFileSync(require.resolve("vscode-oniguruma/release/onig.wasm")).buffer);
  const registry = new textmate.Registry({
    onigLib: Promise.resolve({
      createOnigScanner: (patterns) => new oniguruma.OnigScanner(patterns),
      createOnigString: (text) => new oniguruma.OnigString(text),
    }),
    loadGrammar: async () => textmate.parseRawGrammar(grammarText, grammarPath),
  });
  tmGrammar = await registry.loadGrammar("source.meri4");
});

function textmatePieces(line) {
  return tmGrammar.tokenizeLine(line, textmate.INITIAL).tokens
    .filter((token) => token.scopes.length > 1)
    .map((token) => ({ from: token.startIndex, to: token.endIndex, scope: token.scopes.at(-1) }));
}

function rulesOf(grammar) {
  const rules = [];
  const visit = (pattern) => {
    if (pattern.patterns) pattern.patterns.forEach(visit);
    else if (pattern.match) rules.push(pattern);
  };
  grammar.patterns.forEach(visit);
  Object.values(grammar.repository).forEach(visit);
  return rules;
}

describe("the MERI-4 TextMate grammar", () => {
  const grammar = JSON.parse(grammarText);

  test("is made only of the forms the page's editor runs", () => {
    assert.equal(grammar.scopeName, "source.meri4");
    const visit = (pattern) => {
      const keys = Object.keys(pattern).filter((key) => key !== "comment").sort().join(" ");
      assert.ok(["include", "patterns", "match name", "captures match"].includes(keys), `a rule of ${keys}`);
      if (pattern.include) assert.ok(grammar.repository[pattern.include.slice(1)], pattern.include);
      pattern.patterns?.forEach(visit);
    };
    grammar.patterns.forEach(visit);
    Object.values(grammar.repository).forEach(visit);
  });

  test("has patterns that both Oniguruma and JavaScript compile", () => {
    const rules = rulesOf(grammar);
    assert.ok(rules.length >= 10);
    for (const rule of rules) {
      assert.doesNotThrow(() => new oniguruma.OnigScanner([rule.match]).dispose(), rule.match);
      assert.doesNotThrow(() => compileRule(rule), rule.match);
    }
  });

  test("gives mnemonics, registers, names, numbers, addressing and comments their scopes", () => {
    for (const [line, expected] of cases) {
      const scopes = scopeOfEachCharacter(line, textmatePieces(line));
      for (const [word, scope] of Object.entries(expected)) {
        assert.equal(scopes[line.indexOf(word)], scope, `${word} in "${line}"`);
      }
    }
  });

  test("is read by the page's editor as TextMate reads it, on every line of the examples", () => {
    const rules = grammarRules(grammar);
    for (const line of [...exampleLines, ...cases.map(([text]) => text)]) {
      assert.deepEqual(scopeOfEachCharacter(line, tokenizeLine(rules, line)),
                       scopeOfEachCharacter(line, textmatePieces(line)), line);
    }
  });
});
