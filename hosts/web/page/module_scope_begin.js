// The game's script runs in a scope of its own, with a Module of its own: its runtime (file system,
// memory, exported functions) is neither a page global nor a property of the page's Module. The
// page's Module (index.html) lends it settings and callbacks through the prototype. The names below
// are shared both ways: the file packages' loaders (first-*.js, rest-*.js) keep their bookkeeping
// and reach the file system through them on the page's Module. The page's callbacks that the runtime
// calls are called with the page's Module as `this`, never the game's.
(function(pageModule) {
var Module = Object.create(pageModule);
['setStatus', 'onAbort'].forEach(function(name) {
    Module[name] = function() {
        if (typeof pageModule[name] === 'function') return pageModule[name].apply(pageModule, arguments);
    };
});
['calledRun', 'preRun', 'dataFileDownloads', 'expectedDataFileDownloads', 'preloadResults', 'addRunDependency',
 'removeRunDependency', 'FS_createPath', 'FS_createDataFile'].forEach(function(name) {
    Object.defineProperty(Module, name, {
        get: function() { return pageModule[name]; },
        set: function(value) { pageModule[name] = value; },
    });
});
