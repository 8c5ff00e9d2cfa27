// Writes a save in the game's export format from outside the game, so the page's import is tested
// against the format as written down, not only against the game's own writer:
//   LoneTurret:<version>:<CRC-32 of the head and payload>:<base64url payload>
// The payload: the count of values, then per value the key's length and bytes, its kind (0 int,
// 1 float) and the value (an int zigzag-coded in 7-bit groups, a float as its double's 8 bytes,
// little-endian).
import { crc32 } from 'node:zlib';

function number(bytes, value) {
  let rest = BigInt(value);
  while (rest >= 0x80n) {
    bytes.push(Number((rest & 0x7fn) | 0x80n));
    rest >>= 7n;
  }
  bytes.push(Number(rest));
}

function entry(bytes, [key, value]) {
  const name = Buffer.from(key, 'utf8');
  number(bytes, name.length);
  bytes.push(...name);
  if (Number.isInteger(value)) {
    bytes.push(0);
    number(bytes, value >= 0 ? 2 * value : -2 * value - 1);
    return;
  }
  bytes.push(1);
  const double = Buffer.alloc(8);
  double.writeDoubleLE(value);
  bytes.push(...double);
}

// entries: [key, value] pairs; a value with a fraction is stored as a float.
export function writeSave(entries, { game = 'LoneTurret', version = 1 } = {}) {
  const bytes = [];
  number(bytes, entries.length);
  for (const pair of entries) entry(bytes, pair);
  const head = `${game}:${version}:`;
  const payload = Buffer.from(bytes).toString('base64url');
  const sum = (crc32(head + payload) >>> 0).toString(16).padStart(8, '0');
  return `${head}${sum}:${payload}`;
}
