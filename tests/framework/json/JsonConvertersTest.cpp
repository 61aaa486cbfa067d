/*
 * Exercises JSON conversion through small sample records, comparing exact output text and reading
 * it back into new or existing objects. The settings passed to a call decide how names are spelled
 * and which converters take part, so dictionary tests build their own settings. Calls through
 * JsonSerializerExtensions write vectors and rotations in a compact rounded form, while plain
 * JsonConverter calls keep full precision. Failures reach the tests in two ways, as exceptions or
 * as log entries caught by a LogCapture, which must exist before the failing call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "LogCapture.h"
#include "framework/json/JsonConverterDictionary.h"
#include "framework/json/JsonConverterQuaternion.h"
#include "framework/json/JsonConverterVector3.h"
#include "framework/json/JsonExtensions.h"
#include "framework/json/JsonSerializerExtensions.h"
#include "framework/json/SerializableDictionaryConverterBase.h"

using namespace Vornek::Framework;
using namespace Vornek::Framework::Json;
using namespace Vornek::Framework::Serialization;

namespace ConverterSample {

// The zero defaults show up in expected text: an entry created from {"b":8} is written with "a":0.
struct Item {
  uint32_t a = 0;
  uint32_t b = 0;
};
QUINTAR_JSON_RECORD(Item, a, b)

struct Profile {
  std::string userId;
  Rx::OrderedDictionary<std::string, int> values;
};
QUINTAR_JSON_RECORD(Profile, userId, values)

enum class Mode { Fast, Slow };
// Enum values travel as their declared names, so Mode::Slow is written as "Slow".
QUINTAR_JSON_ENUM(Mode, Fast, Slow)

struct Tooling {
  // Slow as the start value lets a test that reads "Fast" prove the member was really assigned.
  Mode mode = Mode::Slow;
  Engine::Vector3 position;
};
QUINTAR_JSON_RECORD(Tooling, mode, position)

struct Placed {
  Engine::Quaternion rotation;
};
QUINTAR_JSON_RECORD(Placed, rotation)

struct Failing {};
}  // namespace ConverterSample

namespace Vornek::Framework::Json {
// This specialization has to be declared before anything instantiates the adapter for Failing, or
// the program is ill-formed.
template <>
struct JsonAdapter<ConverterSample::Failing> {
  // Throws on every write, which gives the failure test an exception with a known message to look
  // for in the log.
  static JsonValue Write(const ConverterSample::Failing&, JsonWriter&) { throw std::runtime_error("cannot write"); }
  static void Read(const JsonValue&, ConverterSample::Failing&, JsonReader&) {}
};
}  // namespace Vornek::Framework::Json

namespace {

using namespace ConverterSample;

TEST(JsonConvertersTest, MemberAndDictionaryKeyNamingBySettings) {
  Profile p;
  p.userId = "5";
  p.values.Set("myKey", 1);
  EXPECT_EQ(JsonConverter::SerializeToJson(p), R"({"userId":"5","values":{"myKey":1}})");
  std::string snake = JsonConverter::SerializeToJson(p, JsonSettings::SnakeCaseSerializerSettings());
  EXPECT_EQ(snake, R"({"user_id":"5","values":{"my_key":1}})");
  // Reading maps user_id back to the member userId, but dictionary keys are data and are not
  // turned back: the entry stays under "my_key".
  auto back = JsonConverter::DeserializeFromJson<Profile>(snake, JsonSettings::SnakeCaseSerializerSettings());
  EXPECT_EQ(back.values.At("my_key"), 1);
}

TEST(JsonConvertersTest, PopulateObjectExtensionSkipsEmptyDataAndNullTarget) {
  Item item{3, 4};
  Networking::Extensions::JsonExtensions::PopulateObject(&item, "");
  EXPECT_EQ(item.a, 3u);
  // The type argument is spelled out because it cannot be deduced from nullptr. The call has to
  // return without touching the target.
  Networking::Extensions::JsonExtensions::PopulateObject<Item>(nullptr, R"({"a":1})");
  // Item has no member for user_id, so that entry is ignored; a becomes 9, and b, absent from the
  // text, keeps its 4.
  Networking::Extensions::JsonExtensions::PopulateObject(&item, R"({"user_id":1,"a":9})",
                                                         &JsonSettings::SnakeCaseSerializerSettings());
  EXPECT_EQ(item.a, 9u);
  EXPECT_EQ(item.b, 4u);
}

// The converter is bound to Item values, and the same settings serve both reading and writing, so
// keys convert the same way in each direction.
SerializerSettings WithIntKeyConverter() {
  SerializerSettings settings;
  settings.converters.push_back(std::make_shared<JsonConverterDictionaryIntKey<Item>>());
  return settings;
}

TEST(JsonConvertersTest, IntKeyDictionaryFillsExistingValuesInPlace) {
  auto settings = WithIntKeyConverter();
  Rx::OrderedDictionary<int32_t, Item> target;
  target.Set(1, Item{5, 6});
  // Key "1" is parsed to 1 and finds the entry {5, 6}: a becomes 7 and b stays 6. Key "2" has no
  // entry, so a default Item is added and only its b is set, to 8.
  JsonConverter::PopulateObject(target, R"({"1":{"a":7},"2":{"b":8}})", settings);
  EXPECT_EQ(target.At(1).a, 7u);
  EXPECT_EQ(target.At(1).b, 6u);  // kept: filled in place
  EXPECT_EQ(target.At(2).b, 8u);
  EXPECT_EQ(JsonConverter::SerializeToJson(target, settings), R"({"1":{"a":7,"b":6},"2":{"a":0,"b":8}})");
}

TEST(JsonConvertersTest, IntKeyDictionaryErrors) {
  auto settings = WithIntKeyConverter();
  // The extra parentheses keep the commas of the template arguments from splitting the macro's
  // arguments. A key that is no integer throws instead of being skipped.
  EXPECT_THROW((JsonConverter::DeserializeFromJson<Rx::OrderedDictionary<int32_t, Item>>(R"({"a":1})", settings)),
               std::invalid_argument);
  LogCapture log;
  // A JSON null is no object, so the converter logs an error and yields an empty dictionary;
  // unlike a bad key, it does not throw.
  auto empty = JsonConverter::DeserializeFromJson<Rx::OrderedDictionary<int32_t, Item>>("null", settings);
  EXPECT_EQ(empty.Count(), 0u);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                           "JsonConverterDictionaryIntKey: reader.TokenType != JsonToken.StartObject! returning default"));
}

// 18446744073709551615 is the largest 64-bit unsigned value and would not fit a signed parse. A
// null string value reads as empty text, and "-1" is refused where a wrapping parse would turn it
// into that same maximum.
TEST(JsonConvertersTest, UlongKeys) {
  SerializerSettings settings;
  settings.converters.push_back(std::make_shared<JsonConverterDictionaryUlongKey<std::string>>());
  auto d = JsonConverter::DeserializeFromJson<Rx::OrderedDictionary<uint64_t, std::string>>(
      R"({"18446744073709551615":"max","0":null})", settings);
  EXPECT_EQ(d.At(18446744073709551615ull), "max");
  EXPECT_EQ(d.At(0), "");
  EXPECT_THROW((JsonConverter::DeserializeFromJson<Rx::OrderedDictionary<uint64_t, std::string>>(R"({"-1":"x"})",
                                                                                                  settings)),
               std::invalid_argument);
}

TEST(JsonConvertersTest, Vector3WritesThreeDecimalsAndReadsBothCases) {
  Tooling t;
  t.position = Engine::Vector3(1.23456f, -0.0004f, 7);
  // Decimals past the third are cut, not rounded: 1.23456 gives 1.234. -0.0004 is cut to zero and
  // must lose its sign, or the text would read -0.0.
  EXPECT_EQ(JsonSerializerExtensions::Serialize(t), R"({"mode":"Slow","position":{"x":1.234,"y":0.0,"z":7.0}})");
  Tooling back;
  // Capital X is accepted, a null y and the absent z end up as 0, and the unknown w is ignored.
  JsonSerializerExtensions::Populate(back, R"({"mode":"Fast","position":{"X":2,"y":null,"w":5}})");
  EXPECT_EQ(back.mode, Mode::Fast);
  EXPECT_EQ(back.position, Engine::Vector3(2, 0, 0));

  std::stringstream stream;
  JsonSerializerExtensions::SerializeTo(t, stream);
  Tooling fromStream;
  JsonSerializerExtensions::PopulateFrom(fromStream, stream);
  // The precision lost in writing stays lost, so the value read back is 1.234 and not 1.23456.
  EXPECT_EQ(fromStream.position, Engine::Vector3(1.234f, 0, 7));
}

TEST(JsonConvertersTest, NullValueThroughConverterBaseWritesNullAndLogs) {
  LogCapture log;
  JsonConverterVector3 converter;
  JsonWriter writer(JsonSettings::DefaultSettings());
  // Starts as a number so that a null afterwards can only come from the converter.
  JsonValue out = 1;
  converter.WriteJson(out, nullptr, writer);
  EXPECT_TRUE(out.is_null());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "JsonConverterVector3: Value was null. Called WriteNull"));
}

TEST(JsonConvertersTest, SerializableDictionaryIsWrittenAsItsEntries) {
  SerializerSettings settings;
  settings.converters.push_back(std::make_shared<SerializableDictionaryConverterBase<std::string, int>>());
  SerializableDictionary<std::string, int> d;
  d.dictionary.Set("b", 2);
  d.dictionary.Set("a", 1);
  // Entries appear directly, without a wrapping "dictionary" member, and in insertion order: b
  // comes before a.
  EXPECT_EQ(JsonConverter::SerializeToJson(d, settings), R"({"b":2,"a":1})");
  JsonConverter::PopulateObject(d, R"({"c":3})", settings);
  // Populating adds to the existing entries, so b and a remain beside the new c.
  EXPECT_EQ(d.dictionary.Count(), 3u);
}

TEST(JsonConvertersTest, SerializeFailureIsLoggedAndGivesEmptyText) {
  LogCapture log;
  // The exception from the adapter's Write does not reach the caller; its message goes to the log
  // and the result is empty text.
  EXPECT_EQ(JsonSerializerExtensions::Serialize(Failing{}), "");
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Exception, "cannot write"));
}

// Negative inputs tell cutting from flooring: -2.71828 must give -2.718, where a floor would give
// -2.719.
TEST(JsonConvertersTest, RoundCutsTowardZero) {
  const std::pair<float, float> cases[] = {
      {3.14159f, 3.141f}, {-2.71828f, -2.718f}, {0.0009f, 0.0f}, {-0.0019f, -0.001f}, {7.0f, 7.0f},
      // Cut on the product as written: 0.7f is 0.699999988, and 0.699 would be wrong.
      {0.7f, 0.7f}, {-0.7f, -0.7f}, {1.005f, 1.005f}, {359.999f, 359.999f},
      // Beyond the 32-bit integer range an integer cast would be undefined.
      {3.0e9f, 3.0e9f}, {-1.0e30f, -1.0e30f},
  };
  for (const auto& [in, out] : cases) EXPECT_FLOAT_EQ(JsonSerializerExtensions::Round(in), out) << in;
  // Zero and negative zero compare equal, so only the sign bit can show that the minus was
  // dropped.
  EXPECT_FALSE(std::signbit(JsonSerializerExtensions::Round(-0.0004f)));
  EXPECT_TRUE(std::isinf(JsonSerializerExtensions::Round(INFINITY)));
  EXPECT_EQ(JsonSerializerExtensions::Round(FLT_MAX), FLT_MAX);  // no overflow to infinity
  // 8388609 is 2^23 + 1; floats of this size hold no fraction, so the value must come back
  // exactly.
  EXPECT_EQ(JsonSerializerExtensions::Round(8388609.0f), 8388609.0f);
}

// Both quaternions must have unit length, since only then does a dot product of 1 or -1 mean the
// same rotation.
bool SameRotation(const Engine::Quaternion& a, const Engine::Quaternion& b) {
  const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  return std::fabs(std::fabs(dot) - 1.0f) < 1e-5f;  // q and -q are one rotation
}

TEST(JsonConvertersTest, QuaternionIsWrittenAsEulerAnglesInTheEngineConvention) {
  // About Z first, then X, then Y.
  const Engine::Quaternion q = Engine::Quaternion::Euler({90, 90, 0});
  // A quarter turn about X followed by one about Y gives (0.5, 0.5, -0.5, 0.5). With the order
  // swapped z would be +0.5, so its sign pins the convention.
  EXPECT_NEAR(q.x, 0.5f, 1e-6f);
  EXPECT_NEAR(q.y, 0.5f, 1e-6f);
  EXPECT_NEAR(q.z, -0.5f, 1e-6f);
  EXPECT_NEAR(q.w, 0.5f, 1e-6f);

  // Inputs outside the range come back wrapped by whole turns: -10 as 350, 370 as 10, -90 as 270.
  const struct {
    Engine::Vector3 angles;
    Engine::Vector3 written;  // in [0, 360)
  } cases[] = {
      {{0, 0, 0}, {0, 0, 0}},
      {{10, 20, 30}, {10, 20, 30}},
      {{-10, 370, -90}, {350, 10, 270}},
      {{45.5f, 180, 0.25f}, {45.5f, 180, 0.25f}},
      {{89, 0, 0}, {89, 0, 0}},
  };
  for (const auto& c : cases) {
    Placed placed{Engine::Quaternion::Euler(c.angles)};
    const JsonValue out = JsonValue::parse(JsonSerializerExtensions::Serialize(placed))["rotation"];
    ASSERT_EQ(out.size(), 3u);  // no fourth component
    const float written[] = {out["x"].get<float>(), out["y"].get<float>(), out["z"].get<float>()};
    const float expected[] = {c.written.x, c.written.y, c.written.z};
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(written[i], 0.0f);
      EXPECT_LT(written[i], 360.0f);
      // Either side of 0/360 is the same angle.
      const float diff = std::fabs(written[i] - expected[i]);
      // Takes the shorter way round the circle: 359.999 against 0 differs by 359.999 one way but
      // 0.001 the other. The tolerance leaves room for the cut to three decimals.
      EXPECT_LT(std::min(diff, 360.0f - diff), 0.002f) << i;
    }
    Placed back;
    JsonSerializerExtensions::Populate(back, JsonSerializerExtensions::Serialize(placed));
    EXPECT_TRUE(SameRotation(back.rotation, placed.rotation));
  }

  // Straight up or down the angles are not unique, but they give the same rotation.
  for (Engine::Vector3 angles : {Engine::Vector3{90, 30, 20}, Engine::Vector3{-90, 200, 0}}) {
    const Engine::Quaternion r = Engine::Quaternion::Euler(angles);
    EXPECT_TRUE(SameRotation(Engine::Quaternion::Euler(r.EulerAngles()), r));
  }

  Placed read;
  // The members are angles in degrees, not quaternion components, so w has no effect even though
  // the rotation itself has one.
  JsonSerializerExtensions::Populate(read, R"({"rotation":{"X":90,"y":null,"w":5}})");
  EXPECT_TRUE(SameRotation(read.rotation, Engine::Quaternion::Euler({90, 0, 0})));
}

}  // namespace

namespace {

TEST(JsonConvertersTest, WithoutTheConverterVectorsKeepFullPrecision) {
  // Default settings leave out the cutting vector converter, so all the decimals of 1.23456
  // survive.
  EXPECT_EQ(JsonConverter::SerializeToJson(Engine::Vector3(1.23456f, 0, -2)), R"({"x":1.23456,"y":0.0,"z":-2.0})");
}

}  // namespace
