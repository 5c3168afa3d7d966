// Plays the browser build in Chromium: from the menu into the range, a shot, a save, a reload, and on from the save.
// Then the page as a phone shows it, upright and on its side, with a resolution chosen, and in a browser without
// WebGL 2.
//   node browser_test.js BUILD_FOLDER
'use strict';
const {execFileSync} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const Chromium = require('./chromium');
const serve = require('../../tools/ports/serve');

const build = path.resolve(process.argv[2]);
const pictures = path.join(build, 'pictures');
const patienceMs = 300_000;
const playMode = 1;

const desktop = {width: 1280, height: 720, deviceScaleFactor: 1, mobile: false};
const phone = {width: 844, height: 390, deviceScaleFactor: 1.5, mobile: true};
/** Three pixels to a point, as most phones have now. */
const sharpPhone = {...phone, deviceScaleFactor: 3};
const uprightPhone = {...sharpPhone, width: sharpPhone.height, height: sharpPhone.width};

// Places on a picture of 1280 by 720. The interface keeps to the height of any other.
const english = {x: 0, y: 362, fromMiddle: true};
const newGame = {x: 250, y: 306};
/** On a touch screen the menu's buttons are a fingertip tall, so New Game stands higher. */
const newGameByTouch = {x: 250, y: 232};
const continueGame = {x: 250, y: 336};
const settings = {x: 248, y: 411};
const videoTab = {x: -78, y: 162, fromMiddle: true};
const resolutionList = {x: 170, y: 257, fromMiddle: true};
/** The list's second entry, the phone's size in points. */
const pointsResolution = {x: 98, y: 434, fromMiddle: true};
/** The middle of the request to turn, on an upright screen. */
const turnRequestText = {x: 0, y: 360, fromMiddle: true};
/** The mouse's way from the view of the table, where the instructor leaves it, to the right-hand revolver. */
const toRevolver = {x: 118, y: 85};

class Page {
  constructor(browser, screen) {
    this.browser = browser;
    this.screen = screen;
  }

  async open(address) {
    await this.turn(this.screen);
    await this.browser.send('Emulation.setTouchEmulationEnabled', {enabled: this.screen.mobile});
    await this.browser.send('Page.navigate', {url: address});
  }

  async turn(screen) {
    this.screen = screen;
    await this.browser.send('Emulation.setDeviceMetricsOverride', screen);
  }

  async frames(count) {
    for (let i = 0; i < count; ++i) await this.browser.evaluate('new Promise(requestAnimationFrame)');
  }

  async until(what, isDone, attempt = async () => {}) {
    const deadline = Date.now() + patienceMs;
    while (!(await isDone())) {
      const fault = this.browser.lines.find((line) => /^error|Aborted/.test(line));
      if (fault) throw new Error(fault);
      if (Date.now() > deadline) throw new Error(`gave up waiting for ${what}`);
      await attempt();
      await this.frames(2);
    }
  }

  untilLoaded() {
    return this.until('the game to load', () => this.browser.evaluate('document.getElementById("cover")?.hidden'));
  }

  async key(code, windowsVirtualKeyCode) {
    for (const type of ['rawKeyDown', 'keyUp']) {
      await this.browser.send('Input.dispatchKeyEvent', {type, code, key: code, windowsVirtualKeyCode});
      await this.frames(2);
    }
  }

  async moveMouse(to) {
    this.mouse = to;
    await this.browser.send('Input.dispatchMouseEvent', {type: 'mouseMoved', ...to});
    await this.frames(2);
  }

  async clickInPlace() {
    for (const type of ['mousePressed', 'mouseReleased']) {
      await this.browser.send('Input.dispatchMouseEvent', {type, ...this.mouse, button: 'left', clickCount: 1});
      await this.frames(2);
    }
  }

