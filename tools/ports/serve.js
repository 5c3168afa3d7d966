// Serves the files of one flat folder on this machine only.
//   node serve.js FOLDER [PORT]
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');

const types = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm'};

function serve(folder, port) {
  const server = http.createServer((request, response) => {
    const name = request.url.split('?')[0].slice(1) || 'index.html';
    if (!fs.readdirSync(folder).includes(name)) return response.writeHead(404).end();
    const file = path.join(folder, name);
    response.writeHead(200, {
      'Content-Type': types[path.extname(name)] ?? 'application/octet-stream',
      'Content-Length': fs.statSync(file).size,
    });
    fs.createReadStream(file).pipe(response);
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
