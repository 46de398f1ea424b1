// The page around a program: starts it on the canvas with the drive in the browser's
// storage, and runs the file panel (upload, download, reset).
'use strict';

var Module = {
    canvas: document.getElementById('screen'),
    stage: document.getElementById('stage'),
    arguments: ['--drive', '/drive'],
    onRuntimeInitialized: () => refreshList(),
    onExit: () => say('The program has ended. Reload the page to start it again.'),
};

const list = document.getElementById('list');
const statusLine = document.getElementById('status');
const drop = document.getElementById('drop');

function say(text) {
    statusLine.textContent = text;
}

function host() {
    return Module.velkoHost;
}

function refreshList() {
    list.replaceChildren();
    for (const file of host().listFiles()) {
        const item = document.createElement('li');
        const link = document.createElement('a');
        link.href = '#';
        link.textContent = file.path;
        link.title = 'Download ' + file.path;
        link.addEventListener('click', (e) => {
            e.preventDefault();
            download(file.path);
        });
        const size = document.createElement('span');
        size.textContent = file.size;
        item.append(link, size);
        list.append(item);
    }
}

function download(dosPath) {
    const bytes = host().readFile(dosPath);
    const url = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    const a = document.createElement('a');
    a.href = url;
    a.download = dosPath.slice(dosPath.lastIndexOf('\\') + 1);
    document.body.append(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 1000);
}

async function upload(files) {
    const done = [];
    for (const file of files) {
        try {
            done.push(host().upload(file.name, new Uint8Array(await file.arrayBuffer())));
        } catch (message) {
            say(String(message));
            return;
        }
    }
    if (done.length) say('Copied to ' + done.join(', '));
}

drop.addEventListener('dragover', (e) => {
    e.preventDefault();
    drop.classList.add('over');
});
drop.addEventListener('dragleave', () => drop.classList.remove('over'));
drop.addEventListener('drop', (e) => {
    e.preventDefault();
    drop.classList.remove('over');
    upload(e.dataTransfer.files);
});
document.getElementById('upload').addEventListener('change', (e) => {
    upload(e.target.files);
    e.target.value = '';
});
document.getElementById('reset').addEventListener('click', () => {
    if (!confirm('Put the shipped files back and lose every change on the drive?')) return;
    host().resetDrive(() => location.reload());
});

// The list follows every write of the drive, the program's and the panel's.
Module.preRun = [() => host().onDriveSaved(refreshList)];
