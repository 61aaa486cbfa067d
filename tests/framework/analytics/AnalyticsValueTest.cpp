/*
 * Pins down how analytics values turn into text and JSON, how they compare, and how typed readers
 * get them back out of a dictionary. The text forms matter twice, since they are what text
 * providers receive and also what the integer and floating-point readers parse. A change in
 * formatting can therefore change what those readers return.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "framework/analytics/AnalyticsValue.h"
#include "framework/analytics/DictionaryConvertExtensions.h"

namespace {

using namespace Vornek::Framework;
using namespace Vornek::Framework::Analytics;

TEST(AnalyticsValueTest, TextFormsAreWhatTextProvidersWereSent) {
  struct Case {
    AnalyticsValue value;
    std::string text;
  };
  // A decimal keeps its trailing zero as text, so "1.50" stays "1.50", but inside a dictionary it
  // becomes a JSON number and 2.50 is written as 2.5. With 7 significant digits, 1.3000001f rounds
  // to 1.300000 and prints as "1.3".
  const std::vector<Case> cases = {
      {AnalyticsValue(), ""},
      {AnalyticsValue(static_cast<const char*>(nullptr)), ""},
      {true, "True"},
      {false, "False"},
      {int32_t{-7}, "-7"},
      {uint32_t{4000000000u}, "4000000000"},
      {int64_t{-9000000000}, "-9000000000"},
      {4.5, "4.5"},
      {0.1, "0.1"},
      {1e16, "1E+16"},
      {0.1f, "0.1"},
      {1.3000001f, "1.3"},
      {3.4028235e38f, "3.402823E+38"},  // a float's text has at most 7 significant digits
      {Decimal::Parse("1.50"), "1.50"},
      {Decimal::Parse("4.99"), "4.99"},
      {"abc", "abc"},
      {std::vector<std::string>{"a", "b"}, R"(["a","b"])"},
      {AnalyticsList{1, "x", true}, R"([1,"x",true])"},
      {AnalyticsDictionary{{"n", 1}, {"price", Decimal::Parse("2.50")}}, R"({"n":1,"price":2.5})"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.value.ToString(), c.text) << c.text;
}

TEST(AnalyticsValueTest, KindsStayApart) {
  EXPECT_EQ(AnalyticsValue(5).GetKind(), AnalyticsValue::Kind::Int32);
  EXPECT_EQ(AnalyticsValue(5u).GetKind(), AnalyticsValue::Kind::UInt32);
  EXPECT_EQ(AnalyticsValue(5.0f).GetKind(), AnalyticsValue::Kind::Float);
  EXPECT_EQ(AnalyticsValue(Decimal::FromInt(5)).GetKind(), AnalyticsValue::Kind::Decimal);
  // Equality takes the kind into account, so equal numbers of different kinds differ. Decimals
  // compare by value, and the scale that separates 1.5 from 1.50 in text is ignored.
  EXPECT_NE(AnalyticsValue(5), AnalyticsValue(5u));
  EXPECT_NE(AnalyticsValue(5.0), AnalyticsValue(5.0f));
  EXPECT_EQ(AnalyticsValue(Decimal::Parse("1.5")), AnalyticsValue(Decimal::Parse("1.50")));
  EXPECT_EQ(AnalyticsValue(AnalyticsDictionary{{"a", 1}}), AnalyticsValue(AnalyticsDictionary{{"a", 1}}));
  EXPECT_NE(AnalyticsValue(AnalyticsDictionary{{"a", 1}}), AnalyticsValue(AnalyticsDictionary{{"a", 2}}));
}

TEST(AnalyticsValueTest, JsonKeepsOrderAndNumbers) {
  // JSON has no literal for NaN, so it is written as a string. The float must print as 0.1, not as
  // the longer digits it gets when widened to double.
  AnalyticsDictionary data{{"b", 1u}, {"a", AnalyticsValue()}, {"f", 0.1f}, {"nan", std::numeric_limits<double>::quiet_NaN()}};
  EXPECT_EQ(ToJsonText(data), R"({"b":1,"a":null,"f":0.1,"nan":"NaN"})");
}

// Two record types that share just the interface let the test below ask for the right interface
// but the wrong concrete type.
struct PurchaseRecord : IAnalyticsObject {
  std::string ToString() const override { return "PurchaseRecord"; }
};
struct OtherRecord : IAnalyticsObject {
  std::string ToString() const override { return "OtherRecord"; }
};

TEST(DictionaryConvertExtensionsTest, ReadsTextFormsWithSafeFallbacks) {
  using namespace DictionaryConvertExtensions;
  auto purchase = std::make_shared<PurchaseRecord>();
  AnalyticsDictionary data{{"int", 42},           {"text", "17"},     {"double", 4.5},
                           {"bad", "x1"},         {"big", int64_t{5000000000}}, {"flag", true},
                           {"purchase", std::shared_ptr<const IAnalyticsObject>(purchase)},
                           {"other", std::shared_ptr<const IAnalyticsObject>(std::make_shared<OtherRecord>())}};
  EXPECT_EQ(AsString(data, "flag"), "True");
  EXPECT_EQ(AsString(data, "missing"), "");
  // Missing keys, unreadable text and out-of-range numbers all give 0, so a caller cannot tell
  // them from a stored 0.
  EXPECT_EQ(AsInt(data, "int"), 42);
  EXPECT_EQ(AsInt(data, "text"), 17);
  EXPECT_EQ(AsInt(data, "double"), 0);  // "4.5" is no integer text
  EXPECT_EQ(AsInt(data, "big"), 0);     // out of 32-bit range
  EXPECT_EQ(AsInt(data, "missing"), 0);
  EXPECT_DOUBLE_EQ(AsDouble(data, "double"), 4.5);
  EXPECT_DOUBLE_EQ(AsDouble(data, "bad"), 0);
  // Comparing shared pointers checks that the stored object itself comes back, not a copy of it.
  EXPECT_EQ(AsPurchaseEventArgs<PurchaseRecord>(data, "purchase"), purchase);
  EXPECT_EQ(AsPurchaseEventArgs<PurchaseRecord>(data, "other"), nullptr);
  EXPECT_EQ(AsPurchaseEventArgs<PurchaseRecord>(data, "int"), nullptr);
  EXPECT_EQ(AsPurchaseEventArgs<PurchaseRecord>(data, "missing"), nullptr);
}

}  // namespace
