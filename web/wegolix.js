// The page around the game in the browser: hands the program its canvas, keys, speaker and
// catalogue folder (the Module object), and says so when the program has ended.
'use strict';

(function () {
  // Only these folders exist in the program's file system; anything else in the address is
  // ignored.
  const kCatalogues = ['default', 'cyclists'];
  const asked = new URLSearchParams(window.location.search).get('catalogue');
  const catalogue = kCatalogues.includes(asked) ? asked : 'default';
  document.getElementById('catalogue-' + catalogue).classList.add('chosen');

  const canvas = document.getElementById('screen');
  const context = canvas.getContext('2d');
  const image = context.createImageData(640, 480);
  const status = document.getElementById('status');
  let ended = false;
  let output = '';

  // For tests and the curious: tones switched on, frames shown, the end and its exit code.
  window.wegolixTones = 0;
  window.wegolixFrames = 0;
  window.wegolixEnded = false;
  window.wegolixExitCode = null;

  // Whole device pixels per screen pixel, as large as the window allows, at least one.
  function FitScreen() {
    const ratio = window.devicePixelRatio || 1;
    const room = Math.min(window.innerWidth * ratio / 640,
                          (window.innerHeight - 90) * ratio / 480);
    const scale = Math.max(1, Math.floor(room));
    canvas.style.width = (640 * scale / ratio) + 'px';
    canvas.style.height = (480 * scale / ratio) + 'px';
  }
  window.addEventListener('resize', FitScreen);
  FitScreen();

  // The speaker: a square wave, started and stopped with short ramps so that it does not click.
  // Browsers allow sound only after the player has touched a key, so the audio starts then.
  let audio = null;
  let tone = null;
  const kGain = 0.08;
  const kRamp = 0.003;

  function StartAudio() {
    if (!audio) {
      const AudioContextClass = window.AudioContext || window.webkitAudioContext;
      if (!AudioContextClass) return;
      audio = new AudioContextClass();
    }
    if (audio.state === 'suspended') audio.resume();
  }

  function ToneOff() {
    if (!tone) return;
    const now = audio.currentTime;
    tone.gain.gain.cancelScheduledValues(now);
    tone.gain.gain.setValueAtTime(tone.gain.gain.value, now);
    tone.gain.gain.linearRampToValueAtTime(0, now + kRamp);
    tone.oscillator.stop(now + kRamp + 0.001);
    tone = null;
  }

  function ToneOn(hz) {
    window.wegolixTones++;
    if (!audio) return;
    ToneOff();
    const now = audio.currentTime;
    const oscillator = audio.createOscillator();
    const gain = audio.createGain();
    oscillator.type = 'square';
    oscillator.frequency.value = hz;
    gain.gain.setValueAtTime(0, now);
    gain.gain.linearRampToValueAtTime(kGain, now + kRamp);
    oscillator.connect(gain).connect(audio.destination);
    oscillator.start(now);
    tone = {oscillator, gain};
  }

  // A hidden page's timers are slowed down, which would stretch a beep; the tone stops instead.
  document.addEventListener('visibilitychange', () => {
    if (document.hidden) ToneOff();
  });

  // F11 and F12 stay the browser's (full screen, developer tools), as do the system's own
  // shortcuts; every other key goes to the game and does nothing in the page.
  window.addEventListener('keydown', (event) => {
    if (ended || event.metaKey || event.key === 'F11' || event.key === 'F12') return;
    event.preventDefault();
    StartAudio();
    Module.wegolixKeys.push({key: event.key, code: event.code, shift: event.shiftKey,
                             ctrl: event.ctrlKey, alt: event.altKey});
  });
  canvas.addEventListener('pointerdown', () => canvas.focus());

  function Ended(code) {
    ended = true;
    ToneOff();
    window.wegolixEnded = true;
    window.wegolixExitCode = code;
    status.hidden = true;
    document.getElementById('ended-text').textContent =
        'Das Programm ist beendet (Exit-Code ' + code + ').';
    const shown = output.replace(/[\x07\r]/g, '').trimEnd();
    if (shown) {
      const pre = document.getElementById('output');
      pre.textContent = shown;
      pre.hidden = false;
    }
    document.getElementById('ended').hidden = false;
    document.getElementById('restart').focus();
  }
  document.getElementById('restart').addEventListener('click', () => window.location.reload());

  window.Module = {
    canvas: canvas,
    wegolixKeys: [],
    // The program looks its data files up in the current folder.
    onRuntimeInitialized() {
      Module.FS.chdir('/data/' + catalogue);
    },
    wegolixShowFrame(rgba) {
      image.data.set(rgba);
      context.putImageData(image, 0, 0);
      if (window.wegolixFrames++ === 0) status.hidden = true;
    },
    wegolixToneOn: ToneOn,
    wegolixToneOff: ToneOff,
    wegolixTextOutput(text) {
      output += text;
    },
    wegolixEnded: Ended,
    setStatus(text) {
      if (!ended && window.wegolixFrames === 0) status.textContent = text || 'Startet …';
    },
    onAbort(what) {
      ended = true;
      status.hidden = false;
      status.textContent = 'Das Programm ist abgebrochen: ' + what;
    },
  };

  canvas.focus();
})();
