// MERI-4 highlighting for the page's editor, from the same TextMate grammar that
// vim's, nano's and VS Code's highlighting follow (editors/): its rules are read
// when the page is built and run line by line as a CodeMirror stream language.
import { StreamLanguage } from "@codemirror/language";
import grammar from "../../editors/textmate/meri4.tmLanguage.json";
import { grammarRules, matchAt } from "./textmate_rules.js";

// The highlighting tag of each of the grammar's scopes, by its leading part.
const TAGS = [
  ["comment", "comment"],
  ["entity.name.label", "labelName"],
  ["keyword.other.mnemonic", "keyword"],
  ["keyword.other.directive", "meta"],
  ["variable.language.register", "variableName.special"],
  ["support.constant", "atom"],
  ["variable.other", "variableName"],
  ["constant.numeric", "number"],
  ["keyword.operator", "operator"],
  ["punctuation", "punctuation"],
];

function tagOf(scope) {
  const found = TAGS.find(([prefix]) => scope === prefix || scope.startsWith(`${prefix}.`));
  return found ? found[1] : null;
}

const rules = grammarRules(grammar);

// A match's pieces with the stretches between them, which have no tag, so that
// the stream can hand them out one after another.
function stretches(from, found) {
  const list = [];
  for (const piece of found.pieces) {
    if (piece.from > from) list.push({ to: piece.from, tag: null });
    list.push({ to: piece.to, tag: tagOf(piece.scope) });
    from = piece.to;
  }
  if (found.to > from) list.push({ to: found.to, tag: null });
  return list;
}

export const meri4 = StreamLanguage.define({
  name: "meri4",
  startState: () => ({ waiting: [] }),
  copyState: (state) => ({ waiting: state.waiting.slice() }),
  token(stream, state) {
    if (state.waiting.length === 0) {
      const found = matchAt(rules, stream.string, stream.pos);
      if (!found) {
        stream.next();
        return null;
      }
      state.waiting = stretches(stream.pos, found);
    }
    const next = state.waiting.shift();
    stream.pos = next.to;
    return next.tag;
  },
  languageData: { commentTokens: { line: ";" } },
});
