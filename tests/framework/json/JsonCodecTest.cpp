/*
 * Fixes the JSON text the converter writes and the input it accepts, largely by round trips over
 * sample records. The record macros list a type's members; the converter writes them in that order
 * and finds them by key when reading. Naming and enum handling come from the settings passed in,
 * and the default settings keep names as declared. Reading is lenient about the form of a value
 * but strict about its range, and failures raise JsonSerializationException.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "framework/json/JsonConverter.h"
#include "rx/OrderedDictionary.h"
#include "rx/ReactiveProperty.h"

using namespace Vornek::Framework;
using namespace Vornek::Framework::Serialization;
using Vornek::Framework::Json::RawJson;

namespace CodecSample {

// The one-byte type limits what can be read: 7 is kept although it has no name, 256 is refused.
// With names switched on, the spelling here is the text that is written, so renaming an enumerator
// changes the format.
enum class Stage : uint8_t { UNKNOWN = 0, IN_PROGRESS = 3, COMLETED = 4 };
QUINTAR_JSON_ENUM(Stage, UNKNOWN, IN_PROGRESS, COMLETED)

struct Inner {
  uint32_t count = 0;
  double amount = 0;
  bool operator==(const Inner&) const = default;
};
QUINTAR_JSON_RECORD(Inner, count, amount)

struct Sample {
  std::string userId;
  uint32_t tickets = 0;
  int32_t delta = 0;
  uint16_t index = 0;
  int64_t startUnixTime = 0;
  double tokens = 0;
  float scoreMultiplier = 0;
  bool isOwn = false;
  Stage state = Stage::UNKNOWN;
  std::vector<Inner> items;
  Inner inner;
  std::shared_ptr<Inner> shared;
  std::optional<std::string> groupId;
  Rx::OrderedDictionary<std::string, uint32_t> scoresByName;
  DateTime startDateTime{};
  // Holds JSON text that is written into the output as JSON, not as a quoted string.
  RawJson gameplay;
  std::string afStatus;
};
// The order in this list is the order of the output. The pair for afStatus sets its key to
// af_status outright, also under the default settings that would otherwise write the member name.
QUINTAR_JSON_RECORD(Sample, userId, tickets, delta, index, startUnixTime, tokens, scoreMultiplier, isOwn, state,
                    items, inner, shared, groupId, scoresByName, startDateTime, gameplay, (afStatus, "af_status"))

struct Base {
  std::string id;
  std::string token;
};
QUINTAR_JSON_RECORD(Base, id, token)
struct Request : Base {
  uint32_t sessionNum = 0;
};
QUINTAR_JSON_RECORD_DERIVED(Request, Base, sessionNum)

struct WithProperty {
  std::shared_ptr<Rx::ReactiveProperty<uint32_t>> ownPlace = std::make_shared<Rx::ReactiveProperty<uint32_t>>();
};
QUINTAR_JSON_RECORD(WithProperty, ownPlace)

}  // namespace CodecSample

namespace {

using namespace CodecSample;

// Several values show up formatting mistakes: 4294967295 is the largest uint32_t, 1.1f must come
// out as 1.1 and not with the digits of its double value, and zetaPlayer is set before alphaPlayer
// so that sorted keys would be noticed.
Sample MakeSample() {
  Sample s;
  s.userId = "u-1";
  s.tickets = 4294967295u;
  s.delta = -7;
  s.index = 2;
  s.startUnixTime = 1709820309;
  s.tokens = 0.1;
  s.scoreMultiplier = 1.1f;
  s.isOwn = true;
  s.state = Stage::COMLETED;
  s.items = {{1, 2.5}, {2, 0}};
  s.inner = {3, 1e21};
  s.shared = std::make_shared<Inner>(Inner{9, -0.5});
  s.groupId = "b";
  s.scoresByName.Set("zetaPlayer", 3);
  s.scoresByName.Set("alphaPlayer", 1);
  // 1709820309 seconds is 2024-03-07T14:05:09Z, the text expected in the stored form.
  s.startDateTime = DateTimeFromUnixSeconds(1709820309);
  s.gameplay.text = R"({"speed":1.5,"rows":[1,2]})";
  s.afStatus = "Organic";
  return s;
}

void ExpectSameSample(const Sample& a, const Sample& b) {
  EXPECT_EQ(a.userId, b.userId);
  EXPECT_EQ(a.tickets, b.tickets);
  EXPECT_EQ(a.delta, b.delta);
  EXPECT_EQ(a.index, b.index);
  EXPECT_EQ(a.startUnixTime, b.startUnixTime);
  EXPECT_EQ(a.tokens, b.tokens);
  EXPECT_EQ(a.scoreMultiplier, b.scoreMultiplier);
  EXPECT_EQ(a.isOwn, b.isOwn);
  EXPECT_EQ(a.state, b.state);
  EXPECT_EQ(a.items, b.items);
  EXPECT_EQ(a.inner, b.inner);
  // Stops before the dereference below; the pointees are compared because reading creates a new
  // object.
  ASSERT_TRUE(b.shared);
  EXPECT_EQ(*a.shared, *b.shared);
  EXPECT_EQ(a.groupId, b.groupId);
  EXPECT_EQ(a.scoresByName, b.scoresByName);
  EXPECT_EQ(a.startDateTime, b.startDateTime);
  EXPECT_EQ(a.gameplay, b.gameplay);
  EXPECT_EQ(a.afStatus, b.afStatus);
}

TEST(JsonCodecTest, StoredFormIsByteStableWithNamesAsDeclared) {
  const std::string expected =
      R"({"userId":"u-1","tickets":4294967295,"delta":-7,"index":2,"startUnixTime":1709820309,"tokens":0.1,)"
      R"("scoreMultiplier":1.1,"isOwn":true,"state":4,"items":[{"count":1,"amount":2.5},{"count":2,"amount":0.0}],)"
      R"("inner":{"count":3,"amount":1e+21},"shared":{"count":9,"amount":-0.5},"groupId":"b",)"
      R"("scoresByName":{"zetaPlayer":3,"alphaPlayer":1},"startDateTime":"2024-03-07T14:05:09Z",)"
      R"("gameplay":{"speed":1.5,"rows":[1,2]},"af_status":"Organic"})";
  std::string text = JsonConverter::SerializeToJson(MakeSample());
  EXPECT_EQ(text, expected);
  auto back = JsonConverter::DeserializeFromJson<Sample>(text);
  ExpectSameSample(MakeSample(), back);
  EXPECT_EQ(JsonConverter::SerializeToJson(back), expected);
}

TEST(JsonCodecTest, BackendFormUsesSnakeCaseForMembersAndDictionaryKeys) {
  const auto& snake = JsonSettings::SnakeCaseSerializerSettings();
  std::string text = JsonConverter::SerializeToJson(MakeSample(), snake);
  for (const char* key : {"\"user_id\":", "\"start_unix_time\":", "\"score_multiplier\":", "\"is_own\":",
                          "\"scores_by_name\":{\"zeta_player\":3,\"alpha_player\":1}", "\"af_status\":",
                          "\"start_date_time\":"}) {
    EXPECT_NE(text.find(key), std::string::npos) << key;
  }
  auto back = JsonConverter::DeserializeFromJson<Sample>(text, snake);
  EXPECT_EQ(back.userId, "u-1");
  // Keys being read are taken as they stand.
  EXPECT_TRUE(back.scoresByName.ContainsKey("zeta_player"));
  // The dictionary does not come back as it was, since zetaPlayer is now zeta_player; the text is
  // still stable because snake-casing a snake-case key leaves it unchanged.
  EXPECT_EQ(JsonConverter::SerializeToJson(back, snake), text);
}

TEST(JsonCodecTest, DerivedRecordsListBaseFieldsFirst) {
  Request r;
  r.id = "7";
  r.token = "t";
  r.sessionNum = 3;
  EXPECT_EQ(JsonConverter::SerializeToJson(r, JsonSettings::SnakeCaseSerializerSettings()),
            R"({"id":"7","token":"t","session_num":3})");
}

// Numbers may come as strings, with spaces around them, or as 2.0 for an integer. Booleans accept
// 1 and enum names ignore case. Unknown members are skipped with their nested content, and null
// empties an array or optional.
TEST(JsonCodecTest, LenientReads) {
  auto s = JsonConverter::DeserializeFromJson<Sample>(
      R"({"USERID":"x","tickets":"12","delta":" -3 ","index":2.0,"tokens":"1.5","isOwn":1,"state":"in_progress",)"
      R"("unknownKey":{"deep":[1,2,3]},"items":null,"groupId":null,"scoreMultiplier":"2"})");
  EXPECT_EQ(s.userId, "x");  // case-insensitive fallback
  EXPECT_EQ(s.tickets, 12u);
  EXPECT_EQ(s.delta, -3);
  EXPECT_EQ(s.index, 2);
  EXPECT_EQ(s.tokens, 1.5);
  EXPECT_TRUE(s.isOwn);
  EXPECT_EQ(s.state, Stage::IN_PROGRESS);
  EXPECT_TRUE(s.items.empty());
  EXPECT_FALSE(s.groupId.has_value());
  EXPECT_EQ(s.scoreMultiplier, 2.0f);

  auto t = JsonConverter::DeserializeFromJson<Sample>(R"({"isOwn":"TRUE","state":3,"userId":42,"af_status":true})");
  EXPECT_TRUE(t.isOwn);
  EXPECT_EQ(t.state, Stage::IN_PROGRESS);
  EXPECT_EQ(t.userId, "42");
  EXPECT_EQ(t.afStatus, "True");
  // Absent members keep their values; absent arrays stay empty.
  EXPECT_TRUE(t.items.empty());
  EXPECT_EQ(t.tickets, 0u);
}

TEST(JsonCodecTest, ExactKeyWinsOverCaseInsensitiveOne) {
  auto s = JsonConverter::DeserializeFromJson<Sample>(R"({"USERID":"loose","userId":"exact"})");
  EXPECT_EQ(s.userId, "exact");
}

// Several limits are tried one step past the end: 4294967296 is 2^32, 65536 is 2^16, 2147483648 is
// 2^31, and 256 no longer fits the enum's byte. Quoted numbers get the same check. The path names
// the failing spot, with list positions counted from 0, as in items[1].count.
TEST(JsonCodecTest, UnsignedAndNarrowFieldsAreRangeChecked) {
  const struct {
    const char* json;
    const char* path;
  } cases[] = {
      {R"({"tickets":-1})", "tickets"},
      {R"({"tickets":4294967296})", "tickets"},
      {R"({"tickets":"-1"})", "tickets"},
      {R"({"tickets":"4294967296"})", "tickets"},
      {R"({"tickets":1.5})", "tickets"},
      {R"({"tickets":1e300})", "tickets"},
      {R"({"index":65536})", "index"},
      {R"({"delta":2147483648})", "delta"},
      {R"({"startUnixTime":9223372036854775808})", "startUnixTime"},
      {R"({"state":256})", "state"},
      {R"({"items":[{"count":1},{"count":-5}]})", "items[1].count"},
      {R"({"shared":{"count":true}})", "shared.count"},
      {R"({"scoresByName":{"a":-1}})", "scoresByName.a"},
      {R"({"scoreMultiplier":1e300})", "scoreMultiplier"},
  };
  for (const auto& c : cases) {
    try {
      JsonConverter::DeserializeFromJson<Sample>(c.json);
      ADD_FAILURE() << "accepted " << c.json;
    } catch (const JsonSerializationException& e) {
      EXPECT_EQ(e.Path(), c.path) << c.json;
      EXPECT_NE(std::string(e.what()).find(c.path), std::string::npos);
    }
  }
}

// Null is refused for a number and for a plain nested record, unlike for arrays, optionals and
// shared pointers, which have an empty state to take.
TEST(JsonCodecTest, MalformedInputRaisesClearErrors) {
  const char* cases[] = {
      "",
      "{",
      "{\"userId\":}",
      "[1,2",
      "{\"tickets\":12}trailing",
      "\"just a string\"",
      "[]",
      "{\"items\":{}}",
      "{\"items\":[1]}",
      "{\"inner\":\"text\"}",
      "{\"inner\":null}",
      "{\"tickets\":null}",
      "{\"startDateTime\":\"yesterday\"}",
      "{\"startDateTime\":12}",
      "{\"state\":\"NOPE\"}",
      "{\"isOwn\":\"yes\"}",
      "{\"userId\":{}}",
      "\xff\xfe",
  };
  for (const char* json : cases) {
    EXPECT_THROW(JsonConverter::DeserializeFromJson<Sample>(json), JsonSerializationException) << json;
  }
  std::string deep(100000, '[');
  EXPECT_THROW(JsonConverter::DeserializeFromJson<Sample>(deep), JsonSerializationException);
}

// Arrays and objects count towards the same limit and scalars do not: 256 arrays around 1 pass,
// while 256 objects around [1] make 257 and fail. In the last case the depth error has to win over
// the trailing text.
TEST(JsonCodecTest, NestingIsBoundedAt256Levels) {
  auto nested = [](int levels, const char* open, const char* close, const char* inner) {
    std::string text;
    for (int i = 0; i < levels; ++i) text += open;
    text += inner;
    for (int i = 0; i < levels; ++i) text += close;
    return text;
  };
  EXPECT_NO_THROW(Json::Parse(nested(256, "[", "]", "1")));
  EXPECT_NO_THROW(Json::Parse(nested(255, R"({"a":)", "}", "{}")));  // 256 with the innermost
  for (const auto& text : {nested(257, "[", "]", ""), nested(256, R"({"a":)", "}", "[1]"),
                           nested(300, "[", "]", "") + "trailing"}) {
    try {
      Json::Parse(text);
      ADD_FAILURE() << "accepted " << text.size() << " bytes";
    } catch (const JsonSerializationException& e) {
      EXPECT_STREQ(e.what(), "JSON nested too deeply.");
    }
  }
}

TEST(JsonCodecTest, MembersInAnyOrderReadTheSame) {
  const auto tree = Json::ToJsonValue(MakeSample(), JsonSettings::DefaultSettings());
  Json::JsonValue reversed = Json::JsonValue::object();
  std::vector<std::string> keys;
  for (const auto& [key, value] : tree.items()) keys.push_back(key);
  // Builds the same members back to front, so reading has to look them up by key and not by
  // position.
  for (auto key = keys.rbegin(); key != keys.rend(); ++key) reversed[*key] = tree[*key];
  Sample back;
  Json::PopulateFromJsonValue(reversed, back, JsonSettings::DefaultSettings());
  ExpectSameSample(MakeSample(), back);
}

// The shortest digits that read back to the same value are written. A whole number keeps .0, and
// -0.0 keeps its sign in the text.
TEST(JsonCodecTest, FloatsAreWrittenInShortestForm) {
  const std::pair<double, const char*> cases[] = {
      {0.1, "0.1"}, {1.0 / 3.0, "0.3333333333333333"}, {100.0, "100.0"}, {-0.0, "-0.0"},
      {1e21, "1e+21"}, {5e-324, "5e-324"}, {123.456, "123.456"},
  };
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(JsonConverter::SerializeToJson(value), text);
    EXPECT_EQ(JsonConverter::DeserializeFromJson<double>(text), value);
  }
  // Shortest for float, not double: widened first, 0.3f would print as 0.30000001192092896.
  EXPECT_EQ(JsonConverter::SerializeToJson(0.3f), "0.3");
  // JSON has no literal for NaN or infinity, so they travel as strings. The read needs isnan
  // because NaN compares unequal to itself.
  EXPECT_EQ(JsonConverter::SerializeToJson(std::nan("")), "\"NaN\"");
  EXPECT_TRUE(std::isnan(JsonConverter::DeserializeFromJson<double>("\"NaN\"")));
  EXPECT_EQ(JsonConverter::SerializeToJson(-INFINITY), "\"-Infinity\"");
}

TEST(JsonCodecTest, EnumerationsAsNumbersOrNames) {
  EXPECT_EQ(JsonConverter::SerializeToJson(Stage::COMLETED), "4");
  SerializerSettings byName;
  byName.enumHandling = EnumHandling::Name;
  EXPECT_EQ(JsonConverter::SerializeToJson(Stage::COMLETED, byName), "\"COMLETED\"");
  EXPECT_EQ(JsonConverter::DeserializeFromJson<Stage>("\"COMLETED\""), Stage::COMLETED);
  // A number the enumeration does not name is kept.
  EXPECT_EQ(static_cast<int>(JsonConverter::DeserializeFromJson<Stage>("7")), 7);
  // Without a name to write, the number is used even in name mode.
  EXPECT_EQ(JsonConverter::SerializeToJson(static_cast<Stage>(7), byName), "7");
}

TEST(JsonCodecTest, PopulateKeepsAbsentMembersAndFillsNestedRecordsInPlace) {
  Sample s = MakeSample();
  // Holds the original object, so the checks can tell an update in place from a replacement. The
  // new count is 10, and amount keeps -0.5 because the input leaves it out.
  auto shared = s.shared;
  JsonConverter::PopulateObject(s, R"({"tickets":5,"shared":{"count":10},"items":[{"count":7}]})");
  EXPECT_EQ(s.tickets, 5u);
  EXPECT_EQ(s.userId, "u-1");
  EXPECT_EQ(s.shared, shared);  // same object, updated
  EXPECT_EQ(shared->count, 10u);
  EXPECT_EQ(shared->amount, -0.5);
  ASSERT_EQ(s.items.size(), 1u);  // arrays are replaced
  EXPECT_EQ(s.items[0].count, 7u);
  JsonConverter::PopulateObject(s, R"({"shared":null})");
  EXPECT_FALSE(s.shared);
}

TEST(JsonCodecTest, ReactivePropertyMembersCarryTheirValue) {
  WithProperty w;
  w.ownPlace->SetValue(12);
  EXPECT_EQ(JsonConverter::SerializeToJson(w), R"({"ownPlace":12})");
  auto keep = w.ownPlace;
  uint32_t seen = 0;
  // Subscribers hang on the property object. Reading must set its value to 30, not swap in a new
  // property, or this callback would not see the change.
  auto subscription = Rx::Subscribe(*w.ownPlace, [&](uint32_t v) { seen = v; });
  JsonConverter::PopulateObject(w, R"({"ownPlace":30})");
  EXPECT_EQ(keep, w.ownPlace);
  EXPECT_EQ(seen, 30u);
  subscription->Dispose();
}

TEST(JsonCodecTest, TopLevelValuesAndNull) {
  EXPECT_EQ(JsonConverter::SerializeToJson(nullptr), "null");
  EXPECT_EQ(JsonConverter::SerializeToJson(nullptr, JsonSettings::SnakeCaseSerializerSettings()), "null");
  EXPECT_EQ(JsonConverter::SerializeToJson(std::shared_ptr<Inner>()), "null");
  EXPECT_EQ(JsonConverter::DeserializeFromJson<std::shared_ptr<Inner>>("null"), nullptr);
  EXPECT_TRUE(JsonConverter::DeserializeFromJson<bool>("true"));
  EXPECT_EQ(JsonConverter::DeserializeFromJson<int>("-12"), -12);
  EXPECT_EQ(JsonConverter::DeserializeFromJson<std::string>("\"a\\u00e9\\n\""), "a\xC3\xA9\n");
  EXPECT_EQ(JsonConverter::SerializeToJson(std::string("q\"\\\x01\xC3\xA9\xFF")), "\"q\\\"\\\\\\u0001\xC3\xA9\xEF\xBF\xBD\"");
  // Keys are turned into strings but keep the map's numeric order, so 2 comes before 10. A key
  // that is not an integer, like x, is refused.
  std::map<int, std::string> byInt{{2, "b"}, {10, "a"}};
  EXPECT_EQ(JsonConverter::SerializeToJson(byInt), R"({"2":"b","10":"a"})");
  EXPECT_EQ(JsonConverter::DeserializeFromJson<decltype(byInt)>(R"({"2":"b","10":"a"})"), byInt);
  EXPECT_THROW(JsonConverter::DeserializeFromJson<decltype(byInt)>(R"({"x":"b"})"), JsonSerializationException);
}

TEST(JsonCodecTest, CloneViaJsonIsADeepCopy) {
  auto original = std::make_shared<Inner>(Inner{1, 2});
  auto copy = JsonConverter::CloneViaJson(original);
  ASSERT_TRUE(copy);
  EXPECT_NE(copy, original);
  EXPECT_EQ(*copy, *original);
}

TEST(JsonCodecTest, DecimalsKeepTheirValue) {
  // Writing drops trailing zeros, 12.50 to 12.5, and adds no .0 to whole numbers as doubles do.
  EXPECT_EQ(JsonConverter::SerializeToJson(Decimal::Parse("12.50")), "12.5");
  EXPECT_EQ(JsonConverter::SerializeToJson(Decimal::Parse("3")), "3");
  // The value has to stay exact: as a double, 0.29 * 100 is 28.999999999999996, which truncates to
  // 28 cents.
  EXPECT_EQ(JsonConverter::DeserializeFromJson<Decimal>("0.29").ToCents(), 29);
  EXPECT_EQ(JsonConverter::DeserializeFromJson<Decimal>("\"12.50\"").ToString(), "12.50");
  EXPECT_THROW(JsonConverter::DeserializeFromJson<Decimal>("\"1,5\""), JsonSerializationException);
}

}  // namespace
