#!/usr/bin/env node
'use strict';
// Runs the browser build in headless Chromium as the desktop launcher runs the game, for the tests: it takes
// the launcher's flags (a shipped --replay, --trace, --dump-tree, --shots, --screenshot, --lang, --start,
// --patient, --seed, --size, --frames, --data-dir), serves the page on 127.0.0.1, plays the run at engine
// time and writes the files the desktop's launcher writes. The stored settings of a --data-dir stay in a
// browser profile in that folder, so that a later run with the same folder finds them.
//
// BRENVIK_WEB_PAGE names the built page's folder; BRENVIK_CHROMIUM the browser (default: chromium on PATH);
// BRENVIK_PLAYWRIGHT the playwright-core module. Prints "frames N in S s" of the run on standard output.
const fs = require('fs');
const os = require('os');
const path = require('path');
const { servePage } = require('./page_server');

const kRunLimitMs = 600000;

// Chromium as the tests start it: quiet on a closed network, WebGL on its software renderer.
const kChromiumFlags = ['--disable-background-networking', '--disable-component-update', '--disable-sync',
                        '--disable-quic', '--no-first-run', '--use-angle=swiftshader',
                        '--enable-unsafe-swiftshader'];

function fail(message, code = 1) {
  console.error('browser-run: ' + message);
  process.exit(code);
}

const kValueFlags = ['--replay', '--trace', '--dump-tree', '--shots', '--screenshot', '--lang', '--start',
                     '--patient', '--seed', '--size', '--frames', '--data-dir'];

function parse(argv) {
  const flags = {};
  for (let i = 0; i < argv.length; ++i) {
    const flag = argv[i];
    if (flag === '--headless' || flag === '--debug-log') {
      flags[flag] = true;
    } else if (kValueFlags.includes(flag) && i + 1 < argv.length) {
      flags[flag] = argv[++i];
    } else {
      fail(`${flag} is not taken in the browser`, 2);
    }
  }
  return flags;
}

// The page's query for the flags; the replay must be one the page ships.
function queryOf(flags) {
  const query = new URLSearchParams();
  if (flags['--replay']) {
    const name = path.basename(flags['--replay']);
    if (path.resolve(flags['--replay']) !== path.resolve(__dirname, '../../tests/replays', name))
      fail(`${flags['--replay']} is not a shipped replay, which alone the page has`, 2);
    query.set('replay', name.replace(/\.replay$/, ''));
  }
  query.set('trace', '1');
  query.set('tree', '1');
  if (flags['--shots']) query.set('shots', '1');
  if (flags['--screenshot']) query.set('screenshot', '1');
  if (flags['--debug-log']) query.set('debug', '1');
  for (const name of ['lang', 'start', 'patient', 'seed', 'frames']) {
    if (flags['--' + name] !== undefined) query.set(name, flags['--' + name]);
  }
  query.set('size', flags['--size'] || '640x960');
  return query;
}

function chromiumPath() {
  if (process.env.BRENVIK_CHROMIUM) return process.env.BRENVIK_CHROMIUM;
  for (const folder of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const candidate = path.join(folder, name);
      if (fs.existsSync(candidate)) return candidate;
    }
  }
  fail('no chromium on PATH (set BRENVIK_CHROMIUM)');
}

function readPageFile(page, file) {
  return page.evaluate((name) => {
    try {
      return Array.from(Module.FS.readFile(name));
    } catch (error) {
      return null;
    }
  }, file);
}

// The page's stored settings belong to its address: runs with one data folder are served on one port, kept
// in the folder (another when that one is taken).
async function serveOnKeptPort(folder, dataDir) {
  const kept = dataDir ? path.join(dataDir, 'browser-port') : null;
  const port = kept && fs.existsSync(kept) ? Number(fs.readFileSync(kept, 'utf8')) : 0;
  const server = await servePage(folder, port).catch(() => servePage(folder, 0));
  if (kept) fs.writeFileSync(kept, String(server.address().port));
  return server;
}

