// Bundles the page's editor with CodeMirror into one script for the page:
//   node build.mjs OUTFILE
import { build } from "esbuild";

await build({
  entryPoints: [new URL("page_editor.js", import.meta.url).pathname],
  outfile: process.argv[2],
  bundle: true,
  format: "iife",
  minify: true,
  target: "es2020",
  legalComments: "eof",
  logLevel: "warning",
});
