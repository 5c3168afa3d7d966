// Serves the files of one flat folder on this machine only: compressed where the browser takes it, and with a tag that
// lets a reload keep what the browser already has.
//   node serve.js FOLDER [PORT]
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');
const zlib = require('zlib');

const types = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm'};

// Each file is compressed once for as long as it stays as it is. Brotli's quality 5 packs the game's data as well as
// gzip's best in a fraction of the time.
const encoders = {
  br: (bytes) => zlib.brotliCompressSync(bytes, {params: {[zlib.constants.BROTLI_PARAM_QUALITY]: 5}}),
  gzip: (bytes) => zlib.gzipSync(bytes),
};
const packed = new Map();

function tagOf(stat) {
  return `"${stat.size.toString(36)}-${Math.floor(stat.mtimeMs).toString(36)}"`;
}

function packedFile(file, tag, encoding) {
  const key = `${file} ${encoding}`;
  if (packed.get(key)?.tag !== tag) packed.set(key, {tag, bytes: encoders[encoding](fs.readFileSync(file))});
  return packed.get(key).bytes;
}

function serve(folder, port) {
  const server = http.createServer((request, response) => {
    const name = request.url.split('?')[0].slice(1) || 'index.html';
    if (!fs.readdirSync(folder).includes(name)) return response.writeHead(404).end();
    const file = path.join(folder, name);
    const stat = fs.statSync(file);
    const tag = tagOf(stat);
    const headers = {
      'Content-Type': types[path.extname(name)] ?? 'application/octet-stream',
      'Cache-Control': 'no-cache',  // Kept, and asked after once on each visit.
      ETag: tag,
      Vary: 'Accept-Encoding',
    };
    if (request.headers['if-none-match'] === tag) return response.writeHead(304, headers).end();

    const accepted = request.headers['accept-encoding'] ?? '';
    const encoding = Object.keys(encoders).find((name) => new RegExp(`\\b${name}\\b`).test(accepted));
    if (!encoding) {
      response.writeHead(200, {...headers, 'Content-Length': stat.size});
      return fs.createReadStream(file).pipe(response);
    }
    const bytes = packedFile(file, tag, encoding);
    response.writeHead(200, {...headers, 'Content-Encoding': encoding, 'Content-Length': bytes.length});
    response.end(bytes);
  });
  return new Promise((resolve, reject) => server.on('error', reject).listen(port, '127.0.0.1', () => resolve(server)));
}

module.exports = serve;

if (require.main === module) {
  serve(process.argv[2], Number(process.argv[3] ?? 8010)).then(
    (server) => console.log(`Open http://localhost:${server.address().port}/ to play. Ctrl+C stops serving.`),
    (problem) => {
      console.error(`The page cannot be served: ${problem.message}`);
      process.exit(1);
    });
}
