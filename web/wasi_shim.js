// The page's own WASI: what a command module asks of its system, answered
// from the page, with the standard streams as the page's terminal.
class Waiting {} // the dialogue reads, and no line is left to give it
class Exited { constructor(status) { this.status = status; } } // proc_exit

const ERRNO_SUCCESS = 0;
const ERRNO_BADF = 8;
const ERRNO_NOSYS = 52;
const FILETYPE_CHARACTER_DEVICE = 2;
const FILETYPE_REGULAR_FILE = 4;
const RIGHTS_FD_READ = 2n;
const RIGHTS_FD_WRITE = 64n;

const encoder = new TextEncoder();
const decoder = new TextDecoder();

// Runs a command module until it ends or reads past `input` (bytes).
// `args` are its arguments after its name; `terminal` makes every stream a
// terminal, so that each text goes out as soon as it is complete; writes
// are kept from the start, or with `fromFirstRead` only from the first read
// on. Returns what it wrote (each part with its descriptor), its exit
// status, and whether it ended.
function runModule(module, { name, args = [], input = new Uint8Array(0), terminal = true,
                             fromFirstRead = false }) {
    let memory = null;
    let position = 0;
    let reading = false;
    const written = [];
    const argv = [name, ...args].map((word) => encoder.encode(word + "\0"));
    const bytes = () => new Uint8Array(memory.buffer);
    const view = () => new DataView(memory.buffer);
    // The i-th of the buffers (address and size) that a read or write names.
    const vector = (iovs, i) => [view().getUint32(iovs + 8 * i, true),
                                 view().getUint32(iovs + 8 * i + 4, true)];
    const system = {
        args_sizes_get(countPointer, sizePointer) {
            view().setUint32(countPointer, argv.length, true);
            view().setUint32(sizePointer, argv.reduce((sum, word) => sum + word.length, 0), true);
            return ERRNO_SUCCESS;
        },
        args_get(pointers, buffer) {
            for (const [i, word] of argv.entries()) {
                view().setUint32(pointers + 4 * i, buffer, true);
                bytes().set(word, buffer);
                buffer += word.length;
            }
            return ERRNO_SUCCESS;
        },
        fd_read(fd, iovs, count, readPointer) {
            if (fd !== 0) return ERRNO_BADF;
            reading = true;
            if (position >= input.length) throw new Waiting();
            let total = 0;
            for (let i = 0; i < count && position < input.length; ++i) {
                const [at, size] = vector(iovs, i);
                const part = input.subarray(position, position + size);
                bytes().set(part, at);
                position += part.length;
                total += part.length;
            }
            view().setUint32(readPointer, total, true);
            return ERRNO_SUCCESS;
        },
        fd_write(fd, iovs, count, writtenPointer) {
            if (fd !== 1 && fd !== 2) return ERRNO_BADF;
            let total = 0;
            for (let i = 0; i < count; ++i) {
                const [at, size] = vector(iovs, i);
                if (reading || !fromFirstRead) written.push({ fd, part: bytes().slice(at, at + size) });
                total += size;
            }
            view().setUint32(writtenPointer, total, true);
            return ERRNO_SUCCESS;
        },
        fd_fdstat_get(fd, statPointer) {
            if (fd > 2) return ERRNO_BADF;
            const stat = view();
            const type = terminal || fd === 2 ? FILETYPE_CHARACTER_DEVICE : FILETYPE_REGULAR_FILE;
            stat.setUint8(statPointer, type);
            stat.setUint16(statPointer + 2, 0, true);
            stat.setBigUint64(statPointer + 8, fd === 0 ? RIGHTS_FD_READ : RIGHTS_FD_WRITE, true);
            stat.setBigUint64(statPointer + 16, 0n, true);
            return ERRNO_SUCCESS;
        },
        fd_close() { return ERRNO_SUCCESS; },
        proc_exit(status) { throw new Exited(status); },
    };
    // Whatever else a build of the module may import is not available here.
    const imports = {
        wasi_snapshot_preview1: new Proxy(system, {
            get: (target, name) => target[name] ?? (() => ERRNO_NOSYS),
        }),
    };
    const instance = new WebAssembly.Instance(module, imports);
    memory = instance.exports.memory;
    let ended = false;
    let status = null;
    try {
        instance.exports._start();
        ended = true; // returned from main without proc_exit
        status = 0;
    } catch (stop) {
        if (stop instanceof Exited) {
            ended = true;
            status = stop.status;
        } else if (!(stop instanceof Waiting)) {
            throw stop;
        }
    }
    return { written, status, ended };
}

// Runs the dialogue on `input` (bytes) until it waits for more or ends.
// Returns what it wrote (from the start, or only from its first read on),
// and whether it ended.
function runDialogue(module, input, fromStart) {
    const run = runModule(module, { name: "orvantide", input, fromFirstRead: !fromStart });
    let text = "";
    for (const { part } of run.written) text += decoder.decode(part);
    return { text, ended: run.ended };
}

