/*
 * Pins down the text in which doubles, arrays and stamps are stored, in both directions. Encoders
 * are compared with literal texts, so a format change that would break existing saves fails here
 * even if encoder and decoder still agree with each other. Array decoders report unreadable input
 * in an error line that names the key, while the scalar parsers return an empty optional.
 */
#include <gtest/gtest.h>

#include "game/persistence/SaveCodec.h"
#include "platform/store/Base64.h"

#include <cmath>
#include <string>
#include <vector>

using game::SaveCodec;

namespace {

// Numbers keep at most 15 significant digits, which turns 0.1 + 0.2 into 0.3. The exponent form
// starts at 1e15 and is also used for 1e-5, while 0.0001 stays plain. Negative zero loses its
// sign.
TEST(SaveCodecTest, DoublesInGeneralFormat) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      {0, "0"},
      {-0.0, "0"},
      {1400, "1400"},
      {-2.5, "-2.5"},
      {0.0001, "0.0001"},
      {1e-5, "1E-05"},
      {100000000000000, "100000000000000"},
      {1e15, "1E+15"},
      {1.5e20, "1.5E+20"},
      {123456789012345678.0, "1.23456789012346E+17"},
      {1234567890123456789.0, "1.23456789012346E+18"},
      {0.1 + 0.2, "0.3"},
      {1e300 * 10, "1E+301"},
  };
  for (const auto& c : cases) EXPECT_EQ(SaveCodec::FormatDouble(c.value), c.text) << c.value;
}

TEST(SaveCodecTest, DoubleTextReadsBack) {
  // Digits beyond the fifteenth are gone for good: 1234567890123456789 is written as this text and
  // comes back ending in 460000.
  EXPECT_EQ(SaveCodec::ParseDouble("1.23456789012346E+18"), 1234567890123460000.0);
  // Empty text counts as zero, not as an error.
  EXPECT_EQ(SaveCodec::ParseDouble(""), 0.0);
  EXPECT_EQ(SaveCodec::ParseDouble("0"), 0.0);
  EXPECT_EQ(SaveCodec::ParseDouble("1E-05"), 1e-5);
  EXPECT_EQ(SaveCodec::ParseDouble(" -2.5 "), -2.5);
  EXPECT_EQ(SaveCodec::ParseDouble("+7"), 7.0);
  // Text that is no finite number is refused rather than read as garbage.
  for (const char* bad : {"abc", "1.5x", "NaN", "Infinity", "inf", "1E+999", "--1", "++1", "0x10", "1,5"})
    EXPECT_EQ(SaveCodec::ParseDouble(bad), std::nullopt) << bad;
}

TEST(SaveCodecTest, ArraysAsStored) {
  const std::vector<int32_t> ints{1, 2};
  EXPECT_EQ(SaveCodec::EncodeIntArray(ints), "AgEAAAACAAAA");
  const std::vector<float> floats{1.0f};
  EXPECT_EQ(SaveCodec::EncodeFloatArray(floats), "AQAAgD8=");
  const std::vector<std::string> strings{"12", "3.5"};
  // Before the bar stand the kind byte and one length per string, here 2 and 3; after it the
  // strings follow without separators, so the lengths alone tell where to cut.
  EXPECT_EQ(SaveCodec::EncodeStringArray(strings, "k"), "BAID|123.5");
  const std::vector<int32_t> zeros(30, 0);
  const std::string z = SaveCodec::EncodeIntArray(zeros);
  // One kind byte and 30 integers of 4 bytes make 121 bytes, which Base64 pads to 41 groups of 4
  // characters, 164 in all.
  EXPECT_EQ(z.size(), 164u);
  EXPECT_EQ(z.substr(0, 4), "AgAA");
  const std::vector<double> goals{10, 10, 10, 1000, 1000, 1000, 10, 100, 10};
  // Doubles are stored as a string array of their formatted texts; these nine take 25 characters
  // after the bar.
  EXPECT_EQ(SaveCodec::EncodeDoubleArray(goals, "Achivement"), "BAICAgQEBAIDAg==|1010101000100010001010010");
  const std::vector<int32_t> negative{-1, INT32_MIN};
  EXPECT_EQ(SaveCodec::DecodeIntArray(SaveCodec::EncodeIntArray(negative), "k").values, negative);
}

