// The test build only: lends the browser suite, on the page's Module, the game's test hooks and the
// runtime calls that read them (a string result, a string argument).
(function() {
for (const name of Object.keys(Module)) {
    if (/^(_pk_test_\w+|ccall|UTF8ToString)$/.test(name)) window.Module[name] = Module[name];
}
})();
