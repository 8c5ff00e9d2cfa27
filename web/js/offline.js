// After the first visit the page plays offline: the service worker keeps every file of it.
export function installOffline() {
  if (!('serviceWorker' in navigator)) return Promise.resolve(null);
  return navigator.serviceWorker.register('sw.js').catch((error) => {
    console.error('the page cannot be kept for offline play', error);
    return null;
  });
}
