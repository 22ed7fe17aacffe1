# Sourced by the scripts that run Debian's emscripten (scripts/build web,
# scripts/wasm-engine-tests): its JS optimizer finds its acorn module only in
# Debian's Node.js module folder.
export NODE_PATH=/usr/share/nodejs
