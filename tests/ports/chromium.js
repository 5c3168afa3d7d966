// As much of a remote control for Chromium as the test needs, over its debugging pipe.
'use strict';
const {spawn} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const flags = [
  '--headless', '--remote-debugging-pipe', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync', '--disable-quic',
  '--disable-dev-shm-usage', '--mute-audio', '--autoplay-policy=document-user-activation-required',
];

class Chromium {
  /** What the page has written to its console, and the exceptions that nothing caught. */
  lines = [];

  constructor() {
    this.profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tenring-'));
    const asRoot = process.getuid?.() === 0 ? ['--no-sandbox'] : [];
    this.process = spawn('chromium', [...flags, ...asRoot, `--user-data-dir=${this.profile}`],
                         {stdio: ['ignore', 'ignore', 'ignore', 'pipe', 'pipe'], detached: true});
    this.waiting = new Map();
    this.lastId = 0;

    let unread = '';
    this.process.stdio[4].setEncoding('utf8').on('data', (text) => {
      const messages = (unread + text).split('\0');
      unread = messages.pop();
      messages.forEach((message) => this.receive(JSON.parse(message)));
    });
    this.exited = new Promise((resolve) => this.process.on('exit', resolve));
    this.exited.then(() => this.waiting.forEach(({reject}) => reject(new Error('Chromium has ended'))));
  }

  receive({id, result, error, method, params}) {
    if (method === 'Runtime.consoleAPICalled') this.lines.push(params.args.map((word) => word.value).join(' '));
    if (method === 'Runtime.exceptionThrown') {
      this.lines.push(`error: ${params.exceptionDetails.exception?.description}`);
    }
    if (!id) return;
    const {resolve, reject} = this.waiting.get(id);
    this.waiting.delete(id);
    error ? reject(new Error(error.message)) : resolve(result);
  }

  send(method, params = {}) {
    this.process.stdio[3].write(JSON.stringify({id: ++this.lastId, method, params, sessionId: this.tab}) + '\0');
    return new Promise((resolve, reject) => this.waiting.set(this.lastId, {resolve, reject}));
  }

  async openTab() {
    const {targetId} = await this.send('Target.createTarget', {url: 'about:blank'});
    this.tab = (await this.send('Target.attachToTarget', {targetId, flatten: true})).sessionId;
    await this.send('Runtime.enable');
    await this.send('Page.enable');
    await this.send('Emulation.setFocusEmulationEnabled', {enabled: true});
  }

  async evaluate(expression) {
    const {result} = await this.send('Runtime.evaluate', {expression, returnByValue: true, awaitPromise: true});
    return result.value;
  }

  async screenshot(file) {
    fs.writeFileSync(file, (await this.send('Page.captureScreenshot')).data, 'base64');
  }

  async close() {
    process.kill(-this.process.pid, 'SIGKILL');  // With its helper processes, which write to the profile too.
    await this.exited;
    fs.rmSync(this.profile, {recursive: true, force: true, maxRetries: 10});
  }
}

module.exports = Chromium;
