/*
 * Draws random values from the kernel and derives digests and password hashes through OpenSSL,
 * giving most results as lowercase hex. Every random helper rests on RandomBytes, which either
 * fills the whole request or throws. HashPassword writes scheme, iteration count and salt next to
 * the hash, and VerifyPassword reads them back to repeat the same derivation, so the two must
 * agree on the text's layout. A malformed stored text gives false, while a failure inside OpenSSL
 * throws.
 */
#include "backend/core/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <sys/random.h>

#include <cerrno>
#include <charconv>
#include <stdexcept>
#include <vector>

namespace Backend::Crypto {

namespace {

// Used for new hashes only. Verification takes the count from the stored text, so changing this
// leaves existing passwords valid.
constexpr int kIterations = 120000;
constexpr size_t kSaltBytes = 16;
constexpr size_t kHashBytes = 32;
constexpr std::string_view kScheme = "pbkdf2_sha256";

// High half of the byte first: 0xA7 becomes "a7". Lowercase matters because password hashes are
// compared as hex text.
std::string ToHex(const unsigned char* data, size_t size) {
  static constexpr char digits[] = "0123456789abcdef";
  std::string out(size * 2, '0');
  for (size_t i = 0; i < size; ++i) {
    out[2 * i] = digits[data[i] >> 4];
    out[2 * i + 1] = digits[data[i] & 0xf];
  }
  return out;
}

// On false, out may hold the bytes decoded so far. An empty text is valid and gives an empty
// result.
bool FromHex(std::string_view hex, std::string& out) {
  if (hex.size() % 2) return false;
  out.clear();
  for (size_t i = 0; i < hex.size(); i += 2) {
    unsigned value = 0;
    auto [end, ec] = std::from_chars(hex.data() + i, hex.data() + i + 2, value, 16);
    // Checking end catches a pair such as "4g", where from_chars reads the 4, stops early and
    // reports no error.
    if (ec != std::errc() || end != hex.data() + i + 2) return false;
    out.push_back(static_cast<char>(value));
  }
  return true;
}

std::string Derive(std::string_view password, std::string_view salt, int iterations) {
  unsigned char hash[kHashBytes];
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                        reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                        iterations, EVP_sha256(), sizeof hash, hash) != 1)
    throw std::runtime_error("password hashing failed");
  return ToHex(hash, sizeof hash);
}

}  // namespace

std::string RandomBytes(size_t count) {
  std::string out(count, '\0');
  size_t filled = 0;
  // getrandom may deliver fewer bytes than asked or be interrupted by a signal, so the loop goes
  // on from what is already filled.
  while (filled < count) {
    ssize_t got = getrandom(out.data() + filled, count - filled, 0);
    if (got < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error("the system's random source failed");
    }
    filled += static_cast<size_t>(got);
  }
  return out;
}

std::string RandomHex(size_t byteCount) {
  std::string bytes = RandomBytes(byteCount);
  return ToHex(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

uint64_t RandomBelow(uint64_t bound) {
  // Also keeps a bound of 0 away from the modulo below.
  if (bound <= 1) return 0;
  // Rejection sampling: the top partial range would favour small values.
  const uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
  // The limit is a multiple of bound. For bound 10 it is 18446744073709551610, so the top six
  // values are drawn again and each remainder stays equally likely. More than half of all values
  // pass, so retries are few.
  for (;;) {
    std::string bytes = RandomBytes(sizeof(uint64_t));
    uint64_t value = 0;
    for (unsigned char byte : bytes) value = (value << 8) | byte;
    if (value < limit) return value % bound;
  }
}

// For 6 digits, low is 100000 and the draw adds 0 to 899999, giving 100000 to 999999. The result
// fits 32 bits for up to 9 digits.
uint32_t RandomCode(int digits) {
  uint64_t low = 1;
  for (int i = 1; i < digits; ++i) low *= 10;
  return static_cast<uint32_t>(low + RandomBelow(low * 9));
}

std::string Sha256Hex(std::string_view text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr) != 1)
    throw std::runtime_error("hashing failed");
  return ToHex(digest, length);
}

// A fresh salt per call makes two hashes of the same password differ.
std::string HashPassword(std::string_view password) {
  std::string salt = RandomBytes(kSaltBytes);
  return std::string(kScheme) + "$" + std::to_string(kIterations) + "$" +
         ToHex(reinterpret_cast<const unsigned char*>(salt.data()), salt.size()) + "$" +
         Derive(password, salt, kIterations);
}

bool VerifyPassword(std::string_view password, std::string_view stored) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  // Splits at each '$' and keeps empty parts, so a missing or extra separator shows up in the
  // count of parts.
  for (;;) {
    size_t end = stored.find('$', start);
    parts.push_back(stored.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  if (parts.size() != 4 || parts[0] != kScheme) return false;
  int iterations = 0;
  auto [end, ec] = std::from_chars(parts[1].data(), parts[1].data() + parts[1].size(), iterations);
  // The whole field must be a number, and the upper bound limits how long a damaged record can
  // keep the derivation running.
  if (ec != std::errc() || end != parts[1].data() + parts[1].size() || iterations < 1 || iterations > 10000000)
    return false;
  std::string salt;
  if (!FromHex(parts[2], salt)) return false;
  return ConstantTimeEquals(Derive(password, salt, iterations), parts[3]);
}

bool ConstantTimeEquals(std::string_view a, std::string_view b) {
  // Differing lengths return at once; only the contents are compared in constant time.
  if (a.size() != b.size()) return false;
  return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace Backend::Crypto
