/*
 * Fills a buffer from the kernel's generator with getrandom, looping because one call may return
 * fewer bytes than asked.
 */
#include <sys/random.h>

#include <cerrno>

#include "common/random_source.h"

namespace zorvik {

bool FillSystemRandom(void* buffer, size_t size) {
  auto* out = static_cast<unsigned char*>(buffer);
  while (size > 0) {
    const ssize_t n = getrandom(out, size, 0);
    if (n < 0) {
      // A signal interrupted the call, so it is retried.
      if (errno == EINTR) continue;
      return false;
    }
    out += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

}  // namespace zorvik
