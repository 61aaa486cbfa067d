// The profile record: copies share members, the five shared members are taken as given and
// outlive a record, the others start fresh (and owned) in every new record.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/profile/data/ProfileData.h"
#include "framework/core/Exceptions.h"

namespace {

using namespace Vornek::Quintar::Data;

template <class T>
std::shared_ptr<::Rx::ReactiveProperty<T>> Property(T value = T{}) {
  return std::make_shared<::Rx::ReactiveProperty<T>>(std::move(value));
}

struct ProfileDataTest : ::testing::Test {
  ProfileData::SharedMembers shared{Property<std::string>("avatar_3"), Property(true), Property(false), Property(true),
                                    Property(false)};
};

TEST_F(ProfileDataTest, ACopySharesEveryMemberWithTheRecordAndTheMembersHandedOut) {
  ProfileData profile = ProfileData::Assemble(shared);
  ProfileData copy = profile;
  auto tokens = profile.tokens;  // as a part given the member singly holds it
  copy.tokens->SetValue(12.5);
  copy.customProperties->Set("k", "\"v\"");
  EXPECT_EQ(tokens->Value(), 12.5);
  EXPECT_EQ(profile.customProperties->Count(), 1u);
  EXPECT_EQ(profile.avatarImage, shared.avatarImage);
  EXPECT_EQ(profile.soundsDisabled, shared.soundsDisabled);
}

TEST_F(ProfileDataTest, ANewRecordStartsFreshWhileTheSharedMembersKeepTheirValues) {
  std::vector<::Rx::DisposablePtr> owned;
  ProfileData first = ProfileData::Assemble(shared, [&](::Rx::DisposablePtr member) { owned.push_back(member); });
  EXPECT_EQ(owned.size(), 34u) << "every member but the five shared ones is handed to the owner";
  first.name->SetValue("Neo");
  first.tokens->SetValue(40);
  first.tickets->SetValue(3);
  first.tutorialStep->SetValue(TutorialStep::COMPLETED);
  first.hapticsDisabled->SetValue(false);
  for (auto& member : owned) member->Dispose();

  ProfileData next = ProfileData::Assemble(shared);
  EXPECT_EQ(next.name->Value(), "");
  EXPECT_EQ(next.tokens->Value(), 0);
  EXPECT_EQ(next.tickets->Value(), 0u);
  EXPECT_EQ(next.tutorialStep->Value(), TutorialStep::TUTORIAL_GAME);
  EXPECT_EQ(next.purchaseState->Value(), PurchaseState::Available);
  EXPECT_EQ(next.tournamentPass->Value(), nullptr);
  EXPECT_EQ(next.games->Count(), 0u);
  EXPECT_EQ(next.avatarImage->Value(), "avatar_3");
  EXPECT_TRUE(next.firstSessionProcessed->Value());
  EXPECT_FALSE(next.hapticsDisabled->Value());
  EXPECT_NE(next.name, first.name);
}

TEST_F(ProfileDataTest, AMissingSharedMemberIsNamed) {
  shared.hapticsDisabled = nullptr;
  try {
    ProfileData::Assemble(shared);
    FAIL() << "assembled without the haptics switch";
  } catch (const Vornek::Framework::ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "hapticsDisabled");
  }
}

}  // namespace
