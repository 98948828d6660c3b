#!/usr/bin/env node
// Checks that the libraries under src/ form one-way layers:
//   - no file includes from a higher layer, nor from another library of its own floor (windows
//     excepted, which include the logic of the folder they sit in);
//   - logic (outside `ui` folders) includes neither a window nor a Qt Widgets header;
//   - a library links every library it includes from, and includes from every library it links;
//   - no two libraries link each other, directly or round a circle;
//   - every declared library has sources.
// Usage: node check.js ROOT [INCLUDE_DIR...]   (Qt Widgets' include folders, also as one
// ;-separated argument; without them only <QtWidgets/...> counts as a widget header).
// Exit 0 when the layers hold, 1 with one line per problem when they don't.
'use strict';
const fs = require('fs');
const path = require('path');

const root = path.resolve(process.argv[2] || '.');
const src = path.join(root, 'src');
const problems = [];

// The floors, lowest first, as README.md draws them in its Layout section
// ("base  <-  data  <-  ...  <-  app"; `app` is no folder of src/). A library's floor is that of
// the top folder under src/. Libraries on one floor do not include from each other; only
// windows include the logic they drive from their own folder's floor.
function readFloors() {
  const readme = fs.readFileSync(path.join(root, 'README.md'), 'utf8');
  const drawing = readme.split('\n').find((line) => /^\s+base\s+<-/.test(line));
  if (!drawing) {
    console.log('README.md draws no floors ("    base  <-  data  <- ...")');
    process.exit(1);
  }
  return drawing.trim().split('<-').map((floor) => floor.split(',').map((name) => name.trim()))
    .filter((floor) => !floor.includes('app'));
}
const FLOORS = readFloors();

function floorOf(dir) {
  const top = dir.split('/')[0];
  return FLOORS.findIndex((floor) => floor.includes(top));
}

// Libraries and links from src/CMakeLists.txt.
function readLibraries() {
  const text = fs.readFileSync(path.join(src, 'CMakeLists.txt'), 'utf8').replace(/#.*$/gm, '');
  const libraries = new Map();
  for (const m of text.matchAll(/orv_layer\(([^)]*)\)/g)) {
    const [name, dir, ...deps] = m[1].trim().split(/\s+/);
    libraries.set(name, { name, dir, ui: /(^|\/)ui$/.test(dir), links: new Set(deps.filter((d) => d.startsWith('orv_'))) });
  }
  for (const m of text.matchAll(/target_link_libraries\(([^)]*)\)/g)) {
    const [name, ...rest] = m[1].trim().split(/\s+/);
    const library = libraries.get(name);
    if (library) rest.filter((d) => d.startsWith('orv_')).forEach((d) => library.links.add(d));
  }
  return libraries;
}

function sourceFiles(dir) {
  const found = [];
  for (const entry of fs.readdirSync(dir, { withFileTypes: true })) {
    const full = path.join(dir, entry.name);
    if (entry.isDirectory()) found.push(...sourceFiles(full));
    else if (/\.(h|cpp)$/.test(entry.name)) found.push(full);
  }
  return found;
}

// The library a file under src/ belongs to: the deepest library folder holding it, where a
// logic library leaves out the `ui` folders below it.
function libraryOf(relative, libraries) {
  let best = null;
  for (const library of libraries.values()) {
    if (!relative.startsWith(library.dir + '/')) continue;
    if (!library.ui && relative.slice(library.dir.length).split('/').includes('ui')) continue;
    if (!best || library.dir.length > best.dir.length) best = library;
  }
  return best;
}

function widgetHeaders(dirs) {
  const names = new Set();
  for (const dir of dirs) {
    if (!dir.endsWith('QtWidgets') || !fs.existsSync(dir)) continue;
    for (const name of fs.readdirSync(dir)) if (/^Q[A-Za-z]*$/.test(name)) names.add(name);
  }
  return names;
}

function cycles(libraries) {
  const found = [];
  const state = new Map();
  const visit = (name, trail) => {
    if (state.get(name) === 'done') return;
    if (state.get(name) === 'open') {
      found.push(trail.slice(trail.indexOf(name)).concat(name).join(' -> '));
      return;
    }
    state.set(name, 'open');
    for (const next of libraries.get(name)?.links ?? []) visit(next, trail.concat(name));
    state.set(name, 'done');
  };
  for (const name of libraries.keys()) visit(name, []);
  return found;
}

const libraries = readLibraries();
const widgets = widgetHeaders(process.argv.slice(3).flatMap((arg) => arg.split(';')).filter(Boolean));
const includedFrom = new Map([...libraries.keys()].map((name) => [name, new Set()]));
const hasSources = new Set();
let fileCount = 0;
let includeCount = 0;

for (const file of sourceFiles(src)) {
  const relative = path.relative(src, file).split(path.sep).join('/');
  const library = libraryOf(relative, libraries);
  if (!library) {
    problems.push(`${relative}: belongs to no library in src/CMakeLists.txt`);
    continue;
  }
  if (floorOf(library.dir) < 0) problems.push(`${relative}: folder ${library.dir} is on no floor of the layer check`);
  if (file.endsWith('.cpp')) hasSources.add(library.name);
  fileCount++;
  const lines = fs.readFileSync(file, 'utf8').split('\n');
  lines.forEach((line, index) => {
    const where = `${relative}:${index + 1}`;
    const angle = line.match(/^\s*#\s*include\s*<([^>]+)>/);
    if (angle && !library.ui && (angle[1].startsWith('QtWidgets') || widgets.has(angle[1])))
      problems.push(`${where}: logic includes the widget header <${angle[1]}>`);
    const quoted = line.match(/^\s*#\s*include\s*"([^"]+)"/);
    if (!quoted) return;
    if (!fs.existsSync(path.join(src, quoted[1]))) return;  // generated or local
    includeCount++;
    const target = libraryOf(quoted[1], libraries);
    if (!target || target === library) return;
    includedFrom.get(library.name).add(target.name);
    if (floorOf(target.dir) > floorOf(library.dir))
      problems.push(`${where}: ${library.dir} includes ${quoted[1]} from a higher layer`);
    else if (floorOf(target.dir) === floorOf(library.dir) && !(library.ui && library.dir.startsWith(target.dir + '/')))
      problems.push(`${where}: ${library.dir} includes ${quoted[1]} from its own floor`);
    if (target.ui && !library.ui) problems.push(`${where}: logic includes the window header ${quoted[1]}`);
    if (!library.links.has(target.name))
      problems.push(`${where}: ${library.name} includes ${quoted[1]} but does not link ${target.name}`);
  });
}

for (const library of libraries.values()) {
  if (!hasSources.has(library.name)) problems.push(`${library.name}: a library without sources`);
  for (const link of library.links)
    if (!includedFrom.get(library.name).has(link))
      problems.push(`${library.name} links ${link} with no include behind it`);
}
for (const circle of cycles(libraries)) problems.push(`libraries link both ways: ${circle}`);

problems.forEach((problem) => console.log(problem));
console.log(`layer check: ${libraries.size} libraries, ${fileCount} files, ${includeCount} includes, ${problems.length} problems`);
process.exit(problems.length ? 1 : 0);
