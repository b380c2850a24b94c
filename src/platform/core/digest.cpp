/*
 * Computes SHA-1 digests with OpenSSL and writes bytes as hexadecimal or Base64 text. Both Sha1
 * functions feed a Hasher of their own and finish it once, so calls share no state.
 */
#include "platform/core/digest.h"

#include <openssl/evp.h>

#include <memory>

#include "platform/core/error.h"

namespace tactics {
namespace {

class Hasher {
public:
    Hasher() {
        if (!context_ || EVP_DigestInit_ex(context_.get(), EVP_sha1(), nullptr) != 1) {
            throw Error("SHA-1 is not available");
        }
    }

    void Add(std::string_view bytes) {
        EVP_DigestUpdate(context_.get(), bytes.data(), bytes.size());
    }

    Bytes Finish() {
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned length = 0;
        EVP_DigestFinal_ex(context_.get(), digest, &length);
        // The buffer fits OpenSSL's longest digest; only the bytes actually written are returned.
        return {digest, digest + length};
    }

private:
    std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> context_{EVP_MD_CTX_new(), &EVP_MD_CTX_free};
};

}  // namespace

Bytes Sha1(std::string_view bytes) {
    Hasher hasher;
    hasher.Add(bytes);
    return hasher.Finish();
}

Bytes Sha1(FileStream& stream) {
    constexpr int kChunk = 256 * 1024;
    Hasher hasher;
    // Reading in pieces keeps memory use bounded for large files. An empty piece marks the end,
    // while a read error throws.
    for (Bytes chunk; !(chunk = stream.Read(kChunk)).empty();) {
        hasher.Add(chunk);
    }
    return hasher.Finish();
}

std::string ToHex(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    // The bytes must be unsigned, or one above 0x7F could give a negative index.
    for (const unsigned char byte : bytes) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0xF];
    }
    return text;
}

std::string ToBase64(std::string_view bytes) {
    // Each started group of 3 bytes takes 4 characters, and EVP_EncodeBlock adds a terminating
    // zero. For 4 bytes that is 9, cut to 8 by the resize.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                reinterpret_cast<const unsigned char*>(bytes.data()),
                                static_cast<int>(bytes.size())));
    return text;
}

}  // namespace tactics
