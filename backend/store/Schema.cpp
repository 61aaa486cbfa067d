/*
 * Holds the table definitions as one SQL script per schema version and brings a database up to the
 * current one. Prepare reads the version number stored in the database itself, runs the scripts
 * above that number in ascending order, and stores the new number in the same transaction. The
 * scripts use plain CREATE statements, which fail if the table exists, so each may run once per
 * database. A database that has passed a version does not see later edits to its script: a change
 * of tables needs a new script, a higher VERSION and a further step in Prepare.
 */
#include "backend/store/Schema.h"

#include <string>

namespace Backend::Schema {

namespace {

// The CHECKs on tokens and tickets make an update that would take a balance below zero fail as a
// whole; medals have no such guard. UNIQUE on email still allows many accounts without one, since
// SQLite treats NULLs as distinct. The key of email_codes leaves room for one code per purpose and
// subject, so a new code has to replace the old one. AUTOINCREMENT keeps numbers from being reused
// after rows are deleted, so analytics events keep a rising order. No foreign keys are declared:
// removing an account's row leaves its rows in the other tables.
constexpr const char* kVersion1 = R"sql(
CREATE TABLE accounts (
  id TEXT PRIMARY KEY,
  created_at INTEGER NOT NULL,
  removed_at INTEGER,
  name TEXT NOT NULL,
  avatar_image TEXT NOT NULL DEFAULT '',
  lang TEXT NOT NULL DEFAULT 'en',
  email TEXT UNIQUE,
  password_hash TEXT,
  validated INTEGER NOT NULL DEFAULT 0,
  tokens INTEGER NOT NULL DEFAULT 0 CHECK (tokens >= 0),
  tickets INTEGER NOT NULL DEFAULT 0 CHECK (tickets >= 0),
  medals INTEGER NOT NULL DEFAULT 0,
  games_count INTEGER NOT NULL DEFAULT 0,
  onboarding_status TEXT NOT NULL DEFAULT 'created',
  tutorial_score INTEGER,
  is_payer INTEGER NOT NULL DEFAULT 0,
  is_cheater INTEGER NOT NULL DEFAULT 0,
  payment_sum INTEGER NOT NULL DEFAULT 0,
  withdraw_sum INTEGER NOT NULL DEFAULT 0,
  ads_viewed INTEGER NOT NULL DEFAULT 0,
  lifetime_ads_revenue REAL NOT NULL DEFAULT 0,
  session_num INTEGER NOT NULL DEFAULT 0,
  last_session_at INTEGER,
  platform TEXT NOT NULL DEFAULT '',
  version TEXT NOT NULL DEFAULT '',
  build TEXT NOT NULL DEFAULT ''
);
CREATE TABLE sessions (
  token_hash TEXT PRIMARY KEY,
  account_id TEXT NOT NULL,
  created_at INTEGER NOT NULL
);
CREATE INDEX sessions_by_account ON sessions(account_id);
CREATE TABLE custom_properties (
  account_id TEXT NOT NULL,
  key TEXT NOT NULL,
  value TEXT NOT NULL,
  PRIMARY KEY (account_id, key)
);
CREATE TABLE email_codes (
  purpose TEXT NOT NULL,
  subject TEXT NOT NULL,
  email TEXT NOT NULL,
  code_hash TEXT NOT NULL,
  expires_at INTEGER NOT NULL,
  attempts INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (purpose, subject)
);
CREATE TABLE paypal_orders (
  order_id TEXT PRIMARY KEY,
  account_id TEXT NOT NULL,
  product_id TEXT NOT NULL,
  tokens INTEGER NOT NULL,
  price INTEGER NOT NULL,
  currency TEXT NOT NULL,
  state TEXT NOT NULL,
  payer_id TEXT,
  created_at INTEGER NOT NULL
);
CREATE TABLE store_purchases (
  transaction_id TEXT PRIMARY KEY,
  account_id TEXT NOT NULL,
  store TEXT NOT NULL,
  product_id TEXT NOT NULL,
  tokens INTEGER NOT NULL,
  price INTEGER NOT NULL,
  currency TEXT NOT NULL,
  created_at INTEGER NOT NULL
);
CREATE TABLE withdrawals (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  account_id TEXT NOT NULL,
  amount INTEGER NOT NULL,
  email TEXT NOT NULL,
  created_at INTEGER NOT NULL
);
CREATE TABLE ad_watches (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  account_id TEXT NOT NULL,
  revenue REAL NOT NULL,
  created_at INTEGER NOT NULL
);
CREATE TABLE analytics_events (
  no INTEGER PRIMARY KEY AUTOINCREMENT,
  account_id TEXT NOT NULL,
  type TEXT NOT NULL,
  time TEXT NOT NULL,
  props TEXT NOT NULL,
  data TEXT NOT NULL
);
CREATE INDEX analytics_events_by_account ON analytics_events(account_id, no);
)sql";

// Multipass tournaments. A room keeps the tournament's record and schedule as they were when
// it opened, so a later change of the tournament does not rewrite a running room.
constexpr const char* kVersion2 = R"sql(
CREATE TABLE multipass_tournaments (
  id TEXT PRIMARY KEY,
  position INTEGER NOT NULL,
  record TEXT NOT NULL,
  room_duration INTEGER NOT NULL,
  opponent_interval INTEGER NOT NULL,
  score_min INTEGER NOT NULL,
  score_max INTEGER NOT NULL
);
CREATE TABLE multipass_passes (
  account_id TEXT PRIMARY KEY,
  pass_id TEXT NOT NULL UNIQUE,
  tournament_id TEXT NOT NULL,
  ad_payment INTEGER NOT NULL,
  medal_multiplier INTEGER NOT NULL,
  price INTEGER NOT NULL,
  created_at INTEGER NOT NULL
);
CREATE TABLE multipass_rooms (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  tournament_id TEXT NOT NULL,
  record TEXT NOT NULL,
  created_at INTEGER NOT NULL,
  closes_at INTEGER NOT NULL,
  opponent_interval INTEGER NOT NULL,
  score_min INTEGER NOT NULL,
  score_max INTEGER NOT NULL,
  seed INTEGER NOT NULL
);
CREATE TABLE multipass_participations (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  account_id TEXT NOT NULL,
  room_id INTEGER NOT NULL,
  created_at INTEGER NOT NULL,
  claimed_at INTEGER
);
CREATE INDEX multipass_participations_by_account ON multipass_participations(account_id, id);
CREATE TABLE multipass_results (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  participation_id INTEGER NOT NULL,
  score INTEGER NOT NULL,
  ad_payment INTEGER NOT NULL,
  medal_multiplier INTEGER NOT NULL,
  created_at INTEGER NOT NULL
);
CREATE INDEX multipass_results_by_participation ON multipass_results(participation_id, id);
)sql";

