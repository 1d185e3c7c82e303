#pragma once
// Where the packaged resources (ui/, xml/, tools/replies/) lie when the client runs from its
// source tree. The path is compiled into one generated file rather than passed to every
// compilation, so that builds of the same sources in different folders share their objects.
namespace rt {
const char* sourceTreeDir();
}
#define QL_RESOURCE_DIR (::rt::sourceTreeDir())
