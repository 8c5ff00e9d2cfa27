// Linked before the command-line programs that node runs: they read the environment node was
// given (TMPDIR, HOME, XDG_DATA_HOME, ...) as a native program reads its own.
Module.preRun = Module.preRun || [];
Module.preRun.push(() => {
  Object.assign(ENV, process.env);
});
