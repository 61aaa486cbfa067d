// Payouts of tokens to a PayPal address: "withdraw/amount" tells what may be withdrawn,
// "withdraw/create" takes the tokens and records the payout in one transaction.
#include <algorithm>

#include "backend/areas/Areas.h"
#include "backend/core/ApiError.h"
#include "backend/store/Accounts.h"
#include "backend/store/ServerEvents.h"

namespace Backend::Areas {

namespace {

// Reports what "withdraw/create" would accept by its limits, not the plain balance. With limits of
// 500 and 10000 hundredths, a balance of 12000 is reported as 100.0 and one of 499 as 0, since it
// can't reach the smallest payout.
Json Amount(Call& call) {
  auto row = call.db.Query("SELECT tokens, tickets FROM accounts WHERE id = ?", call.accountId);
  row.Next();
  Cents tokens = std::min<Cents>(row.Int(0), call.fixtures().rules.withdrawMaxTokens);
  if (tokens < call.fixtures().rules.withdrawMinTokens) tokens = 0;
  // Tokens are hundredths and get divided by 100; tickets are a plain count and are only cast.
  return {{"token", CentsToDouble(tokens)}, {"ticket", static_cast<double>(row.Int(1))}};
}

Json Create(Call& call) {
  const ServiceRules& rules = call.fixtures().rules;
  // 12.5 becomes 1250, while a negative amount or a third decimal such as 12.345 gives nullopt.
  // Zero converts without complaint, so it needs its own test.
  auto amount = CentsFromDouble(call.body.Number("amount"));
  if (!amount || *amount == 0) throw ApiError(Codes::AMOUNT_INVALID, "The amount must be positive, in hundredths");
  if (*amount < rules.withdrawMinTokens || *amount > rules.withdrawMaxTokens)
    throw ApiError(Codes::AMOUNT_INVALID, "A payout is between " + CentsToText(rules.withdrawMinTokens) + " and " +
                                              CentsToText(rules.withdrawMaxTokens) + " tokens");
  std::string email = Accounts::NormalizeEmail(call.body.String("email"));
  if (!Accounts::IsValidEmail(email)) throw ApiError(Codes::EMAIL_INVALID, "Not an e-mail address");
  // Runs before the payout is recorded: if it throws, the handler ends with no withdrawal row
  // written.
  Accounts::AddTokens(call.db, call.accountId, -*amount);
  call.db.Run("UPDATE accounts SET withdraw_sum = withdraw_sum + ? WHERE id = ?", *amount, call.accountId);
  call.db.Run("INSERT INTO withdrawals (account_id, amount, email, created_at) VALUES (?, ?, ?, ?)", call.accountId,
              *amount, email, ToUnixMillis(call.now));
  // Read back after the update, so the event's withdraw_sum already includes this payout.
  auto row = call.db.Query("SELECT withdraw_sum FROM accounts WHERE id = ?", call.accountId);
  row.Next();
  ServerEvents::Queue(call.db, call.accountId, "server_withdraw_created",
                      {{"withdraw_sum", CentsToDouble(row.Int(0))}}, {{"amount", CentsToDouble(*amount)}}, call.now);
  call.services.log.Info("payout of " + CentsToText(*amount) + " tokens to " + MaskEmail(email) + " for " +
                         call.accountId);
  return nullptr;
}

}  // namespace

void RegisterWithdraw(Router& router) {
  router.Add("withdraw/amount", Access::Player, Amount);
  router.Add("withdraw/create", Access::Player, Create);
}

}  // namespace Backend::Areas
