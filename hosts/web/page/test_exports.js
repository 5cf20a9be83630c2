// The test build only: lends the browser suite, on the page's Module, the game's test hooks, the
// runtime calls that read them (a string result, a string argument), and the page side's state (audio,
// photos, the gate's state) that the shipped page keeps to itself.
(function() {
for (const name of Object.keys(Module)) {
    if (/^(_pk_test_\w+|ccall|UTF8ToString|pkPage|pkGrownUps)$/.test(name)) window.Module[name] = Module[name];
}
})();
