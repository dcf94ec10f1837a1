'use strict';
// The page as a player meets it in headless Chromium, with the browser's own rule that sound waits for a
// gesture: a click and a finger's tap on the splash's play picture each open the title screen and start
// its music, the sound running from then on. ctest runs it with the page and
// playwright-core it names (BRENVIK_WEB_PAGE, BRENVIK_PLAYWRIGHT).
const assert = require('node:assert');
const { test } = require('node:test');
const { servePage } = require('../../tools/web/page_server');
const { chromiumPath, kChromiumFlags } = require('../../tools/web/browser_run');

const { chromium } = require(process.env.BRENVIK_PLAYWRIGHT || 'playwright-core');

// Where the splash's play picture lies in a 640 by 960 window.
const kPlayPicture = { x: 320, y: 800 };

async function soundState(page) {
  return page.evaluate(() => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state
                                                                      : 'none'));
}

for (const gesture of ['click', 'tap']) {
  test(`a ${gesture} on the play picture opens the title screen and wakes the sound`, async () => {
    const server = await servePage(process.env.BRENVIK_WEB_PAGE);
    const browser = await chromium.launch({ executablePath: chromiumPath(), args: kChromiumFlags });
    try {
      const context =
        await browser.newContext({ viewport: { width: 640, height: 960 }, hasTouch: gesture === 'tap' });
      const page = await context.newPage();
      const scenes = [];
      page.on('console', (message) => {
        if (message.text().includes('"ev":"scene"')) scenes.push(JSON.parse(message.text()).name);
      });
      await page.goto(`http://127.0.0.1:${server.address().port}/brenvik.html?trace=1&lang=en&size=640x960`);
      const started = Date.now();
      while (!scenes.length && Date.now() - started < 60000) await page.waitForTimeout(100);
      await page.waitForTimeout(1000);
      assert.deepStrictEqual(scenes, ['SplashActivity']);
      // The sound device is not open yet, or open and suspended by the browser.
      assert.notStrictEqual(await soundState(page), 'running');
      if (gesture === 'click') await page.mouse.click(kPlayPicture.x, kPlayPicture.y);
      else await page.touchscreen.tap(kPlayPicture.x, kPlayPicture.y);
      await page.waitForFunction(() => Module.SDL2 && Module.SDL2.audioContext &&
                                         Module.SDL2.audioContext.state === 'running', null, { timeout: 10000 });
      await page.waitForTimeout(500);
      assert.deepStrictEqual(scenes, ['SplashActivity', 'HelloWorld']);
    } finally {
      await browser.close();
      server.close();
    }
  });
}
