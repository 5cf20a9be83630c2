// The offline worker (sw.js) from the page's side: registered once the whole game has arrived, so its
// downloads never slow the first ones, and asked for a newer build when the page starts and whenever
// it comes back to the foreground, as an installed game may stay open for days. A newer build found
// that way waits: a game in progress keeps its own build, and once no page of it is left open the
// new one takes over, so the next launch is all new.
(function() {
'use strict';
if (!('serviceWorker' in navigator)) return;
const page = window.Module;
const worker = navigator.serviceWorker;

function checkForUpdate() {
    worker.getRegistration().then((registration) => registration && registration.update()).catch(() => {
        // Offline, or the server is down: the build on the device plays on, and the next check tries again.
    });
}

checkForUpdate();
document.addEventListener('visibilitychange', () => {
    if (!document.hidden) checkForUpdate();
});

const arrivedBefore = page.onEverythingArrived;
page.onEverythingArrived = () => {
    if (arrivedBefore) arrivedBefore();
    worker.register('sw.js?images=' + page.pkAssetDensity + 'x')
        .catch((error) => console.warn('offline play unavailable:', error));
};
})();
