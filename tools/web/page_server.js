'use strict';
// Serves the browser build's folder on 127.0.0.1: its files only, by name, with the types a browser needs.
const fs = require('fs');
const http = require('http');
const path = require('path');

// The port ./play --web serves on unless it is given one.
const kDefaultPort = 8642;

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
};

// The file of the folder that a request's path names, or null: plain names only, nothing outside.
function fileFor(folder, requestUrl) {
  const name = decodeURIComponent(new URL(requestUrl, 'http://127.0.0.1').pathname).replace(/^\/+/, '');
  const wanted = name === '' ? 'brenvik.html' : name;
  if (!/^[A-Za-z0-9_.-]+$/.test(wanted) || wanted.startsWith('.') || !(path.extname(wanted) in kTypes))
    return null;
  return path.join(folder, wanted);
}

// Starts serving `folder` on `port` (0: one the system picks); resolves to the server once it listens.
// A browser keeps a page's stored settings by its address, port included: the same port finds them again.
function servePage(folder, port = 0) {
  const server = http.createServer((request, response) => {
    let file = null;
    try {
      file = fileFor(folder, request.url);
    } catch (error) {
      file = null;
    }
    if (request.method !== 'GET' || !file || !fs.existsSync(file)) {
      response.writeHead(404, { 'Content-Type': 'text/plain' });
      response.end('not found\n');
      return;
    }
    response.writeHead(200, {
      'Content-Type': kTypes[path.extname(file)],
      'Content-Length': fs.statSync(file).size,
      'Cache-Control': 'no-cache',
    });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolve(server));
  });
}

module.exports = { servePage, fileFor };

if (require.main === module) {
  const [folder, port] = process.argv.slice(2);
  if (!folder || (port !== undefined && !/^[0-9]{1,5}$/.test(port))) {
    console.error('usage: page_server.js FOLDER [PORT]');
    process.exit(2);
  }
  servePage(path.resolve(folder), Number(port || kDefaultPort)).then((server) => {
    console.log(`Brenvik is served on http://127.0.0.1:${server.address().port}/ (Ctrl-C stops it)`);
  }, (error) => {
    console.error(`brenvik: cannot serve ${folder} on port ${port || kDefaultPort}: ${error.message}` +
                  ' (./play --web PORT serves it on another; the stored settings go with the port)');
    process.exit(1);
  });
}
