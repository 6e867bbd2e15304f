// A TextMate grammar of single-line rules (editors/textmate/meri4.tmLanguage.json)
// run with JavaScript's regular expressions, for the page's editor. TextMate
// grammars are written for Oniguruma; ours keeps to what JavaScript reads alike,
// apart from a leading (?i), which becomes the i flag.

// The grammar's rules in the order TextMate tries them, includes followed.
export function grammarRules(grammar) {
  const rules = [];
  const add = (pattern) => {
    if (pattern.include) add(grammar.repository[pattern.include.replace(/^#/, "")]);
    else if (pattern.patterns) pattern.patterns.forEach(add);
    else rules.push(compileRule(pattern));
  };
  grammar.patterns.forEach(add);
  return rules;
}

// One rule's expression, anchored where it is tried (y) and with the places of
// its groups (d), and the scopes of the whole match or of its groups.
export function compileRule({ match, name, captures }) {
  const caseless = match.startsWith("(?i)");
  const regex = new RegExp(caseless ? match.slice(4) : match, caseless ? "iyd" : "yd");
  const groups = Object.entries(captures || {}).map(([group, capture]) => [Number(group), capture.name]);
  return { regex, name, groups };
}

// What the first rule that matches at `from` gives: where the match ends, and its
// pieces [{from, to, scope}] in order, those without a scope left out. Null when
// no rule matches there; TextMate then goes on at the next character.
export function matchAt(rules, line, from) {
  for (const { regex, name, groups } of rules) {
    regex.lastIndex = from;
    const found = regex.exec(line);
    if (!found || found[0].length === 0) continue;
    const to = from + found[0].length;
    const pieces = name ? [{ from, to, scope: name }] : [];
    for (const [group, scope] of groups) {
      const place = found.indices[group];
      if (place && place[1] > place[0]) pieces.push({ from: place[0], to: place[1], scope });
    }
    return { to, pieces };
  }
  return null;
}

// Every scoped piece of one line.
export function tokenizeLine(rules, line) {
  const pieces = [];
  for (let at = 0; at < line.length;) {
    const found = matchAt(rules, line, at);
    if (!found) {
      at++;
      continue;
    }
    pieces.push(...found.pieces);
    at = found.to;
  }
  return pieces;
}