async function main() {
  const flags = parse(process.argv.slice(2));
  const folder = process.env.BRENVIK_WEB_PAGE;
  if (!folder || !fs.existsSync(path.join(folder, 'brenvik.html')))
    fail('BRENVIK_WEB_PAGE does not name a built page (brenvik.html)');
  const { chromium } = require(process.env.BRENVIK_PLAYWRIGHT || 'playwright-core');
  const [width, height] = (flags['--size'] || '640x960').split('x').map(Number);
  if (flags['--data-dir']) fs.mkdirSync(flags['--data-dir'], { recursive: true });
  const profile = flags['--data-dir'] ? path.join(flags['--data-dir'], 'browser-profile')
                                      : fs.mkdtempSync(path.join(os.tmpdir(), 'brenvik-browser-'));
  fs.mkdirSync(profile, { recursive: true });
  const server = await serveOnKeptPort(path.resolve(folder), flags['--data-dir']);
  const browser = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath(),
    headless: true,
    viewport: { width, height },
    deviceScaleFactor: 1,
    args: [...kChromiumFlags, '--autoplay-policy=no-user-gesture-required'],
  });
  const trace = [];
  const problems = [];
  try {
    const page = browser.pages()[0] || await browser.newPage();
    page.on('console', (message) => {
      const text = message.text();
      if (text.startsWith('{"t":')) trace.push(text);
      else if (message.type() === 'error' || process.env.BRENVIK_BROWSER_LOG) process.stderr.write(text + '\n');
    });
    page.on('pageerror', (error) => problems.push(error.message));
    const address = `http://127.0.0.1:${server.address().port}/brenvik.html?${queryOf(flags)}`;
    const started = Date.now();
    await page.goto(address);
    await page.waitForFunction(() => window.brenvikExitCode !== undefined || window.brenvikFailed,
                               null, { timeout: kRunLimitMs, polling: 100 });
    const seconds = (Date.now() - started) / 1000;
    const code = await page.evaluate(() => window.brenvikExitCode ?? 1);
    if (problems.length) fail('the page failed: ' + problems.join('; '));
    if (flags['--trace']) fs.writeFileSync(flags['--trace'], trace.map((line) => line + '\n').join(''));
    if (flags['--dump-tree']) {
      const tree = await readPageFile(page, '/tmp/tree.json');
      if (tree) fs.writeFileSync(flags['--dump-tree'], Buffer.from(tree));
    }
    // The stored settings as the desktop's launcher leaves them in its data folder, for those who read them.
    if (flags['--data-dir']) {
      const settings = await readPageFile(page, '/data/settings.xml');
      if (settings) fs.writeFileSync(path.join(flags['--data-dir'], 'settings.xml'), Buffer.from(settings));
    }
    if (flags['--shots']) {
      fs.mkdirSync(flags['--shots'], { recursive: true });
      const names = await page.evaluate(() => {
        try { return Module.FS.readdir('/tmp/shots').filter((name) => name.endsWith('.png')); }
        catch (error) { return []; }
      });
      for (const name of names) {
        fs.writeFileSync(path.join(flags['--shots'], name),
                         Buffer.from(await readPageFile(page, '/tmp/shots/' + name)));
      }
    }
    if (flags['--screenshot']) {
      const picture = await readPageFile(page, '/tmp/screenshot.png');
      if (!picture) fail('the page wrote no screenshot');
      fs.writeFileSync(flags['--screenshot'], Buffer.from(picture));
    }
    const times = await page.evaluate(() => window.brenvikFrames);
    if (times && times.frames > 0) {
      console.log(`frames ${times.frames} in ${(times.milliseconds / 1000).toFixed(2)} s: ` +
                  `${(times.milliseconds / times.frames).toFixed(2)} ms a frame, ` +
                  `${(times.inside / times.frames).toFixed(2)} ms of it in the game (page loaded in ` +
                  `${(seconds - times.milliseconds / 1000).toFixed(2)} s)`);
    }
    process.exitCode = code;
  } finally {
    await browser.close();
    server.close();
    if (!flags['--data-dir']) fs.rmSync(profile, { recursive: true, force: true });
  }
}

module.exports = { chromiumPath, kChromiumFlags };

if (require.main === module) main().catch((error) => fail(error.stack || String(error)));