  async press({x, y, fromMiddle}) {
    const scale = this.screen.height / desktop.height;
    const place = {x: x * scale + (fromMiddle ? this.screen.width / 2 : 0), y: y * scale};
    if (!this.screen.mobile) return this.moveMouse(place).then(() => this.clickInPlace());

    await this.browser.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [place]});
    await this.frames(1);
    await this.browser.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  }

  /** What the End key makes the game say of itself. A busy machine may bring the line a frame late: the key again. */
  async state() {
    const before = this.browser.lines.length;
    let said = null;
    await this.until('the game to say its state', () => {
      said = /gameMode = (-?\d+).*cursorLocked = (\w+)/.exec(this.browser.lines.slice(before).join('\n'));
      return said;
    }, () => this.key('End', 35));
    return {playing: Number(said[1]) === playMode, waitsForPointer: said[2].toLowerCase() === 'false'};
  }

  /** The browser grants the lock only on a gesture, and a key is one: the game asks again on the next key. */
  untilPointerLocked() {
    return this.until('the pointer to be locked', () => this.browser.evaluate('!!document.pointerLockElement'),
                      () => this.key('End', 35));
  }

  /** Several looks in a row, since a frame of freedom can lie between two locks. */
  untilFree() {
    let looks = 0;
    return this.until('free play', async () => (looks = (await this.state()).playing ? looks + 1 : 0) === 4);
  }

  async startGame(button) {
    await this.untilLoaded();
    await this.until('a level', async () => (await this.state()).playing, async () => {
      if (!(await this.state()).waitsForPointer) return;
      await this.press(english);
      await this.press(button);
    });
  }

  /** The quick save in base 64, or nothing. */
  quickSave() {
    return this.browser.evaluate(`Module.FS.readdir('/saves').filter((name) => name.endsWith('.sav')).map((name) =>
      [name, btoa(Array.from(Module.FS.readFile('/saves/' + name), (byte) => String.fromCharCode(byte)).join(''))])[0]`);
  }

  /** Saves, and has the native build read the file. */
  async shotsFired() {
    await this.untilFree();
    await this.key('F4', 115);
    await this.untilFree();
    const [name, content] = await this.quickSave();
    const data = fs.mkdtempSync(path.join(os.tmpdir(), 'tenring-'));
    try {
      fs.writeFileSync(path.join(data, name), content, 'base64');
      const script = path.join(__dirname, 'count_shots.play');
      const said = execFileSync(path.join(build, 'playtest'), ['--scene', 'indoor', '--data', data, script]);
      return Number(/shotsTotal\D*(\d+)/.exec(said)[1]);
    } finally {
      fs.rmSync(data, {recursive: true});
    }
  }

  soundState() {
    return this.browser.evaluate('Module.SDL2?.audioContext?.state');
  }

  /** From here on, the game's frames are counted. */
  countFrames() {
    return this.browser.evaluate('window.gameFrames = 0; Module.postMainLoop = () => ++gameFrames');
  }

  gameFrames() {
    return this.browser.evaluate('gameFrames');
  }

  /** Fails if the game runs a frame or its sound plays while the page shows a few of its own. */
  async expectHeld(why) {
    const before = await this.gameFrames();
    await this.frames(10);
    const [frames, sound] = [(await this.gameFrames()) - before, await this.soundState()];
    expect(frames === 0 && sound === 'suspended', `the game and its sound to wait ${why}, not ${frames} frames with ` +
           `the sound ${sound}`);
  }

  /** The request to turn the phone, or nothing while it is hidden. */
  turnRequest() {
    return this.browser.evaluate('document.getElementById("turn").hidden ? "" : document.getElementById("turn").innerText');
  }

  screenshot(name) {
    return this.browser.screenshot(path.join(pictures, `browser_${name}.png`));
  }
}

function expect(holds, what) {
  if (!holds) throw new Error(`expected ${what}`);
}

async function shootsSavesAndContinues(page, address) {
  await page.open(address);
  await page.startGame(newGame);
  await page.untilFree();
  await page.until('the first course', () => page.quickSave(), () => page.clickInPlace());
  await page.untilFree();
  await page.untilPointerLocked();

  await page.moveMouse({x: page.mouse.x + toRevolver.x, y: page.mouse.y + toRevolver.y});
  await page.screenshot('table');
  await page.until('a shot', async () => (await page.shotsFired()) > 0, () => page.clickInPlace());
  await page.screenshot('shot');
  await page.until('the files to be kept', () => page.browser.evaluate('!copying'));

  await page.open(address);
  await page.startGame(continueGame);
  expect((await page.shotsFired()) > 0, 'the shot to be counted after the reload');
}

async function startsByTouch(page, address) {
  await page.open(address);
  await page.untilLoaded();
  expect((await page.soundState()) === 'suspended', 'the sound to wait for a gesture');
  await page.press(english);
  await page.until('the sound to start', async () => (await page.soundState()) === 'running');
  await page.startGame(newGameByTouch);
  await page.untilFree();
  await page.screenshot('phone');
}

