// A small static file server for the page, on the loopback address only.
//   node web/tools/serve.mjs FOLDER [PORT]      serves FOLDER until stopped
// The browser tests and the benchmark start it with serve().

import { createReadStream } from 'node:fs';
import { stat } from 'node:fs/promises';
import { createServer } from 'node:http';
import { extname, join, resolve, sep } from 'node:path';
import { pathToFileURL } from 'node:url';

const TYPES = {
    '.html': 'text/html; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.json': 'application/json',
    '.wasm': 'application/wasm',
    '.svg': 'image/svg+xml',
    '.png': 'image/png',
    '.ico': 'image/x-icon',
    '.txt': 'text/plain; charset=utf-8',
    '.webmanifest': 'application/manifest+json',
};

/** Serves the files under `root` on 127.0.0.1:`port` (0: any free port); resolves to the server. */
export function serve(root, port = 0) {
    const top = resolve(root);
    const server = createServer(async (request, response) => {
        const fail = (status) => {
            response.writeHead(status, { 'Content-Type': 'text/plain' }).end(`${status}\n`);
        };
        if (request.method !== 'GET' && request.method !== 'HEAD') {
            return fail(405);
        }
        let path;
        try {
            path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
        } catch {
            return fail(400);
        }
        if (path.endsWith('/')) {
            path += 'index.html';
        }
        // Nothing outside the folder: the resolved path must stay under it.
        const file = join(top, path);
        if (!file.startsWith(top + sep) || path.includes('\0')) {
            return fail(404);
        }
        try {
            const info = await stat(file);
            if (!info.isFile()) {
                return fail(404);
            }
            response.writeHead(200, {
                'Content-Type': TYPES[extname(file)] ?? 'application/octet-stream',
                'Content-Length': info.size,
                'Cache-Control': 'no-cache',
                'X-Content-Type-Options': 'nosniff',
            });
            if (request.method === 'HEAD') {
                return response.end();
            }
            createReadStream(file).pipe(response);
        } catch {
            fail(404);
        }
    });
    return new Promise((done, failed) => {
        server.once('error', failed);
        server.listen(port, '127.0.0.1', () => done(server));
    });
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
    const [folder, port = '8080'] = process.argv.slice(2);
    if (!folder) {
        console.error('usage: node serve.mjs FOLDER [PORT]');
        process.exit(2);
    }
    const server = await serve(folder, Number(port));
    console.log(
        `Serving ${resolve(folder)} on http://localhost:${server.address().port}/ (Ctrl+C stops)`,
    );
}
