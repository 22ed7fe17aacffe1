// A classic script, which browsers still run from a folder (file://) where
// they refuse the page's modules: there the page says to open the single
// file instead of staying blank.
if (location.protocol === 'file:') {
  document.documentElement.classList.add('from-disk');
}