async function waitsUprightForATapOnItsSide(page, address) {
  const asksInBoth = /on its side.*\n.*horizontal/;
  await page.open(address);
  await page.untilLoaded();
  await page.countFrames();
  expect(asksInBoth.test(await page.turnRequest()), 'the request to turn in both languages before one is chosen');
  await page.expectHeld('under the request');
  await page.press(turnRequestText);
  await page.expectHeld('after a tap on the request');
  await page.screenshot('upright_phone');

  await page.turn(sharpPhone);
  await page.until('the request to go', async () => !(await page.turnRequest()));
  await page.until('the game to run', async () => (await page.gameFrames()) > 0);
  await page.frames(10);
  expect((await page.soundState()) === 'suspended', 'the sound to wait for a tap on the game');
  await page.press(english);
  await page.until('the sound to start', async () => (await page.soundState()) === 'running');
  await page.startGame(newGameByTouch);
  await page.untilFree();

  await page.turn(uprightPhone);
  await page.until('the request in English', async () => /^Turn your phone on its side/.test(await page.turnRequest()));
  await page.frames(2);
  await page.expectHeld('when the phone is turned upright in play');
  await page.press(turnRequestText);
  await page.expectHeld('after a tap on the request in play');
  await page.turn(sharpPhone);
  await page.until('the request to go', async () => !(await page.turnRequest()));
  await page.until('the sound to come back', async () => (await page.soundState()) === 'running');
  await page.untilFree();
}

/** The sizes of the pictures that the game makes room for: the view's own among them. */
const sizeRecorder = `(() => {
  window.madeSizes = [];
  const note = (width, height) => { window.madeSizes = [...window.madeSizes.slice(-15), width + 'x' + height]; };
  const proto = WebGL2RenderingContext.prototype;
  const storage = proto.renderbufferStorageMultisample, plain = proto.renderbufferStorage, texture = proto.texImage2D;
  proto.renderbufferStorageMultisample = function (...a) { note(a[3], a[4]); return storage.apply(this, a); };
  proto.renderbufferStorage = function (...a) { note(a[2], a[3]); return plain.apply(this, a); };
  proto.texImage2D = function (...a) { if (a.length >= 9) note(a[3], a[4]); return texture.apply(this, a); };
})()`;

async function drawsTheViewAtTheChosenResolution(page, address) {
  await page.browser.send('Page.addScriptToEvaluateOnNewDocument', {source: sizeRecorder});
  await page.open(address);
  await page.untilLoaded();
  await page.until('a language', () => page.browser.evaluate('chosenLanguage()'), () => page.press(english));
  const chosen = () => page.browser.evaluate(`/screenResolution\t1$/m.test(
    new TextDecoder().decode(Module.FS.readFile('/saves/preferences.txt')))`);
  await page.until('the resolution to be chosen', chosen, async () => {
    for (const place of [settings, videoTab, resolutionList, pointsResolution]) {
      await page.press(place);
      await page.frames(6);
    }
  });
  await page.frames(4);
  await page.screenshot('chosen_resolution');
  const [canvas, sizes] = await page.browser.evaluate('[`${canvas.width}x${canvas.height}`, madeSizes]');
  expect(canvas === '2532x1170' && sizes.includes('844x390'),
         `the view drawn at 844x390 on a canvas of all its pixels, not ${sizes} on ${canvas}`);
}

async function explainsMissingWebGl(page, address) {
  await page.browser.send('Page.addScriptToEvaluateOnNewDocument',
                          {source: 'HTMLCanvasElement.prototype.getContext = () => null'});
  await page.open(address);
  await page.until('the message', () => page.browser.evaluate('document.body?.innerText.includes("WebGL 2")'));
}

async function main() {
  const server = await serve(path.join(build, 'browser', 'Tenring'), 0);
  const tests = [[shootsSavesAndContinues, desktop], [startsByTouch, phone], [waitsUprightForATapOnItsSide, uprightPhone],
    [drawsTheViewAtTheChosenResolution, sharpPhone], [explainsMissingWebGl, desktop]];
  let failed = 0;
  for (const [test, screen] of tests) {
    const page = new Page(new Chromium(), screen);
    try {
      await page.browser.openTab();
      await test(page, `http://127.0.0.1:${server.address().port}/`);
    } catch (problem) {
      ++failed;
      console.error(`${test.name}: ${problem.message}\n${page.browser.lines.slice(-10).join('\n')}`);
      await page.screenshot(`failed_${test.name}`);
    } finally {
      await page.browser.close();
    }
  }
  server.close();
  console.log(`browser: ${tests.length - failed} passed, ${failed} failed`);
  process.exitCode = failed ? 1 : 0;
}

main();
