// The page side of the browser backend, run inside the program's module before it starts.
// It feeds the program the canvas's pointer and the page's keys, draws the pictures the
// program presents, plays its sound through Web Audio and keeps drive C: in IndexedDB.
// The page finds its canvas in Module.canvas and its stage (the black area around the
// picture) in Module.stage; the file panel uses the drive functions of Module.velkoHost.
(function () {
    'use strict';

    const SCREEN_WIDTH = 320;   // pointer positions are screen pixels in every mode
    const SCREEN_HEIGHT = 200;
    const ASPECT_WIDTH = 320;   // the 4:3 unit the picture is scaled in
    const ASPECT_HEIGHT = 240;
    const DRIVE = '/drive';
    const SHIPPED = '/shipped';
    const FIRST_DIR = DRIVE + '/VELKO';  // present once the shipped files are in the drive
    // Where an uploaded file goes, by its extension (the editor's default directories).
    const UPLOAD_DIRS = { VKA: '/VELKO/ANIM', PAL: '/VELKO/PAL', PCX: '/VELKO/PCX' };
    const EVENT_POINTER = 1, EVENT_BUTTON = 2, EVENT_KEY = 3, EVENT_REDRAW = 4;

    const host = {};
    Module.velkoHost = host;
    const events = [];
    const canvas = Module.canvas;
    const stage = Module.stage || (canvas && canvas.parentElement);
    const context = canvas ? canvas.getContext('2d', { alpha: false }) : null;
    let image = null;

    let inputWaiter = null;  // wakes a program that sleeps until the next input

    host.ready = () => context !== null;
    host.takeEvent = () => events.shift();

    // Calls `resume` at the next input event, or after `ms` milliseconds.
    host.waitForInput = (resume, ms) => {
        const timer = setTimeout(wake, ms);
        function wake() {
            if (inputWaiter !== wake) return;  // already woken
            clearTimeout(timer);
            inputWaiter = null;
            resume();
        }
        inputWaiter = wake;
    };

    // The program wakes once the page's handler has queued all it has (a button change comes
    // with its pointer position), not in the middle of it.
    function push(event) {
        events.push(event);
        if (inputWaiter) queueMicrotask(inputWaiter);
    }
    host.firstPictureMs = null;  // page time of the first picture (benchmarks read it)
    host.pictures = 0;           // pictures drawn so far

    // --- the picture ---

    // The largest whole multiple of 320 x 240 that fits the stage, or the largest 4:3 size
    // when even one does not; the canvas keeps its own pixels and the browser scales them
    // without smoothing.
    function layout() {
        if (!canvas || !stage) return;
        const w = stage.clientWidth, h = stage.clientHeight;
        let scale = Math.floor(Math.min(w / ASPECT_WIDTH, h / ASPECT_HEIGHT));
        let width = ASPECT_WIDTH * scale, height = ASPECT_HEIGHT * scale;
        if (scale < 1) {
            const fit = Math.min(w / ASPECT_WIDTH, h / ASPECT_HEIGHT);
            width = Math.max(1, Math.floor(ASPECT_WIDTH * fit));
            height = Math.max(1, Math.floor(ASPECT_HEIGHT * fit));
        }
        canvas.style.width = width + 'px';
        canvas.style.height = height + 'px';
    }

    host.show = (pixels, width, height) => {
        if (canvas.width !== width || canvas.height !== height || !image) {
            canvas.width = width;
            canvas.height = height;
            image = context.createImageData(width, height);
        }
        image.data.set(pixels);
        context.putImageData(image, 0, 0);
        if (host.firstPictureMs === null) host.firstPictureMs = performance.now();
        host.pictures++;
    };

    host.hidePointer = (hidden) => {
        if (stage) stage.style.cursor = hidden ? 'none' : '';
    };

    // --- pointer and keys ---

    // A page position to screen pixels through the picture's place on the stage; outside
    // the picture the position sticks to its edge.
    function screenPosition(event) {
        const r = canvas.getBoundingClientRect();
        const clamp = (v, limit) => Math.min(Math.max(v, 0), limit - 0.001);
        return {
            x: clamp((event.clientX - r.left) / r.width * SCREEN_WIDTH, SCREEN_WIDTH),
            y: clamp((event.clientY - r.top) / r.height * SCREEN_HEIGHT, SCREEN_HEIGHT),
        };
    }

    function pointer(event) {
        const p = screenPosition(event);
        push({ type: EVENT_POINTER, x: p.x, y: p.y });
    }

    // DOM buttons 0 (main) and 2 (secondary) are the mouse's left and right.
    function button(event, down) {
        const which = event.button === 0 ? 0 : event.button === 2 ? 1 : -1;
        if (which < 0) return;
        pointer(event);
        push({ type: EVENT_BUTTON, button: which, down: down });
    }

    // Form fields of the page keep their keys; everything else goes to the program.
    function forProgram(event) {
        const t = event.target;
        return !(t && (t.tagName === 'INPUT' || t.tagName === 'SELECT' || t.tagName === 'TEXTAREA'));
    }

    // Keys the browser keeps for itself as well: reload, full screen, its tools.
    const BROWSER_KEYS = new Set(['F5', 'F11', 'F12']);

    function key(event, down) {
        if (!forProgram(event)) return;
        const browserToo = BROWSER_KEYS.has(event.code) || event.metaKey ||
                           event.ctrlKey && event.code === 'KeyR';
        if (!browserToo) event.preventDefault();
        // The machine makes its own typematic repeat, as a PC keyboard does.
        if (event.repeat) return;
        push({ type: EVENT_KEY, code: event.code, down: down });
    }

    if (stage) {
        stage.addEventListener('pointermove', pointer);
        stage.addEventListener('pointerdown', (e) => {
            stage.setPointerCapture(e.pointerId);
            stage.focus();
            startAudio();
            button(e, true);
            e.preventDefault();
        });
        stage.addEventListener('pointerup', (e) => button(e, false));
        stage.addEventListener('contextmenu', (e) => e.preventDefault());
        new ResizeObserver(layout).observe(stage);
        layout();
    }
    window.addEventListener('keydown', (e) => { startAudio(); key(e, true); });
    window.addEventListener('keyup', (e) => key(e, false));
    // A tab brought back may have lost its canvas contents.
    document.addEventListener('visibilitychange', () => push({ type: EVENT_REDRAW }));

    // --- sound ---

    const AudioContextClass = window.AudioContext || window.webkitAudioContext;
    const audio = AudioContextClass ? new AudioContextClass() : null;
    let audioEnd = 0;  // when what is queued ends, on the audio clock
    const CENTRE = 128, HALF_RANGE = 128;

    // Browsers start sound only after the user has done something on the page.
    function startAudio() {
        if (audio && audio.state === 'suspended') audio.resume();
    }

    host.audioAvailable = () => audio !== null;

    host.play = (samples, rate) => {
        if (!audio || samples.length === 0) return;
        let buffer;
        try {
            buffer = audio.createBuffer(1, samples.length, rate);
        } catch (e) {
            return;  // a rate Web Audio cannot play
        }
        const channel = buffer.getChannelData(0);
        for (let i = 0; i < samples.length; ++i) channel[i] = (samples[i] - CENTRE) / HALF_RANGE;
        const source = audio.createBufferSource();
        source.buffer = buffer;
        source.connect(audio.destination);
        const start = Math.max(audio.currentTime, audioEnd);
        source.start(start);
        audioEnd = start + samples.length / rate;
    };

    // --- the drive ---

    let syncing = false, syncAgain = false;
    host.driveSaves = 0;  // finished writes to storage (tests wait on it)
    const savedListeners = [];  // told after every write
    let savedOnce = [];         // told after the next one
    host.onDriveSaved = (f) => savedListeners.push(f);

    // Writes the drive to IndexedDB; changes made while a write runs get one more.
    host.driveChanged = () => {
        if (syncing) {
            syncAgain = true;
            return;
        }
        syncing = true;
        FS.syncfs(false, (error) => {
            syncing = false;
            if (error) console.warn('velko: the drive could not be saved: ' + error);
            if (syncAgain) {
                syncAgain = false;
                host.driveChanged();
                return;
            }
            host.driveSaves++;
            const once = savedOnce;
            savedOnce = [];
            savedListeners.concat(once).forEach((f) => f());
        });
    };
    host.driveBusy = () => syncing;

    function exists(path) {
        return FS.analyzePath(path).exists;
    }

    function isDir(path) {
        return FS.isDir(FS.stat(path).mode);
    }

    function entries(dir) {
        return FS.readdir(dir).filter((n) => n !== '.' && n !== '..');
    }

    function copyTree(from, to) {
        if (!exists(to)) FS.mkdir(to);
        for (const name of entries(from)) {
            const source = from + '/' + name, target = to + '/' + name;
            if (isDir(source)) copyTree(source, target);
            else FS.writeFile(target, FS.readFile(source));
        }
    }

    function removeTree(dir, keepSelf) {
        for (const name of entries(dir)) {
            const path = dir + '/' + name;
            if (isDir(path)) removeTree(path, false);
            else FS.unlink(path);
        }
        if (!keepSelf) FS.rmdir(dir);
    }

    // Every file of the drive: DOS paths ("\VELKO\ANIM\PLANE1.VKA") and sizes, sorted.
    host.listFiles = () => {
        const out = [];
        const walk = (dir, dos) => {
            for (const name of entries(dir)) {
                const path = dir + '/' + name;
                if (isDir(path)) walk(path, dos + name + '\\');
                else out.push({ path: dos + name, size: FS.stat(path).size });
            }
        };
        walk(DRIVE, '\\');
        return out.sort((a, b) => a.path.localeCompare(b.path));
    };

    function hostPath(dosPath) {
        return DRIVE + dosPath.replace(/\\/g, '/');
    }

    host.readFile = (dosPath) => FS.readFile(hostPath(dosPath));

    // Puts an uploaded file into the directory for its kind under its 8.3 name in upper
    // case (replacing a file of that name in any case); returns its DOS path, or throws a
    // message for a name the programs could not open.
    host.upload = (name, bytes) => {
        const match = /^([A-Za-z0-9_\-!#$%&'()@^{}~]{1,8})\.([A-Za-z]{3})$/.exec(name);
        if (!match) throw name + ': not an 8.3 file name';
        const ext = match[2].toUpperCase();
        const dir = UPLOAD_DIRS[ext];
        if (!dir) throw name + ': only .VKA, .PAL and .PCX files go onto the drive';
        const upper = match[1].toUpperCase() + '.' + ext;
        const folder = DRIVE + dir;
        if (!exists(folder)) FS.mkdirTree(folder);
        for (const other of entries(folder))
            if (other.toUpperCase() === upper) FS.unlink(folder + '/' + other);
        FS.writeFile(folder + '/' + upper, bytes);
        host.driveChanged();
        return dir.replace(/\//g, '\\') + '\\' + upper;
    };

    // The drive as shipped: everything on it goes, the shipped files come back.
    host.resetDrive = (done) => {
        removeTree(DRIVE, true);
        copyTree(SHIPPED, DRIVE);
        if (done) savedOnce.push(done);
        host.driveChanged();
    };

    // Before the program starts: the drive comes back from IndexedDB; on the first start the
    // shipped files go into it.
    Module.preRun = Module.preRun || [];
    Module.preRun.push(() => {
        FS.mkdir(DRIVE);
        FS.mount(IDBFS, {}, DRIVE);
        addRunDependency('velko-drive');
        FS.syncfs(true, (error) => {
            if (error) console.warn('velko: the saved drive could not be read: ' + error);
            removeRunDependency('velko-drive');
        });
    });
    const pageInitialized = Module.onRuntimeInitialized;
    Module.onRuntimeInitialized = () => {
        if (!exists(FIRST_DIR)) {
            copyTree(SHIPPED, DRIVE);
            host.driveChanged();
        }
        if (pageInitialized) pageInitialized();
    };
})();