// Leaderboards: the catalogue, and the players' entries per period (simulated players are
// drawn, not stored).
constexpr const char* kVersion3 = R"sql(
CREATE TABLE leaderboards (
  id TEXT PRIMARY KEY,
  position INTEGER NOT NULL,
  record TEXT NOT NULL,
  period_seconds INTEGER NOT NULL,
  players INTEGER NOT NULL,
  join_interval INTEGER NOT NULL,
  score_min INTEGER NOT NULL,
  score_max INTEGER NOT NULL
);
CREATE TABLE leaderboard_entries (
  leaderboard_id TEXT NOT NULL,
  period_start INTEGER NOT NULL,
  account_id TEXT NOT NULL,
  score INTEGER NOT NULL,
  try_count INTEGER NOT NULL,
  joined_at INTEGER NOT NULL,
  claimed_at INTEGER,
  PRIMARY KEY (leaderboard_id, period_start, account_id)
);
CREATE INDEX leaderboard_entries_by_account ON leaderboard_entries(account_id, leaderboard_id, period_start);
)sql";

// Single (round-based) tournaments: the player's participations and one room per round
// played (a restart replaces the round's room); opponents are drawn, not stored.
constexpr const char* kVersion4 = R"sql(
CREATE TABLE single_participations (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  account_id TEXT NOT NULL,
  tournament_id TEXT NOT NULL,
  created_at INTEGER NOT NULL,
  ad_payment INTEGER NOT NULL,
  state TEXT NOT NULL
);
CREATE INDEX single_participations_by_account ON single_participations(account_id, tournament_id, id);
CREATE TABLE single_rooms (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  participation_id INTEGER NOT NULL,
  round INTEGER NOT NULL,
  created_at INTEGER NOT NULL,
  score INTEGER
);
CREATE INDEX single_rooms_by_participation ON single_rooms(participation_id, round);
)sql";

}  // namespace

void Prepare(Database& db) {
  // SQLite keeps user_version in the database header and reports 0 for a new database, so a fresh
  // file goes through all the scripts below.
  auto row = db.Query("PRAGMA user_version");
  int64_t version = row.Next() ? row.Int(0) : 0;
  // Tables of a newer schema are unknown here, so the database is refused before anything is
  // written to it.
  if (version > VERSION)
    throw DatabaseError("the database has schema version " + std::to_string(version) + ", newer than this stand-in's " +
                        std::to_string(VERSION));
  // The usual start ends here, without opening a transaction.
  if (version == VERSION) return;
  // Table creation and user_version both take part in SQLite transactions, so the tables and the
  // number that vouches for them become visible together.
  Transaction transaction(db);
  // The steps are separate ifs, not an else chain, so that an old database catches up in one call:
  // from version 2 the first two are skipped, and the scripts for 3 and 4 run.
  if (version < 1) db.Exec(kVersion1);
  if (version < 2) db.Exec(kVersion2);
  if (version < 3) db.Exec(kVersion3);
  if (version < 4) db.Exec(kVersion4);
  db.Exec("PRAGMA user_version = 4");
  transaction.Commit();
}

}  // namespace Backend::Schema
