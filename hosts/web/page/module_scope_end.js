// Closes the game's own scope (module_scope_begin.js).
})(window.Module || (window.Module = {}));
