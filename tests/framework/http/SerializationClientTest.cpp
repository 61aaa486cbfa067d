/*
 * Runs two serializing clients against the loopback server: one built on the retrying HTTP sender,
 * the other on the web request sender. Parameters carry the URL, the query or body data and the
 * naming settings; the client turns them into a request and can fill a target object from the
 * answer. Tests then compare what the server recorded with the exact text expected. The first
 * client waits five virtual seconds between attempts, while the second retries at once and
 * supports just PostAndDeserializeTo among the operations tried here.
 */
#include <gtest/gtest.h>

#include "framework/http/HttpRetriableSender.h"
#include "framework/http/SerializationHttpClient.h"
#include "framework/http/SerializationWebRequestClient.h"
#include "framework/json/RawJson.h"
#include "rx/OrderedDictionary.h"
#include "support/TestHttpServer.h"
#include "HttpTestEnv.h"

using namespace Vornek::Framework::Networking;
using Vornek::Framework::Json::RawJson;
using Vornek::Framework::Serialization::JsonSettings;
using TestSupport::ScriptedAnswer;

namespace SerializationTests {

struct Item {
  std::string userName;
  int count = 0;
};
QUINTAR_JSON_RECORD(Item, userName, count)

using Query = ::Rx::OrderedDictionary<std::string, RawJson>;

std::shared_ptr<SerializationHttpClient> HttpRoute() {
  auto io = std::make_shared<HttpIo>(std::make_shared<HttpClient>(), [] {
    return std::make_shared<HttpRetriableSender>(std::make_shared<HttpSender>(), 3, 5);
  });
  return std::make_shared<SerializationHttpClient>(io);
}

TEST(SerializationHttpClient, GetQueryHeadPutAndStream) {
  HttpTests::HttpTestEnv env;
  TestSupport::TestHttpServer server;
  server.SetFallback("g", ScriptedAnswer::Body(R"({"user_name":"x","count":3})"));
  auto client = HttpRoute();

  Parameters<Query> get;
  // The old=1 query is dropped once query data is present; the empty dictionary further down
  // leaves it in place.
  get.url = server.BaseUrl() + "g?old=1";
  // Values are JSON text: the number 5 goes out as it is, while the string loses its quotes before
  // encoding, giving a%20b%26c%3Dd.
  get.queryData = Query{{"userId", RawJson{"5"}}, {"pageSize", RawJson{R"("a b&c=d")"}}};
  // The serializer settings turn userId into user_id in the query, and the deserializer settings
  // match user_name in the answer to userName.
  get.serializerSettings = &JsonSettings::SnakeCaseSerializerSettings();
  get.deserializerSettings = &JsonSettings::SnakeCaseSerializerSettings();
  get.progressPercentage = std::make_shared<::Rx::ReactiveProperty<int>>(0);
  auto item = std::make_shared<Item>();
  auto read = client->GetAndDeserializeTo(item, get);
  env.Complete(read);
  ASSERT_FALSE(read.IsFaulted()) << HttpTests::FaultText(read);
  EXPECT_EQ(item->userName, "x");
  EXPECT_EQ(item->count, 3);
  EXPECT_EQ(get.progressPercentage->Value(), 100);
  // Recorded requests are indexed in order of arrival, so moving an operation shifts the indices
  // below.
  EXPECT_EQ(server.Requests("g").at(0).target, "/g?user_id=5&page_size=a%20b%26c%3Dd");

  Parameters<Query> empty;
  empty.url = server.BaseUrl() + "g?old=1";
  empty.queryData = Query{};
  auto head = client->Head(empty);
  env.Complete(head);
  // Head goes out as GET, and Put further down as POST.
  EXPECT_EQ(server.Requests("g").at(1).method, "GET");
  EXPECT_EQ(server.Requests("g").at(1).target, "/g?old=1");

  Parameters<Item> put;
  put.url = server.BaseUrl() + "g";
  put.queryData = Item{"Ann", 2};
  auto posted = client->Put(put);
  env.Complete(posted);
  EXPECT_EQ(server.Requests("g").at(2).method, "POST");
  EXPECT_EQ(server.Requests("g").at(2).body, R"({"userName":"Ann","count":2})");  // default settings

  Parameters<Query> stream;
  stream.url = server.BaseUrl() + "g";
  auto streamTask = client->GetAsStream(stream);
  env.Complete(streamTask);
  auto body = streamTask.GetResult();
  // The stream must be handed over rewound, or ReadToEnd would miss the body.
  EXPECT_EQ(body->Position(), 0u);
  EXPECT_EQ(body->ReadToEnd(), R"({"user_name":"x","count":3})");
}

TEST(SerializationHttpClient, GetWithARecordInsteadOfADictionaryFailsInsideTheAttempts) {
  HttpTests::HttpTestEnv env;
  TestSupport::TestHttpServer server;
  Parameters<Item> get;
  get.url = server.BaseUrl() + "g";
  get.queryData = Item{};
  auto target = std::make_shared<Item>();
  // The error arises while the request is built, within an attempt, so it is retried like a
  // network failure: two pauses of 5 seconds, and no request reaches the server.
  auto task = HttpRoute()->GetAndDeserializeTo(target, get);
  EXPECT_EQ(env.Complete(task), 10);  // three attempts, like any failure of the sender
  EXPECT_EQ(HttpTests::FaultText(task),
            "HttpGetRequestBuilder: Object to parameters is not implemented, use Dictionary instead");
  EXPECT_EQ(server.TotalRequestCount(), 0u);
}

TEST(SerializationWebRequestClient, RetriesAtOnceAndFaultsAFailedPost) {
  HttpTests::HttpTestEnv env;
  TestSupport::TestHttpServer server;
  server.SetFallback("w", ScriptedAnswer::Status(502));
  SerializationWebRequestClient client(std::make_shared<RetriableWebRequestSender>(3));
  Parameters<Item> post;
  post.url = server.BaseUrl() + "w";
  auto target = std::make_shared<Item>();
  auto task = client.PostAndDeserializeTo(target, post);
  EXPECT_EQ(env.Complete(task), 0);  // no pause between attempts
  EXPECT_EQ(server.RequestCount("w"), 3u);
  // Query data was left unset, which is sent as null rather than as an empty body.
  EXPECT_EQ(server.Requests("w").at(0).body, "null");
  EXPECT_EQ(server.Requests("w").at(0).Header("Content-Type"), "application/json");
  ASSERT_TRUE(task.IsFaulted());  // a failed post is not a success
  EXPECT_THROW(task.GetResult(), WebRequestException);
  // One line for the whole operation, not one for each of the three attempts.
  EXPECT_EQ(env.CountContaining("SerializationWebRequestClient: post error - HTTP/1.1 502 BadGateway"), 1u);
}

TEST(SerializationWebRequestClient, FailureThenSuccessPopulatesAndOtherOperationsThrowAtOnce) {
  HttpTests::HttpTestEnv env;
  TestSupport::TestHttpServer server;
  server.Enqueue("w", ScriptedAnswer::Drop());
  server.Enqueue("w", ScriptedAnswer::Body(R"({"userName":"Bo","count":1})"));
  SerializationWebRequestClient client(std::make_shared<RetriableWebRequestSender>(0));
  // Zero is raised to one, so a request is tried at least once.
  EXPECT_EQ(RetriableWebRequestSender(0).MaxTries(), 1);

  SerializationWebRequestClient retrying(std::make_shared<RetriableWebRequestSender>(3));
  Parameters<Item> post;
  post.url = server.BaseUrl() + "w";
  post.queryData = Item{"q", 0};
  auto target = std::make_shared<Item>();
  auto task = retrying.PostAndDeserializeTo(target, post);
  env.Complete(task);
  ASSERT_FALSE(task.IsFaulted()) << HttpTests::FaultText(task);
  EXPECT_EQ(server.RequestCount("w"), 2u);
  EXPECT_EQ(target->userName, "Bo");

  // These throw from the call itself instead of returning a faulted task, and the unchanged count
  // of 2 below shows that they send nothing.
  EXPECT_THROW(client.GetAsStream(post), NotImplementedException);
  EXPECT_THROW(client.GetAndDeserializeTo(target, post), NotImplementedException);
  EXPECT_THROW(client.Post(post), NotImplementedException);
  EXPECT_THROW(client.Head(post), NotImplementedException);
  EXPECT_THROW(client.Put(post), NotImplementedException);
  EXPECT_EQ(server.RequestCount("w"), 2u);
  EXPECT_THROW(SerializationWebRequestClient(nullptr), Vornek::Framework::ArgumentNullException);
}

}  // namespace SerializationTests
