// The page around the game: loading, saves that outlast a reload, and messages when it cannot run.
'use strict';

const element = (id) => document.getElementById(id);
const savesFolder = '/saves';
const isPhone = /Android|iPhone|iPad|Mobile/.test(navigator.userAgent) || matchMedia('(pointer: coarse)').matches;

let stopped = false;

// The first reason stays on the screen.
function stop(text) {
  if (stopped) return;
  stopped = true;
  document.exitPointerLock?.();
  element('cover').hidden = false;
  element('progress').hidden = true;
  element('message').textContent = text;
}

// One copy at a time. What is written meanwhile goes with the next.
let copying = false;
let copyAgain = false;

function keepFiles() {
  copyAgain = copying;
  if (copying) return;
  copying = true;
  Module.FS.syncfs(false, (problem) => {
    element('warning').hidden = !problem;
    copying = false;
    if (copyAgain) keepFiles();
  });
}

function readKeptFiles() {
  Module.FS.mkdir(savesFolder);
  Module.FS.mount(Module.IDBFS, {}, savesFolder);
  Module.addRunDependency('saves');
  Module.FS.syncfs(true, (problem) => {
    element('warning').hidden = !problem;
    Module.removeRunDependency('saves');
  });
}

// A browser lets sound start only from a gesture: the end of a touch, a click or a key, never the start of a touch.
// The game makes its audio context as it starts, so every gesture tries again until the context runs.
const soundGestures = ['touchend', 'pointerup', 'click', 'keydown'];

function startSound() {
  const context = Module.SDL2?.audioContext;
  if (context && context.state !== 'running' && !turnRequested()) context.resume();
}

// The game is played with the phone on its side. Upright, it waits under a request to turn, in the game's language.
const turnTexts = {english: 'Turn your phone on its side to play.', portuguese: 'Gire o celular na horizontal para jogar.'};
const turnRequest = matchMedia('(orientation: portrait)');
let running = false;
let waitingUpright = false;
/** The sound was playing when the phone was turned upright, and comes back when it is turned again. */
let soundInterrupted = false;

// A tap on the request is the page's alone: it neither reaches the game nor wakes its sound, which listens to the
// whole document, so that the first tap that counts is one on the game. A key pressed meanwhile is kept back too;
// lifting a finger or a key is not, so that the game lets go of what it held as the phone turned.
const presses = ['touchstart', 'touchmove', 'mousedown', 'mousemove', 'pointerdown', 'pointermove', 'click', 'wheel',
  'contextmenu', 'keydown', 'keypress'];
const releases = ['touchend', 'touchcancel', 'mouseup', 'pointerup', 'pointercancel'];

function keepFromGame(event) {
  if (turnRequested() && (event.target === element('turn') || !releases.includes(event.type))) {
    event.stopImmediatePropagation();
  }
}

function turnRequested() {
  return isPhone && turnRequest.matches;
}

/** Empty before the player has chosen one. */
function chosenLanguage() {
  try {
    const preferences = new TextDecoder().decode(Module.FS.readFile(`${savesFolder}/preferences.txt`));
    return {0: 'english', 1: 'portuguese'}[/^int\tCurrentLanguage\t(\d+)$/m.exec(preferences)?.[1]];
  } catch {
    return undefined;
  }
}

function showTurnRequest() {
  const requested = turnRequested();
  const language = chosenLanguage();
  element('turn').textContent = language ? turnTexts[language] : `${turnTexts.english}\n${turnTexts.portuguese}`;
  element('turn').hidden = !requested;
  if (!running || requested === waitingUpright) return;
  waitingUpright = requested;
  requested ? Module.pauseMainLoop() : Module.resumeMainLoop();
  const context = Module.SDL2?.audioContext;
  if (!context) return;
  if (requested) {
    soundInterrupted = context.state === 'running';
    context.suspend();
  } else if (soundInterrupted) {
    context.resume();
  }
}

/** Once the game has made its first scene. Upright, not one of its frames runs before the phone is turned. */
function beginPlaying() {
  element('cover').hidden = !stopped;
  running = true;
  showTurnRequest();
}

function showProgress(status) {
  const counts = /\((\d+)\/(\d+)\)/.exec(status);
  if (counts) element('progress').value = counts[1] / counts[2];
}

var Module = {
  canvas: element('canvas'),
  arguments: ['--platform', isPhone ? 'touch' : 'browser', '--window', '1280x720'],
  preRun: [readKeptFiles],
  postRun: beginPlaying,
  setStatus: showProgress,
  keepFiles,
  onAbort: (why) => stop(`Tenring cannot go on. / O Tenring não pode continuar.\n${why}`),
  onGameEnded: () => stop('Reload the page to play again.\nRecarregue a página para jogar de novo.'),
};

[...presses, ...releases].forEach((type) => addEventListener(type, keepFromGame, true));
soundGestures.forEach((gesture) => addEventListener(gesture, startSound, true));
turnRequest.addEventListener('change', showTurnRequest);
showTurnRequest();

if (window.WebAssembly && document.createElement('canvas').getContext('webgl2')) {
  const script = document.createElement('script');
  script.src = 'tenring.js';
  script.onerror = () => Module.onAbort('tenring.js');
  document.body.append(script);
  Module.canvas.addEventListener('webglcontextlost', () => Module.onAbort('WebGL'));
} else {
  stop('Tenring needs a browser with WebGL 2 and WebAssembly.\nO Tenring precisa de um navegador com WebGL 2 e WebAssembly.');
}
