// fflate's inflater of gzip alone, as a module of its own: the page imports it only where the
// browser's DecompressionStream is missing or fails, and it is set up only then.

export { gunzipSync } from "fflate";