TEST(SaveCodecTest, ArraysDecode) {
  EXPECT_EQ(SaveCodec::DecodeIntArray("AgEAAAACAAAA", "k").values, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(SaveCodec::DecodeFloatArray("AQAAgD8=", "k").values, (std::vector<float>{1.0f}));
  EXPECT_EQ(SaveCodec::DecodeStringArray("BAID|123.5", "k").values, (std::vector<std::string>{"12", "3.5"}));
  EXPECT_EQ(SaveCodec::DecodeDoubleArray("BAICAgQEBAIDAg==|1010101000100010001010010", "k").values,
            (std::vector<double>{10, 10, 10, 1000, 1000, 1000, 10, 100, 10}));
  // An empty array is a kind byte and nothing else.
  auto empty = SaveCodec::DecodeStringArray("BA==|", "k");
  EXPECT_TRUE(empty.ok());
  EXPECT_TRUE(empty.values.empty());
  // A string array with extra text after the entries keeps the entries.
  EXPECT_EQ(SaveCodec::DecodeStringArray("BAID|123.5zz", "k").values, (std::vector<std::string>{"12", "3.5"}));
}

TEST(SaveCodecTest, UnreadableArraysGiveTheirLogLine) {
  const std::vector<float> floats{1.0f};
  const std::string floatText = SaveCodec::EncodeFloatArray(floats);
  // After the kind byte come five bytes, one whole integer and a stray byte, so the size cannot be
  // that of an integer array.
  const uint8_t oddBytes[] = {2, 1, 0, 0, 0, 9};
  const std::string odd = engine::Base64::Encode(oddBytes);
  struct Case {
    const char* what;
    std::string error;
  };
  const Case ints[] = {
      {"", SaveCodec::DecodeIntArray("", "HeroLevel").error},
      {"AgEAAAACAAAA!", SaveCodec::DecodeIntArray("AgEAAAACAAAA!", "HeroLevel").error},
      {"odd size", SaveCodec::DecodeIntArray(odd, "HeroLevel").error},
  };
  for (const auto& c : ints) EXPECT_EQ(c.error, "Corrupt preference file for HeroLevel") << c.what;
  // Well-formed data of another kind gets its own message, apart from the one for corrupt data.
  EXPECT_EQ(SaveCodec::DecodeIntArray(floatText, "HeroLevel").error, "HeroLevel is not a Int32 array");
  EXPECT_EQ(SaveCodec::DecodeFloatArray("AgEAAAACAAAA", "VipProperty").error, "VipProperty is not a Float array");

  // Among these are a missing bar, a character outside Base64, and a text too short for its
  // lengths: 2 and 3 need five characters, but "123" has three.
  const char* corruptStrings[] = {"", "BAID", "BAI|12", "|BAID", "BA@D|123.5", "BAID|123", "BAIDAA==|x"};
  for (const char* text : corruptStrings) {
    auto d = SaveCodec::DecodeStringArray(text, "Achivement");
    EXPECT_EQ(d.error, "Corrupt preference file for Achivement") << text;
    EXPECT_TRUE(d.values.empty());
  }
  EXPECT_EQ(SaveCodec::DecodeStringArray("AgID|123.5", "Achivement").error, "Achivement is not a string array");
}

TEST(SaveCodecTest, DoubleArrayEntryThatIsNoNumberIsMarked) {
  const std::vector<std::string> strings{"12", "x"};
  // Built through the string encoder, since formatting doubles would not produce an entry like
  // "x".
  auto d = SaveCodec::DecodeDoubleArray(*SaveCodec::EncodeStringArray(strings, "k"), "Achivement");
  ASSERT_TRUE(d.ok());
  EXPECT_EQ(d.warning, "Corrupt preference file for Achivement");
  ASSERT_EQ(d.values.size(), 2u);
  EXPECT_EQ(d.values[0], 12.0);
  // The bad entry stays as NaN, so the others keep their positions. NaN is unequal even to itself,
  // hence isnan.
  EXPECT_TRUE(std::isnan(d.values[1]));
}

TEST(SaveCodecTest, LongStringIsRefused) {
  // 255 is the longest length allowed. A single string of 256 makes the whole array fail, while
  // the first string alone is accepted below.
  const std::vector<std::string> strings{std::string(255, 'a'), std::string(256, 'b')};
  std::string error;
  EXPECT_EQ(SaveCodec::EncodeStringArray(strings, "Names", &error), std::nullopt);
  EXPECT_EQ(error, "Strings cannot be longer than 255 characters when setting Names");
  EXPECT_TRUE(SaveCodec::EncodeStringArray(std::span(strings).first(1), "Names").has_value());
}

TEST(SaveCodecTest, Stamp) {
  EXPECT_EQ(SaveCodec::FormatStamp(-8585000000000000000), "-8585000000000000000");
  EXPECT_EQ(SaveCodec::ParseStamp("-8585000000000000000"), -8585000000000000000);
  // Unlike a double, an empty stamp is refused. The last text exceeds 64 bits and is refused too,
  // not clamped.
  for (const char* bad : {"", "x", "12x", "99999999999999999999"})
    EXPECT_EQ(SaveCodec::ParseStamp(bad), std::nullopt) << bad;
}

}  // namespace
