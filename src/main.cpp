// The desktop client: qingluo [--server URL] [--data-dir DIR] [--screen WxH] [--headless]
//                             [--quit-after SECONDS] [--screenshot FILE]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/Runtime.h"

int main(int argc, char** argv) {
  (void)argc;
  (void)argv;
  rt::Runtime::get();
  std::puts("qingluo: the client shell is not built yet");
  return 0;
}
