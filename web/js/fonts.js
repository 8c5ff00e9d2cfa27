// The game asks for the font of Chinese, Japanese and Korean the first time it draws such a
// text; until it is in the page's file system those texts wait. It is the largest file of the
// game, so a player in a Latin-script language never downloads it.
export function installFonts(Module) {
  const asked = new Map();
  Module.page.fetchFont = (path) => {
    if (asked.has(path)) return;
    const name = path.split('/').pop();
    asked.set(
      path,
      fetch(`fonts/${name}`)
        .then((response) => {
          if (!response.ok) throw new Error(`${response.status} ${response.statusText}`);
          return response.arrayBuffer();
        })
        .then((bytes) => {
          Module.FS.writeFile(path, new Uint8Array(bytes));
        })
        .catch((error) => {
          console.error(`the font ${name} could not be fetched`, error);
          asked.delete(path);
        }),
    );
  };
  return { fetched: () => Promise.all(asked.values()) };
}
