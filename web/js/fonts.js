// The game asks for the font of Chinese, Japanese and Korean the first time it draws such a
// text; until it is in the page's file system those texts wait. It is the largest file of the
// game, so a player in a Latin-script language never downloads it. With it comes the dictionary
// by which Japanese lines break between phrases, in place before the font, as a Japanese text is
// laid out only once its font is there. Each file is served where the page's file system keeps it.
export function installFonts(Module) {
  const asked = new Map();
  const fetchInto = (path) =>
    fetch(path.slice(1))
      .then((response) => {
        if (!response.ok) throw new Error(`${response.status} ${response.statusText}`);
        return response.arrayBuffer();
      })
      .then((bytes) => {
        Module.FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
        return bytes;
      });
  Module.page.fetchFont = (path) => {
    if (asked.has(path)) return;
    const files = [Module.page.cjkDictionary, path];
    asked.set(
      path,
      Promise.all(files.map((file) => fetchInto(file).then((bytes) => [file, bytes])))
        .then((fetched) => {
          for (const [file, bytes] of fetched) Module.FS.writeFile(file, new Uint8Array(bytes));
        })
        .catch((error) => {
          console.error(`the font ${path} could not be fetched`, error);
          asked.delete(path);
        }),
    );
  };
  return { fetched: () => Promise.all(asked.values()) };
}
