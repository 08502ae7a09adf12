/*
 * Compares encodings, digests and ciphers with known results where the output is fixed, and checks
 * behaviour where it is random, as with salted password hashes and sealed texts. Bad input is
 * reported in different ways: Base64 and DES throw a FormatError, Verify returns false, and
 * AES-GCM returns nothing on a failed opening.
 */
#include "engine/archive/Crypto.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

TEST(Crypto, Base64MatchesThePublishedVectors) {
    // The lengths cover each kind of padding: one byte needs two signs, two bytes need one, and
    // six need none.
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}};
    for (const auto& [bytes, text] : vectors) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(" " + text + "\r\n"), bytes);
    }
    // In turn: missing padding, a letter after the padding, too much padding, text after the end,
    // and a character outside the alphabet.
    for (const char* text : {"Zg", "Zg=a", "Z===", "Zg==Zg==", "Zm9*"}) {
        EXPECT_THROW(Base64::Decode(text), FormatError) << text;
    }
}

TEST(Crypto, Md5AndDesMatchThePublishedVectors) {
    EXPECT_EQ(Md5::HexDigest("abc"), "900150983CD24FB0D6963F7D28E17F72");

    const DesCbc::Block key{0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};
    const DesCbc::Block iv{0x12, 0x34, 0x56, 0x78, 0x90, 0xAB, 0xCD, 0xEF};
    // The 24 bytes already fill three blocks, and a whole block of padding is still added, so the
    // cipher text has 32 bytes. Decrypt takes it off again.
    const std::string cipher = DesCbc::Encrypt("Now is the time for all ", key, iv);
    EXPECT_EQ(Hex::Encode(cipher), "E5C7CDDE872BF27C43E934008C389C0F683788499A7C05F662C16A27E4FCF277");
    EXPECT_EQ(DesCbc::Decrypt(cipher, key, iv), "Now is the time for all ");
    // With key and start block exchanged the padding comes out wrong. The next line leaves 31
    // bytes, which is no multiple of the block size of 8.
    EXPECT_THROW(DesCbc::Decrypt(cipher, iv, key), FormatError);
    EXPECT_THROW(DesCbc::Decrypt(cipher.substr(1), key, iv), FormatError);
}

TEST(Crypto, PasswordHashesAreSaltedAndVerify) {
    const std::string hash = PasswordHash::Create("hunter2", 10);

    // The salt makes two hashes of one password differ, so they can't be compared directly; Verify
    // has to be used. A hash cut short at any length yields false, not an exception.
    EXPECT_NE(hash, PasswordHash::Create("hunter2", 10));
    EXPECT_TRUE(PasswordHash::Verify("hunter2", hash));
    EXPECT_FALSE(PasswordHash::Verify("hunter3", hash));
    for (std::size_t length = 0; length < hash.size(); ++length) {
        EXPECT_FALSE(PasswordHash::Verify("hunter2", hash.substr(0, length)));
    }
}

TEST(Crypto, HmacAndAesGcmMatchThePublishedVectors) {
    EXPECT_EQ(HmacSha256::HexDigest("Jefe", "what do ya want for nothing?"),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_EQ(Hex::Encode(HmacSha256::Digest("Jefe", "what do ya want for nothing?")),
              "5BDCC146BF60754E6A042426089575C75A003F089D2739839DEC58B964EC3843");

    // A zero key and nonce over 16 zero bytes: the nonce, the enciphered bytes and the tag.
    const std::string zeroKey(Aes256Gcm::KeyBytes, '\0');
    const std::string sealed = std::string(12, '\0') + Base64::Decode("zqdAPU1ga24HTsXTuvOdGNDRyKeZmWvwJluYtdSKuRk=");
    // Only Open can be held against a fixed result, since Seal picks a new nonce at each call.
    EXPECT_EQ(Aes256Gcm::Open(sealed, zeroKey), std::string(16, '\0'));
}

TEST(Crypto, AesGcmOpensOnlyWithItsKeyWhatWasNotChanged) {
    const std::string key = SecureRandom::Bytes(Aes256Gcm::KeyBytes);
    // The length is passed because the text contains a zero byte, at which a plain C string would
    // end.
    for (const std::string& plain : {std::string(), std::string("Set-Cookie: SESSION=secret\0and more", 35)}) {
        const std::string sealed = Aes256Gcm::Seal(plain, key);
        EXPECT_NE(sealed, Aes256Gcm::Seal(plain, key)) << "a new nonce each time";
        EXPECT_THAT(sealed, testing::Not(testing::HasSubstr("SESSION")));
        EXPECT_EQ(Aes256Gcm::Open(sealed, key), plain);
        EXPECT_EQ(Aes256Gcm::Open(sealed, SecureRandom::Bytes(Aes256Gcm::KeyBytes)), std::nullopt);
        // Changes one bit in each byte in turn, so the nonce, the enciphered text and the tag are
        // all covered.
        for (std::size_t index = 0; index < sealed.size(); ++index) {
            std::string changed = sealed;
            changed[index] = static_cast<char>(changed[index] ^ 1);
            EXPECT_EQ(Aes256Gcm::Open(changed, key), std::nullopt) << index;
        }
        EXPECT_EQ(Aes256Gcm::Open(sealed.substr(0, sealed.size() - 1), key), std::nullopt);
    }
    EXPECT_THROW(Aes256Gcm::Seal("text", "short"), ArgumentError);
}

} // namespace
} // namespace Engine
