// What a screen reader finds in the opening window, read from Chromium's own accessibility tree
// and held control by control to the list the desktop builds are held to on the accessibility
// bus (tests/e2e/opening_controls.json): role, name, description and value, in the list's order.

import { readFile } from 'node:fs/promises';
import { checkList, openKadenzo, startBrowser } from './kadenzo_page.mjs';

const kOpeningControls = new URL('../e2e/opening_controls.json', import.meta.url);

// The bus's role names and Chromium's for the same controls.
const kRoles = {
  'push button': 'button',
  text: 'textbox',
  'radio button': 'radio',
  'combo box': 'combobox',
  'progress bar': 'progressbar',
};

const checks = checkList();

function property(node, name) {
  const found = (node.properties || []).find((entry) => entry.name === name);
  return found ? found.value.value : undefined;
}

// The value the list gives, read as Chromium has it. The bus gives a button's state as its value
// ("enabled", "disabled", "hidden"); Chromium has a disabled property instead, and leaves a
// hidden control out of the tree, which findControls() meets as no node at all. A radio button's
// "checked"/"not checked" is Chromium's checked property. A meter's value is a number here and a
// text on the bus, so both are compared as text.
function valueOf(node, role) {
  if (role === 'push button') {
    return property(node, 'disabled') ? 'disabled' : 'enabled';
  }
  if (role === 'radio button') {
    return property(node, 'checked') === 'true' ? 'checked' : 'not checked';
  }
  return node.value === undefined ? '' : String(node.value.value);
}

// The window's controls in reading order, walked from its dialog node. The title bar is left
// out: its buttons are the page's stand-in for the window manager's frame, which the desktop's
// list does not hold either.
async function findControls(page) {
  const cdp = await page.context().newCDPSession(page);
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  const titleBars = await titleBarNodes(cdp);
  const byId = new Map(nodes.map((node) => [node.nodeId, node]));
  const root = nodes.find(
    (node) =>
      node.role && node.role.value === 'dialog' && node.name && node.name.value === 'Kadenzo',
  );
  const found = [];
  const walk = (node) => {
    if (!node || titleBars.has(node.backendDOMNodeId)) {
      return;
    }
    if (!node.ignored && Object.values(kRoles).includes(node.role && node.role.value)) {
      found.push(node);
    }
    (node.childIds || []).forEach((id) => walk(byId.get(id)));
  };
  walk(root);
  await cdp.detach();
  return found;
}

async function titleBarNodes(cdp) {
  const { root } = await cdp.send('DOM.getDocument', { depth: 0 });
  const { nodeIds } = await cdp.send('DOM.querySelectorAll', {
    nodeId: root.nodeId,
    selector: '.kadenzo-titlebar',
  });
  const described = await Promise.all(
    nodeIds.map((nodeId) => cdp.send('DOM.describeNode', { nodeId })),
  );
  return new Set(described.map((answer) => answer.node.backendNodeId));
}

function describe(node) {
  const text = (field) => (node[field] ? node[field].value : '');
  return `${node.role.value} "${text('name')}" "${text('description')}"`;
}

function checkControl(expected, node) {
  const what = `${expected.role} "${expected.name}"`;
  if (expected.value === 'hidden') {
    checks.check(`${what}: hidden, so not in the tree`, !node, node ? describe(node) : '');
    return;
  }
  if (!checks.check(`${what}: in the tree as ${kRoles[expected.role]}`, !!node)) {
    return;
  }
  const seen = {
    description: node.description ? node.description.value : '',
    value: valueOf(node, expected.role),
  };
  const wrong = ['description', 'value']
    .filter((field) => seen[field] !== expected[field])
    .map((field) => `${field} "${seen[field]}", not "${expected[field]}"`);
  checks.check(
    `${what}: description "${expected.description}", value "${expected.value}"`,
    wrong.length === 0,
    wrong.join('; '),
  );
}

// Each entry of the list with the node of its role and name, the same pair taken in turn.
function pair(expected, controls) {
  const taken = new Set();
  return expected.map((entry) => {
    const node = controls.find(
      (candidate) =>
        !taken.has(candidate) &&
        candidate.role.value === kRoles[entry.role] &&
        candidate.name &&
        candidate.name.value === entry.name,
    );
    if (node) {
      taken.add(node);
    }
    return node;
  });
}

async function main() {
  const expected = JSON.parse(await readFile(kOpeningControls, 'utf8'));
  const session = await startBrowser();
  try {
    const page = await openKadenzo(session);
    const controls = await findControls(page);
    const paired = pair(expected, controls);
    expected.forEach((entry, i) => checkControl(entry, paired[i]));
    const order = paired.filter(Boolean).map((node) => controls.indexOf(node));
    checks.check(
      "the controls read in the list's order",
      order.every((index, i) => i === 0 || index > order[i - 1]),
      paired
        .filter(Boolean)
        .map((node) => node.name.value)
        .join(', '),
    );
    const extra = controls.filter((node) => !paired.includes(node));
    checks.check(
      'the window holds no control the list does not',
      extra.length === 0,
      extra.map(describe).join(', '),
    );
  } finally {
    await session.close();
    checks.finish();
  }
}

await main();
