// Under node the game reads its environment as a native program does (CATDAYS_ASSETS, ICU_DATA …).
Module["preRun"] = (Module["preRun"] || []).concat(function () {
  for (var name in process.env) ENV[name] = process.env[name];
});
