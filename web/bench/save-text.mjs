// A save as the game's export writes it (game/SaveArchive.h): the bench hands one in to play a
// later world than a first launch can.
const crcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(text) {
  let crc = 0xffffffff;
  for (const byte of Buffer.from(text, 'latin1')) crc = crcTable[(crc ^ byte) & 0xff] ^ (crc >>> 8);
  return ((crc ^ 0xffffffff) >>> 0).toString(16).padStart(8, '0');
}

function number(value) {
  const bytes = [];
  for (let v = BigInt(value); ; v >>= 7n) {
    if (v < 0x80n) return [...bytes, Number(v)];
    bytes.push(Number((v & 0x7fn) | 0x80n));
  }
}

// Whole-number values only: each as its zigzag code.
export function saveText(values) {
  const entries = Object.entries(values);
  const payload = [...number(entries.length)];
  for (const [key, value] of entries) {
    const zigzag = value >= 0 ? BigInt(value) * 2n : BigInt(-value) * 2n - 1n;
    payload.push(...number(key.length), ...Buffer.from(key, 'latin1'), 0, ...number(zigzag));
  }
  const head = 'LoneTurret:1:';
  const encoded = Buffer.from(payload).toString('base64url');
  return `${head}${crc32(head + encoded)}:${encoded}`;
}
