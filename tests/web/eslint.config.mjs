// eslint's rules for the repository's JavaScript, with file names from the top of the repository,
// where tools/check-format runs it.

import js from '@eslint/js';
import globals from 'globals';

// What emscripten's output defines around the scripts it takes in with --pre-js.
const emscriptenRuntime = {
  Module: 'readonly',
  HEAP32: 'readonly',
  Asyncify: 'readonly',
  _malloc: 'readonly',
  callUserCallback: 'readonly',
  exit: 'readonly',
  lengthBytesUTF8: 'readonly',
  stringToUTF8: 'readonly',
  thisProgram: 'readonly',
};

export default [
  js.configs.recommended,
  {
    files: ['**/*.js'],
    languageOptions: { sourceType: 'script', globals: globals.browser },
    // A script's top-level names are its page's globals, which other scripts and the program's
    // EM_JS calls read.
    rules: { 'no-unused-vars': ['error', { vars: 'local' }] },
  },
  {
    // The page's half of the widget set and the scenario runner's, one script in the program's
    // output, where dom_core.js makes KadenzoDom and the others add to it.
    files: ['src/platform/web/dom_*.js', 'tests/scenario_runner/web/*.js'],
    languageOptions: { globals: emscriptenRuntime },
  },
  {
    files: ['src/platform/web/dom_*.js', 'tests/scenario_runner/web/*.js'],
    ignores: ['src/platform/web/dom_core.js'],
    languageOptions: { globals: { KadenzoDom: 'readonly', kadenzoNumbers: 'readonly' } },
  },
  {
    // Node's modules, whose functions handed to page.evaluate run in the page.
    files: ['**/*.mjs'],
    languageOptions: { globals: { ...globals.node, ...globals.browser } },
  },
  {
    // The unit tests of the page's half of the widget set, whose page holds it.
    files: ['tests/web/dom_*.mjs'],
    languageOptions: { globals: { KadenzoDom: 'readonly' } },
  },
];
