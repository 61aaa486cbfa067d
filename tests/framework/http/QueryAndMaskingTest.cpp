/*
 * Pins down how query strings are built and how secrets are blanked out of bodies and log text,
 * using inputs paired with exact outputs. The builder collects key and value pairs for a URL and
 * writes them out in ToString. MaskBody takes a single body, while MaskText takes text with bodies
 * or URLs embedded in it. Results are compared in full, so a change to anything besides the secret
 * fails too.
 */
#include <gtest/gtest.h>

#include "framework/http/QueryUriBuilder.h"
#include "framework/http/SecretMasking.h"

using namespace Vornek::Framework::Networking;

// Values are encoded as components, so x&admin=1 stays one parameter, x%26admin%3D1. Tag and tag
// count as the same key: the first spelling is kept and the values join as a,b. Added pairs
// replace the URL's old query but keep its #top fragment; with no pairs the old query stays.
TEST(QueryUriBuilder, EncodesKeysAndValuesAsComponents) {
  struct Case {
    std::vector<std::pair<std::string, std::optional<std::string>>> pairs;
    std::string url, expected;
  } cases[] = {
      {{{"user_id", "5"}, {"page_size", "a b"}}, "http://h/p", "http://h/p?user_id=5&page_size=a%20b"},
      {{{"q", "x&admin=1"}, {"r", "1+1=2?#"}}, "http://h/p", "http://h/p?q=x%26admin%3D1&r=1%2B1%3D2%3F%23"},
      {{{"k&y", "v"}, {"n", std::nullopt}, {"e", "é"}}, "http://h/p", "http://h/p?k%26y=v&n=&e=%C3%A9"},
      {{{"Tag", "a"}, {"tag", "b"}}, "http://h/p", "http://h/p?Tag=a,b"},
      {{}, "http://h/p?old=1", "http://h/p?old=1"},
      {{{"new", "2"}}, "http://h/p?old=1#top", "http://h/p?new=2#top"},
  };
  for (const auto& c : cases) {
    QueryUriBuilder builder(c.url);
    for (const auto& [key, value] : c.pairs) builder.AddQueryParameter(key, value);
    EXPECT_EQ(builder.ToString(), c.expected);
  }
}

// A masked number becomes a string, null stays null, and tokens is not taken for token. A value
// cut off in the middle is still masked and gets a closing quote.
TEST(SecretMasking, MasksCredentialsAtAnyDepthAndEmails) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {R"({"id":"u","token":"t1","profile":{"pwd":"p","old_pwd":"o","list":[{"password":"x","code":123}]}})",
       R"({"id":"u","token":"********","profile":{"pwd":"********","old_pwd":"********","list":[{"password":"********","code":"********"}]}})"},
      {R"({"login":null,"email":"Someone.X@mail.example.com","note":"write to a@b.io now"})",
       R"({"login":null,"email":"********","note":"write to ******** now"})"},
      {R"({"token":null,"tokens":12})", R"({"token":null,"tokens":12})"},
      {"token=abc&user=me@x.org&page=2", "token=********&user=********&page=2"},
      {R"({"token":"abc","pwd":"cut o)", R"({"token":"********","pwd":"********")"},
      // the layout stays as sent; whole values are masked, whatever their type
      {R"({ "a": 1.0, "b": "\u00e9", "password" : {"old": "x", "list": [1, "}"]}, "pwd":12 })",
       R"({ "a": 1.0, "b": "\u00e9", "password" : "********", "pwd":"********" })"},
      // JSON escaped into a string, and a query inside a string
      {R"({"msg":"{\"token\":\"abc\",\"x\":1}","url":"http://h/?token=abc"})",
       R"({"msg":"{\"token\":\"********\",\"x\":1}","url":"http://h/?token=********"})"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(SecretMasking::MaskBody(c.in), c.out) << c.in;
}

// The code in the status line must stay readable although a JSON member named code is masked. The
// address in the URL is masked even though its @ is written as %40.
TEST(SecretMasking, TextKeepsStatusLinesAndMasksEmbeddedBodies) {
  std::string text = "Response code: 500 InternalServerError\nRequest body: {\"password\":\"hunter2\",\"email\":\"p@q.de\"}";
  EXPECT_EQ(SecretMasking::MaskText(text),
            "Response code: 500 InternalServerError\nRequest body: {\"password\":\"********\",\"email\":\"********\"}");
  EXPECT_EQ(SecretMasking::MaskText("GET http://h/p?email=a%40b.com&auth_token=zz"),
            "GET http://h/p?email=********&auth_token=********");
}

TEST(SecretMasking, LargeAndDeepBodiesNeitherCrashNorLeak) {
  std::string page(1 << 20, 'x');
  EXPECT_EQ(SecretMasking::MaskBody(page), page);
  std::string longToken = R"({"token":")" + std::string(300000, 'a') + R"("})";
  EXPECT_EQ(SecretMasking::MaskText(longToken), R"({"token":"********"})");
  // Nesting 200000 levels deep can exhaust the stack of a parser that recurses per level; masking
  // must get through it and still find the inner pwd.
  std::string deep = std::string(200000, '[') + R"({"pwd":"p"})" + std::string(200000, ']');
  EXPECT_EQ(SecretMasking::MaskBody(deep),
            std::string(200000, '[') + R"({"pwd":"********"})" + std::string(200000, ']'));
}
