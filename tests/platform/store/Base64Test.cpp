/*
 * Checks the text encoding of byte arrays in both directions, including the padding at the end and
 * the refusal of bad text. Decode returns an optional, so empty text, which gives an empty array,
 * differs from malformed text, which gives nullopt.
 */
#include <gtest/gtest.h>

#include "platform/store/Base64.h"

using engine::Base64;

namespace {

std::vector<uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

// Covers each remainder of length by three: one byte left over gives two digits and "==", two give
// three digits and "=", none gives no padding.
TEST(Base64, StandardVectorsRoundTrip) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},         {"f", "Zg=="},        {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (auto [plain, encoded] : cases) {
        EXPECT_EQ(Base64::Encode(Bytes(plain)), encoded) << plain;
        EXPECT_EQ(Base64::Decode(encoded), Bytes(plain)) << encoded;
    }
}

TEST(Base64, StoredArraysOfTheSaveFormat) {
    // An int array 1, 2 and a float array 1, as the save writes them.
    EXPECT_EQ(Base64::Encode(std::vector<uint8_t>{2, 1, 0, 0, 0, 2, 0, 0, 0}), "AgEAAAACAAAA");
    // After the leading 1 come the bytes 00 00 80 3f, which is 1.0f with the lowest byte first.
    EXPECT_EQ(Base64::Decode("AQAAgD8="), (std::vector<uint8_t>{1, 0, 0, 0x80, 0x3f}));

    std::vector<uint8_t> all(256);
    for (int i = 0; i < 256; ++i) all[i] = static_cast<uint8_t>(i);
    std::string text = Base64::Encode(all);
    EXPECT_NE(text.find('+'), std::string::npos);
    EXPECT_NE(text.find('/'), std::string::npos);
    EXPECT_EQ(Base64::Decode(text), all);
}

// Refused are lengths that are not a multiple of four, padding anywhere but at the end, line
// breaks and blanks, the URL alphabet's - and _, and bytes above 0x7f, which are negative where
// char is signed.
TEST(Base64, MalformedTextIsRefused) {
    for (const char* bad : {"Z", "Zg", "Zg=", "Zm9vY", "Zg==Zg==", "Z===", "====", "=Zg=", "Zm=v", "Zm9v\n",
                            "Zm 9", "Zm-_", "Zm9v!A==", "\xff\xff\xff\xff"}) {
        EXPECT_EQ(Base64::Decode(bad), std::nullopt) << bad;
    }
}

}  // namespace
