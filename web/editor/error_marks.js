// The lines the last translation found wrong: the line and its number marked, the
// message as the line's title. The marks move with the text as it is edited.
import { RangeSet, StateField } from "@codemirror/state";
import { Decoration, EditorView, GutterMarker, gutterLineClass } from "@codemirror/view";

const gutterMark = new class extends GutterMarker {
  constructor() {
    super();
    this.elementClass = "cm-error-gutter";
  }
}();

// marks: [{line, message}], lines counted from 0.
export function errorMarks(marks) {
  const field = StateField.define({
    create(state) {
      const ranges = marks.filter(({ line }) => line >= 0 && line < state.doc.lines)
        .sort((a, b) => a.line - b.line)
        .map(({ line, message }) => Decoration.line({ class: "cm-error-line", attributes: { title: message } })
          .range(state.doc.line(line + 1).from));
      return Decoration.set(ranges);
    },
    update(decorations, transaction) { return decorations.map(transaction.changes); },
    provide: (self) => [
      EditorView.decorations.from(self),
      gutterLineClass.from(self, (decorations) => {
        const lines = [];
        for (let cursor = decorations.iter(); cursor.value; cursor.next()) lines.push(gutterMark.range(cursor.from));
        return RangeSet.of(lines);
      }),
    ],
  });
  return field;
}
